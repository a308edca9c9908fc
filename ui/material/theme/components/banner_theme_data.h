// Banners: colours, elevation, divider, padding and text style. Unset fields
// fall back to the component's defaults.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/text/text_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct MaterialBannerThemeData {
  std::optional<Color> backgroundColor = {};
  std::optional<Color> surfaceTintColor = {};
  std::optional<Color> shadowColor = {};
  std::optional<Color> dividerColor = {};
  std::optional<double> elevation = {};
  std::optional<EdgeInsets> padding = {};
  std::optional<EdgeInsets> leadingPadding = {};
  std::optional<TextStyle> contentTextStyle = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.backgroundColor, s.surfaceTintColor, s.shadowColor, s.dividerColor, s.elevation, s.padding,
                    s.leadingPadding, s.contentTextStyle);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  MaterialBannerThemeData merge(const MaterialBannerThemeData& fallback) const;
  static MaterialBannerThemeData lerp(const MaterialBannerThemeData& a, const MaterialBannerThemeData& b, double t);
  friend bool operator==(const MaterialBannerThemeData&, const MaterialBannerThemeData&) = default;
};

}  // namespace ui::material
