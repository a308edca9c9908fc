/*
 * Resolves the padding for the text direction, lays the child out in the constraints shrunk by it,
 * puts the child at the top-left inset and sizes itself to child plus padding. Intrinsic sizes add
 * the padding to the child's and pass the child whatever cross extent remains.
 */
#include "ui/rendering/render_padding.h"

namespace ui {

void RenderPadding::setPadding(EdgeInsetsGeometry padding, TextDirection direction) {
  if (padding == padding_ && direction == direction_) return;
  padding_ = padding;
  direction_ = direction;
  markNeedsLayout();
}

void RenderPadding::performLayout() {
  const EdgeInsets p = resolvedPadding();
  const BoxConstraints& c = constraints();
  if (RenderBox* ch = child()) {
    ch->layout(c.deflate(p), true);
    setChildOffset(*ch, p.topLeft());
    setSize(c.constrain({p.horizontal() + ch->size().width, p.vertical() + ch->size().height}));
  } else {
    // Without a child the box is just the padding, still kept within the constraints.
    setSize(c.constrain(p.collapsedSize()));
  }
}

double RenderPadding::computeMinIntrinsicWidth(double h) {
  const EdgeInsets p = resolvedPadding();
  // The cross extent passed to the child is clamped at zero: a height of 10 with vertical padding
  // 16 asks the child for 0, not -6.
  return p.horizontal() + (child() ? child()->getMinIntrinsicWidth(std::max(0.0, h - p.vertical())) : 0);
}

double RenderPadding::computeMaxIntrinsicWidth(double h) {
  const EdgeInsets p = resolvedPadding();
  return p.horizontal() + (child() ? child()->getMaxIntrinsicWidth(std::max(0.0, h - p.vertical())) : 0);
}

double RenderPadding::computeMinIntrinsicHeight(double w) {
  const EdgeInsets p = resolvedPadding();
  return p.vertical() + (child() ? child()->getMinIntrinsicHeight(std::max(0.0, w - p.horizontal())) : 0);
}

double RenderPadding::computeMaxIntrinsicHeight(double w) {
  const EdgeInsets p = resolvedPadding();
  return p.vertical() + (child() ? child()->getMaxIntrinsicHeight(std::max(0.0, w - p.horizontal())) : 0);
}

}  // namespace ui
