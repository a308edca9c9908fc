// Implicit animations on the fake clock: values at the right times along
// the curve, targets reached on time, the end callback once per run, and
// retargeting mid-run from where the value is.
#include "ui/framework/inherited_widget.h"
#include "ui/hosts/test_host.h"
#include "ui/rendering/render_opacity.h"
#include "ui/widgets/animation/animated_container.h"
#include "ui/widgets/animation/animated_opacity.h"
#include "ui/widgets/animation/animated_positioned.h"
#include "ui/widgets/animation/tween_animation_builder.h"
#include "ui/widgets/builders/builder.h"
#include "ui/widgets/effects/opacity.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

using std::chrono::milliseconds;

// Fixture shared by every test below; ends counts end callbacks from all animated widgets
// together.
class Implicit : public ::testing::Test {
 protected:
  TestHost host{{400, 300}};
  int ends = 0;
  // Every timing built here reports its end to the same counter, so counts add up across widgets.
  ImplicitAnimationTiming timing(int ms, CurveRef curve = Curves::linear) {
    return {milliseconds(ms), std::move(curve), [this] { ++ends; }};
  }
  // Opacity is read back from the render object's 0 to 255 alpha, so it is only accurate to about
  // 1/255, hence the 0.01 tolerances.
  double opacity() {
    auto& r = dynamic_cast<RenderOpacity&>(*host.find(Finder::byType<Opacity>()).findRenderObject());
    return r.alpha() / 255.0;
  }
  void showOpacity(double value, ImplicitAnimationTiming s) {
    host.pumpWidget(make<AnimatedOpacity>(
        {.opacity = value, .animation = std::move(s), .child = make<SizedBox>({.width = 10.0, .height = 10.0})}));
  }
};

TEST_F(Implicit, OpacityRunsLinearlyAndEndsOnceOnTime) {
  showOpacity(1.0, timing(200));
  EXPECT_EQ(opacity(), 1.0);
  EXPECT_EQ(ends, 0);  // the first value does not animate
  showOpacity(0.0, timing(200));
  // 100 ms into a 200 ms linear run from 1.0 to 0.0 gives 0.5.
  host.pump(milliseconds(100));
  EXPECT_NEAR(opacity(), 0.5, 0.01);
  EXPECT_EQ(ends, 0);
  // At 199 ms the run is not yet done; the last 1 ms lands exactly on 0.0 and fires the end
  // callback once.
  host.pump(milliseconds(99));
  EXPECT_GT(opacity(), 0.0);
  host.pump(milliseconds(1));
  EXPECT_EQ(opacity(), 0.0);
  EXPECT_EQ(ends, 1);
  // Settling afterwards must not fire the callback a second time.
  host.pumpAndSettle();
  EXPECT_EQ(ends, 1);
  // The same target again starts nothing.
  showOpacity(0.0, timing(200));
  host.pumpAndSettle();
  EXPECT_EQ(ends, 1);
}

TEST_F(Implicit, CurveShapesTheRun) {
  // The first show sets 0.0 without animating; the second runs easeIn over 1000 ms, so 500 ms
  // samples the curve at 0.5.
  showOpacity(0.0, timing(1000, Curves::easeIn));
  showOpacity(1.0, timing(1000, Curves::easeIn));
  host.pump(milliseconds(500));
  EXPECT_NEAR(opacity(), Curves::easeIn->transform(0.5), 0.01);
}

TEST_F(Implicit, NewTargetMidRunStartsFromTheCurrentValue) {
  showOpacity(0.0, timing(100));
  showOpacity(1.0, timing(100));
  host.pump(milliseconds(50));
  showOpacity(0.0, timing(100));  // back from 0.5
  host.pump(milliseconds(50));
  // A fresh 100 ms run from 0.5 to 0.0, 50 ms in: 0.5 + (0.0 - 0.5) * 0.5 = 0.25.
  EXPECT_NEAR(opacity(), 0.25, 0.01);
  host.pumpAndSettle();
  EXPECT_EQ(opacity(), 0.0);
  EXPECT_EQ(ends, 1);  // the interrupted run did not finish
}

