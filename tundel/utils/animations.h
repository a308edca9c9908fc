// Animation curves by name, implicit animations (a duration and a curve) and
// animation styles (forward and reverse durations and curves) from property
// values. Read next: ui/animation/curves.h, durations.h.
#pragma once

#include <optional>
#include <string_view>

#include "ui/animation/curves.h"
#include "ui/material/theme/animation_style.h"
#include "ui/scheduler/clock.h"

namespace tundel {

class Control;
class Value;

// The standard curve of that name (any letter case; "linear" included), or
// the default for null, a non-text or an unknown name.
ui::CurveRef parseCurve(const Value& value, ui::CurveRef defaultValue = ui::Curves::linear);
ui::CurveRef getCurve(const Control& control, std::string_view name, ui::CurveRef defaultValue = ui::Curves::linear);

struct ImplicitAnimation {
  ui::Duration duration{0};
  ui::CurveRef curve = ui::Curves::linear;
};

// true: 1 second, linear; an integer: that many milliseconds, linear; a map:
// "duration" (zero when absent) and "curve" (linear); anything else (false,
// null, text) gives the default.
std::optional<ImplicitAnimation> parseAnimation(const Value& value,
                                                std::optional<ImplicitAnimation> defaultValue = std::nullopt);
std::optional<ImplicitAnimation> getAnimation(const Control& control, std::string_view name,
                                              std::optional<ImplicitAnimation> defaultValue = std::nullopt);

struct AnimationStyle {
  std::optional<ui::Duration> duration;
  std::optional<ui::Duration> reverseDuration;
  ui::CurveRef curve;  // null when unset
  ui::CurveRef reverseCurve;
};

// A map "duration", "reverse_duration", "curve", "reverse_curve" (absent ones
// stay unset); nothing for anything else.
std::optional<AnimationStyle> parseAnimationStyle(const Value& value);
std::optional<AnimationStyle> getAnimationStyle(const Control& control, std::string_view name);
// The same style as the material components take it; nothing stays nothing.
std::optional<ui::material::AnimationStyle> toMaterialAnimationStyle(const std::optional<AnimationStyle>& style);

}  // namespace tundel
