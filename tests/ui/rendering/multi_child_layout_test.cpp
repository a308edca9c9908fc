// Flex, stack, wrap and custom multi-child layout: child rects as numbers.
#include "tests/ui/support/layout_harness.h"
#include "ui/foundation/debug_print.h"
#include "ui/rendering/render_flex.h"
#include "ui/widgets/layout/constrained_box.h"
#include "ui/widgets/layout/custom_multi_child_layout.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/flexible.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/layout/wrap.h"
#include "ui/widgets/scopes/directionality.h"
#include "ui/widgets/text/text.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using test::box;
using test::under;

// Integer value keys; children are numbered in order so the helpers can loop over k(0), k(1) and
// so on.
Key k(int i) { return ValueKey(i); }

// Global left edges of k(0) through k(n - 1), in key order.
std::vector<double> lefts(TestHost& host, int n) {
  std::vector<double> out;
  for (int i = 0; i < n; ++i) out.push_back(host.globalRect(Finder::byKey(k(i))).left);
  return out;
}

// ASSERT_EQ returns from this helper only, so a size mismatch skips the element checks here while
// the calling test goes on.
void expectNear(const std::vector<double>& a, const std::vector<double>& b, const std::string& what) {
  ASSERT_EQ(a.size(), b.size()) << what;
  for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-9) << what << " [" << i << "]";
}

TEST(RenderFlex, MainAxisAlignmentPlacesThreeChildren) {
  struct Case {
    const char* name;
    MainAxisAlignment alignment;
    TextDirection dir;
    double spacing;
    std::vector<double> lefts;
  } cases[] = {
      {"start", MainAxisAlignment::start, TextDirection::ltr, 0, {0, 10, 20}},
      {"end", MainAxisAlignment::end, TextDirection::ltr, 0, {70, 80, 90}},
      {"center", MainAxisAlignment::center, TextDirection::ltr, 0, {35, 45, 55}},
      {"spaceBetween", MainAxisAlignment::spaceBetween, TextDirection::ltr, 0, {0, 45, 90}},
      {"spaceAround", MainAxisAlignment::spaceAround, TextDirection::ltr, 0, {70.0 / 6, 45, 90 - 70.0 / 6}},
      {"spaceEvenly", MainAxisAlignment::spaceEvenly, TextDirection::ltr, 0, {17.5, 45, 72.5}},
      {"start rtl", MainAxisAlignment::start, TextDirection::rtl, 0, {90, 80, 70}},
      {"end rtl", MainAxisAlignment::end, TextDirection::rtl, 0, {20, 10, 0}},
      {"spacing", MainAxisAlignment::start, TextDirection::ltr, 5, {0, 15, 30}},
      {"spacing centred", MainAxisAlignment::center, TextDirection::ltr, 5, {30, 45, 60}},
  };
  for (const auto& c : cases) {
    // A new host per case, so nothing from the previous row's tree is reused.
    TestHost host({400, 400});
    // Three 10-wide children in a row of 100 leave 70 free. spaceBetween splits it into two gaps
    // of 35, spaceAround gives each child 70 / 3 with half of that at the ends (70 / 6), and
    // spaceEvenly makes four gaps of 17.5. With spacing 5, 60 is left free, so centring starts at
    // 30.
    host.pumpWidget(under(BoxConstraints::tight({100, 20}),
                          make<Row>({.mainAxisAlignment = c.alignment,
                                     .textDirection = c.dir,
                                     .spacing = c.spacing,
                                     .children = {box(10, 10, k(0)), box(10, 10, k(1)), box(10, 10, k(2))}})));
    expectNear(lefts(host, 3), c.lefts, c.name);
  }
}

