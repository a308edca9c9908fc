// The surroundings the CAM16 appearance model assumes: white point, adapting
// luminance, background and surround. The material colour system uses one
// fixed set, standardDefaults(); the derived factors are computed once.
#pragma once

#include "ui/material/color/color_math.h"

namespace ui::material {

struct ViewingConditions {
  double n = 0;
  double aw = 0;
  double nbb = 0;
  double ncb = 0;
  double c = 0;
  double nc = 0;
  Vec3 rgbD = {};
  double fl = 0;
  double fLRoot = 0;
  double z = 0;

  static ViewingConditions make(const Vec3& whitePoint, double adaptingLuminance, double backgroundLstar,
                                double surround, bool discountingIlluminant);
  // sRGB white, a mid-grey background at L* 50, average surround.
  static const ViewingConditions& standardDefaults();
};

}  // namespace ui::material
