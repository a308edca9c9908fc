// Lazy lists and grids on the test host: what gets built (and when it goes
// away), item state across scrolling and moves, the layout options
// (extents, prototype, separators, padding, reverse, horizontal,
// shrink-wrap) and grids.
#include "ui/widgets/scrolling/list_view.h"
#include "tests/ui/support/probe.h"
#include "ui/hosts/test_host.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/scrolling/grid_view.h"
#include "ui/widgets/scrolling/keep_alive.h"
#include "ui/widgets/scrolling/scrollable.h"
#include "ui/widgets/scrolling/sliver_multi_box_adaptor_element.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ui {
namespace {

using test::Probe;
using test::ProbeLog;
using test::ProbeState;

// Rows take their height from extent and their ValueKey from an integer index, which rectOf looks
// up.
WidgetRef row(int index, double extent = 50) { return make<SizedBox>({.height = extent, .key = ValueKey(index)}); }

class Lists : public ::testing::Test {
 protected:
  ScrollController controller;
  TestHost host{{400, 300}};

  // Finds the lazy list's element by its type, so tests can count the children it holds.
  SliverMultiBoxAdaptorElement& list() {
    return dynamic_cast<SliverMultiBoxAdaptorElement&>(
        host.find(Finder::byPredicate("lazy list", [](const Element& e) {
          return dynamic_cast<const SliverMultiBoxAdaptorElement*>(&e) != nullptr;
        })));
  }
  Rect rectOf(int index) { return host.globalRect(Finder::byKey(ValueKey(index))); }
};

// maxScrollExtent is 100000*50 - 300 = 4,999,700. With every item 50 tall, an estimate from the
// built items gives the exact total.
TEST_F(Lists, AHundredThousandItemsBuildOnlyWhatTheViewportAndCacheHold) {
  int builds = 0;
  host.pumpWidget(make<ListView>({.controller = &controller,
                                  .itemBuilder =
                                      [&](BuildContext&, int i) {
                                        ++builds;
                                        return row(i);
                                      },
                                  .itemCount = 100000}));
  // 300 in view and 250 of cache after it, items of 50: items 0 to 10.
  EXPECT_EQ(builds, 11);
  EXPECT_EQ(list().childElementCount(), 11);
  EXPECT_TRUE(host.exists(Finder::byKey(ValueKey(10))));
  EXPECT_FALSE(host.exists(Finder::byKey(ValueKey(11))));
  EXPECT_EQ(controller.position().maxScrollExtent(), 100000 * 50.0 - 300) << "estimated from even items: exact";

  // Far away: only what shows there (plus cache on both sides) is built.
  builds = 0;
  // Item 50000 starts at 50000*50 = 2,500,000, so after the jump it sits at the viewport's top.
  // The bound allows 300 of view plus 250 of cache on each side (800/50 = 16 items), plus 2.
  controller.jumpTo(50000 * 50.0);
  host.pump();
  EXPECT_LE(builds, (300 + 2 * 250) / 50 + 2);
  // Every element held was built for the new window, so the items near 0 were let go.
  EXPECT_EQ(list().childElementCount(), builds);
  EXPECT_DOUBLE_EQ(rectOf(50000).top, 0);
  EXPECT_FALSE(host.exists(Finder::byKey(ValueKey(0))));

  // A drag by a few rows builds a few rows.
  builds = 0;
  // A touch drag of 120 upward from y 250. pumpAndSettle lets any ensuing motion finish before
  // builds are counted.
  host.dragFrom({200, 250}, {0, -120}, PointerDeviceKind::touch, 6);
  host.pumpAndSettle();
  EXPECT_GT(builds, 0);
  EXPECT_LT(builds, 40);
  EXPECT_LE(list().childElementCount(), (300 + 2 * 250) / 50 + 2);
}

// With extents 40, 80, 40 for items 0 to 2, item 3 starts at 160. The whole list is 50*40 + 50*80
// = 6000 long, so its end offset is 6000-300 = 5700.
TEST_F(Lists, ItemsOfAnyExtentAreLaidOutEndToEndAndCorrectWhenReachedFromFarAway) {
  // Items 0..99 alternate 40 and 80.
  auto extent = [](int i) { return i % 2 ? 80.0 : 40.0; };
  host.pumpWidget(make<ListView>({.controller = &controller,
                                  .itemBuilder = [&](BuildContext&, int i) { return row(i, extent(i)); },
                                  .itemCount = 100}));
  EXPECT_DOUBLE_EQ(rectOf(3).top, 40 + 80 + 40);
  // Jumping to 4000 and then back to 100 reaches the early items from far below, where the list
  // has only estimates for their offsets.
  controller.jumpTo(4000);
  host.pump();
  controller.jumpTo(100);
  host.pump();
  host.pump();
  // Wherever the estimates put things, item 0 sits at the start again.
  controller.jumpTo(0);
  host.pump();
  EXPECT_DOUBLE_EQ(rectOf(0).top, 0);
  EXPECT_DOUBLE_EQ(rectOf(3).top, 160);
  // 1e9 is past the end. The expectations require the offset to settle at the end, where item 99's
  // bottom meets the viewport's bottom at 300 and maxScrollExtent is exact.
  controller.jumpTo(1e9);
  host.pump();
  host.pump();
  EXPECT_DOUBLE_EQ(controller.position().maxScrollExtent(), 50 * 40 + 50 * 80 - 300) << "exact at the end";
  EXPECT_DOUBLE_EQ(rectOf(99).bottom, 300);
}

// Only item 2 is wrapped in KeepAlive. Every item is a 50-tall Probe that logs its lifecycle, and
// serials show whether a state survived.
TEST_F(Lists, KeptAliveItemsKeepTheirStateOthersStartAfresh) {
  auto log = std::make_shared<ProbeLog>();
  host.pumpWidget(make<ListView>({
      .controller = &controller,
      .itemBuilder = [&](BuildContext&, int i) -> WidgetRef {
        auto probe = make<Probe>({.label = std::to_string(i),
                                  .log = log,
                                  .builder = [](BuildContext&) { return make<SizedBox>({.height = 50.0}); },
                                  .key = ValueKey(i)});
        if (i == 2) return make<KeepAlive>({.child = probe});
        return probe;
      },
      .itemCount = 1000,
  }));
  const int kept = host.state<ProbeState>(Finder::byKey(ValueKey(2))).serial;
  const int plain = host.state<ProbeState>(Finder::byKey(ValueKey(3))).serial;

  // At offset 20000 item 400 is at the top. The window in the comment below follows from
  // (20000-250)/50 = 395 up to (20000+300+250)/50 = 411, exclusive.
  controller.jumpTo(20000);
  host.pump();
  EXPECT_EQ(log->count("dispose:3#"), 1) << "a plain item goes with its element";
  EXPECT_EQ(log->count("dispose:2#"), 0) << "a kept-alive one stays";
  EXPECT_TRUE(host.exists(Finder::byKey(ValueKey(2))));
  // Items 395 to 410 cover the view and its cache; the kept one comes on top.
  EXPECT_EQ(list().childElementCount(), 16 + 1);

  controller.jumpTo(0);
  host.pump();
  // Item 2 returns with its original state and at 2*50 = 100. Item 3 was disposed earlier, so it
  // gets a new state.
  EXPECT_EQ(host.state<ProbeState>(Finder::byKey(ValueKey(2))).serial, kept);
  EXPECT_NE(host.state<ProbeState>(Finder::byKey(ValueKey(3))).serial, plain);
  EXPECT_DOUBLE_EQ(rectOf(2).top, 100) << "back in layout where it belongs";
}

// Children are passed eagerly, and each Probe is keyed by its label, so the list matches elements
// by key rather than by position.
TEST_F(Lists, KeyedItemsKeepTheirStateWhenTheItemsMove) {
  auto log = std::make_shared<ProbeLog>();
  auto items = [&](std::vector<std::string> labels) {
    WidgetList children;
    for (const auto& l : labels) {
      children.push_back(make<Probe>({.label = l,
                                      .log = log,
                                      .builder = [](BuildContext&) { return make<SizedBox>({.height = 50.0}); },
                                      .key = ValueKey(l)}));
    }
    return make<ListView>({.controller = &controller, .children = std::move(children)});
  };
  host.pumpWidget(items({"a", "b", "c"}));
  const int b = host.state<ProbeState>(Finder::byKey(ValueKey("b"))).serial;
  // Inserting "new" first and reordering keeps all three old states: new at 0, c at 50, a at 100,
  // b at 150.
  host.pumpWidget(items({"new", "c", "a", "b"}));
  EXPECT_EQ(host.state<ProbeState>(Finder::byKey(ValueKey("b"))).serial, b);
  EXPECT_EQ(log->count("dispose"), 0) << ::testing::PrintToString(log->events);
  EXPECT_DOUBLE_EQ(host.globalRect(Finder::byKey(ValueKey("new"))).top, 0);
  EXPECT_DOUBLE_EQ(host.globalRect(Finder::byKey(ValueKey("c"))).top, 50);
  EXPECT_DOUBLE_EQ(host.globalRect(Finder::byKey(ValueKey("b"))).top, 150);
  // Keeping only b disposes new, c and a, three in all, while b keeps its state.
  host.pumpWidget(items({"b"}));
  EXPECT_EQ(host.state<ProbeState>(Finder::byKey(ValueKey("b"))).serial, b);
  EXPECT_EQ(log->count("dispose"), 3);
}

// Items are 70 wide and 30+i tall, and a vertical list stretches them to its 400 width. With any
// extent, item 2 starts after 30 and 31, at 61. A fixed extent of 40 puts it at 80, and a 25
// prototype at 50. Separator i is keyed 1000+i and follows item i, so item 2 starts at 30+5+31+5 =
// 71 and separator 1 at 66.
TEST_F(Lists, LayoutOptions) {
  struct Case {
    std::string name;
    ListView::Props props;
    int index;
    Rect expected;
  };
  auto builder = [](BuildContext&, int i) -> WidgetRef {
    return make<SizedBox>({.width = 70.0, .height = 30.0 + i, .key = ValueKey(i)});
  };
  auto separator = [](BuildContext&, int i) -> WidgetRef {
    return make<SizedBox>({.height = 5.0, .key = ValueKey(1000 + i)});
  };
  // With padding 10, 20, 30, 0, item 1 is at 20+40 = 60 and 400-10-30 = 360 wide. Reversed, item 0
  // ends at the bottom, at 300-40 = 260. Horizontal, item 1 follows item 0's width of 70 and fills
  // the 300 height.
  Case cases[] = {
      {"any extent", {.itemBuilder = builder, .itemCount = 20}, 2, Rect::fromLTWH(0, 30 + 31, 400, 32)},
      {"fixed extent",
       {.itemExtent = 40.0, .itemBuilder = builder, .itemCount = 20},
       2,
       Rect::fromLTWH(0, 80, 400, 40)},
      {"prototype",
       {.prototypeItem = make<SizedBox>({.height = 25.0}), .itemBuilder = builder, .itemCount = 20},
       2,
       Rect::fromLTWH(0, 50, 400, 25)},
      {"separators",
       {.itemBuilder = builder, .itemCount = 5, .separatorBuilder = separator},
       2,
       Rect::fromLTWH(0, 30 + 5 + 31 + 5, 400, 32)},
      {"separator itself",
       {.itemBuilder = builder, .itemCount = 5, .separatorBuilder = separator},
       1001,
       Rect::fromLTWH(0, 30 + 5 + 31, 400, 5)},
      {"padding",
       {.padding = EdgeInsets::fromLTRB(10, 20, 30, 0), .itemExtent = 40.0, .itemBuilder = builder, .itemCount = 20},
       1,
       Rect::fromLTWH(10, 60, 360, 40)},
      {"reverse",
       {.reverse = true, .itemExtent = 40.0, .itemBuilder = builder, .itemCount = 20},
       0,
       Rect::fromLTWH(0, 260, 400, 40)},
      {"horizontal",
       {.scrollDirection = Axis::horizontal, .itemBuilder = builder, .itemCount = 20},
       1,
       Rect::fromLTWH(70, 0, 70, 300)},
      {"eager",
       {.children = {make<SizedBox>({.height = 10.0, .key = ValueKey(0)}),
                     make<SizedBox>({.height = 20.0, .key = ValueKey(1)})}},
       1,
       Rect::fromLTWH(0, 10, 400, 20)},
  };
  for (Case& c : cases) {
    // Pumping an unrelated widget first tears down the previous case's list, so each case starts
    // from a new one.
    host.pumpWidget(make<SizedBox>({}));  // a fresh list each time
    host.pumpWidget(make<ListView>(c.props));
    EXPECT_EQ(rectOf(c.index), c.expected) << c.name;
    // Every item paints into a boundary of its own.
    auto* item = host.renderBox(Finder::byKey(ValueKey(c.index))).parent();
    EXPECT_TRUE(item && item->isRepaintBoundary()) << c.name;
  }
}

// A Column lets its child grow without bound along the main axis. Without shrinkWrap the list gets
// height 0; with it the list is 3*50 = 150 tall.
TEST_F(Lists, UnboundedRoomNeedsShrinkWrap) {
  auto list = [](bool shrinkWrap) {
    return make<Column>({.children = {make<ListView>({.shrinkWrap = shrinkWrap,
                                                      .itemExtent = 50.0,
                                                      .itemBuilder = [](BuildContext&, int i) { return row(i); },
                                                      .itemCount = 3})}});
  };
  host.pumpWidget(list(false));
  EXPECT_DOUBLE_EQ(host.renderBox(Finder::byType<ListView>()).size().height, 0)
      << "an unbounded list is an error box, not a crash";
  host.pumpWidget(list(true));
  EXPECT_DOUBLE_EQ(host.renderBox(Finder::byType<ListView>()).size().height, 150);
  EXPECT_DOUBLE_EQ(rectOf(2).top, 100);
}

// Cells have no size of their own, so the grid delegate sizes each one in a 400 by 300 view. Three
// columns with 20 between are (400-40)/3 = 120 wide and, square by default, 120 tall. Cell 4 is
// row 1, column 1, at 120+20 = 140 across and 120+10 = 130 down. Four columns at aspect 2 are 100
// by 50, so cell 5 is at (100, 50). Two columns with main extent 30 put cell 3 at (200, 30).
TEST_F(Lists, GridsByCountOrMaximumExtent) {
  auto cell = [](BuildContext&, int i) -> WidgetRef { return make<SizedBox>({.key = ValueKey(i)}); };
  struct Case {
    std::string name;
    SliverGridDelegate grid;
    int index;
    // With a maximum cross extent of 150, a 400 width needs three columns of 400/3 = 133 1/3,
    // square, and cell 4 sits at row 1, column 1.
    Rect expected;
  } cases[] = {
      {"three columns with spacing",
       {.crossAxisCount = 3, .mainAxisSpacing = 10, .crossAxisSpacing = 20},
       4,
       Rect::fromLTWH(140, 130, 120, 120)},
      {"aspect ratio", {.crossAxisCount = 4, .childAspectRatio = 2}, 5, Rect::fromLTWH(100, 50, 100, 50)},
      {"fixed main extent", {.crossAxisCount = 2, .mainAxisExtent = 30.0}, 3, Rect::fromLTWH(200, 30, 200, 30)},
      {"maximum cross extent",
       {.maxCrossAxisExtent = 150.0},
       4,
       Rect::fromLTWH(133 + 1.0 / 3, 133 + 1.0 / 3, 133 + 1.0 / 3, 133 + 1.0 / 3)},
  };
  for (const Case& c : cases) {
    host.pumpWidget(make<SizedBox>({}));
    host.pumpWidget(make<GridView>({.gridDelegate = c.grid, .itemBuilder = cell, .itemCount = 100000}));
    const Rect r = rectOf(c.index);
    // Thirds are not exact in floating point, so each side is compared within 1e-9.
    EXPECT_NEAR(r.left, c.expected.left, 1e-9) << c.name;
    EXPECT_NEAR(r.top, c.expected.top, 1e-9) << c.name;
    EXPECT_NEAR(r.width(), c.expected.width(), 1e-9) << c.name;
    EXPECT_NEAR(r.height(), c.expected.height(), 1e-9) << c.name;
    // Of 100000 items, fewer than 200 elements may exist.
    EXPECT_LT(list().childElementCount(), 200) << c.name << ": lazy";
  }
}

// Item 10 spans 500 to 550, the end of the 550 that view and cache cover, so it is built and its
// GlobalKey has a context. ensureVisible animates over 200 ms. Bringing the item fully into view
// needs offset 550-300 = 250, which puts its bottom at the viewport's 300.
TEST_F(Lists, EnsureVisibleOfAKeyedItem) {
  GlobalKey target("item 10");
  host.pumpWidget(make<ListView>({.controller = &controller,
                                  .itemBuilder = [&](BuildContext&, int i) -> WidgetRef {
                                    if (i == 10) return make<SizedBox>({.height = 50.0, .key = target});
                                    return row(i);
                                  },
                                  .itemCount = 100}));
  ASSERT_NE(target.currentContext(), nullptr) << "in the cache area, so built";
  Scrollable::ensureVisible(*target.currentContext(), {.duration = std::chrono::milliseconds(200)});
  host.pumpAndSettle();
  EXPECT_DOUBLE_EQ(controller.offset(), 250);
  EXPECT_DOUBLE_EQ(host.globalRect(Finder::byKey(target)).bottom, 300);
}

}  // namespace
}  // namespace ui
