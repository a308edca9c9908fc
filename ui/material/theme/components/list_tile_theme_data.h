// List tiles: colours, shape, padding, text styles, gaps and heights, density,
// control placement. Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/widget_options.h"
#include "ui/foundation/widget_state_property.h"
#include "ui/input/mouse_cursor.h"
#include "ui/material/theme/visual_density.h"
#include "ui/painting/shape_border.h"
#include "ui/text/text_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

// Every std::optional member starts as std::nullopt, so a default-built theme sets none of them.
struct ListTileThemeData {
  std::optional<Color> tileColor = {};
  std::optional<Color> selectedTileColor = {};
  std::optional<Color> selectedColor = {};
  std::optional<Color> iconColor = {};
  std::optional<Color> textColor = {};
  std::optional<ShapeBorder> shape = {};
  std::optional<EdgeInsets> contentPadding = {};
  // As an optional bool this has three states: unset, true and false. An explicit false is a
  // setting of its own and compares unequal to unset. dense below works the same way.
  std::optional<bool> isThreeLine = {};
  std::optional<VisualDensity> visualDensity = {};
  std::optional<TextStyle> titleTextStyle = {};
  std::optional<TextStyle> subtitleTextStyle = {};
  std::optional<TextStyle> leadingAndTrailingTextStyle = {};
  std::optional<double> minVerticalPadding = {};
  std::optional<bool> enableFeedback = {};
  std::optional<bool> dense = {};
  std::optional<double> horizontalTitleGap = {};
  std::optional<double> minLeadingWidth = {};
  std::optional<double> minTileHeight = {};
  // This member is not wrapped in std::optional, so whether it counts as set is decided by
  // WidgetStateProperty itself.
  WidgetStateProperty<MouseCursor> mouseCursor = {};
  std::optional<ListTileControlAffinity> controlAffinity = {};
  std::optional<ListTileStyle> style = {};
  std::optional<ListTileTitleAlignment> titleAlignment = {};

  // Uses std::tie to return references to all 22 members: const ones for a const theme, and
  // assignable ones otherwise. A new member must be added here too, or anything that walks the
  // tuple will skip it.
  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.tileColor, s.selectedTileColor, s.selectedColor, s.iconColor, s.textColor, s.shape,
                    s.contentPadding, s.isThreeLine, s.visualDensity, s.titleTextStyle, s.subtitleTextStyle,
                    s.leadingAndTrailingTextStyle, s.minVerticalPadding, s.enableFeedback, s.dense,
                    s.horizontalTitleGap, s.minLeadingWidth, s.minTileHeight, s.mouseCursor, s.controlAffinity,
                    s.style, s.titleAlignment);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  ListTileThemeData merge(const ListTileThemeData& fallback) const;
  static ListTileThemeData lerp(const ListTileThemeData& a, const ListTileThemeData& b, double t);
  // The defaulted comparison checks all members in declaration order. A theme with tileColor unset
  // and one with tileColor set are unequal whatever the set value is.
  friend bool operator==(const ListTileThemeData&, const ListTileThemeData&) = default;
};

}  // namespace ui::material
