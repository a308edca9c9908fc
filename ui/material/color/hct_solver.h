// Finds the sRGB colour of a given HCT hue, chroma and tone: the colour of
// that tone whose CAM16 hue matches and whose chroma is as close as sRGB
// allows. Next: hct.h (the value type that uses it).
#pragma once

#include <cstdint>

namespace ui::material {

// The 0xFFRRGGBB colour nearest to (hue, chroma, tone); the tone is kept
// exactly where it can be, chroma is given up first.
uint32_t solveHctToArgb(double hueDegrees, double chroma, double lstar);

}  // namespace ui::material
