// A point inside a box in [-1, 1] coordinates (-1,-1 is the top-left corner,
// 0,0 the centre), and the directional form whose x follows the reading direction.
// Used by Align, Stack, FittedBox, transforms' alignment and decoration images.
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/foundation/text_direction.h"

namespace ui {

struct Alignment {
  double x = 0;
  double y = 0;

  static constexpr Alignment topLeft() { return {-1, -1}; }
  static constexpr Alignment topCenter() { return {0, -1}; }
  static constexpr Alignment topRight() { return {1, -1}; }
  static constexpr Alignment centerLeft() { return {-1, 0}; }
  static constexpr Alignment center() { return {0, 0}; }
  static constexpr Alignment centerRight() { return {1, 0}; }
  static constexpr Alignment bottomLeft() { return {-1, 1}; }
  static constexpr Alignment bottomCenter() { return {0, 1}; }
  static constexpr Alignment bottomRight() { return {1, 1}; }

  // The offset of this alignment's point within a box of the given size
  // (e.g. center of 100x50 is 50,25).
  constexpr Offset alongSize(Size s) const {
    return {s.width / 2 + x * s.width / 2, s.height / 2 + y * s.height / 2};
  }
  // The offset that places a child of `child` size inside `parent` at this alignment.
  constexpr Offset alongOffset(Size parent, Size child) const {
    return {(parent.width - child.width) / 2 * (1 + x), (parent.height - child.height) / 2 * (1 + y)};
  }
  // A rect of `size` placed inside `rect` at this alignment.
  constexpr Rect inscribe(Size size, const Rect& rect) const {
    const double hw = (rect.width() - size.width) / 2;
    const double hh = (rect.height() - size.height) / 2;
    return Rect::fromLTWH(rect.left + hw + x * hw, rect.top + hh + y * hh, size.width, size.height);
  }
  constexpr Alignment resolve(TextDirection) const { return *this; }

  friend constexpr bool operator==(Alignment, Alignment) = default;
  static constexpr Alignment lerp(Alignment a, Alignment b, double t) {
    return {lerpDouble(a.x, b.x, t), lerpDouble(a.y, b.y, t)};
  }
};

struct AlignmentDirectional {
  double start = 0;  // -1 is the start side, 1 the end side
  double y = 0;

  static constexpr AlignmentDirectional topStart() { return {-1, -1}; }
  static constexpr AlignmentDirectional topEnd() { return {1, -1}; }
  static constexpr AlignmentDirectional centerStart() { return {-1, 0}; }
  static constexpr AlignmentDirectional centerEnd() { return {1, 0}; }
  static constexpr AlignmentDirectional bottomStart() { return {-1, 1}; }
  static constexpr AlignmentDirectional bottomEnd() { return {1, 1}; }

  constexpr Alignment resolve(TextDirection d) const { return {d == TextDirection::ltr ? start : -start, y}; }
  friend constexpr bool operator==(AlignmentDirectional, AlignmentDirectional) = default;
};

// Either form, for props that accept both; resolved by the render object that
// knows the ambient direction.
class AlignmentGeometry {
 public:
  constexpr AlignmentGeometry(Alignment a = {}) : x_(a.x), y_(a.y) {}
  constexpr AlignmentGeometry(AlignmentDirectional a) : x_(a.start), y_(a.y), directional_(true) {}
  constexpr Alignment resolve(TextDirection d) const {
    return {directional_ && d == TextDirection::rtl ? -x_ : x_, y_};
  }
  constexpr bool isDirectional() const { return directional_; }
  friend constexpr bool operator==(const AlignmentGeometry&, const AlignmentGeometry&) = default;

  // Within one kind the blend keeps the kind; mixed kinds blend as
  // left-to-right alignments.
  static constexpr AlignmentGeometry lerp(const AlignmentGeometry& a, const AlignmentGeometry& b, double t) {
    AlignmentGeometry out(Alignment::lerp(a.resolve(TextDirection::ltr), b.resolve(TextDirection::ltr), t));
    out.directional_ = a.directional_ && b.directional_;
    return out;
  }

 private:
  double x_ = 0;
  double y_ = 0;
  bool directional_ = false;
};

}  // namespace ui
