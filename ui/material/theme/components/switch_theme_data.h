// Switches: thumb, track and outline per state, thumb icon, splash radius,
// padding. Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/widget_state_property.h"
#include "ui/input/mouse_cursor.h"
#include "ui/painting/icon_data.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct SwitchThemeData {
  WidgetStateProperty<Color> thumbColor = {};
  WidgetStateProperty<Color> trackColor = {};
  WidgetStateProperty<Color> overlayColor = {};
  std::optional<double> splashRadius = {};
  WidgetStateProperty<IconData> thumbIcon = {};
  WidgetStateProperty<Color> trackOutlineColor = {};
  WidgetStateProperty<double> trackOutlineWidth = {};
  WidgetStateProperty<MouseCursor> mouseCursor = {};
  std::optional<EdgeInsets> padding = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.thumbColor, s.trackColor, s.overlayColor, s.splashRadius, s.thumbIcon, s.trackOutlineColor,
                    s.trackOutlineWidth, s.mouseCursor, s.padding);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  SwitchThemeData merge(const SwitchThemeData& fallback) const;
  static SwitchThemeData lerp(const SwitchThemeData& a, const SwitchThemeData& b, double t);
  friend bool operator==(const SwitchThemeData&, const SwitchThemeData&) = default;
};

}  // namespace ui::material
