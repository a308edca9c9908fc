// Tab bars: indicator, divider, label colours, styles and padding, overlay per
// state. Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/border_radius.h"
#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/widget_options.h"
#include "ui/foundation/widget_state_property.h"
#include "ui/input/mouse_cursor.h"
#include "ui/material/theme/underline_tab_indicator.h"
#include "ui/text/text_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

// Tab bar settings that are all optional or per-state. operator== is defaulted, so it compares
// every member in declaration order whether or not fields() lists it.
struct TabBarThemeData {
  std::optional<Color> indicatorColor = {};
  std::optional<TabBarIndicatorSize> indicatorSize = {};
  std::optional<UnderlineTabIndicator> indicator = {};
  std::optional<TabIndicatorAnimation> indicatorAnimation = {};
  std::optional<BorderRadius> splashBorderRadius = {};
  std::optional<TabAlignment> tabAlignment = {};
  // The overlay colour and the mouse cursor are WidgetStateProperty values rather than optionals,
  // so they start as a default-constructed property instead of nullopt.
  WidgetStateProperty<Color> overlayColor = {};
  std::optional<Color> dividerColor = {};
  WidgetStateProperty<MouseCursor> mouseCursor = {};
  std::optional<double> dividerHeight = {};
  std::optional<Color> labelColor = {};
  std::optional<Color> unselectedLabelColor = {};
  std::optional<EdgeInsets> labelPadding = {};
  std::optional<TextStyle> labelStyle = {};
  std::optional<TextStyle> unselectedLabelStyle = {};

  // Returns references to all fifteen members, const or not depending on Self. A member left out
  // of this tie is invisible to any code that walks the theme through fields().
  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.indicatorColor, s.indicatorSize, s.indicator, s.indicatorAnimation, s.splashBorderRadius,
                    s.tabAlignment, s.overlayColor, s.dividerColor, s.mouseCursor, s.dividerHeight, s.labelColor,
                    s.unselectedLabelColor, s.labelPadding, s.labelStyle, s.unselectedLabelStyle);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  TabBarThemeData merge(const TabBarThemeData& fallback) const;
  static TabBarThemeData lerp(const TabBarThemeData& a, const TabBarThemeData& b, double t);
  friend bool operator==(const TabBarThemeData&, const TabBarThemeData&) = default;
};

}  // namespace ui::material
