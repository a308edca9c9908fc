// The button style map of buttons and button themes: every entry a plain
// value or a map by interaction state. Read next: tundel/utils/widget_state.h,
// ui/material/buttons/button_style.h.
#pragma once

#include "tundel/protocol/value.h"
#include "ui/foundation/edge_insets.h"
#include "ui/material/buttons/button_style.h"
#include "ui/painting/border.h"
#include "ui/painting/shape_border.h"

#include <optional>

namespace tundel {

class ThemeColors;

// What a button uses where its style map is silent (or a state map has no
// entry for the states the button is in).
struct ButtonStyleDefaults {
  std::optional<ui::Color> foregroundColor = {};  // also the icon colour
  std::optional<ui::Color> backgroundColor = {};
  std::optional<ui::Color> overlayColor = {};
  std::optional<ui::Color> shadowColor = {};
  std::optional<double> elevation = {};
  std::optional<ui::EdgeInsets> padding = {};
  std::optional<ui::BorderSide> side = {};
  std::optional<ui::ShapeBorder> shape = {};
};

// Keys "color", "bgcolor", "overlay_color", "shadow_color", "icon_color",
// "elevation", "icon_size", "padding", "side", "shape", "text_style",
// "mouse_cursor", "fixed_size", "minimum_size", "maximum_size",
// "visual_density", "alignment", "enable_feedback", "animation_duration".
// A side without a colour takes the theme's outline colour. Null or a non-map
// give no style at all (and the defaults are not used either).
std::optional<ui::material::ButtonStyle> parseButtonStyle(const Value& value, const ThemeColors* theme,
                                                          const ButtonStyleDefaults& defaults = {});

}  // namespace tundel
