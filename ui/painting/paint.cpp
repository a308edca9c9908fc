#include "ui/painting/paint.h"

#include <QPen>
#include <algorithm>

namespace ui {

QPen Paint::pen(const QBrush& brush) const {
  QPen pen(brush, strokeWidth > 0 ? strokeWidth : 0);
  pen.setCosmetic(strokeWidth <= 0);
  switch (strokeCap) {
    case StrokeCap::butt: pen.setCapStyle(Qt::FlatCap); break;
    case StrokeCap::round: pen.setCapStyle(Qt::RoundCap); break;
    case StrokeCap::square: pen.setCapStyle(Qt::SquareCap); break;
  }
  switch (strokeJoin) {
    // The SVG flavour bevels a join past the limit, as expected; Qt's own
    // MiterJoin clips the point instead.
    case StrokeJoin::miter: pen.setJoinStyle(Qt::SvgMiterJoin); break;
    case StrokeJoin::round: pen.setJoinStyle(Qt::RoundJoin); break;
    case StrokeJoin::bevel: pen.setJoinStyle(Qt::BevelJoin); break;
  }
  // Miter length over stroke width, as the SVG join measures it.
  pen.setMiterLimit(std::max(0.0, strokeMiterLimit));
  return pen;
}

double Paint::strokeOutset() const {
  if (style != PaintingStyle::stroke) return 0;
  const double half = std::max(strokeWidth, 1.0) / 2;
  return strokeJoin == StrokeJoin::miter ? half * std::max(1.0, strokeMiterLimit) : half * 1.5;
}

}  // namespace ui
