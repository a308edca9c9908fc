/*
 * Implements the easing curves. transform clamps t and pins the ends before any subclass runs.
 * Cubic and ThreePointCubic invert the Bézier's x to find progress, and the other curves are
 * closed formulas. namedCurves and curveByName expose the shared Curves instances by name.
 */
#include "ui/animation/curves.h"

#include "ui/foundation/names.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

double Curve::transform(double t) const {
  if (!(t > 0)) return 0.0;  // also NaN
  if (t >= 1) return 1.0;
  return transformInternal(t);
}

CurveRef Curve::flipped(CurveRef curve) {
  // A null curve is flipped as linear, so the result never wraps null.
  if (!curve) curve = Curves::linear;
  return std::make_shared<const FlippedCurve>(std::move(curve));
}

namespace {

// One coordinate of a cubic Bézier from 0 to 1 with control values p1, p2.
double bezier(double p1, double p2, double m) {
  // The endpoints are fixed at 0 and 1, so only the two control values vary.
  return 3 * p1 * (1 - m) * (1 - m) * m + 3 * p2 * (1 - m) * m * m + m * m * m;
}

double bezierSlope(double p1, double p2, double m) {
  return 3 * p1 * (1 - m) * (1 - m) + 6 * (p2 - p1) * (1 - m) * m + 3 * (1 - p2) * m * m;
}

double solveCubic(double a, double b, double c, double d, double t) {
  // Find the parameter m whose x is t: Newton's method from a good start,
  // bisection when the slope flattens out.
  double m = t;
  // Newton from m = t takes at most eight steps and gives up on a flat slope or a step outside [0,
  // 1]. For easeInOut at t 0.5, bezier(0.42, 0.58, 0.5) is exactly 0.5, so it returns bezier(0, 1,
  // 0.5) = 0.5.
  for (int i = 0; i < 8; ++i) {
    const double err = bezier(a, c, m) - t;
    if (std::abs(err) < 1e-9) return bezier(b, d, m);
    const double slope = bezierSlope(a, c, m);
    if (std::abs(slope) < 1e-6) break;
    m -= err / slope;
    if (m < 0 || m > 1) break;
  }
  // Bisection restarts on [0, 1] and relies on x rising with m; 60 halvings shrink the bracket far
  // below 1e-9.
  double lo = 0, hi = 1;
  m = t;
  for (int i = 0; i < 60; ++i) {
    const double x = bezier(a, c, m);
    if (std::abs(x - t) < 1e-9) break;
    if (x < t) lo = m;
    else hi = m;
    m = (lo + hi) / 2;
  }
  return bezier(b, d, m);
}

double bounce(double t) {
  // Four parabolas with the same factor; the last reaches 1 at t 1: 7.5625 * (0.125 / 2.75)^2 +
  // 0.984375 = 1.
  if (t < 1.0 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return 7.5625 * t * t + 0.75;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return 7.5625 * t * t + 0.9375;
  }
  t -= 2.625 / 2.75;
  return 7.5625 * t * t + 0.984375;
}

}  // namespace

double Cubic::transformInternal(double t) const { return solveCubic(a_, b_, c_, d_, t); }

double ThreePointCubic::transformInternal(double t) const {
  // Each half is rescaled into a unit square, solved as a plain cubic and scaled back. For
  // easeInOutCubicEmphasized, t 0.1 falls in the first half with scaledT 0.6.
  const bool first = t < midpoint_.dx;
  const double scaleX = first ? midpoint_.dx : 1.0 - midpoint_.dx;
  const double scaleY = first ? midpoint_.dy : 1.0 - midpoint_.dy;
  // A midpoint at an end leaves that half with no width, so it returns an end value instead of
  // dividing by zero.
  if (scaleX <= 0) return first ? 0.0 : 1.0;
  const double scaledT = (t - (first ? 0.0 : midpoint_.dx)) / scaleX;
  if (!(scaledT > 0)) return first ? 0.0 : midpoint_.dy;
  if (scaledT >= 1) return first ? midpoint_.dy : 1.0;
  if (first) {
    return solveCubic(a1_.dx / scaleX, a1_.dy / scaleY, b1_.dx / scaleX, b1_.dy / scaleY, scaledT) * scaleY;
  }
  return solveCubic((a2_.dx - midpoint_.dx) / scaleX, (a2_.dy - midpoint_.dy) / scaleY,
                    (b2_.dx - midpoint_.dx) / scaleX, (b2_.dy - midpoint_.dy) / scaleY, scaledT) *
             scaleY +
         midpoint_.dy;
}

