// Theme maps of the page, views and any control with a "theme" property,
// decoded into a material theme and the iOS-style theme derived from it.
// Decoding is incremental: a map only overrides what it names, on top of a
// parent theme or one generated from its seed. Read next:
// ui/material/theme/theme_data.h, tundel/widgets/control_context.h (the
// per-control theme scope).
#pragma once

#include "tundel/protocol/value.h"
#include "tundel/utils/layout_enums.h"
#include "tundel/utils/widget_enums.h"
#include "ui/cupertino/cupertino_theme_data.h"
#include "ui/material/theme/theme_data.h"
#include "ui/widgets/scopes/media_query.h"

#include <string_view>

namespace ui {
class BuildContext;
}

namespace tundel {

class Control;

// The theme a map describes. Without a parent it is generated from
// "color_scheme_seed" (blue when absent), "font_family", `brightness` and
// "use_material3"; with one those keys are ignored and the parent is the
// base. Every other key replaces the base's field it names; null or a
// non-map replace nothing. `context` (may be null) gives the page's
// platform. The derived iOS-style theme is attached as the override.
ui::material::ThemeData parseTheme(const Value& value, ui::BuildContext* context, ui::Brightness brightness,
                                   const ui::material::ThemeData* parentTheme = nullptr);
ui::material::ThemeData getTheme(const Control& control, std::string_view name, ui::BuildContext* context,
                                 ui::Brightness brightness, const ui::material::ThemeData* parentTheme = nullptr);

// The iOS-style theme of a material theme: bars on the scheme's surface,
// navigation titles in onSurface, applied to every iOS-style widget.
ui::cupertino::CupertinoThemeData fixCupertinoTheme(const ui::material::ThemeData& theme);
// The iOS-style theme of a map decoded with no parent.
ui::cupertino::CupertinoThemeData parseCupertinoTheme(const Value& value, ui::BuildContext* context,
                                                      ui::Brightness brightness);
ui::cupertino::CupertinoThemeData getCupertinoTheme(const Control& control, std::string_view name,
                                                    ui::BuildContext* context, ui::Brightness brightness);

// parseBrightness/getBrightness (layout_enums.h) and parseThemeMode/
// getThemeMode (widget_enums.h) come with this header: theme code reads them
// beside the maps.

}  // namespace tundel
