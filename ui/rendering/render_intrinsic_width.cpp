/*
 * Tightens a loose width to the child's max intrinsic width. When a height step is set, it also
 * tightens a loose height to the child's max intrinsic height. Each value is rounded up to its
 * step, and the box then takes the child's size.
 */
#include "ui/rendering/render_intrinsic_width.h"

#include "ui/rendering/painting_context.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace ui {

namespace {

double stepped(double value, double step) {
  // A non-positive step, or an infinite or NaN value, passes through unchanged. Otherwise 47 with
  // step 10 gives 50.
  if (step <= 0 || !std::isfinite(value)) return value;
  return std::ceil(value / step) * step;
}

}  // namespace

void RenderIntrinsicWidth::setSteps(double stepWidth, double stepHeight) {
  if (stepWidth == stepWidth_ && stepHeight == stepHeight_) return;
  stepWidth_ = stepWidth;
  stepHeight_ = stepHeight;
  markNeedsLayout();
}

void RenderIntrinsicWidth::performLayout() {
  RenderBox* ch = child();
  if (!ch) {
    setSize(constraints().smallest());
    return;
  }
  BoxConstraints c = constraints();
  if (!c.hasTightWidth()) {
    const double w = stepped(ch->getMaxIntrinsicWidth(c.maxHeight), stepWidth_);
    c = c.tighten(w);
  }
  if (stepHeight_ > 0 && !c.hasTightHeight()) {
    const double h = stepped(ch->getMaxIntrinsicHeight(c.maxWidth), stepHeight_);
    c = c.tighten(std::nullopt, h);
  }
  ch->layout(c, true);
  setChildOffset(*ch, {});
  setSize(ch->size());
}

}  // namespace ui
