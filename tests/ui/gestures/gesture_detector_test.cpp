// Gesture recognition from scripted pointer sequences on the test host's
// fake clock: taps, double taps, long presses, drags, pinches and which
// recogniser wins when several compete.
#include "ui/widgets/input/gesture_detector.h"
#include "ui/gestures/gesture_constants.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/input/listener.h"
#include "ui/widgets/layout/center.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace ui {
namespace {

using std::chrono::milliseconds;

std::string fmt(Offset o) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%g,%g)", o.dx, o.dy);
  return buf;
}

// A 200x100 detector whose top-left corner sits at (100, 50).
class Gestures : public ::testing::Test {
 protected:
  TestHost host{{400, 300}};
  std::vector<std::string> log;
  const Offset inside{150, 100};  // local (50, 50)

  void show(GestureDetector::Props props) {
    props.child = make<ColoredBox>({.color = Color(0xff2196f3)});
    host.pumpWidget(make<Stack>({.children = {make<Positioned>({
                                     .left = 100.0,
                                     .top = 50.0,
                                     .width = 200.0,
                                     .height = 100.0,
                                     .child = make<GestureDetector>(std::move(props)),
                                 })}}));
  }
  auto note(std::string s) {
    return [this, s] { log.push_back(s); };
  }
};

TEST_F(Gestures, TapReportsDownUpAndTapWithPositionsAndKind) {
  show({
      .onTapDown =
          [&](const TapDownDetails& d) {
            log.push_back("down l" + fmt(d.localPosition) + " g" + fmt(d.globalPosition) + " " +
                          std::string(pointerDeviceKindName(*d.kind)));
          },
      .onTapUp = [&](const TapUpDetails& d) { log.push_back("up l" + fmt(d.localPosition)); },
      .onTap = note("tap"),
      .onTapCancel = note("cancel"),
  });
  host.tapAt({110, 70});
  EXPECT_EQ(log, (std::vector<std::string>{"down l(10,20) g(110,70) touch", "up l(10,20)", "tap"}));
  log.clear();
  host.tapAt({50, 20});  // outside
  EXPECT_TRUE(log.empty());
}

TEST_F(Gestures, SmallWobbleIsStillATapButMovingPastTheSlopCancelsIt) {
  show({.onTapDown = [&](const TapDownDetails&) { log.push_back("down"); },
        .onTap = note("tap"),
        .onTapCancel = note("cancel")});
  TestGesture g = host.startGesture(inside);
  g.moveBy({5, 5});
  g.up();
  EXPECT_EQ(log, (std::vector<std::string>{"down", "tap"}));
  log.clear();

  g = host.startGesture(inside);
  host.pump(milliseconds(150));  // the press timeout sends the down early
  g.moveBy({kTouchSlop + 1, 0});
  g.up();
  EXPECT_EQ(log, (std::vector<std::string>{"down", "cancel"}));
}

TEST_F(Gestures, DragPastTheSlopBeatsTap) {
  show({
      .onTap = note("tap"),
      .onTapCancel = note("tap cancel"),
      .onPanStart = [&](const DragStartDetails& d) { log.push_back("start l" + fmt(d.localPosition)); },
      .onPanUpdate =
          [&](const DragUpdateDetails& d) {
            log.push_back("update d" + fmt(d.delta) + (d.primaryDelta ? " primary" : ""));
          },
      .onPanEnd = [&](const DragEndDetails&) { log.push_back("end"); },
  });
  TestGesture g = host.startGesture(inside);
  g.moveBy({10, 0});  // within both slops
  EXPECT_TRUE(log.empty());
  // Past the tap's slop: the tap drops out and the drag, left alone, starts
  // where the pointer is now.
  g.moveBy({20, 0});
  g.moveBy({5, 3});
  g.up();
  EXPECT_EQ(log, (std::vector<std::string>{"start l(80,50)", "update d(5,3)", "end"}));
  log.clear();

  // A pan alone in the arena wins it at once and starts at the down.
  show({.onPanStart = [&](const DragStartDetails& d) { log.push_back("start l" + fmt(d.localPosition)); }});
  g = host.startGesture(inside);
  g.up();
  EXPECT_EQ(log, (std::vector<std::string>{"start l(50,50)"}));
}

TEST_F(Gestures, MouseDragsStartAfterAPixelOrTwo) {
  show({.onPanStart = [&](const DragStartDetails& d) {
    log.push_back("start " + std::string(pointerDeviceKindName(*d.kind)));
  }});
  TestGesture g = host.startGesture(inside, PointerDeviceKind::mouse, kPrimaryButton, 1);
  g.moveBy({3, 0});
  g.up();
  EXPECT_EQ(log, (std::vector<std::string>{"start mouse"}));
}

