/*
 * Maps an elevation to a tint opacity by linear interpolation between neighbouring rows of a fixed
 * table, then alpha-blends the tint at that opacity over a colour.
 */
#include "ui/material/surface/elevation_overlay.h"

#include "ui/foundation/geometry.h"

#include <array>

namespace ui::material {

double surfaceTintOpacity(double elevation) {
  struct Level {
    double elevation, opacity;
  };
  static constexpr std::array<Level, 6> kLevels = {{{0, 0}, {1, 0.05}, {3, 0.08}, {6, 0.11}, {8, 0.12}, {12, 0.14}}};
  if (elevation <= 0) return 0;
  if (elevation >= kLevels.back().elevation) return kLevels.back().opacity;
  for (std::size_t i = 1; i < kLevels.size(); ++i) {
    if (elevation > kLevels[i].elevation) continue;
    const Level& lo = kLevels[i - 1];
    const Level& hi = kLevels[i];
    // For elevation 2, the loop stops at row {3, 0.08} with lo = {1, 0.05}; the fraction is (2 -
    // 1) / (3 - 1) = 0.5, which gives 0.065.
    return lerpDouble(lo.opacity, hi.opacity, (elevation - lo.elevation) / (hi.elevation - lo.elevation));
  }
  return kLevels.back().opacity;
}

Color applySurfaceTint(Color color, Color surfaceTint, double elevation) {
  if (surfaceTint.isTransparent()) return color;
  return Color::alphaBlend(surfaceTint.withOpacity(surfaceTintOpacity(elevation)), color);
}

}  // namespace ui::material
