// A gesture detector on a session fed by the Python test backend: each
// subscribed gesture arrives with its payload, and gestures nobody
// subscribed to neither send nor compete.
#include "gesture_controls_fixture.h"

#include "tundel/controls/gesture_detector_control.h"

#include <gtest/gtest.h>

namespace tundel::backend_test {
namespace {

using namespace std::chrono_literals;

// A 100 x 100 detector subscribed to `events` ("on_tap": true, ...), with
// `extra` properties.
std::string detector(const std::string& events, const std::string& extra = "") {
  return R"({"_c": "GestureDetector", "_i": 50, )" + events + extra +
         R"(, "content": {"_c": "Container", "_i": 51, "width": 100, "height": 100}})";
}

class GestureDetectorEvents : public GestureControls {
 protected:
  int count(const std::string& name) {
    int n = 0;
    for (const auto& [target, event] : eventsSoFar()) n += event == name;
    return n;
  }
};

TEST_F(GestureDetectorEvents, PanPayloadsCarryLocalAndGlobalPositionsAndTheDevice) {
  show(detector(R"("on_pan_start": true, "on_pan_update": true, "on_pan_end": true)"));
  ui::TestGesture g = host.startGesture({110, 60}, ui::PointerDeviceKind::mouse);
  host.pump(16ms);
  g.moveTo({120, 60});
  host.pump(16ms);
  g.moveTo({130, 65});
  host.pump(16ms);
  g.up();

  // The only recogniser wins at once: the pan starts where the pointer went down.
  const Value start = expectEvent("pan_start")["data"];
  EXPECT_EQ(start["k"].toString(), "mouse");
  expectPoint(start["l"], 10, 10, "start l");
  expectPoint(start["g"], 110, 60, "start g");
  EXPECT_FALSE(start["ts"].isNull()) << start.debugString();

  // Deltas are measured from the start, then from the update before.
  const Value first = expectEvent("pan_update")["data"];
  expectPoint(first["l"], 20, 10, "first l");
  expectPoint(first["g"], 120, 60, "first g");
  expectPoint(first["ld"], 10, 0, "first ld");
  expectPoint(first["gd"], 10, 0, "first gd");
  EXPECT_TRUE(first["pd"].isNull()) << "a free pan has no primary delta: " << first.debugString();
  const Value second = expectEvent("pan_update")["data"];
  expectPoint(second["l"], 30, 15, "second l");
  expectPoint(second["g"], 130, 65, "second g");
  expectPoint(second["ld"], 10, 5, "second ld");
  expectPoint(second["gd"], 10, 5, "second gd");

  const Value end = expectEvent("pan_end")["data"];
  expectPoint(end["l"], 30, 15, "end l");
  expectPoint(end["g"], 130, 65, "end g");
  EXPECT_TRUE(end["v"].asMap()) << end.debugString();
}

TEST_F(GestureDetectorEvents, HorizontalDragUpdatesCarryTheirPrimaryDelta) {
  show(detector(R"("on_horizontal_drag_update": true)"));
  ui::TestGesture g = host.startGesture({110, 60}, ui::PointerDeviceKind::mouse);
  host.pump(16ms);
  g.moveTo({115, 60});
  host.pump(16ms);
  g.moveTo({120, 60});
  g.up();
  const Value update = expectEvent("horizontal_drag_update")["data"];
  expectPoint(update["ld"], 5, 0, "ld");
  expectPoint(update["gd"], 5, 0, "gd");
  EXPECT_DOUBLE_EQ(update["pd"].toDouble(), 5) << update.debugString();
}

// Updates closer than the interval to the last one sent are dropped, and
// the next one sent spans the movement of those dropped.
TEST_F(GestureDetectorEvents, DragIntervalDropsUpdatesAndTheNextSpansThem) {
  show(detector(R"("on_pan_update": true)", R"(, "drag_interval": 100)"));
  host.pump(200ms);
  ui::TestGesture g = host.startGesture({110, 60}, ui::PointerDeviceKind::mouse);
  g.moveTo({120, 60});
  for (int x = 130; x <= 190; x += 10) {
    host.pump(20ms);
    g.moveTo({double(x), 60});
  }
  g.up();
  // The first update (200 ms after the detector was made) is sent; those
  // 20..100 ms after it are dropped; the one 120 ms after it is sent with
  // all the movement since the first.
  const Value first = expectEvent("pan_update")["data"];
  expectPoint(first["ld"], 10, 0, "first ld");
  const Value second = expectEvent("pan_update")["data"];
  expectPoint(second["ld"], 60, 0, "second ld");
  expectPoint(second["l"], 80, 10, "second l");
  EXPECT_EQ(count("pan_update"), 2);
}

TEST_F(GestureDetectorEvents, TapCarriesTheTapDownPayloadEvenWithoutATapDownSubscription) {
  show(detector(R"("on_tap": true)"));
  host.tapAt({130, 70}, ui::PointerDeviceKind::mouse);
  const Value tap = expectEvent("tap")["data"];
  EXPECT_EQ(tap["k"].toString(), "mouse");
  expectPoint(tap["l"], 30, 20, "l");
  expectPoint(tap["g"], 130, 70, "g");
  EXPECT_FALSE(received("tap_down"));
}

// Only subscribed gestures compete: a double tap nobody asked for must not
// hold the tap back while it waits for a second tap.
TEST_F(GestureDetectorEvents, ATapWaitsForADoubleTapOnlyWhenOneIsSubscribed) {
  const struct {
    const char* events;
    bool tapAtOnce;
  } cases[] = {
      {R"("on_tap": true)", true},
      {R"("on_tap": true, "on_double_tap": true)", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.events);
    ControlRef shown = show(detector(c.events));
    const int before = count("tap");
    host.tapAt({150, 100});
    EXPECT_EQ(count("tap") - before, c.tapAtOnce ? 1 : 0);
    host.pump(500ms);
    EXPECT_EQ(count("tap") - before, 1);
  }
}

TEST_F(GestureDetectorEvents, TwoQuickTapsAreADoubleTapAndNoTap) {
  show(detector(R"("on_tap": true, "on_double_tap": true)"));
  host.tapAt({150, 100});
  host.pump(100ms);
  host.tapAt({152, 100});
  expectEvent("double_tap");
  host.pump(500ms);
  EXPECT_FALSE(received("tap"));
}

TEST_F(GestureDetectorEvents, LongPressStartsAfterTheDelayAndEndsOnRelease) {
  show(detector(R"("on_long_press_start": true, "on_long_press_end": true, "on_tap": true)"));
  ui::TestGesture g = host.startGesture({120, 80});
  host.pump(600ms);
  const Value start = expectEvent("long_press_start")["data"];
  expectPoint(start["l"], 20, 30, "start l");
  expectPoint(start["g"], 120, 80, "start g");
  g.up();
  const Value end = expectEvent("long_press_end")["data"];
  expectPoint(end["g"], 120, 80, "end g");
  EXPECT_TRUE(end["v"].asMap()) << end.debugString();
  EXPECT_FALSE(received("tap"));
}

TEST_F(GestureDetectorEvents, HoverEntersMovesAndExits) {
  show(detector(R"("on_enter": true, "on_hover": true, "on_exit": true)"));
  host.hoverAt({50, 20});
  host.pump(16ms);
  host.hoverAt({110, 60});
  const Value enter = expectEvent("enter")["data"];
  EXPECT_EQ(enter["k"].toString(), "mouse");
  expectPoint(enter["l"], 10, 10, "enter l");
  expectPoint(enter["g"], 110, 60, "enter g");
  host.pump(16ms);
  host.hoverAt({115, 62});
  // The hover's delta is measured from where the pointer entered.
  Value hover = expectEvent("hover")["data"];
  while (hover["l"]["x"].toDouble() != 15) hover = expectEvent("hover")["data"];
  expectPoint(hover["ld"], 5, 2, "hover ld");
  host.pump(16ms);
  host.hoverAt({300, 250});
  const Value exit = expectEvent("exit")["data"];
  expectPoint(exit["g"], 300, 250, "exit g");
}

TEST_F(GestureDetectorEvents, WheelScrollsArriveWithTheirDelta) {
  show(detector(R"("on_scroll": true)"));
  host.scrollAt({140, 90}, {0, 30});
  const Value scroll = expectEvent("scroll")["data"];
  expectPoint(scroll["l"], 40, 40, "l");
  expectPoint(scroll["g"], 140, 90, "g");
  expectPoint(scroll["sd"], 0, 30, "sd");
}

// Only a mouse with exactly the secondary button pans.
TEST_F(GestureDetectorEvents, RightButtonPansNeedAMouseWithOnlyTheSecondaryButton) {
  const struct {
    ui::PointerDeviceKind kind;
    int buttons;
    bool pans;
  } cases[] = {
      {ui::PointerDeviceKind::mouse, ui::kSecondaryButton, true},
      {ui::PointerDeviceKind::touch, ui::kSecondaryButton, false},
      {ui::PointerDeviceKind::mouse, ui::kSecondaryButton | ui::kPrimaryButton, false},
  };
  show(detector(R"("on_right_pan_start": true, "on_right_pan_update": true, "on_right_pan_end": true)"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.buttons);
    const size_t before = eventsSoFar().size();
    ui::TestGesture g = host.startGesture({120, 70}, c.kind, c.buttons);
    host.pump(16ms);
    g.moveTo({126, 74});
    host.pump(16ms);
    g.up();
    const auto events = eventsSoFar();
    std::vector<std::string> names;
    for (size_t i = before; i < events.size(); ++i) names.push_back(events[i].second);
    if (!c.pans) {
      EXPECT_TRUE(names.empty());
      continue;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"right_pan_start", "right_pan_update", "right_pan_end"}));
    const Value update = expectEvent("right_pan_update")["data"];
    expectPoint(update["ld"], 6, 4, "update ld");
    EXPECT_EQ(update["k"].toString(), "mouse");
  }
}

