/*
 * Decodes the theme-wide entries of a theme map, and each function returns nothing for a non-map.
 * The colour scheme and text theme start from a base and change only the entries whose snake-case
 * key names a known role or style. Unknown keys and undecodable values are skipped. Page
 * transitions are rebuilt for five fixed platforms, and the overlay style combines a
 * ThemeMapReader with brightness defaults.
 */
#include "tundel/theme/theme_values.h"

#include "tundel/theme/theme_colors.h"
#include "tundel/theme/theme_map_reader.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/enum_table.h"
#include "tundel/utils/layout_enums.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/text_style.h"
#include "ui/material/theme/theme_data.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace tundel {

namespace {

using ui::material::PageTransitionKind;

std::string lowerCase(std::string_view text) {
  std::string out(text);
  // The char goes through unsigned char because std::tolower is undefined for negative values.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

ui::Brightness opposite(ui::Brightness brightness) {
  return brightness == ui::Brightness::dark ? ui::Brightness::light : ui::Brightness::dark;
}

}  // namespace

std::optional<ui::material::ColorScheme> parseColorScheme(const Value& value, const ui::material::ThemeData& theme) {
  const ValueMap* map = value.asMap();
  if (!map) return std::nullopt;
  // Colours resolve against the incoming scheme, not the one being built, so the order of the
  // map's keys does not matter.
  const SchemeColors colors(theme.colorScheme);
  ui::material::ColorScheme scheme = theme.colorScheme;
  for (const auto& [key, item] : *map) {
    const auto role = ui::material::schemeRoleFromSnakeCase(key);
    if (!role) continue;
    if (auto color = parseColor(item, &colors)) scheme.role(*role) = *color;
  }
  return scheme;
}

std::optional<ui::material::TextTheme> parseTextTheme(const Value& value, const ui::material::ThemeData& theme,
                                                      const ui::material::TextTheme& base) {
  const ValueMap* map = value.asMap();
  if (!map) return std::nullopt;
  const SchemeColors colors(theme.colorScheme);
  ui::material::TextTheme textTheme = base;
  for (const auto& [key, item] : *map) {
    const auto style = ui::material::textThemeStyleFromSnakeCase(key);
    if (!style) continue;
    // Merging over base's own slot keeps what the map omits: body_large given only a colour keeps
    // base's size and weight.
    if (auto decoded = parseTextStyle(item, &colors)) textTheme.style(*style) = base.style(*style).merge(*decoded);
  }
  return textTheme;
}

PageTransitionKind parseTransitionsBuilder(const Value& value, PageTransitionKind defaultValue) {
  const std::string* text = value.asString();
  if (!text) return defaultValue;
  // Matching happens after lower-casing, so "ZOOM" finds "zoom"; unmatched names fall back.
  return ui::material::pageTransitionFromName(lowerCase(*text)).value_or(defaultValue);
}

std::optional<ui::material::PageTransitionsTheme> parsePageTransitions(const Value& value) {
  const ValueMap* map = value.asMap();
  if (!map) return std::nullopt;
  static constexpr struct {
    std::string_view key;
    ui::TargetPlatform platform;
  } kPlatforms[] = {
      {"android", ui::TargetPlatform::android}, {"ios", ui::TargetPlatform::iOS},
      {"linux", ui::TargetPlatform::linux},     {"macos", ui::TargetPlatform::macOS},
      {"windows", ui::TargetPlatform::windows},
  };
  // All five platforms are written, so an empty map still yields every platform's default rather
  // than nothing.
  ui::material::PageTransitionsTheme transitions;
  for (const auto& [key, platform] : kPlatforms) {
    const PageTransitionKind fallback = ui::material::PageTransitionsTheme::defaultFor(platform);
    transitions = transitions.with(platform, parseTransitionsBuilder((*map)[key], fallback));
  }
  return transitions;
}

std::optional<ui::material::SystemOverlayStyle> parseSystemUiOverlayStyle(const Value& value,
                                                                          const ui::material::ThemeData& theme,
                                                                          ui::Brightness brightness) {
  const ValueMap* map = value.asMap();
  if (!map) return std::nullopt;
  const ThemeMapReader keys(*map, theme);
  ui::material::SystemOverlayStyle style;
  keys.read("status_bar_color", style.statusBarColor);
  keys.read("system_navigation_bar_color", style.systemNavigationBarColor);
  keys.read("system_navigation_bar_divider_color", style.systemNavigationBarDividerColor);
  keys.read("enforce_system_status_bar_contrast", style.enforceSystemStatusBarContrast);
  keys.read("enforce_system_navigation_bar_contrast", style.enforceSystemNavigationBarContrast);
  // With brightness dark and no keys, the status bar is dark and both icon brightnesses are light.
  style.statusBarBrightness = parseBrightness((*map)["status_bar_brightness"], brightness);
  style.statusBarIconBrightness = parseBrightness((*map)["status_bar_icon_brightness"], opposite(brightness));
  style.systemNavigationBarIconBrightness = parseBrightness((*map)["system_navigation_bar_icon_brightness"],
                                                            opposite(brightness));
  return style;
}

}  // namespace tundel
