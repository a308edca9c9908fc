// Floating action buttons: colours, the elevation of each state, shape, sizes
// and the extended form. Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/box_constraints.h"
#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/widget_state_property.h"
#include "ui/input/mouse_cursor.h"
#include "ui/painting/shape_border.h"
#include "ui/text/text_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

// Every std::optional member starts as std::nullopt, so a default-built theme sets none of them.
struct FloatingActionButtonThemeData {
  std::optional<Color> backgroundColor = {};
  std::optional<Color> hoverColor = {};
  std::optional<Color> focusColor = {};
  std::optional<Color> foregroundColor = {};
  std::optional<Color> splashColor = {};
  // This is the resting elevation. The focus, hover, highlight and disabled elevations below are
  // separate optionals, so setting this one leaves those four unset.
  std::optional<double> elevation = {};
  std::optional<double> focusElevation = {};
  std::optional<double> hoverElevation = {};
  std::optional<double> highlightElevation = {};
  std::optional<double> disabledElevation = {};
  std::optional<ShapeBorder> shape = {};
  std::optional<bool> enableFeedback = {};
  std::optional<EdgeInsets> extendedPadding = {};
  std::optional<TextStyle> extendedTextStyle = {};
  std::optional<double> extendedIconLabelSpacing = {};
  // This member is not wrapped in std::optional, so whether it counts as set is decided by
  // WidgetStateProperty itself.
  WidgetStateProperty<MouseCursor> mouseCursor = {};
  std::optional<double> iconSize = {};
  std::optional<BoxConstraints> extendedSizeConstraints = {};
  std::optional<BoxConstraints> sizeConstraints = {};
  std::optional<BoxConstraints> smallSizeConstraints = {};
  std::optional<BoxConstraints> largeSizeConstraints = {};

  // Uses std::tie to return a tuple of references to all 21 members. Self is deduced from the
  // argument, so a const theme yields const references and a mutable one lets callers assign
  // through the tuple. A member added to the struct but not to this list is left out of anything
  // that walks the tuple.
  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.backgroundColor, s.hoverColor, s.focusColor, s.foregroundColor, s.splashColor, s.elevation,
                    s.focusElevation, s.hoverElevation, s.highlightElevation, s.disabledElevation, s.shape,
                    s.enableFeedback, s.extendedPadding, s.extendedTextStyle, s.extendedIconLabelSpacing,
                    s.mouseCursor, s.iconSize, s.extendedSizeConstraints, s.sizeConstraints, s.smallSizeConstraints,
                    s.largeSizeConstraints);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  FloatingActionButtonThemeData merge(const FloatingActionButtonThemeData& fallback) const;
  static FloatingActionButtonThemeData lerp(const FloatingActionButtonThemeData& a,
                                            const FloatingActionButtonThemeData& b, double t);
  // The defaulted comparison checks every member in declaration order. An unset elevation and one
  // set to 6.0 are therefore unequal, even when 6.0 is what the component would use anyway.
  friend bool operator==(const FloatingActionButtonThemeData&, const FloatingActionButtonThemeData&) = default;
};

}  // namespace ui::material
