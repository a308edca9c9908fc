// Corner radii (Radius, BorderRadius and its directional form) and RRect, the
// rounded rectangle that clips, decorations and physical shapes share.
// RRect::toPath() is how painting turns one into a QPainterPath.
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/foundation/text_direction.h"

class QPainterPath;

namespace ui {

struct Radius {
  double x = 0;
  double y = 0;

  static constexpr Radius circular(double r) { return {r, r}; }
  static constexpr Radius elliptical(double x, double y) { return {x, y}; }
  static constexpr Radius zero() { return {}; }
  constexpr bool isZero() const { return x <= 0 || y <= 0; }
  Radius clampNonNegative() const { return {std::max(0.0, x), std::max(0.0, y)}; }
  friend constexpr Radius operator*(Radius r, double k) { return {r.x * k, r.y * k}; }
  friend constexpr Radius operator+(Radius a, Radius b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr bool operator==(Radius, Radius) = default;
  static constexpr Radius lerp(Radius a, Radius b, double t) {
    return {lerpDouble(a.x, b.x, t), lerpDouble(a.y, b.y, t)};
  }
};

struct RRect;

struct BorderRadius {
  Radius topLeft = {};
  Radius topRight = {};
  Radius bottomLeft = {};
  Radius bottomRight = {};

  static constexpr BorderRadius all(Radius r) { return {r, r, r, r}; }
  static constexpr BorderRadius circular(double r) { return all(Radius::circular(r)); }
  static constexpr BorderRadius zero() { return {}; }
  static constexpr BorderRadius vertical(Radius top, Radius bottom) { return {top, top, bottom, bottom}; }
  static constexpr BorderRadius horizontal(Radius left, Radius right) { return {left, right, left, right}; }

  bool isZero() const { return topLeft.isZero() && topRight.isZero() && bottomLeft.isZero() && bottomRight.isZero(); }
  bool isUniform() const { return topLeft == topRight && topLeft == bottomLeft && topLeft == bottomRight; }
  RRect toRRect(const Rect& r) const;
  constexpr BorderRadius resolve(TextDirection) const { return *this; }

  friend constexpr BorderRadius operator*(const BorderRadius& b, double k) {
    return {b.topLeft * k, b.topRight * k, b.bottomLeft * k, b.bottomRight * k};
  }
  friend constexpr bool operator==(const BorderRadius&, const BorderRadius&) = default;
  static constexpr BorderRadius lerp(const BorderRadius& a, const BorderRadius& b, double t) {
    return {Radius::lerp(a.topLeft, b.topLeft, t), Radius::lerp(a.topRight, b.topRight, t),
            Radius::lerp(a.bottomLeft, b.bottomLeft, t), Radius::lerp(a.bottomRight, b.bottomRight, t)};
  }
};

struct BorderRadiusDirectional {
  Radius topStart = {};
  Radius topEnd = {};
  Radius bottomStart = {};
  Radius bottomEnd = {};

  static constexpr BorderRadiusDirectional circular(double r) {
    const Radius c = Radius::circular(r);
    return {c, c, c, c};
  }
  constexpr BorderRadius resolve(TextDirection d) const {
    if (d == TextDirection::ltr) return {topStart, topEnd, bottomStart, bottomEnd};
    return {topEnd, topStart, bottomEnd, bottomStart};
  }
  friend constexpr bool operator==(const BorderRadiusDirectional&, const BorderRadiusDirectional&) = default;
};

// Either form, for props that accept both.
class BorderRadiusGeometry {
 public:
  constexpr BorderRadiusGeometry(BorderRadius r = {}) : r_(r) {}
  constexpr BorderRadiusGeometry(BorderRadiusDirectional r)
      : r_{r.topStart, r.topEnd, r.bottomStart, r.bottomEnd}, directional_(true) {}
  constexpr BorderRadius resolve(TextDirection d) const {
    if (!directional_) return r_;
    return BorderRadiusDirectional{r_.topLeft, r_.topRight, r_.bottomLeft, r_.bottomRight}.resolve(d);
  }
  friend constexpr bool operator==(const BorderRadiusGeometry&, const BorderRadiusGeometry&) = default;
  bool isDirectional() const { return directional_; }

  // Blends corner by corner within one kind, so start and end corners stay
  // on their side in right-to-left text. A zero radius takes the other's
  // kind; two non-zero radii of different kinds blend as left-to-right.
  static BorderRadiusGeometry lerp(const BorderRadiusGeometry& a, const BorderRadiusGeometry& b, double t) {
    const bool directional = a.r_.isZero() ? b.directional_ : a.directional_;
    if (a.directional_ == b.directional_ || a.r_.isZero() || b.r_.isZero()) {
      BorderRadiusGeometry out(BorderRadius::lerp(a.r_, b.r_, t));
      out.directional_ = directional;
      return out;
    }
    return BorderRadius::lerp(a.resolve(TextDirection::ltr), b.resolve(TextDirection::ltr), t);
  }

 private:
  BorderRadius r_;
  bool directional_ = false;
};

// A rectangle with per-corner elliptical radii.
struct RRect {
  Rect rect = {};
  Radius tl = {};
  Radius tr = {};
  Radius bl = {};
  Radius br = {};

  static RRect fromRectAndRadius(const Rect& r, Radius radius) { return {r, radius, radius, radius, radius}; }
  static RRect fromRectAndCorners(const Rect& r, const BorderRadius& b) {
    return {r, b.topLeft, b.topRight, b.bottomLeft, b.bottomRight};
  }

  bool isRect() const { return tl.isZero() && tr.isZero() && bl.isZero() && br.isZero(); }
  Rect outerRect() const { return rect; }
  Offset center() const { return rect.center(); }

  // Radii scaled down together so that no two adjacent corners overlap, the
  // way every renderer treats over-large radii (a 100-px radius on a 40-px box
  // becomes a stadium, not a mess).
  RRect scaleRadii() const;
  // Grows or shrinks the rect and radii by `d` (radii never below zero).
  RRect inflate(double d) const;
  RRect deflate(double d) const { return inflate(-d); }
  RRect shift(Offset o) const { return {rect.shift(o), tl, tr, bl, br}; }
  // Whether a point lies inside, honouring the rounded corners.
  bool contains(Offset p) const;
  // The outline as a closed path (uses the scaled radii).
  QPainterPath toPath() const;

  friend bool operator==(const RRect&, const RRect&) = default;
};

}  // namespace ui