TEST(RenderFlex, CrossAxisAlignment) {
  struct Case {
    const char* name;
    CrossAxisAlignment alignment;
    VerticalDirection vertical;
    std::vector<double> tops;
    std::vector<double> heights;
  } cases[] = {
      {"start", CrossAxisAlignment::start, VerticalDirection::down, {0, 0}, {10, 30}},
      {"end", CrossAxisAlignment::end, VerticalDirection::down, {40, 20}, {10, 30}},
      {"center", CrossAxisAlignment::center, VerticalDirection::down, {20, 10}, {10, 30}},
      {"stretch", CrossAxisAlignment::stretch, VerticalDirection::down, {0, 0}, {50, 50}},
      {"start upward", CrossAxisAlignment::start, VerticalDirection::up, {40, 20}, {10, 30}},
  };
  for (const auto& c : cases) {
    TestHost host({400, 400});
    // Cross axis of 50 with children 10 and 30 high: end puts them at 50 - 10 = 40 and 50 - 30 =
    // 20, center puts them at 20 and 10, and stretch makes both 50. An upward vertical direction
    // turns start into the bottom edge, the same as end.
    host.pumpWidget(under(BoxConstraints::tight({100, 50}),
                          make<Row>({.crossAxisAlignment = c.alignment,
                                     .verticalDirection = c.vertical,
                                     .children = {make<SizedBox>({.width = 10.0, .height = 10.0, .key = k(0)}),
                                                  make<SizedBox>({.width = 10.0, .height = 30.0, .key = k(1)})}})));
    for (int i = 0; i < 2; ++i) {
      const Rect r = host.globalRect(Finder::byKey(k(i)));
      // Exact comparisons hold because every expected value is a whole number.
      EXPECT_EQ(r.top, c.tops[i]) << c.name;
      EXPECT_EQ(r.height(), c.heights[i]) << c.name;
    }
  }
}

TEST(RenderFlex, FlexibleChildrenShareFreeSpace) {
  TestHost host({400, 400});
  host.pumpWidget(
      under(BoxConstraints::tight({100, 10}), make<Row>({.children = {
                                                             box(20, 10, k(0)),
                                                             make<Expanded>({.child = box(0, 10, k(1))}),
                                                             make<Expanded>({.flex = 3, .child = box(0, 10, k(2))}),
                                                         }})));
  // After the fixed 20, 80 remains, and flex 1 against flex 3 splits it into 20 and 60.
  EXPECT_EQ(host.globalRect(Finder::byKey(k(1))), Rect::fromLTWH(20, 0, 20, 10));
  EXPECT_EQ(host.globalRect(Finder::byKey(k(2))), Rect::fromLTWH(40, 0, 60, 10));

  // Loose fit: at most the share; the rest stays free (end alignment shows it).
  host.pumpWidget(under(BoxConstraints::tight({100, 10}),
                        make<Row>({.mainAxisAlignment = MainAxisAlignment::end,
                                   .children = {make<Flexible>({.child = box(10, 10, k(0))}),
                                                make<Flexible>({.child = SizedBox::expand(), .key = k(9)})}})));
  // Each Flexible may take up to half of 100. The 10-wide box keeps 10 and the expanding box takes
  // its 50, which leaves 40; end alignment puts that 40 before the first child.
  EXPECT_EQ(host.globalRect(Finder::byKey(k(0))), Rect::fromLTWH(40, 0, 10, 10));

  // Min main size hugs the children.
  host.pumpWidget(under(BoxConstraints::loose({100, 10}), make<Row>({.mainAxisSize = MainAxisSize::min,
                                                                     .spacing = 4,
                                                                     .children = {box(10, 10), box(10, 10)},
                                                                     .key = k(5)})));
  // 10 + spacing 4 + 10 = 24.
  EXPECT_EQ(host.renderBox(Finder::byKey(k(5))).size(), (Size{24, 10}));
}

