// Time pickers: the dialog, the day-period toggle, the dial, the hour and
// minute fields and the buttons. Unset fields fall back to the component's
// defaults.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/widget_state_property.h"
#include "ui/material/buttons/button_style.h"
#include "ui/painting/border.h"
#include "ui/painting/shape_border.h"
#include "ui/text/text_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

// Time picker settings grouped by part: the dialog surface, the day-period toggle, the dial, the
// hour and minute fields, the two action buttons and the separator. Twenty-two members are
// optionals; the last two are per-state properties.
struct TimePickerThemeData {
  std::optional<Color> backgroundColor = {};
  std::optional<double> elevation = {};
  std::optional<EdgeInsets> padding = {};
  std::optional<ShapeBorder> shape = {};
  std::optional<BorderSide> dayPeriodBorderSide = {};
  // dayPeriodButtonStyle, cancelButtonStyle and confirmButtonStyle each hold a ButtonStyle value
  // rather than single colours.
  std::optional<ButtonStyle> dayPeriodButtonStyle = {};
  std::optional<Color> dayPeriodColor = {};
  std::optional<ShapeBorder> dayPeriodShape = {};
  std::optional<Color> dayPeriodTextColor = {};
  std::optional<TextStyle> dayPeriodTextStyle = {};
  std::optional<Color> dialBackgroundColor = {};
  std::optional<Color> dialHandColor = {};
  std::optional<Color> dialTextColor = {};
  std::optional<TextStyle> dialTextStyle = {};
  std::optional<Color> entryModeIconColor = {};
  std::optional<TextStyle> helpTextStyle = {};
  std::optional<Color> hourMinuteColor = {};
  std::optional<Color> hourMinuteTextColor = {};
  std::optional<TextStyle> hourMinuteTextStyle = {};
  std::optional<ShapeBorder> hourMinuteShape = {};
  std::optional<ButtonStyle> cancelButtonStyle = {};
  std::optional<ButtonStyle> confirmButtonStyle = {};
  // The separator's colour and text style are WidgetStateProperty values, not optionals, and start
  // default-constructed.
  WidgetStateProperty<Color> timeSelectorSeparatorColor = {};
  WidgetStateProperty<TextStyle> timeSelectorSeparatorTextStyle = {};

  // Returns all twenty-four members as references, in declaration order. A member added to the
  // struct but not here is skipped by code that goes through fields(), while the defaulted
  // operator== still sees it.
  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.backgroundColor, s.elevation, s.padding, s.shape, s.dayPeriodBorderSide, s.dayPeriodButtonStyle,
                    s.dayPeriodColor, s.dayPeriodShape, s.dayPeriodTextColor, s.dayPeriodTextStyle,
                    s.dialBackgroundColor, s.dialHandColor, s.dialTextColor, s.dialTextStyle, s.entryModeIconColor,
                    s.helpTextStyle, s.hourMinuteColor, s.hourMinuteTextColor, s.hourMinuteTextStyle,
                    s.hourMinuteShape, s.cancelButtonStyle, s.confirmButtonStyle, s.timeSelectorSeparatorColor,
                    s.timeSelectorSeparatorTextStyle);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  TimePickerThemeData merge(const TimePickerThemeData& fallback) const;
  static TimePickerThemeData lerp(const TimePickerThemeData& a, const TimePickerThemeData& b, double t);
  friend bool operator==(const TimePickerThemeData&, const TimePickerThemeData&) = default;
};

}  // namespace ui::material
