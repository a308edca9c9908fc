// Data tables: row colours per state, text styles, heights, margins, spacing,
// dividers and cursors. Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/widget_state_property.h"
#include "ui/input/mouse_cursor.h"
#include "ui/painting/box_decoration.h"
#include "ui/rendering/render_flex.h"
#include "ui/text/text_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

// Fifteen fields: the four WidgetStateProperty ones resolve per widget state, and the rest are
// optionals or a shared pointer.
struct DataTableThemeData {
  // Shared and const, so themes copied from one another point at the same decoration, and none of
  // them can change it through this pointer.
  std::shared_ptr<const BoxDecoration> decoration = {};
  WidgetStateProperty<Color> dataRowColor = {};
  // The minimum and maximum row heights are separate fields, so a merge can take one from this
  // theme and the other from fallback.
  std::optional<double> dataRowMinHeight = {};
  std::optional<double> dataRowMaxHeight = {};
  std::optional<TextStyle> dataTextStyle = {};
  WidgetStateProperty<Color> headingRowColor = {};
  std::optional<double> headingRowHeight = {};
  std::optional<TextStyle> headingTextStyle = {};
  std::optional<MainAxisAlignment> headingRowAlignment = {};
  std::optional<double> horizontalMargin = {};
  std::optional<double> columnSpacing = {};
  std::optional<double> dividerThickness = {};
  std::optional<double> checkboxHorizontalMargin = {};
  WidgetStateProperty<MouseCursor> headingCellCursor = {};
  WidgetStateProperty<MouseCursor> dataRowCursor = {};

  // Lists the members in declaration order; when adding a member, keep this tie and the
  // declarations in step.
  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.decoration, s.dataRowColor, s.dataRowMinHeight, s.dataRowMaxHeight, s.dataTextStyle,
                    s.headingRowColor, s.headingRowHeight, s.headingTextStyle, s.headingRowAlignment,
                    s.horizontalMargin, s.columnSpacing, s.dividerThickness, s.checkboxHorizontalMargin,
                    s.headingCellCursor, s.dataRowCursor);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  DataTableThemeData merge(const DataTableThemeData& fallback) const;
  static DataTableThemeData lerp(const DataTableThemeData& a, const DataTableThemeData& b, double t);
  // Defaulted, so decoration is compared by pointer, not by contents: two themes holding equal
  // decorations in separate allocations compare unequal.
  friend bool operator==(const DataTableThemeData&, const DataTableThemeData&) = default;
};

}  // namespace ui::material
