// Navigation rails: background, elevation, indicator, label styles and widths,
// grouping. Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/widget_options.h"
#include "ui/material/theme/icon_theme_data.h"
#include "ui/painting/shape_border.h"
#include "ui/text/text_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

// Each optional member starts as std::nullopt, so a default-built theme sets none of them.
struct NavigationRailThemeData {
  std::optional<Color> backgroundColor = {};
  std::optional<double> elevation = {};
  std::optional<Color> indicatorColor = {};
  std::optional<ShapeBorder> indicatorShape = {};
  std::optional<TextStyle> unselectedLabelTextStyle = {};
  std::optional<TextStyle> selectedLabelTextStyle = {};
  // The selected and unselected states use two plain optional fields here rather than one
  // per-state property, so setting one leaves the other unset.
  std::optional<IconThemeData> unselectedIconTheme = {};
  std::optional<IconThemeData> selectedIconTheme = {};
  std::optional<double> minWidth = {};
  std::optional<double> minExtendedWidth = {};
  std::optional<NavigationRailLabelType> labelType = {};
  std::optional<double> groupAlignment = {};
  std::optional<bool> useIndicator = {};

  // Uses std::tie to return references to all 13 members, const or assignable to match the
  // argument. A member missing from this list is skipped by anything that walks the tuple.
  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.backgroundColor, s.elevation, s.indicatorColor, s.indicatorShape, s.unselectedLabelTextStyle,
                    s.selectedLabelTextStyle, s.unselectedIconTheme, s.selectedIconTheme, s.minWidth,
                    s.minExtendedWidth, s.labelType, s.groupAlignment, s.useIndicator);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  NavigationRailThemeData merge(const NavigationRailThemeData& fallback) const;
  static NavigationRailThemeData lerp(const NavigationRailThemeData& a, const NavigationRailThemeData& b, double t);
  // The defaulted comparison checks every member, so unset and set to any value always differ.
  friend bool operator==(const NavigationRailThemeData&, const NavigationRailThemeData&) = default;
};

}  // namespace ui::material
