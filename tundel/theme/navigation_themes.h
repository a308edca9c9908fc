// Sub-themes of the bars and menus that navigate: app bar, tab bar,
// navigation bar, navigation rail, navigation drawer, popup menu and
// dropdown. Each gives the theme's own sub-theme with the keys the map names
// replaced; nothing for null or a non-map. Read next: theme_map_reader.h.
#pragma once

#include "tundel/protocol/value.h"
#include "ui/material/theme/theme_data.h"

#include <optional>

namespace tundel {

std::optional<ui::material::AppBarThemeData> parseAppBarTheme(const Value& value,
                                                              const ui::material::ThemeData& theme);
std::optional<ui::material::TabBarThemeData> parseTabBarTheme(const Value& value,
                                                              const ui::material::ThemeData& theme);
std::optional<ui::material::NavigationBarThemeData> parseNavigationBarTheme(const Value& value,
                                                                            const ui::material::ThemeData& theme);
std::optional<ui::material::NavigationRailThemeData> parseNavigationRailTheme(const Value& value,
                                                                              const ui::material::ThemeData& theme);
std::optional<ui::material::NavigationDrawerThemeData> parseNavigationDrawerTheme(
    const Value& value, const ui::material::ThemeData& theme);
std::optional<ui::material::PopupMenuThemeData> parsePopupMenuTheme(const Value& value,
                                                                    const ui::material::ThemeData& theme);
std::optional<ui::material::DropdownMenuThemeData> parseDropdownMenuTheme(const Value& value,
                                                                          const ui::material::ThemeData& theme);

}  // namespace tundel
