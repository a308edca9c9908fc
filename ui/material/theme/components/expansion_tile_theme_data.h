// Expansion tiles: colours and shapes expanded and collapsed, paddings,
// alignment and the animation. Unset fields fall back to the component's
// defaults.
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/material/theme/animation_style.h"
#include "ui/painting/shape_border.h"
#include "ui/rendering/clip.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct ExpansionTileThemeData {
  std::optional<Color> backgroundColor = {};
  std::optional<Color> collapsedBackgroundColor = {};
  std::optional<Color> iconColor = {};
  std::optional<Color> collapsedIconColor = {};
  std::optional<Color> textColor = {};
  std::optional<Color> collapsedTextColor = {};
  std::optional<EdgeInsets> tilePadding = {};
  std::optional<AlignmentGeometry> expandedAlignment = {};
  std::optional<EdgeInsets> childrenPadding = {};
  std::optional<ShapeBorder> shape = {};
  std::optional<ShapeBorder> collapsedShape = {};
  std::optional<Clip> clipBehavior = {};
  std::optional<AnimationStyle> expansionAnimationStyle = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.backgroundColor, s.collapsedBackgroundColor, s.iconColor, s.collapsedIconColor, s.textColor,
                    s.collapsedTextColor, s.tilePadding, s.expandedAlignment, s.childrenPadding, s.shape,
                    s.collapsedShape, s.clipBehavior, s.expansionAnimationStyle);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  ExpansionTileThemeData merge(const ExpansionTileThemeData& fallback) const;
  static ExpansionTileThemeData lerp(const ExpansionTileThemeData& a, const ExpansionTileThemeData& b, double t);
  friend bool operator==(const ExpansionTileThemeData&, const ExpansionTileThemeData&) = default;
};

}  // namespace ui::material