TEST(RenderFlex, ColumnUpwardAndRtlCrossStart) {
  TestHost host({400, 400});
  host.pumpWidget(
      under(BoxConstraints::tight({50, 100}), make<Column>({.crossAxisAlignment = CrossAxisAlignment::start,
                                                            .textDirection = TextDirection::rtl,
                                                            .verticalDirection = VerticalDirection::up,
                                                            .children = {box(10, 10, k(0)), box(20, 10, k(1))}})));
  // Upward order puts the first child at the bottom (100 - 10 = 90). In RTL, cross-axis start is
  // the right edge, so the lefts are 50 - 10 = 40 and 50 - 20 = 30.
  EXPECT_EQ(host.globalRect(Finder::byKey(k(0))), Rect::fromLTWH(40, 90, 10, 10));
  EXPECT_EQ(host.globalRect(Finder::byKey(k(1))), Rect::fromLTWH(30, 80, 20, 10));
}

TEST(RenderFlex, BaselineAlignmentLinesUpTextOfDifferentSizes) {
  TestHost host({400, 400});
  host.pumpWidget(
      under(BoxConstraints::loose({400, 200}),
            make<Row>({.crossAxisAlignment = CrossAxisAlignment::baseline,
                       .children = {make<Text>({.data = "Big", .style = {.fontSize = 32}, .key = k(0)}),
                                    make<Text>({.data = "small", .style = {.fontSize = 12}, .key = k(1)})}})));
  RenderBox& big = host.renderBox(Finder::byKey(k(0)));
  RenderBox& small = host.renderBox(Finder::byKey(k(1)));
  // A child's baseline is its global top plus its own baseline distance; equal values mean the row
  // shifted the small text down to line up with the big one.
  const double bigBaseline = big.localToGlobal({}).dy + *big.getDistanceToBaseline(TextBaseline::alphabetic);
  const double smallBaseline = small.localToGlobal({}).dy + *small.getDistanceToBaseline(TextBaseline::alphabetic);
  EXPECT_NEAR(bigBaseline, smallBaseline, 1e-9);
  EXPECT_GT(small.localToGlobal({}).dy, 0);  // the small text moved down
}

TEST(RenderFlex, OverflowIsMeasuredAndUnboundedFlexIsAnError) {
  // Silences the debug prints that both layout problems below produce.
  ScopedDebugPrintSink quiet([](std::string_view) {});
  TestHost host({400, 400});
  host.pumpWidget(
      under(BoxConstraints::tight({100, 10}), make<Row>({.children = {box(80, 10), box(80, 10)}, .key = k(0)})));
  // Two 80-wide children in 100 overflow by 160 - 100 = 60; the Row's render object is cast to
  // RenderFlex to read that value.
  auto& flex = static_cast<RenderFlex&>(host.renderBox(Finder::byKey(k(0))));
  EXPECT_EQ(flex.overflow(), 60);
  // The overflow marker is painted at the right edge.
  const QImage image = host.render();
  // x = 97 lies inside the marker along the right edge, while x = 50 shows the plain background.
  const QColor marker = host.pixelAt({97, 5}, image);
  // Yellow/black stripes (any mix of them) rather than the white background.
  EXPECT_EQ(marker.blue(), 0) << marker.name().toStdString();
  EXPECT_EQ(marker.red(), marker.green()) << marker.name().toStdString();
  EXPECT_EQ(host.pixelAt({50, 5}, image), QColor(Qt::white));

  // Open constraints give the row an unbounded width, so an Expanded child has no finite share and
  // layout records an error.
  host.pumpWidget(under({}, make<Row>({.children = {make<Expanded>({.child = box(10, 10)})}, .key = k(1)})));
  EXPECT_FALSE(host.renderBox(Finder::byKey(k(1))).layoutError().empty());
}

