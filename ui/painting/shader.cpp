/*
 * Gradient shaders: factory functions check the geometry, build a Shader with normalised stops and
 * store the kind's points, radii or angles, giving a default-constructed Shader for unusable
 * input. brushFor uses Qt's own gradient brush only where its pixels would match this code's
 * colour mapping, and otherwise rasterises a texture over the device pixels the draw can touch.
 * Each texture pixel centre is mapped back through the device transform and the local matrix to a
 * gradient parameter, tiled, and looked up in a table interpolated in unpremultiplied colour.
 */
#include "ui/painting/shader.h"

#include <QImage>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Clamp and decal both become PadSpread here; nativeBrush turns decal away before calling this.
QGradient::Spread spreadFor(TileMode t) {
  switch (t) {
    case TileMode::repeated: return QGradient::RepeatSpread;
    case TileMode::mirror: return QGradient::ReflectSpread;
    default: return QGradient::PadSpread;
  }
}

}  // namespace

// Stops are kept only if there is one per colour, each finite and none smaller than the one
// before; otherwise they are spread evenly, e.g. three colours get 0, 0.5 and 1, and a single
// colour gets 0.
void Shader::normaliseStops() {
  const size_t n = colors_.size();
  bool valid = stops_.size() == n;
  for (size_t i = 0; valid && i < n; ++i) valid = std::isfinite(stops_[i]) && (i == 0 || stops_[i] >= stops_[i - 1]);
  if (valid) return;
  // Missing or unusable stops: spread the colours evenly.
  stops_.resize(n);
  for (size_t i = 0; i < n; ++i) stops_[i] = n > 1 ? double(i) / double(n - 1) : 0.0;
}

namespace {
bool finitePoint(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }
}  // namespace

Shader Shader::linear(QPointF from, QPointF to, std::vector<QColor> colors, std::vector<double> stops, TileMode tile,
                      QTransform localMatrix) {
  if (colors.empty() || !finitePoint(from) || !finitePoint(to)) return {};
  Shader s = gradient(Kind::linear, std::move(colors), std::move(stops), tile, localMatrix);
  s.a_ = from;
  s.b_ = to;
  return s;
}

Shader Shader::radial(QPointF center, double radius, std::vector<QColor> colors, std::vector<double> stops,
                      TileMode tile, QTransform localMatrix, std::optional<QPointF> focal, double focalRadius) {
  if (colors.empty() || !finitePoint(center) || !std::isfinite(radius) || (focal && !finitePoint(*focal)) ||
      !std::isfinite(focalRadius))
    return {};
  Shader s = gradient(Kind::radial, std::move(colors), std::move(stops), tile, localMatrix);
  s.a_ = center;
  s.b_ = focal.value_or(center);
  // A negative radius is clamped to 0; without a focal point the focal circle is the centre with
  // radius 0, which is the plain radial case.
  s.r1_ = std::max(0.0, radius);
  s.r0_ = focal ? std::max(0.0, focalRadius) : 0.0;
  return s;
}

Shader Shader::sweep(QPointF center, std::vector<QColor> colors, std::vector<double> stops, TileMode tile,
                     double startAngle, double endAngle, QTransform localMatrix) {
  if (colors.empty() || !finitePoint(center) || !std::isfinite(startAngle) || !std::isfinite(endAngle)) return {};
  Shader s = gradient(Kind::sweep, std::move(colors), std::move(stops), tile, localMatrix);
  s.a_ = center;
  s.start_ = startAngle;
  s.end_ = endAngle;
  return s;
}

Shader Shader::gradient(Kind kind, std::vector<QColor> colors, std::vector<double> stops, TileMode tile,
                        QTransform localMatrix) {
  Shader s;
  s.kind_ = kind;
  s.colors_ = std::move(colors);
  s.stops_ = std::move(stops);
  s.tile_ = tile;
  s.local_ = localMatrix;
  s.normaliseStops();
  return s;
}

