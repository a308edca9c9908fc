// Box shadows from property values: a map "color" (black), "offset" (zero),
// "blur_style" (normal), "blur_radius" and "spread_radius" (0), or a list of
// such maps. Read next: box_decoration.h.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ui/painting/box_decoration.h"

namespace tundel {

class Control;
class ThemeColors;
class Value;

std::optional<ui::BoxShadow> parseBoxShadow(const Value& value, const ThemeColors* theme,
                                            std::optional<ui::BoxShadow> defaultValue = std::nullopt);
// A list of shadow maps (items that are not maps are skipped) or one map;
// empty for anything else.
std::vector<ui::BoxShadow> parseBoxShadows(const Value& value, const ThemeColors* theme);
std::vector<ui::BoxShadow> getBoxShadows(const Control& control, std::string_view name, const ThemeColors* theme);

}  // namespace tundel
