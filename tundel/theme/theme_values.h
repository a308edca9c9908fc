// The theme-wide parts of a theme map: colour scheme, text themes, page
// transitions per platform and the system overlay style. Each
// overrides only what its map names. Read next: theme_decoder.h.
#pragma once

#include "tundel/protocol/value.h"
#include "ui/foundation/widget_options.h"
#include "ui/material/theme/color_scheme.h"
#include "ui/material/theme/page_transitions_theme.h"
#include "ui/material/theme/system_overlay_style.h"
#include "ui/material/theme/text_theme.h"

#include <optional>

namespace ui::material {
struct ThemeData;
}

namespace tundel {

// `theme`'s scheme with the roles the map names ("on_primary", ...)
// replaced; colours resolve against `theme`. Nothing for null or a non-map.
std::optional<ui::material::ColorScheme> parseColorScheme(const Value& value, const ui::material::ThemeData& theme);

// `base` with the styles the map names ("body_large", ...) merged over its
// own, so that a colour alone keeps the scale's size and weight. Nothing for
// null or a non-map.
std::optional<ui::material::TextTheme> parseTextTheme(const Value& value, const ui::material::ThemeData& theme,
                                                      const ui::material::TextTheme& base);

// A transition name in any letter case ("fadeUpwards", "zoom", "none"...);
// anything else gives the default.
ui::material::PageTransitionKind parseTransitionsBuilder(const Value& value,
                                                         ui::material::PageTransitionKind defaultValue);
// The transitions of "android", "ios", "linux", "macos" and "windows"; a
// platform missing or unknown takes its default. Nothing for null or a
// non-map (the caller keeps its transitions).
std::optional<ui::material::PageTransitionsTheme> parsePageTransitions(const Value& value);

// The bar colours, contrast switches and brightnesses; the status bar's
// brightness defaults to `brightness`, the icon brightnesses to its
// opposite. Nothing for null or a non-map.
std::optional<ui::material::SystemOverlayStyle> parseSystemUiOverlayStyle(const Value& value,
                                                                          const ui::material::ThemeData& theme,
                                                                          ui::Brightness brightness);

}  // namespace tundel
