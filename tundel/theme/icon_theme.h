// Icon theme maps: "color", "apply_text_scaling", "fill", "opacity", "size",
// "optical_size", "grade", "weight", "shadows". Read next:
// ui/material/theme/icon_theme_data.h.
#pragma once

#include "tundel/protocol/value.h"
#include "ui/material/theme/icon_theme_data.h"

#include <optional>

namespace ui::material {
struct ThemeData;
}

namespace tundel {

class ThemeColors;

// `base` with the keys the map names replaced; nothing for null or a non-map.
std::optional<ui::material::IconThemeData> parseIconThemeData(const Value& value, const ThemeColors* theme,
                                                              const ui::material::IconThemeData& base = {});
// The theme's icon theme with the keys the map names replaced.
std::optional<ui::material::IconThemeData> parseIconTheme(const Value& value, const ui::material::ThemeData& theme);

}  // namespace tundel