TEST_F(Implicit, ContainerPositionedAndAlignReachTheirTargets) {
  auto show = [&](double size, double left, Alignment align, Color color) {
    host.pumpWidget(
        make<Stack>({.children = {make<AnimatedPositioned>({
                         .left = left,
                         .top = 0.0,
                         .animation = timing(300),
                         .child = make<AnimatedContainer>({
                             .alignment = align,
                             .color = color,
                             .width = size,
                             .height = size,
                             .animation = timing(300),
                             .child = make<SizedBox>({.width = 10.0, .height = 10.0, .key = ValueKey("dot")}),
                         }),
                     })}}));
  };
  // The first build takes these values at once; the second animates size 100 to 200, left 0 to
  // 100, and alignment from top left to bottom right.
  show(100, 0, Alignment::topLeft(), Color(0xff000000));
  show(200, 100, Alignment::bottomRight(), Color(0xffffffff));
  host.pump(milliseconds(150));
  Rect r = host.globalRect(Finder::byKey(ValueKey("dot")));
  // Halfway: 150 wide container at left 50, dot halfway between corners.
  EXPECT_NEAR(r.left, 50 + (150 - 10) / 2.0, 0.5);
  host.pump(milliseconds(150));
  r = host.globalRect(Finder::byKey(ValueKey("dot")));
  // At the end the 200 wide container sits at left 100 and the 10 wide dot at its bottom-right
  // corner: 100 + 190 across and 190 down.
  EXPECT_NEAR(r.left, 100 + 190, 1e-6);
  EXPECT_NEAR(r.top, 190, 1e-6);
  EXPECT_EQ(ends, 2);  // one per animated widget
}

// A colour that appears (none before) fades in as itself: its alpha grows.
// It neither pops in halfway nor passes through a darker shade on the way.
TEST_F(Implicit, ContainerColourFadesInFromNone) {
  struct Case {
    const char* name;
    AnimatedContainer::Props before, after;
    QColor background;
    QColor halfway;
  };
  const Color red(0xffff0000), white(0xffffffff);
  // Half-alpha red over white blends to 255, 128, 128; half-alpha white over black gives grey 128.
  const Case cases[] = {
      {"colour", {}, {.color = red}, Qt::white, QColor(255, 128, 128)},
      {"decoration colour",
       {.decoration = BoxDecoration{}},
       {.decoration = BoxDecoration{.color = white}},
       Qt::black,
       QColor(128, 128, 128)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty box first, so each case starts with no container to animate from.
    host.pumpWidget(make<SizedBox>({}));
    auto show = [&](AnimatedContainer::Props p) {
      // Size and timing are forced here so the two props in a case differ only in colour.
      p.width = 100.0;
      p.height = 100.0;
      p.animation = timing(100);
      host.pumpWidget(
          make<Align>({.alignment = Alignment::topLeft(), .child = make<AnimatedContainer>(std::move(p))}));
    };
    show(c.before);
    show(c.after);
    host.pump(milliseconds(50));
    // The point (50, 50) is inside the 100 by 100 box aligned to the top left.
    const QColor seen = host.pixelAt({50, 50}, host.render(c.background));
    EXPECT_NEAR(seen.red(), c.halfway.red(), 2);
    EXPECT_NEAR(seen.green(), c.halfway.green(), 2);
    EXPECT_NEAR(seen.blue(), c.halfway.blue(), 2);
  }
}

TEST_F(Implicit, TweenBuilderStartsFromBegin) {
  std::vector<double> seen;
  host.pumpWidget(make<TweenAnimationBuilder<>>({
      .begin = 0.0,
      .end = 2.0,
      .builder =
          [&](BuildContext&, double v, const WidgetRef&) {
            seen.push_back(v);
            return make<SizedBox>({});
          },
      .animation = timing(100),
  }));
  // Frames 50 ms apart over a 100 ms run from 0 to 2 should yield 0, then 1, then 2.
  host.pumpAndSettle(milliseconds(50));
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen.front(), 0.0);
  EXPECT_NE(std::find_if(seen.begin(), seen.end(), [](double v) { return std::abs(v - 1.0) < 1e-9; }), seen.end());
  EXPECT_EQ(seen.back(), 2.0);
  EXPECT_EQ(ends, 1);
}

