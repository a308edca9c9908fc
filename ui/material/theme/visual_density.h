// How compact components are laid out: horizontal and vertical steps of
// 4 px from the standard size (negative is denser). Buttons, list tiles and
// toggles add baseSizeAdjustment() to their minimum sizes.
#pragma once

#include "ui/foundation/box_constraints.h"
#include "ui/foundation/geometry.h"
#include "ui/foundation/widget_options.h"

namespace ui::material {

struct VisualDensity {
  static constexpr double kMinimum = -4.0;
  static constexpr double kMaximum = 4.0;

  double horizontal = 0;
  double vertical = 0;

  static constexpr VisualDensity standard() { return {0, 0}; }
  static constexpr VisualDensity comfortable() { return {-1, -1}; }
  static constexpr VisualDensity compact() { return {-2, -2}; }
  // Compact where a pointer is precise (desktop), standard on touch platforms.
  static constexpr VisualDensity adaptivePlatformDensity(TargetPlatform platform) {
    switch (platform) {
      case TargetPlatform::linux:
      case TargetPlatform::macOS:
      case TargetPlatform::windows: return compact();
      default: return standard();
    }
  }

  // Four pixels per step.
  Offset baseSizeAdjustment() const { return {horizontal * 4.0, vertical * 4.0}; }
  // `constraints` with the minimum sizes moved by the density (never below
  // zero, never above the maximum).
  BoxConstraints effectiveConstraints(const BoxConstraints& constraints) const;

  static VisualDensity lerp(const VisualDensity& a, const VisualDensity& b, double t) {
    return {lerpDouble(a.horizontal, b.horizontal, t), lerpDouble(a.vertical, b.vertical, t)};
  }
  friend constexpr bool operator==(const VisualDensity&, const VisualDensity&) = default;
};

}  // namespace ui::material
