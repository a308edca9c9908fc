/*
 * Lays out one child with the incoming limits removed on the unconstrained axes, sizes itself to
 * the child within its own constraints, and aligns the child. When the child ends up larger, paint
 * clips it and draws an overflow indicator.
 */
#include "ui/rendering/render_unconstrained_box.h"

#include "ui/rendering/overflow_indicator.h"
#include "ui/rendering/painting_context.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace ui {

void RenderUnconstrainedBox::setConfig(std::optional<Axis> constrainedAxis, Alignment alignment) {
  if (constrainedAxis == constrainedAxis_ && alignment == alignment_) return;
  constrainedAxis_ = constrainedAxis;
  alignment_ = alignment;
  markNeedsLayout();
}

void RenderUnconstrainedBox::performLayout() {
  const BoxConstraints& in = constraints();
  RenderBox* ch = child();
  overflow_ = false;
  if (!ch) {
    setSize(in.smallest());
    return;
  }
  BoxConstraints c;
  // Only the constrained axis keeps its incoming maximum; the other is unbounded. With no
  // constrained axis, c stays default-constructed.
  if (constrainedAxis_ == Axis::horizontal) c = BoxConstraints{0, in.maxWidth, 0, kInfinity};
  if (constrainedAxis_ == Axis::vertical) c = BoxConstraints{0, kInfinity, 0, in.maxHeight};
  ch->layout(c, true);
  // If the child outgrows the constraints, this box is clamped and overflow is set. For example, a
  // maximum width of 200 with a 300-wide child gives a width of 200 and overflow.
  setSize(in.constrain(ch->size()));
  setChildOffset(*ch, alignment_.alongOffset(size(), ch->size()));
  overflow_ = ch->size().width > size().width || ch->size().height > size().height;
}

void RenderUnconstrainedBox::paint(PaintingContext& context, Offset offset) {
  RenderBox* ch = child();
  if (!ch) return;
  if (!overflow_) {
    context.paintChild(*ch, offset + childOffset(*ch));
    return;
  }
  const Rect bounds = Rect::fromOffsetSize(offset, size());
  context.pushClipRect(needsCompositing(), offset, Rect::fromOffsetSize({}, size()),
                       [&](PaintingContext& c, Offset o) { c.paintChild(*ch, o + childOffset(*ch)); });
  // The indicator is drawn after the clip layer, so it is not clipped with the child.
  paintOverflowIndicator(context.canvas(), bounds, Rect::fromOffsetSize(offset + childOffset(*ch), ch->size()));
}

}  // namespace ui
