/*
 * Replaces each unbounded maximum with its limit, clamped into the incoming constraints. It lays
 * the child out in the result and reports the child's size within the original constraints.
 */
#include "ui/rendering/render_limited_box.h"

#include "ui/rendering/painting_context.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace ui {

void RenderLimitedBox::setLimits(double maxWidth, double maxHeight) {
  if (maxWidth == maxWidth_ && maxHeight == maxHeight_) return;
  maxWidth_ = maxWidth;
  maxHeight_ = maxHeight;
  markNeedsLayout();
}

void RenderLimitedBox::performLayout() {
  const BoxConstraints& in = constraints();
  const BoxConstraints limited{in.minWidth, in.hasBoundedWidth() ? in.maxWidth : in.constrainWidth(maxWidth_),
                               in.minHeight, in.hasBoundedHeight() ? in.maxHeight : in.constrainHeight(maxHeight_)};
  if (RenderBox* ch = child()) {
    ch->layout(limited, true);
    setChildOffset(*ch, {});
    setSize(in.constrain(ch->size()));
  } else {
    // Without a child, the box takes the minimum size allowed by the limited constraints.
    setSize(limited.constrain({}));
  }
}

}  // namespace ui
