// Hover regions: enter / exit / hover, cursors, opaque versus transparent
// regions, and re-evaluation when content moves under a still mouse.
#include "ui/widgets/input/mouse_region.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/input/listener.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

// A 400x300 host; each log entry is the region name, the event, and for enter or hover the local x
// truncated to an int.
class Hover : public ::testing::Test {
 protected:
  TestHost host{{400, 300}};
  std::vector<std::string> log;

  // The callbacks capture the name by value, so each region logs under its own label even after
  // many calls.
  MouseRegion::Props region(const std::string& name, MouseCursor cursor = MouseCursor::defer()) {
    return {
        .onEnter =
            [this, name](const PointerEvent& e) {
              log.push_back(name + " enter " + std::to_string(int(e.localPosition.dx)));
            },
        .onExit = [this, name](const PointerEvent&) { log.push_back(name + " exit"); },
        .onHover =
            [this, name](const PointerEvent& e) {
              log.push_back(name + " hover " + std::to_string(int(e.localPosition.dx)));
            },
        .cursor = cursor,
    };
  }
  // A region at `left`, 100 wide, in a stack.
  WidgetRef placed(double left, MouseRegion::Props props, double width = 100) {
    // The ColoredBox fills the region, so the MouseRegion covers the Positioned box: left to left
    // + width across, 0 to 100 down.
    props.child = make<ColoredBox>({.color = Color(0xff00ff00)});
    return make<Positioned>(
        {.left = left, .top = 0.0, .width = width, .height = 100.0, .child = make<MouseRegion>(std::move(props))});
  }
};

TEST_F(Hover, EnterHoverAndExitInLocalCoordinates) {
  host.pumpWidget(make<Stack>({.children = {placed(100, region("a"))}}));
  host.hoverAt({50, 50});
  host.hoverAt({120, 50});
  host.hoverAt({130, 50});
  host.hoverAt({250, 50});
  // Trace: (50,50) misses the region at x 100 to 200; (120,50) enters it at local 20 and hovers
  // there; (130,50) hovers at 30; (250,50) leaves it.
  EXPECT_EQ(log, (std::vector<std::string>{"a enter 20", "a hover 20", "a hover 30", "a exit"}));
}

TEST_F(Hover, CursorFollowsTheFrontMostRegionThatSetsOne) {
  host.pumpWidget(make<Stack>({.children = {
                                   placed(0, region("back", SystemMouseCursor::text), 300),
                                   placed(100, region("front", SystemMouseCursor::click)),
                                   placed(150, region("deferring"), 20),
                               }}));
  struct Case {
    Offset at;
    SystemMouseCursor cursor;
  };
  // back spans x 0 to 300, front 100 to 200, and deferring 150 to 170. At 350 no region is hit, so
  // the cursor falls back to basic.
  const Case cases[] = {
      {{50, 50}, SystemMouseCursor::text},   {{120, 50}, SystemMouseCursor::click},
      {{160, 50}, SystemMouseCursor::basic},  // opaque deferring region: nothing behind decides
      {{350, 50}, SystemMouseCursor::basic}, {{250, 50}, SystemMouseCursor::text},
  };
  for (const auto& c : cases) {
    host.hoverAt(c.at);
    EXPECT_EQ(host.cursor(), c.cursor) << c.at.dx;
  }
}

TEST_F(Hover, TransparentRegionsLetRegionsBehindSeeThePointer) {
  auto front = region("front");
  front.opaque = false;
  host.pumpWidget(make<Stack>({.children = {placed(0, region("back")), placed(50, std::move(front))}}));
  host.hoverAt({60, 50});
  // When both regions see the pointer, every enter is delivered before any hover, front first for
  // enters and back last for hovers.
  EXPECT_EQ(log, (std::vector<std::string>{"back enter 60", "front enter 10", "front hover 10", "back hover 60"}));
  log.clear();

  auto opaque = region("front");
  host.pumpWidget(make<Stack>({.children = {placed(0, region("back")), placed(50, std::move(opaque))}}));
  host.hoverAt({70, 50});
  // The opaque front region now hides the back one.
  EXPECT_EQ(log, (std::vector<std::string>{"back exit", "front hover 20"}));
}

