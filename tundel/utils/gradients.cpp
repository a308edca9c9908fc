/*
 * Builds ui::Gradient values from property maps and offers helpers used when painting them.
 * parseGradient picks the kind from "_type" and fills that kind's geometry, using defaults where
 * keys are absent. It then reads colours through gradientColors, which resolves each against the
 * theme and throws on any failure, followed by stops, tile mode and rotation. getSafeColorStops
 * and lerpGradient each supply evenly spaced stops when the stop count differs from the colour
 * count, though they space them differently. parseRotationToMatrix4 turns a numeric angle into a
 * rotation about a rectangle's centre, flattened to column-major order.
 */
#include "tundel/utils/gradients.h"

#include "tundel/utils/alignment.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/decode_error.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/painting_enums.h"
#include "ui/foundation/matrix4.h"

namespace tundel {

namespace {

// This throws instead of skipping entries, so a single bad colour rejects the whole gradient
// rather than drawing it with fewer colours.
std::vector<ui::Color> gradientColors(const Value& value, const ThemeColors* theme) {
  const ValueList* list = value.asList();
  if (!list) throw DecodeError("Gradient \"colors\" must be a list, got " + value.debugString());
  std::vector<ui::Color> colors;
  colors.reserve(list->size());
  for (const Value& item : *list) {
    auto c = parseColor(item, theme);
    if (!c) throw DecodeError("Invalid gradient color: " + item.debugString());
    colors.push_back(*c);
  }
  return colors;
}

// Unlike colours, stops are lenient: a non-list gives no stops and unreadable entries are dropped.
// The stop count can therefore differ from the colour count, and the painting helpers then
// substitute evenly spaced stops.
std::vector<double> gradientStops(const Value& value) {
  std::vector<double> stops;
  if (const ValueList* list = value.asList())
    for (const Value& item : *list)
      if (auto s = parseLength(item)) stops.push_back(*s);
  return stops;
}

}  // namespace

std::optional<ui::Gradient> parseGradient(const Value& value, const ThemeColors* theme,
                                          std::optional<ui::Gradient> defaultValue) {
  const std::string* type = value["_type"].asString();
  // A non-map value or a missing "_type" returns the caller's default unchanged.
  if (!type) return defaultValue;
  ui::Gradient g;
  if (*type == "linear") {
    g.kind = ui::Gradient::Kind::linear;
    // The dereference relies on parseAlignment returning the given default when the key is absent
    // or unreadable.
    g.begin = *parseAlignment(value["begin"], ui::Alignment::centerLeft());
    g.end = *parseAlignment(value["end"], ui::Alignment::centerRight());
  } else if (*type == "radial") {
    g.kind = ui::Gradient::Kind::radial;
    g.center = *parseAlignment(value["center"], ui::Alignment::center());
    g.radius = parseLength(value["radius"], 0.5);
    // Focal stays unset when the key is absent, leaving the gradient's own default in place.
    if (auto focal = parseAlignment(value["focal"])) g.focal = *focal;
    g.focalRadius = parseLength(value["focal_radius"], 0);
  } else if (*type == "sweep") {
    g.kind = ui::Gradient::Kind::sweep;
    g.center = *parseAlignment(value["center"], ui::Alignment::center());
    g.startAngle = parseLength(value["start_angle"], 0);
    g.endAngle = parseLength(value["end_angle"], 6.283185307179586);
  } else {
    // An unknown type returns before "colors" is read, so colour errors are never raised for it.
    return defaultValue;
  }
  g.colors = gradientColors(value["colors"], theme);
  g.stops = gradientStops(value["stops"]);
  g.tileMode = parseTileMode(value["tile_mode"]).value_or(ui::TileMode::clamp);
  // Rotation is assigned only when present, so the gradient's own default survives otherwise.
  if (auto rotation = parseLength(value["rotation"])) g.rotation = *rotation;
  return g;
}

std::optional<ui::Gradient> getGradient(const Control& control, std::string_view name, const ThemeColors* theme) {
  return parseGradient(rawProperty(control, name), theme);
}

std::optional<std::array<double, 16>> parseRotationToMatrix4(const Value& value, const ui::Rect& rect) {
  // Non-numbers are rejected before parseDouble, so numeric text does not count as an angle.
  const std::optional<double> angle = value.isNumber() ? parseDouble(value) : std::nullopt;
  if (!angle) return std::nullopt;
  const ui::Offset c = rect.center();
  // The product moves the centre to the origin, rotates, then moves it back. For a rect centred at
  // (50, 20), that point stays fixed while the rest turns around it.
  const ui::Matrix4 m =
      ui::Matrix4::translation(c.dx, c.dy) * ui::Matrix4::rotationZ(*angle) * ui::Matrix4::translation(-c.dx, -c.dy);
  std::array<double, 16> columnMajor{};
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) columnMajor[col * 4 + row] = m.entry(row, col);
  return columnMajor;
}

std::vector<double> getSafeColorStops(const ui::Gradient& gradient) {
  const size_t n = gradient.colors.size();
  // A matching count is returned unchanged, including zero stops for zero colours, which therefore
  // never throws.
  if (gradient.stops.size() == n) return gradient.stops;
  if (n < 2) throw DecodeError("\"colors\" must have length > 1.");
  std::vector<double> stops(n);
  // For example, three colours give stops 0, 0.5 and 1.
  for (size_t i = 0; i < n; ++i) stops[i] = double(i) / double(n - 1);
  return stops;
}

ui::Color lerpGradient(const std::vector<ui::Color>& colors, std::vector<double> stops, double t) {
  const size_t n = colors.size();
  if (n == 0) return ui::Color::transparent();
  if (stops.size() != n) {
    stops.resize(n);
    // For example, four colours give stops 0.25, 0.5, 0.75 and 1, so the first colour alone covers
    // t ≤ 0.25.
    for (size_t i = 0; i < n; ++i) stops[i] = double(i + 1) / double(n);
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    // Equal adjacent stops never reach the division: t is either at or before the first of the
    // pair, or not below the second.
    if (t <= stops[i]) return colors[i];
    if (t < stops[i + 1]) return ui::Color::lerp(colors[i], colors[i + 1], (t - stops[i]) / (stops[i + 1] - stops[i]));
  }
  // A t past every stop, or a single colour, gives the last colour.
  return colors[n - 1];
}

}  // namespace tundel
