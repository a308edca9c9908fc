// Offset, Size and Rect: the plain value types every layout and paint step
// speaks, in logical pixels (doubles; infinity allowed where constraints say so).
// Conversions to Qt's QPointF/QSizeF/QRectF sit beside each type.
// Next: box_constraints.h (how sizes are negotiated), border_radius.h (RRect).
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

// Size::infinite() and aspectRatio() return this; each type's isFinite() tells such values apart
// from real measurements.
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Linear interpolation shared by every lerp in the toolkit.
constexpr double lerpDouble(double a, double b, double t) { return a + (b - a) * t; }

// A point or displacement; both fields default to zero, so Offset{} is the origin and zero() just
// returns it.
struct Offset {
  double dx = 0;
  double dy = 0;

  static constexpr Offset zero() { return {}; }
  static Offset fromQPointF(const QPointF& p) { return {p.x(), p.y()}; }
  QPointF toQPointF() const { return {dx, dy}; }

  // Length from the origin; distanceSquared skips the square root when only comparing lengths,
  // e.g. (3,4) gives 5 and 25.
  double distance() const { return std::sqrt(dx * dx + dy * dy); }
  double distanceSquared() const { return dx * dx + dy * dy; }
  bool isFinite() const { return std::isfinite(dx) && std::isfinite(dy); }
  Offset translate(double x, double y) const { return {dx + x, dy + y}; }
  Offset scale(double sx, double sy) const { return {dx * sx, dy * sy}; }

  friend constexpr Offset operator+(Offset a, Offset b) { return {a.dx + b.dx, a.dy + b.dy}; }
  friend constexpr Offset operator-(Offset a, Offset b) { return {a.dx - b.dx, a.dy - b.dy}; }
  friend constexpr Offset operator-(Offset a) { return {-a.dx, -a.dy}; }
  friend constexpr Offset operator*(Offset a, double k) { return {a.dx * k, a.dy * k}; }
  friend constexpr Offset operator/(Offset a, double k) { return {a.dx / k, a.dy / k}; }
  Offset& operator+=(Offset o) {
    dx += o.dx;
    dy += o.dy;
    return *this;
  }
  // Defaulted equality compares doubles exactly, so values that differ only by rounding, or that
  // hold NaN, are unequal.
  friend constexpr bool operator==(Offset, Offset) = default;

  // t is not clamped: t = 2 from (0,0) to (10,0) gives (20,0).
  static constexpr Offset lerp(Offset a, Offset b, double t) {
    return {lerpDouble(a.dx, b.dx, t), lerpDouble(a.dy, b.dy, t)};
  }
};

// Width and height of a box; negative values are representable and count as empty.
struct Size {
  double width = 0;
  double height = 0;

  static constexpr Size zero() { return {}; }
  static constexpr Size infinite() { return {kInfinity, kInfinity}; }
  static constexpr Size square(double d) { return {d, d}; }
  static Size fromQSizeF(const QSizeF& s) { return {s.width(), s.height()}; }
  QSizeF toQSizeF() const { return {width, height}; }

  // True when either side is zero or negative.
  bool isEmpty() const { return width <= 0 || height <= 0; }
  bool isFinite() const { return std::isfinite(width) && std::isfinite(height); }
  // With zero height the ratio is infinity for a positive width and 0 otherwise, e.g. (5,0) gives
  // infinity and (0,0) or (-5,0) gives 0.
  double aspectRatio() const { return height != 0 ? width / height : (width > 0 ? kInfinity : 0.0); }
  // Uses absolute values, so a size of (-3,2) has shortest side 2 and longest side 3.
  double shortestSide() const { return std::min(std::abs(width), std::abs(height)); }
  double longestSide() const { return std::max(std::abs(width), std::abs(height)); }
  Size flipped() const { return {height, width}; }
  // origin shifts the result: Size(10,4).center({1,1}) is (6,3).
  Offset center(Offset origin = {}) const { return {origin.dx + width / 2, origin.dy + height / 2}; }
  Offset bottomRight(Offset origin = {}) const { return {origin.dx + width, origin.dy + height}; }
  // Whether a point in this size's own coordinates lies inside (half-open).
  bool contains(Offset p) const { return p.dx >= 0 && p.dx < width && p.dy >= 0 && p.dy < height; }

