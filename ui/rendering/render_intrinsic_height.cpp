/*
 * Unless the height is tight, fixes the child's height to its max intrinsic height at the incoming
 * max width and takes the child's size. Without a child, it takes the smallest allowed size.
 */
#include "ui/rendering/render_intrinsic_height.h"

#include "ui/rendering/painting_context.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace ui {

void RenderIntrinsicHeight::performLayout() {
  RenderBox* ch = child();
  if (!ch) {
    setSize(constraints().smallest());
    return;
  }
  BoxConstraints c = constraints();
  if (!c.hasTightHeight()) c = c.tighten(std::nullopt, ch->getMaxIntrinsicHeight(c.maxWidth));
  ch->layout(c, true);
  setChildOffset(*ch, {});
  setSize(ch->size());
}

}  // namespace ui