// Two fingers moving together drag at the speed of one: the newest finger
// leads, and when it lifts the one still down takes over.
TEST_F(Gestures, TwoFingerDragFollowsTheNewestFinger) {
  double moved = 0;
  show({.onHorizontalDragUpdate = [&](const DragUpdateDetails& d) { moved += *d.primaryDelta; }});
  TestGesture first = host.startGesture(inside);
  first.moveBy({30, 0});  // past the slop: dragging
  const double afterFirst = moved;
  TestGesture second = host.startGesture(inside + Offset{0, 20});
  for (int i = 0; i < 4; ++i) {
    first.moveBy({10, 0});
    second.moveBy({10, 0});
  }
  EXPECT_EQ(moved - afterFirst, 40);
  second.up();
  first.moveBy({5, 0});
  EXPECT_EQ(moved - afterFirst, 45);
  first.up();
}

TEST_F(Gestures, OneAxisDragsReportPrimaryDeltaAndTheOtherAxisLoses) {
  show({
      .onVerticalDragStart = [&](const DragStartDetails&) { log.push_back("v start"); },
      .onHorizontalDragUpdate =
          [&](const DragUpdateDetails& d) {
            log.push_back("h update " + fmt(d.delta) + " " + std::to_string(int(*d.primaryDelta)));
          },
      .onHorizontalDragEnd =
          [&](const DragEndDetails& d) {
            log.push_back("h end primary " + std::to_string(d.primaryVelocity.has_value()));
          },
  });
  TestGesture g = host.startGesture(inside);
  g.moveBy({kTouchSlop + 2, 1});
  g.moveBy({-5, 4});
  g.up();
  EXPECT_EQ(log, (std::vector<std::string>{"h update (-5,0) -5", "h end primary 1"}));
}

// Left alone in the arena, a one-axis drag still waits for the pointer to
// pass the slop along its axis; passing it across first is no drag at all.
// Once started it starts at the down, as a lone pan does.
TEST_F(Gestures, ALoneOneAxisDragStartsOnlyAlongItsAxis) {
  const struct {
    bool vertical;
    std::vector<Offset> moves;
    std::vector<std::string> expected;
  } cases[] = {
      {false, {{30, 4}}, {"start l(50,50)", "update d(30,0)", "end"}},
      {false, {{4, 30}, {40, 0}}, {"cancel"}},
      {false, {{10, 10}, {20, 0}}, {"start l(50,50)", "update d(30,0)", "end"}},
      {true, {{4, 30}}, {"start l(50,50)", "update d(0,30)", "end"}},
      {true, {{30, 4}, {0, 40}}, {"cancel"}},
  };
  for (const auto& c : cases) {
    log.clear();
    auto start = [&](const DragStartDetails& d) { log.push_back("start l" + fmt(d.localPosition)); };
    auto update = [&](const DragUpdateDetails& d) { log.push_back("update d" + fmt(d.delta)); };
    auto end = [&](const DragEndDetails&) { log.push_back("end"); };
    if (c.vertical) {
      show({.onVerticalDragStart = start,
            .onVerticalDragUpdate = update,
            .onVerticalDragEnd = end,
            .onVerticalDragCancel = note("cancel")});
    } else {
      show({.onHorizontalDragStart = start,
            .onHorizontalDragUpdate = update,
            .onHorizontalDragEnd = end,
            .onHorizontalDragCancel = note("cancel")});
    }
    TestGesture g = host.startGesture(inside);
    EXPECT_TRUE(log.empty()) << "nothing starts at the down";
    for (Offset move : c.moves) g.moveBy(move);
    g.up();
    EXPECT_EQ(log, c.expected) << c.vertical << " " << fmt(c.moves.front());
  }
}

TEST_F(Gestures, FlingReportsVelocity) {
  Velocity velocity;
  std::optional<double> primary;
  show({.onHorizontalDragEnd = [&](const DragEndDetails& d) {
    velocity = d.velocity;
    primary = d.primaryVelocity;
  }});
  // 150 px in 50 ms: 3000 px/s to the right.
  host.dragFrom(inside, {150, 0}, PointerDeviceKind::touch, 5, milliseconds(10));
  EXPECT_NEAR(velocity.pixelsPerSecond.dx, 3000, 300);
  EXPECT_EQ(velocity.pixelsPerSecond.dy, 0);
  ASSERT_TRUE(primary);
  EXPECT_NEAR(*primary, 3000, 300);

  // A slow drag that stops before release is no fling.
  TestGesture g = host.startGesture(inside);
  g.moveBy({40, 0});
  host.pump(milliseconds(200));
  g.up();
  EXPECT_EQ(velocity.pixelsPerSecond, (Offset{0, 0}));
  EXPECT_EQ(primary, 0.0);
}

