// Drag and drop on the test host: the feedback follows the pointer in the
// overlay, targets are asked, hear moves and leaves, and only an accepting
// target gets the drop.
#include "ui/hosts/test_host.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/input/drag_target.h"
#include "ui/widgets/input/draggable.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/navigation/overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ui {
namespace {

using std::chrono::milliseconds;

// Each test shows a draggable and two targets in an overlay. log records callbacks in order.
class DragAndDrop : public ::testing::Test {
 protected:
  TestHost host{{400, 300}};
  std::vector<std::string> log;
  // Every accepting callback bumps this, but only target "a" ever accepts, so it counts a's drops.
  int acceptedByA = 0;

  // A draggable at (0,0) 50x50; target "a" at (200,0) accepts ints, "b"
  // at (200,150) accepts nothing.
  void show(Draggable::Props draggable = {}) {
    host.pumpWidget(make<SizedBox>({}));  // a fresh overlay each time
    // The payload is the int 7; the targets cast it back to log it.
    draggable.data = 7;
    draggable.child = make<SizedBox>({.width = 50.0, .height = 50.0, .key = ValueKey("item")});
    draggable.feedback = make<SizedBox>({.width = 50.0, .height = 50.0, .key = ValueKey("feedback")});
    // wasAccepted decides whether the end is logged as accepted.
    draggable.onDragEnd = [this](const DraggableDetails& d) {
      log.push_back(d.wasAccepted ? "end accepted" : "end");
    };
    draggable.onDraggableCanceled = [this](Velocity, Offset) { log.push_back("canceled"); };
    draggable.onDragCompleted = [this] { log.push_back("completed"); };
    auto target = [this](const std::string& name, bool accepts) {
      return make<DragTarget>({
          .builder =
              [name](BuildContext&, const std::vector<std::any>& candidates, const std::vector<std::any>& rejected) {
                // The key tells what hovers: a candidate, a rejected drag or nothing.
                const std::string state = !candidates.empty() ? "candidate" : !rejected.empty() ? "rejected" : "idle";
                return make<SizedBox>({.width = 100.0, .height = 100.0, .key = ValueKey(name + " " + state)});
              },
          .onWillAcceptWithDetails =
              [this, name, accepts](const DragTargetDetails& d) {
                log.push_back(name + " asked " + std::to_string(std::any_cast<int>(d.data)));
                return accepts;
              },
          .onAcceptWithDetails =
              [this, name](const DragTargetDetails&) {
                log.push_back(name + " accepted");
                ++acceptedByA;
              },
          .onLeave = [this, name](const std::any&) { log.push_back(name + " left"); },
      });
    };
    auto at = [](double left, double top, WidgetRef child) {
      return make<Positioned>({.left = left, .top = top, .child = std::move(child)});
    };
    // The page copies the prepared draggable and target helpers, so the builder uses this call's
    // settings.
    auto page = OverlayEntry::create({.builder = [=, this](BuildContext&) -> WidgetRef {
      return make<Stack>({.children = {at(0, 0, make<Draggable>(draggable)), at(200, 0, target("a", true)),
                                       at(200, 150, target("b", false))}});
    }});
    host.pumpWidget(make<Overlay>({.initialEntries = {page}}));
  }
  // Waits a frame, moves, then pumps so the tree shows the new position before any check.
  void dragTo(TestGesture& g, Offset to) {
    host.pump(milliseconds(16));
    g.moveTo(to);
    host.pump();
  }
};

TEST_F(DragAndDrop, FeedbackFollowsThePointerAndTheAcceptingTargetGetsTheDrop) {
  show();
  TestGesture g = host.startGesture({10, 10});
  dragTo(g, {60, 10});  // past the slop: the feedback follows from where the pointer went down
  ASSERT_TRUE(host.exists(Finder::byKey(ValueKey("feedback"))));
  // The pointer moved (50,0) from (10,10), so the feedback moved from (0,0) to (50,0).
  EXPECT_EQ(host.globalRect(Finder::byKey(ValueKey("feedback"))).topLeft(), (Offset{50, 0}));

  dragTo(g, {250, 160});  // over b: asked, refuses
  EXPECT_TRUE(host.exists(Finder::byKey(ValueKey("b rejected"))));
  dragTo(g, {250, 40});  // over a
  // Leaving b makes it idle again and logs "b left".
  EXPECT_TRUE(host.exists(Finder::byKey(ValueKey("b idle"))));
  EXPECT_TRUE(host.exists(Finder::byKey(ValueKey("a candidate"))));
  // Held where it was grabbed: 10 right of and 10 above the pointer.
  EXPECT_EQ(host.globalRect(Finder::byKey(ValueKey("feedback"))).topLeft(), (Offset{240, 30}));
  // Lifting over a drops on it. The feedback goes away and a goes back to idle.
  g.up();
  host.pump();
  EXPECT_FALSE(host.exists(Finder::byKey(ValueKey("feedback"))));
  EXPECT_TRUE(host.exists(Finder::byKey(ValueKey("a idle"))));
  EXPECT_EQ(log, (std::vector<std::string>{"b asked 7", "b left", "a asked 7", "a accepted", "completed",
                                           "end accepted"}));
}

TEST_F(DragAndDrop, ADropOutsideOrOnARefusingTargetIsCanceled) {
  show();
  // (120,250) hits no target; (250,160) is over b, which refuses. Each drop ends with a plain
  // "end" and somewhere logs "canceled".
  for (Offset drop : {Offset{120, 250}, Offset{250, 160}}) {
    log.clear();
    TestGesture g = host.startGesture({10, 10});
    dragTo(g, {60, 10});
    dragTo(g, drop);
    g.up();
    host.pump();
    EXPECT_EQ(acceptedByA, 0);
    EXPECT_EQ(log.back(), "end");
    EXPECT_NE(std::find(log.begin(), log.end(), "canceled"), log.end());
  }
}

TEST_F(DragAndDrop, AnAxisLocksTheFeedbackAndZeroDragsDisable) {
  // With a horizontal axis the feedback moves only in x. Its top stays 0 though the pointer is at
  // y 60.
  show({.axis = Axis::horizontal});
  TestGesture g = host.startGesture({10, 10});
  dragTo(g, {60, 10});
  dragTo(g, {240, 60});
  EXPECT_DOUBLE_EQ(host.globalRect(Finder::byKey(ValueKey("feedback"))).top, 0) << "only along the axis";
  g.up();
  host.pump();
  EXPECT_EQ(acceptedByA, 1) << "the pointer's place along the axis decides";

  // maxSimultaneousDrags 0 means no drag starts, so no feedback appears past the slop.
  show({.maxSimultaneousDrags = 0});
  TestGesture h = host.startGesture({10, 10});
  dragTo(h, {60, 10});
  EXPECT_FALSE(host.exists(Finder::byKey(ValueKey("feedback"))));
  h.up();
}

// Targets are found by hit testing: where two overlap the one painted on
// top gets the drag, and a box on top of a target (no target itself) hides it.
TEST_F(DragAndDrop, WhatIsOnTopDecidesTheTarget) {
  // These targets accept everything, so only hit testing decides who is asked.
  auto target = [this](const std::string& name) {
    return make<DragTarget>({
        .builder = [](BuildContext&, const std::vector<std::any>&,
                      const std::vector<std::any>&) { return make<SizedBox>({.width = 100.0, .height = 100.0}); },
        .onWillAcceptWithDetails =
            [this, name](const DragTargetDetails&) {
              log.push_back(name + " asked");
              return true;
            },
        .onAcceptWithDetails = [this, name](const DragTargetDetails&) { log.push_back(name + " accepted"); },
    });
  };
  auto at = [](double left, double top, WidgetRef child) {
    return make<Positioned>({.left = left, .top = top, .child = std::move(child)});
  };
  auto page = OverlayEntry::create({.builder = [=](BuildContext&) -> WidgetRef {
    // Later Stack children are painted on top. "over" overlaps the right half of "under", and a
    // plain colored box covers "hidden".
    return make<Stack>(
        {.children = {
             at(0, 0,
                make<Draggable>({.data = 7,
                                 .feedback = make<SizedBox>({.width = 50.0, .height = 50.0}),
                                 .child = make<SizedBox>({.width = 50.0, .height = 50.0})})),
             at(200, 0, target("under")),
             at(250, 0, target("over")),
             at(200, 150, target("hidden")),
             at(200, 150,
                make<SizedBox>(
                    {.width = 100.0, .height = 100.0, .child = make<ColoredBox>({.color = Color(0xFF000000)})})),
         }});
  }});
  host.pumpWidget(make<Overlay>({.initialEntries = {page}}));

  struct Case {
    Offset dropAt;
    std::vector<std::string> heard;
  } cases[] = {
      {{220, 50}, {"under asked", "under accepted"}},
      {{280, 50}, {"over asked", "over accepted"}},  // both are under the pointer
      {{250, 200}, {}},                              // the target is covered
  };
  for (const Case& c : cases) {
    log.clear();
    TestGesture g = host.startGesture({10, 10});
    // This move starts the drag before it goes to the drop point.
    dragTo(g, {40, 40});
    dragTo(g, c.dropAt);
    g.up();
    host.pumpAndSettle();
    // Each drop is heard only by the topmost target under the pointer, or by none if something
    // else covers it.
    EXPECT_EQ(log, c.heard) << c.dropAt.dx << "," << c.dropAt.dy;
  }
}

// An affinity starts a drag only when the first move past the slop is mostly along its axis. After
// that the feedback moves freely.
TEST_F(DragAndDrop, AnAffinityStartsOnlyAlongItsAxisThenMovesFreely) {
  const struct {
    Axis affinity;
    Offset firstMove;  // past the slop
    bool starts;
  } cases[] = {
      {Axis::horizontal, {60, 12}, true},
      {Axis::horizontal, {12, 60}, false},
      {Axis::vertical, {12, 60}, true},
      {Axis::vertical, {60, 12}, false},
  };
  for (const auto& c : cases) {
    // show pumps a new tree, so each case starts with a fresh draggable.
    show({.affinity = c.affinity});
    TestGesture g = host.startGesture({10, 10});
    dragTo(g, c.firstMove);
    EXPECT_EQ(host.exists(Finder::byKey(ValueKey("feedback"))), c.starts) << int(c.affinity) << " " << c.firstMove.dx;
    if (c.starts) {
      // Once started it follows the pointer on both axes.
      dragTo(g, {250, 40});
      // The pointer at (250,40) minus the 10,10 grab offset puts the feedback at (240,30).
      EXPECT_EQ(host.globalRect(Finder::byKey(ValueKey("feedback"))).topLeft(), (Offset{240, 30}));
    }
    g.up();
    host.pump();
  }
  // Both starting cases drop at (250,40), over a, which makes 2.
  EXPECT_EQ(acceptedByA, 2);
}

}  // namespace
}  // namespace ui
