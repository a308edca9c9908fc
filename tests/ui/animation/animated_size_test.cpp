// AnimatedSize and AnimatedCrossFade on the fake clock: the box follows its
// child's size over time (also when retargeted mid-run), clips what sticks
// out, stays put under tight constraints, and the cross fade blends, swaps
// which child takes input and focus, and keeps each child's state across swaps.
#include "ui/widgets/animation/animated_size.h"
#include "tests/ui/support/probe.h"
#include "ui/focus/focus_manager.h"
#include "ui/hosts/test_host.h"
#include "ui/rendering/render_opacity.h"
#include "ui/widgets/animation/animated_cross_fade.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/input/focus.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/sized_box.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace ui {
namespace {

using std::chrono::milliseconds;

class AnimatedSizeTest : public ::testing::Test {
 protected:
  TestHost host{{400, 300}};
  int ends = 0;
  // The child keeps the key "child" on every call, so its element stays mounted and AnimatedSize
  // sees a size change rather than a new child. ends counts onEnd calls.
  void show(double width, double height, Clip clip = Clip::hardEdge) {
    host.pumpWidget(make<Align>({
        .alignment = Alignment::topLeft(),
        .child = make<AnimatedSize>({
            .alignment = Alignment::topLeft(),
            .clipBehavior = clip,
            .animation = {milliseconds(200), Curves::linear, [this] { ++ends; }},
            .child = make<ColoredBox>({.color = Color(0xffff0000),
                                       .child = make<SizedBox>({.width = width, .height = height}),
                                       .key = ValueKey("child")}),
        }),
    }));
  }
  // Reads the laid-out size of the AnimatedSize render box.
  Size boxSize() { return host.renderBox(Finder::byType<AnimatedSize>()).size(); }
};

TEST_F(AnimatedSizeTest, FollowsTheChildsNewSizeOnTime) {
  show(100, 50);
  EXPECT_EQ(boxSize(), (Size{100, 50}));  // the first size does not animate
  show(200, 50);
  EXPECT_EQ(boxSize(), (Size{100, 50}));
  host.pump(milliseconds(100));
  // The curve is linear: 100 + (200 - 100) * 100 / 200 = 150.
  EXPECT_NEAR(boxSize().width, 150, 0.01);
  EXPECT_EQ(host.globalRect(Finder::byKey(ValueKey("child"))).width(), 200);  // the child is not squeezed
  EXPECT_EQ(ends, 0);
  host.pump(milliseconds(100));
  EXPECT_EQ(boxSize(), (Size{200, 50}));
  // onEnd runs once when the run completes, and settling does not call it again.
  EXPECT_EQ(ends, 1);
  host.pumpAndSettle();
  EXPECT_EQ(ends, 1);
}

TEST_F(AnimatedSizeTest, NewChildSizeMidRunRunsFromWhereTheBoxIs) {
  show(100, 100);
  show(300, 100);
  host.pump(milliseconds(100));  // at 200
  show(100, 100);
  host.pump(milliseconds(100));
  // The new run starts from 200 and heads to 100 over 200 ms, so after 100 ms the width is 150.
  EXPECT_NEAR(boxSize().width, 150, 0.01);
  host.pumpAndSettle();
  EXPECT_EQ(boxSize(), (Size{100, 100}));
  EXPECT_EQ(ends, 1);  // the interrupted run did not finish
}

TEST_F(AnimatedSizeTest, ClipsTheLargerChildUnlessToldNotTo) {
  for (Clip clip : {Clip::hardEdge, Clip::none}) {
    SCOPED_TRACE(clip == Clip::none ? "none" : "hardEdge");
    show(100, 50, clip);
    show(200, 50, clip);
    host.pump(milliseconds(100));  // box 150 wide, child 200
    const QImage image = host.render();
    // At x 140 the point is inside the 150-wide box. At x 175 it lies past the box but within the
    // 200-wide child, so it shows only without clipping.
    EXPECT_EQ(host.pixelAt({140, 25}, image), QColor(Qt::red));
    EXPECT_EQ(host.pixelAt({175, 25}, image), clip == Clip::none ? QColor(Qt::red) : QColor(Qt::white));
    host.pumpWidget(make<SizedBox>({}));  // a fresh box for the next case
  }
}

TEST_F(AnimatedSizeTest, TightConstraintsWinAndNothingAnimates) {
  auto showTight = [&](double childWidth) {
    // The SizedBox gives AnimatedSize tight 300 x 100 constraints, so the child's width cannot
    // change the box's size.
    host.pumpWidget(make<Align>({.child = make<SizedBox>({
                                     .width = 300.0,
                                     .height = 100.0,
                                     .child = make<AnimatedSize>({
                                         .animation = {milliseconds(200), Curves::linear, [this] { ++ends; }},
                                         .child = make<SizedBox>({.width = childWidth, .height = 20.0}),
                                     }),
                                 })}));
  };
  showTight(50);
  showTight(80);
  EXPECT_EQ(boxSize(), (Size{300, 100}));
  // Settling returns 0 here and ends stays 0: the child's change started no run.
  EXPECT_EQ(host.pumpAndSettle(), 0);
  EXPECT_EQ(ends, 0);
}

TEST_F(AnimatedSizeTest, RemovedMidRunStopsCleanly) {
  show(100, 50);
  show(200, 50);
  host.pump(milliseconds(50));
  host.pumpWidget(make<SizedBox>({}));
  host.pumpAndSettle();
  EXPECT_EQ(ends, 0);
  // Removing the widget mid-run neither calls onEnd nor leaves a frame requested.
  EXPECT_FALSE(host.view().needsFrame());
}

class CrossFadeTest : public ::testing::Test {
 protected:
  TestHost host{{400, 300}};
  // The log is shared by both probes, so it counts state inits and disposes across the two
  // children.
  std::shared_ptr<test::ProbeLog> log = std::make_shared<test::ProbeLog>();
  std::map<std::string, int> taps;
  // A tappable child whose state records its life.
  WidgetRef child(const std::string& name, double height) {
    // The key ValueKey(name) lets each child keep its state while the cross fade swaps them.
    return make<test::Probe>(
        {.label = name,
         .log = log,
         .builder = [this, name, height](BuildContext&) -> WidgetRef {
           return make<GestureDetector>(
               {.onTap = [this, name] { ++taps[name]; },
                .child = make<ColoredBox>(
                    {.color = Color(0xff00ff00), .child = make<SizedBox>({.width = 100.0, .height = height})})});
         },
         .key = ValueKey(name)});
  }
  void show(CrossFadeState state) {
    host.pumpWidget(make<Align>({
        .alignment = Alignment::topLeft(),
        .child = make<AnimatedCrossFade>({
            .firstChild = child("a", 40),
            .secondChild = child("b", 120),
            .crossFadeState = state,
            .duration = milliseconds(200),
            .reverseDuration = milliseconds(100),
        }),
    }));
  }
  double opacityOf(const char* key) {
    Element& child = host.find(Finder::byKey(ValueKey(key)));
    // Walks up from the child's render box to the nearest RenderOpacity and scales its alpha from
    // 0–255 to 0–1. It returns -1 if there is none.
    RenderObject* r = child.findRenderBox();
    while (r && !dynamic_cast<RenderOpacity*>(r)) r = r->parent();
    return r ? static_cast<RenderOpacity*>(r)->alpha() / 255.0 : -1;
  }
  double height() { return host.renderBox(Finder::byType<AnimatedCrossFade>()).size().height; }
};

TEST_F(CrossFadeTest, BlendsTheChildrenAndTheSize) {
  show(CrossFadeState::showFirst);
  EXPECT_EQ(opacityOf("a"), 1.0);
  EXPECT_EQ(opacityOf("b"), 0.0);
  EXPECT_EQ(height(), 40);
  show(CrossFadeState::showSecond);
  host.pump(milliseconds(100));
  EXPECT_NEAR(opacityOf("a"), 0.5, 0.01);
  EXPECT_NEAR(opacityOf("b"), 0.5, 0.01);
  // The height moves from 40 to 120, so after 100 of 200 ms it is 80.
  EXPECT_NEAR(height(), 80, 0.01);
  host.pumpAndSettle();
  EXPECT_EQ(opacityOf("a"), 0.0);
  EXPECT_EQ(height(), 120);
  // Back to the first over the reverse duration.
  show(CrossFadeState::showFirst);
  // The reverse duration is 100 ms, so the first child is fully opaque after 100 ms.
  host.pump(milliseconds(100));
  EXPECT_EQ(opacityOf("a"), 1.0);
}

TEST_F(CrossFadeTest, OnlyTheShownChildTakesTapsAndEachKeepsItsState) {
  show(CrossFadeState::showFirst);
  host.tapAt({50, 20});
  EXPECT_EQ(taps["a"], 1);
  show(CrossFadeState::showSecond);
  host.pumpAndSettle();
  host.tapAt({50, 20});  // where both children lie
  EXPECT_EQ(taps["b"], 1);
  // The faded-out first child gets no tap even though it covers the point.
  EXPECT_EQ(taps["a"], 1);
  show(CrossFadeState::showFirst);
  host.pumpAndSettle();
  host.tapAt({50, 20});
  EXPECT_EQ(taps["a"], 2);
  EXPECT_EQ(taps["b"], 1);
  // Two states, made once each, through both swaps.
  EXPECT_EQ(log->count("init"), 2);
  EXPECT_EQ(log->count("dispose"), 0);
}

TEST_F(CrossFadeTest, OnlyTheShownChildTakesFocus) {
  auto field = [](const char* name) {
    return make<Focus>({.debugLabel = name, .child = make<SizedBox>({.width = 100.0, .height = 30.0})});
  };
  auto showFields = [&](CrossFadeState state) {
    host.pumpWidget(make<Align>({.alignment = Alignment::topLeft(),
                                 .child = make<AnimatedCrossFade>({.firstChild = field("first"),
                                                                   .secondChild = field("second"),
                                                                   .crossFadeState = state,
                                                                   .duration = milliseconds(100)})}));
  };
  auto focused = [&] {
    FocusNode* n = host.view().focus().primaryFocus();
    return n ? n->debugLabel() : std::string();
  };
  showFields(CrossFadeState::showFirst);
  host.pressKey(LogicalKey::tab());
  EXPECT_EQ(focused(), "first");
  host.pressKey(LogicalKey::tab());
  EXPECT_EQ(focused(), "first");  // the hidden side is not a stop
  showFields(CrossFadeState::showSecond);
  host.pumpAndSettle();
  // After the swap, the hidden first field no longer holds focus.
  EXPECT_NE(focused(), "first");
  host.pressKey(LogicalKey::tab());
  EXPECT_EQ(focused(), "second");
}

}  // namespace
}  // namespace ui
