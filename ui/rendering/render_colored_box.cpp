/*
 * Fills its box with a solid colour, then paints any child on top at its stored offset.
 */
#include "ui/rendering/render_colored_box.h"

#include "ui/rendering/painting_context.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace ui {

void RenderColoredBox::setColor(Color color) {
  if (color == color_) return;
  color_ = color;
  markNeedsPaint();
}

void RenderColoredBox::paint(PaintingContext& context, Offset offset) {
  // Empty sizes and transparent colours skip the fill; the child is painted either way.
  if (!size().isEmpty() && !color_.isTransparent())
    context.canvas().fillRect(Rect::fromOffsetSize(offset, size()).toQRectF(), color_.toQColor());
  RenderSingleChildBox::paint(context, offset);
}

}  // namespace ui
