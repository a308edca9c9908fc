/*
 * Computes each tone on request from the stored hue and chroma; nothing is cached.
 */
#include "ui/material/color/tonal_palette.h"

#include "ui/material/color/hct_solver.h"

namespace ui::material {

uint32_t TonalPalette::tone(double tone) const { return solveHctToArgb(hue_, chroma_, tone); }

}  // namespace ui::material
