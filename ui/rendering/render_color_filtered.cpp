/*
 * Paints its child through a colour filter effect, or straight into the current context when the
 * filter is null.
 */
#include "ui/rendering/render_color_filtered.h"

#include "ui/painting/layer_compositor.h"
#include "ui/rendering/painting_context.h"

namespace ui {

void RenderColorFiltered::setFilter(ColorFilter filter) {
  if (filter == filter_) return;
  // alwaysNeedsCompositing depends on whether the filter is null, so a switch between null and
  // non-null must refresh the compositing bits as well as repaint.
  const bool wasComposited = alwaysNeedsCompositing();
  filter_ = filter;
  if (wasComposited != alwaysNeedsCompositing()) markNeedsCompositingBitsUpdate();
  markNeedsPaint();
}

void RenderColorFiltered::paint(PaintingContext& context, Offset offset) {
  RenderBox* ch = child();
  if (!ch) return;
  auto paintChild = [ch](PaintingContext& c, Offset o) { c.paintChild(*ch, o + childOffset(*ch)); };
  if (filter_.isNull()) {
    paintChild(context, offset);
    return;
  }
  const LayerEffect effect{.colorFilter = filter_};
  context.pushEffect(
      offset, paintBounds(),
      [effect](QPainter& p, const QRectF& bounds, const PaintCallback& children) {
        paintWithEffect(p, bounds, effect, children);
      },
      paintChild);
}

}  // namespace ui
