/*
 * Paints a backdrop filter box: the filter and blend mode are copied into an effect callback that
 * filters the area behind the box's bounds, and the child is painted as that effect's content at
 * its stored offset.
 */
#include "ui/rendering/render_backdrop_filter.h"

#include "ui/painting/layer_compositor.h"
#include "ui/rendering/painting_context.h"

#include <QPainterPath>

namespace ui {

void RenderBackdropFilter::setFilter(ImageFilter filter, BlendMode mode) {
  // Compares sigmaX, sigmaY, tile mode and blend mode; when all match nothing is repainted.
  if (filter.sigmaX == filter_.sigmaX && filter.sigmaY == filter_.sigmaY && filter.tileMode == filter_.tileMode &&
      mode == mode_)
    return;
  filter_ = filter;
  mode_ = mode;
  markNeedsPaint();
}

void RenderBackdropFilter::paint(PaintingContext& context, Offset offset) {
  RenderBox* ch = child();
  auto paintChild = [ch](PaintingContext& c, Offset o) {
    if (ch) c.paintChild(*ch, o + childOffset(*ch));
  };
  context.pushEffect(
      offset, paintBounds(),
      [filter = filter_, mode = mode_](QPainter& p, const QRectF& bounds, const PaintCallback& children) {
        QPainterPath shape;
        shape.addRect(bounds);
        paintBackdropFilter(p, shape, filter, mode, children);
      },
      paintChild);
}

}  // namespace ui
