/*
 * Lays out the padding, alignment and delegate-driven single-child boxes. Each setter requests
 * layout after a change, and the padding and alignment setters first compare against the stored
 * values. performLayout lays out the child under constraints derived from its own, then sets this
 * box's size and the child's offset. Padding adds its insets to each intrinsic size, and alignment
 * scales the child's intrinsic widths by the width factor.
 */
#include "ui/rendering/render_shifted_box.h"

namespace ui {

// ---- RenderPadding

void RenderPadding::setPadding(EdgeInsetsGeometry padding, TextDirection direction) {
  // The direction is compared too, because start and end insets resolve through it.
  if (padding == padding_ && direction == direction_) return;
  padding_ = padding;
  direction_ = direction;
  markNeedsLayout();
}

void RenderPadding::performLayout() {
  const EdgeInsets p = resolvedPadding();
  const BoxConstraints& c = constraints();
  if (RenderBox* ch = child()) {
    // Example: a 100x100 maximum with 10 on every side leaves the child at most 80x80. A 50x30
    // child then gives a 70x50 box, with the child at (10,10).
    ch->layout(c.deflate(p), true);
    setChildOffset(*ch, p.topLeft());
    setSize(c.constrain({p.horizontal() + ch->size().width, p.vertical() + ch->size().height}));
  } else {
    // Without a child the box is just the padding, constrained.
    setSize(c.constrain(p.collapsedSize()));
  }
}

double RenderPadding::computeMinIntrinsicWidth(double h) {
  const EdgeInsets p = resolvedPadding();
  // The child is asked at the height left after vertical padding, floored at 0, and horizontal
  // padding is added to its answer.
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

// ---- RenderPositionedBox

void RenderPositionedBox::setConfig(const Config& config) {
  if (config.alignment == config_.alignment && config.widthFactor == config_.widthFactor &&
      config.heightFactor == config_.heightFactor && config.textDirection == config_.textDirection)
    return;
  config_ = config;
  markNeedsLayout();
}

void RenderPositionedBox::performLayout() {
  const BoxConstraints& c = constraints();
  // A side shrink-wraps when it has a factor or when its incoming maximum is unbounded. Otherwise
  // kInfinity is constrained down to the maximum.
  const bool shrinkWrapWidth = config_.widthFactor.has_value() || !c.hasBoundedWidth();
  const bool shrinkWrapHeight = config_.heightFactor.has_value() || !c.hasBoundedHeight();
  if (RenderBox* ch = child()) {
    ch->layout(c.loosen(), true);
    const Size cs = ch->size();
    // Example: a 40-wide child with widthFactor 2 gives a width of 80. With no factor and a
    // bounded maximum of 300, the width is 300.
    setSize(c.constrain({shrinkWrapWidth ? cs.width * config_.widthFactor.value_or(1.0) : kInfinity,
                         shrinkWrapHeight ? cs.height * config_.heightFactor.value_or(1.0) : kInfinity}));
    // The offset can only be computed after setSize, because alignment places the child within
    // this box's size.
    setChildOffset(*ch, config_.alignment.resolve(config_.textDirection).alongOffset(size(), cs));
  } else {
    setSize(c.constrain({shrinkWrapWidth ? 0 : kInfinity, shrinkWrapHeight ? 0 : kInfinity}));
  }
}

double RenderPositionedBox::computeMinIntrinsicWidth(double h) {
  // Without a factor the child's width is used unscaled.
  return child() ? child()->getMinIntrinsicWidth(h) * config_.widthFactor.value_or(1.0) : 0;
}
double RenderPositionedBox::computeMaxIntrinsicWidth(double h) {
  return child() ? child()->getMaxIntrinsicWidth(h) * config_.widthFactor.value_or(1.0) : 0;
}

// ---- RenderCustomSingleChildLayoutBox

void RenderCustomSingleChildLayoutBox::setDelegate(SingleChildLayoutDelegate delegate) {
  // Delegates hold std::function values, which cannot be compared, so every call requests a
  // layout.
  delegate_ = std::move(delegate);
  markNeedsLayout();
}

void RenderCustomSingleChildLayoutBox::performLayout() {
  const BoxConstraints& c = constraints();
  // This box is sized before the child and independently of it, filling the biggest size unless
  // sizeFor says otherwise.
  setSize(delegate_.sizeFor ? c.constrain(delegate_.sizeFor(c)) : c.biggest());
  if (RenderBox* ch = child()) {
    const BoxConstraints childConstraints = delegate_.constraintsForChild ? delegate_.constraintsForChild(c) : c.loosen();
    ch->layout(childConstraints, true);
    // Without positionForChild the child sits at the top left.
    setChildOffset(*ch, delegate_.positionForChild ? delegate_.positionForChild(size(), ch->size()) : Offset{});
  }
}

}  // namespace ui
