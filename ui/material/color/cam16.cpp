/*
 * Converts an ARGB colour into CAM16 appearance values under the given viewing conditions. The
 * colour goes to XYZ and then to cone responses, which are adapted and compressed per channel.
 * Opponent axes built from those responses give the hue. Lightness, brightness, chroma,
 * colourfulness and saturation then follow from the axes and the conditions' constants.
 */
#include "ui/material/color/cam16.h"

#include <cmath>
#include <numbers>

namespace ui::material {

Cam16 Cam16::fromArgb(uint32_t argb, const ViewingConditions& vc) {
  // 1. Linear sRGB to XYZ, then to the CAM16 cone responses.
  const Vec3 xyz = xyzFromArgb(argb);
  const double x = xyz[0], y = xyz[1], z = xyz[2];
  const double rC = 0.401288 * x + 0.650173 * y - 0.051461 * z;
  const double gC = -0.250268 * x + 1.204414 * y + 0.045854 * z;
  const double bC = -0.002079 * x + 0.048952 * y + 0.953127 * z;
  // 2. Chromatic adaptation and the compressed responses.
  const double rD = vc.rgbD[0] * rC, gD = vc.rgbD[1] * gC, bD = vc.rgbD[2] * bC;
  const double rAF = std::pow(vc.fl * std::abs(rD) / 100.0, 0.42);
  const double gAF = std::pow(vc.fl * std::abs(gD) / 100.0, 0.42);
  const double bAF = std::pow(vc.fl * std::abs(bD) / 100.0, 0.42);
  // The power is taken of the absolute value, so signum puts the sign back and negative cone
  // responses stay negative after compression.
  const double rA = signum(rD) * 400.0 * rAF / (rAF + 27.13);
  const double gA = signum(gD) * 400.0 * gAF / (gAF + 27.13);
  const double bA = signum(bD) * 400.0 * bAF / (bAF + 27.13);
  // 3. Opponent axes and hue.
  const double a = (11.0 * rA + -12.0 * gA + bA) / 11.0;
  const double b = (rA + gA - 2.0 * bA) / 9.0;
  const double u = (20.0 * rA + 20.0 * gA + 21.0 * bA) / 20.0;
  const double p2 = (40.0 * rA + 20.0 * gA + bA) / 20.0;
  const double atanDegrees = std::atan2(b, a) * 180.0 / std::numbers::pi;
  // atan2 gives -180..180 degrees, so negative angles are moved up one turn; for example -30
  // becomes 330.
  const double hue = atanDegrees < 0 ? atanDegrees + 360.0 : atanDegrees >= 360 ? atanDegrees - 360.0 : atanDegrees;
  // 4. Lightness, brightness, chroma.
  const double ac = p2 * vc.nbb;
  const double j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);
  const double q = 4.0 / vc.c * std::sqrt(j / 100.0) * (vc.aw + 4.0) * vc.fLRoot;
  const double huePrime = hue < 20.14 ? hue + 360 : hue;
  const double eHue = 0.25 * (std::cos(huePrime * std::numbers::pi / 180.0 + 2.0) + 3.8);
  const double p1 = 50000.0 / 13.0 * eHue * vc.nc * vc.ncb;
  // t grows with the distance from the grey axis in the a/b plane, weighted by the hue's
  // eccentricity; when a and b are both 0, t, alpha, chroma, m and s all come out 0.
  const double t = p1 * std::sqrt(a * a + b * b) / (u + 0.305);
  const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
  const double chroma = alpha * std::sqrt(j / 100.0);
  const double m = chroma * vc.fLRoot;
  const double s = 50.0 * std::sqrt(alpha * vc.c / (vc.aw + 4.0));
  // The field order matches Cam16's declaration: hue, chroma, j, q, m, s.
  return {hue, chroma, j, q, m, s};
}

}  // namespace ui::material
