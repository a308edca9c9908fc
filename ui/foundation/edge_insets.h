// Insets on the four sides of a box (padding, margins, safe areas), plus the
// directional form whose start/end sides resolve against a TextDirection.
// Next: box_constraints.h (deflate), alignment.h.
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/foundation/text_direction.h"

namespace ui {

struct EdgeInsets {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr EdgeInsets all(double v) { return {v, v, v, v}; }
  static constexpr EdgeInsets zero() { return {}; }
  static constexpr EdgeInsets symmetric(double horizontal = 0, double vertical = 0) {
    return {horizontal, vertical, horizontal, vertical};
  }
  static constexpr EdgeInsets fromLTRB(double l, double t, double r, double b) { return {l, t, r, b}; }

  constexpr double horizontal() const { return left + right; }
  constexpr double vertical() const { return top + bottom; }
  constexpr Size collapsedSize() const { return {horizontal(), vertical()}; }
  constexpr Offset topLeft() const { return {left, top}; }
  bool isNonNegative() const { return left >= 0 && top >= 0 && right >= 0 && bottom >= 0; }

  // The rect shrunk (deflate) or grown (inflate) by these insets.
  constexpr Rect deflateRect(const Rect& r) const {
    return {r.left + left, r.top + top, r.right - right, r.bottom - bottom};
  }
  constexpr Rect inflateRect(const Rect& r) const {
    return {r.left - left, r.top - top, r.right + right, r.bottom + bottom};
  }
  // The size minus these insets, never below zero.
  Size deflateSize(Size s) const {
    return {std::max(0.0, s.width - horizontal()), std::max(0.0, s.height - vertical())};
  }

  // Per-side maximum / clamp, as safe areas combine insets.
  EdgeInsets max(const EdgeInsets& o) const {
    return {std::max(left, o.left), std::max(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
  }
  EdgeInsets clampNonNegative() const { return max({}); }

  friend constexpr EdgeInsets operator+(const EdgeInsets& a, const EdgeInsets& b) {
    return {a.left + b.left, a.top + b.top, a.right + b.right, a.bottom + b.bottom};
  }
  friend constexpr EdgeInsets operator-(const EdgeInsets& a, const EdgeInsets& b) {
    return {a.left - b.left, a.top - b.top, a.right - b.right, a.bottom - b.bottom};
  }
  friend constexpr EdgeInsets operator*(const EdgeInsets& a, double k) {
    return {a.left * k, a.top * k, a.right * k, a.bottom * k};
  }
  friend constexpr bool operator==(const EdgeInsets&, const EdgeInsets&) = default;

  static constexpr EdgeInsets lerp(const EdgeInsets& a, const EdgeInsets& b, double t) {
    return {lerpDouble(a.left, b.left, t), lerpDouble(a.top, b.top, t), lerpDouble(a.right, b.right, t),
            lerpDouble(a.bottom, b.bottom, t)};
  }
};

// Insets whose horizontal sides follow the reading direction.
struct EdgeInsetsDirectional {
  double start = 0;
  double top = 0;
  double end = 0;
  double bottom = 0;

  static constexpr EdgeInsetsDirectional all(double v) { return {v, v, v, v}; }
  constexpr EdgeInsets resolve(TextDirection d) const {
    return d == TextDirection::ltr ? EdgeInsets{start, top, end, bottom} : EdgeInsets{end, top, start, bottom};
  }
  friend constexpr bool operator==(const EdgeInsetsDirectional&, const EdgeInsetsDirectional&) = default;
};

// Either form, for props that accept both; resolved where the direction is known.
class EdgeInsetsGeometry {
 public:
  constexpr EdgeInsetsGeometry(EdgeInsets e = {}) : a_(e.left), top_(e.top), b_(e.right), bottom_(e.bottom) {}
  constexpr EdgeInsetsGeometry(EdgeInsetsDirectional e)
      : a_(e.start), top_(e.top), b_(e.end), bottom_(e.bottom), directional_(true) {}
  constexpr EdgeInsets resolve(TextDirection d) const {
    if (directional_) return EdgeInsetsDirectional{a_, top_, b_, bottom_}.resolve(d);
    return {a_, top_, b_, bottom_};
  }
  constexpr bool isDirectional() const { return directional_; }
  friend constexpr bool operator==(const EdgeInsetsGeometry&, const EdgeInsetsGeometry&) = default;

 private:
  double a_ = 0, top_ = 0, b_ = 0, bottom_ = 0;
  bool directional_ = false;
};

}  // namespace ui
