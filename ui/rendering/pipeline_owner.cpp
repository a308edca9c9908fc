#include "ui/rendering/pipeline_owner.h"

#include "ui/rendering/layer.h"
#include "ui/rendering/layer_damage.h"
#include "ui/rendering/painting_context.h"
#include "ui/rendering/render_object.h"
#include "ui/semantics/semantics_owner.h"

#include <algorithm>

namespace ui {

PipelineOwner::PipelineOwner() = default;
PipelineOwner::~PipelineOwner() = default;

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
  if (semantics_) semantics_->forget(node);
}

void PipelineOwner::flushLayout() {
  if (semantics_ && !layoutQueue_.empty()) semanticsGeometryDirty_ = true;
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

bool PipelineOwner::hasDirtyNodes() const {
  return !layoutQueue_.empty() || !paintQueue_.empty() || (semantics_ && semantics_->hasDirtyObjects());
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
  std::erase_if(dirty, [this](RenderObject* node) {
    return !node->needsPaint() || node->owner() != this || (!node->isRepaintBoundary() && node != root_);
  });
  // What each boundary drew before any of them repaints: a child repainted
  // first must still count at its old place in its parent's damage.
  std::vector<std::optional<LayerChildren>> before;
  before.reserve(dirty.size());
  for (RenderObject* node : dirty) {
    if (node->layer()) before.emplace_back(std::in_place, *node->layer());
    else before.emplace_back();
  }
  // Boundaries whose new recording has added its damage below: an outer
  // boundary repainted in the same frame need not count them whole again.
  std::unordered_set<const Layer*> counted;
  for (size_t i = 0; i < dirty.size(); ++i) {
    RenderObject* node = dirty[i];
    if (!node->needsPaint() || node->owner() != this) continue;
    PaintingContext::repaintCompositedChild(*node);
    const LayerChildren after(*node->layer());
    // The damage is what changed among the layers the boundary drew, which
    // may reach past its box (shadows, overflow, transformed content).
    const std::optional<Rect> local =
        before[i] ? LayerChildren::changedBounds(*before[i], after, counted) : node->layer()->childrenBounds();
    counted.insert(node->layer().get());
    const Matrix4 toRoot = node->getTransformTo(nullptr);
    const Rect box = toRoot.mapRect(node->paintBounds());
    ++lastPaint_.boundariesRepainted;
    lastPaint_.paintedArea += std::max(0.0, box.width()) * std::max(0.0, box.height());
    if (!local) continue;
    const Rect bounds = toRoot.mapRect(*local);
    lastPaint_.damage = lastPaint_.hasDamage ? lastPaint_.damage.expandToInclude(bounds) : bounds;
    lastPaint_.hasDamage = true;
  }
}

SemanticsHandle PipelineOwner::ensureSemantics(std::function<void()> onUpdate) {
  if (!semantics_) {
    semantics_ = std::make_unique<SemanticsOwner>(*this);
    // The first tree is built in the next frame.
    requestVisualUpdate();
  }
  return SemanticsHandle(*this, semantics_->addListener(std::move(onUpdate)));
}

void PipelineOwner::releaseSemantics(int listener) {
  if (!semantics_) return;
  semantics_->removeListener(listener);
  if (!semantics_->hasListeners()) semantics_.reset();
}

void PipelineOwner::markNeedsSemanticsUpdate(const RenderObject& node) {
  if (semantics_) {
    semantics_->markNeedsUpdate(node);
    requestVisualUpdate();
  }
}

void PipelineOwner::flushSemantics() {
  if (!semantics_) return;
  // Paint-only changes (a scroll offset, a transform) move nodes too.
  const bool geometry = semanticsGeometryDirty_ || !paintQueue_.empty();
  semanticsGeometryDirty_ = false;
  if (!semantics_->flush(geometry)) return;
  // A listener may drop the last handle (and the owner with it).
  for (const auto& listener : semantics_->listeners()) listener();
}

}  // namespace ui
