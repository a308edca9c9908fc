// Radio buttons: fill and overlay colours per state, splash radius, density.
// Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/widget_state_property.h"
#include "ui/input/mouse_cursor.h"
#include "ui/material/theme/visual_density.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct RadioThemeData {
  WidgetStateProperty<Color> fillColor = {};
  std::optional<double> splashRadius = {};
  WidgetStateProperty<Color> overlayColor = {};
  std::optional<VisualDensity> visualDensity = {};
  WidgetStateProperty<MouseCursor> mouseCursor = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.fillColor, s.splashRadius, s.overlayColor, s.visualDensity, s.mouseCursor);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  RadioThemeData merge(const RadioThemeData& fallback) const;
  static RadioThemeData lerp(const RadioThemeData& a, const RadioThemeData& b, double t);
  friend bool operator==(const RadioThemeData&, const RadioThemeData&) = default;
};

}  // namespace ui::material