std::optional<double> Shader::parameterAt(QPointF userPoint) const {
  bool invertible = true;
  // The local matrix places the gradient in user space, so the point is mapped back into gradient
  // space; a singular matrix gives no colour.
  const QPointF p = local_.inverted(&invertible).map(userPoint);
  if (!invertible) return std::nullopt;
  switch (kind_) {
    case Kind::none: return std::nullopt;
    case Kind::linear: {
      const QPointF d = b_ - a_;
      const double len2 = QPointF::dotProduct(d, d);
      if (len2 <= 0) return std::nullopt;
      // Projection onto the from-to line: 0 at `from`, 1 at `to`, e.g. from (0, 0) to (100, 0)
      // with the point (25, 40) gives 0.25.
      return QPointF::dotProduct(p - a_, d) / len2;
    }
    case Kind::radial: {
      if (b_ == a_ && r0_ == 0) {
        if (r1_ <= 0) return std::nullopt;
        return std::hypot(p.x() - a_.x(), p.y() - a_.y()) / r1_;
      }
      // Largest s with p on the circle (b + s (a - b), r0 + s (r1 - r0)) and a
      // non-negative radius.
      const QPointF cd = a_ - b_, pf = p - b_;
      const double dr = r1_ - r0_;
      // From |pf - s cd| = r0 + s dr, squaring gives qa s^2 - 2 qb s + qc = 0, solved below; when
      // qa is near zero this becomes the linear case.
      const double qa = QPointF::dotProduct(cd, cd) - dr * dr;
      const double qb = QPointF::dotProduct(pf, cd) + r0_ * dr;
      const double qc = QPointF::dotProduct(pf, pf) - r0_ * r0_;
      auto valid = [&](double s) { return r0_ + s * dr >= 0; };
      if (std::fabs(qa) < 1e-9) {
        if (std::fabs(qb) < 1e-12) return std::nullopt;
        const double s = qc / (2 * qb);
        return valid(s) ? std::optional(s) : std::nullopt;
      }
      const double disc = qb * qb - qa * qc;
      if (disc < 0) return std::nullopt;
      const double root = std::sqrt(disc);
      const double s1 = (qb + root) / qa, s2 = (qb - root) / qa;
      const double hi = std::max(s1, s2), lo = std::min(s1, s2);
      // The larger root is preferred, so where two circles of the gradient cover a point the later
      // one wins.
      if (valid(hi)) return hi;
      if (valid(lo)) return lo;
      return std::nullopt;
    }
    case Kind::sweep: {
      if (!(end_ > start_)) return std::nullopt;
      // Angles are taken in [0, 2 pi), clockwise on screen; e.g. start 0, end pi, and a point
      // straight below the centre (angle pi/2) gives 0.5.
      double angle = std::atan2(p.y() - a_.y(), p.x() - a_.x());
      if (angle < 0) angle += kTwoPi;
      return (angle - start_) / (end_ - start_);
    }
  }
  return std::nullopt;
}

QColor Shader::colorAtParameter(double t) const {
  if (colors_.empty()) return Qt::transparent;
  if (t <= stops_.front()) return colors_.front();
  if (t >= stops_.back()) return colors_.back();
  size_t i = 1;
  while (i < stops_.size() && stops_[i] < t) ++i;
  const double s0 = stops_[i - 1], s1 = stops_[i];
  const double f = s1 > s0 ? (t - s0) / (s1 - s0) : 1.0;
  const QColor& c0 = colors_[i - 1];
  const QColor& c1 = colors_[i];
  return QColor::fromRgbF(float(c0.redF() + (c1.redF() - c0.redF()) * f),
                          float(c0.greenF() + (c1.greenF() - c0.greenF()) * f),
                          float(c0.blueF() + (c1.blueF() - c0.blueF()) * f),
                          float(c0.alphaF() + (c1.alphaF() - c0.alphaF()) * f));
}

