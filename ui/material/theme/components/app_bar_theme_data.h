// App bars: colours, text styles, shape, elevation (and when scrolled under),
// title placement, height. Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/material/theme/icon_theme_data.h"
#include "ui/painting/shape_border.h"
#include "ui/text/text_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct AppBarThemeData {
  std::optional<Color> backgroundColor = {};
  std::optional<Color> foregroundColor = {};
  std::optional<Color> shadowColor = {};
  std::optional<Color> surfaceTintColor = {};
  std::optional<TextStyle> titleTextStyle = {};
  std::optional<TextStyle> toolbarTextStyle = {};
  std::optional<ShapeBorder> shape = {};
  std::optional<double> elevation = {};
  std::optional<double> scrolledUnderElevation = {};
  std::optional<bool> centerTitle = {};
  std::optional<double> titleSpacing = {};
  std::optional<double> toolbarHeight = {};
  std::optional<EdgeInsets> actionsPadding = {};
  std::optional<IconThemeData> iconTheme = {};
  std::optional<IconThemeData> actionsIconTheme = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.backgroundColor, s.foregroundColor, s.shadowColor, s.surfaceTintColor, s.titleTextStyle,
                    s.toolbarTextStyle, s.shape, s.elevation, s.scrolledUnderElevation, s.centerTitle, s.titleSpacing,
                    s.toolbarHeight, s.actionsPadding, s.iconTheme, s.actionsIconTheme);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  AppBarThemeData merge(const AppBarThemeData& fallback) const;
  static AppBarThemeData lerp(const AppBarThemeData& a, const AppBarThemeData& b, double t);
  friend bool operator==(const AppBarThemeData&, const AppBarThemeData&) = default;
};

}  // namespace ui::material
