// Sub-themes of the selection controls and indicators: checkbox, radio,
// switch, slider, progress indicator, scroll bar and chip. Each gives the
// theme's own sub-theme with the keys the map names replaced; nothing for
// null or a non-map. Read next: theme_map_reader.h.
#pragma once

#include "tundel/protocol/value.h"
#include "tundel/utils/icons.h"
#include "ui/material/theme/theme_data.h"

#include <optional>

namespace tundel {

std::optional<ui::material::CheckboxThemeData> parseCheckboxTheme(const Value& value,
                                                                  const ui::material::ThemeData& theme);
std::optional<ui::material::RadioThemeData> parseRadioTheme(const Value& value, const ui::material::ThemeData& theme);
// "thumb_icon" holds icon codes, resolved by `icons`.
std::optional<ui::material::SwitchThemeData> parseSwitchTheme(const Value& value,
                                                              const ui::material::ThemeData& theme,
                                                              const IconResolver& icons = iconDataForCode);
std::optional<ui::material::SliderThemeData> parseSliderTheme(const Value& value,
                                                              const ui::material::ThemeData& theme);
// "year_2023" is false unless the map or the base sets it.
std::optional<ui::material::ProgressIndicatorThemeData> parseProgressIndicatorTheme(
    const Value& value, const ui::material::ThemeData& theme);
std::optional<ui::material::ScrollbarThemeData> parseScrollBarTheme(const Value& value,
                                                                    const ui::material::ThemeData& theme);
std::optional<ui::material::ChipThemeData> parseChipTheme(const Value& value, const ui::material::ThemeData& theme);

}  // namespace tundel
