#include "ui/painting/gradient.h"

namespace ui {

Offset alignmentWithinRect(Alignment a, const Rect& rect) {
  return {rect.center().dx + a.x * rect.width() / 2, rect.center().dy + a.y * rect.height() / 2};
}

QTransform gradientRotation(double radians, const Rect& rect) {
  const Offset c = rect.center();
  return QTransform::fromTranslate(-c.dx, -c.dy) * QTransform().rotateRadians(radians) *
         QTransform::fromTranslate(c.dx, c.dy);
}

Shader Gradient::createShader(const Rect& rect, TextDirection direction) const {
  std::vector<QColor> qcolors;
  qcolors.reserve(colors.size());
  for (Color c : colors) qcolors.push_back(c.toQColor());
  const QTransform local = rotation ? gradientRotation(*rotation, rect) : QTransform();
  auto at = [&](const AlignmentGeometry& a) { return alignmentWithinRect(a.resolve(direction), rect).toQPointF(); };
  switch (kind) {
    case Kind::linear: return Shader::linear(at(begin), at(end), qcolors, stops, tileMode, local);
    case Kind::radial: {
      const double side = rect.shortestSide();
      std::optional<QPointF> f;
      if (focal) f = at(*focal);
      return Shader::radial(at(center), radius * side, qcolors, stops, tileMode, local, f, focalRadius * side);
    }
    case Kind::sweep: return Shader::sweep(at(center), qcolors, stops, tileMode, startAngle, endAngle, local);
  }
  return {};
}

}  // namespace ui
