// The CAM16 colour appearance model: hue, chroma and lightness of a colour as
// seen under given viewing conditions. HCT takes its hue and chroma from here.
#pragma once

#include "ui/material/color/viewing_conditions.h"

#include <cstdint>

namespace ui::material {

struct Cam16 {
  double hue = 0;     // degrees, 0..360
  double chroma = 0;  // colourfulness relative to white
  double j = 0;       // lightness
  double q = 0;       // brightness
  double m = 0;       // colourfulness
  double s = 0;       // saturation

  static Cam16 fromArgb(uint32_t argb, const ViewingConditions& conditions = ViewingConditions::standardDefaults());
};

}  // namespace ui::material