QRgb Shader::colorAt(QPointF userPoint) const {
  const auto t = parameterAt(userPoint);
  // A missing or non-finite parameter, or one the tile mode yields nothing for, leaves the point
  // transparent.
  if (!t || !std::isfinite(*t)) return 0;
  const auto tiled = tileParameter(*t, tile_);
  if (!tiled) return 0;
  return qPremultiply(colorAtParameter(*tiled).rgba());
}

std::optional<QBrush> Shader::nativeBrush() const {
  // Qt interpolates premultiplied and has no decal, partial sweep or
  // mirrored focal gradients; use it only where the pixels agree with ours.
  if (tile_ == TileMode::decal || colors_.size() < 2) return std::nullopt;
  for (const QColor& c : colors_)
    if (c.alpha() != 255) return std::nullopt;
  for (size_t i = 1; i < stops_.size(); ++i)
    if (!(stops_[i] > stops_[i - 1])) return std::nullopt;
  QGradientStops qs;
  for (size_t i = 0; i < colors_.size(); ++i) qs.append({std::clamp(stops_[i], 0.0, 1.0), colors_[i]});
  // Stops outside [0, 1] would be clamped by Qt and change the picture, so such gradients are
  // rasterised instead.
  if (stops_.front() < 0 || stops_.back() > 1) return std::nullopt;
  QBrush brush;
  if (kind_ == Kind::linear) {
    if (a_ == b_) return std::nullopt;
    QLinearGradient g(a_, b_);
    g.setStops(qs);
    g.setSpread(spreadFor(tile_));
    brush = QBrush(g);
  } else if (kind_ == Kind::radial && a_ == b_ && r0_ == 0 && r1_ > 0) {
    QRadialGradient g(a_, r1_);
    g.setStops(qs);
    g.setSpread(spreadFor(tile_));
    brush = QBrush(g);
  } else {
    return std::nullopt;
  }
  brush.setTransform(local_);
  return brush;
}

QImage Shader::rasterize(const QTransform& userToDevice, const QRect& deviceRect) const {
  // At least 1x1, so an empty area still yields a usable image.
  QImage image(deviceRect.size().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  bool invertible = true;
  const QTransform toUser = userToDevice.inverted(&invertible);
  if (!invertible || isNull()) return image;
  // A lookup table over [0, 1] keeps the per-pixel work to the geometry.
  constexpr int kTable = 1024;
  std::vector<QRgb> table(kTable + 1);
  // 1025 entries cover [0, 1] in 1024 steps; a parameter is rounded to the nearest one, e.g. 0.5
  // reads entry 512.
  for (int i = 0; i <= kTable; ++i) table[i] = qPremultiply(colorAtParameter(double(i) / kTable).rgba());
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Colours are sampled at pixel centres.
      const QPointF device(deviceRect.x() + x + 0.5, deviceRect.y() + y + 0.5);
      const auto t = parameterAt(toUser.map(device));
      if (!t || !std::isfinite(*t)) continue;
      const auto tiled = tileParameter(*t, tile_);
      if (!tiled) continue;
      line[x] = table[std::clamp(int(std::lround(*tiled * kTable)), 0, kTable)];
    }
  }
  return image;
}

QBrush Shader::brushFor(const QPainter& painter, const QRectF& userBounds) const {
  if (auto native = nativeBrush()) return *native;
  // The bounds are widened by 2 user units on each side; an area that is offscreen or clipped away
  // gives a transparent brush.
  const QRect area = deviceRectFor(painter, userBounds.adjusted(-2, -2, 2, 2));
  if (area.isEmpty()) return QBrush(Qt::transparent);
  const QTransform toPixels = pixelTransform(painter);
  QBrush brush(rasterize(toPixels, area));
  // The brush is placed in the painter's coordinates: pixel (0, 0) of the
  // texture lands on pixel `area.topLeft()`.
  brush.setTransform(QTransform::fromTranslate(area.x(), area.y()) * toPixels.inverted());
  return brush;
}

}  // namespace ui
