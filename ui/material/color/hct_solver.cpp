/*
 * Finds the sRGB colour for a requested HCT hue, chroma and tone, where the tone fixes a luminance
 * Y. findResultByJ first runs a Newton iteration on CAM16 lightness that inverts the appearance
 * model, looking for an exact in-gamut match. If that fails, bisectToLimit searches the polygon
 * where the RGB cube meets the plane of that Y for the boundary colour of the target hue. The
 * shared matrices and channel planes are built once, on first use.
 */
#include "ui/material/color/hct_solver.h"

#include "ui/material/color/color_math.h"
#include "ui/material/color/viewing_conditions.h"

#include <cmath>
#include <numbers>

namespace ui::material {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Vec3 kYFromLinrgb = {0.2126, 0.7152, 0.0722};

// The matrices between linear sRGB (0..100) and the discounted, FL-scaled
// cone responses of the standard viewing conditions, and the sRGB channel
// planes (linear values where an 8-bit channel changes), derived once.
struct SolverTables {
  // Maps linear sRGB straight to adapted cone responses, with each channel's adaptation factor and
  // FL folded in, so hueOf needs a single multiply.
  Mat3 scaledDiscountFromLinrgb;
  Mat3 linrgbFromScaledDiscount;
  // Linear values at the halfway points between consecutive 8-bit channel values; plane i
  // separates channel value i from i + 1.
  std::array<double, 255> criticalPlanes;
};

Mat3 inverse(const Mat3& m) {
  // r is the adjugate of m divided by its determinant, with the determinant expanded along the
  // first row.
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  Mat3 r;
  r[0] = {(m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det, (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det,
          (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det};
  r[1] = {(m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det, (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det,
          (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det};
  r[2] = {(m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det, (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det,
          (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det};
  return r;
}

SolverTables makeTables() {
  constexpr Mat3 srgbToXyz = {{
      {0.41233895, 0.35762064, 0.18051042},
      {0.2126, 0.7152, 0.0722},
      {0.01932141, 0.11916382, 0.95034478},
  }};
  constexpr Mat3 xyzToCam16 = {{
      {0.401288, 0.650173, -0.051461},
      {-0.250268, 1.204414, 0.045854},
      {-0.002079, 0.048952, 0.953127},
  }};
  const ViewingConditions& vc = ViewingConditions::standardDefaults();
  SolverTables t;
  for (int i = 0; i < 3; ++i) {
    // Row i of the product is scaled by that channel's adaptation factor times FL / 100, matching
    // step 2 of the forward CAM16 conversion.
    const double scale = vc.fl * vc.rgbD[i] / 100.0;
    for (int j = 0; j < 3; ++j) {
      double sum = 0;
      for (int k = 0; k < 3; ++k) sum += xyzToCam16[i][k] * srgbToXyz[k][j];
      t.scaledDiscountFromLinrgb[i][j] = scale * sum;
    }
  }
  t.linrgbFromScaledDiscount = inverse(t.scaledDiscountFromLinrgb);
  for (int i = 0; i < 255; ++i) {
    const double normalized = (i + 0.5) / 255.0;
    t.criticalPlanes[i] = 100.0 * (normalized <= 0.040449936 ? normalized / 12.92
                                                             : std::pow((normalized + 0.055) / 1.055, 2.4));
  }
  return t;
}

const SolverTables& tables() {
  // A function-local static is built once, on the first call, and its initialisation is
  // thread-safe in standard C++.
  static const SolverTables t = makeTables();
  return t;
}

// Adding 8 pi first keeps the fmod argument positive for angles down to -8 pi, so the result lies
// in 0..2 pi.
double sanitizeRadians(double angle) { return std::fmod(angle + kPi * 8, kPi * 2); }

double chromaticAdaptation(double component) {
  const double af = std::pow(std::abs(component), 0.42);
  return signum(component) * 400.0 * af / (af + 27.13);
}

double inverseChromaticAdaptation(double adapted) {
  const double adaptedAbs = std::abs(adapted);
  // The max with 0 keeps the base non-negative before the fractional power.
  const double base = std::max(0.0, 27.13 * adaptedAbs / (400.0 - adaptedAbs));
  return signum(adapted) * std::pow(base, 1.0 / 0.42);
}

// The CAM16 hue (radians) of a linear sRGB colour.
double hueOf(const Vec3& linrgb) {
  const Vec3 scaled = multiply(linrgb, tables().scaledDiscountFromLinrgb);
  const double rA = chromaticAdaptation(scaled[0]);
  const double gA = chromaticAdaptation(scaled[1]);
  const double bA = chromaticAdaptation(scaled[2]);
  const double a = (11.0 * rA + -12.0 * gA + bA) / 11.0;
  const double b = (rA + gA - 2.0 * bA) / 9.0;
  return std::atan2(b, a);
}

// True when b is reached before c going round the circle in the positive direction from a.
bool areInCyclicOrder(double a, double b, double c) { return sanitizeRadians(b - a) < sanitizeRadians(c - a); }

bool isBounded(double x) { return 0.0 <= x && x <= 100.0; }

// The n-th of the 12 edges of the RGB cube crossed by the plane of luminance
// y, as a point on it; {-1,-1,-1} when the edge misses the plane.
Vec3 nthVertex(double y, int n) {
  const double kR = kYFromLinrgb[0], kG = kYFromLinrgb[1], kB = kYFromLinrgb[2];
  // n picks one of the 12 edges: n / 4 chooses the free channel (r, then g, then b), n % 4 fixes
  // the other two at 0 or 100, and the free channel is solved from the luminance equation.
  const double coordA = n % 4 <= 1 ? 0.0 : 100.0;
  const double coordB = n % 2 == 0 ? 0.0 : 100.0;
  if (n < 4) {
    const double g = coordA, b = coordB, r = (y - g * kG - b * kB) / kR;
    // For example, y = 50 on edge 0 (g = b = 0) needs r = 50 / 0.2126, about 235, which is beyond
    // 100, so that edge is missed.
    return isBounded(r) ? Vec3{r, g, b} : Vec3{-1, -1, -1};
  }
  if (n < 8) {
    const double b = coordA, r = coordB, g = (y - r * kR - b * kB) / kG;
    return isBounded(g) ? Vec3{r, g, b} : Vec3{-1, -1, -1};
  }
  const double r = coordA, g = coordB, b = (y - r * kR - g * kG) / kB;
  return isBounded(b) ? Vec3{r, g, b} : Vec3{-1, -1, -1};
}

// The two vertices of the constant-luminance polygon whose hues bracket the
// target hue.
std::array<Vec3, 2> bisectToSegment(double y, double targetHue) {
  Vec3 left = {-1, -1, -1}, right = left;
  double leftHue = 0, rightHue = 0;
  bool initialized = false, uncut = true;
  for (int n = 0; n < 12; ++n) {
    const Vec3 mid = nthVertex(y, n);
    // A missed edge returns -1 in every slot, so checking one coordinate is enough.
    if (mid[0] < 0) continue;
    const double midHue = hueOf(mid);
    if (!initialized) {
      left = right = mid;
      leftHue = rightHue = midHue;
      initialized = true;
      continue;
    }
    // The first two vertices found always form the segment; after that, a vertex replaces an end
    // only when it lies inside the current arc, so the arc keeps shrinking around the target hue.
    if (uncut || areInCyclicOrder(leftHue, midHue, rightHue)) {
      uncut = false;
      if (areInCyclicOrder(leftHue, targetHue, midHue)) {
        right = mid;
        rightHue = midHue;
      } else {
        left = mid;
        leftHue = midHue;
      }
    }
  }
  return {left, right};
}

Vec3 midpoint(const Vec3& a, const Vec3& b) { return {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2}; }

// The point of segment source..target whose `axis` coordinate is `coordinate`.
Vec3 setCoordinate(const Vec3& source, double coordinate, const Vec3& target, int axis) {
  const double t = (coordinate - source[axis]) / (target[axis] - source[axis]);
  return {source[0] + (target[0] - source[0]) * t, source[1] + (target[1] - source[1]) * t,
          source[2] + (target[2] - source[2]) * t};
}

// Plane k lies at channel value k + 0.5, so these give the planes just below and above a
// fractional channel value; for example, 10.2 gives planes 9 and 10.
int criticalPlaneBelow(double x) { return int(std::floor(x - 0.5)); }
int criticalPlaneAbove(double x) { return int(std::ceil(x - 0.5)); }

// The most chromatic colour of luminance y and the target hue: narrows the
// bracketing segment down to neighbouring channel planes on each axis.
Vec3 bisectToLimit(double y, double targetHue) {
  auto [left, right] = bisectToSegment(y, targetHue);
  double leftHue = hueOf(left);
  for (int axis = 0; axis < 3; ++axis) {
    // An axis where both ends agree has no planes to cross.
    if (left[axis] == right[axis]) continue;
    int lPlane, rPlane;
    if (left[axis] < right[axis]) {
      lPlane = criticalPlaneBelow(trueDelinearized(left[axis]));
      rPlane = criticalPlaneAbove(trueDelinearized(right[axis]));
    } else {
      lPlane = criticalPlaneAbove(trueDelinearized(left[axis]));
      rPlane = criticalPlaneBelow(trueDelinearized(right[axis]));
    }
    // Each axis gets at most 8 halvings, stopping once the ends sit on adjacent planes.
    for (int i = 0; i < 8; ++i) {
      if (std::abs(rPlane - lPlane) <= 1) break;
      const int mPlane = int(std::floor((lPlane + rPlane) / 2.0));
      // The midpoint is placed exactly on a channel plane, so along this axis it sits halfway
      // between two 8-bit levels.
      const Vec3 mid = setCoordinate(left, tables().criticalPlanes[mPlane], right, axis);
      const double midHue = hueOf(mid);
      if (areInCyclicOrder(leftHue, targetHue, midHue)) {
        right = mid;
        rPlane = mPlane;
      } else {
        left = mid;
        leftHue = midHue;
        lPlane = mPlane;
      }
    }
  }
  // The answer is the midpoint of the segment after it has been narrowed along each axis.
  return midpoint(left, right);
}

// Newton's method on CAM16 lightness J for an in-gamut answer; 0 when the
// requested colour is outside sRGB.
uint32_t findResultByJ(double hueRadians, double chroma, double y) {
  const ViewingConditions& vc = ViewingConditions::standardDefaults();
  // Starting guess for J from Y; for example, Y = 18.4 (tone 50) gives about 47.
  double j = std::sqrt(y) * 11.0;
  const double tInnerCoeff = 1 / std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
  const double eHue = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
  const double p1 = eHue * (50000.0 / 13.0) * vc.nc * vc.ncb;
  const double hSin = std::sin(hueRadians);
  const double hCos = std::cos(hueRadians);
  for (int round = 0; round < 5; ++round) {
    const double jNormalized = j / 100.0;
    // alpha is derived from chroma = alpha * sqrt(J / 100), the inverse of the forward model's
    // chroma step.
    const double alpha = chroma == 0.0 || j == 0.0 ? 0.0 : chroma / std::sqrt(jNormalized);
    const double t = std::pow(alpha * tInnerCoeff, 1.0 / 0.9);
    const double ac = vc.aw * std::pow(jNormalized, 1.0 / vc.c / vc.z);
    const double p2 = ac / vc.nbb;
    // gamma is the a/b radius solved back from t, and a and b are its projections on the hue
    // angle.
    const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11 * t * hCos + 108.0 * t * hSin);
    const double a = gamma * hCos;
    const double b = gamma * hSin;
    const double rA = (460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0;
    const double gA = (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0;
    const double bA = (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0;
    const Vec3 scaled = {inverseChromaticAdaptation(rA), inverseChromaticAdaptation(gA),
                         inverseChromaticAdaptation(bA)};
    const Vec3 linrgb = multiply(scaled, tables().linrgbFromScaledDiscount);
    // A negative channel means the request lies outside sRGB at this J; 0 reports failure, and it
    // can never be a real result because results always carry 0xFF alpha.
    if (linrgb[0] < 0 || linrgb[1] < 0 || linrgb[2] < 0) return 0;
    const double fnj = kYFromLinrgb[0] * linrgb[0] + kYFromLinrgb[1] * linrgb[1] + kYFromLinrgb[2] * linrgb[2];
    if (fnj <= 0) return 0;
    // Accepts after the fifth round or once the luminance is within 0.002 of the target; channels
    // may exceed 100 by up to 0.01 to allow for rounding.
    if (round == 4 || std::abs(fnj - y) < 0.002) {
      if (linrgb[0] > 100.01 || linrgb[1] > 100.01 || linrgb[2] > 100.01) return 0;
      return argbFromLinrgb(linrgb);
    }
    // 2 * fn(j) / j approximates fn'(j).
    j = j - (fnj - y) * j / (2 * fnj);
  }
  return 0;
}

}  // namespace

uint32_t solveHctToArgb(double hueDegrees, double chroma, double lstar) {
  // Greys, black and white need no hue, so achromatic requests and tones at the extremes go
  // straight to the grey of that tone.
  if (chroma < 0.0001 || lstar < 0.0001 || lstar > 99.9999) return argbFromLstar(lstar);
  hueDegrees = sanitizeDegrees(hueDegrees);
  const double hueRadians = hueDegrees / 180 * kPi;
  const double y = yFromLstar(lstar);
  // An exact match of hue, chroma and tone is tried first; only if it fails does the result fall
  // back to the gamut boundary, which keeps the hue and tone but lowers the chroma.
  if (const uint32_t exact = findResultByJ(hueRadians, chroma, y); exact != 0) return exact;
  return argbFromLinrgb(bisectToLimit(y, hueRadians));
}

}  // namespace ui::material