TEST(RenderStack, PositionedChildrenFromAnyEdges) {
  struct Case {
    const char* name;
    Positioned::Props props;
    Rect expected;
  } cases[] = {
      {"left top", {.left = 10.0, .top = 20.0}, Rect::fromLTWH(10, 20, 30, 30)},
      {"right bottom", {.right = 10.0, .bottom = 20.0}, Rect::fromLTWH(60, 50, 30, 30)},
      {"left right stretch", {.left = 10.0, .right = 20.0}, Rect::fromLTWH(10, 0, 70, 30)},
      {"top bottom stretch", {.top = 5.0, .bottom = 5.0}, Rect::fromLTWH(0, 5, 30, 90)},
      {"size only", {.width = 40.0, .height = 20.0}, Rect::fromLTWH(0, 0, 40, 20)},
      {"right width", {.right = 0.0, .width = 50.0}, Rect::fromLTWH(50, 0, 50, 30)},
  };
  // Copied per case so the child can be set on the copy; the table leaves it empty.
  for (auto c : cases) {
    // Minimum 30 and no maximum, so a side not fixed by two edges takes 30. For example, right 10
    // and bottom 20 give a left of 100 - 10 - 30 = 60 and a top of 100 - 20 - 30 = 50, while left
    // 10 with right 20 stretches the width to 70.
    c.props.child = make<ConstrainedBox>({.constraints = {30, kInfinity, 30, kInfinity}, .key = k(0)});
    TestHost host({400, 400});
    host.pumpWidget(under(BoxConstraints::tight({100, 100}), make<Stack>({.children = {make<Positioned>(c.props)}})));
    EXPECT_EQ(host.globalRect(Finder::byKey(k(0))), c.expected) << c.name;
  }
}

TEST(RenderStack, SizingFitAndDirectionalAlignment) {
  TestHost host({400, 400});
  // Loose: the stack hugs its largest non-positioned child.
  host.pumpWidget(under(BoxConstraints::loose({200, 200}),
                        make<Stack>({.children = {box(50, 40), box(20, 60),
                                                  make<Positioned>({.left = 0.0, .child = box(300, 10)})},
                                     .key = k(0)})));
  // Positioned children do not size the stack: the width 50 comes from the first box and the
  // height 60 from the second, and the 300-wide child is ignored.
  EXPECT_EQ(host.renderBox(Finder::byKey(k(0))).size(), (Size{50, 60}));
  // Expand: children forced to the biggest size.
  host.pumpWidget(under(BoxConstraints::loose({200, 100}),
                        make<Stack>({.fit = StackFit::expand, .children = {box(10, 10, k(1))}})));
  // With fit expand, the child is forced to the stack's largest size, the loose maximum of 200 ×
  // 100.
  EXPECT_EQ(host.globalRect(Finder::byKey(k(1))), Rect::fromLTWH(0, 0, 200, 100));
  // topStart in RTL is the top-right corner.
  host.pumpWidget(under(BoxConstraints::tight({100, 100}),
                        make<Directionality>({.textDirection = TextDirection::rtl,
                                              .child = make<Stack>({.children = {box(10, 10, k(2))}})})));
  // The Stack reads RTL from the surrounding Directionality, so top-start alignment puts the
  // 10-wide child at 100 - 10 = 90.
  EXPECT_EQ(host.globalRect(Finder::byKey(k(2))), Rect::fromLTWH(90, 0, 10, 10));
}

