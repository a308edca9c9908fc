// A draggable dragged over two drag targets on a session fed by the Python
// test backend: the targets hear it enter (accepted only within its group),
// move, leave and drop, always with the draggable's id.
#include "gesture_controls_fixture.h"

#include <gtest/gtest.h>

namespace tundel::backend_test {
namespace {

using namespace std::chrono_literals;

// In a row 20 apart from x = 100: the draggable 20 (group "a", 40 x 40),
// target 21 (group "a", x 160..220) and target 22 (group "b", x 240..300),
// each 60 x 60, all from y = 50.
constexpr const char* kRow = R"({"_c": "Row", "_i": 30, "spacing": 20, "vertical_alignment": "start", "controls": [
    {"_c": "Draggable", "_i": 20, "group": "a", "on_drag_start": true, "on_drag_complete": true,
     "content": {"_c": "Container", "_i": 23, "width": 40, "height": 40, "bgcolor": "#ff0000"}},
    {"_c": "DragTarget", "_i": 21, "group": "a", "on_will_accept": true, "on_accept": true, "on_move": true,
     "on_leave": true, "content": {"_c": "Container", "_i": 24, "width": 60, "height": 60}},
    {"_c": "DragTarget", "_i": 22, "group": "b", "on_will_accept": true, "on_accept": true, "on_move": true,
     "on_leave": true, "content": {"_c": "Container", "_i": 25, "width": 60, "height": 60}}]})";

class DragAndDrop : public GestureControls {
 protected:
  // The next event of that name from that target.
  Value expectFrom(int64_t target, const std::string& name) {
    return backend.ok("expect_event", R"({"name": ")" + name + R"(", "target": )" + std::to_string(target) + "}");
  }
  // Grabs the draggable 20 px inside its corner and moves it through `path`.
  ui::TestGesture dragThrough(std::initializer_list<ui::Offset> path) {
    ui::TestGesture g = host.startGesture({120, 70}, ui::PointerDeviceKind::mouse);
    for (ui::Offset at : path) {
      host.pump(16ms);
      g.moveTo(at);
    }
    host.pump(16ms);
    return g;
  }
};

TEST_F(DragAndDrop, TheTargetOfTheSameGroupAcceptsAndTheOtherOnlyHearsItPass) {
  show(kRow);
  ui::TestGesture g = dragThrough({{190, 70}, {270, 70}, {190, 80}});
  g.up();
  host.pump(16ms);

  expectFrom(20, "drag_start");
  Value enter = expectFrom(21, "will_accept")["data"];
  EXPECT_TRUE(enter["accept"].toBool(false)) << enter.debugString();
  EXPECT_EQ(enter["src_id"].toInt(), 20);
  EXPECT_EQ(expectFrom(21, "move")["data"]["src_id"].toInt(), 20);
  EXPECT_EQ(expectFrom(21, "leave")["data"]["src_id"].toInt(), 20);

  const Value refused = expectFrom(22, "will_accept")["data"];
  EXPECT_FALSE(refused["accept"].toBool(true)) << refused.debugString();
  EXPECT_EQ(refused["src_id"].toInt(), 20);
  EXPECT_EQ(expectFrom(22, "leave")["data"]["src_id"].toInt(), 20);

  // Dropped with the pointer at (190, 80): the feedback's corner, held 20 px
  // from the pointer, is at (170, 60), which is (10, 10) in target 21.
  const Value accepted = expectFrom(21, "accept")["data"];
  EXPECT_EQ(accepted["src_id"].toInt(), 20);
  expectPoint(accepted["g"], 170, 60, "accept g");
  expectPoint(accepted["l"], 10, 10, "accept l");
  EXPECT_EQ(expectFrom(20, "drag_complete")["data"].toString(), "a");

  for (const auto& [target, name] : eventsSoFar()) {
    EXPECT_FALSE(target == 22 && (name == "accept" || name == "move")) << name << " on the target of group b";
  }
}

TEST_F(DragAndDrop, DroppedOnAnotherGroupNothingIsAccepted) {
  show(kRow);
  ui::TestGesture g = dragThrough({{270, 70}});
  g.up();
  host.pump(16ms);
  EXPECT_FALSE(expectFrom(22, "will_accept")["data"]["accept"].toBool(true));
  EXPECT_EQ(expectFrom(22, "leave")["data"]["src_id"].toInt(), 20);
  EXPECT_FALSE(received("accept"));
  EXPECT_FALSE(received("drag_complete"));
}

TEST_F(DragAndDrop, TheFeedbackFollowsThePointerAndGoesWithTheDrop) {
  show(kRow);
  const QColor red(255, 0, 0);
  ui::TestGesture g = dragThrough({{190, 150}});
  // Grabbed 20 px inside its corner: the feedback's corner is at (170, 130),
  // drawn at half opacity over white.
  const QColor feedback = host.pixelAt({180, 140}, host.render(Qt::white));
  EXPECT_EQ(feedback.red(), 255);
  EXPECT_NEAR(feedback.green(), 128, 2);
  g.up();
  host.pump(16ms);
  EXPECT_EQ(host.pixelAt({180, 140}, host.render(Qt::white)), QColor(Qt::white));
  EXPECT_EQ(host.pixelAt({110, 60}, host.render(Qt::white)), red);
}

}  // namespace
}  // namespace tundel::backend_test
