// Overrides of a component's animation: durations and curves forwards and
// in reverse; unset parts keep the component's own.
#pragma once

#include "ui/animation/curves.h"
#include "ui/scheduler/clock.h"

#include <optional>

namespace ui::material {

struct AnimationStyle {
  std::optional<Duration> duration = {};
  std::optional<Duration> reverseDuration = {};
  CurveRef curve = {};
  CurveRef reverseCurve = {};

  // No animation at all.
  static AnimationStyle none() { return {Duration::zero(), Duration::zero()}; }
  friend bool operator==(const AnimationStyle&, const AnimationStyle&) = default;
};

}  // namespace ui::material
