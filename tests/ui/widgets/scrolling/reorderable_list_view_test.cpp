// Reordering by drag on the test host: a long press or a drag handle picks
// an item up, the others make room, the drop reports the move, item state
// follows the items, and the list scrolls at its ends.
#include "ui/widgets/scrolling/reorderable_list_view.h"
#include "tests/ui/support/probe.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/navigation/overlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

using std::chrono::milliseconds;
using test::Probe;
using test::ProbeLog;
using test::ProbeState;

class Reordering : public ::testing::Test {
 protected:
  ScrollController controller;
  TestHost host{{400, 300}};
  std::vector<int> order;
  std::vector<std::pair<int, int>> reported;  // onReorder's (old, new)
  std::shared_ptr<ProbeLog> log = std::make_shared<ProbeLog>();

  void SetUp() override {
    for (int i = 0; i < 20; ++i) order.push_back(i);
  }
  // Items of 50, keyed by their value; handles when asked.
  void show(bool handles = false) {
    auto list = make<ReorderableListView>({
        .itemBuilder = [this, handles](BuildContext&, int index) -> WidgetRef {
          const int value = order[size_t(index)];
          WidgetRef item = make<Probe>({.label = std::to_string(value), .log = log, .builder = [](BuildContext&) {
                                          return make<SizedBox>({.height = 50.0});
                                        }});
          if (handles) item = make<ReorderableDragStartListener>({.index = index, .child = item});
          return make<SizedBox>({.height = 50.0, .child = item, .key = ValueKey(value)});
        },
        .itemCount = int(order.size()),
        .onReorder =
            [this](int from, int to) {
              reported.emplace_back(from, to);
              if (to > from) --to;
              const int moved = order[size_t(from)];
              order.erase(order.begin() + from);
              order.insert(order.begin() + to, moved);
            },
        .buildDefaultDragHandles = !handles,
        .scrollController = &controller,
    });
    auto page = OverlayEntry::create({.builder = [list](BuildContext&) -> WidgetRef { return list; }});
    host.pumpWidget(make<Overlay>({.initialEntries = {page}}));
  }
  double topOf(int value) { return host.globalRect(Finder::byKey(ValueKey(value))).top; }
};

TEST_F(Reordering, ALongPressPicksAnItemUpAndTheDropMovesIt) {
  show();
  const int serialOfOne = host.state<ProbeState>(Finder::byPredicate("probe 1",
                                                                     [](const Element& e) {
                                                                       auto* p = dynamic_cast<const Probe*>(
                                                                           &e.widget());
                                                                       return p && p->props.label == "1";
                                                                     }))
                              .serial;
  TestGesture g = host.startGesture({200, 75});  // item 1
  host.pump(milliseconds(600));                  // long press
  for (int i = 1; i <= 5; ++i) {
    g.moveBy({0, 31});
    host.pump(milliseconds(16));
  }
  host.pump(milliseconds(300));  // the neighbours slide aside
  // Pointer at 230: the items up to 4 close up above it.
  EXPECT_DOUBLE_EQ(topOf(2), 50);
  EXPECT_DOUBLE_EQ(topOf(4), 150);
  EXPECT_DOUBLE_EQ(topOf(5), 250);
  g.up();
  host.pump();
  EXPECT_EQ((std::vector<int>(order.begin(), order.begin() + 6)), (std::vector<int>{0, 2, 3, 4, 1, 5}));
  host.pump(milliseconds(300));  // the item lands
  EXPECT_DOUBLE_EQ(topOf(1), 200);
  EXPECT_EQ(log->count("dispose"), 1) << "only the copy that followed the pointer went; the items kept their state";
  EXPECT_EQ(host.state<ProbeState>(Finder::byPredicate("probe 1",
                                                       [](const Element& e) {
                                                         auto* p = dynamic_cast<const Probe*>(&e.widget());
                                                         return p && p->props.label == "1";
                                                       }))
                .serial,
            serialOfOne);
}

TEST_F(Reordering, AHandleStartsAtOnceAndTheListScrollsAtItsEnd) {
  show(true);
  TestGesture g = host.startGesture({200, 25}, PointerDeviceKind::mouse);  // item 0's handle
  g.moveTo({200, 100});
  host.pump();
  host.pump(milliseconds(300));
  EXPECT_DOUBLE_EQ(topOf(1), 0) << "item 1 moved up into the room left";
  g.moveTo({200, 290});  // near the bottom end
  host.pump();
  for (int i = 0; i < 10; ++i) host.pump(milliseconds(16));
  EXPECT_GT(controller.offset(), 0) << "scrolled by itself";
  g.moveTo({200, 150});
  host.pump();
  const double offset = controller.offset();
  host.pump(milliseconds(16));
  EXPECT_DOUBLE_EQ(controller.offset(), offset) << "stops away from the end";
  g.up();
  host.pump();
  EXPECT_NE(order.front(), 0) << "dropped further down";
}

// The neighbours slide into the room the drag leaves, from wherever they are
// painted (a reversal mid-slide does not jump), and the dropped item slides
// from where its copy was into its slot.
TEST_F(Reordering, NeighboursSlideAsideAndTheDroppedItemLands) {
  show(true);
  TestGesture g = host.startGesture({200, 25}, PointerDeviceKind::mouse);  // item 0's handle, grabbed 25 down
  g.moveTo({200, 100});                                                    // past item 1's middle
  host.pump();
  EXPECT_DOUBLE_EQ(topOf(1), 50) << "starts where it was";
  host.pump(milliseconds(125));
  EXPECT_DOUBLE_EQ(topOf(1), 25) << "half way on an ease-in-out";
  EXPECT_DOUBLE_EQ(topOf(2), 100) << "beyond the target nothing moves";

  g.moveTo({200, 20});  // back above item 1's middle, mid-slide
  host.pump();
  EXPECT_DOUBLE_EQ(topOf(1), 25) << "turns back from where it is painted";
  host.pump(milliseconds(250));
  EXPECT_DOUBLE_EQ(topOf(1), 50);

  g.moveTo({200, 110});
  host.pump();
  host.pump(milliseconds(250));
  EXPECT_DOUBLE_EQ(topOf(1), 0) << "at rest in the room left";
  EXPECT_DOUBLE_EQ(topOf(2), 100);

  g.up();  // the copy's top is at 85, the slot's at 50
  host.pump();
  EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{0, 2}})) << "one past its place, as it moved down";
  EXPECT_EQ((std::vector<int>(order.begin(), order.begin() + 3)), (std::vector<int>{1, 0, 2}));
  EXPECT_DOUBLE_EQ(topOf(0), 85);
  host.pump(milliseconds(125));
  EXPECT_DOUBLE_EQ(topOf(0), 67.5);
  host.pump(milliseconds(125));
  EXPECT_DOUBLE_EQ(topOf(0), 50);
  EXPECT_DOUBLE_EQ(topOf(1), 0);
  EXPECT_DOUBLE_EQ(topOf(2), 100);
}

}  // namespace
}  // namespace ui
