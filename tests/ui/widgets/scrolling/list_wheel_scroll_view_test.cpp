// The wheel list: where items sit on the cylinder, snapping to whole items
// with the selection reported, and looping past either end.
#include "ui/widgets/scrolling/list_wheel_scroll_view.h"
#include "ui/hosts/test_host.h"
#include "ui/rendering/render_sliver_list_wheel.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/layout/center.h"
#include "ui/widgets/layout/sized_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace ui {
namespace {

using std::chrono::milliseconds;

// Each case gives a scroll offset from the middle and a squeeze. The expected values follow angle
// = offset / (r·squeeze), shift = r·sin(angle) − offset and scale = cos(angle). For offset rπ/6 ≈
// 52.4 this gives shift 50 − 52.4 ≈ −2.4 and scale ≈ 0.866. An angle past π/2, as offset 2r gives,
// is behind.
TEST(ListWheelPlacement, ItemsBendAwayWithTheirAngle) {
  const double r = 100;
  struct Case {
    double offset, squeeze, shift, scale;
    bool visible;
  } cases[] = {
      {0, 1, 0, 1, true},
      {r * std::numbers::pi / 6, 1, r * 0.5 - r * std::numbers::pi / 6, std::cos(std::numbers::pi / 6), true},
      {-r * std::numbers::pi / 3, 1, -r * std::sin(std::numbers::pi / 3) + r * std::numbers::pi / 3, 0.5, true},
      {r * 2, 1, 0, 0, false},  // behind the cylinder
      // Squeezed twice: half the angle, so still in front.
      {r * 2, 2, r * std::sin(1.0) - r * 2, std::cos(1.0), true},
  };
  for (const Case& c : cases) {
    const auto p = RenderSliverListWheel::place(c.offset, r, c.squeeze);
    EXPECT_EQ(p.visible, c.visible) << c.offset;
    if (!c.visible) continue;
    EXPECT_NEAR(p.shift, c.shift, 1e-9) << c.offset;
    EXPECT_NEAR(p.scale, c.scale, 1e-9) << c.offset;
  }
}

// Ten items of 40 in a 200-high host, starting on item 3. `selected` keeps every value passed to
// onSelectedItemChanged, in order.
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
  // A fast 70-pixel upward drag, about 1.75 items, moves the wheel forward. The release must then
  // settle on a multiple of the 40 extent.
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
  // With looping, −2 wraps to 10 − 2 = 8 of the ten items, and the callback reports the wrapped
  // index.
  controller.animateToItem(-2, milliseconds(200));  // two before the first
  host.pumpAndSettle();
  EXPECT_EQ(controller.selectedItem(), 8);
  EXPECT_EQ(selected.back(), 8);
}

// Items drawn on the cylinder at fixed scroll offsets: 200 high, items of
// 40, so the cylinder's radius is 107 and item 3 faces the viewer.
class WheelFace : public ::testing::Test {
 protected:
  FixedExtentScrollController controller{{.initialItem = 3}};
  TestHost host{{200, 200}};

  // Tests pass only the settings under test. Controller, extent, count and builder are set here,
  // so every face test uses the same ten rows.
  void show(ListWheelScrollView::Props props) {
    props.controller = &controller;
    props.itemExtent = 40;
    props.itemCount = 10;
    // Black bars 100 wide in the middle of each row.
    props.itemBuilder = [](BuildContext&, int i) -> WidgetRef {
      // The bar is 100 wide and centred in the 200-wide row, so an unturned bar spans x 50..150.
      // The key is on the bar.
      return make<Center>({.child = make<SizedBox>({.width = 100.0,
                                                    .height = 40.0,
                                                    .child = make<ColoredBox>({.color = Color(0xFF000000)}),
                                                    .key = ValueKey(i)})});
    };
    host.pumpWidget(make<ListWheelScrollView>(std::move(props)));
  }
  Rect rectOf(int item) { return host.globalRect(Finder::byKey(ValueKey(item))); }
};

TEST_F(WheelFace, TheMiddleItemFacesTheViewerAndTheOthersTurnAway) {
  const double r = 107;
  show({.perspective = 0});
  EXPECT_EQ(rectOf(3), Rect::fromLTRB(50, 80, 150, 120));
  // One extent of arc on radius 107 is 40/107 ≈ 0.374 rad. Item 4's centre therefore lands near
  // 100 + 39.1, and its height near 40·0.931 ≈ 37.2.
  const double a = 40 / r;  // item 4's turn
  const Rect four = rectOf(4);
  EXPECT_NEAR(four.center().dy, 100 + r * std::sin(a), 1e-9);
  EXPECT_NEAR(four.height(), 40 * std::cos(a), 1e-9);
  EXPECT_DOUBLE_EQ(four.width(), 100) << "no perspective: nothing narrows";
  const Rect two = rectOf(2);
  EXPECT_NEAR(two.center().dy, 200 - four.center().dy, 1e-9) << "mirrored about the middle";
  // Item 9 is six items, 240 of arc, from the middle: 240/107 ≈ 2.24 rad, past a quarter turn.
  EXPECT_FALSE(host.exists(Finder::byKey(ValueKey(9)))) << "far round the back: not built";

  // 140 = 3.5 × 40, so items 3 and 4 sit 20 of arc either side of the middle.
  controller.jumpTo(140);  // half an item on
  host.pump();
  EXPECT_NEAR(rectOf(3).center().dy, 200 - rectOf(4).center().dy, 1e-9) << "the middle between them";
}

