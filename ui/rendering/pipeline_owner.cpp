#include "ui/rendering/pipeline_owner.h"

#include "ui/rendering/layer.h"
#include "ui/rendering/painting_context.h"
#include "ui/rendering/render_object.h"

#include <algorithm>

namespace ui {

void PipelineOwner::requestVisualUpdate() {
  if (onNeedVisualUpdate_) onNeedVisualUpdate_();
}

void PipelineOwner::setRootNode(RenderObject* root) {
  if (root_ == root) return;
  if (root_) root_->detach();
  root_ = root;
  if (root_) {
    root_->attach(*this);
    scheduleLayout(*root_);
    schedulePaint(*root_);
  }
}

void PipelineOwner::scheduleLayout(RenderObject& node) {
  layoutQueue_.push_back(&node);
  if (!flushingLayout_) requestVisualUpdate();
}

void PipelineOwner::schedulePaint(RenderObject& node) {
  paintQueue_.push_back(&node);
  requestVisualUpdate();
}

void PipelineOwner::forgetNode(RenderObject& node) {
  std::erase(layoutQueue_, &node);
  std::erase(paintQueue_, &node);
}

void PipelineOwner::flushLayout() {
  flushingLayout_ = true;
  // Layout may dirty further boundaries (layout-time builders): loop until calm.
  while (!layoutQueue_.empty()) {
    std::vector<RenderObject*> dirty;
    dirty.swap(layoutQueue_);
    std::sort(dirty.begin(), dirty.end(), [](auto* a, auto* b) { return a->depth() < b->depth(); });
    dirty.erase(std::unique(dirty.begin(), dirty.end()), dirty.end());
    for (RenderObject* node : dirty) {
      // Parents laid out earlier in this loop may have laid this one out already.
      if (node->needsLayout() && node->owner() == this) node->layoutWithoutResize();
    }
  }
  flushingLayout_ = false;
}

void PipelineOwner::flushCompositingBits() {
  if (root_) root_->updateCompositingBits();
}

void PipelineOwner::addCompositeDamage(const Rect& rootRect) {
  pendingDamage_ = hasPendingDamage_ ? pendingDamage_.expandToInclude(rootRect) : rootRect;
  hasPendingDamage_ = true;
  requestVisualUpdate();
}

void PipelineOwner::flushPaint() {
  lastPaint_ = {};
  if (hasPendingDamage_) {
    lastPaint_.damage = pendingDamage_;
    lastPaint_.hasDamage = true;
    hasPendingDamage_ = false;
  }
  std::vector<RenderObject*> dirty;
  dirty.swap(paintQueue_);
  // Deepest first: an outer boundary then re-appends its children's fresh layers.
  std::sort(dirty.begin(), dirty.end(), [](auto* a, auto* b) { return a->depth() > b->depth(); });
  dirty.erase(std::unique(dirty.begin(), dirty.end()), dirty.end());
  for (RenderObject* node : dirty) {
    if (!node->needsPaint() || node->owner() != this) continue;
    if (!node->isRepaintBoundary() && node != root_) continue;
    // The damage is what the boundary drew before and after, which may reach
    // past its box (shadows, overflow, transformed content), and the box.
    Rect local = node->paintBounds();
    if (const auto& layer = node->layer(); layer && layer->childrenBounds())
      local = local.expandToInclude(*layer->childrenBounds());
    PaintingContext::repaintCompositedChild(*node);
    if (const auto painted = node->layer()->childrenBounds()) local = local.expandToInclude(*painted);
    const Matrix4 toRoot = node->getTransformTo(nullptr);
    const Rect box = toRoot.mapRect(node->paintBounds());
    const Rect bounds = toRoot.mapRect(local);
    ++lastPaint_.boundariesRepainted;
    lastPaint_.paintedArea += std::max(0.0, box.width()) * std::max(0.0, box.height());
    lastPaint_.damage = lastPaint_.hasDamage ? lastPaint_.damage.expandToInclude(bounds) : bounds;
    lastPaint_.hasDamage = true;
  }
}

}  // namespace ui
