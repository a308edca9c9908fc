// Sub-themes of lists and tables: list tile, expansion tile and data table.
// Each gives the theme's own sub-theme with the keys the map names replaced;
// nothing for null or a non-map. Read next: theme_map_reader.h.
#pragma once

#include "tundel/protocol/value.h"
#include "ui/material/theme/theme_data.h"

#include <optional>

namespace tundel {

std::optional<ui::material::ListTileThemeData> parseListTileTheme(const Value& value,
                                                                  const ui::material::ThemeData& theme);
std::optional<ui::material::ExpansionTileThemeData> parseExpansionTileTheme(const Value& value,
                                                                            const ui::material::ThemeData& theme);
std::optional<ui::material::DataTableThemeData> parseDataTableTheme(const Value& value,
                                                                    const ui::material::ThemeData& theme);

}  // namespace tundel
