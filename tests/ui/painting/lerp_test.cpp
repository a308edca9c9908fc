// Blends of the painting value types that shape and theme animations run on.
#include "ui/foundation/box_constraints.h"
#include "ui/foundation/matrix4.h"
#include "ui/painting/border.h"
#include "ui/painting/gradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ui {
namespace {

// The blend tests below use these two opaque colours as the ends.
const Color kRed = Color(0xFFFF0000);
const Color kBlue = Color(0xFF0000FF);

// Each row blends side a into side b at t and compares the whole side. Widths move linearly: 2 to
// 4 at 0.5 gives 3; a none side counts as width 0, so 0 to 4 gives 2 and 2 to 0 gives 1. Alignment
// -1 to 1 at 0.25 gives -1 + 2 × 0.25 = -0.5.
TEST(BorderSideLerp, BlendsWidthColourAndFadesAcrossStyles) {
  const BorderSide red2 = {kRed, 2};
  const BorderSide blue4 = {kBlue, 4};
  struct Case {
    const char* name;
    BorderSide a, b;
    double t;
    BorderSide want;
  };
  // In the overshoot row the width 2 + (4 − 2) × (−2) = −2 goes below zero, and the row expects a
  // plain none side rather than a negative width.
  const Case cases[] = {
      {"same style", red2, blue4, 0.5, {Color::lerp(kRed, kBlue, 0.5), 3}},
      {"ends are exact", red2, blue4, 1, blue4},
      // A none side has width 0 and fades in as the other side's colour.
      {"from none", BorderSide::none(), blue4, 0.5, {Color::lerp(Color::black().withAlpha(0), kBlue, 0.5), 2}},
      {"to none", red2, BorderSide::none(), 0.5, {Color::lerp(kRed, Color::black().withAlpha(0), 0.5), 1}},
      {"alignment blends", {kRed, 2, BorderStyle::solid, -1}, {kRed, 2, BorderStyle::solid, 1}, 0.25,
       {kRed, 2, BorderStyle::solid, -0.5}},
      {"overshoot below zero width", red2, blue4, -2, BorderSide::none()},
  };
  // The row name is streamed so a failure names its case.
  for (const Case& c : cases) EXPECT_EQ(BorderSide::lerp(c.a, c.b, c.t), c.want) << c.name;
  // Both ends are uniform, so the per-side blend stays uniform, with the same middle width 3.
  const Border border = Border::lerp(Border::all(red2), Border::all(blue4), 0.5);
  EXPECT_TRUE(border.isUniform());
  EXPECT_DOUBLE_EQ(border.left.width, 3);
}

// The finite bounds blend linearly at 0.5: minWidth 0 to 50 gives 25, maxWidth 100 to 200 gives
// 150, minHeight 10 to 30 gives 20. The infinite maxHeight cannot be blended, so it keeps a's
// value below the middle (0.4) and takes b's above (0.6).
TEST(BoxConstraintsLerp, FiniteBoundsBlendAndInfiniteOnesSwitchAtTheMiddle) {
  const BoxConstraints a = {0, 100, 10, kInfinity};
  const BoxConstraints b = {50, 200, 30, 40};
  EXPECT_EQ(BoxConstraints::lerp(a, b, 0.5).minWidth, 25);
  EXPECT_EQ(BoxConstraints::lerp(a, b, 0.5).maxWidth, 150);
  EXPECT_EQ(BoxConstraints::lerp(a, b, 0.5).minHeight, 20);
  EXPECT_EQ(BoxConstraints::lerp(a, b, 0.4).maxHeight, kInfinity);
  EXPECT_EQ(BoxConstraints::lerp(a, b, 0.6).maxHeight, 40);
  // After the switch, minHeight 10 + 20 × 0.6 = 22 is still no more than maxHeight 40, so the
  // blend stays normalised.
  EXPECT_TRUE(BoxConstraints::lerp(a, b, 0.6).isNormalized());
}

// The end is a quarter turn at scale 3. Blending angle and scale apart gives 45 degrees at scale
// 2, so (1, 0) maps to about (1.414, 1.414).
TEST(Matrix4Lerp, RotationTurnsInsteadOfShrinking) {
  const Matrix4 from = Matrix4::identity();
  const Matrix4 to = Matrix4::rotationZ(std::numbers::pi / 2) * Matrix4::scaling(3, 3);
  const Matrix4 mid = Matrix4::lerp(from, to, 0.5);
  // Half-way: a 45-degree turn at scale 2 (entry-wise blending would give a
  // skewed matrix of different scale).
  const Offset p = mid.mapPoint({1, 0});
  EXPECT_NEAR(p.dx, 2 * std::cos(std::numbers::pi / 4), 1e-9);
  EXPECT_NEAR(p.dy, 2 * std::sin(std::numbers::pi / 4), 1e-9);
  // Translations blend linearly: a quarter of (10, −20) is (2.5, −5).
  const Matrix4 moved = Matrix4::lerp(Matrix4::translation(0, 0), Matrix4::translation(10, -20), 0.25);
  EXPECT_EQ(moved.mapPoint({0, 0}), Offset(2.5, -5));
  // The ends come back as given.
  const Matrix4 end = Matrix4::lerp(from, to, 1);
  // At t = 1, (1, 0) is turned a quarter and scaled by 3, so it lands at y = 3.
  EXPECT_NEAR(end.mapPoint({1, 0}).dy, 3, 1e-9);
  // A singular matrix blends entry by entry rather than failing.
  const Matrix4 flat = Matrix4::lerp(Matrix4::scaling(0, 1), Matrix4::identity(), 0.5);
  // Entry (0,0) goes from 0 to 1, so half-way is 0.5.
  EXPECT_NEAR(flat.entry(0, 0), 0.5, 1e-12);
}

// a has two colours with implied stops; b has three with explicit stops. The result uses the stops
// of both, {0, 0.5, 1}, samples each gradient there, and blends the samples. At 0: red with blue.
// At 0.5: a's midpoint colour with b's red.
TEST(GradientLerp, SameKindBlendsAtTheUnionOfStops) {
  const Gradient a{.colors = {kRed, kBlue}};
  const Gradient b{.colors = {kBlue, kRed, kBlue}, .stops = {0, 0.5, 1}, .end = Alignment::bottomCenter()};
  const auto mid = Gradient::lerp(a, b, 0.5);
  ASSERT_TRUE(mid);
  EXPECT_EQ(mid->stops, (std::vector<double>{0, 0.5, 1}));
  ASSERT_EQ(mid->colors.size(), 3u);
  EXPECT_EQ(mid->colors[0], Color::lerp(kRed, kBlue, 0.5));
  // a's colour at 0.5 is half-way red to blue.
  EXPECT_EQ(mid->colors[1], Color::lerp(Color::lerp(kRed, kBlue, 0.5), kRed, 0.5));
  // The expected (0.5, 0.5) is the midpoint of a's default end and bottomCenter.
  EXPECT_EQ(mid->end.resolve(TextDirection::ltr), Alignment(0.5, 0.5));
}

// Kinds that differ cannot blend. Below 0.5 the result keeps the first kind, fading out over the
// first half: 255 × (1 − 0.25 / 0.5) = 127.5, read as alpha 128. Above 0.5 the second kind fades
// in the same way.
TEST(GradientLerp, DifferentKindsAndMissingGradientsFade) {
  const Gradient linear{.colors = {kRed, kRed}};
  const Gradient radial{.kind = Gradient::Kind::radial, .colors = {kBlue, kBlue}};
  const auto early = Gradient::lerp(linear, radial, 0.25);
  EXPECT_EQ(early->kind, Gradient::Kind::linear);
  EXPECT_EQ(early->colors[0].alpha(), 128);
  const auto late = Gradient::lerp(linear, radial, 0.75);
  EXPECT_EQ(late->kind, Gradient::Kind::radial);
  EXPECT_EQ(late->colors[0].alpha(), 128);
  // A missing end fades the other by t: 255 × 0.5 gives alpha 128.
  EXPECT_EQ(Gradient::lerp(std::nullopt, radial, 0.5)->colors[0].alpha(), 128);
  // With both ends missing the blend is empty.
  EXPECT_FALSE(Gradient::lerp(std::nullopt, std::nullopt, 0.5));
}

}  // namespace
}  // namespace ui
