/*
 * Interpolation overloads for the compound types: each field that blends is lerped, and all other
 * fields are taken from a below t = 0.5 and from b from then on. Missing colours and shadows are
 * filled from the other side with zero alpha, so they fade in or out.
 */
#include "ui/animation/tween.h"

#include <algorithm>

namespace ui {

std::optional<Color> lerpValue(const std::optional<Color>& a, const std::optional<Color>& b, double t) {
  if (!a && !b) return std::nullopt;
  // Only one side can be missing here, so the dereferenced side always exists.
  return Color::lerp(a ? *a : b->withAlpha(0), b ? *b : a->withAlpha(0), t);
}

BoxShadow lerpValue(const BoxShadow& a, const BoxShadow& b, double t) {
  BoxShadow s = t < 0.5 ? a : b;
  s.color = Color::lerp(a.color, b.color, t);
  s.offset = Offset::lerp(a.offset, b.offset, t);
  // Blur is clamped at zero, since a t outside 0..1 can extrapolate it negative; spread may go
  // negative.
  s.blurRadius = std::max(0.0, lerpDouble(a.blurRadius, b.blurRadius, t));
  s.spreadRadius = lerpDouble(a.spreadRadius, b.spreadRadius, t);
  return s;
}

BoxDecoration lerpValue(const BoxDecoration& a, const BoxDecoration& b, double t) {
  // Starting from a whole copy is what makes gradient, border, image and shape switch halfway.
  BoxDecoration d = t < 0.5 ? a : b;
  d.color = lerpValue(a.color, b.color, t);
  if (a.borderRadius || b.borderRadius) {
    // A radius on only one side blends from or to a default BorderRadius.
    d.borderRadius = BorderRadiusGeometry::lerp(a.borderRadius.value_or(BorderRadius{}),
                                                b.borderRadius.value_or(BorderRadius{}), t);
  }
  const size_t n = std::max(a.boxShadow.size(), b.boxShadow.size());
  d.boxShadow.clear();
  for (size_t i = 0; i < n; ++i) {
    // The list is as long as the longer side. For example, a with one shadow and b with two gives
    // index 1 as b[1]'s shape, fading in from transparent.
    BoxShadow from = i < a.boxShadow.size() ? a.boxShadow[i] : b.boxShadow[i];
    BoxShadow to = i < b.boxShadow.size() ? b.boxShadow[i] : a.boxShadow[i];
    if (i >= a.boxShadow.size()) from.color = to.color.withAlpha(0);
    if (i >= b.boxShadow.size()) to.color = from.color.withAlpha(0);
    d.boxShadow.push_back(lerpValue(from, to, t));
  }
  return d;
}

bool sameDecoration(const BoxDecoration& a, const BoxDecoration& b) {
  return a.color == b.color && a.gradient == b.gradient && a.border == b.border && a.borderRadius == b.borderRadius &&
         a.boxShadow == b.boxShadow && a.shape == b.shape && a.backgroundBlendMode == b.backgroundBlendMode &&
         a.image.has_value() == b.image.has_value();
}

}  // namespace ui
