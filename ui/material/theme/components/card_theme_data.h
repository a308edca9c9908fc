// Cards: colour, shadow, elevation, shape, clip and the margin around them.
// Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/painting/shape_border.h"
#include "ui/rendering/clip.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct CardThemeData {
  std::optional<Color> color = {};
  std::optional<Color> shadowColor = {};
  std::optional<Color> surfaceTintColor = {};
  std::optional<double> elevation = {};
  std::optional<ShapeBorder> shape = {};
  std::optional<Clip> clipBehavior = {};
  std::optional<EdgeInsets> margin = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.color, s.shadowColor, s.surfaceTintColor, s.elevation, s.shape, s.clipBehavior, s.margin);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  CardThemeData merge(const CardThemeData& fallback) const;
  static CardThemeData lerp(const CardThemeData& a, const CardThemeData& b, double t);
  friend bool operator==(const CardThemeData&, const CardThemeData&) = default;
};

}  // namespace ui::material
