// Snack bars: colours of the bar and its action, elevation, shape, placement,
// width and dismissal. Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/widget_options.h"
#include "ui/painting/shape_border.h"
#include "ui/text/text_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct SnackBarThemeData {
  std::optional<Color> backgroundColor = {};
  std::optional<Color> actionTextColor = {};
  std::optional<Color> actionBackgroundColor = {};
  std::optional<Color> closeIconColor = {};
  std::optional<Color> disabledActionTextColor = {};
  std::optional<Color> disabledActionBackgroundColor = {};
  std::optional<double> elevation = {};
  std::optional<ShapeBorder> shape = {};
  std::optional<SnackBarBehavior> behavior = {};
  std::optional<TextStyle> contentTextStyle = {};
  std::optional<double> width = {};
  std::optional<EdgeInsets> insetPadding = {};
  std::optional<DismissDirection> dismissDirection = {};
  std::optional<bool> showCloseIcon = {};
  std::optional<double> actionOverflowThreshold = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.backgroundColor, s.actionTextColor, s.actionBackgroundColor, s.closeIconColor,
                    s.disabledActionTextColor, s.disabledActionBackgroundColor, s.elevation, s.shape, s.behavior,
                    s.contentTextStyle, s.width, s.insetPadding, s.dismissDirection, s.showCloseIcon,
                    s.actionOverflowThreshold);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  SnackBarThemeData merge(const SnackBarThemeData& fallback) const;
  static SnackBarThemeData lerp(const SnackBarThemeData& a, const SnackBarThemeData& b, double t);
  friend bool operator==(const SnackBarThemeData&, const SnackBarThemeData&) = default;
};

}  // namespace ui::material
