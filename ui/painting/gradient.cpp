/*
 * Turns box-relative gradient descriptions into shaders and blends between gradients for
 * animation. createShader maps each alignment to a point in the rect, scales radii by the rect's
 * shorter side and rotates about its centre. lerp fades a gradient through transparency when the
 * other is missing or of another kind; for matching kinds it resamples both onto the union of
 * their stops and interpolates colours and geometry, with effectiveStops and sample supplying
 * stops and colours for gradients that give none.
 */
#include "ui/painting/gradient.h"

#include <algorithm>

namespace ui {

Offset alignmentWithinRect(Alignment a, const Rect& rect) {
  // The centre plus the alignment times half the size: on a rect from 0 to 100 wide, x = 1 lands
  // on 100 and x = -0.5 on 50 - 25 = 25.
  return {rect.center().dx + a.x * rect.width() / 2, rect.center().dy + a.y * rect.height() / 2};
}

QTransform gradientRotation(double radians, const Rect& rect) {
  const Offset c = rect.center();
  // Qt applies the left factor first, so points move the centre to the origin, rotate, then move
  // back, which rotates about the centre.
  return QTransform::fromTranslate(-c.dx, -c.dy) * QTransform().rotateRadians(radians) *
         QTransform::fromTranslate(c.dx, c.dy);
}

namespace {

// The stops a gradient uses: its own, or evenly spread.
std::vector<double> effectiveStops(const Gradient& g) {
  // Stops count only when there is one per colour; any other count is replaced by even spacing,
  // e.g. three colours give 0, 0.5, 1 and a single colour gets 0.
  if (g.stops.size() == g.colors.size()) return g.stops;
  std::vector<double> stops(g.colors.size());
  for (std::size_t i = 0; i < stops.size(); ++i) stops[i] = stops.size() == 1 ? 0 : double(i) / (stops.size() - 1);
  return stops;
}

// The gradient's colour at position `at` along its stops.
Color sample(const std::vector<Color>& colors, const std::vector<double>& stops, double at) {
  if (colors.empty()) return Color::transparent();
  // Positions before the first stop or past the last take the end colours.
  if (at <= stops.front()) return colors.front();
  if (at >= stops.back()) return colors.back();
  std::size_t i = 1;
  while (i < stops.size() && stops[i] < at) ++i;
  const double span = stops[i] - stops[i - 1];
  // Coincident stops give a zero span; the earlier colour is used instead of dividing by zero.
  return Color::lerp(colors[i - 1], colors[i], span <= 0 ? 0 : (at - stops[i - 1]) / span);
}

Gradient lerpSameKind(const Gradient& a, const Gradient& b, double t) {
  // Both sides are sampled at every stop of either, e.g. {0, 1} and {0, 0.5, 1} merge to {0, 0.5,
  // 1}, so neither gradient's colour changes are lost mid-blend.
  const std::vector<double> aStops = effectiveStops(a), bStops = effectiveStops(b);
  std::vector<double> stops = aStops;
  stops.insert(stops.end(), bStops.begin(), bStops.end());
  std::sort(stops.begin(), stops.end());
  stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
  // Fields that are not interpolated, such as kind and tileMode, come from whichever side t is
  // nearer.
  Gradient out = t < 0.5 ? a : b;
  out.stops = stops;
  out.colors.clear();
  for (double s : stops) out.colors.push_back(Color::lerp(sample(a.colors, aStops, s), sample(b.colors, bStops, s), t));
  auto lerpAlignment = [t](const AlignmentGeometry& x, const AlignmentGeometry& y) {
    return AlignmentGeometry::lerp(x, y, t);
  };
  out.begin = lerpAlignment(a.begin, b.begin);
  out.end = lerpAlignment(a.end, b.end);
  out.center = lerpAlignment(a.center, b.center);
  // A focal point is blended only when both sides have one; otherwise the side picked by t keeps
  // its own.
  if (a.focal && b.focal) out.focal = lerpAlignment(*a.focal, *b.focal);
  out.radius = lerpDouble(a.radius, b.radius, t);
  out.focalRadius = lerpDouble(a.focalRadius, b.focalRadius, t);
  out.startAngle = lerpDouble(a.startAngle, b.startAngle, t);
  out.endAngle = lerpDouble(a.endAngle, b.endAngle, t);
  // A missing rotation counts as 0 so one-sided rotations still animate.
  if (a.rotation || b.rotation) out.rotation = lerpDouble(a.rotation.value_or(0), b.rotation.value_or(0), t);
  return out;
}

}  // namespace

Gradient Gradient::scaled(double factor) const {
  Gradient out = *this;
  for (Color& c : out.colors) c = c.scaleOpacity(factor);
  return out;
}

std::optional<Gradient> Gradient::lerp(const std::optional<Gradient>& a, const std::optional<Gradient>& b, double t) {
  if (!a && !b) return std::nullopt;
  // A missing side is a transparent copy of the other: b fades in with t as its opacity factor.
  if (!a) return b->scaled(t);
  if (!b) return a->scaled(1 - t);
  if (a->kind == b->kind) return lerpSameKind(*a, *b, t);
  // Different kinds swap at the midpoint: at t = 0.25 a shows at 0.5 opacity, at t = 0.75 b shows
  // at 0.5.
  return t < 0.5 ? a->scaled(1 - t * 2) : b->scaled((t - 0.5) * 2);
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
      // Radii are fractions of the shorter side: radius 0.5 on a 200 by 100 rect is 50.
      const double side = rect.shortestSide();
      std::optional<QPointF> f;
      if (focal) f = at(*focal);
      return Shader::radial(at(center), radius * side, qcolors, stops, tileMode, local, f, focalRadius * side);
    }
    case Kind::sweep: return Shader::sweep(at(center), qcolors, stops, tileMode, startAngle, endAngle, local);
  }
  // Reached only if kind holds a value outside the enum; a default Shader is returned.
  return {};
}

}  // namespace ui
