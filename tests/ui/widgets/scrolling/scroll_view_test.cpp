// Scrolling a single-child scroll view on the test host: drags, flings,
// wheel, keys, controllers, notifications with their depth, ensure-visible
// through nested scrollables, and the scrollbar.
#include "ui/widgets/scrolling/single_child_scroll_view.h"
#include "ui/focus/key_event.h"
#include "ui/framework/render_object_element.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/scrolling/bouncing_scroll_physics.h"
#include "ui/widgets/scrolling/scroll_configuration.h"
#include "ui/widgets/scrolling/scroll_notification.h"
#include "ui/widgets/scrolling/scrollable.h"
#include "ui/widgets/scrolling/scrollbar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <qnamespace.h>

namespace ui {
namespace {

using std::chrono::milliseconds;

// A column of `count` boxes of 100 along the axis, each keyed by its index.
WidgetRef boxes(int count, Axis axis = Axis::vertical) {
  WidgetList children;
  for (int i = 0; i < count; ++i) {
    auto box = make<ColoredBox>({.color = Color(i % 2 ? 0xff2196f3 : 0xffff9800)});
    // Only the main-axis extent is fixed, so the content is count × 100 long.
    children.push_back(axis == Axis::vertical ? make<SizedBox>({.height = 100.0, .child = box, .key = ValueKey(i)})
                                              : make<SizedBox>({.width = 100.0, .child = box, .key = ValueKey(i)}));
  }
  if (axis == Axis::vertical) return make<Column>({.children = std::move(children)});
  return make<Row>({.children = std::move(children)});
}

class ScrollView : public ::testing::Test {
 protected:
  // Declared first: the host's tree detaches from it when it goes.
  ScrollController controller;
  TestHost host{{400, 300}};

