// Sub-themes of the buttons: elevated ("button_theme"), outlined, text,
// filled, icon and segmented buttons (each a "style" button style map) and
// the floating action button. Each gives the theme's own sub-theme with the
// keys the map names replaced; nothing for null or a non-map.
// Read next: tundel/utils/button_style.h.
#pragma once

#include "tundel/protocol/value.h"
#include "tundel/utils/icons.h"
#include "ui/material/theme/theme_data.h"

#include <optional>

namespace tundel {

std::optional<ui::material::ElevatedButtonThemeData> parseButtonTheme(const Value& value,
                                                                      const ui::material::ThemeData& theme);
std::optional<ui::material::OutlinedButtonThemeData> parseOutlinedButtonTheme(const Value& value,
                                                                              const ui::material::ThemeData& theme);
std::optional<ui::material::TextButtonThemeData> parseTextButtonTheme(const Value& value,
                                                                      const ui::material::ThemeData& theme);
std::optional<ui::material::FilledButtonThemeData> parseFilledButtonTheme(const Value& value,
                                                                          const ui::material::ThemeData& theme);
std::optional<ui::material::IconButtonThemeData> parseIconButtonTheme(const Value& value,
                                                                      const ui::material::ThemeData& theme);
// "selected_icon" is an icon code, resolved by `icons`.
std::optional<ui::material::SegmentedButtonThemeData> parseSegmentedButtonTheme(
    const Value& value, const ui::material::ThemeData& theme, const IconResolver& icons = iconDataForCode);
std::optional<ui::material::FloatingActionButtonThemeData> parseFloatingActionButtonTheme(
    const Value& value, const ui::material::ThemeData& theme);

}  // namespace tundel
