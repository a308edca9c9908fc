// Checkboxes: fill, check and overlay colours per state, splash radius,
// density, side and shape. Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/widget_state_property.h"
#include "ui/input/mouse_cursor.h"
#include "ui/material/theme/visual_density.h"
#include "ui/painting/border.h"
#include "ui/painting/shape_border.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct CheckboxThemeData {
  WidgetStateProperty<Color> fillColor = {};
  std::optional<double> splashRadius = {};
  WidgetStateProperty<Color> overlayColor = {};
  std::optional<VisualDensity> visualDensity = {};
  WidgetStateProperty<Color> checkColor = {};
  std::optional<BorderSide> side = {};
  std::optional<ShapeBorder> shape = {};
  WidgetStateProperty<MouseCursor> mouseCursor = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.fillColor, s.splashRadius, s.overlayColor, s.visualDensity, s.checkColor, s.side, s.shape,
                    s.mouseCursor);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  CheckboxThemeData merge(const CheckboxThemeData& fallback) const;
  static CheckboxThemeData lerp(const CheckboxThemeData& a, const CheckboxThemeData& b, double t);
  friend bool operator==(const CheckboxThemeData&, const CheckboxThemeData&) = default;
};

}  // namespace ui::material
