/*
 * Implements the colour conversions over plain ARGB integers. sRGB channels pass through the sRGB
 * transfer curve to linear light on a 0..100 scale, then through a 3x3 matrix to XYZ. The Lab f
 * function maps luminance Y to L* and back. Delinearizing rounds and clamps to 8 bits, so a round
 * trip through ARGB loses precision.
 */
#include "ui/material/color/color_math.h"

#include <algorithm>
#include <cmath>

namespace ui::material {
namespace {

constexpr Mat3 kSrgbToXyz = {{
    {0.41233895, 0.35762064, 0.18051042},
    {0.2126, 0.7152, 0.0722},
    {0.01932141, 0.11916382, 0.95034478},
}};

constexpr Mat3 kXyzToSrgb = {{
    {3.2413774792388685, -1.5376652402851851, -0.49885366846268053},
    {-0.9691452513005321, 1.8758853451067872, 0.04156585616912061},
    {0.05562093689691305, -0.20395524564742123, 1.0571799111220335},
}};

// Below epsilon (216/24389, about 0.00886) Lab uses a straight line of slope kappa/116 in place of
// the cube root, so the curve has no infinite slope at 0.
constexpr double kEpsilon = 216.0 / 24389.0;
constexpr double kKappa = 24389.0 / 27.0;

double labF(double t) { return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16) / 116; }

double labInvf(double ft) {
  const double ft3 = ft * ft * ft;
  return ft3 > kEpsilon ? ft3 : (116 * ft - 16) / kKappa;
}

}  // namespace

// Each result component is the dot product of one row of m with v, so this computes m times v with
// v as a column.
Vec3 multiply(const Vec3& v, const Mat3& m) {
  return {v[0] * m[0][0] + v[1] * m[0][1] + v[2] * m[0][2], v[0] * m[1][0] + v[1] * m[1][1] + v[2] * m[1][2],
          v[0] * m[2][0] + v[1] * m[2][1] + v[2] * m[2][2]};
}

uint32_t argbFromRgb(int red, int green, int blue) {
  // Each channel is masked to 8 bits, so out-of-range input wraps instead of clamping (256 becomes
  // 0), and alpha is always 0xFF.
  return 0xFF000000u | (uint32_t(red & 0xFF) << 16) | (uint32_t(green & 0xFF) << 8) | uint32_t(blue & 0xFF);
}

double linearized(int rgbComponent) {
  const double normalized = rgbComponent / 255.0;
  // This is the linear segment near black; above the threshold the 2.4 power curve applies, and
  // both are scaled to 0..100.
  if (normalized <= 0.040449936) return normalized / 12.92 * 100.0;
  return std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

double trueDelinearized(double rgbComponent) {
  const double normalized = rgbComponent / 100.0;
  const double delinearized = normalized <= 0.0031308 ? normalized * 12.92
                                                      : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
  return delinearized * 255.0;
}

int delinearized(double rgbComponent) {
  // Halves round up, as the reference rounding does.
  return std::clamp(int(std::floor(trueDelinearized(rgbComponent) + 0.5)), 0, 255);
}

uint32_t argbFromLinrgb(const Vec3& linrgb) {
  return argbFromRgb(delinearized(linrgb[0]), delinearized(linrgb[1]), delinearized(linrgb[2]));
}

Vec3 xyzFromArgb(uint32_t argb) {
  const Vec3 linear = {linearized(redOf(argb)), linearized(greenOf(argb)), linearized(blueOf(argb))};
  return multiply(linear, kSrgbToXyz);
}

uint32_t argbFromXyz(double x, double y, double z) {
  const Vec3 linear = multiply({x, y, z}, kXyzToSrgb);
  return argbFromLinrgb(linear);
}

double yFromLstar(double lstar) { return 100.0 * labInvf((lstar + 16.0) / 116.0); }

double lstarFromY(double y) { return labF(y / 100.0) * 116.0 - 16.0; }

// Only the Y component of XYZ is used, so tone depends on luminance alone.
double lstarFromArgb(uint32_t argb) { return 116.0 * labF(xyzFromArgb(argb)[1] / 100.0) - 16.0; }

uint32_t argbFromLstar(double lstar) {
  const int component = delinearized(yFromLstar(lstar));
  // Equal channels give a neutral grey whose luminance matches yFromLstar(lstar) up to 8-bit
  // rounding.
  return argbFromRgb(component, component, component);
}

double sanitizeDegrees(double degrees) {
  degrees = std::fmod(degrees, 360.0);
  // fmod keeps the sign of its input, so -30 stays -30 and is then moved to 330, while 720 gives
  // 0.
  return degrees < 0 ? degrees + 360.0 : degrees;
}

double signum(double x) { return x < 0 ? -1.0 : (x == 0 ? 0.0 : 1.0); }

}  // namespace ui::material
