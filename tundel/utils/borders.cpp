/*
 * Turns loosely typed property values into border geometry: single radii, per-corner border radii,
 * stroke sides, four-sided borders and outlined shapes. Each get function fetches a control's raw
 * property by name and passes it to the matching parse function, so all the rules sit in the
 * parsers, which also work on entries nested inside other maps. Compound parsers build on simpler
 * ones: a border runs the side parser once per edge, and an outlined shape reuses both the side
 * and the border-radius parsers. Parts missing inside a map fall back to zero radii or no side
 * rather than to the caller's default. getLegacyBorderSides reads the older flat text-input
 * properties into an unfocused and a focused side.
 */
#include "tundel/utils/borders.h"

#include <algorithm>

#include "tundel/models/control.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/enum_table.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/painting_enums.h"

namespace tundel {

// Only numbers and strings reach parseLength; a map, list or null returns the default at once. A
// value parseLength cannot read also gives the default, and a readable one such as 8 becomes a
// circular radius of 8.
std::optional<ui::Radius> parseRadius(const Value& value, std::optional<ui::Radius> defaultValue) {
  if (!value.isNumber() && !value.isString()) return defaultValue;
  const std::optional<double> r = parseLength(value);
  if (!r) return defaultValue;
  return ui::Radius::circular(*r);
}

std::optional<ui::Radius> getRadius(const Control& control, std::optional<ui::Radius> defaultValue,
                                    std::string_view name) {
  return parseRadius(rawProperty(control, name), defaultValue);
}

std::optional<ui::BorderRadius> parseBorderRadius(const Value& value, std::optional<ui::BorderRadius> defaultValue) {
  // A bare number gives the same radius on all four corners; if it cannot be read as a length, the
  // default comes back rather than four zero corners.
  if (value.isNumber()) {
    if (auto r = parseRadius(value)) return ui::BorderRadius::all(*r);
    return defaultValue;
  }
  if (!value.isMap()) return defaultValue;
  // The dereference cannot fail because Radius::zero() is passed as the fallback, so a missing or
  // unreadable corner becomes zero and never the default: {"top_left": 4} rounds only that corner.
  const auto corner = [&](std::string_view key) { return *parseRadius(value[key], ui::Radius::zero()); };
  return ui::BorderRadius{.topLeft = corner("top_left"),
                          .topRight = corner("top_right"),
                          .bottomLeft = corner("bottom_left"),
                          .bottomRight = corner("bottom_right")};
}

std::optional<ui::BorderRadius> getBorderRadius(const Control& control, std::string_view name,
                                                std::optional<ui::BorderRadius> defaultValue) {
  return parseBorderRadius(rawProperty(control, name), defaultValue);
}

std::optional<ui::BorderSide> parseBorderSide(const Value& value, const ThemeColors* theme, ui::Color defaultSideColor,
                                              std::optional<ui::BorderSide> defaultValue) {
  // Inside the map each field has its own fallback: {"width": 2.5} gives width 2.5, the caller's
  // colour, the style parseBorderStyle gives for null, and kStrokeAlignInside.
  if (!value.isMap()) return defaultValue;
  // A negative width has no meaning for a stroke; it is read as a hairline.
  return ui::BorderSide{.color = *parseColor(value["color"], theme, defaultSideColor),
                        .width = std::max(0.0, parseLength(value["width"], 1.0)),
                        .style = parseBorderStyle(value["style"]),
                        .strokeAlign = parseLength(value["stroke_align"], ui::BorderSide::kStrokeAlignInside)};
}

std::optional<ui::BorderSide> getBorderSide(const Control& control, std::string_view name, const ThemeColors* theme,
                                            std::optional<ui::BorderSide> defaultValue) {
  // Always passes black as the side colour fallback; only parseBorderSide lets a caller choose
  // another.
  return parseBorderSide(rawProperty(control, name), theme, ui::Color::black(), defaultValue);
}

std::optional<ui::Border> parseBorder(const Value& value, const ThemeColors* theme,
                                      std::optional<ui::Border> defaultValue) {
  if (!value.isMap()) return defaultValue;
  // A missing or non-map edge becomes BorderSide::none(), so {"top": {...}} draws the top edge
  // alone.
  const auto side = [&](std::string_view key) {
    return *parseBorderSide(value[key], theme, ui::Color::black(), ui::BorderSide::none());
  };
  return ui::Border{.top = side("top"), .right = side("right"), .bottom = side("bottom"), .left = side("left")};
}

std::optional<ui::Border> getBorder(const Control& control, const ThemeColors* theme, std::string_view name) {
  return parseBorder(rawProperty(control, name), theme);
}

std::optional<ui::ShapeBorder> parseOutlinedBorder(const Value& value, const ThemeColors* theme,
                                                   std::optional<ui::ShapeBorder> defaultValue) {
  // Without a "_type" string the default returns before any side or radius is decoded.
  const std::string* type = value["_type"].asString();
  if (!type) return defaultValue;
  // Side and radius are decoded once for every shape kind, defaulting to no side and zero radius;
  // the stadium and circle branches do not use the radius.
  const ui::BorderSide side = *parseBorderSide(value["side"], theme, ui::Color::black(), ui::BorderSide::none());
  const ui::BorderRadius radius = *parseBorderRadius(value["radius"], ui::BorderRadius::zero());
  // Matching ignores case, so "Stadium" selects the same shape as "stadium".
  const auto is = [&](std::string_view name) { return namesEqualIgnoringCase(*type, name); };
  if (is("roundedrectangle")) return ui::ShapeBorder::roundedRectangle(radius, side);
  if (is("stadium")) return ui::ShapeBorder::stadium(side);
  // A missing eccentricity is read as 0.
  if (is("circle")) return ui::ShapeBorder::circle(side, parseLength(value["eccentricity"], 0));
  if (is("beveledrectangle")) return ui::ShapeBorder::beveled(radius, side);
  if (is("continuousrectangle")) return ui::ShapeBorder::continuous(radius, side);
  // An unrecognised "_type" gives the default even though side and radius were already decoded.
  return defaultValue;
}

std::optional<ui::ShapeBorder> getOutlinedBorder(const Control& control, std::string_view name,
                                                 const ThemeColors* theme,
                                                 std::optional<ui::ShapeBorder> defaultValue) {
  return parseOutlinedBorder(rawProperty(control, name), theme, defaultValue);
}

LegacyBorderSides getLegacyBorderSides(const Control& control, const ThemeColors* theme) {
  // Kept so its width can be read twice: once with fallback 1 for the unfocused side and once with
  // fallback 2 for the focused one.
  const Value plainWidth = rawProperty(control, "border_width");
  const double width = parseLength(plainWidth, 1.0);
  // A width of exactly 0 switches both sides off, including the focused side even when
  // "focused_border_width" is set.
  if (width == 0) return {ui::BorderSide::none(), ui::BorderSide::none()};
  const std::optional<ui::Color> color = getColor(control, "border_color", theme);
  std::optional<ui::Color> focusedColor = getColor(control, "focused_border_color", theme, color);
  // Focused colour chain: "focused_border_color", then "border_color" (passed as getColor's
  // default), then the theme's primary role, and finally black below.
  if (!focusedColor && theme) focusedColor = resolveColorRole(*theme, ColorRole::primary);
  // Without a readable plain width the focused side falls back to 2, not 1.
  const double fw = parseLength(rawProperty(control, "focused_border_width"), parseLength(plainWidth, 2.0));
  // Negative widths clamp to zero on either side. Example: "border_width" 3 with no focused width
  // gives 3 and 3; no "border_width" at all gives 1 and 2.
  return {ui::BorderSide{.color = color.value_or(ui::Color::black()), .width = std::max(0.0, width)},
          ui::BorderSide{.color = focusedColor.value_or(ui::Color::black()), .width = std::max(0.0, fw)}};
}

}  // namespace tundel
