// Curves against their standard definitions at sample points.
#include "ui/animation/curves.h"

#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

namespace ui {
namespace {

// A point of the Bézier (0,0) (a,b) (c,d) (1,1) at parameter m.
std::pair<double, double> bezierPoint(const Cubic& c, double m) {
  // A cubic Bézier coordinate whose end points are 0 and 1: the (1-m)^3 term drops out, so at m =
  // 0.5 this is 0.375 * p1 + 0.375 * p2 + 0.125.
  auto coord = [m](double p1, double p2) {
    return 3 * p1 * (1 - m) * (1 - m) * m + 3 * p2 * (1 - m) * m * m + m * m * m;
  };
  // x comes from a and c, y from b and d, so the control points are (a, b) and (c, d).
  return {coord(c.a(), c.c()), coord(c.b(), c.d())};
}

TEST(Curves, EveryCubicFollowsItsBezier) {
  int cubics = 0;
  for (const auto& [name, curve] : namedCurves()) {
    // Only curves that are Cubic can be checked against the formula; every other named curve is
    // skipped.
    const auto* cubic = dynamic_cast<const Cubic*>(curve.get());
    if (!cubic) continue;
    ++cubics;
    for (double m = 0.02; m < 1.0; m += 0.049) {
      const auto [x, y] = bezierPoint(*cubic, m);
      // A sample whose Bézier x lands outside (0, 1) is skipped, since transform clamps
      // out-of-range input and could not match there.
      if (x <= 0 || x >= 1) continue;
      EXPECT_NEAR(curve->transform(x), y, 1e-6) << name << " at x=" << x;
    }
  }
  // Keeps the loop from passing trivially if few named curves are cubics.
  EXPECT_GT(cubics, 30);
}

TEST(Curves, EndsAreExactAndOutOfRangeClamps) {
  for (const auto& [name, curve] : namedCurves()) {
    // Both ends, out-of-range input on either side and NaN must all give exact values, checked for
    // every named curve.
    EXPECT_EQ(curve->transform(0.0), 0.0) << name;
    EXPECT_EQ(curve->transform(1.0), 1.0) << name;
    EXPECT_EQ(curve->transform(-3.0), 0.0) << name;
    EXPECT_EQ(curve->transform(7.0), 1.0) << name;
    EXPECT_EQ(curve->transform(std::nan("")), 0.0) << name;
  }
}

TEST(Curves, NamedCurvesAtSamplePoints) {
  const double pi = std::numbers::pi;
  struct Case {
    CurveRef curve;
    double t;
    double expected;
  };
  // Worked values: bounceOut at 0.2 is 7.5625 * 0.2^2 = 0.3025; bounceIn at 0.5 is 1 minus
  // bounceOut at 0.5; bounceInOut at 0.25 is half of bounceIn at 0.5.
  const Case cases[] = {
      {Curves::linear, 0.3, 0.3},
      {Curves::decelerate, 0.5, 0.75},
      {Curves::easeInOut, 0.5, 0.5},
      {Curves::easeInOutExpo, 0.5, 0.5},
      {Curves::bounceOut, 0.5, 0.765625},
      {Curves::bounceOut, 0.2, 7.5625 * 0.04},
      {Curves::bounceIn, 0.5, 1 - 0.765625},
      {Curves::bounceInOut, 0.25, (1 - 0.765625) * 0.5},
      {Curves::bounceInOut, 0.75, 0.765625 * 0.5 + 0.5},
      {Curves::elasticOut, 0.5, std::pow(2.0, -5.0) * std::sin((0.5 - 0.1) * 2 * pi / 0.4) + 1},
      {Curves::elasticOut, 0.3, std::pow(2.0, -3.0) * std::sin((0.3 - 0.1) * 2 * pi / 0.4) + 1},
      {Curves::elasticIn, 0.7, -std::pow(2.0, -3.0) * std::sin((-0.3 - 0.1) * 2 * pi / 0.4)},
      {Curves::elasticInOut, 0.25, -0.5 * std::pow(2.0, -5.0) * std::sin((-0.5 - 0.1) * 2 * pi / 0.4)},
      {Curves::elasticInOut, 0.6, std::pow(2.0, -2.0) * std::sin((0.2 - 0.1) * 2 * pi / 0.4) * 0.5 + 1},
      // The emphasized curve passes through its midpoint.
      {Curves::easeInOutCubicEmphasized, 0.166666, 0.4},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve->transform(c.t), c.expected, 1e-6) << "t=" << c.t;
}

TEST(Curves, FastOutSlowInIsTheMaterialCubic) {
  // ASSERT rather than EXPECT, so a non-Cubic curve stops the test before the null pointer is
  // used.
  const auto* cubic = dynamic_cast<const Cubic*>(Curves::fastOutSlowIn.get());
  ASSERT_NE(cubic, nullptr);
  EXPECT_EQ(cubic->a(), 0.4);
  EXPECT_EQ(cubic->b(), 0.0);
  EXPECT_EQ(cubic->c(), 0.2);
  EXPECT_EQ(cubic->d(), 1.0);
}

TEST(Curves, EmphasizedCurveIsContinuousAndMonotonic) {
  double previous = 0;
  // Steps of 1/1000 must never go down (beyond 1e-9 rounding) nor rise by 0.02 or more, which
  // would show a jump where the curve's pieces meet.
  for (int i = 1; i < 1000; ++i) {
    const double v = Curves::easeInOutCubicEmphasized->transform(i / 1000.0);
    EXPECT_GE(v, previous - 1e-9) << i;
    EXPECT_LT(v - previous, 0.02) << "jump at " << i;
    previous = v;
  }
}

TEST(Curves, LookupByNameIgnoresCase) {
  EXPECT_EQ(curveByName("easeInOut"), Curves::easeInOut);
  EXPECT_EQ(curveByName("EASEINOUT"), Curves::easeInOut);
  EXPECT_EQ(curveByName("fastoutslowin"), Curves::fastOutSlowIn);
  EXPECT_EQ(curveByName("linear"), Curves::linear);
  EXPECT_EQ(curveByName("easeInOutCubicEmphasized"), Curves::easeInOutCubicEmphasized);
  EXPECT_EQ(curveByName("bogus"), nullptr);
  EXPECT_EQ(curveByName(""), nullptr);
  // 41 names plus linear, all distinct.
  EXPECT_EQ(namedCurves().size(), 42u);
  // Every listed name, passed as a std::string, must look up the very curve it is listed with.
  for (const auto& [name, curve] : namedCurves()) EXPECT_EQ(curveByName(std::string(name)), curve) << name;
}

TEST(Curves, CompositeCurves) {
  // Input from 0.25 to 0.75 is stretched to 0 to 1, so 0.5 maps to 0.5 and anything outside clamps
  // to 0 or 1.
  const Interval interval(0.25, 0.75, Curves::linear);
  EXPECT_EQ(interval.transform(0.2), 0.0);
  EXPECT_DOUBLE_EQ(interval.transform(0.5), 0.5);
  EXPECT_EQ(interval.transform(0.8), 1.0);
  // A zero-width interval steps from 0 to 1 at its single point.
  const Interval empty(0.5, 0.5);
  EXPECT_EQ(empty.transform(0.4), 0.0);
  EXPECT_EQ(empty.transform(0.6), 1.0);

  // flipped gives 1 - f(1 - t), which the loop checks at three points.
  const CurveRef flipped = Curve::flipped(Curves::easeIn);
  for (double t : {0.1, 0.4, 0.9}) {
    EXPECT_NEAR(flipped->transform(t), 1 - Curves::easeIn->transform(1 - t), 1e-12);
  }
  // The threshold point itself already gives 1.0.
  EXPECT_EQ(Threshold(0.5).transform(0.49), 0.0);
  EXPECT_EQ(Threshold(0.5).transform(0.5), 1.0);
  // Two teeth: 0.75 * 2 = 1.5, whose fractional part is 0.5.
  EXPECT_NEAR(SawTooth(2).transform(0.75), 0.5, 1e-12);
}

}  // namespace
}  // namespace ui
