// How elevation shows on a material 3 surface besides its shadow: the
// surface tint colour laid over the surface colour, stronger the higher the
// surface (5 % at 1 dp up to 14 % at 12 dp).
#pragma once

#include "ui/foundation/color.h"

namespace ui::material {

// The tint's opacity at `elevation`, interpolated between the specified
// levels (0, 1, 3, 6, 8, 12 dp) and constant above the last.
double surfaceTintOpacity(double elevation);
// `color` with the tint at `elevation` on top; unchanged without a tint or
// for a transparent tint.
Color applySurfaceTint(Color color, Color surfaceTint, double elevation);

}  // namespace ui::material
