/*
 * Checks BoxConstraints, built as {minWidth, maxWidth, minHeight, maxHeight}: its factories and
 * predicates, clamping a size into range, enforce, deflate, tighten and loosen, and sizing that
 * tries to keep an aspect ratio. Each case compares results to constraints or sizes written out in
 * full.
 */
#include "ui/foundation/box_constraints.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(BoxConstraints, FactoriesAndPredicates) {
  const auto tight = BoxConstraints::tight({10, 20});
  EXPECT_TRUE(tight.isTight());
  EXPECT_EQ(tight.biggest(), (Size{10, 20}));
  const auto loose = BoxConstraints::loose({10, 20});
  EXPECT_FALSE(loose.isTight());
  EXPECT_EQ(loose.smallest(), (Size{0, 0}));
  const auto tf = BoxConstraints::tightFor(5);
  EXPECT_TRUE(tf.hasTightWidth());
  EXPECT_FALSE(tf.hasBoundedHeight());
  // An empty width leaves 0 … infinity widened to infinite minimum and maximum, while height is
  // tight at 30.
  const auto ex = BoxConstraints::expand({}, 30);
  EXPECT_TRUE(ex.hasInfiniteWidth());
  EXPECT_EQ(ex.minHeight, 30);
  // tightForFinite leaves the infinite width loose at 0 … infinity and makes the finite height
  // tight at 7.
  const auto finite = BoxConstraints::tightForFinite(kInfinity, 7);
  EXPECT_EQ(finite, (BoxConstraints{0, kInfinity, 7, 7}));
  EXPECT_TRUE(BoxConstraints{}.isNormalized());
  // A minimum width of 5 above the maximum of 4 is not normalized.
  EXPECT_FALSE((BoxConstraints{5, 4, 0, 1}).isNormalized());
  EXPECT_FALSE(ex.isNormalized());  // infinite minimum
}

TEST(BoxConstraints, ConstrainClampsIntoRange) {
  struct Case {
    BoxConstraints c;
    Size in;
    Size out;
  } cases[] = {
      {{10, 100, 20, 50}, {5, 60}, {10, 50}},
      {{10, 100, 20, 50}, {200, 30}, {100, 30}},
      {{0, kInfinity, 0, kInfinity}, {1e9, 3}, {1e9, 3}},
      {BoxConstraints::tight({4, 4}), {100, 0}, {4, 4}},
      {{0, kInfinity, 0, 10}, Size::infinite(), {kInfinity, 10}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.c.constrain(c.in), c.out) << c.c.toString();
}

TEST(BoxConstraints, EnforceDeflateTighten) {
  struct Case {
    BoxConstraints a, other, enforced;
  } cases[] = {
      {{0, kInfinity, 0, kInfinity}, {10, 20, 30, 40}, {10, 20, 30, 40}},
      {{15, 18, 0, 100}, {10, 20, 30, 40}, {15, 18, 30, 40}},
      {BoxConstraints::tight({50, 50}), BoxConstraints::loose({20, 80}), {20, 20, 50, 50}},
  };
  // Each bound of a is clamped into other; tight 50×50 into width 0–20 and height 0–80 gives width
  // 20 and height 50.
  for (const auto& c : cases) EXPECT_EQ(c.a.enforce(c.other), c.enforced) << c.a.toString();

  const BoxConstraints c{10, 100, 5, kInfinity};
  // 8 px on each side takes 16 from every bound; 100 − 16 = 84, while 10 − 16 and 5 − 16 stop at
  // 0.
  EXPECT_EQ(c.deflate(EdgeInsets::all(8)), (BoxConstraints{0, 84, 0, kInfinity}));
  // Insets wider than the maximum: the result stays normalized at zero.
  EXPECT_EQ(c.deflate(EdgeInsets::symmetric(80)), (BoxConstraints{0, 0, 5, kInfinity}));
  // tighten clamps its values into range first: 500 becomes 100 and 2 becomes 5.
  EXPECT_EQ(c.tighten(500, 2), (BoxConstraints{100, 100, 5, 5}));
  EXPECT_EQ(c.loosen(), (BoxConstraints{0, 100, 0, kInfinity}));
}

TEST(BoxConstraints, PreservesAspectRatioWithinBounds) {
  const BoxConstraints c{0, 100, 0, 100};
  // 200×100 (2:1) shrinks to width 100 and height 50; 50×400 reaches height 100 and width 100 / 8
  // = 12.5; tight constraints override the ratio.
  EXPECT_EQ(c.constrainSizeAndAttemptToPreserveAspectRatio({200, 100}), (Size{100, 50}));
  EXPECT_EQ(c.constrainSizeAndAttemptToPreserveAspectRatio({50, 400}), (Size{12.5, 100}));
  EXPECT_EQ(BoxConstraints::tight({3, 3}).constrainSizeAndAttemptToPreserveAspectRatio({10, 1}), (Size{3, 3}));
}

}  // namespace
}  // namespace ui
