/*
 * Paints a BoxDecoration behind or in front of the child and hit-tests against the decoration's
 * shape. Changing decoration, direction or position repaints only when one differs.
 */
#include "ui/rendering/render_decorated_box.h"

#include "ui/rendering/painting_context.h"

#include <QPainter>

namespace ui {

void RenderDecoratedBox::setDecoration(BoxDecoration decoration, TextDirection direction,
                                       DecorationPosition position) {
  if (decoration == decoration_ && direction == direction_ && position == position_) return;
  decoration_ = std::move(decoration);
  direction_ = direction;
  position_ = position;
  markNeedsPaint();
}

void RenderDecoratedBox::paint(PaintingContext& context, Offset offset) {
  const Rect rect = Rect::fromOffsetSize(offset, size());
  auto paintDecoration = [&] {
    // An empty box draws no decoration; the child is still painted.
    if (size().isEmpty()) return;
    QPainter& p = context.canvas();
    p.save();
    // save and restore keep the decoration's painter state from reaching the child's drawing.
    paintBoxDecoration(p, rect, decoration_, direction_);
    p.restore();
  };
  if (position_ == DecorationPosition::background) paintDecoration();
  RenderSingleChildBox::paint(context, offset);
  if (position_ == DecorationPosition::foreground) paintDecoration();
}

// Hits are decided by the decoration's shape for this size and direction, not by the box's
// rectangle.
bool RenderDecoratedBox::hitTestSelf(Offset position) { return decoration_.hitTest(size(), position, direction_); }

}  // namespace ui
