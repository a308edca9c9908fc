// Single-child layout: constraints in, sizes and child offsets out.
#include "tests/ui/support/layout_harness.h"
#include "ui/foundation/debug_print.h"
#include "ui/rendering/render_constrained_box.h"
#include "ui/widgets/builders/layout_builder.h"
#include "ui/widgets/builders/stateful_builder.h"
#include "ui/widgets/layout/aspect_ratio.h"
#include "ui/widgets/layout/center.h"
#include "ui/widgets/layout/constrained_box.h"
#include "ui/widgets/layout/fitted_box.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/fractionally_sized_box.h"
#include "ui/widgets/layout/intrinsic_height.h"
#include "ui/widgets/layout/intrinsic_width.h"
#include "ui/widgets/layout/limited_box.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/rotated_box.h"
#include "ui/widgets/layout/unconstrained_box.h"
#include "ui/widgets/text/text.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using test::box;
using test::under;

// Every case keys its outermost widget kOuter and, when it checks a child, keys that child kChild;
// the test finds both by these keys.
const Key kOuter = ValueKey("outer");
const Key kChild = ValueKey("child");

// One table row: the widget is laid out under constraints, its render box must then have size,
// and, when child is set, kChild must occupy that rect in global coordinates.
struct Case {
  const char* name;
  BoxConstraints constraints;
  WidgetRef widget;  // keyed kOuter; may contain a kChild
  Size size;
  std::optional<Rect> child = {};  // global rect of kChild
};

class BoxLayout : public ::testing::TestWithParam<int> {};

