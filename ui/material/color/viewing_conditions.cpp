/*
 * Derives the CAM16 viewing-condition factors from a white point, adapting luminance, background
 * L* and surround, and caches the standard set. make runs its steps in order, and each step uses
 * results of the earlier ones.
 */
#include "ui/material/color/viewing_conditions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui::material {
namespace {

double lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

ViewingConditions ViewingConditions::make(const Vec3& whitePoint, double adaptingLuminance, double backgroundLstar,
                                          double surround, bool discountingIlluminant) {
  // The background L* is floored at 0.1 because n below is raised to the power 0.2 and then
  // divided into, so it must not be zero.
  backgroundLstar = std::max(0.1, backgroundLstar);
  // 1. The white point in the cone space of CAM16.
  const double x = whitePoint[0], y = whitePoint[1], zw = whitePoint[2];
  const double rW = x * 0.401288 + y * 0.650173 + zw * -0.051461;
  const double gW = x * -0.250268 + y * 1.204414 + zw * 0.045854;
  const double bW = x * -0.002079 + y * 0.048952 + zw * 0.953127;
  // 2. Surround and the degree of adaptation.
  const double f = 0.8 + surround / 10.0;
  // Worked: surround 2 gives f = 1.0 and c = 0.69; surround 0 gives f = 0.8 and c = 0.525.
  const double c = f >= 0.9 ? lerp(0.59, 0.69, (f - 0.9) * 10.0) : lerp(0.525, 0.59, (f - 0.8) * 10.0);
  double d = discountingIlluminant ? 1.0 : f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
  d = std::clamp(d, 0.0, 1.0);
  const double nc = f;
  // With d = 1, each white channel multiplied by its factor comes to 100; with d = 0, every factor
  // is 1 and no adaptation applies.
  const Vec3 rgbD = {d * (100.0 / rW) + 1.0 - d, d * (100.0 / gW) + 1.0 - d, d * (100.0 / bW) + 1.0 - d};
  // 3. Luminance-level adaptation.
  const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
  const double k4 = k * k * k * k;
  const double k4F = 1.0 - k4;
  const double fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
  // 4. Background induction and the achromatic response of white.
  const double n = yFromLstar(backgroundLstar) / whitePoint[1];
  const double z = 1.48 + std::sqrt(n);
  const double nbb = 0.725 / std::pow(n, 0.2);
  const double ncb = nbb;
  const Vec3 factors = {std::pow(fl * rgbD[0] * rW / 100.0, 0.42), std::pow(fl * rgbD[1] * gW / 100.0, 0.42),
                        std::pow(fl * rgbD[2] * bW / 100.0, 0.42)};
  Vec3 rgbA;
  for (int i = 0; i < 3; ++i) rgbA[i] = 400.0 * factors[i] / (factors[i] + 27.13);
  const double aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * nbb;
  // Aggregate initialisation is positional, so this order must match the field order of
  // ViewingConditions.
  return {n, aw, nbb, ncb, c, nc, rgbD, fl, std::pow(fl, 0.25), z};
}

// Built once on first use; later calls return the same object.
const ViewingConditions& ViewingConditions::standardDefaults() {
  static const ViewingConditions conditions = make(kWhitePointD65,
                                                   (200.0 / std::numbers::pi) * yFromLstar(50.0) / 100.0, 50.0, 2.0,
                                                   false);
  return conditions;
}

}  // namespace ui::material