TEST_F(Hover, ContentMovingUnderAStillMouseEntersAndExits) {
  host.pumpWidget(make<Stack>({.children = {placed(0, region("a", SystemMouseCursor::grab))}}));
  host.hoverAt({50, 50});
  EXPECT_EQ(host.cursor(), SystemMouseCursor::grab);
  log.clear();
  host.pumpWidget(make<Stack>({.children = {placed(200, region("a", SystemMouseCursor::grab))}}));
  // pumpWidget alone, with no mouse move, re-evaluates hover: moving the region to x 200 away from
  // the still pointer logs an exit and resets the cursor.
  EXPECT_EQ(log, (std::vector<std::string>{"a exit"}));
  EXPECT_EQ(host.cursor(), SystemMouseCursor::basic);
  host.pumpWidget(make<Stack>({.children = {placed(20, region("a", SystemMouseCursor::grab))}}));
  // Moving the region back to x 20 enters it at local 50 - 20 = 30.
  EXPECT_EQ(log, (std::vector<std::string>{"a exit", "a enter 30"}));
  EXPECT_EQ(host.cursor(), SystemMouseCursor::grab);
}

TEST_F(Hover, CursorChangeOnRebuildAndLeavingTheWindow) {
  host.pumpWidget(make<Stack>({.children = {placed(0, region("a", SystemMouseCursor::grab))}}));
  host.hoverAt({50, 50});
  host.pumpWidget(make<Stack>({.children = {placed(0, region("a", SystemMouseCursor::grabbing))}}));
  // Rebuilding with a new cursor updates it while the pointer stays still.
  EXPECT_EQ(host.cursor(), SystemMouseCursor::grabbing);
  host.mouseLeave();
  EXPECT_EQ(log.back(), "a exit");
}

TEST_F(Hover, RemovedRegionIsNotCalledBack) {
  host.pumpWidget(make<Stack>({.children = {placed(0, region("a"))}}));
  host.hoverAt({50, 50});
  host.pumpWidget(make<SizedBox>({}));
  host.hoverAt({60, 50});
  // No exit is logged when the region is removed, and the later hover reaches nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"a enter 50", "a hover 50"}));
}

TEST_F(Hover, TouchesDoNotHover) {
  host.pumpWidget(make<Stack>({.children = {placed(0, region("a"))}}));
  host.tapAt({50, 50}, PointerDeviceKind::touch);
  // A touch tap produces no enter or hover.
  EXPECT_TRUE(log.empty());
}

TEST(PointerListener, RawEventsInLocalCoordinatesAndScrollSignals) {
  TestHost host{{400, 300}};
  std::vector<std::string> log;
  auto rec = [&](std::string name) {
    return [&log, name](const PointerEvent& e) {
      log.push_back(name + " " + std::to_string(int(e.localPosition.dx)) + "," +
                    std::to_string(int(e.localPosition.dy)) +
                    (e.type == PointerEventType::scroll ? " sd" + std::to_string(int(e.scrollDelta.dy)) : ""));
    };
  };
  // The padding shifts the Listener by (10,20), so global (15,25) becomes local (5,5) and (30,40)
  // becomes (20,20). The opaque behavior makes the childless Listener hit-testable.
  host.pumpWidget(make<Padding>({.padding = EdgeInsets::fromLTRB(10, 20, 0, 0),
                                 .child = make<Listener>({
                                     .onPointerDown = rec("down"),
                                     .onPointerMove = rec("move"),
                                     .onPointerUp = rec("up"),
                                     .onPointerHover = rec("hover"),
                                     .onPointerSignal = rec("signal"),
                                     .behavior = HitTestBehavior::opaque,
                                 })}));
  TestGesture g = host.startGesture({15, 25});
  g.moveBy({5, 0});
  g.up();
  host.hoverAt({30, 40});
  host.scrollAt({30, 40}, {0, 120});
  // A scroll event also logs its vertical delta, here 120.
  EXPECT_EQ(log, (std::vector<std::string>{"down 5,5", "move 10,5", "up 10,5", "hover 20,20", "signal 20,20 sd120"}));
}

}  // namespace
}  // namespace ui
