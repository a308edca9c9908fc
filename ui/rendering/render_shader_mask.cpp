/*
 * Paints the child through a compositing effect that blends a gradient shader over it. setMask
 * marks a repaint only when something differs. paint pushes an effect whose painter builds the
 * shader from the layer bounds at draw time.
 */
#include "ui/rendering/render_shader_mask.h"

#include "ui/painting/layer_compositor.h"
#include "ui/rendering/painting_context.h"

namespace ui {

void RenderShaderMask::setMask(Gradient gradient, BlendMode mode, TextDirection direction) {
  if (gradient == gradient_ && mode == mode_ && direction == direction_) return;
  gradient_ = std::move(gradient);
  mode_ = mode;
  direction_ = direction;
  markNeedsPaint();
}

void RenderShaderMask::paint(PaintingContext& context, Offset offset) {
  RenderBox* ch = child();
  // Without a child, nothing is painted and no effect is pushed.
  if (!ch) return;
  auto paintChild = [ch](PaintingContext& c, Offset o) { c.paintChild(*ch, o + childOffset(*ch)); };
  context.pushEffect(
      offset, paintBounds(),
      [gradient = gradient_, mode = mode_, direction = direction_](QPainter& p, const QRectF& bounds,
                                                                    const PaintCallback& children) {
        paintShaderMask(p, bounds, gradient.createShader(Rect::fromQRectF(bounds), direction), mode, children);
      },
      paintChild);
}

}  // namespace ui
