// The window drag area on a session fed by the Python test backend:
// dragging moves the (fake) window and double clicks maximise and restore it.
#include "gesture_controls_fixture.h"

#include "tundel/controls/window_drag_area_control.h"

#include <gtest/gtest.h>

namespace tundel::backend_test {
namespace {

using namespace std::chrono_literals;

// Builds the JSON for a WindowDragArea with id 80 wrapping a 200 x 40 Container with id 81,
// subscribed to drag start, drag end and double tap; the flag is spliced in as a bare JSON true or
// false.
std::string dragArea(bool maximizable) {
  return R"({"_c": "WindowDragArea", "_i": 80, "maximizable": )" + std::string(maximizable ? "true" : "false") +
         R"(, "on_drag_start": true, "on_drag_end": true, "on_double_tap": true,
           "content": {"_c": "Container", "_i": 81, "width": 200, "height": 40}})";
}

class WindowDragAreaWindow : public GestureControls {
 protected:
  // Drops every "startDragging" entry, so tests compare only the maximise and unmaximise calls,
  // however many drags a click also began.
  std::vector<std::string> maximiseCalls() const {
    std::vector<std::string> calls;
    for (const std::string& call : window.calls)
      if (call != "startDragging") calls.push_back(call);
    return calls;
  }
};

TEST_F(WindowDragAreaWindow, DraggingMovesTheWindowAndReportsTheDrag) {
  show(dragArea(true));
  // The gesture starts at global (120, 60); the pumps let frames run between press, move and
  // release.
  ui::TestGesture g = host.startGesture({120, 60}, ui::PointerDeviceKind::mouse);
  host.pump(16ms);
  g.moveTo({150, 70});
  host.pump(16ms);
  g.up();
  // One drag gives exactly one startDragging call, not one per move.
  EXPECT_EQ(window.calls, std::vector<std::string>{"startDragging"});
  const Value start = expectEvent("drag_start")["data"];
  EXPECT_EQ(start["k"].toString(), "mouse");
  // The local point is the global point less the area's origin: (120, 60) minus (100, 50) gives
  // (20, 10).
  expectPoint(start["l"], 20, 10, "start l");
  expectPoint(start["g"], 120, 60, "start g");
  const Value end = expectEvent("drag_end")["data"];
  expectPoint(end["g"], 150, 70, "end g");
}

TEST_F(WindowDragAreaWindow, DoubleClicksToggleMaximisation) {
  show(dragArea(true));
  // The two clicks are 100 ms apart and the second is about 5 px off, within the 300 ms and 100 px
  // the detector test below allows.
  host.tapAt({120, 60}, ui::PointerDeviceKind::mouse);
  host.pump(100ms);
  host.tapAt({125, 62}, ui::PointerDeviceKind::mouse);
  EXPECT_EQ(expectEvent("double_tap")["data"].toString(), "maximize");
  // The long pause keeps the next pair of clicks from pairing with the last click of the first
  // pair.
  host.pump(1s);
  host.tapAt({120, 60}, ui::PointerDeviceKind::mouse);
  host.pump(100ms);
  host.tapAt({120, 60}, ui::PointerDeviceKind::mouse);
  EXPECT_EQ(expectEvent("double_tap")["data"].toString(), "unmaximize");
  EXPECT_EQ(maximiseCalls(), (std::vector<std::string>{"maximize", "unmaximize"}));
}

TEST_F(WindowDragAreaWindow, SlowClicksOrANonMaximizableAreaLeaveTheWindowAlone) {
  show(dragArea(true));
  host.tapAt({120, 60}, ui::PointerDeviceKind::mouse);
  // 350 ms passes the 300 ms limit (301 ms already fails in the detector test), so these two
  // clicks stay single.
  host.pump(350ms);
  host.tapAt({120, 60}, ui::PointerDeviceKind::mouse);
  // With maximizable false, even a quick pair of clicks sends no double_tap event and makes no
  // window call.
  show(dragArea(false));
  host.tapAt({120, 60}, ui::PointerDeviceKind::mouse);
  host.pump(100ms);
  host.tapAt({120, 60}, ui::PointerDeviceKind::mouse);
  EXPECT_TRUE(maximiseCalls().empty());
  EXPECT_FALSE(received("double_tap"));
}

// The gap runs from the first release at 50 ms to the second press. Both 300 ms and 100 px are
// still accepted: (110, 10) is 100 px from (10, 10) and counts, while (111, 10) is 101 px away and
// does not.
TEST(DoubleClickDetector, TheSecondPressMustComeSoonAndNearTheFirstRelease) {
  const struct {
    int gapMs;
    ui::Offset second;
    bool doubleClick;
  } cases[] = {
      {0, {10, 10}, true},     {300, {10, 10}, true},  {301, {10, 10}, false},
      {100, {110, 10}, true},  // 100 px away
      {100, {111, 10}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gapMs);
    DoubleClickDetector detector;
    EXPECT_FALSE(detector.pointerDown(ui::Duration{0}, {10, 10})) << "a first press is no double click";
    detector.pointerUp(std::chrono::milliseconds(50), {10, 10});
    EXPECT_EQ(detector.pointerDown(std::chrono::milliseconds(50 + c.gapMs), c.second), c.doubleClick);
  }
  // A cancelled pointer and a completed double click are both forgotten.
  DoubleClickDetector detector;
  // A release with no press before it still arms the detector, and the cancel then clears it, so
  // the press at 10 ms is a first press.
  detector.pointerUp(ui::Duration{0}, {10, 10});
  detector.pointerCancel();
  EXPECT_FALSE(detector.pointerDown(std::chrono::milliseconds(10), {10, 10}));
  detector.pointerUp(std::chrono::milliseconds(20), {10, 10});
  // 10 ms after the release at 20 ms and at the same point, this press completes a double click.
  EXPECT_TRUE(detector.pointerDown(std::chrono::milliseconds(30), {10, 10}));
  // A completed double click is forgotten, so a further press, even with no release between,
  // starts over.
  EXPECT_FALSE(detector.pointerDown(std::chrono::milliseconds(40), {10, 10}));
}

}  // namespace
}  // namespace tundel::backend_test
