// Chips: colours per state, elevation, shape, padding, label style and icon
// colours. Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/box_constraints.h"
#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/widget_state_property.h"
#include "ui/painting/border.h"
#include "ui/painting/shape_border.h"
#include "ui/text/text_style.h"
#include "ui/widgets/scopes/media_query.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

// Nineteen of the twenty fields are optionals that start empty; color is a WidgetStateProperty, so
// it is resolved per widget state rather than held as one fixed colour.
struct ChipThemeData {
  WidgetStateProperty<Color> color = {};
  std::optional<Color> backgroundColor = {};
  std::optional<Color> shadowColor = {};
  std::optional<Color> surfaceTintColor = {};
  std::optional<double> elevation = {};
  std::optional<ShapeBorder> shape = {};
  std::optional<EdgeInsets> padding = {};
  std::optional<EdgeInsets> labelPadding = {};
  std::optional<TextStyle> labelStyle = {};
  std::optional<Color> disabledColor = {};
  std::optional<Color> selectedColor = {};
  std::optional<Color> checkmarkColor = {};
  std::optional<Color> deleteIconColor = {};
  std::optional<BorderSide> side = {};
  std::optional<Brightness> brightness = {};
  std::optional<Color> selectedShadowColor = {};
  // An optional bool has three states (empty, true and false), and an explicit false is a set
  // value, not an unset one.
  std::optional<bool> showCheckmark = {};
  std::optional<double> pressElevation = {};
  std::optional<BoxConstraints> avatarBoxConstraints = {};
  std::optional<BoxConstraints> deleteIconBoxConstraints = {};

  // Returns one reference per field, in declaration order; Self lets the same code serve const and
  // non-const themes. A field left out of this tie is unseen by any code that walks the tuple.
  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.color, s.backgroundColor, s.shadowColor, s.surfaceTintColor, s.elevation, s.shape, s.padding,
                    s.labelPadding, s.labelStyle, s.disabledColor, s.selectedColor, s.checkmarkColor,
                    s.deleteIconColor, s.side, s.brightness, s.selectedShadowColor, s.showCheckmark, s.pressElevation,
                    s.avatarBoxConstraints, s.deleteIconBoxConstraints);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  ChipThemeData merge(const ChipThemeData& fallback) const;
  // Static, so both endpoints are explicit arguments and the result is a new theme.
  static ChipThemeData lerp(const ChipThemeData& a, const ChipThemeData& b, double t);
  // Defaulted, so it compares all twenty members in declaration order, including any that fields()
  // might leave out.
  friend bool operator==(const ChipThemeData&, const ChipThemeData&) = default;
};

}  // namespace ui::material