TEST_F(WheelFace, PerspectiveNarrowsTheFarEdgeAndTheEyeMayStandAside) {
  show({.perspective = 0.005});
  EXPECT_EQ(rectOf(3), Rect::fromLTRB(50, 80, 150, 120)) << "the face at the front is not scaled";
  RenderBox& four = host.renderBox(Finder::byKey(ValueKey(4)));
  // Item 4 is below the middle, so its top edge (local y 0) is nearer the front than its bottom
  // edge (y 40).
  const double nearEdge = (four.localToGlobal({100, 0}) - four.localToGlobal({0, 0})).dx;
  const double farEdge = (four.localToGlobal({100, 40}) - four.localToGlobal({0, 40})).dx;
  EXPECT_LT(farEdge, nearEdge);
  EXPECT_LT(nearEdge, 100);
  EXPECT_NEAR(four.localToGlobal({50, 0}).dx, 100, 1e-9) << "straight ahead: no sideways move";

  // The front item stays centred, while those turned further drift further.
  show({.perspective = 0.005, .offAxisFraction = 0.5});
  EXPECT_NEAR(rectOf(3).center().dx, 100, 1e-9);
  EXPECT_GT(rectOf(4).center().dx, 100) << "turned items drift towards the eye's side";
  EXPECT_GT(rectOf(5).center().dx, rectOf(4).center().dx);
}

TEST_F(WheelFace, SqueezePacksMoreItemsOntoTheFace) {
  show({.perspective = 0});
  const double loose = rectOf(4).center().dy;
  // Item 7 is 160/107 ≈ 1.50 rad round, nearly a quarter turn. Its sine is close to 1, so its top
  // falls below 200.
  EXPECT_GT(rectOf(7).top, 200) << "160 from the middle: at the cylinder's edge, out of sight";
  // Squeeze 2 halves each angle: 160/214 ≈ 0.748 rad puts item 7's centre near 100 + 107·0.68 ≈
  // 173.
  show({.perspective = 0, .squeeze = 2});
  EXPECT_LT(rectOf(4).center().dy, loose);
  const Rect seven = rectOf(7);
  EXPECT_NEAR(seven.center().dy, 100 + 107 * std::sin(160 / 214.0), 1e-9) << "built and on the face";
  EXPECT_LT(seven.bottom, 200);
  const QImage image = host.render();
  EXPECT_EQ(host.pixelAt({100, seven.center().dy}, image), QColor(Qt::black));
}

TEST_F(WheelFace, TheMagnifierEnlargesTheMiddleBandOnly) {
  // Magnification 1.5 widens the middle bar from 100 to 150, spanning x 25..175, so x 40 and x 160
  // land on it.
  show({.perspective = 0, .useMagnifier = true, .magnification = 1.5});
  QImage image = host.render();
  EXPECT_EQ(host.pixelAt({40, 100}, image), QColor(Qt::black)) << "the middle bar is 150 wide";
  EXPECT_EQ(host.pixelAt({160, 100}, image), QColor(Qt::black));
  const Rect four = rectOf(4);
  // Item 4 is outside the magnified band, so its bar keeps its edge at x 50: x 45 is background
  // and x 55 is bar.
  EXPECT_EQ(host.pixelAt({45, four.center().dy}, image), QColor(Qt::white)) << "outside the band as it is";
  EXPECT_EQ(host.pixelAt({55, four.center().dy}, image), QColor(Qt::black));

  show({.perspective = 0});
  image = host.render();
  EXPECT_EQ(host.pixelAt({40, 100}, image), QColor(Qt::white)) << "no magnifier: 100 wide";
}

TEST_F(WheelFace, TurnedItemsFadeAndTapsFindTheItemWhereItIsDrawn) {
  show({.perspective = 0, .overAndUnderCenterOpacity = 0});
  const QImage image = host.render();
  EXPECT_EQ(host.pixelAt({100, 100}, image), QColor(Qt::black));
  // A black bar partly faded over the white background gives a red channel strictly between 0 and
  // 255.
  const int grey = host.pixelAt({100, rectOf(5).center().dy}, image).red();
  EXPECT_GT(grey, 0);
  EXPECT_LT(grey, 255);

  // Item 5 is drawn well above its flat place (180..220): a hit there finds it.
  RenderBox& five = host.renderBox(Finder::byKey(ValueKey(5)));
  // The hit is at item 5's painted centre. It counts only if the hit path holds item 5's own
  // render box.
  const HitTestResult hits = host.hitTest(rectOf(5).center());
  bool found = false;
  for (const auto& e : hits.path()) found |= e.target == &five;
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace ui
