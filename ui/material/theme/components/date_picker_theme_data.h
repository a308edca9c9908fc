// Date pickers: the dialog, its header, the day, today and year cells per
// state, and the range picker. Unset fields fall back to the component's
// defaults.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/widget_state_property.h"
#include "ui/material/buttons/button_style.h"
#include "ui/painting/border.h"
#include "ui/painting/shape_border.h"
#include "ui/text/text_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

// Thirty-six fields cover the dialog, its header, the day, today and year cells, and a parallel
// set for the range picker. Ten of them are WidgetStateProperty values that resolve per widget
// state.
struct DatePickerThemeData {
  // backgroundColor, elevation, shadowColor and surfaceTintColor apply to the plain picker; the
  // range picker has its own copies further down.
  std::optional<Color> backgroundColor = {};
  std::optional<double> elevation = {};
  std::optional<Color> dividerColor = {};
  std::optional<Color> shadowColor = {};
  std::optional<Color> surfaceTintColor = {};
  std::optional<ButtonStyle> cancelButtonStyle = {};
  std::optional<ButtonStyle> confirmButtonStyle = {};
  WidgetStateProperty<Color> dayBackgroundColor = {};
  std::optional<TextStyle> yearStyle = {};
  std::optional<TextStyle> dayStyle = {};
  std::optional<ShapeBorder> shape = {};
  WidgetStateProperty<Color> dayOverlayColor = {};
  std::optional<Color> headerBackgroundColor = {};
  WidgetStateProperty<Color> dayForegroundColor = {};
  // Range picker fields are separate from their plain counterparts, so setting elevation leaves
  // rangePickerElevation unset, and each must be set on its own.
  std::optional<double> rangePickerElevation = {};
  WidgetStateProperty<Color> todayBackgroundColor = {};
  std::optional<Color> headerForegroundColor = {};
  std::optional<TextStyle> headerHeadlineStyle = {};
  std::optional<TextStyle> headerHelpStyle = {};
  std::optional<Color> rangePickerBackgroundColor = {};
  std::optional<Color> rangePickerHeaderBackgroundColor = {};
  std::optional<Color> rangePickerHeaderForegroundColor = {};
  std::optional<Color> rangePickerShadowColor = {};
  std::optional<Color> rangePickerSurfaceTintColor = {};
  WidgetStateProperty<Color> todayForegroundColor = {};
  std::optional<ShapeBorder> rangePickerShape = {};
  std::optional<TextStyle> rangePickerHeaderHelpStyle = {};
  std::optional<TextStyle> rangePickerHeaderHeadlineStyle = {};
  // The range selection background is one fixed optional colour, while its overlay (the next
  // field) varies with widget state.
  std::optional<Color> rangeSelectionBackgroundColor = {};
  WidgetStateProperty<Color> rangeSelectionOverlayColor = {};
  std::optional<BorderSide> todayBorder = {};
  WidgetStateProperty<Color> yearBackgroundColor = {};
  WidgetStateProperty<Color> yearForegroundColor = {};
  WidgetStateProperty<Color> yearOverlayColor = {};
  std::optional<TextStyle> weekdayStyle = {};
  // Unlike shape, which holds one ShapeBorder, day cells take a ShapeBorder per widget state.
  WidgetStateProperty<ShapeBorder> dayShape = {};

  // Ties all thirty-six members in declaration order; a member added to the struct but not listed
  // here is unseen by code that walks this tuple.
  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.backgroundColor, s.elevation, s.dividerColor, s.shadowColor, s.surfaceTintColor,
                    s.cancelButtonStyle, s.confirmButtonStyle, s.dayBackgroundColor, s.yearStyle, s.dayStyle, s.shape,
                    s.dayOverlayColor, s.headerBackgroundColor, s.dayForegroundColor, s.rangePickerElevation,
                    s.todayBackgroundColor, s.headerForegroundColor, s.headerHeadlineStyle, s.headerHelpStyle,
                    s.rangePickerBackgroundColor, s.rangePickerHeaderBackgroundColor,
                    s.rangePickerHeaderForegroundColor, s.rangePickerShadowColor, s.rangePickerSurfaceTintColor,
                    s.todayForegroundColor, s.rangePickerShape, s.rangePickerHeaderHelpStyle,
                    s.rangePickerHeaderHeadlineStyle, s.rangeSelectionBackgroundColor, s.rangeSelectionOverlayColor,
                    s.todayBorder, s.yearBackgroundColor, s.yearForegroundColor, s.yearOverlayColor, s.weekdayStyle,
                    s.dayShape);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  DatePickerThemeData merge(const DatePickerThemeData& fallback) const;
  // Static; it takes both themes and t as const inputs, leaves them untouched and returns a new
  // theme.
  static DatePickerThemeData lerp(const DatePickerThemeData& a, const DatePickerThemeData& b, double t);
  // Defaulted, so equality requires all thirty-six members to compare equal, the ButtonStyle and
  // TextStyle fields included.
  friend bool operator==(const DatePickerThemeData&, const DatePickerThemeData&) = default;
};

}  // namespace ui::material
