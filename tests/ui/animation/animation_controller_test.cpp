// The controller on a bare frame scheduler with a fake clock.
#include "ui/animation/animation_controller.h"

#include <gtest/gtest.h>

#include <vector>

namespace ui {
namespace {

using std::chrono::milliseconds;

struct Rig {
  FakeClock clock;
  FrameScheduler scheduler{clock};
  TickerHost tickers{scheduler};
  // Advancing the clock before handling the frame makes each frame see exactly ms more time than
  // the last, so frame(0) is a frame with no elapsed time.
  void frame(int ms) {
    clock.advance(milliseconds(ms));
    scheduler.handleFrame();
  }
};

TEST(AnimationController, ForwardReverseAndStatuses) {
  Rig rig;
  AnimationController c(rig.tickers, {.duration = milliseconds(100), .reverseDuration = milliseconds(200)});
  std::vector<AnimationStatus> statuses;
  c.addStatusListener([&](AnimationStatus s) { statuses.push_back(s); });
  c.forward();
  rig.frame(0);  // the first frame starts the clock
  rig.frame(50);
  // After 50 of the 100 ms forward duration the linear run is half way: 50 / 100 = 0.5.
  EXPECT_NEAR(c.value(), 0.5, 1e-9);
  rig.frame(50);
  EXPECT_EQ(c.value(), 1.0);
  c.reverse();
  // The reverse run also needs a zero-time frame to start its clock before elapsed time counts.
  rig.frame(0);
  // 100 ms of the 200 ms reverse duration takes the value from 1.0 down to 0.5.
  rig.frame(100);
  EXPECT_NEAR(c.value(), 0.5, 1e-9);  // the reverse duration is longer
  rig.frame(100);
  EXPECT_EQ(c.value(), 0.0);
  EXPECT_EQ(statuses, (std::vector<AnimationStatus>{AnimationStatus::forward, AnimationStatus::completed,
                                                    AnimationStatus::reverse, AnimationStatus::dismissed}));
  // Once dismissed, no ticker is left asking the scheduler for another frame.
  EXPECT_FALSE(rig.scheduler.hasScheduledFrame());
}

TEST(AnimationController, AnimateToTakesTheShareOfTheDuration) {
  Rig rig;
  AnimationController c(rig.tickers, {.duration = milliseconds(100)});
  // The run covers half the 0 to 1 range, so it takes half the 100 ms duration and ends with
  // status completed even though the value is only 0.5.
  c.animateTo(0.5);
  rig.frame(0);
  rig.frame(50);
  EXPECT_EQ(c.value(), 0.5);
  EXPECT_EQ(c.status(), AnimationStatus::completed);
}

TEST(AnimationController, RepeatCountAndReverse) {
  Rig rig;
  AnimationController c(rig.tickers, {.duration = milliseconds(100)});
  // Traced: 150 ms is 100 ms up to 1.0 plus 50 ms back down to 0.5; another 60 ms passes 200 ms,
  // so the second leg ends at 0.0 and the controller stops.
  c.repeat({}, {}, true, {}, 2);
  rig.frame(0);
  rig.frame(150);
  EXPECT_NEAR(c.value(), 0.5, 1e-9);  // on the way back
  EXPECT_EQ(c.status(), AnimationStatus::reverse);
  rig.frame(60);
  EXPECT_EQ(c.value(), 0.0);
  EXPECT_FALSE(c.isAnimating());
}

TEST(AnimationController, FlingSpringsToTheBound) {
  Rig rig;
  AnimationController c(rig.tickers, {.value = 0.3});
  // A positive velocity from 0.3 springs to the upper bound; the loop is capped at 100 frames of
  // 16 ms so a spring that never settles fails the test instead of hanging.
  c.fling(2.0);
  rig.frame(0);
  for (int i = 0; i < 100 && c.isAnimating(); ++i) rig.frame(16);
  EXPECT_EQ(c.value(), 1.0);
  EXPECT_EQ(c.status(), AnimationStatus::completed);
  // A negative velocity from 1.0 springs down to the lower bound 0.0.
  c.fling(-1.0);
  rig.frame(0);
  for (int i = 0; i < 100 && c.isAnimating(); ++i) rig.frame(16);
  EXPECT_EQ(c.value(), 0.0);
}

TEST(Simulations, FrictionSpringAndClamp) {
  // With 0.1 as the first argument and 100 as the speed, dx(1) is 100 * 0.1 = 10, and the final
  // position is -100 / ln(0.1), about 43.4.
  FrictionSimulation f(0.1, 0, 100);
  EXPECT_NEAR(f.x(0), 0, 1e-9);
  EXPECT_NEAR(f.dx(1), 10, 1e-9);  // keeps a tenth of its speed per second
  EXPECT_NEAR(f.finalX(), -100 / std::log(0.1), 1e-9);
  // timeAtX inverts x, so feeding its result back into x returns the requested position.
  EXPECT_NEAR(f.x(f.timeAtX(20)), 20, 1e-6);
  const FrictionSimulation through = FrictionSimulation::through(0, 100, 500, 10);
  EXPECT_NEAR(through.x(through.timeAtX(50)), 50, 1e-6);

  for (double ratio : {0.5, 1.0, 2.0}) {  // under, critically and over damped
    // Starts at 0 at rest and heads for 1; x(0), dx(0) and x(5) check those ends for each damping
    // ratio.
    SpringSimulation s(SpringDescription::withDampingRatio(1, 100, ratio), 0, 1, 0);
    EXPECT_NEAR(s.x(0), 0, 1e-9) << ratio;
    EXPECT_NEAR(s.dx(0), 0, 1e-9) << ratio;
    EXPECT_NEAR(s.x(5), 1, 1e-3) << ratio;
    EXPECT_TRUE(s.isDone(10)) << ratio;
  }
  SpringSimulation under(SpringDescription::withDampingRatio(1, 100, 0.2), 0, 1, 0);
  double peak = 0;
  // Sampling every 0.01 s over the first second finds the highest point the underdamped spring
  // reaches.
  for (double t = 0; t < 1; t += 0.01) peak = std::max(peak, under.x(t));
  EXPECT_GT(peak, 1.2);  // overshoots
  // Clamping the overshooting spring to [0, 1] keeps every sample at or below 1.0.
  ClampedSimulation clamped(std::make_shared<SpringSimulation>(under), 0, 1);
  for (double t = 0; t < 1; t += 0.01) EXPECT_LE(clamped.x(t), 1.0);
}

}  // namespace
}  // namespace ui
