// The menu style map of menu bars, submenus and dropdown themes.
// Read next: ui/material/theme/menu_style.h.
#pragma once

#include "tundel/protocol/value.h"
#include "ui/material/theme/menu_style.h"

#include <optional>

namespace tundel {

class ThemeColors;

// "alignment", "bgcolor", "shadow_color", "elevation", "padding", "side"
// (black when a side names no colour), "shape", "mouse_cursor", "min_size",
// "max_size", "fixed_size" (each a plain value or a state map) and
// "visual_density". Null or a non-map give nothing.
std::optional<ui::material::MenuStyle> parseMenuStyle(const Value& value, const ThemeColors* theme);

}  // namespace tundel