std::vector<Case> cases() {
  // With loose bounds the aspect-ratio row takes the full width 100 and derives a height of 100 /
  // 2 = 50; the height-bounded row starts from 60 instead and gets width 120.
  const BoxConstraints loose100 = BoxConstraints::loose({100, 100});
  const BoxConstraints tight100 = BoxConstraints::tight({100, 100});
  // Default constraints; the limited-box and align cases rely on them being open on both axes.
  const BoxConstraints unbounded{};
  auto child10 = [] { return box(10, 10, kChild); };
  // Worked numbers for some rows: fractional gives 0.5 × 200 by 0.25 × 100 = 100 × 25; directional
  // padding adds start 5 and end 1 to a 20-wide child, for 26; stepped intrinsic width rounds 20
  // up to the next multiple of 16, which is 32; align factors give 2 × 10 by 1.5 × 10 = 20 × 15,
  // and bottomRight puts the child at (10, 5); fitted contain scales 200 × 100 by 0.5 and centres
  // the 50-high result at top 25, while cover keeps scale 1 and centres it horizontally at -50.
  return {
      {"sized box under loose", loose100, make<SizedBox>({.width = 50.0, .height = 20.0, .key = kOuter}), {50, 20}},
      {"sized box under tight", tight100, make<SizedBox>({.width = 50.0, .key = kOuter}), {100, 100}},
      {"sized box one side",
       loose100,
       make<SizedBox>({.width = 30.0, .child = child10(), .key = kOuter}),
       {30, 10},
       Rect::fromLTWH(0, 0, 30, 10)},
      {"constrained min",
       loose100,
       make<ConstrainedBox>({.constraints = {30, 60, 30, 60}, .child = child10(), .key = kOuter}),
       {30, 30}},
      {"limited box caps unbounded",
       unbounded,
       make<LimitedBox>({.maxWidth = 40, .maxHeight = 50, .child = SizedBox::expand(), .key = kOuter}),
       {40, 50}},
      {"limited box ignores bounded",
       loose100,
       make<LimitedBox>({.maxWidth = 40, .maxHeight = 50, .child = SizedBox::expand(), .key = kOuter}),
       {100, 100}},
      {"aspect ratio by width", loose100, make<AspectRatio>({.aspectRatio = 2.0, .key = kOuter}), {100, 50}},
      {"aspect ratio by height",
       {0, kInfinity, 0, 60},
       make<AspectRatio>({.aspectRatio = 2.0, .key = kOuter}),
       {120, 60}},
      {"aspect ratio tight", tight100, make<AspectRatio>({.aspectRatio = 2.0, .key = kOuter}), {100, 100}},
      {"fractional",
       BoxConstraints::loose({200, 100}),
       make<FractionallySizedBox>(
           {.widthFactor = 0.5, .heightFactor = 0.25, .child = SizedBox::expand(), .key = kOuter}),
       {100, 25}},
      {"padding",
       loose100,
       make<Padding>({.padding = EdgeInsets::all(10), .child = box(20, 20, kChild), .key = kOuter}),
       {40, 40},
       Rect::fromLTWH(10, 10, 20, 20)},
      {"padding directional rtl-free",
       loose100,
       make<Padding>(
           {.padding = EdgeInsetsDirectional{.start = 5, .end = 1}, .child = box(20, 20, kChild), .key = kOuter}),
       {26, 20},
       Rect::fromLTWH(5, 0, 20, 20)},
      {"align expands when bounded",
       loose100,
       make<Align>({.child = child10(), .key = kOuter}),
       {100, 100},
       Rect::fromLTWH(45, 45, 10, 10)},
      {"align shrink-wraps when unbounded",
       unbounded,
       make<Align>({.child = child10(), .key = kOuter}),
       {10, 10},
       Rect::fromLTWH(0, 0, 10, 10)},
      {"align factors",
       loose100,
       make<Align>({.alignment = Alignment::bottomRight(),
                    .widthFactor = 2.0,
                    .heightFactor = 1.5,
                    .child = child10(),
                    .key = kOuter}),
       {20, 15},
       Rect::fromLTWH(10, 5, 10, 10)},
      {"center",
       loose100,
       make<Center>({.child = child10(), .key = kOuter}),
       {100, 100},
       Rect::fromLTWH(45, 45, 10, 10)},
      {"intrinsic width of a row",
       BoxConstraints::loose({200, 50}),
       make<IntrinsicWidth>({.child = make<Row>({.children = {box(30, 10), box(20, 10)}}), .key = kOuter}),
       {50, 10}},
      {"intrinsic width stepped",
       BoxConstraints::loose({200, 50}),
       make<IntrinsicWidth>({.stepWidth = 16, .child = box(20, 10), .key = kOuter}),
       {32, 10}},
      {"intrinsic height stretches a row",
       BoxConstraints::loose({200, 100}),
       make<IntrinsicHeight>(
           {.child = make<Row>({.crossAxisAlignment = CrossAxisAlignment::stretch,
                                .children = {make<SizedBox>({.width = 10.0, .key = kChild}), box(10, 40)}}),
            .key = kOuter}),
       {200, 40},
       Rect::fromLTWH(0, 0, 10, 40)},
      {"unconstrained lets the child overflow",
       tight100,
       make<UnconstrainedBox>({.alignment = Alignment::topLeft(), .child = box(300, 10, kChild), .key = kOuter}),
       {100, 100},
       Rect::fromLTWH(0, 0, 300, 10)},
      {"overflow box",
       tight100,
       make<OverflowBox>({.maxWidth = 300.0, .child = SizedBox::expand(), .key = kOuter}),
       {100, 100}},
      {"rotated box swaps axes",
       loose100,
       make<RotatedBox>({.quarterTurns = 1, .child = box(30, 10, kChild), .key = kOuter}),
       {10, 30},
       Rect::fromLTWH(0, 0, 10, 30)},
      {"fitted box contain",
       tight100,
       make<FittedBox>({.child = box(200, 100, kChild), .key = kOuter}),
       {100, 100},
       Rect::fromLTWH(0, 25, 100, 50)},
      {"fitted box cover",
       tight100,
       make<FittedBox>({.fit = BoxFit::cover, .child = box(200, 100, kChild), .key = kOuter}),
       {100, 100},
       Rect::fromLTWH(-50, 0, 200, 100)},
      {"fitted box scaleDown keeps small",
       loose100,
       make<FittedBox>({.fit = BoxFit::scaleDown, .child = box(20, 10, kChild), .key = kOuter}),
       {20, 10},
       Rect::fromLTWH(0, 0, 20, 10)},
  };
}

