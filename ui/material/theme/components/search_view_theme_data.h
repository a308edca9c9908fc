// Search views: colours, elevation, header styles and height, shape, side, size
// and padding. Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/box_constraints.h"
#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/painting/border.h"
#include "ui/painting/shape_border.h"
#include "ui/text/text_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct SearchViewThemeData {
  std::optional<Color> backgroundColor = {};
  std::optional<Color> surfaceTintColor = {};
  std::optional<Color> dividerColor = {};
  std::optional<double> elevation = {};
  std::optional<TextStyle> headerTextStyle = {};
  std::optional<TextStyle> headerHintStyle = {};
  std::optional<ShapeBorder> shape = {};
  std::optional<BorderSide> side = {};
  std::optional<BoxConstraints> constraints = {};
  std::optional<double> headerHeight = {};
  std::optional<EdgeInsets> padding = {};
  std::optional<EdgeInsets> barPadding = {};
  std::optional<bool> shrinkWrap = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.backgroundColor, s.surfaceTintColor, s.dividerColor, s.elevation, s.headerTextStyle,
                    s.headerHintStyle, s.shape, s.side, s.constraints, s.headerHeight, s.padding, s.barPadding,
                    s.shrinkWrap);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  SearchViewThemeData merge(const SearchViewThemeData& fallback) const;
  static SearchViewThemeData lerp(const SearchViewThemeData& a, const SearchViewThemeData& b, double t);
  friend bool operator==(const SearchViewThemeData&, const SearchViewThemeData&) = default;
};

}  // namespace ui::material
