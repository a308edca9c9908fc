// Popup menus: colours, label style per state, elevation, icon, position, shape
// and padding. Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/widget_options.h"
#include "ui/foundation/widget_state_property.h"
#include "ui/input/mouse_cursor.h"
#include "ui/painting/shape_border.h"
#include "ui/text/text_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct PopupMenuThemeData {
  std::optional<Color> color = {};
  std::optional<Color> shadowColor = {};
  std::optional<Color> surfaceTintColor = {};
  std::optional<Color> iconColor = {};
  std::optional<TextStyle> textStyle = {};
  WidgetStateProperty<TextStyle> labelTextStyle = {};
  std::optional<bool> enableFeedback = {};
  std::optional<double> elevation = {};
  std::optional<double> iconSize = {};
  std::optional<PopupMenuPosition> position = {};
  WidgetStateProperty<MouseCursor> mouseCursor = {};
  std::optional<ShapeBorder> shape = {};
  std::optional<EdgeInsets> menuPadding = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.color, s.shadowColor, s.surfaceTintColor, s.iconColor, s.textStyle, s.labelTextStyle,
                    s.enableFeedback, s.elevation, s.iconSize, s.position, s.mouseCursor, s.shape, s.menuPadding);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  PopupMenuThemeData merge(const PopupMenuThemeData& fallback) const;
  static PopupMenuThemeData lerp(const PopupMenuThemeData& a, const PopupMenuThemeData& b, double t);
  friend bool operator==(const PopupMenuThemeData&, const PopupMenuThemeData&) = default;
};

}  // namespace ui::material
