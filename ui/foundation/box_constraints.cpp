/*
 * Builds and transforms BoxConstraints. The factory functions turn optional or possibly infinite
 * sizes into min/max pairs. The member operations narrow, loosen or blend existing bounds, keeping
 * each min at or below its max where the inputs allow.
 */
#include "ui/foundation/box_constraints.h"

#include <cstdio>

namespace ui {

BoxConstraints BoxConstraints::tightFor(std::optional<double> width, std::optional<double> height) {
  return {width.value_or(0), width.value_or(kInfinity), height.value_or(0), height.value_or(kInfinity)};
}

BoxConstraints BoxConstraints::tightForFinite(double width, double height) {
  const bool fw = width < kInfinity, fh = height < kInfinity;
  return {fw ? width : 0, fw ? width : kInfinity, fh ? height : 0, fh ? height : kInfinity};
}

BoxConstraints BoxConstraints::expand(std::optional<double> width, std::optional<double> height) {
  return {width.value_or(kInfinity), width.value_or(kInfinity), height.value_or(kInfinity),
          height.value_or(kInfinity)};
}

BoxConstraints BoxConstraints::lerp(const BoxConstraints& a, const BoxConstraints& b, double t) {
  auto bound = [t](double x, double y) {
    // Example: with a.maxWidth infinite and b.maxWidth 100, t = 0.3 keeps infinity and t = 0.6
    // gives 100.
    if (x >= kInfinity || y >= kInfinity) return t < 0.5 ? x : y;
    return lerpDouble(x, y, t);
  };
  return {bound(a.minWidth, b.minWidth), bound(a.maxWidth, b.maxWidth), bound(a.minHeight, b.minHeight),
          bound(a.maxHeight, b.maxHeight)};
}

bool BoxConstraints::isNormalized() const {
  return minWidth >= 0 && minWidth <= maxWidth && minHeight >= 0 && minHeight <= maxHeight && minWidth < kInfinity &&
         minHeight < kInfinity;
}

Size BoxConstraints::constrainSizeAndAttemptToPreserveAspectRatio(Size s) const {
  if (isTight()) return smallest();
  double w = s.width, h = s.height;
  // A zero or negative side has no usable ratio and would divide by zero, so plain constrain is
  // used instead.
  if (w <= 0 || h <= 0) return constrain(s);
  const double ratio = w / h;
  // Each step fixes one bound and recomputes the other side from the ratio. For example, 200x100
  // under a max of 100x100 becomes 100x50, which then passes the height check.
  if (w > maxWidth) {
    w = maxWidth;
    h = w / ratio;
  }
  if (h > maxHeight) {
    h = maxHeight;
    w = h * ratio;
  }
  if (w < minWidth) {
    w = minWidth;
    h = w / ratio;
  }
  if (h < minHeight) {
    h = minHeight;
    w = h * ratio;
  }
  // When the ratio cannot fit, a later step can push an earlier-fixed side past its bound, so this
  // final constrain has the last word.
  return constrain({w, h});
}

BoxConstraints BoxConstraints::enforce(const BoxConstraints& o) const {
  // std::clamp requires the other constraints' min to be no greater than their max on each axis.
  return {std::clamp(minWidth, o.minWidth, o.maxWidth), std::clamp(maxWidth, o.minWidth, o.maxWidth),
          std::clamp(minHeight, o.minHeight, o.maxHeight), std::clamp(maxHeight, o.minHeight, o.maxHeight)};
}

BoxConstraints BoxConstraints::deflate(const EdgeInsets& e) const {
  const double h = e.horizontal(), v = e.vertical();
  const double dminW = std::max(0.0, minWidth - h);
  const double dminH = std::max(0.0, minHeight - v);
  // Example: width 50..200 with 20+20 insets gives 10..160, while a min of 30 stops at 0. Taking
  // the max with dminW keeps max from dropping below min.
  return {dminW, std::max(dminW, maxWidth - h), dminH, std::max(dminH, maxHeight - v)};
}

BoxConstraints BoxConstraints::tighten(std::optional<double> width, std::optional<double> height) const {
  BoxConstraints c = *this;
  // Clamping into the current range keeps the tightened value inside the original constraints.
  if (width) c.minWidth = c.maxWidth = std::clamp(*width, minWidth, maxWidth);
  if (height) c.minHeight = c.maxHeight = std::clamp(*height, minHeight, maxHeight);
  return c;
}

std::string BoxConstraints::toString() const {
  auto side = [](double lo, double hi) {
    char buf[64];
    if (lo == hi) std::snprintf(buf, sizeof buf, "%g", lo);
    else if (hi >= kInfinity) std::snprintf(buf, sizeof buf, "%g<=inf", lo);
    else std::snprintf(buf, sizeof buf, "%g<=%g", lo, hi);
    return std::string(buf);
  };
  return "BoxConstraints(w=" + side(minWidth, maxWidth) + ", h=" + side(minHeight, maxHeight) + ")";
}

}  // namespace ui
