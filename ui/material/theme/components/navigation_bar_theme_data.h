// Navigation bars: colours, elevation, height, indicator, per-state labels and
// icons, label behaviour. Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/widget_options.h"
#include "ui/foundation/widget_state_property.h"
#include "ui/material/theme/icon_theme_data.h"
#include "ui/painting/shape_border.h"
#include "ui/text/text_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct NavigationBarThemeData {
  std::optional<Color> backgroundColor = {};
  std::optional<Color> shadowColor = {};
  std::optional<Color> surfaceTintColor = {};
  std::optional<Color> indicatorColor = {};
  std::optional<ShapeBorder> indicatorShape = {};
  WidgetStateProperty<Color> overlayColor = {};
  std::optional<double> elevation = {};
  std::optional<double> height = {};
  WidgetStateProperty<TextStyle> labelTextStyle = {};
  WidgetStateProperty<IconThemeData> iconTheme = {};
  std::optional<NavigationDestinationLabelBehavior> labelBehavior = {};
  std::optional<EdgeInsets> labelPadding = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.backgroundColor, s.shadowColor, s.surfaceTintColor, s.indicatorColor, s.indicatorShape,
                    s.overlayColor, s.elevation, s.height, s.labelTextStyle, s.iconTheme, s.labelBehavior,
                    s.labelPadding);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  NavigationBarThemeData merge(const NavigationBarThemeData& fallback) const;
  static NavigationBarThemeData lerp(const NavigationBarThemeData& a, const NavigationBarThemeData& b, double t);
  friend bool operator==(const NavigationBarThemeData&, const NavigationBarThemeData&) = default;
};

}  // namespace ui::material
