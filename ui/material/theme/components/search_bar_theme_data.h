// Search bars: per-state shadow, elevation, colours, text styles, shape,
// padding and side. Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/box_constraints.h"
#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/widget_options.h"
#include "ui/foundation/widget_state_property.h"
#include "ui/painting/border.h"
#include "ui/painting/shape_border.h"
#include "ui/text/text_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct SearchBarThemeData {
  WidgetStateProperty<Color> shadowColor = {};
  WidgetStateProperty<double> elevation = {};
  WidgetStateProperty<Color> backgroundColor = {};
  WidgetStateProperty<Color> surfaceTintColor = {};
  WidgetStateProperty<Color> overlayColor = {};
  WidgetStateProperty<TextStyle> textStyle = {};
  WidgetStateProperty<TextStyle> hintStyle = {};
  WidgetStateProperty<ShapeBorder> shape = {};
  WidgetStateProperty<EdgeInsets> padding = {};
  WidgetStateProperty<BorderSide> side = {};
  std::optional<BoxConstraints> constraints = {};
  std::optional<TextCapitalization> textCapitalization = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.shadowColor, s.elevation, s.backgroundColor, s.surfaceTintColor, s.overlayColor, s.textStyle,
                    s.hintStyle, s.shape, s.padding, s.side, s.constraints, s.textCapitalization);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  SearchBarThemeData merge(const SearchBarThemeData& fallback) const;
  static SearchBarThemeData lerp(const SearchBarThemeData& a, const SearchBarThemeData& b, double t);
  friend bool operator==(const SearchBarThemeData&, const SearchBarThemeData&) = default;
};

}  // namespace ui::material