  // Attaches the fixture's controller to whatever props a test passes.
  void show(SingleChildScrollView::Props props) {
    props.controller = &controller;
    // Default content gives a range of 2000 − 300 = 1700, the end offset several tests check.
    if (!props.child) props.child = boxes(20);  // 2000 tall in a 300 viewport
    host.pumpWidget(make<SingleChildScrollView>(std::move(props)));
  }
  double pixels() { return controller.offset(); }
  // A drag that stops before it lets go, so that nothing flings.
  void dragWithoutFling(Offset from, Offset delta, int steps = 5) {
    TestGesture g = host.startGesture(from);
    for (int i = 1; i <= steps; ++i) {
      host.pump(milliseconds(16));
      // Each step moves to a fraction of delta measured from the start, so the last step ends
      // exactly at from + delta.
      g.moveTo(from + delta * (double(i) / steps));
    }
    // Holding still for 200 ms before the release lets the tracked velocity fall off, so nothing
    // flings.
    host.pump(milliseconds(200));
    g.up();
    host.pumpAndSettle();
  }
};

TEST_F(ScrollView, DragMovesTheContentWithThePointer) {
  show({});
  dragWithoutFling({200, 250}, {0, -100});
  // Box 1, laid out at 100, reaches the top after a scroll of 100.
  EXPECT_DOUBLE_EQ(pixels(), 100);
  EXPECT_DOUBLE_EQ(host.globalRect(Finder::byKey(ValueKey(1))).top, 0);
  // From offset 100, a 1000 drag down asks for −900, and clamping stops it at 0.
  dragWithoutFling({200, 50}, {0, 1000});
  EXPECT_DOUBLE_EQ(pixels(), 0) << "clamped at the start";
}

TEST_F(ScrollView, AFlingRunsOnAndStopsAtTheEnd) {
  show({});
  host.dragFrom({200, 250}, {0, -200}, PointerDeviceKind::touch, 4, milliseconds(10));
  host.pump(milliseconds(16));
  // Position one frame after the release; the fling must carry it further.
  const double afterRelease = pixels();
  host.pumpAndSettle();
  EXPECT_GT(pixels(), afterRelease);
  EXPECT_LE(pixels(), 1700);

  // Two steps of 125 pixels in 5 ms each is fast enough to run into the end.
  host.dragFrom({200, 250}, {0, -250}, PointerDeviceKind::touch, 2, milliseconds(5));
  host.pumpAndSettle();
  EXPECT_DOUBLE_EQ(pixels(), 1700) << "a hard fling ends exactly at the end";
}

TEST_F(ScrollView, WheelKeysAndReverse) {
  show({});
  host.scrollAt({200, 150}, {0, 120});
  host.pump();
  EXPECT_DOUBLE_EQ(pixels(), 120);
  host.scrollAt({200, 150}, {0, -500});
  host.pump();
  EXPECT_DOUBLE_EQ(pixels(), 0);

  // Keys go to the scrollable that was clicked.
  host.tapAt({200, 150});
  host.pump();
  // End goes to 1700 and PageUp moves 240 back. ArrowUp then moves 50 back to 1410, ArrowDown 50
  // on, and Home returns to 0.
  struct Step {
    LogicalKey key;
    double expected;
  } steps[] = {
      {LogicalKey{Qt::Key_End}, 1700}, {LogicalKey{Qt::Key_PageUp}, 1700 - 240},
      {LogicalKey::arrowUp(), 1410},   {LogicalKey::arrowDown(), 1460},
      {LogicalKey{Qt::Key_Home}, 0},
  };
  for (const Step& s : steps) {
    EXPECT_TRUE(host.pressKey(s.key)) << keyLabel(s.key);
    host.pumpAndSettle();
    EXPECT_DOUBLE_EQ(pixels(), s.expected) << keyLabel(s.key);
  }

  // Reversed, the content starts at the bottom and a wheel "down" goes back towards it.
  show({.reverse = true});
  // Reversed at offset 0, box 19's bottom sits on the viewport's bottom edge.
  EXPECT_DOUBLE_EQ(host.globalRect(Finder::byKey(ValueKey(19))).bottom, 300);
  controller.jumpTo(500);
  host.pump();
  // From 500, the wheel's +100 yields 400, and box 19 moves down to 300 + 400 = 700.
  host.scrollAt({200, 150}, {0, 100});
  host.pump();
  EXPECT_DOUBLE_EQ(pixels(), 400);
  EXPECT_DOUBLE_EQ(host.globalRect(Finder::byKey(ValueKey(19))).bottom, 700);
}

TEST_F(ScrollView, ControllerDrivesEveryAttachedViewAndHearsEachMove) {
  ScrollController other({.initialScrollOffset = 50});
  // A 200-wide view of ten 100-high boxes, keyed from keyBase so that the two views can be told
  // apart.
  auto view = [&](ScrollController* c, int keyBase) {
    WidgetList children;
    for (int i = 0; i < 10; ++i) children.push_back(make<SizedBox>({.height = 100.0, .key = ValueKey(keyBase + i)}));
    return make<SizedBox>({.width = 200.0,
                           .child = make<SingleChildScrollView>(
                               {.controller = c, .child = make<Column>({.children = std::move(children)})})});
  };
  host.pumpWidget(make<Row>({.children = {view(&other, 0), view(&other, 100)}}));
  EXPECT_EQ(other.positions().size(), 2u);
  // With two positions attached, offset() has no single answer and throws.
  EXPECT_THROW(other.offset(), std::logic_error);
  // Box 1, laid out at 100, shows at 100 − 50 = 50.
  EXPECT_DOUBLE_EQ(host.globalRect(Finder::byKey(ValueKey(1))).top, 50) << "starts at the initial offset";

  int heard = 0;
  other.addListener([&] { ++heard; });
  other.animateTo(400, milliseconds(200), Curves::linear);
  host.pump();
  // At 100 ms, a linear run from 50 to 400 is half way: 50 + 175 = 225.
  host.pump(milliseconds(100));
  for (const auto& p : other.positions()) EXPECT_NEAR(p->pixels(), 50 + 350 * 0.5, 1.0);
  host.pumpAndSettle();
  for (const auto& p : other.positions()) EXPECT_DOUBLE_EQ(p->pixels(), 400);
  EXPECT_GT(heard, 4);

  other.jumpTo(10000);
  host.pump();
  // Ten boxes of 100 in a 300 viewport: the range ends at 700.
  for (const auto& p : other.positions()) EXPECT_DOUBLE_EQ(p->pixels(), 700) << "clamped";

  host.pumpWidget(make<SizedBox>({}));
  EXPECT_FALSE(other.hasClients()) << "views detach when they go";
}

TEST_F(ScrollView, NotificationsCarryTheirDepth) {
  struct Seen {
    std::string kind;
    int depth;
  };
  std::vector<Seen> seen;
  // A 100-high horizontal scroller, 1000 wide in 400, at the top of the outer column.
  auto inner = make<SizedBox>(
      {.height = 100.0,
       .child = make<SingleChildScrollView>(
           {.scrollDirection = Axis::horizontal, .child = boxes(10, Axis::horizontal), .key = ValueKey("inner")})});
  host.pumpWidget(make<NotificationListener<ScrollNotification>>({
      .onNotification =
          [&](const ScrollNotification& n) {
            // The casts are tried in this order and the first match names the kind. Anything else
            // counts as metrics.
            std::string kind = dynamic_cast<const ScrollStartNotification*>(&n)    ? "start"
                               : dynamic_cast<const ScrollUpdateNotification*>(&n) ? "update"
                               : dynamic_cast<const ScrollEndNotification*>(&n)    ? "end"
                               : dynamic_cast<const UserScrollNotification*>(&n)   ? "user"
                               : dynamic_cast<const OverscrollNotification*>(&n)   ? "overscroll"
                                                                                   : "metrics";
            seen.push_back({kind, n.depth()});
            // Returning false lets each notification keep bubbling.
            return false;
          },
      .child = make<SingleChildScrollView>(
          {.controller = &controller, .child = make<Column>({.children = {inner, boxes(10)}})}),
  }));
  seen.clear();  // the metrics of the first layout
  // Horizontal wheel over the inner one: depth 1 for the listener outside both.
  host.scrollAt({200, 50}, {60, 0});
  host.pump();
  ASSERT_FALSE(seen.empty());
  for (const Seen& s : seen) EXPECT_EQ(s.depth, 1) << s.kind;
  std::vector<std::string> kinds;
  for (const Seen& s : seen) kinds.push_back(s.kind);
  EXPECT_EQ(kinds, (std::vector<std::string>{"user", "start", "update", "end", "user"}));

  seen.clear();
  // Already at 0, so −10 changes nothing. Only the move to 30 notifies, from the outer view.
  controller.jumpTo(-10);  // clamped: no move at all
  controller.jumpTo(30);
  host.pump();
  ASSERT_FALSE(seen.empty());
  for (const Seen& s : seen) EXPECT_EQ(s.depth, 0) << s.kind;

  // Dragging past the start reports the refused part.
  seen.clear();
  controller.jumpTo(0);
  // The default physics clamp, so the pull past the start is refused and reported as overscroll.
  dragWithoutFling({200, 150}, {0, 100});
  bool overscrolled = false;
  for (const Seen& s : seen) overscrolled |= s.kind == "overscroll";
  EXPECT_TRUE(overscrolled);
}

TEST_F(ScrollView, EnsureVisibleScrollsEveryEnclosingScrollable) {
  GlobalKey target("target");
  WidgetList row;
  for (int i = 0; i < 10; ++i) row.push_back(make<SizedBox>({.width = 100.0, .key = ValueKey(i)}));
  // The target spans x 1000..1050 in a row that can scroll 1050 − 400 = 650.
  row.push_back(make<SizedBox>({.width = 50.0, .height = 80.0, .key = target}));
  WidgetList column;
  for (int i = 0; i < 10; ++i) column.push_back(make<SizedBox>({.height = 100.0, .key = ValueKey(100 + i)}));
  column.push_back(
      make<SizedBox>({.height = 80.0,
                      .child = make<SingleChildScrollView>(
                          {.scrollDirection = Axis::horizontal, .child = make<Row>({.children = std::move(row)})})}));
  // The strip sits at y 1000..1080, and three boxes follow. That gives 1380 of content and an
  // outer range of 1080.
  column.push_back(boxes(3));
  show({.child = make<Column>({.children = std::move(column)})});

  Scrollable::ensureVisible(*target.currentContext(), {.duration = milliseconds(300), .curve = Curves::easeInOut});
  host.pump();
  host.pump(milliseconds(150));
  const Rect halfway = host.globalRect(Finder::byKey(target));
  EXPECT_FALSE(Rect::fromLTWH(0, 0, 400, 300).contains(halfway.topLeft()) &&
               Rect::fromLTWH(0, 0, 400, 300).contains(halfway.bottomRight() - Offset{1, 1}))
      << "animated, not jumped";
  host.pumpAndSettle();
  const Rect shown = host.globalRect(Finder::byKey(target));
  // Moved just enough: the target's trailing edges meet the viewports' ends.
  EXPECT_DOUBLE_EQ(shown.bottom, 300);
  EXPECT_DOUBLE_EQ(shown.right, 400);

  // Already visible: nothing moves; an explicit alignment puts it at the leading edge.
  const double before = pixels();
  Scrollable::ensureVisible(*target.currentContext());
  host.pump();
  EXPECT_DOUBLE_EQ(pixels(), before);
  Scrollable::ensureVisible(*target.currentContext(), {.alignment = 0.0});
  host.pump();
  // Alignment 0 brings the top to 0. The row is already at its maximum of 650, so the target stays
  // at 1000 − 650 = 350.
  EXPECT_DOUBLE_EQ(host.globalRect(Finder::byKey(target)).top, 0);
  EXPECT_DOUBLE_EQ(host.globalRect(Finder::byKey(target)).left, 350) << "the row cannot scroll further";
}

TEST_F(ScrollView, BouncingPhysicsOverscrollsAndSettlesBack) {
  show({.physics = std::make_shared<const BouncingScrollPhysics>()});
  TestGesture g = host.startGesture({200, 100});
  // Five pulls of 40 ask for 200 past the start; resistance lets less than 120 through.
  for (int i = 1; i <= 5; ++i) {
    host.pump(milliseconds(16));
    g.moveBy({0, 40});
  }
  EXPECT_LT(pixels(), 0) << "pulled past the start";
  EXPECT_GT(pixels(), -120) << "against resistance";
  g.up();
  host.pumpAndSettle();
  EXPECT_NEAR(pixels(), 0, 0.01);
}

class Scrollbars : public ScrollView {
 protected:
  RenderScrollbar& bar() {
    // Matches the element whose render object is a RenderScrollbar. The cast on the return line
    // relies on this match.
    Element& e = host.find(Finder::byPredicate("scrollbar painter", [](const Element& e) {
      const auto* r = dynamic_cast<const RenderObjectElement*>(&e);
      return r && dynamic_cast<RenderScrollbar*>(r->renderObject()) != nullptr;
    }));
    return *dynamic_cast<RenderScrollbar*>(static_cast<RenderObjectElement&>(e).renderObject());
  }
};

TEST_F(Scrollbars, ThumbShowsThePartInViewAndDragsTheContent) {
  host.pumpWidget(
      make<RawScrollbar>({.controller = &controller,
                          .thumbVisibility = true,
                          .child = make<SingleChildScrollView>({.controller = &controller, .child = boxes(20)})}));
  host.pump();
  // The scrollbar is given explicitly here, so none is added automatically.
  ASSERT_EQ(host.findAll(Finder::byType<RawScrollbar>()).size(), 1u) << "no automatic second scrollbar";
  auto g = bar().geometry();
  ASSERT_TRUE(g.has_value());
  // 300 of 2000 shows: a thumb of 45 at the top of the right edge.
  EXPECT_DOUBLE_EQ(g->thumb.height(), 45);
  EXPECT_DOUBLE_EQ(g->thumb.top, 0);
  EXPECT_DOUBLE_EQ(g->thumb.right, 398);

  // Dragging the thumb half its travel scrolls half the range.
  TestGesture drag = host.startGesture({394, 20}, PointerDeviceKind::mouse);
  // The thumb can travel 300 − 45 = 255; half of that maps to half of 1700, which is 850.
  drag.moveBy({0, 255.0 / 2});
  host.pump();
  EXPECT_DOUBLE_EQ(pixels(), 850);
  drag.up();
  host.pump();
  // A click on the track below the thumb pages down.
  host.tapAt({394, 290}, PointerDeviceKind::mouse);
  host.pumpAndSettle();
  // The track click moves the same 240 as a PageUp step.
  EXPECT_DOUBLE_EQ(pixels(), 850 + 240);
}

TEST_F(Scrollbars, WidensWhenHoveredAndFadesAfterScrolling) {
  show({});
  ASSERT_EQ(host.findAll(Finder::byType<RawScrollbar>()).size(), 1u) << "added by the scroll behaviour";
  auto& state = host.state<RawScrollbarState>(Finder::byType<RawScrollbar>());
  EXPECT_EQ(state.opacity(), 0) << "hidden until it scrolls";
  host.scrollAt({200, 150}, {0, 100});
  host.pump();
  host.pump(milliseconds(400));
  EXPECT_EQ(state.opacity(), 1);
  const double thin = bar().geometry()->thumb.width();
  // At offset 100 the thumb spans about y 15..60 (100/1700 × 255 = 15), so (394, 40) is over it.
  host.hoverAt({394, 40});
  host.pump();
  EXPECT_TRUE(state.hovered());
  EXPECT_GT(bar().geometry()->thumb.width(), thin);
  host.pump(milliseconds(2000));
  EXPECT_EQ(state.opacity(), 1) << "stays while hovered";
  host.hoverAt({100, 40});
  host.pump();
  // Pumps after the pointer leaves let the fade run out.
  host.pump(milliseconds(700));
  host.pumpAndSettle();
  EXPECT_EQ(state.opacity(), 0) << "fades once the pointer left";

  // A subtree can switch automatic scrollbars off.
  host.pumpWidget(make<ScrollConfiguration>(
      {.behavior = {.scrollbars = false},
       .child = make<SingleChildScrollView>({.controller = &controller, .child = boxes(20)})}));
  EXPECT_FALSE(host.exists(Finder::byType<RawScrollbar>()));
}

}  // namespace
}  // namespace ui
