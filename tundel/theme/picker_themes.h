// Sub-themes of the pickers and search: date picker, time picker, search bar
// and search view. Each gives the theme's own sub-theme with the keys the map
// names replaced; nothing for null or a non-map. Read next: theme_map_reader.h.
#pragma once

#include "tundel/protocol/value.h"
#include "ui/material/theme/theme_data.h"

#include <optional>

namespace tundel {

std::optional<ui::material::DatePickerThemeData> parseDatePickerTheme(const Value& value,
                                                                      const ui::material::ThemeData& theme);
std::optional<ui::material::TimePickerThemeData> parseTimePickerTheme(const Value& value,
                                                                      const ui::material::ThemeData& theme);
std::optional<ui::material::SearchBarThemeData> parseSearchBarTheme(const Value& value,
                                                                    const ui::material::ThemeData& theme);
std::optional<ui::material::SearchViewThemeData> parseSearchViewTheme(const Value& value,
                                                                      const ui::material::ThemeData& theme);

}  // namespace tundel
