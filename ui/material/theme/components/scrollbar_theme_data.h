// Scrollbars: visibility, colours and thickness per state, radius, margins,
// minimum thumb length. Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/border_radius.h"
#include "ui/foundation/color.h"
#include "ui/foundation/widget_state_property.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct ScrollbarThemeData {
  WidgetStateProperty<bool> trackVisibility = {};
  WidgetStateProperty<bool> thumbVisibility = {};
  WidgetStateProperty<Color> trackColor = {};
  WidgetStateProperty<Color> trackBorderColor = {};
  WidgetStateProperty<Color> thumbColor = {};
  WidgetStateProperty<double> thickness = {};
  std::optional<Radius> radius = {};
  std::optional<double> crossAxisMargin = {};
  std::optional<double> mainAxisMargin = {};
  std::optional<double> minThumbLength = {};
  std::optional<bool> interactive = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.trackVisibility, s.thumbVisibility, s.trackColor, s.trackBorderColor, s.thumbColor, s.thickness,
                    s.radius, s.crossAxisMargin, s.mainAxisMargin, s.minThumbLength, s.interactive);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  ScrollbarThemeData merge(const ScrollbarThemeData& fallback) const;
  static ScrollbarThemeData lerp(const ScrollbarThemeData& a, const ScrollbarThemeData& b, double t);
  friend bool operator==(const ScrollbarThemeData&, const ScrollbarThemeData&) = default;
};

}  // namespace ui::material
