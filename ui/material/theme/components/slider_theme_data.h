// Sliders: track, thumb, tick and value indicator colours (and their disabled
// forms), sizes and interaction. Unset fields fall back to the component's
// defaults.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/geometry.h"
#include "ui/foundation/widget_options.h"
#include "ui/foundation/widget_state_property.h"
#include "ui/input/mouse_cursor.h"
#include "ui/text/text_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

// Every std::optional member starts as std::nullopt, so a default-built theme sets none of them.
struct SliderThemeData {
  std::optional<Color> activeTrackColor = {};
  std::optional<Color> inactiveTrackColor = {};
  std::optional<Color> secondaryActiveTrackColor = {};
  // Each disabled colour is its own field. Setting activeTrackColor does not set
  // disabledActiveTrackColor, and the disabled one stays unset until it is given a value.
  std::optional<Color> disabledActiveTrackColor = {};
  std::optional<Color> disabledInactiveTrackColor = {};
  std::optional<Color> disabledSecondaryActiveTrackColor = {};
  std::optional<Color> activeTickMarkColor = {};
  std::optional<Color> inactiveTickMarkColor = {};
  std::optional<Color> disabledActiveTickMarkColor = {};
  std::optional<Color> disabledInactiveTickMarkColor = {};
  std::optional<Color> thumbColor = {};
  std::optional<Color> disabledThumbColor = {};
  std::optional<Color> overlayColor = {};
  std::optional<Color> valueIndicatorColor = {};
  std::optional<Color> valueIndicatorStrokeColor = {};
  std::optional<Color> overlappingShapeStrokeColor = {};
  std::optional<TextStyle> valueIndicatorTextStyle = {};
  // Unlike the optional members, mouseCursor and thumbSize below are WidgetStateProperty values,
  // so they can vary by widget state. Whether they count as set is decided by that type.
  WidgetStateProperty<MouseCursor> mouseCursor = {};
  std::optional<double> minThumbSeparation = {};
  std::optional<double> trackHeight = {};
  std::optional<SliderInteraction> allowedInteraction = {};
  std::optional<EdgeInsets> padding = {};
  std::optional<double> trackGap = {};
  WidgetStateProperty<Size> thumbSize = {};
  // As an optional bool this has three states: unset, true and false. An explicit false compares
  // unequal to an unset value.
  std::optional<bool> year2023 = {};

  // Uses std::tie to return references to all 25 members: const ones for a const theme, and
  // assignable ones otherwise. A member added to the struct but not to this list is left out of
  // anything that walks the tuple.
  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.activeTrackColor, s.inactiveTrackColor, s.secondaryActiveTrackColor, s.disabledActiveTrackColor,
                    s.disabledInactiveTrackColor, s.disabledSecondaryActiveTrackColor, s.activeTickMarkColor,
                    s.inactiveTickMarkColor, s.disabledActiveTickMarkColor, s.disabledInactiveTickMarkColor,
                    s.thumbColor, s.disabledThumbColor, s.overlayColor, s.valueIndicatorColor,
                    s.valueIndicatorStrokeColor, s.overlappingShapeStrokeColor, s.valueIndicatorTextStyle,
                    s.mouseCursor, s.minThumbSeparation, s.trackHeight, s.allowedInteraction, s.padding, s.trackGap,
                    s.thumbSize, s.year2023);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  SliderThemeData merge(const SliderThemeData& fallback) const;
  static SliderThemeData lerp(const SliderThemeData& a, const SliderThemeData& b, double t);
  // The defaulted comparison checks every member in declaration order. For example, two themes
  // that differ only in whether disabledThumbColor is set compare unequal.
  friend bool operator==(const SliderThemeData&, const SliderThemeData&) = default;
};

}  // namespace ui::material
