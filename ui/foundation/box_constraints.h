// The box layout contract: a parent passes min/max width and height down, the
// child answers with a size inside them. Max sides may be infinite (unbounded);
// mins are always finite. Next: ui/rendering/render_box.h (who uses them).
#pragma once

#include "ui/foundation/edge_insets.h"
#include "ui/foundation/geometry.h"

#include <optional>
#include <string>

namespace ui {

struct BoxConstraints {
  double minWidth = 0;
  double maxWidth = kInfinity;
  double minHeight = 0;
  double maxHeight = kInfinity;

  // Exactly this size.
  static constexpr BoxConstraints tight(Size s) { return {s.width, s.width, s.height, s.height}; }
  // Tight on the given sides, unconstrained (0..inf) on the others.
  static BoxConstraints tightFor(std::optional<double> width = {}, std::optional<double> height = {});
  // Tight on the given sides where finite, loose (0..inf) elsewhere.
  static BoxConstraints tightForFinite(double width = kInfinity, double height = kInfinity);
  // Anything from zero up to this size.
  static constexpr BoxConstraints loose(Size s) { return {0, s.width, 0, s.height}; }
  // As big as possible: tight to the given sides, infinite elsewhere.
  static BoxConstraints expand(std::optional<double> width = {}, std::optional<double> height = {});

  bool hasBoundedWidth() const { return maxWidth < kInfinity; }
  bool hasBoundedHeight() const { return maxHeight < kInfinity; }
  bool hasTightWidth() const { return minWidth >= maxWidth; }
  bool hasTightHeight() const { return minHeight >= maxHeight; }
  bool hasInfiniteWidth() const { return minWidth >= kInfinity; }
  bool hasInfiniteHeight() const { return minHeight >= kInfinity; }
  bool isTight() const { return hasTightWidth() && hasTightHeight(); }
  // 0 <= min <= max on both axes, and mins finite.
  bool isNormalized() const;
  Size biggest() const { return {constrainWidth(kInfinity), constrainHeight(kInfinity)}; }
  Size smallest() const { return {constrainWidth(0), constrainHeight(0)}; }

  double constrainWidth(double w = kInfinity) const { return std::clamp(w, minWidth, std::max(minWidth, maxWidth)); }
  double constrainHeight(double h = kInfinity) const {
    return std::clamp(h, minHeight, std::max(minHeight, maxHeight));
  }
  // The size closest to `s` that satisfies these constraints.
  Size constrain(Size s) const { return {constrainWidth(s.width), constrainHeight(s.height)}; }
  // Like constrain(), but keeps the aspect ratio of `s` where it can.
  Size constrainSizeAndAttemptToPreserveAspectRatio(Size s) const;
  // These constraints moved inside `other`: each bound clamped into other's range.
  BoxConstraints enforce(const BoxConstraints& other) const;
  // Shrunk by the insets (for padding); mins never negative.
  BoxConstraints deflate(const EdgeInsets& e) const;
  // Same maxima, minima zero.
  BoxConstraints loosen() const { return {0, maxWidth, 0, maxHeight}; }
  // Tight to the given sides where possible (clamped into range).
  BoxConstraints tighten(std::optional<double> width = {}, std::optional<double> height = {}) const;
  BoxConstraints widthConstraints() const { return {minWidth, maxWidth, 0, kInfinity}; }
  BoxConstraints heightConstraints() const { return {0, kInfinity, minHeight, maxHeight}; }
  BoxConstraints flipped() const { return {minHeight, maxHeight, minWidth, maxWidth}; }
  BoxConstraints operator*(double k) const { return {minWidth * k, maxWidth * k, minHeight * k, maxHeight * k}; }

  // Bound by bound; an infinite bound meets only an infinite one, so an
  // unbounded side jumps at the midpoint instead of becoming a huge number.
  static BoxConstraints lerp(const BoxConstraints& a, const BoxConstraints& b, double t);

  std::string toString() const;
  friend bool operator==(const BoxConstraints&, const BoxConstraints&) = default;
};

}  // namespace ui
