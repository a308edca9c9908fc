// Badges: colours, text style, padding, placement and the small and large
// sizes. Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/geometry.h"
#include "ui/text/text_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct BadgeThemeData {
  std::optional<Color> backgroundColor = {};
  std::optional<Color> textColor = {};
  std::optional<TextStyle> textStyle = {};
  std::optional<EdgeInsets> padding = {};
  std::optional<AlignmentGeometry> alignment = {};
  std::optional<Offset> offset = {};
  std::optional<double> smallSize = {};
  std::optional<double> largeSize = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.backgroundColor, s.textColor, s.textStyle, s.padding, s.alignment, s.offset, s.smallSize,
                    s.largeSize);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  BadgeThemeData merge(const BadgeThemeData& fallback) const;
  static BadgeThemeData lerp(const BadgeThemeData& a, const BadgeThemeData& b, double t);
  friend bool operator==(const BadgeThemeData&, const BadgeThemeData&) = default;
};

}  // namespace ui::material