TEST_F(GestureDetectorEvents, TwoPointersDownAreAMultiTapAndARelease) {
  show(detector(R"("on_multi_tap": true)", R"(, "multi_tap_touches": 2)"));
  ui::TestGesture a = host.startGesture({110, 60});
  ui::TestGesture b = host.startGesture({180, 130});
  EXPECT_TRUE(expectEvent("multi_tap")["data"]["ct"].toBool(false));
  a.up();
  EXPECT_FALSE(expectEvent("multi_tap")["data"]["ct"].toBool(true));
  b.up();
}

TEST_F(GestureDetectorEvents, ADetectorWithNothingSubscribedShowsWhy) {
  show(detector(R"("on_tap": false)"));
  EXPECT_EQ(errorBoxes(), std::vector<std::string>{"GestureDetector should have at least one event handler defined"});
  // A subscription to tap moves alone makes a detector that sends nothing.
  show(detector(R"("on_tap_move": true)"));
  EXPECT_TRUE(errorBoxes().empty());
  host.tapAt({150, 100});
  host.pump(500ms);
  EXPECT_TRUE(eventsSoFar().empty());
}

TEST_F(GestureDetectorEvents, ForcePressesMakeADetectorButNeverArrive) {
  // No pointer on this platform reports pressure: a firm, long press is a
  // plain press, and nothing is sent for it.
  show(detector(R"("on_force_press_start": true, "on_force_press_peak": true, "on_force_press_update": true,
                  "on_force_press_end": true)"));
  EXPECT_TRUE(errorBoxes().empty());
  ui::TestGesture press = host.startGesture({150, 100}, ui::PointerDeviceKind::stylus);
  host.pump(1s);
  press.moveTo({155, 100});
  host.pump(16ms);
  press.up();
  host.pump(500ms);
  EXPECT_TRUE(eventsSoFar().empty());
}

}  // namespace
}  // namespace tundel::backend_test
