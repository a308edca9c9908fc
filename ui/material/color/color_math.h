// The colour science under the material colour system: sRGB transfer
// functions, CIE XYZ, L* (tone) and the relative luminance Y. Works on plain
// 0xAARRGGBB integers so the maths stays free of painting types.
// Next: cam16.h (the appearance model) and hct.h (the colour space built on it).
#pragma once

#include <array>
#include <cstdint>

namespace ui::material {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

constexpr Vec3 kWhitePointD65 = {95.047, 100.0, 108.883};

Vec3 multiply(const Vec3& v, const Mat3& m);

uint32_t argbFromRgb(int red, int green, int blue);
constexpr int redOf(uint32_t argb) { return int((argb >> 16) & 0xFF); }
constexpr int greenOf(uint32_t argb) { return int((argb >> 8) & 0xFF); }
constexpr int blueOf(uint32_t argb) { return int(argb & 0xFF); }

// An 8-bit sRGB channel to linear light, 0..100.
double linearized(int rgbComponent);
// Linear light 0..100 to an 8-bit channel, rounded and clamped.
int delinearized(double rgbComponent);
// Linear light 0..100 to the unrounded channel value 0..255.
double trueDelinearized(double rgbComponent);

uint32_t argbFromLinrgb(const Vec3& linrgb);
Vec3 xyzFromArgb(uint32_t argb);
uint32_t argbFromXyz(double x, double y, double z);

// L* (0..100) and relative luminance Y (0..100) of the CIE Lab space.
double yFromLstar(double lstar);
double lstarFromY(double y);
double lstarFromArgb(uint32_t argb);
// The grey of tone `lstar`.
uint32_t argbFromLstar(double lstar);

double sanitizeDegrees(double degrees);
double signum(double x);

}  // namespace ui::material
