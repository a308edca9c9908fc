// Navigation drawers: colours, elevation, indicator, tile height and per-state
// label and icon styles. Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/geometry.h"
#include "ui/foundation/widget_state_property.h"
#include "ui/material/theme/icon_theme_data.h"
#include "ui/painting/shape_border.h"
#include "ui/text/text_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct NavigationDrawerThemeData {
  std::optional<Color> backgroundColor = {};
  std::optional<Color> shadowColor = {};
  std::optional<Color> surfaceTintColor = {};
  std::optional<Color> indicatorColor = {};
  std::optional<ShapeBorder> indicatorShape = {};
  std::optional<Size> indicatorSize = {};
  std::optional<double> elevation = {};
  std::optional<double> tileHeight = {};
  WidgetStateProperty<TextStyle> labelTextStyle = {};
  WidgetStateProperty<IconThemeData> iconTheme = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.backgroundColor, s.shadowColor, s.surfaceTintColor, s.indicatorColor, s.indicatorShape,
                    s.indicatorSize, s.elevation, s.tileHeight, s.labelTextStyle, s.iconTheme);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  NavigationDrawerThemeData merge(const NavigationDrawerThemeData& fallback) const;
  static NavigationDrawerThemeData lerp(const NavigationDrawerThemeData& a, const NavigationDrawerThemeData& b,
                                        double t);
  friend bool operator==(const NavigationDrawerThemeData&, const NavigationDrawerThemeData&) = default;
};

}  // namespace ui::material
