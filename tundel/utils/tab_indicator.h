// The tab bar's underline indicator and its options, as tab bars and tab
// bar themes give them. Read next: ui/material/theme/underline_tab_indicator.h.
#pragma once

#include "ui/material/theme/underline_tab_indicator.h"

#include <optional>

namespace tundel {

class ThemeColors;
class Value;

// "border_side" (white, 2 wide by default), "insets" (zero), "border_radius";
// null or a non-map give nothing.
std::optional<ui::material::UnderlineTabIndicator> parseUnderlineTabIndicator(const Value& value,
                                                                              const ThemeColors* theme);
// "tab", "label"; any letter case; else the default.
std::optional<ui::material::TabBarIndicatorSize> parseTabBarIndicatorSize(
    const Value& value, std::optional<ui::material::TabBarIndicatorSize> defaultValue = std::nullopt);
// "linear", "elastic"; any letter case; else the default.
std::optional<ui::material::TabIndicatorAnimation> parseTabIndicatorAnimation(
    const Value& value, std::optional<ui::material::TabIndicatorAnimation> defaultValue = std::nullopt);

}  // namespace tundel