TEST_P(BoxLayout, SizesAndOffsets) {
  // cases() builds a fresh table on each call, so every test instance gets its own widgets.
  const Case c = cases()[GetParam()];
  TestHost host({400, 400});
  host.pumpWidget(under(c.constraints, c.widget));
  EXPECT_EQ(host.renderBox(Finder::byKey(kOuter)).size(), c.size) << c.name;
  // Child rects are compared with a tolerance because scaling, as in the fitted-box rows, produces
  // computed doubles.
  if (c.child) {
    const Rect r = host.globalRect(Finder::byKey(kChild));
    EXPECT_NEAR(r.left, c.child->left, 1e-9) << c.name;
    EXPECT_NEAR(r.top, c.child->top, 1e-9) << c.name;
    EXPECT_NEAR(r.width(), c.child->width(), 1e-9) << c.name;
    EXPECT_NEAR(r.height(), c.child->height(), 1e-9) << c.name;
  }
}

// Creates one instance per index in [0, size). The name generator replaces every non-alphanumeric
// character with '_', since test names may hold only letters, digits and underscores, so "padding
// directional rtl-free" becomes "padding_directional_rtl_free".
INSTANTIATE_TEST_SUITE_P(Table, BoxLayout, ::testing::Range(0, int(cases().size())), [](const auto& info) {
  std::string n = cases()[info.param].name;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

TEST(BoxLayoutErrors, UnboundedAspectRatioBecomesErrorBoxAndSiblingsLayOut) {
  std::vector<std::string> lines;
  // Collects every debug print line for the rest of the test, so the error message can be checked.
  ScopedDebugPrintSink sink([&](std::string_view l) { lines.emplace_back(l); });
  TestHost host({400, 400});
  // Under open constraints the row gives its AspectRatio child an unbounded width, which it cannot
  // size from, while the 10 × 10 sibling still needs a place.
  host.pumpWidget(under({}, make<Row>({.mainAxisSize = MainAxisSize::min,
                                       .children = {make<AspectRatio>({.aspectRatio = 1.0, .key = kOuter}),
                                                    box(10, 10, kChild)}})));
  RenderBox& failed = host.renderBox(Finder::byKey(kOuter));
  EXPECT_FALSE(failed.layoutError().empty());
  // The failed box records its error and collapses to zero size instead of stopping layout.
  EXPECT_EQ(failed.size(), (Size{0, 0}));
  // With the failed box zero wide, the sibling starts at x = 0.
  EXPECT_EQ(host.globalRect(Finder::byKey(kChild)), Rect::fromLTWH(0, 0, 10, 10));
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("bounded"), std::string::npos);
}

TEST(BoxLayoutErrors, InfiniteSizeIsALayoutErrorNotAnInfiniteBox) {
  ScopedDebugPrintSink sink([](std::string_view) {});
  TestHost host({400, 400});
  // An expanding box under unbounded constraints asks to be infinitely large.
  host.pumpWidget(under({}, SizedBox::expand(nullptr)));
  const auto boxes = host.findAll(Finder::byType<SizedBox>());
  ASSERT_EQ(boxes.size(), 1u);
  RenderBox* b = boxes[0]->findRenderBox();
  // The size stays finite, and the error is recorded on the box instead.
  EXPECT_TRUE(b->size().isFinite());
  EXPECT_FALSE(b->layoutError().empty());
}

TEST(RenderBoxBaseline, MovesWithTheLayoutNewConstraintsGive) {
  TestHost host({400, 400});
  // One widget object throughout: only the constraints from above change.
  const WidgetRef centred = make<Center>({.child = make<Text>({.data = "Ag"}), .key = kOuter});
  // The centred text moves down as the box grows; so must the box's baseline.
  auto baselineInText = [&](double height) {
    host.pumpWidget(under(BoxConstraints::tight({100, height}), centred));
    const auto baseline = host.renderBox(Finder::byKey(kOuter)).getDistanceToBaseline(TextBaseline::alphabetic);
    EXPECT_TRUE(baseline.has_value());
    // Subtracting the text's global top leaves the baseline's position within the text, which the
    // test expects to stay the same at every height; a stale box baseline would make it vary.
    // value_or(0) lets the lambda still return after a failed expectation.
    return baseline.value_or(0) - host.globalRect(Finder::byType<Text>()).top;
  };
  const double first = baselineInText(60);
  EXPECT_GT(first, 0);
  // Growing, shrinking and returning to the first height checks the baseline after each direction
  // of change.
  for (double height : {100.0, 40.0, 60.0}) EXPECT_DOUBLE_EQ(baselineInText(height), first) << height;
}

TEST(LayoutBuilder, BuildsFromConstraintsAndRebuildsWhenTheyChange) {
  TestHost host({400, 400});
  std::vector<BoxConstraints> seen;
  auto tree = [&](double width) {
    return under(BoxConstraints::loose({width, 100}),
                 make<LayoutBuilder>({.builder = [&](BuildContext&, const BoxConstraints& c) {
                   seen.push_back(c);
                   // The usual use: a default size where a side is open.
                   return box(c.hasBoundedWidth() ? c.maxWidth / 2 : 300, 10, kChild);
                 }}));
  };
  // A loose width of 100 is bounded, so the child is 100 / 2 = 50 wide; at 60 below, it is 30.
  host.pumpWidget(tree(100));
  EXPECT_EQ(host.globalRect(Finder::byKey(kChild)).width(), 50);
  host.pumpWidget(tree(100));  // same constraints, new widget: builds again
  host.pumpWidget(tree(60));
  EXPECT_EQ(host.globalRect(Finder::byKey(kChild)).width(), 30);
  // Three pumps give three builds: the repeated width-100 pump counts even though its constraints
  // did not change.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen.back(), BoxConstraints::loose({60, 100}));
  host.pump();
  EXPECT_EQ(seen.size(), 3u);  // an idle frame does not call the builder
}

TEST(LayoutBuilder, BuildsOnlyItsOwnSubtreeDuringLayout) {
  TestHost host({400, 400});
  int outerBuilds = 0, innerBuilds = 0, layoutBuilds = 0;
  // Filled in by the builders on their first build; the layout builder and the test call them
  // later.
  StatefulBuilder::SetState setOuter, setInner;
  // One widget object: the layout builder's build alone never rebuilds it.
  const WidgetRef inner = make<StatefulBuilder>({.builder = [&](BuildContext&, const StatefulBuilder::SetState& set) {
    setInner = set;
    ++innerBuilds;
    return box(10, 10);
  }});
  host.pumpWidget(make<StatefulBuilder>({.builder = [&](BuildContext&, const StatefulBuilder::SetState& set) {
    setOuter = set;
    ++outerBuilds;
    return under(BoxConstraints::loose({100, 100}),
                 make<LayoutBuilder>({.builder = [&](BuildContext&, const BoxConstraints&) {
                   // Once, while layout runs: dirty an ancestor and a descendant.
                   if (++layoutBuilds == 2) {
                     // Runs only on the second layout build, the one the setOuter call below
                     // triggers; later builds leave state alone so the frames can settle.
                     setOuter([] {});
                     setInner([] {});
                   }
                   return inner;
                 }}));
  }}));
  // After the first pump each counter is 1; this rebuild of the outer builder leads to layout
  // build number two.
  setOuter([] {});
  host.pump();
  // The descendant builds within this layout; the ancestor, whose children
  // are still being laid out, waits for the next frame.
  EXPECT_EQ(layoutBuilds, 2);
  // Two inner builds: one from the first pump and one from setInner during layout.
  EXPECT_EQ(innerBuilds, 2);
  // Two outer builds: one from the first pump and one from the setOuter call above. The call from
  // inside layout is deferred, so a frame is still pending.
  EXPECT_EQ(outerBuilds, 2);
  EXPECT_TRUE(host.view().needsFrame());
  host.pump();
  // The deferred outer rebuild happens now and makes a new LayoutBuilder widget, so the layout
  // builder runs a third time without touching state, and nothing is left pending.
  EXPECT_EQ(outerBuilds, 3);
  EXPECT_EQ(layoutBuilds, 3);
  EXPECT_FALSE(host.view().needsFrame());
}

}  // namespace
}  // namespace ui
