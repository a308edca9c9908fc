/*
 * Keeps the render tree's bookkeeping: parent links, depth and owner when children are adopted or
 * dropped, plus the dirty flags for layout, paint and compositing. Layout requests climb to a
 * relayout boundary or the root and go to the owner; paint requests climb to a repaint boundary.
 * Layout runs through performGuardedLayout, which turns a throw into a stored message and a
 * fallback size. Error messages live in a lazily allocated struct.
 */
#include "ui/rendering/render_object.h"

#include "ui/foundation/debug_print.h"
#include "ui/foundation/exception_message.h"
#include "ui/foundation/type_name.h"
#include "ui/rendering/layer.h"
#include "ui/rendering/painting_context.h"
#include "ui/rendering/pipeline_owner.h"

#include <QPainter>

#include <typeinfo>

namespace ui {

RenderObject::RenderObject() = default;

RenderObject::~RenderObject() {
  if (owner_) owner_->forgetNode(*this);
}

void RenderObject::setupParentData(RenderObject& child) {
  if (!child.parentData_) child.parentData_ = std::make_unique<ParentData>();
}

void RenderObject::adoptChild(RenderObject& child) {
  setupParentData(child);
  child.parent_ = this;
  child.depth_ = depth_ + 1;
  if (owner_) child.attach(*owner_);
  // Depths below the child follow on its next attach; keep them right now.
  std::function<void(RenderObject&)> redepth = [&](RenderObject& c) {
    c.visitChildren([&](RenderObject& g) {
      g.depth_ = c.depth_ + 1;
      redepth(g);
    });
  };
  redepth(child);
  markNeedsLayout();
  markNeedsCompositingBitsUpdate();
  if (owner_) owner_->markNeedsSemanticsUpdate(*this);
}

void RenderObject::dropChild(RenderObject& child) {
  if (child.parentData_) child.parentData_->detach();
  child.parent_ = nullptr;
  if (child.attached()) child.detach();
  markNeedsLayout();
  markNeedsCompositingBitsUpdate();
  if (owner_) owner_->markNeedsSemanticsUpdate(*this);
}

void RenderObject::attach(PipelineOwner& owner) {
  owner_ = &owner;
  // A node dirtied while detached must be scheduled now that it has an owner.
  if (needsLayout_ && (isRelayoutBoundary_ || !parent_)) {
    needsLayout_ = false;
    markNeedsLayout();
  }
  if (needsPaint_ && layer_) {
    // Cleared first because markNeedsPaint returns at once on a marked node. Only a node holding a
    // layer is rescheduled here.
    needsPaint_ = false;
    markNeedsPaint();
  }
  visitChildren([&](RenderObject& c) { c.attach(owner); });
}

void RenderObject::detach() {
  if (owner_) owner_->forgetNode(*this);
  owner_ = nullptr;
  visitChildren([](RenderObject& c) { c.detach(); });
}

void RenderObject::markNeedsLayout() {
  // A parent that read our cached intrinsics must lay out again as well.
  const bool hadCaches = clearLayoutCaches();
  if (needsLayout_ && !hadCaches) {
    // Already dirty, but a boundary may still need to reach the owner's list.
    if (owner_ && (isRelayoutBoundary_ || !parent_)) owner_->scheduleLayout(*this);
    return;
  }
  needsLayout_ = true;
  if (parent_ && (!isRelayoutBoundary_ || hadCaches)) parent_->markNeedsLayout();
  if ((!parent_ || isRelayoutBoundary_) && owner_) owner_->scheduleLayout(*this);
}

void RenderObject::markParentNeedsLayout() {
  needsLayout_ = true;
  if (parent_) parent_->markNeedsLayout();
}

void RenderObject::runLayout(bool tight, bool constraintsChanged, bool parentUsesSize) {
  // Recomputed on every call, before the early return. A node is a boundary when its parent
  // ignores its size, it is sized by its parent, the constraints are tight, or it is the root. For
  // example, tight 100 by 50 constraints make a boundary even when the parent reads the size.
  isRelayoutBoundary_ = !parentUsesSize || sizedByParent() || tight || !parent_;
  if (!needsLayout_ && !constraintsChanged) return;
  if (inLayout_) return;  // a cycle through a layout-time builder; the outer pass finishes it
  performGuardedLayout(sizedByParent());
}

void RenderObject::layoutWithoutResize() {
  if (!needsLayout_) return;
  performGuardedLayout(false);
}

void RenderObject::performGuardedLayout(bool resize) {
  inLayout_ = true;
  if (errors_) setLayoutError({});
  try {
    if (resize) performResize();
    performLayout();
  } catch (...) {
    setLayoutError(currentExceptionMessage());
    debugPrint("layout error in " + debugName() + ": " + layoutError());
    // After a throw, the subclass sets a fallback size, and the flags below still reset, so the
    // node is not retried until marked again.
    recoverFromLayoutError();
  }
  inLayout_ = false;
  needsLayout_ = false;
  markNeedsPaint();
}

void RenderObject::setError(std::string Errors::*which, std::string message) {
  if (!errors_) {
    if (message.empty()) return;
    errors_ = std::make_unique<Errors>();
  }
  (*errors_).*which = std::move(message);
  // The struct is freed once both messages are empty, so a non-null errors_ means some error is
  // set.
  if (errors_->layout.empty() && errors_->paint.empty()) errors_.reset();
}

void RenderObject::markNeedsPaint() {
  if (errors_) setPaintError({});
  if (needsPaint_) return;
  needsPaint_ = true;
  // A repaint boundary schedules itself, and without an owner it stays marked. Otherwise the
  // request climbs to the parent, and a root that is not a boundary is scheduled directly.
  if (isRepaintBoundary()) {
    if (owner_) owner_->schedulePaint(*this);
  } else if (parent_) {
    parent_->markNeedsPaint();
  } else if (owner_) {
    owner_->schedulePaint(*this);
  }
}

void RenderObject::markNeedsCompositingBitsUpdate() {
  if (needsCompositingBitsUpdate_) return;
  needsCompositingBitsUpdate_ = true;
  if (parent_) parent_->markNeedsCompositingBitsUpdate();
}

void RenderObject::updateCompositingBits() {
  if (!needsCompositingBitsUpdate_) return;
  const bool old = needsCompositing_;
  // A node needs compositing when it is a boundary, always composites, or has any child that does.
  // Children are updated first so their bits are current.
  bool value = isRepaintBoundary() || alwaysNeedsCompositing();
  visitChildren([&](RenderObject& c) {
    c.updateCompositingBits();
    if (c.needsCompositing_) value = true;
  });
  needsCompositing_ = value;
  needsCompositingBitsUpdate_ = false;
  if (old != value) markNeedsPaint();
}

void RenderObject::paint(PaintingContext& context, Offset offset) {
  (void)context;
  (void)offset;
}

void RenderObject::applyPaintTransform(const RenderObject& child, Matrix4& transform) const {
  (void)child;
  (void)transform;
}

Matrix4 RenderObject::getTransformTo(const RenderObject* ancestor) const {
  Matrix4 result;
  const RenderObject* node = this;
  // Walk up, composing each parent's map of its child in front.
  while (node->parent_ && node != ancestor) {
    Matrix4 step;
    node->parent_->applyPaintTransform(*node, step);
    // For example, with a parent that translates by (10, 0) under a grandparent that scales by 2,
    // the result is scale times translation, so a point is translated first.
    result = step * result;
    node = node->parent_;
  }
  return result;
}

std::string RenderObject::debugName() const { return readableTypeName(typeid(*this)); }

}  // namespace ui
