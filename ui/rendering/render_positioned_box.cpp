/*
 * Lays the child out with loosened constraints, sizes itself from the factors or the incoming
 * maxima, then places the child by the alignment resolved for the text direction.
 */
#include "ui/rendering/render_positioned_box.h"

namespace ui {

void RenderPositionedBox::setConfig(const Config& config) {
  // Compared field by field; an equal config causes no relayout.
  if (config.alignment == config_.alignment && config.widthFactor == config_.widthFactor &&
      config.heightFactor == config_.heightFactor && config.textDirection == config_.textDirection)
    return;
  config_ = config;
  markNeedsLayout();
}

void RenderPositionedBox::performLayout() {
  const BoxConstraints& c = constraints();
  // An unbounded side shrink-wraps even without a factor, since kInfinity cannot be constrained to
  // an unbounded maximum.
  const bool shrinkWrapWidth = config_.widthFactor.has_value() || !c.hasBoundedWidth();
  const bool shrinkWrapHeight = config_.heightFactor.has_value() || !c.hasBoundedHeight();
  if (RenderBox* ch = child()) {
    ch->layout(c.loosen(), true);
    const Size cs = ch->size();
    // A child 40 wide with widthFactor 2 and a maximum of 300 gives 80; with no factor and a
    // bounded side, kInfinity is constrained down to 300.
    setSize(c.constrain({shrinkWrapWidth ? cs.width * config_.widthFactor.value_or(1.0) : kInfinity,
                         shrinkWrapHeight ? cs.height * config_.heightFactor.value_or(1.0) : kInfinity}));
    setChildOffset(*ch, config_.alignment.resolve(config_.textDirection).alongOffset(size(), cs));
  } else {
    setSize(c.constrain({shrinkWrapWidth ? 0 : kInfinity, shrinkWrapHeight ? 0 : kInfinity}));
  }
}

double RenderPositionedBox::computeMinIntrinsicWidth(double h) {
  // Only widths are overridden here; intrinsic heights come from the base class.
  return child() ? child()->getMinIntrinsicWidth(h) * config_.widthFactor.value_or(1.0) : 0;
}

double RenderPositionedBox::computeMaxIntrinsicWidth(double h) {
  return child() ? child()->getMaxIntrinsicWidth(h) * config_.widthFactor.value_or(1.0) : 0;
}

}  // namespace ui
