// Swipe to dismiss on the test host: thresholds per direction, flings,
// allowed directions, confirmation, progress updates and the collapse.
#include "ui/widgets/input/dismissible.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/sized_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

using std::chrono::milliseconds;

// Each test shows one Dismissible in a 400x300 host. dismissed records, in order, the direction of
// every completed dismissal.
class Dismissing : public ::testing::Test {
 protected:
  TestHost host{{400, 300}};
  std::vector<std::string> dismissed;

  // A 200x50 item at the top-left.
  void show(Dismissible::Props props) {
    // show always sets child, background, onDismissed and key itself. Callers only pass
    // thresholds, direction and callbacks.
    props.child = make<SizedBox>({.width = 200.0, .height = 50.0, .key = ValueKey("item")});
    props.background = make<SizedBox>({.key = ValueKey("background")});
    props.onDismissed = [this](DismissDirection d) {
      dismissed.push_back(d == DismissDirection::startToEnd   ? "startToEnd"
                          : d == DismissDirection::endToStart ? "endToStart"
                                                              : "other");
    };
    props.key = ValueKey("dismissible");
    // Top-left alignment keeps the item at its 200x50 size at (0,0), instead of stretched over the
    // host.
    host.pumpWidget(make<Align>({.alignment = Alignment::topLeft(), .child = make<Dismissible>(std::move(props))}));
  }
  // A slow swipe (no fling) by `dx`, starting in the item.
  void swipe(double dx) {
    // Starts at the middle of the 200x50 item.
    TestGesture g = host.startGesture({100, 25});
    for (int i = 1; i <= 10; ++i) {
      host.pump(milliseconds(16));
      // Ten steps of dx/10, 16 ms apart; for dx 120 each step is 12 px.
      g.moveTo({100 + dx * i / 10, 25});
    }
    // The pause before release lets the velocity die down, so the release is not a fling.
    host.pump(milliseconds(100));
    g.up();
    host.pumpAndSettle();
  }
  double itemLeft() { return host.globalRect(Finder::byKey(ValueKey("item"))).left; }
};

// By the first case's note, 24 px of each swipe go to the slop. So 120 moves 96 px, past 0.4×200 =
// 80. 70 moves 46, past 0.2×200 = 40. -150 moves 126, short of 0.9×200 = 180.
TEST_F(Dismissing, ThresholdsDecideASlowSwipe) {
  struct Case {
    std::string name;
    std::map<DismissDirection, double> thresholds;
    double dx;
    bool dismisses;
  } cases[] = {
      {"short of the default 0.4", {}, 60, false},  // 36 of 200 after the slop
      {"past the default 0.4", {}, 120, true},
      {"dragged all the way out", {}, 320, true},
      {"all the way out the other way", {}, -320, true},
      {"past a lower threshold", {{DismissDirection::startToEnd, 0.2}}, 70, true},
      {"short of a higher one", {{DismissDirection::endToStart, 0.9}}, -150, false},
  };
  for (const Case& c : cases) {
    dismissed.clear();
    // Pumping a different widget first drops the previous Dismissible, so each case starts fresh.
    host.pumpWidget(make<SizedBox>({}));
    show({.dismissThresholds = c.thresholds});
    swipe(c.dx);
    EXPECT_EQ(!dismissed.empty(), c.dismisses) << c.name;
    if (!c.dismisses) EXPECT_DOUBLE_EQ(itemLeft(), 0) << c.name << ": slid back";
  }
}

// The drag covers 60 px in three 8 ms steps, fast enough to fling. Only endToStart is allowed, so
// the rightward fling slides back and the leftward one dismisses.
TEST_F(Dismissing, AFastFlingDismissesInAnAllowedDirectionOnly) {
  show({.direction = DismissDirection::endToStart});
  host.dragFrom({100, 25}, {60, 0}, PointerDeviceKind::touch, 3, milliseconds(8));
  host.pumpAndSettle();
  EXPECT_TRUE(dismissed.empty()) << "not that way";
  EXPECT_DOUBLE_EQ(itemLeft(), 0);
  host.dragFrom({100, 25}, {-60, 0}, PointerDeviceKind::touch, 3, milliseconds(8));
  host.pumpAndSettle();
  EXPECT_EQ(dismissed, (std::vector<std::string>{"endToStart"}));
}

TEST_F(Dismissing, ConfirmationProgressAndCollapse) {
  std::function<void(bool)> pending;
  std::vector<DismissUpdateDetails> updates;
  int resizes = 0;
  // confirmDismiss keeps the decide callback without answering, so the dismissal waits until the
  // test calls it.
  show({.confirmDismiss = [&](DismissDirection, std::function<void(bool)> decide) { pending = std::move(decide); },
        .onResize = [&] { ++resizes; },
        .onUpdate = [&](const DismissUpdateDetails& d) { updates.push_back(d); }});
  swipe(150);
  ASSERT_TRUE(pending) << "asked";
  EXPECT_TRUE(dismissed.empty()) << "waits for the answer";
  bool crossed = false;
  // At least one update must be the one where reached went from false to true.
  for (const auto& u : updates) crossed |= u.reached && !u.previousReached;
  EXPECT_TRUE(crossed) << "the update that reached the threshold says so";

  // Answering false sends the item back to where it started.
  pending(false);
  host.pumpAndSettle();
  EXPECT_DOUBLE_EQ(itemLeft(), 0) << "refused: back";

  // The second swipe asks again and replaces pending with the new callback.
  swipe(150);
  pending(true);
  // These pumps step through the slide out and into the collapse. Mid-collapse, a resize has been
  // reported and the height is below the item's 50.
  host.pump();
  host.pump(milliseconds(100));
  host.pump(milliseconds(200));  // out
  host.pump(milliseconds(150));  // collapsing
  EXPECT_GT(resizes, 0);
  EXPECT_LT(host.renderBox(Finder::byType<Dismissible>()).size().height, 50);
  host.pumpAndSettle();
  EXPECT_EQ(dismissed, (std::vector<std::string>{"startToEnd"}));
  // After settling, the dismissal is reported once, as startToEnd, and the widget has collapsed to
  // zero height.
  EXPECT_DOUBLE_EQ(host.renderBox(Finder::byType<Dismissible>()).size().height, 0);
}

}  // namespace
}  // namespace ui
