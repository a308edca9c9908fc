// Sub-themes of the surfaces: divider, card, dialog, bottom sheet, banner,
// snack bar, tooltip, badge and bottom app bar. Each gives the theme's own
// sub-theme with the keys the map names replaced; nothing for null or a
// non-map. Read next: theme_map_reader.h.
#pragma once

#include "tundel/protocol/value.h"
#include "ui/material/theme/theme_data.h"

#include <optional>

namespace tundel {

class ThemeColors;

std::optional<ui::material::DividerThemeData> parseDividerTheme(const Value& value,
                                                                const ui::material::ThemeData& theme);
std::optional<ui::material::CardThemeData> parseCardTheme(const Value& value, const ui::material::ThemeData& theme);
std::optional<ui::material::DialogThemeData> parseDialogTheme(const Value& value,
                                                              const ui::material::ThemeData& theme);
std::optional<ui::material::BottomSheetThemeData> parseBottomSheetTheme(const Value& value,
                                                                        const ui::material::ThemeData& theme);
std::optional<ui::material::MaterialBannerThemeData> parseBannerTheme(const Value& value,
                                                                      const ui::material::ThemeData& theme);
std::optional<ui::material::SnackBarThemeData> parseSnackBarTheme(const Value& value,
                                                                  const ui::material::ThemeData& theme);
std::optional<ui::material::TooltipThemeData> parseTooltipTheme(const Value& value,
                                                                const ui::material::ThemeData& theme);
std::optional<ui::material::BadgeThemeData> parseBadgeTheme(const Value& value, const ui::material::ThemeData& theme);
std::optional<ui::material::BottomAppBarThemeData> parseBottomAppBarTheme(const Value& value,
                                                                          const ui::material::ThemeData& theme);

// A map with "_type" "circular" ("inverted", false by default) or "auto"
// ("host" and "guest" outlined shapes); anything else gives nothing.
std::optional<ui::material::NotchedShape> parseNotchedShape(const Value& value, const ThemeColors* theme);

}  // namespace tundel
