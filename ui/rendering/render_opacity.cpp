#include "ui/rendering/render_opacity.h"

#include "ui/rendering/painting_context.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace ui {

int RenderOpacity::toAlpha(double opacity) {
  return int(std::lround(std::clamp(std::isfinite(opacity) ? opacity : 1.0, 0.0, 1.0) * 255));
}

void RenderOpacity::setOpacity(double opacity) {
  const int alpha = toAlpha(opacity);
  if (alpha == alpha_) return;
  const bool wasComposited = alwaysNeedsCompositing();
  alpha_ = alpha;
  if (wasComposited != alwaysNeedsCompositing()) markNeedsCompositingBitsUpdate();
  markNeedsPaint();
}

void RenderOpacity::paint(PaintingContext& context, Offset offset) {
  RenderBox* ch = child();
  if (!ch || alpha_ == 0) return;
  context.pushOpacity(offset, alpha_, Rect::fromOffsetSize({}, size()),
                      [ch](PaintingContext& c, Offset o) { c.paintChild(*ch, o + childOffset(*ch)); });
}

}  // namespace ui
