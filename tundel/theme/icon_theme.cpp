/*
 * Overlays an icon theme map on a base icon theme, key by key, resolving colours through the given
 * ThemeColors; parseIconTheme uses a ThemeData's own icon theme and colour scheme.
 */
#include "tundel/theme/icon_theme.h"

#include "tundel/theme/theme_colors.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/shadows.h"
#include "ui/material/theme/theme_data.h"

namespace tundel {

std::optional<ui::material::IconThemeData> parseIconThemeData(const Value& value, const ThemeColors* theme,
                                                              const ui::material::IconThemeData& base) {
  const ValueMap* map = value.asMap();
  if (!map) return std::nullopt;
  const ValueMap& m = *map;
  ui::material::IconThemeData icons = base;
  const auto number = [&m](std::string_view key, std::optional<double>& field) {
    // A value that parseDouble rejects leaves the field as it was, so a bad number never clears
    // the base's.
    if (auto n = parseDouble(m[key])) field = n;
  };
  if (auto color = parseColor(m["color"], theme)) icons.color = color;
  if (auto scaling = parseBool(m["apply_text_scaling"])) icons.applyTextScaling = scaling;
  number("fill", icons.fill);
  number("opacity", icons.opacity);
  number("size", icons.size);
  number("optical_size", icons.opticalSize);
  number("grade", icons.grade);
  number("weight", icons.weight);
  // Any non-null "shadows" replaces the base's list with whatever parseBoxShadows gives.
  if (!m["shadows"].isNull()) icons.shadows = parseBoxShadows(m["shadows"], theme);
  return icons;
}

std::optional<ui::material::IconThemeData> parseIconTheme(const Value& value, const ui::material::ThemeData& theme) {
  const SchemeColors colors(theme.colorScheme);
  return parseIconThemeData(value, &colors, theme.iconTheme);
}

}  // namespace tundel
