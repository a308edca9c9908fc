/*
 * Builds HCT colours in two ways. From ARGB, hue and chroma come from CAM16 and tone comes from
 * L*. From a hue, chroma and tone, the solver first picks an sRGB colour and the stored values are
 * then recomputed from it, so they can differ from the request.
 */
#include "ui/material/color/hct.h"

#include "ui/material/color/cam16.h"
#include "ui/material/color/color_math.h"
#include "ui/material/color/hct_solver.h"

namespace ui::material {

Hct::Hct(uint32_t argb) : argb_(argb) {
  const Cam16 cam = Cam16::fromArgb(argb);
  hue_ = cam.hue;
  chroma_ = cam.chroma;
  tone_ = lstarFromArgb(argb);
}

Hct Hct::fromArgb(uint32_t argb) { return Hct(argb); }

Hct Hct::from(double hue, double chroma, double tone) { return Hct(solveHctToArgb(hue, chroma, tone)); }

}  // namespace ui::material
