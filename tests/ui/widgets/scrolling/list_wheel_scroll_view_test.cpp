// The wheel list: where items sit on the cylinder, snapping to whole items
// with the selection reported, and looping past either end.
#include "ui/widgets/scrolling/list_wheel_scroll_view.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/layout/sized_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace ui {
namespace {

using std::chrono::milliseconds;

TEST(ListWheelPlacement, ItemsBendAwayWithTheirAngle) {
  const double r = 100;
  struct Case {
    double offset, shift, scale;
    bool visible;
  } cases[] = {
      {0, 0, 1, true},
      {r * std::numbers::pi / 6, r * 0.5 - r * std::numbers::pi / 6, std::cos(std::numbers::pi / 6), true},
      {-r * std::numbers::pi / 3, -r * std::sin(std::numbers::pi / 3) + r * std::numbers::pi / 3, 0.5, true},
      {r * 2, 0, 0, false},  // behind the cylinder
  };
  for (const Case& c : cases) {
    const auto p = ListWheelScrollView::place(c.offset, r);
    EXPECT_EQ(p.visible, c.visible) << c.offset;
    if (!c.visible) continue;
    EXPECT_NEAR(p.shift, c.shift, 1e-9) << c.offset;
    EXPECT_NEAR(p.scale, c.scale, 1e-9) << c.offset;
  }
}

class Wheel : public ::testing::Test {
 protected:
  FixedExtentScrollController controller{{.initialItem = 3}};
  TestHost host{{200, 200}};
  std::vector<int> selected;

  void show(bool looping) {
    host.pumpWidget(make<ListWheelScrollView>(
        {.controller = &controller,
         .itemExtent = 40,
         .looping = looping,
         .onSelectedItemChanged = [this](int i) { selected.push_back(i); },
         .itemBuilder = [](BuildContext&, int i) -> WidgetRef { return make<SizedBox>({.key = ValueKey(i)}); },
         .itemCount = 10}));
  }
};

TEST_F(Wheel, StartsAtTheInitialItemAndSnapsToWholeItems) {
  show(false);
  EXPECT_EQ(controller.selectedItem(), 3);
  // Item 3 in the middle: its centre at the viewport's.
  EXPECT_DOUBLE_EQ(host.globalRect(Finder::byKey(ValueKey(3))).center().dy, 100);
  host.dragFrom({100, 150}, {0, -70}, PointerDeviceKind::touch, 4, milliseconds(10));
  host.pumpAndSettle();
  EXPECT_GT(controller.selectedItem(), 3);
  EXPECT_DOUBLE_EQ(std::fmod(controller.position().pixels(), 40.0), 0.0) << "on a whole item";
  ASSERT_FALSE(selected.empty());
  EXPECT_EQ(selected.back(), controller.selectedItem());
  controller.animateToItem(7, milliseconds(200));
  host.pumpAndSettle();
  EXPECT_EQ(controller.selectedItem(), 7);
}

TEST_F(Wheel, LoopingGoesPastTheFirstItemToTheLast) {
  show(true);
  EXPECT_EQ(controller.selectedItem(), 3);
  controller.animateToItem(-2, milliseconds(200));  // two before the first
  host.pumpAndSettle();
  EXPECT_EQ(controller.selectedItem(), 8);
  EXPECT_EQ(selected.back(), 8);
}

}  // namespace
}  // namespace ui
