// Page views: snapping after a swipe or a fling, the page-changed callback,
// the controller's pages, the initial page and centred fractional pages.
#include "ui/widgets/scrolling/page_view.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/layout/sized_box.h"

#include <gtest/gtest.h>

#include <vector>

namespace ui {
namespace {

using std::chrono::milliseconds;

// The host is 400 wide, so a full page is 400. `changes` records every onPageChanged value in
// order.
class Pages : public ::testing::Test {
 protected:
  std::vector<int> changes;
  TestHost host{{400, 300}};

  void show(PageController* controller) {
    host.pumpWidget(make<PageView>(
        {.controller = controller,
         .onPageChanged = [this](int page) { changes.push_back(page); },
         .itemBuilder = [](BuildContext&, int i) -> WidgetRef { return make<SizedBox>({.key = ValueKey(i)}); },
         .itemCount = 10}));
  }
  double leftOf(int page) { return host.globalRect(Finder::byKey(ValueKey(page))).left; }
};

TEST_F(Pages, ASwipeSnapsToTheNearestPageAndAFlingToTheNext) {
  PageController controller;
  show(&controller);
  // A slow drag of a quarter page: back to page 0.
  TestGesture g = host.startGesture({300, 150});
  // Five steps of 24 move 120, under half of a 400 page. The 100 ms pause before release leaves no
  // fling velocity.
  for (int i = 1; i <= 5; ++i) {
    host.pump(milliseconds(16));
    g.moveBy({-24, 0});
  }
  host.pump(milliseconds(100));
  g.up();
  host.pumpAndSettle();
  EXPECT_DOUBLE_EQ(controller.page(), 0);
  EXPECT_DOUBLE_EQ(leftOf(0), 0);

  // A quick 80-pixel drag in 4 steps of 8 ms flings, so the short distance still goes on one page.
  host.dragFrom({300, 150}, {-80, 0}, PointerDeviceKind::touch, 4, milliseconds(8));
  host.pumpAndSettle();
  EXPECT_DOUBLE_EQ(controller.page(), 1) << "a fling goes on by one page";
  EXPECT_DOUBLE_EQ(leftOf(1), 0);
  // The slow drag that snapped back reported no change.
  EXPECT_EQ(changes, (std::vector<int>{1}));

  controller.animateToPage(4, milliseconds(300));
  host.pumpAndSettle();
  EXPECT_DOUBLE_EQ(leftOf(4), 0);
  EXPECT_EQ(changes.back(), 4);
  controller.previousPage(milliseconds(300));
  host.pumpAndSettle();
  EXPECT_DOUBLE_EQ(controller.page(), 3);
  // Unmount the view while `controller`, a local, still exists.
  host.pumpWidget(make<SizedBox>({}));  // before the controller goes
}

TEST_F(Pages, StartsAtTheInitialPageAndCentresFractionalPages) {
  PageController atTwo({.initialPage = 2});
  show(&atTwo);
  EXPECT_DOUBLE_EQ(leftOf(2), 0);
  EXPECT_DOUBLE_EQ(atTwo.page(), 2);

  host.pumpWidget(make<SizedBox>({}));
  PageController narrow({.viewportFraction = 0.8});
  show(&narrow);
  // Pages are 0.8 × 400 = 320 wide, centred with (400 − 320)/2 = 40 on the left. Page 1 therefore
  // starts at 40 + 320 = 360.
  EXPECT_DOUBLE_EQ(leftOf(0), 40) << "centred";
  EXPECT_DOUBLE_EQ(host.globalRect(Finder::byKey(ValueKey(0))).width(), 320);
  EXPECT_DOUBLE_EQ(leftOf(1), 360) << "the next page peeks in";
  narrow.jumpToPage(3);
  host.pump();
  EXPECT_DOUBLE_EQ(leftOf(3), 40);
  host.pumpWidget(make<SizedBox>({}));  // before the controllers go
}

}  // namespace
}  // namespace ui