// A quick swipe that comes to rest before the finger lifts is no fling,
// for a drag and for a one-finger scale alike.
TEST_F(Gestures, SwipeHeldStillBeforeReleaseHasNoVelocity) {
  std::vector<std::string> ends;
  auto swipeThenHold = [&] {
    TestGesture g = host.startGesture(inside);
    for (int i = 0; i < 5; ++i) {
      host.pump(milliseconds(10));
      g.moveBy({30, 0});
    }
    host.pump(milliseconds(200));
    g.up();
  };
  show({.onHorizontalDragEnd = [&](const DragEndDetails& d) {
    ends.push_back("drag " + fmt(d.velocity.pixelsPerSecond));
  }});
  swipeThenHold();
  show({.onScaleEnd = [&](const ScaleEndDetails& d) { ends.push_back("scale " + fmt(d.velocity.pixelsPerSecond)); }});
  swipeThenHold();
  EXPECT_EQ(ends, (std::vector<std::string>{"drag (0,0)", "scale (0,0)"}));
}

// A one-axis fling keeps its own speed however fast the finger also moved
// across; only that speed is limited to the maximum.
TEST_F(Gestures, OneAxisFlingIsNotSlowedByTheCrossAxis) {
  Velocity velocity;
  show({.onVerticalDragEnd = [&](const DragEndDetails& d) { velocity = d.velocity; }});
  // 30 px down and 300 px across every 10 ms: 3000 px/s down, 30000 across.
  TestGesture g = host.startGesture(inside);
  for (int i = 0; i < 5; ++i) {
    host.pump(milliseconds(10));
    g.moveBy({300, 30});
  }
  g.up();
  EXPECT_EQ(velocity.pixelsPerSecond.dx, 0);
  EXPECT_NEAR(velocity.pixelsPerSecond.dy, 3000, 300);

  // 1200 px down every 10 ms: past the maximum, limited to it.
  g = host.startGesture(inside);
  for (int i = 0; i < 5; ++i) {
    host.pump(milliseconds(10));
    g.moveBy({0, 1200});
  }
  g.up();
  EXPECT_EQ(velocity.pixelsPerSecond, (Offset{0, kMaxFlingVelocity}));
}

TEST_F(Gestures, DoubleTapWinsOverTapAndASingleTapWaitsForTheWindow) {
  show({.onTap = note("tap"), .onDoubleTap = note("double")});
  host.tapAt(inside);
  host.pump(milliseconds(100));
  host.tapAt(inside + Offset{10, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"double"}));
  log.clear();

  host.tapAt(inside);
  EXPECT_TRUE(log.empty());  // could still become a double tap
  host.pump(milliseconds(299));
  EXPECT_TRUE(log.empty());
  host.pump(milliseconds(2));
  EXPECT_EQ(log, (std::vector<std::string>{"tap"}));
}

TEST_F(Gestures, TapsTooFarApartOrTooSlowAreNoDoubleTap) {
  show({.onDoubleTap = note("double")});
  host.tapAt(inside);
  host.pump(milliseconds(100));
  host.tapAt(inside + Offset{kDoubleTapSlop + 10, 0});
  host.pump(milliseconds(350));
  host.tapAt(inside);
  host.pump(milliseconds(400));
  EXPECT_TRUE(log.empty());
}

TEST_F(Gestures, LongPressAfterItsDelayWithMovesAndEnd) {
  show({
      .onTap = note("tap"),
      .onLongPressDown = [&](const LongPressDownDetails&) { log.push_back("lp down"); },
      .onLongPressStart = [&](const LongPressStartDetails& d) { log.push_back("start l" + fmt(d.localPosition)); },
      .onLongPressMoveUpdate =
          [&](const LongPressMoveUpdateDetails& d) {
            log.push_back("move ofo" + fmt(d.offsetFromOrigin) + " lofo" + fmt(d.localOffsetFromOrigin));
          },
      .onLongPressUp = note("lp up"),
      .onLongPressEnd = [&](const LongPressEndDetails&) { log.push_back("end"); },
  });
  TestGesture g = host.startGesture(inside);
  EXPECT_EQ(log, (std::vector<std::string>{"lp down"}));
  host.pump(milliseconds(499));
  EXPECT_EQ(log.size(), 1u);
  host.pump(milliseconds(1));
  g.moveBy({30, -10});  // past the slop, but the press is already accepted
  g.up();
  EXPECT_EQ(log,
            (std::vector<std::string>{"lp down", "start l(50,50)", "move ofo(30,-10) lofo(30,-10)", "end", "lp up"}));
  log.clear();

  // Released early: a tap, not a long press.
  g = host.startGesture(inside);
  host.pump(milliseconds(200));
  g.up();
  EXPECT_EQ(log, (std::vector<std::string>{"lp down", "tap"}));
  log.clear();

  // A slow drag within the slop is held long enough: the deadline fires mid-drag.
  host.dragFrom(inside, {4, 0}, PointerDeviceKind::touch, 8, milliseconds(100));
  EXPECT_EQ(log.at(1), "start l(50,50)");
  EXPECT_EQ(log.back(), "lp up");
}