double Interval::transformInternal(double t) const {
  // An empty or inverted interval is a step at begin. Interval(0.25, 0.75) maps t 0.5 to local 0.5
  // before the curve.
  if (end_ <= begin_) return t < begin_ ? 0.0 : 1.0;
  const double local = std::clamp((t - begin_) / (end_ - begin_), 0.0, 1.0);
  if (local == 0.0 || local == 1.0) return local;
  return curve_ ? curve_->transform(local) : local;
}

// Factor 1 gives 1 - (1 - t)^2, so t 0.5 yields 0.75.
double DecelerateCurve::transformInternal(double t) const { return 1.0 - std::pow(1.0 - t, 2 * factor_); }

double SawTooth::transformInternal(double t) const {
  // Count 3 at t 0.5 gives v 1.5 and returns 0.5; transform still returns 1 at t 1.
  if (count_ <= 0) return t;
  const double v = t * count_;
  return v - std::floor(v);
}

double ElasticCurve::transformInternal(double t) const {
  // s shifts the sine by a quarter period; the in mode moves t to t - 1 so the growing oscillation
  // sits before the end.
  const double s = period_ / 4.0;
  const double w = 2.0 * std::numbers::pi / period_;
  switch (mode_) {
    case ElasticMode::in: t -= 1.0; return -std::pow(2.0, 10.0 * t) * std::sin((t - s) * w);
    case ElasticMode::out: return std::pow(2.0, -10.0 * t) * std::sin((t - s) * w) + 1.0;
    case ElasticMode::inOut:
      t = 2.0 * t - 1.0;
      if (t < 0) return -0.5 * std::pow(2.0, 10.0 * t) * std::sin((t - s) * w);
      return std::pow(2.0, -10.0 * t) * std::sin((t - s) * w) * 0.5 + 1.0;
  }
  return t;
}

double BounceCurve::transformInternal(double t) const {
  switch (mode_) {
    // in mirrors bounce the way FlippedCurve mirrors a curve.
    case BounceMode::in: return 1.0 - bounce(1.0 - t);
    case BounceMode::out: return bounce(t);
    case BounceMode::inOut:
      if (t < 0.5) return (1.0 - bounce(1.0 - t * 2.0)) * 0.5;
      return bounce(t * 2.0 - 1.0) * 0.5 + 0.5;
  }
  return t;
}

const std::vector<NamedCurve>& namedCurves() {
  using namespace Curves;
  // Built once on the first call and returned by reference afterwards.
  static const std::vector<NamedCurve> all = {
      {"linear", linear},
      {"bounceIn", bounceIn},
      {"bounceInOut", bounceInOut},
      {"bounceOut", bounceOut},
      {"decelerate", decelerate},
      {"ease", ease},
      {"easeIn", easeIn},
      {"easeInBack", easeInBack},
      {"easeInCirc", easeInCirc},
      {"easeInCubic", easeInCubic},
      {"easeInExpo", easeInExpo},
      {"easeInOut", easeInOut},
      {"easeInOutBack", easeInOutBack},
      {"easeInOutCirc", easeInOutCirc},
      {"easeInOutCubic", easeInOutCubic},
      {"easeInOutCubicEmphasized", easeInOutCubicEmphasized},
      {"easeInOutExpo", easeInOutExpo},
      {"easeInOutQuad", easeInOutQuad},
      {"easeInOutQuart", easeInOutQuart},
      {"easeInOutQuint", easeInOutQuint},
      {"easeInOutSine", easeInOutSine},
      {"easeInQuad", easeInQuad},
      {"easeInQuart", easeInQuart},
      {"easeInQuint", easeInQuint},
      {"easeInSine", easeInSine},
      {"easeInToLinear", easeInToLinear},
      {"easeOut", easeOut},
      {"easeOutBack", easeOutBack},
      {"easeOutCirc", easeOutCirc},
      {"easeOutCubic", easeOutCubic},
      {"easeOutExpo", easeOutExpo},
      {"easeOutQuad", easeOutQuad},
      {"easeOutQuart", easeOutQuart},
      {"easeOutQuint", easeOutQuint},
      {"easeOutSine", easeOutSine},
      {"elasticIn", elasticIn},
      {"elasticInOut", elasticInOut},
      {"elasticOut", elasticOut},
      {"fastLinearToSlowEaseIn", fastLinearToSlowEaseIn},
      {"fastOutSlowIn", fastOutSlowIn},
      {"linearToEaseOut", linearToEaseOut},
      {"slowMiddle", slowMiddle},
  };
  return all;
}

CurveRef curveByName(std::string_view name) {
  // Linear scan in table order; the first match wins and no match gives nullptr.
  for (const auto& entry : namedCurves()) {
    if (namesEqualIgnoringCase(entry.name, name)) return entry.curve;
  }
  return nullptr;
}

}  // namespace ui
