// Radii, border sides, borders and outlined shapes from property values.
// A side is a map "color" (black or the caller's), "width" (1), "stroke_align"
// (-1, inside) and "style" (solid); a shape a map with "_type" (rounded
// rectangle, stadium, circle, beveled or continuous rectangle), "side" and
// "radius". Read next: colors.h (side colours), shadows.h, box_decoration.h.
#pragma once

#include <optional>
#include <string_view>

#include "ui/foundation/border_radius.h"
#include "ui/foundation/color.h"
#include "ui/painting/border.h"
#include "ui/painting/shape_border.h"

namespace tundel {

class Control;
class ThemeColors;
class Value;

// A number: a circular radius.
std::optional<ui::Radius> parseRadius(const Value& value, std::optional<ui::Radius> defaultValue = std::nullopt);
// Reads "cursor_radius" unless told otherwise.
std::optional<ui::Radius> getRadius(const Control& control, std::optional<ui::Radius> defaultValue = std::nullopt,
                                    std::string_view name = "cursor_radius");

// A number (every corner) or a map "top_left", "top_right", "bottom_left",
// "bottom_right" (each a radius, zero when missing).
std::optional<ui::BorderRadius> parseBorderRadius(const Value& value,
                                                  std::optional<ui::BorderRadius> defaultValue = std::nullopt);
std::optional<ui::BorderRadius> getBorderRadius(const Control& control, std::string_view name,
                                                std::optional<ui::BorderRadius> defaultValue = std::nullopt);

// A side map; its colour falls back to `defaultSideColor`; null or a value of
// another kind gives `defaultValue`.
std::optional<ui::BorderSide> parseBorderSide(const Value& value, const ThemeColors* theme,
                                              ui::Color defaultSideColor = ui::Color::black(),
                                              std::optional<ui::BorderSide> defaultValue = std::nullopt);
std::optional<ui::BorderSide> getBorderSide(const Control& control, std::string_view name, const ThemeColors* theme,
                                            std::optional<ui::BorderSide> defaultValue = std::nullopt);

// A map "top", "right", "bottom", "left" (each a side; none when missing).
std::optional<ui::Border> parseBorder(const Value& value, const ThemeColors* theme,
                                      std::optional<ui::Border> defaultValue = std::nullopt);
// Reads "border" unless told otherwise.
std::optional<ui::Border> getBorder(const Control& control, const ThemeColors* theme, std::string_view name = "border");

// An outlined shape by "_type" (lower case): "roundedrectangle", "stadium",
// "circle" (with "eccentricity"), "beveledrectangle", "continuousrectangle";
// any other type, null or a non-map gives the default.
std::optional<ui::ShapeBorder> parseOutlinedBorder(const Value& value, const ThemeColors* theme,
                                                   std::optional<ui::ShapeBorder> defaultValue = std::nullopt);
inline std::optional<ui::ShapeBorder> parseShape(const Value& value, const ThemeColors* theme,
                                                 std::optional<ui::ShapeBorder> defaultValue = std::nullopt) {
  return parseOutlinedBorder(value, theme, defaultValue);
}
inline std::optional<ui::ShapeBorder> parseShapeBorder(const Value& value, const ThemeColors* theme,
                                                       std::optional<ui::ShapeBorder> defaultValue = std::nullopt) {
  return parseOutlinedBorder(value, theme, defaultValue);
}
std::optional<ui::ShapeBorder> getOutlinedBorder(const Control& control, std::string_view name,
                                                 const ThemeColors* theme,
                                                 std::optional<ui::ShapeBorder> defaultValue = std::nullopt);

// The older flat border properties of text inputs: "border_width" (1),
// "border_color" (black), "focused_border_width", "focused_border_color".
// Both sides are none when "border_width" is 0; the focused side's colour falls
// back to "border_color" and then the theme's primary colour, its width to
// "border_width" and then 2.
struct LegacyBorderSides {
  ui::BorderSide unfocused;
  ui::BorderSide focused;
};
LegacyBorderSides getLegacyBorderSides(const Control& control, const ThemeColors* theme);

}  // namespace tundel
