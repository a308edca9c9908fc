// Tweens: a begin and an end value and the linear interpolation between
// them for every lerpable toolkit type (numbers, colours, offsets, sizes,
// rects, alignments, insets, radii, shadows, box decorations, text styles).
// `lerpValue` is the one overload set implicit animations use.
#pragma once

#include "ui/animation/animation.h"
#include "ui/foundation/alignment.h"
#include "ui/foundation/border_radius.h"
#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/box_constraints.h"
#include "ui/foundation/matrix4.h"
#include "ui/painting/box_decoration.h"
#include "ui/painting/shape_border.h"
#include "ui/text/text_style.h"

#include <optional>

namespace ui {

inline double lerpValue(double a, double b, double t) { return lerpDouble(a, b, t); }
inline Color lerpValue(Color a, Color b, double t) { return Color::lerp(a, b, t); }
inline Offset lerpValue(Offset a, Offset b, double t) { return Offset::lerp(a, b, t); }
inline Size lerpValue(Size a, Size b, double t) { return Size::lerp(a, b, t); }
inline Rect lerpValue(const Rect& a, const Rect& b, double t) { return Rect::lerp(a, b, t); }
inline Alignment lerpValue(Alignment a, Alignment b, double t) { return Alignment::lerp(a, b, t); }
inline EdgeInsets lerpValue(const EdgeInsets& a, const EdgeInsets& b, double t) { return EdgeInsets::lerp(a, b, t); }
inline BorderRadius lerpValue(const BorderRadius& a, const BorderRadius& b, double t) {
  return BorderRadius::lerp(a, b, t);
}
BoxShadow lerpValue(const BoxShadow& a, const BoxShadow& b, double t);
// Colours, radii and shadows blend (a missing shadow fades from
// transparent); gradients, images, borders and shapes switch halfway.
BoxDecoration lerpValue(const BoxDecoration& a, const BoxDecoration& b, double t);
inline TextStyle lerpValue(const TextStyle& a, const TextStyle& b, double t) { return TextStyle::lerp(a, b, t); }
inline AlignmentGeometry lerpValue(const AlignmentGeometry& a, const AlignmentGeometry& b, double t) {
  return AlignmentGeometry::lerp(a, b, t);
}
inline BorderSide lerpValue(const BorderSide& a, const BorderSide& b, double t) { return BorderSide::lerp(a, b, t); }
inline ShapeBorder lerpValue(const ShapeBorder& a, const ShapeBorder& b, double t) {
  return ShapeBorder::lerp(a, b, t);
}
inline BoxConstraints lerpValue(const BoxConstraints& a, const BoxConstraints& b, double t) {
  return BoxConstraints::lerp(a, b, t);
}
inline Matrix4 lerpValue(const Matrix4& a, const Matrix4& b, double t) { return Matrix4::lerp(a, b, t); }
// Unset ends: both unset stays unset; one unset switches halfway.
template <typename T>
std::optional<T> lerpValue(const std::optional<T>& a, const std::optional<T>& b, double t) {
  if (a && b) return lerpValue(*a, *b, t);
  return t < 0.5 ? a : b;
}
// A colour unset on one side is the other one fully transparent, so it
// fades in or out as itself (not through transparent black).
std::optional<Color> lerpValue(const std::optional<Color>& a, const std::optional<Color>& b, double t);

bool sameDecoration(const BoxDecoration& a, const BoxDecoration& b);

template <typename T>
struct Tween {
  T begin = {};
  T end = {};
  T transform(double t) const {
    if (t == 0.0) return begin;
    if (t == 1.0) return end;
    return lerpValue(begin, end, t);
  }
  T evaluate(const Animation<double>& animation) const { return transform(animation.value()); }
};

// Retargetable tween of an implicit animation: starts at its first value
// and, when given a new target, runs from where it is now.
template <typename T, typename Equal = std::equal_to<T>>
class AnimatedValue {
 public:
  const T& target() const { return tween_.end; }
  T at(double t) const { return tween_.transform(t); }
  // Returns true when `target` differs from the current target (the caller
  // restarts its animation). `t` is the current progress.
  bool retarget(const T& target, double t) {
    if (!initialized_) {
      tween_ = {target, target};
      initialized_ = true;
      return false;
    }
    if (Equal{}(target, tween_.end)) return false;
    tween_ = {tween_.transform(t), target};
    return true;
  }

 private:
  Tween<T> tween_;
  bool initialized_ = false;
};

}  // namespace ui
