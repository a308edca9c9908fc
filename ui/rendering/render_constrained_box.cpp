/*
 * Sizes this box by clamping the extra constraints into the incoming ones, then letting the child
 * (or, without one, the smallest allowed size) decide within them. Changing the extra constraints
 * relayouts only when they differ. Intrinsic sizes come from the child, clamped to the extra
 * constraints alone.
 */
#include "ui/rendering/render_constrained_box.h"

#include "ui/rendering/painting_context.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace ui {

void RenderConstrainedBox::setAdditionalConstraints(const BoxConstraints& c) {
  // Equal constraints return early, so an unchanged rebuild costs no layout.
  if (c == additional_) return;
  additional_ = c;
  markNeedsLayout();
}

void RenderConstrainedBox::performLayout() {
  // The incoming constraints win: the extra ones are clamped into them, never the reverse.
  const BoxConstraints c = additional_.enforce(constraints());
  if (RenderBox* ch = child()) {
    ch->layout(c, true);
    setChildOffset(*ch, {});
    setSize(ch->size());
  } else {
    // Without a child the box takes the smallest size the combined constraints allow.
    setSize(c.constrain({}));
  }
}

double RenderConstrainedBox::computeMinIntrinsicWidth(double h) {
  // A bounded tight width fixes the answer regardless of the child; otherwise the child's
  // intrinsic is clamped, e.g. range 50..100 with a child answer of 30 gives 50.
  if (additional_.hasBoundedWidth() && additional_.hasTightWidth()) return additional_.minWidth;
  return additional_.constrainWidth(RenderSingleChildBox::computeMinIntrinsicWidth(h));
}

double RenderConstrainedBox::computeMaxIntrinsicWidth(double h) {
  if (additional_.hasBoundedWidth() && additional_.hasTightWidth()) return additional_.minWidth;
  return additional_.constrainWidth(RenderSingleChildBox::computeMaxIntrinsicWidth(h));
}

double RenderConstrainedBox::computeMinIntrinsicHeight(double w) {
  if (additional_.hasBoundedHeight() && additional_.hasTightHeight()) return additional_.minHeight;
  return additional_.constrainHeight(RenderSingleChildBox::computeMinIntrinsicHeight(w));
}

double RenderConstrainedBox::computeMaxIntrinsicHeight(double w) {
  if (additional_.hasBoundedHeight() && additional_.hasTightHeight()) return additional_.minHeight;
  return additional_.constrainHeight(RenderSingleChildBox::computeMaxIntrinsicHeight(w));
}

}  // namespace ui