TEST(RenderWrap, RunsAlignmentAndDirection) {
  // Takes the props by value and appends five 30 × 10 children keyed 0 to 4, plus key 99 on the
  // wrap itself, so each table row lists only what differs.
  auto wrap = [](Wrap::Props p) {
    for (int i = 0; i < 5; ++i) p.children.push_back(box(30, 10, k(i)));
    p.key = k(99);
    return under(BoxConstraints::loose({100, 100}), make<Wrap>(std::move(p)));
  };
  struct Case {
    const char* name;
    Wrap::Props props;
    std::vector<Offset> topLefts;
    Size size;
  } cases[] = {
      {"start", {.spacing = 5, .runSpacing = 2}, {{0, 0}, {35, 0}, {70, 0}, {0, 12}, {35, 12}}, {100, 22}},
      {"center runs",
       {.alignment = WrapAlignment::center, .spacing = 5, .runSpacing = 2},
       {{0, 0}, {35, 0}, {70, 0}, {17.5, 12}, {52.5, 12}},
       {100, 22}},
      {"rtl",
       {.spacing = 5, .textDirection = TextDirection::rtl},
       {{70, 0}, {35, 0}, {0, 0}, {70, 10}, {35, 10}},
       {100, 20}},
      {"vertical",
       {.direction = Axis::vertical, .spacing = 0, .runSpacing = 4},
       {{0, 0}, {0, 10}, {0, 20}, {0, 30}, {0, 40}},
       {30, 50}},
  };
  // Three children with spacing 5 take 30 + 5 + 30 + 5 + 30 = 100, so the fourth starts a second
  // run at 10 + runSpacing 2 = 12, and the wrap is 22 high. Centring that 65-wide second run
  // leaves 35, half of it 17.5. Vertically, 5 × 10 = 50 fits in one run that is 30 wide.
  for (const auto& c : cases) {
    TestHost host({400, 400});
    host.pumpWidget(wrap(c.props));
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(host.globalRect(Finder::byKey(k(i))).topLeft(), c.topLefts[i]) << c.name << " " << i;
    EXPECT_EQ(host.renderBox(Finder::byKey(k(99))).size(), c.size) << c.name;
  }
}

// A scaffold-like delegate: header at the top, footer at the bottom, body between.
class ScaffoldDelegate final : public MultiChildLayoutDelegate {
 public:
  // Lays the children out in a fixed order, not list order. The header goes first so its height
  // sets where the body starts, then the footer so its height sets where the body ends, and the
  // body comes last in the space between. Each id is optional; a missing one leaves its edge at 0
  // or at the full height.
  void performLayout(MultiChildLayoutContext& ctx, Size size) const override {
    double top = 0, bottom = size.height;
    if (ctx.hasChild("header")) {
      // Width is fixed to the layout's and height is left to the child; the returned height
      // becomes the body's top.
      top = ctx.layoutChild("header", BoxConstraints::tightFor(size.width)).height;
      ctx.positionChild("header", {});
    }
    if (ctx.hasChild("footer")) {
      // The footer keeps its own size within the layout and sits flush with the bottom.
      const Size f = ctx.layoutChild("footer", BoxConstraints::loose(size));
      bottom -= f.height;
      ctx.positionChild("footer", {0, bottom});
    }
    if (ctx.hasChild("body")) {
      // Tight, so the body fills exactly the remaining height whatever size it asks for.
      ctx.layoutChild("body", BoxConstraints::tight({size.width, bottom - top}));
      ctx.positionChild("body", {0, top});
    }
  }
};

TEST(RenderCustomMultiChildLayout, DelegatePlacesChildrenById) {
  TestHost host({400, 400});
  auto delegate = std::make_shared<ScaffoldDelegate>();
  host.pumpWidget(
      under(BoxConstraints::tight({200, 300}),
            make<CustomMultiChildLayout>({.delegate = delegate,
                                          .children = {
                                              make<LayoutId>({.id = "footer", .child = box(50, 40, k(2))}),
                                              make<LayoutId>({.id = "body", .child = box(1, 1, k(1))}),
                                              make<LayoutId>({.id = "header", .child = box(0, 56, k(0))}),
                                          }})));
  // In 200 × 300, the header is 200 × 56 with its width forced, and the footer is 50 × 40 at 300 -
  // 40 = 260. The body is 200 × (260 - 56 = 204) though its own box asked for 1 × 1. The list
  // order footer, body, header does not matter.
  EXPECT_EQ(host.globalRect(Finder::byKey(k(0))), Rect::fromLTWH(0, 0, 200, 56));
  EXPECT_EQ(host.globalRect(Finder::byKey(k(1))), Rect::fromLTWH(0, 56, 200, 204));
  EXPECT_EQ(host.globalRect(Finder::byKey(k(2))), Rect::fromLTWH(0, 260, 50, 40));
}

}  // namespace
}  // namespace ui