  // Grows the size by an offset: (10,4) + (2,-1) is (12,3).
  friend constexpr Size operator+(Size a, Offset b) { return {a.width + b.dx, a.height + b.dy}; }
  friend constexpr Size operator*(Size a, double k) { return {a.width * k, a.height * k}; }
  friend constexpr Size operator/(Size a, double k) { return {a.width / k, a.height / k}; }
  friend constexpr bool operator==(Size, Size) = default;

  static constexpr Size lerp(Size a, Size b, double t) {
    return {lerpDouble(a.width, b.width, t), lerpDouble(a.height, b.height, t)};
  }
};

// An axis-aligned rectangle by its edges, as layout thinks of it.
struct Rect {
  // Stored as edges, so width() and height() are derived and go negative when right < left or
  // bottom < top.
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Rect fromLTRB(double l, double t, double r, double b) { return {l, t, r, b}; }
  // Turns width and height into edges: (2,3,4,5) gives right 6 and bottom 8.
  static constexpr Rect fromLTWH(double l, double t, double w, double h) { return {l, t, l + w, t + h}; }
  static constexpr Rect fromOffsetSize(Offset o, Size s) { return fromLTWH(o.dx, o.dy, s.width, s.height); }
  // Centred box: centre (10,10), 4 wide and 2 high gives (8,9,12,11).
  static constexpr Rect fromCenter(Offset c, double w, double h) {
    return {c.dx - w / 2, c.dy - h / 2, c.dx + w / 2, c.dy + h / 2};
  }
  static Rect fromCircle(Offset c, double radius) { return fromCenter(c, radius * 2, radius * 2); }
  // Takes the min and max on each axis, so the two corners may come in any order.
  static Rect fromPoints(Offset a, Offset b) {
    return {std::min(a.dx, b.dx), std::min(a.dy, b.dy), std::max(a.dx, b.dx), std::max(a.dy, b.dy)};
  }
  static Rect fromQRectF(const QRectF& r) { return fromLTWH(r.x(), r.y(), r.width(), r.height()); }
  QRectF toQRectF() const { return {left, top, width(), height()}; }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Size size() const { return {width(), height()}; }
  constexpr Offset topLeft() const { return {left, top}; }
  constexpr Offset topRight() const { return {right, top}; }
  constexpr Offset bottomLeft() const { return {left, bottom}; }
  constexpr Offset bottomRight() const { return {right, bottom}; }
  constexpr Offset center() const { return {(left + right) / 2, (top + bottom) / 2}; }
  double shortestSide() const { return std::min(std::abs(width()), std::abs(height())); }

  // A rect of zero width or height, or an inverted one, counts as empty.
  bool isEmpty() const { return left >= right || top >= bottom; }
  bool isFinite() const {
    return std::isfinite(left) && std::isfinite(top) && std::isfinite(right) && std::isfinite(bottom);
  }
  // Half-open containment: the right and bottom edges are outside.
  bool contains(Offset p) const { return p.dx >= left && p.dx < right && p.dy >= top && p.dy < bottom; }
  // Shared edges do not count: (0,0,10,10) and (10,0,20,10) do not overlap.
  bool overlaps(const Rect& o) const {
    return !(right <= o.left || o.right <= left || bottom <= o.top || o.bottom <= top);
  }

  Rect shift(Offset o) const { return {left + o.dx, top + o.dy, right + o.dx, bottom + o.dy}; }
  Rect translate(double x, double y) const { return shift({x, y}); }
  // A negative d shrinks the rect, and shrinking past the centre inverts it: (0,0,4,4).inflate(-3)
  // is (3,3,1,1), which isEmpty().
  Rect inflate(double d) const { return {left - d, top - d, right + d, bottom + d}; }
  Rect deflate(double d) const { return inflate(-d); }
  // The overlap of two rects; empty (right <= left) when they do not meet.
  Rect intersect(const Rect& o) const {
    // For example, (0,0,10,10) with (5,5,20,20) gives (5,5,10,10), and with (20,20,30,30) gives
    // (20,20,10,10).
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
  }
  // Bounding box of both rects; an empty argument still pulls the edges out to reach its corners.
  Rect expandToInclude(const Rect& o) const {
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;

  // Each edge blends on its own, and t is not clamped.
  static constexpr Rect lerp(const Rect& a, const Rect& b, double t) {
    return {lerpDouble(a.left, b.left, t), lerpDouble(a.top, b.top, t), lerpDouble(a.right, b.right, t),
            lerpDouble(a.bottom, b.bottom, t)};
  }
};

}  // namespace ui
