/*
 * Reads animation settings from property values: curves by name, implicit animations from a flag,
 * a millisecond count or a map, and forward and reverse animation styles. Every duration passes
 * through one helper that clamps negatives to zero.
 */
#include "tundel/utils/animations.h"

#include <algorithm>

#include "tundel/utils/durations.h"
#include "tundel/utils/numbers.h"

namespace tundel {

namespace {

// A value of -200 becomes a zero duration; a value parseDuration rejects stays nothing.
std::optional<ui::Duration> duration(const Value& value) {
  auto d = parseDuration(value);
  if (!d) return std::nullopt;
  // A negative duration would run an animation backwards in time.
  return ui::Duration(std::max<int64_t>(0, d->microseconds));
}

}  // namespace

ui::CurveRef parseCurve(const Value& value, ui::CurveRef defaultValue) {
  const std::string* name = value.asString();
  if (!name) return defaultValue;
  // An unknown name falls back to the default rather than failing.
  if (ui::CurveRef curve = ui::curveByName(*name)) return curve;
  return defaultValue;
}

ui::CurveRef getCurve(const Control& control, std::string_view name, ui::CurveRef defaultValue) {
  return parseCurve(rawProperty(control, name), std::move(defaultValue));
}

std::optional<ImplicitAnimation> parseAnimation(const Value& value, std::optional<ImplicitAnimation> defaultValue) {
  // The flag is tested first, so a boolean is never read as a count; false gives the default, not
  // a zero-length animation.
  if (auto b = value.asBool()) {
    if (*b) return ImplicitAnimation{std::chrono::seconds(1), ui::Curves::linear};
    return defaultValue;
  }
  if (value.isNumber()) {
    // Milliseconds; a count too large for the clock gives the default.
    auto d = duration(value);
    if (!d) return defaultValue;
    return ImplicitAnimation{*d, ui::Curves::linear};
  }
  if (value.isMap())
    return ImplicitAnimation{duration(value["duration"]).value_or(ui::Duration(0)), parseCurve(value["curve"])};
  return defaultValue;
}

std::optional<ImplicitAnimation> getAnimation(const Control& control, std::string_view name,
                                              std::optional<ImplicitAnimation> defaultValue) {
  return parseAnimation(rawProperty(control, name), std::move(defaultValue));
}

std::optional<AnimationStyle> parseAnimationStyle(const Value& value) {
  if (!value.isMap()) return std::nullopt;
  // Curves fall back to null here, not linear, so an absent curve stays unset, unlike in
  // parseAnimation.
  return AnimationStyle{duration(value["duration"]), duration(value["reverse_duration"]),
                        parseCurve(value["curve"], nullptr), parseCurve(value["reverse_curve"], nullptr)};
}

std::optional<AnimationStyle> getAnimationStyle(const Control& control, std::string_view name) {
  return parseAnimationStyle(rawProperty(control, name));
}

std::optional<ui::material::AnimationStyle> toMaterialAnimationStyle(const std::optional<AnimationStyle>& style) {
  if (!style) return std::nullopt;
  return ui::material::AnimationStyle{.duration = style->duration,
                                      .reverseDuration = style->reverseDuration,
                                      .curve = style->curve,
                                      .reverseCurve = style->reverseCurve};
}

}  // namespace tundel
