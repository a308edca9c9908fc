/*
 * Applies either a matrix transform or a blur to everything the child paints. Only a blur with a
 * positive sigma needs compositing, so setFilter flags a compositing-bits update when the filter
 * enters or leaves that case. The blur layer's bounds grow by three sigmas per side.
 */
#include "ui/rendering/render_image_filtered.h"

#include "ui/painting/layer_compositor.h"
#include "ui/rendering/painting_context.h"

#include <cmath>

namespace ui {

bool RenderImageFiltered::blurs() const {
  return filter_.kind == Filter::Kind::blur && (filter_.blur.sigmaX > 0 || filter_.blur.sigmaY > 0);
}

void RenderImageFiltered::setFilter(const Filter& filter) {
  if (filter == filter_) return;
  const bool wasComposited = alwaysNeedsCompositing();
  filter_ = filter;
  if (wasComposited != alwaysNeedsCompositing()) markNeedsCompositingBitsUpdate();
  markNeedsPaint();
}

Rect RenderImageFiltered::paintBounds() const {
  const Rect box = RenderSingleChildBox::paintBounds();
  if (!blurs()) return box;
  // For example, sigmaX 4 and sigmaY 0 widen the bounds by 12 on the left and right and leave the
  // top and bottom alone.
  const double dx = 3 * std::max(0.0, filter_.blur.sigmaX), dy = 3 * std::max(0.0, filter_.blur.sigmaY);
  return Rect::fromLTRB(box.left - dx, box.top - dy, box.right + dx, box.bottom + dy);
}

void RenderImageFiltered::paint(PaintingContext& context, Offset offset) {
  RenderBox* ch = child();
  if (!ch) return;
  auto paintChild = [ch](PaintingContext& c, Offset o) { c.paintChild(*ch, o + childOffset(*ch)); };
  if (filter_.kind == Filter::Kind::matrix) {
    context.pushTransform(needsCompositing(), offset, Matrix4::fromQTransform(filter_.matrix), paintChild);
    return;
  }
  // A blur with both sigmas at zero paints the child directly, with no layer.
  if (!blurs()) {
    paintChild(context, offset);
    return;
  }
  const LayerEffect effect{.imageFilter = filter_.blur};
  context.pushEffect(
      offset, paintBounds(),
      [effect](QPainter& p, const QRectF& bounds, const PaintCallback& children) {
        paintWithEffect(p, bounds, effect, children);
      },
      paintChild);
}

}  // namespace ui