// A long press alone in the arena wins it at once; giving up early (a
// release, or moving away) must still undo the down it reported.
TEST_F(Gestures, LoneLongPressGivenUpEarlySendsCancel) {
  show({.onLongPressDown = [&](const LongPressDownDetails&) { log.push_back("down"); },
        .onLongPressCancel = note("cancel"),
        .onLongPress = note("long")});
  struct Case {
    const char* name;
    std::function<void(TestGesture&)> giveUp;
  };
  const Case cases[] = {
      {"released", [](TestGesture& g) { g.up(); }},
      {"moved away",
       [](TestGesture& g) {
         g.moveBy({kTouchSlop + 5, 0});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    TestGesture g = host.startGesture(inside);
    host.pump(milliseconds(200));
    c.giveUp(g);
    host.pump(milliseconds(600));
    EXPECT_EQ(log, (std::vector<std::string>{"down", "cancel"}));
    g.up();
  }
}

TEST_F(Gestures, LongPressDurationIsConfigurable) {
  show({.onLongPress = note("long"), .longPressDuration = milliseconds(1000)});
  TestGesture g = host.startGesture(inside);
  host.pump(milliseconds(600));
  EXPECT_TRUE(log.empty());
  host.pump(milliseconds(400));
  EXPECT_EQ(log, (std::vector<std::string>{"long"}));
  g.up();
}

TEST_F(Gestures, SecondaryAndTertiaryButtons) {
  show({.onTap = note("primary"), .onSecondaryTap = note("secondary"), .onTertiaryTapUp = [&](const TapUpDetails&) {
          log.push_back("tertiary");
        }});
  host.tapAt(inside, PointerDeviceKind::mouse, kSecondaryButton);
  host.tapAt(inside, PointerDeviceKind::mouse, kTertiaryButton);
  host.tapAt(inside, PointerDeviceKind::mouse, kPrimaryButton);
  EXPECT_EQ(log, (std::vector<std::string>{"secondary", "tertiary", "primary"}));
}

TEST_F(Gestures, PinchWithTwoPointersScalesAndRotates) {
  std::vector<ScaleUpdateDetails> updates;
  int startCount = 0, endCount = 0;
  show({
      .onScaleStart = [&](const ScaleStartDetails& d) { startCount = d.pointerCount; },
      .onScaleUpdate = [&](const ScaleUpdateDetails& d) { updates.push_back(d); },
      .onScaleEnd = [&](const ScaleEndDetails& d) { endCount = d.pointerCount; },
  });
  TestGesture a = host.startGesture({180, 100});
  TestGesture b = host.startGesture({220, 100});
  // Spread horizontally to twice the distance.
  for (int i = 1; i <= 4; ++i) {
    a.moveTo({180.0 - 5 * i, 100});
    b.moveTo({220.0 + 5 * i, 100});
  }
  a.up();
  b.up();
  EXPECT_EQ(startCount, 2);
  EXPECT_EQ(endCount, 2);
  ASSERT_FALSE(updates.empty());
  const ScaleUpdateDetails& last = updates.back();
  EXPECT_EQ(last.pointerCount, 2);
  EXPECT_GT(last.scale, 1.3);
  EXPECT_GT(last.horizontalScale, 1.3);
  EXPECT_NEAR(last.focalPoint.dx, 200, 1e-9);
  EXPECT_NEAR(last.localFocalPoint.dx, 100, 1e-9);
  EXPECT_NEAR(last.rotation, 0, 1e-9);

  // A quarter turn of the pair around its centre.
  updates.clear();
  a = host.startGesture({180, 100});
  b = host.startGesture({220, 100});
  for (int i = 1; i <= 9; ++i) {
    const double angle = M_PI / 2 * i / 9;
    a.moveTo({200 - 20 * std::cos(angle), 100 - 20 * std::sin(angle)});
    b.moveTo({200 + 20 * std::cos(angle), 100 + 20 * std::sin(angle)});
  }
  a.up();
  b.up();
  ASSERT_FALSE(updates.empty());
  EXPECT_NEAR(updates.back().rotation, M_PI / 2, 0.05);
  EXPECT_NEAR(updates.back().scale, 1.0, 0.05);
}

// A trackpad scroll that zooms is claimed like any scroll signal: the
// innermost claimant takes it and an enclosing scroller does not scroll too.
TEST_F(Gestures, TrackpadScrollThatZoomsIsClaimedOnce) {
  auto& resolver = host.view().gestures().signalResolver();
  host.pumpWidget(make<Listener>({
      .onPointerSignal =
          [&](const PointerEvent& e) {
            resolver.registerHandler(e, [&](const PointerEvent&) { log.push_back("outer scrolls"); });
          },
      .child = make<GestureDetector>({
          .onScaleUpdate = [&](const ScaleUpdateDetails&) { log.push_back("zoom"); },
          .trackpadScrollCausesScale = true,
          .child = make<ColoredBox>({.color = Color(0xff2196f3)}),
      }),
  }));
  host.scrollAt({50, 50}, {0, 20}, PointerDeviceKind::trackpad);
  host.pump(milliseconds(200));
  EXPECT_EQ(log, (std::vector<std::string>{"zoom"}));
  // A mouse wheel is no zoom: the outer scroller has it.
  log.clear();
  host.scrollAt({50, 50}, {0, 20}, PointerDeviceKind::mouse);
  EXPECT_EQ(log, (std::vector<std::string>{"outer scrolls"}));
}

TEST_F(Gestures, InnerDetectorWinsATapOverTheOuterOne) {
  host.pumpWidget(make<GestureDetector>({
      .onTap = note("outer"),
      .behavior = HitTestBehavior::opaque,
      .child = make<Center>(
          {.child = make<SizedBox>({
               .width = 50.0,
               .height = 50.0,
               .child = make<GestureDetector>({.onTap = note("inner"), .behavior = HitTestBehavior::opaque}),
           })}),
  }));
  host.tapAt({200, 150});
  host.tapAt({10, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(Gestures, OnlyListedDeviceKindsTakePart) {
  show({.onTap = note("tap"), .supportedDevices = std::set<PointerDeviceKind>{PointerDeviceKind::mouse}});
  host.tapAt(inside, PointerDeviceKind::touch);
  host.tapAt(inside, PointerDeviceKind::mouse);
  EXPECT_EQ(log, (std::vector<std::string>{"tap"}));
}

TEST_F(Gestures, RemovingTheDetectorMidGestureIsSafe) {
  show({.onTap = note("tap"), .onLongPress = note("long"), .onPanUpdate = [&](const DragUpdateDetails&) {
          log.push_back("pan");
        }});
  TestGesture g = host.startGesture(inside);
  host.pumpWidget(make<SizedBox>({}));
  g.moveBy({50, 0});
  host.pump(milliseconds(600));
  g.up();
  host.pump(milliseconds(400));
  EXPECT_TRUE(log.empty());
}

TEST_F(Gestures, DetectorRemovedWhileADoubleTapWaitsFreesTheArena) {
  show({.onTap = note("tap"), .onDoubleTap = note("double")});
  host.tapAt(inside);  // the first tap's arena is held for a second tap
  // Dropping the double-tap handler releases the held arena: the waiting
  // tap goes to the tap recogniser, which now has the new handler.
  show({.onTap = note("new tap")});
  EXPECT_EQ(log, (std::vector<std::string>{"new tap"}));
  // A detector disposed mid-wait leaves nothing behind either.
  show({.onTap = note("tap"), .onDoubleTap = note("double")});
  host.tapAt(inside);
  host.pumpWidget(make<SizedBox>({}));
  show({.onTap = note("fresh tap")});
  host.pump(milliseconds(400));
  host.tapAt(inside);
  EXPECT_EQ(log, (std::vector<std::string>{"new tap", "fresh tap"}));
}

TEST_F(Gestures, CancelledPointerEndsTheGesture) {
  show({.onTapCancel = note("tap cancel"), .onPanCancel = note("pan cancel")});
  TestGesture g = host.startGesture(inside);
  host.pump(milliseconds(150));
  g.cancel();
  EXPECT_EQ(log, (std::vector<std::string>{"tap cancel", "pan cancel"}));
}

}  // namespace
}  // namespace ui