// Curves that overshoot (back, elastic) carry the built value past its
// end and before its start, as they do for every other implicit animation.
TEST_F(Implicit, TweenBuilderFollowsOvershootingCurves) {
  double value = 0;
  auto show = [&](double end) {
    host.pumpWidget(make<TweenAnimationBuilder<>>({
        .end = end,
        .builder =
            [&](BuildContext&, double v, const WidgetRef&) {
              value = v;
              return make<SizedBox>({});
            },
        .animation = timing(100, Curves::easeInOutBack),
    }));
  };
  show(0.0);
  show(10.0);
  // A pump with no time starts the run's clock, so the next 10 ms is exactly a tenth of the run.
  host.pump();
  host.pump(milliseconds(10));
  EXPECT_NEAR(value, 10.0 * Curves::easeInOutBack->transform(0.1), 1e-9);
  // easeInOutBack dips below zero early on, taking the value below its start.
  EXPECT_LT(value, 0.0);
  host.pump(milliseconds(80));
  EXPECT_NEAR(value, 10.0 * Curves::easeInOutBack->transform(0.9), 1e-9);
  EXPECT_GT(value, 10.0);
}

TEST_F(Implicit, ZeroDurationJumpsAndStillReportsTheEnd) {
  showOpacity(1.0, timing(0));
  showOpacity(0.3, timing(0));
  EXPECT_NEAR(opacity(), 0.3, 0.01);
  // The first value does not animate, so the single end comes from the zero-duration change to
  // 0.3.
  EXPECT_EQ(ends, 1);
}

TEST_F(Implicit, MutedTickersRequestNoFramesAndCatchUp) {
  showOpacity(0.0, timing(100));
  showOpacity(1.0, timing(100));
  // While muted the view requests no frames even though a run is in progress.
  host.view().tickers().setMuted(true);
  host.pump(milliseconds(10));
  EXPECT_FALSE(host.view().needsFrame());
  host.view().tickers().setMuted(false);
  // 200 ms after unmuting is past the 100 ms run, so it finishes at 1.0 and reports its end once.
  host.pump(milliseconds(200));
  EXPECT_EQ(opacity(), 1.0);
  EXPECT_EQ(ends, 1);
}

// A theme-like bundle of styles with its own lerp, handed down through an
// inherited scope the way an application theme is.
struct Palette {
  Color accent;
  double radius = 0;
  bool operator==(const Palette&) const = default;
  // Blends field by field: colour through Color::lerp, radius through lerpDouble.
  static Palette lerp(const Palette& a, const Palette& b, double t) {
    return {Color::lerp(a.accent, b.accent, t), lerpDouble(a.radius, b.radius, t)};
  }
};

class PaletteScope final : public InheritedWidget {
 public:
  PaletteScope(Palette palette, WidgetRef child) : InheritedWidget({}), palette(palette), child_(std::move(child)) {}
  const WidgetRef& childWidget() const override { return child_; }
  // Dependents are notified only when the palette value differs from the previous scope's.
  bool updateShouldNotify(const InheritedWidget& old) const override {
    // The cast assumes old is also a PaletteScope.
    return !(static_cast<const PaletteScope&>(old).palette == palette);
  }
  const Palette palette;

 private:
  WidgetRef child_;
};

TEST_F(Implicit, StyleBundleBlendsForEverythingBelow) {
  std::vector<Palette> seen;
  auto show = [&](Palette palette) {
    host.pumpWidget(make<TweenAnimationBuilder<Palette>>({
        .end = palette,
        .lerp = Palette::lerp,
        .builder = [](BuildContext&, const Palette& p, const WidgetRef& child) -> WidgetRef {
          // Each built value wraps the passed-in child in a new scope holding the blended palette.
          return std::make_shared<PaletteScope>(p, child);
        },
        .animation = timing(200),
        .child = make<Builder>({.builder = [&](BuildContext& context) -> WidgetRef {
          // Depending on the scope makes this Builder rebuild whenever the blended palette
          // changes, recording each value it sees.
          seen.push_back(context.dependOnInheritedWidgetOfExactType<PaletteScope>()->palette);
          return make<SizedBox>({});
        }}),
    }));
  };
  const Palette light{Color(0xffffffff), 0}, dark{Color(0xff000000), 8};
  show(light);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen.back(), light);  // no begin: the first value stands
  show(dark);
  host.pump(milliseconds(100));
  // 100 ms of the 200 ms run blends radius 0 to 8 into 4 and the accent half way.
  EXPECT_EQ(seen.back().radius, 4);
  EXPECT_EQ(seen.back().accent, Color::lerp(light.accent, dark.accent, 0.5));
  show(dark);  // the same target mid-run changes nothing
  host.pump(milliseconds(100));
  // The second 100 ms finishes the original run exactly on dark, with one end reported.
  EXPECT_EQ(seen.back(), dark);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace ui
