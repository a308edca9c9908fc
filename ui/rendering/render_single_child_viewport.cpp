/*
 * Scrolls one child inside a box. Layout gives the child only the cross-axis limits, sizes the
 * viewport to the child within its own constraints, and tells the shared ViewportOffset the
 * viewport length and the scroll range. A listener on the offset moves the child and repaints when
 * the offset notifies, with no new layout. Paint clips only when the child reaches past the
 * viewport's edges.
 */
#include "ui/rendering/render_single_child_viewport.h"

#include "ui/rendering/painting_context.h"

#include <algorithm>

namespace ui {

RenderSingleChildViewport::RenderSingleChildViewport(AxisDirection direction, std::shared_ptr<ViewportOffset> offset,
                                                     Clip clip)
    : direction_(direction), offset_(std::move(offset)), clip_(clip) {
  // Subscribing in the constructor means offset changes are followed from the start.
  subscribe();
}

void RenderSingleChildViewport::subscribe() {
  // With a null offset the subscription is empty and the child stays at pixels 0.
  subscription_ = offset_ ? ListenerSubscription(*offset_,
                                                 [this] {
                                                   // The child's stored offset is updated before the
                                                   // repaint is requested.
                                                   placeChild();
                                                   markNeedsPaint();
                                                 })
                          : ListenerSubscription();
}

void RenderSingleChildViewport::setAxisDirection(AxisDirection direction) {
  if (direction == direction_) return;
  direction_ = direction;
  markNeedsLayout();
}

void RenderSingleChildViewport::setOffset(std::shared_ptr<ViewportOffset> offset) {
  if (offset == offset_) return;
  offset_ = std::move(offset);
  // The new offset gets its own listener, and the relayout reports the dimensions to it.
  subscribe();
  markNeedsLayout();
}

void RenderSingleChildViewport::setClipBehavior(Clip clip) {
  if (clip == clip_) return;
  clip_ = clip;
  markNeedsPaint();
}

void RenderSingleChildViewport::performLayout() {
  const BoxConstraints c = constraints();
  if (!child()) {
    // Without a child the viewport takes its smallest size and reports an empty 0..0 range.
    setSize(c.smallest());
    if (offset_) {
      offset_->applyViewportDimension(mainExtent(size(), axis()));
      offset_->applyContentDimensions(0, 0);
    }
    return;
  }
  // Only the cross-axis limits are passed on, leaving the scroll axis open for the child.
  const BoxConstraints childConstraints = axis() == Axis::vertical ? c.widthConstraints() : c.heightConstraints();
  child()->layout(childConstraints, true);
  setSize(c.constrain(child()->size()));
  if (offset_) {
    offset_->applyViewportDimension(mainExtent(size(), axis()));
    // Example: a 1000-tall child in a 300-tall viewport gives a range of 0..700. A child shorter
    // than the viewport gives 0..0.
    const double range = std::max(0.0, mainExtent(child()->size(), axis()) - mainExtent(size(), axis()));
    offset_->applyContentDimensions(0, range);
  }
  placeChild();
}

Offset RenderSingleChildViewport::paintOffset() const {
  const double pixels = offset_ ? offset_->pixels() : 0;
  if (!child()) return {};
  switch (direction_) {
    case AxisDirection::down: return {0, -pixels};
    case AxisDirection::right: return {-pixels, 0};
    // Reversed directions anchor the child's far end at the far edge. With a 1000-tall child in a
    // 300 viewport, pixels 0 gives y = -700, showing the bottom, and pixels 700 gives 0.
    case AxisDirection::up: return {0, pixels - child()->size().height + size().height};
    case AxisDirection::left: return {pixels - child()->size().width + size().width, 0};
  }
  return {};
}

void RenderSingleChildViewport::placeChild() {
  // Does nothing while there is no child or the child has no parent data.
  if (child() && child()->parentData()) setChildOffset(*child(), paintOffset());
}

void RenderSingleChildViewport::paint(PaintingContext& context, Offset offset) {
  if (!child()) return;
  const Offset childAt = paintOffset();
  const Rect content = Rect::fromOffsetSize(childAt, child()->size());
  const Rect bounds = Rect::fromOffsetSize({}, size());
  // Overflow is tested in the viewport's own coordinates, against its full size.
  const bool overflows = content.left < 0 || content.top < 0 || content.right > bounds.right ||
                         content.bottom > bounds.bottom;
  auto paintContent = [this, childAt](PaintingContext& ctx, Offset at) { ctx.paintChild(*child(), at + childAt); };
  if (overflows && clip_ != Clip::none) {
    // Content that fits, or Clip::none, is painted directly without pushing a clip.
    context.pushClipRect(needsCompositing(), offset, bounds, paintContent, clip_);
  } else {
    paintContent(context, offset);
  }
}

double RenderSingleChildViewport::offsetToReveal(const RenderObject& target, double alignment,
                                                 std::optional<Rect> rect) const {
  // Reveals relative to the current pixels, or 0 without an offset.
  return revealOffset(*this, direction_, offset_ ? offset_->pixels() : 0, target, alignment, rect);
}

// Along the axis the content may be any length; across it, the child decides.
double RenderSingleChildViewport::computeMinIntrinsicWidth(double height) {
  // Each intrinsic size is the child's own, passed through unchanged.
  return child() ? child()->getMinIntrinsicWidth(height) : 0;
}
double RenderSingleChildViewport::computeMaxIntrinsicWidth(double height) {
  return child() ? child()->getMaxIntrinsicWidth(height) : 0;
}
double RenderSingleChildViewport::computeMinIntrinsicHeight(double width) {
  return child() ? child()->getMinIntrinsicHeight(width) : 0;
}
double RenderSingleChildViewport::computeMaxIntrinsicHeight(double width) {
  return child() ? child()->getMaxIntrinsicHeight(width) : 0;
}

}  // namespace ui
