/*
 * Sizes a box to a width-to-height ratio within its constraints, then lays its child out tightly
 * at that size at the origin.
 */
#include "ui/rendering/render_aspect_ratio.h"

#include "ui/rendering/painting_context.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace ui {

void RenderAspectRatio::setAspectRatio(double ratio) {
  if (ratio == ratio_) return;
  ratio_ = ratio;
  markNeedsLayout();
}

Size RenderAspectRatio::sizeFor(const BoxConstraints& c) const {
  // Tight constraints allow only one size, whatever the ratio.
  if (c.isTight()) return c.smallest();
  // Non-positive, NaN or infinite ratios fall back to 1.
  const double ratio = ratio_ > 0 && std::isfinite(ratio_) ? ratio_ : 1.0;
  double width = c.maxWidth;
  double height = 0;
  // Prefer the widest box; fall back to the height when width is unbounded.
  if (std::isfinite(width)) {
    height = width / ratio;
  } else {
    height = c.maxHeight;
    width = height * ratio;
  }
  if (!std::isfinite(width) || !std::isfinite(height))
    throw LayoutError("AspectRatio needs at least one bounded side, got " + c.toString());
  // The max checks run before the min checks, so when both cannot hold the minimums win and the
  // final constrain clamps what is left.
  if (width > c.maxWidth) {
    width = c.maxWidth;
    height = width / ratio;
  }
  if (height > c.maxHeight) {
    height = c.maxHeight;
    width = height * ratio;
  }
  if (width < c.minWidth) {
    width = c.minWidth;
    height = width / ratio;
  }
  if (height < c.minHeight) {
    height = c.minHeight;
    width = height * ratio;
  }
  return c.constrain({width, height});
}

void RenderAspectRatio::performLayout() {
  const Size s = sizeFor(constraints());
  setSize(s);
  if (RenderBox* ch = child()) {
    ch->layout(BoxConstraints::tight(s));
    setChildOffset(*ch, {});
  }
}

}  // namespace ui
