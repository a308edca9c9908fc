// AnimatedSwitcher on the fake clock: a replaced child leaves while the new
// one comes in (each along its own curve), rebuilding the same child does
// not transition, rapid switches and switching to nothing settle on the
// last child, and the named transitions shape the incoming child.
#include "ui/widgets/animation/animated_switcher.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/layout/sized_box.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace ui {
namespace {

using std::chrono::milliseconds;

class Switcher : public ::testing::Test {
 protected:
  TestHost host{{400, 300}};
  // The animation each child was last wrapped with, by key text.
  std::map<std::string, std::shared_ptr<Animation<double>>> animations;
  int transitionsBuilt = 0;

  static WidgetRef box(const char* key, double width = 20) {
    return make<SizedBox>({.width = width, .height = 20.0, .key = ValueKey(key)});
  }
  void show(WidgetRef child, int ms = 100, CurveRef in = Curves::linear, CurveRef out = Curves::linear) {
    host.pumpWidget(make<AnimatedSwitcher>({
        .child = std::move(child),
        .duration = milliseconds(ms),
        .switchInCurve = std::move(in),
        .switchOutCurve = std::move(out),
        .transitionBuilder =
            [this](const WidgetRef& c, const std::shared_ptr<Animation<double>>& a) {
              ++transitionsBuilt;
              animations[c->key().toString()] = a;
              return AnimatedSwitcher::fadeTransition(c, a);
            },
    }));
  }
  double value(const char* key) { return animations.at(ValueKey(key).toString())->value(); }
  bool shown(const char* key) { return host.exists(Finder::byKey(ValueKey(key))); }
};

TEST_F(Switcher, ReplacedChildLeavesAsTheNewOneComesIn) {
  show(box("a"));
  EXPECT_EQ(value("a"), 1.0);  // the first child does not animate
  show(box("b"), 100, Curves::easeIn, Curves::easeOut);
  host.pump(milliseconds(50));
  EXPECT_TRUE(shown("a"));
  EXPECT_TRUE(shown("b"));
  EXPECT_NEAR(value("b"), Curves::easeIn->transform(0.5), 1e-6);
  EXPECT_NEAR(value("a"), Curves::easeOut->transform(0.5), 1e-6);
  // Both are centred while together.
  EXPECT_EQ(host.globalRect(Finder::byKey(ValueKey("a"))).center(), (Offset{200, 150}));
  EXPECT_EQ(host.globalRect(Finder::byKey(ValueKey("b"))).center(), (Offset{200, 150}));
  host.pump(milliseconds(50));
  EXPECT_FALSE(shown("a"));
  EXPECT_EQ(value("b"), 1.0);
}

TEST_F(Switcher, SameChildUpdatesInPlace) {
  show(box("a", 20));
  Element* before = &host.find(Finder::byKey(ValueKey("a")));
  show(box("a", 40));
  EXPECT_EQ(host.pumpAndSettle(), 0);  // nothing animates
  EXPECT_EQ(&host.find(Finder::byKey(ValueKey("a"))), before);
  EXPECT_EQ(host.globalRect(Finder::byKey(ValueKey("a"))).width(), 40);
  EXPECT_EQ(value("a"), 1.0);
}

TEST_F(Switcher, RapidSwitchesSettleOnTheLastChild) {
  show(box("a"));
  show(box("b"));
  host.pump(milliseconds(50));
  show(box("c"));
  host.pump(milliseconds(25));
  EXPECT_TRUE(shown("a") && shown("b") && shown("c"));
  EXPECT_NEAR(value("b"), 0.25, 1e-6);  // leaving from where it got to
  host.pump(milliseconds(25));
  EXPECT_FALSE(shown("a"));
  EXPECT_FALSE(shown("b"));
  host.pumpAndSettle();
  EXPECT_TRUE(shown("c"));
  EXPECT_EQ(value("c"), 1.0);
}

// A child replaced half way in turns round from the opacity it has; it
// keeps its entering curve until it is gone rather than jumping onto the
// leaving one.
TEST_F(Switcher, ChildReplacedWhileComingInLeavesWithoutAJump) {
  show(box("a"));
  show(box("b"), 100, Curves::easeIn, Curves::easeOut);
  host.pump(milliseconds(50));
  const double before = value("b");
  EXPECT_NEAR(before, Curves::easeIn->transform(0.5), 1e-6);
  show(box("c"), 100, Curves::easeIn, Curves::easeOut);
  EXPECT_NEAR(value("b"), before, 1e-6);
  host.pump(milliseconds(25));
  EXPECT_NEAR(value("b"), Curves::easeIn->transform(0.25), 1e-6);
  host.pumpAndSettle();
  EXPECT_FALSE(shown("b"));
  // A run that starts from the end still leaves along the leaving curve.
  show(box("d"), 100, Curves::easeIn, Curves::easeOut);
  host.pump(milliseconds(50));
  EXPECT_NEAR(value("c"), Curves::easeOut->transform(0.5), 1e-6);
}

TEST_F(Switcher, ToNothingAndBack) {
  show(box("a"));
  show(nullptr);
  host.pump(milliseconds(50));
  EXPECT_TRUE(shown("a"));
  host.pumpAndSettle();
  EXPECT_FALSE(shown("a"));
  show(box("b"));
  EXPECT_EQ(value("b"), 0.0);  // comes in from nothing
  host.pumpAndSettle();
  EXPECT_EQ(value("b"), 1.0);
}

TEST_F(Switcher, ZeroDurationSwapsAtOnceAndRemovalMidRunIsClean) {
  show(box("a"), 0);
  show(box("b"), 0);
  host.pump();
  EXPECT_FALSE(shown("a"));
  EXPECT_TRUE(shown("b"));
  show(box("c"));
  host.pump(milliseconds(30));
  host.pumpWidget(make<SizedBox>({}));
  host.pumpAndSettle();
  EXPECT_FALSE(host.view().needsFrame());
}

TEST_F(Switcher, NamedTransitionsShapeTheIncomingChild) {
  struct Case {
    const char* name;
    AnimatedSwitcher::TransitionBuilder builder;
    Rect halfway;  // the incoming 40x20 child at the middle of the run
  };
  const Case cases[] = {
      {"fade", AnimatedSwitcher::fadeTransition, Rect::fromLTWH(180, 140, 40, 20)},
      {"scale", AnimatedSwitcher::scaleTransition, Rect::fromLTWH(190, 145, 20, 10)},
      // Half a turn about the centre maps the box onto itself.
      {"rotation", AnimatedSwitcher::rotationTransition, Rect::fromLTWH(180, 140, 40, 20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto showWith = [&](const char* key) {
      host.pumpWidget(make<AnimatedSwitcher>(
          {.child = box(key, 40), .duration = milliseconds(100), .transitionBuilder = c.builder}));
    };
    showWith("a");
    showWith("b");
    host.pump(milliseconds(50));
    const Rect r = host.globalRect(Finder::byKey(ValueKey("b")));
    EXPECT_NEAR(r.left, c.halfway.left, 1e-6);
    EXPECT_NEAR(r.top, c.halfway.top, 1e-6);
    EXPECT_NEAR(r.width(), c.halfway.width(), 1e-6);
    EXPECT_NEAR(r.height(), c.halfway.height(), 1e-6);
    host.pumpWidget(make<SizedBox>({}));
  }
}

}  // namespace
}  // namespace ui
