// Scroll physics on their own: where clamping stops a move, how snapping
// physics settle after a release, and that a bouncing fling comes back.
#include "ui/animation/bouncing_scroll_simulation.h"
#include "ui/widgets/scrolling/bouncing_scroll_physics.h"
#include "ui/widgets/scrolling/clamping_scroll_physics.h"
#include "ui/widgets/scrolling/fixed_extent_scroll_physics.h"
#include "ui/widgets/scrolling/never_scrollable_scroll_physics.h"
#include "ui/widgets/scrolling/page_scroll_physics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ui {
namespace {

ScrollMetrics at(double pixels, double max = 1000, double viewport = 200) {
  return {.minScrollExtent = 0, .maxScrollExtent = max, .pixels = pixels, .viewportDimension = viewport};
}

// Runs a simulation to its end (10 s at most) and returns where it rests.
double restingPlace(const Simulation& s) {
  double t = 0;
  while (!s.isDone(t) && t < 10) t += 1.0 / 60;
  EXPECT_TRUE(s.isDone(t)) << "still moving after 10 s";
  return s.x(t);
}

TEST(ClampingScrollPhysics, RefusesOnlyThePartPastAnEnd) {
  const ClampingScrollPhysics physics;
  struct Case {
    double pixels, value, overscroll;
  } cases[] = {
      {500, 600, 0},     // inside
      {500, 1100, 100},  // hits the end
      {500, -40, -40},   // hits the start
      {1000, 1010, 10},  // further past the end
      {0, -5, -5},       // further past the start
      {1000, 900, 0},    // back from the end
      {0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(physics.applyBoundaryConditions(at(c.pixels), c.value), c.overscroll)
        << c.pixels << " -> " << c.value;
  }
}

TEST(ClampingScrollPhysics, FlingsOnlyWhenFastEnoughAndNotIntoAnEnd) {
  const ClampingScrollPhysics physics;
  EXPECT_EQ(physics.createBallisticSimulation(at(500), 10), nullptr);
  EXPECT_EQ(physics.createBallisticSimulation(at(1000), 2000), nullptr);
  EXPECT_EQ(physics.createBallisticSimulation(at(0), -2000), nullptr);
  auto fling = physics.createBallisticSimulation(at(500), 1000);
  ASSERT_NE(fling, nullptr);
  EXPECT_GT(restingPlace(*fling), 500);
  // Content that shrank under the position: back into range.
  auto back = physics.createBallisticSimulation(at(1200), 0);
  ASSERT_NE(back, nullptr);
  EXPECT_NEAR(restingPlace(*back), 1000, 0.01);
}

TEST(NeverScrollableScrollPhysics, RefusesTheUser) {
  const NeverScrollableScrollPhysics physics;
  EXPECT_FALSE(physics.shouldAcceptUserOffset(at(0)));
  EXPECT_EQ(physics.createBallisticSimulation(at(300), 5000), nullptr);
}

TEST(PageScrollPhysics, SettlesOnTheNearestPageOrTheNextOneWhenFlung) {
  const PageScrollPhysics physics;  // pages of 200
  struct Case {
    double pixels, velocity, page;
  } cases[] = {
      {60, 0, 0},        // less than half a page: back
      {140, 0, 200},     // more than half: on
      {60, 800, 200},    // a fling goes on
      {340, -800, 200},  // and back
      {990, 0, 1000},    // never past the last page
  };
  for (const Case& c : cases) {
    auto s = physics.createBallisticSimulation(at(c.pixels), c.velocity);
    ASSERT_NE(s, nullptr) << c.pixels;
    EXPECT_EQ(restingPlace(*s), c.page) << c.pixels << " at " << c.velocity;
  }
  EXPECT_EQ(physics.createBallisticSimulation(at(400), 0), nullptr) << "already on a page";
}

TEST(PageScrollPhysics, PagesAreAFractionOfTheViewport) {
  const PageScrollPhysics physics(0.5);  // pages of 100
  auto s = physics.createBallisticSimulation(at(160), 0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(restingPlace(*s), 200);
}

TEST(FixedExtentScrollPhysics, LandsOnAWholeItem) {
  const FixedExtentScrollPhysics physics(40);
  for (double velocity : {0.0, 300.0, -700.0, 2500.0}) {
    auto s = physics.createBallisticSimulation(at(333), velocity);
    ASSERT_NE(s, nullptr) << velocity;
    const double rest = restingPlace(*s);
    EXPECT_DOUBLE_EQ(std::fmod(rest, 40.0), 0.0) << velocity << " rests at " << rest;
    if (velocity > 0) EXPECT_GT(rest, 333);
    if (velocity < 0) EXPECT_LT(rest, 333);
  }
}

TEST(BouncingScrollPhysics, DragPastAnEndMeetsResistanceAndAFlingComesBack) {
  const BouncingScrollPhysics physics;
  EXPECT_DOUBLE_EQ(physics.applyPhysicsToUserOffset(at(500), 30), 30);
  const double past = physics.applyPhysicsToUserOffset(at(1050), 30);
  EXPECT_GT(past, 0);
  EXPECT_LT(past, 30 * 0.52);
  EXPECT_DOUBLE_EQ(physics.applyPhysicsToUserOffset(at(1050), -30), -30) << "back towards the range: no resistance";

  auto fling = physics.createBallisticSimulation(at(950), 3000);
  ASSERT_NE(fling, nullptr);
  double furthest = 0;
  for (double t = 0; t < 1; t += 0.01) furthest = std::max(furthest, fling->x(t));
  EXPECT_GT(furthest, 1000) << "runs past the end";
  EXPECT_NEAR(restingPlace(*fling), 1000, 0.01);
}

}  // namespace
}  // namespace ui
