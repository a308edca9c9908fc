/*
 * Shifts minimum width and height by baseSizeAdjustment(), clamped to [0, max]; compact (-2) turns
 * a 48 minimum under a 100 maximum into 40.
 */
#include "ui/material/theme/visual_density.h"

#include <algorithm>

namespace ui::material {

BoxConstraints VisualDensity::effectiveConstraints(const BoxConstraints& constraints) const {
  const Offset delta = baseSizeAdjustment();
  BoxConstraints out = constraints;
  out.minWidth = std::clamp(constraints.minWidth + delta.dx, 0.0, constraints.maxWidth);
  out.minHeight = std::clamp(constraints.minHeight + delta.dy, 0.0, constraints.maxHeight);
  return out;
}

}  // namespace ui::material
