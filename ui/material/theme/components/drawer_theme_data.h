// Drawers: colour, scrim, elevation, shape (start and end), width and clip.
// Unset fields fall back to the component's defaults.
#pragma once

#include "ui/foundation/color.h"
#include "ui/painting/shape_border.h"
#include "ui/rendering/clip.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct DrawerThemeData {
  std::optional<Color> backgroundColor = {};
  std::optional<Color> scrimColor = {};
  std::optional<double> elevation = {};
  std::optional<Color> shadowColor = {};
  std::optional<Color> surfaceTintColor = {};
  std::optional<ShapeBorder> shape = {};
  std::optional<ShapeBorder> endShape = {};
  std::optional<double> width = {};
  std::optional<Clip> clipBehavior = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.backgroundColor, s.scrimColor, s.elevation, s.shadowColor, s.surfaceTintColor, s.shape,
                    s.endShape, s.width, s.clipBehavior);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  DrawerThemeData merge(const DrawerThemeData& fallback) const;
  static DrawerThemeData lerp(const DrawerThemeData& a, const DrawerThemeData& b, double t);
  friend bool operator==(const DrawerThemeData&, const DrawerThemeData&) = default;
};

}  // namespace ui::material
