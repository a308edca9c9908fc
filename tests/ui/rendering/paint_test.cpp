// Painting checked by pixels where numbers would not show the fault: group
// opacity, clips, device pixel ratio, repaint boundaries and damage.
#include "tests/ui/support/layout_harness.h"
#include "ui/rendering/render_repaint_boundary.h"
#include "ui/widgets/builders/stateful_builder.h"
#include "ui/widgets/effects/backdrop_filter.h"
#include "ui/widgets/effects/clip_oval.h"
#include "ui/widgets/effects/clip_rect.h"
#include "ui/widgets/effects/clip_rrect.h"
#include "ui/widgets/effects/color_filtered.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/effects/custom_paint.h"
#include "ui/widgets/effects/decorated_box.h"
#include "ui/widgets/effects/image_filtered.h"
#include "ui/widgets/effects/opacity.h"
#include "ui/widgets/effects/physical_shape.h"
#include "ui/widgets/effects/repaint_boundary.h"
#include "ui/widgets/effects/shader_mask.h"
#include "ui/widgets/effects/transform.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/center.h"
#include "ui/widgets/layout/container.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/flexible.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/layout/stack.h"

#include <QPainter>

#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

namespace ui {
namespace {

using test::under;

// Builds a box of exactly w by h logical pixels filled with c. The optional key goes on the outer
// SizedBox, so a finder by that key reaches the sized box, not the coloured one.
WidgetRef filled(Color c, double w, double h, Key key = {}) {
  return make<SizedBox>({.width = w, .height = h, .child = make<ColoredBox>({.color = c}), .key = std::move(key)});
}

// Returns the largest difference over the red, green and blue channels and ignores alpha, so a
// small tolerance absorbs rounding in blends. For example, (127,127,255) against (128,126,255)
// gives 1.
int near(const QColor& a, const QColor& b) {
  return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// The expected colours follow from compositing the group first. Blue covers red inside the group,
// and the group at 50% over white gives (127.5,127.5,255) at the overlap and (255,127.5,127.5)
// where only red lies. Fading each draw separately would leave the overlap near (127,64,191), far
// outside the tolerance of 2.
TEST(Paint, OpacityAppliesToTheGroupNotEachDraw) {
  TestHost host({100, 100});
  // Red then blue overlapping: at 50% the overlap must show blue over white,
  // with no red bleeding through.
  host.pumpWidget(
      under(BoxConstraints::tight({100, 100}),
            make<Opacity>({.opacity = 0.5,
                           .child = make<Stack>(
                               {.children = {filled(Color(0xFFFF0000), 60, 60),
                                             make<Positioned>({.left = 30.0,
                                                               .top = 30.0,
                                                               .child = filled(Color(0xFF0000FF), 60, 60)})}})})));
  const QImage image = host.render();
  // (45,45) lies inside both squares, since red spans 0..60 and blue spans 30..90. (10,10) is red
  // only, and (95,5) lies outside both, where the white background must show unchanged.
  EXPECT_LE(near(host.pixelAt({45, 45}, image), QColor(127, 127, 255)), 2);
  EXPECT_LE(near(host.pixelAt({10, 10}, image), QColor(255, 127, 127)), 2);
  EXPECT_EQ(host.pixelAt({95, 5}, image), QColor(Qt::white));
}

TEST(Paint, OpacityZeroPaintsNothingAndOnePaintsDirectly) {
  // Covers both ends of the range. At 0 the blue box must leave the white background untouched; at
  // 1 the pixel must be exactly blue, with no blending loss.
  for (double opacity : {0.0, 1.0}) {
    TestHost host({20, 20});
    host.pumpWidget(make<Opacity>({.opacity = opacity, .child = make<ColoredBox>({.color = Color(0xFF0000FF)})}));
    EXPECT_EQ(host.pixelAt({10, 10}, host.render()), opacity == 0 ? QColor(Qt::white) : QColor(0, 0, 255));
  }
}

TEST(Paint, ClipsCutCornersWithAndWithoutAntialiasing) {
  // Each clip behaviour runs in its own 100x100 host. The corner pixel (2,2) lies outside the oval
  // and the centre lies inside, whatever the edge treatment.
  for (Clip behavior : {Clip::hardEdge, Clip::antiAlias}) {
    TestHost host({100, 100});
    host.pumpWidget(
        make<ClipOval>({.clipBehavior = behavior, .child = make<ColoredBox>({.color = Color(0xFF000000)})}));
    const QImage image = host.render();
    EXPECT_EQ(host.pixelAt({2, 2}, image), QColor(Qt::white));
    EXPECT_EQ(host.pixelAt({50, 50}, image), QColor(Qt::black));
    // Along the oval's edge: only the antialiased clip leaves grey pixels.
    int grey = 0;
    // Row 15 crosses the oval edge near x≈14 and x≈86, because (x−50)² ≤ 2500 − 35² = 1275 gives
    // |x−50| ≤ 35.7. A pixel whose red lies strictly between 10 and 245 counts as partly covered.
    // Reading image pixels directly matches logical coordinates here because the ratio is 1.
    for (int x = 0; x < 100; ++x) {
      const QColor c = image.pixelColor(x, 15);
      if (c.red() > 10 && c.red() < 245) ++grey;
    }
    // hardEdge must leave only black or white pixels on that row, while antiAlias must blend at
    // least one.
    if (behavior == Clip::hardEdge) EXPECT_EQ(grey, 0);
    else EXPECT_GT(grey, 0);
  }
}

TEST(Paint, RoundedRectClipAndDecoration) {
  TestHost host({100, 100});
  // With radius 30 the corner arc is centred at (30,30). (1,1) lies about 41 from that centre,
  // outside the clip, while (50,1) on the top edge between the arcs is inside and must be fully
  // green.
  host.pumpWidget(make<ClipRRect>({.borderRadius = BorderRadius::circular(30),
                                   .child = make<DecoratedBox>({.decoration = {.color = Color(0xFF00FF00)}})}));
  const QImage image = host.render();
  EXPECT_EQ(host.pixelAt({1, 1}, image), QColor(Qt::white));
  EXPECT_EQ(host.pixelAt({50, 1}, image), QColor(0, 255, 0));
}

// A hard-edged clip paints in a layer of its own; under a clip or transform
// kept as plain painter state, that layer and what follows it must still be
// clipped and moved.
TEST(Paint, ALayerPushedUnderPainterStateKeepsItsClipAndTransform) {
  // Wraps a filled box in a hard-edged rectangular clip, which paints in its own layer. Each case
  // then checks how that layer composes with the clip or transform around it.
  auto hardClipped = [](Color c, double w, double h) {
    return make<ClipRect>({.clipBehavior = Clip::hardEdge, .child = filled(c, w, h)});
  };
  // inked must read pure red and blank pure white in the finished image.
  struct Case {
    const char* name;
    WidgetRef widget;
    Offset inked, blank;
  };
  // The turned case rotates by pi, and its expected pixels require the 40x40 top-left square
  // (0..40) to land at 60..100. In the rounded cases the arc of radius 40 is centred at (40,40),
  // and (3,3) lies about 52 away, outside the clip. In the sibling case (3,3) falls inside both
  // the 10x10 layer and the full red sibling painted after it, so both must stay clipped.
  const Case cases[] = {
      {"turned", Transform::rotate(M_PI, make<Align>({.alignment = Alignment::topLeft(),
                                                       .child = hardClipped(Color(0xFFFF0000), 40, 40)})),
       {80, 80}, {20, 20}},
      {"rounded clip", make<ClipRRect>({.borderRadius = BorderRadius::circular(40),
                                        .child = hardClipped(Color(0xFFFF0000), 100, 100)}),
       {50, 50}, {3, 3}},
      {"sibling after the layer",
       make<ClipRRect>({.borderRadius = BorderRadius::circular(40),
                        .child = make<Stack>({.children = {hardClipped(Color(0xFFFF0000), 10, 10),
                                                           filled(Color(0xFFFF0000), 100, 100)}})}),
       {50, 50}, {3, 3}},
  };
  // SCOPED_TRACE tags every failure inside this loop body with the case name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost host({100, 100});
    // Tight 100x100 constraints make the Align and the clips fill the whole view, which the pixel
    // positions above assume.
    host.pumpWidget(under(BoxConstraints::tight({100, 100}), c.widget));
    const QImage image = host.render();
    EXPECT_EQ(host.pixelAt(c.inked, image), QColor(Qt::red));
    EXPECT_EQ(host.pixelAt(c.blank, image), QColor(Qt::white));
  }
}

TEST(Paint, DevicePixelRatioIsCrisp) {
  // A 50x50 logical view at ratio 2 renders into a 100x100 image, so the checks below read the
  // image in device pixels.
  TestHost host({50, 50}, 2.0);
  // Loose constraints let the 1x1 SizedBox keep its size. Ten logical pixels of left and top
  // padding place it at logical (10,10), which is device (20,20).
  host.pumpWidget(under(BoxConstraints::loose({50, 50}), make<Padding>({.padding = EdgeInsets::fromLTRB(10, 10, 0, 0),
                                                                        .child = filled(Color(0xFF000000), 1, 1)})));
  const QImage image = host.render();
  ASSERT_EQ(image.size(), QSize(100, 100));
  // The 1x1 logical box covers exactly device pixels 20..21 on both axes.
  for (int d : {20, 21}) EXPECT_EQ(image.pixelColor(d, d), QColor(Qt::black));
  // The device pixels just past each side must stay pure white; any blending at the box edges
  // would grey them.
  EXPECT_EQ(image.pixelColor(22, 22), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(19, 19), QColor(Qt::white));
}

TEST(Paint, OffscreenWorkIsRasterisedAtTheDevicePixelRatio) {
  // Half a logical pixel is one device pixel at 2x. An opacity layer, and a
  // decal gradient that is rasterised by hand inside the recorded picture,
  // must both keep it one pixel instead of smearing it over a 2x2 block.
  const Gradient black{.colors = {Color(0xFF000000), Color(0xFF000000)}, .tileMode = TileMode::decal};
  // Each child is 0.5x0.5 logical pixels. The padding below places it at logical (10,10), which at
  // ratio 2 is exactly device pixel (20,20).
  const WidgetRef children[] = {
      make<Opacity>({.opacity = 0.99, .child = filled(Color(0xFF000000), 0.5, 0.5)}),
      make<Container>({.decoration = BoxDecoration{.gradient = black}, .width = 0.5, .height = 0.5}),
  };
  for (const WidgetRef& child : children) {
    TestHost host({50, 50}, 2.0);
    host.pumpWidget(under(BoxConstraints::loose({50, 50}),
                          make<Padding>({.padding = EdgeInsets::fromLTRB(10, 10, 0, 0), .child = child})));
    const QImage image = host.render();
    // Opacity 0.99 of black over white leaves about 255 × 0.01 ≈ 3 per channel, hence a lightness
    // bound instead of exact black. Pixels (21,21) and (21,20) must stay white, which rules out a
    // 2x2 smear.
    EXPECT_LT(image.pixelColor(20, 20).lightness(), 10);
    EXPECT_EQ(image.pixelColor(21, 21), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(21, 20), QColor(Qt::white));
  }
}

TEST(Paint, PhysicalShapeCastsAShadowBelow) {
  TestHost host({100, 100});
  // Center passes loose constraints, so the 50x50 shape sits at 25..75 on both axes. (50,78) is 3
  // pixels below its bottom edge, where the elevation-8 shadow must darken the background, while
  // the white shape's centre and the far corner stay pure white.
  host.pumpWidget(make<Center>(
      {.child = make<PhysicalShape>(
           {.elevation = 8, .color = Color(0xFFFFFFFF), .child = make<SizedBox>({.width = 50.0, .height = 50.0})})}));
  const QImage image = host.render();
  EXPECT_LT(host.pixelAt({50, 78}, image).lightness(), 250);  // under the bottom edge
  EXPECT_EQ(host.pixelAt({50, 50}, image), QColor(Qt::white));
  EXPECT_EQ(host.pixelAt({2, 2}, image), QColor(Qt::white));
}

// A leaf whose colour flips on demand, inside its own repaint boundary.
struct Flipper {
  // Replaced by the builder on every build, so flip works only after the widget has been pumped at
  // least once.
  StatefulBuilder::SetState setState;
  // false builds blue and true builds red.
  bool on = false;
  // The key goes on the RepaintBoundary, so a finder by that key reaches the boundary's render
  // object, which the capture test below casts to RenderRepaintBoundary. The builder captures
  // this, so the Flipper must outlive every frame built from it.
  WidgetRef widget(Key key) {
    return make<RepaintBoundary>(
        {.child = make<StatefulBuilder>({.builder =
                                             [this](BuildContext&, const StatefulBuilder::SetState& s) {
                                               setState = s;
                                               return make<ColoredBox>(
                                                   {.color = on ? Color(0xFFFF0000) : Color(0xFF0000FF)});
                                             }}),
         .key = std::move(key)});
  }
  void flip() {
    // Toggling inside setState marks the builder for rebuild, so the new colour appears only after
    // the next pump.
    setState([this] { on = !on; });
  }
};

// The 100-wide Row gives each Expanded a 50-wide slot, stretched to the full 40 height. Flipping
// the right one must rebuild one element and repaint one boundary, so the painted area is 50 × 40
// = 2000 and the damage is the right half, x 50..100.
TEST(Paint, RepaintBoundaryRepaintsAloneAndDamageCompositingMatchesFullFrame) {
  TestHost host({100, 40});
  Flipper left, right;
  host.pumpWidget(make<Row>({.crossAxisAlignment = CrossAxisAlignment::stretch,
                             .children = {make<Expanded>({.child = left.widget(ValueKey("l"))}),
                                          make<Expanded>({.child = right.widget(ValueKey("r"))})}}));
  // Holds the frame from before the flip and becomes the base for the incremental recomposite
  // below.
  QImage incremental = host.render();
  right.flip();
  host.pump();
  EXPECT_EQ(host.lastFrame().elementsRebuilt, 1);
  EXPECT_EQ(host.lastFrame().boundariesRepainted, 1);
  EXPECT_EQ(host.lastFrame().paintedArea, 50.0 * 40.0);
  EXPECT_EQ(host.lastFrame().damage, Rect::fromLTWH(50, 0, 50, 40));
  {
    // Recomposite only the damage into the previous image.
    QPainter p(&incremental);
    // Clipping to the damage, clearing it to white and compositing the whole layer tree rebuilds
    // only the damaged pixels. Everything outside the damage keeps the old frame, as a window
    // redrawing only damaged regions would.
    p.setClipRect(host.lastFrame().damage.toQRectF());
    p.fillRect(incremental.rect(), Qt::white);
    host.view().composite(p);
  }
  const QImage full = host.render();
  // Equality with a full render holds only if the damage covered every pixel that changed. (75,20)
  // must now be red and (25,20) still blue.
  EXPECT_EQ(incremental, full);
  EXPECT_EQ(host.pixelAt({75, 20}, full), QColor(255, 0, 0));
  EXPECT_EQ(host.pixelAt({25, 20}, full), QColor(0, 0, 255));
}

TEST(Paint, DamageCoversWhatABoundaryPaintsOutsideItsBox) {
  // Each content sits in a 20x20 repaint boundary at (40, 40) and paints
  // beyond it; its colour flips between frames.
  using Content = std::function<WidgetRef(Color)>;
  // Padding of 40 on every side of the tight 100x100 view leaves the boundary a 20x20 box at
  // (40,40). The overflow content is 60x60, the transform shifts the fill to 70..90, and the
  // shadow is offset 25 right and down from the white box, so each paints outside its 20x20.
  const struct Case {
    const char* name;
    Content content;
  } cases[] = {
      {"overflow",
       [](Color c) {
         return make<OverflowBox>({.minWidth = 60.0,
                                   .maxWidth = 60.0,
                                   .minHeight = 60.0,
                                   .maxHeight = 60.0,
                                   .child = make<ColoredBox>({.color = c})});
       }},
      {"transformed",
       [](Color c) {
         return Transform::translate({30, 30}, make<ColoredBox>({.color = c}));
       }},
      {"shadow",
       [](Color c) {
         return make<DecoratedBox>(
             {.decoration = {.color = Color(0xFFFFFFFF), .boxShadow = {{.color = c, .offset = {25, 25}}}}});
       }},
  };
  for (const Case& c : cases) {
    TestHost host({100, 100});
    // on and setState are fresh for each case. The builder captures them by reference along with
    // c, so each host reads only its own case.
    bool on = false;
    StatefulBuilder::SetState setState;
    host.pumpWidget(under(BoxConstraints::tight({100, 100}),
                          make<Padding>({.padding = EdgeInsets::all(40),
                                         .child = make<RepaintBoundary>(
                                             {.child = make<StatefulBuilder>(
                                                  {.builder = [&](BuildContext&, const StatefulBuilder::SetState& s) {
                                                    setState = s;
                                                    // Only the colour changes between frames and the
                                                    // geometry stays the same, so the damage must come
                                                    // from where the boundary actually paints.
                                                    return c.content(on ? Color(0xFFFF0000) : Color(0xFF0000FF));
                                                  }})})})));
    QImage incremental = host.render();
    setState([&] { on = true; });
    host.pump();
    // A failed ASSERT returns from the whole test, so a case without damage also skips the cases
    // after it.
    ASSERT_TRUE(host.lastFrame().hasDamage) << c.name;
    {
      // Recomposite only the damage into the previous image, as a window does.
      QPainter p(&incremental);
      p.setClipRect(host.lastFrame().damage.toQRectF());
      p.fillRect(incremental.rect(), Qt::white);
      host.view().composite(p);
    }
    // Equality shows the damage reached the pixels painted outside the 20x20 box.
    EXPECT_EQ(incremental, host.render()) << c.name;
  }
}

TEST(Paint, AParentRepaintedForLayoutDamagesOnlyTheChildrenThatChanged) {
  // Two boundaries in a column; the first grows, which lays out and repaints
  // the column around them. The second keeps its layer: it damages nothing
  // unless it moved.
  const struct Case {
    const char* name;
    Size grown;
    // Growing 40x20 to 60x20 leaves the sibling at y 20..40, so only the union of the old and new
    // first box, 0..60 by 0..20, changes. Growing to 40x30 pushes the 100x20 sibling from y 20..40
    // to 30..50, and its old and new places join the grown box into 0..100 by 0..50.
    Rect damage;
  } cases[] = {
      {"wider, sibling stays", {60, 20}, Rect::fromLTWH(0, 0, 60, 20)},
      {"taller, sibling moves", {40, 30}, Rect::fromLTWH(0, 0, 100, 50)},
  };
  for (const Case& c : cases) {
    TestHost host({100, 100});
    bool grown = false;
    StatefulBuilder::SetState setState;
    host.pumpWidget(make<Column>({
        .crossAxisAlignment = CrossAxisAlignment::start,
        .children = {make<RepaintBoundary>({.child = make<StatefulBuilder>(
                                                {.builder = [&](BuildContext&, const StatefulBuilder::SetState& s) {
                                                  setState = s;
                                                  // The box starts at 40x20 and takes the case's grown
                                                  // size after the setState.
                                                  const Size size = grown ? c.grown : Size{40, 20};
                                                  return filled(Color(0xFFFF0000), size.width, size.height);
                                                }})}),
                     make<RepaintBoundary>({.child = filled(Color(0xFF0000FF), 100, 20)})},
    }));
    QImage incremental = host.render();
    setState([&] { grown = true; });
    host.pump();
    EXPECT_EQ(host.lastFrame().damage, c.damage) << c.name;
    {
      QPainter p(&incremental);
      p.setClipRect(host.lastFrame().damage.toQRectF());
      p.fillRect(incremental.rect(), Qt::white);
      host.view().composite(p);
    }
    // Equal images show the expected damage rectangle is also enough for a pixel-exact incremental
    // redraw.
    EXPECT_EQ(incremental, host.render()) << c.name;
  }
}

TEST(Paint, ABoundaryRepaintedInsideARepaintedParentDamagesOnlyWhatChangedInIt) {
  // An inner boundary grows inside an outer one of fixed width: both repaint
  // (the outer one for layout). The inner layers stay in place, so the outer
  // one adds nothing of its own; only the grown part is damaged.
  TestHost host({100, 100});
  // The inner column is as wide as its widest child, the 100-wide blue box. Growing the red box
  // from 40 to 60 therefore leaves the outer boundary's size unchanged.
  bool grown = false;
  StatefulBuilder::SetState setState;
  host.pumpWidget(make<Column>({
      .crossAxisAlignment = CrossAxisAlignment::start,
      .children = {make<RepaintBoundary>({.child = make<Column>({
                       .crossAxisAlignment = CrossAxisAlignment::start,
                       .children = {make<RepaintBoundary>({.child = make<StatefulBuilder>(
                                        {.builder = [&](BuildContext&, const StatefulBuilder::SetState& s) {
                                          setState = s;
                                          return filled(Color(0xFFFF0000), grown ? 60 : 40, 20);
                                        }})}),
                                    make<RepaintBoundary>({.child = filled(Color(0xFF0000FF), 100, 20)})},
                   })})},
  }));
  QImage incremental = host.render();
  setState([&] { grown = true; });
  host.pump();
  // Three boundaries report a repaint in this frame. Even so, the damage is only the red box's new
  // extent, 0..60 by 0..20, which already contains the old 40x20.
  EXPECT_EQ(host.lastFrame().boundariesRepainted, 3);
  EXPECT_EQ(host.lastFrame().damage, Rect::fromLTWH(0, 0, 60, 20));
  {
    QPainter p(&incremental);
    p.setClipRect(host.lastFrame().damage.toQRectF());
    p.fillRect(incremental.rect(), Qt::white);
    host.view().composite(p);
  }
  EXPECT_EQ(incremental, host.render());
}

TEST(Paint, PixelRatioChangeRepaintsEveryBoundaryOfTheView) {
  // A blurred shadow inside an inner boundary is rasterised when recorded,
  // at the ratio of that time.
  auto tree = [] {
    // Padding of 15 puts a 30x30 boundary in the middle of the 60x60 view, and its shadow blur of
    // 6 spreads past that box.
    return under(BoxConstraints::tight({60, 60}),
                 make<Padding>(
                     {.padding = EdgeInsets::all(15),
                      .child = make<RepaintBoundary>(
                          {.child = make<DecoratedBox>(
                               {.decoration = {.color = Color(0xFFFFFFFF),
                                               .boxShadow = {{.color = Color(0xFF0000FF), .blurRadius = 6}}}})})}));
  };
  // This host records at ratio 1 and then switches to 2 at the same logical size, while fresh is
  // built at 2 from the start.
  TestHost changed({60, 60}, 1.0);
  changed.pumpWidget(tree());
  changed.setSize({60, 60}, 2.0);
  changed.pump();
  TestHost fresh({60, 60}, 2.0);
  fresh.pumpWidget(tree());
  // If any boundary kept a picture recorded at ratio 1, its blurred shadow would differ from the
  // fresh one and the images would not be equal.
  EXPECT_EQ(changed.render(), fresh.render());
}

TEST(Paint, RepaintBoundaryCapturesAtAPixelRatio) {
  TestHost host({100, 100});
  Flipper f;
  // Tight 30x20 constraints fix the boundary's size regardless of the 100x100 view.
  host.pumpWidget(under(BoxConstraints::tight({30, 20}), f.widget(ValueKey("shot"))));
  // The cast depends on Flipper putting the key on the RepaintBoundary widget, whose render object
  // is the boundary itself.
  auto& boundary = static_cast<RenderRepaintBoundary&>(host.renderBox(Finder::byKey(ValueKey("shot"))));
  // Capturing at 3.0 scales the 30x20 logical box to 90x60 pixels. Both opposite corners must be
  // the Flipper's starting blue, so the content fills the whole image.
  const QImage shot = boundary.toImage(3.0);
  EXPECT_EQ(shot.size(), QSize(90, 60));
  EXPECT_EQ(shot.pixelColor(0, 0), QColor(0, 0, 255));
  EXPECT_EQ(shot.pixelColor(89, 59), QColor(0, 0, 255));
}

TEST(Paint, TwoViewsAtDifferentRatiosEachRenderAtTheirOwn) {
  // Blurred shadows are rasterised while recording, at the view's ratio.
  // Two views alive at once, frames interleaved, must each match a view
  // rendered alone.
  auto tree = [](Color shadow) {
    return under(BoxConstraints::tight({60, 60}),
                 make<Padding>({.padding = EdgeInsets::all(15),
                                .child = make<RepaintBoundary>({.child = make<DecoratedBox>(
                                                                    {.decoration = {.color = Color(0xFFFFFFFF),
                                                                                    .boxShadow = {{.color = shadow,
                                                                                                   .blurRadius = 6}}}})})}));
  };
  // Both hosts stay alive together and take turns. Each gets a blue-shadow frame, then a red one,
  // so any ratio left over from the other view would show in the red frame.
  TestHost one({60, 60}, 1.0), two({60, 60}, 2.0);
  one.pumpWidget(tree(Color(0xFF0000FF)));
  two.pumpWidget(tree(Color(0xFF0000FF)));
  one.pumpWidget(tree(Color(0xFFFF0000)));
  two.pumpWidget(tree(Color(0xFFFF0000)));
  // Each ratio is compared with a host that only ever rendered the red tree at that ratio.
  for (double ratio : {1.0, 2.0}) {
    TestHost alone({60, 60}, ratio);
    alone.pumpWidget(tree(Color(0xFFFF0000)));
    EXPECT_EQ((ratio == 1.0 ? one : two).render(), alone.render()) << "ratio " << ratio;
  }
}

// A painter that throws whatever `thrown` says while `fail` is set.
struct FailingPainter {
  // integer covers a thrown value that is not a std::exception.
  enum class Thrown { stdException, integer };
  // Read each time the paint function runs, so clearing it affects the next paint, not one already
  // under way.
  bool fail = true;
  Thrown thrown = Thrown::stdException;
  // The returned function captures this, so the FailingPainter must outlive any tree that uses it.
  // It fills its whole size green before throwing, so each failure happens after some drawing.
  RenderCustomPaint::PaintFn fn() {
    return [this](QPainter& p, Size s) {
      p.fillRect(QRectF(0, 0, s.width, s.height), Qt::green);
      if (!fail) return;
      if (thrown == Thrown::integer) throw 42;
      throw std::runtime_error("painter broke");
    };
  }
};

TEST(Paint, APaintThatThrowsBecomesAnErrorBoxAndLaterFramesGoOn) {
  for (const auto thrown : {FailingPainter::Thrown::stdException, FailingPainter::Thrown::integer}) {
    FailingPainter failing{.thrown = thrown};
    Flipper flipper;
    // Siblings inside the same boundary as the failing painter, and a
    // boundary of their own, still paint.
    auto tree = [&] {
      // The 60-wide Row gives three 20-wide slots: blue at 0..20, the failing painter at 20..40
      // and the Flipper's boundary at 40..60, all 40 tall.
      return make<Row>({.crossAxisAlignment = CrossAxisAlignment::stretch,
                        .children = {make<Expanded>({.child = filled(Color(0xFF0000FF), 20, 40)}),
                                     make<Expanded>({.child = make<CustomPaint>({.painter = failing.fn()})}),
                                     make<Expanded>({.child = flipper.widget(ValueKey("f"))})}});
    };
    TestHost host({60, 40});
    // The exception must not escape pumpWidget. A failed ASSERT here ends the whole test,
    // including the remaining throw kind.
    ASSERT_NO_THROW(host.pumpWidget(tree()));
    QImage image = host.render();
    EXPECT_EQ(host.pixelAt({10, 20}, image), QColor(0, 0, 255));
    // (21,39) sits at the bottom-left of the failing slot, where the green drawn before the throw
    // must not show.
    EXPECT_EQ(host.pixelAt({21, 39}, image), QColor(0xB0, 0x00, 0x20)) << "the error box's colour";
    EXPECT_EQ(host.pixelAt({50, 20}, image), QColor(0, 0, 255));
    // Frames keep coming and painting.
    flipper.flip();
    ASSERT_NO_THROW(host.pump());
    EXPECT_EQ(host.pixelAt({50, 20}, host.render()), QColor(255, 0, 0));
    // Fixed, the painter paints again once it is asked to.
    failing.fail = false;
    // tree() builds a new CustomPaint holding a fresh function and no repaint key. The keyless
    // case in the rebuild test below expects such a painter to repaint, so the middle slot turns
    // green at (30,20).
    host.pumpWidget(tree());
    EXPECT_EQ(host.pixelAt({30, 20}, host.render()), QColor(0, 255, 0));
  }
}

TEST(Paint, AnOpacityChangeUpdatesTheLayerWithoutRepainting) {
  TestHost host({40, 40});
  StatefulBuilder::SetState setState;
  double opacity = 0.5;
  host.pumpWidget(make<StatefulBuilder>({.builder = [&](BuildContext&, const StatefulBuilder::SetState& s) {
    setState = s;
    return make<Opacity>({.opacity = opacity, .child = make<ColoredBox>({.color = Color(0xFF000000)})});
  }}));
  // 50% black over white gives 127.5, so 128 is accepted within a tolerance of 1.
  EXPECT_LE(near(host.pixelAt({20, 20}, host.render()), QColor(128, 128, 128)), 1);
  setState([&] { opacity = 0.25; });
  host.pump();
  // No boundary repaints, yet there is damage, and it must contain the whole 40x40 box. Expanding
  // the damage by the box leaves it unchanged only when the box already lies inside it.
  EXPECT_EQ(host.lastFrame().boundariesRepainted, 0);
  EXPECT_TRUE(host.lastFrame().hasDamage);
  const Rect box = Rect::fromLTWH(0, 0, 40, 40);
  EXPECT_EQ(host.lastFrame().damage.expandToInclude(box), host.lastFrame().damage);
  // 25% black leaves 255 × 0.75 = 191.25, so the expected value is 191.
  EXPECT_LE(near(host.pixelAt({20, 20}, host.render()), QColor(191, 191, 191)), 1);
  // Past the ends the layer goes away and comes back.
  for (double o : {1.0, 0.0, 0.75}) {
    setState([&] { opacity = o; });
    host.pump();
    // Expected grey for opacity o: 1.0 gives 0 (black), 0.0 gives 255 (white), and 0.75 gives 255
    // × 0.25 = 63.75, which rounds to 64.
    const int grey = int(std::lround(255 * (1 - o)));
    EXPECT_LE(near(host.pixelAt({20, 20}, host.render()), QColor(grey, grey, grey)), 1) << o;
  }
}

TEST(Paint, ARebuildWithEqualPropertiesRepaintsNothing) {
  // Each case builds a subtree from a generation number; rebuilding it with
  // the same generation must repaint no boundary, a new one must repaint.
  struct Case {
    const char* name;
    std::function<WidgetRef(int)> build;
    // True when an equal rebuild must still repaint one boundary.
    bool repaintsOnEqual;
  };
  // Each case ties one property to the generation. The decoration colour goes from 0xFF000001 to
  // 0xFF000002, the clip radius from 3 to 4, the oval from hardEdge at odd generations to
  // antiAlias at even ones, and the keyed painter's key and fill size change together. The keyless
  // painter has nothing to compare, and it is expected to repaint even at the same generation.
  const std::vector<Case> cases = {
      {"decoration",
       [](int g) {
         return make<DecoratedBox>({.decoration = {.color = Color(0xFF000000u + g),
                                                   .borderRadius = BorderRadiusGeometry(BorderRadius::circular(4)),
                                                   .boxShadow = {{.color = Color(0xFF0000FF), .blurRadius = 2}}}});
       },
       false},
      {"rounded clip",
       [](int g) {
         return make<ClipRRect>({.borderRadius = BorderRadiusGeometry(BorderRadius::circular(2.0 + g)),
                                 .child = make<ColoredBox>({.color = Color(0xFF00FF00)})});
       },
       false},
      {"oval clip",
       [](int g) {
         return make<ClipOval>({.clipBehavior = g % 2 ? Clip::hardEdge : Clip::antiAlias,
                                .child = make<ColoredBox>({.color = Color(0xFF00FF00)})});
       },
       false},
      {"custom painter with a repaint key",
       [](int g) {
         return make<CustomPaint>({.painter = [g](QPainter& p, Size) { p.fillRect(QRectF(0, 0, g, g), Qt::red); },
                                   .repaintKey = ValueKey(g)});
       },
       false},
      {"custom painter without a key",
       [](int g) {
         return make<CustomPaint>({.painter = [g](QPainter& p, Size) { p.fillRect(QRectF(0, 0, g, g), Qt::red); }});
       },
       true},
  };
  for (const Case& c : cases) {
    TestHost host({40, 40});
    StatefulBuilder::SetState setState;
    int generation = 1;
    host.pumpWidget(make<StatefulBuilder>({.builder = [&](BuildContext&, const StatefulBuilder::SetState& s) {
      setState = s;
      return make<RepaintBoundary>({.child = c.build(generation)});
    }}));
    // An empty setState reruns the builder with the same generation, so every property is equal.
    setState([] {});
    host.pump();
    EXPECT_EQ(host.lastFrame().boundariesRepainted, c.repaintsOnEqual ? 1 : 0) << c.name << ": equal";
    // Incrementing the generation changes each case's properties, so every case must repaint its
    // single boundary.
    setState([&] { ++generation; });
    host.pump();
    EXPECT_EQ(host.lastFrame().boundariesRepainted, 1) << c.name << ": changed";
  }
}

TEST(Paint, ATransformChangeAboveABoundaryMovesTheLayerWithoutRepainting) {
  // Rotations of a boundary's content: after the first frame each change
  // repaints nothing and looks as a view built with that rotation does.
  auto tree = [](double radians) {
    return under(BoxConstraints::tight({80, 80}),
                 make<Center>({.child = make<Transform>(
                                   {.transform = Matrix4::rotationZ(radians),
                                    .alignment = AlignmentGeometry(Alignment::center()),
                                    .child = make<RepaintBoundary>({.child = filled(Color(0xFF0000FF), 30, 20)})})}));
  };
  TestHost host({80, 80});
  StatefulBuilder::SetState setState;
  double radians = 0.3;
  host.pumpWidget(make<StatefulBuilder>({.builder = [&](BuildContext&, const StatefulBuilder::SetState& s) {
    setState = s;
    return tree(radians);
  }}));
  // Starting from 0.3, the angle moves to 0.6, then 1.2, then back to 0.3. Each step must only
  // move the boundary's layer, with damage but no repaint, and match a fresh host built at that
  // angle.
  for (double next : {0.6, 1.2, 0.3}) {
    setState([&] { radians = next; });
    host.pump();
    EXPECT_EQ(host.lastFrame().boundariesRepainted, 0) << next;
    EXPECT_TRUE(host.lastFrame().hasDamage) << next;
    TestHost fresh({80, 80});
    fresh.pumpWidget(tree(next));
    EXPECT_EQ(host.render(), fresh.render()) << next;
  }
}

TEST(Paint, CompositingEffectsFilterMaskAndBlur) {
  // A 40x40 view: black on the left half, white on the right, and the
  // effect over a 20x20 box in the middle (10..30).
  const WidgetRef blueBox = filled(Color(0xFF0000FF), 20, 20);
  struct Case {
    const char* name;
    WidgetRef effect;
    // Each entry pairs a logical point with a predicate on the colour found there.
    std::vector<std::pair<Offset, std::function<bool(QColor)>>> expect;
  };
  // Builds a predicate that accepts any colour within 2 of want on every channel.
  auto isColor = [](QColor want) { return [want](QColor c) { return near(c, want) <= 2; }; };
  // With srcIn and red, the colour filter turns the blue box red at (15,15), while (5,5), outside
  // the box, stays black. With blur sigma 3, (32,20) lies 2 pixels right of the box over the white
  // half. It must be bluish yet keep some red from the white, while (38,38) lies far enough away
  // to stay white.
  const std::vector<Case> cases = {
      {"colour filter",
       make<ColorFiltered>({.colorFilter = ColorFilter::mode(Qt::red, BlendMode::srcIn), .child = blueBox}),
       {{{15, 15}, isColor(Qt::red)}, {{5, 5}, isColor(Qt::black)}}},
      {"blur reaches past the box",
       make<ImageFiltered>({.blur = {.sigmaX = 3, .sigmaY = 3}, .child = blueBox}),
       {{{20, 20}, isColor(Qt::blue)},
        {{32, 20}, [](QColor c) { return c.blue() > c.red() + 20 && c.red() > 20; }},
        {{38, 38}, isColor(Qt::white)}}},
      {"shader mask fades along the gradient",
       make<ShaderMask>({.gradient = {.colors = {Color(0xFF000000), Color(0x00000000)}},
                         .blendMode = BlendMode::dstIn,
                         .child = filled(Color(0xFFFF0000), 20, 20)}),
       {{{10.5, 20}, [](QColor c) { return c.red() > 200 && c.green() < 30; }},
        {{29.5, 25}, [](QColor c) { return c.green() > 235 && c.blue() > 235; }}}},
      {"backdrop blur mixes what is behind, the child stays sharp",
       make<BackdropFilter>({.filter = {.sigmaX = 4, .sigmaY = 4},
                             .child = make<Center>({.child = filled(Color(0xFF00FF00), 4, 4)})}),
       {{{19, 12}, [](QColor c) { return c.red() > 40 && c.red() < 215; }},
        {{20, 20}, isColor(Qt::green)},
        {{5, 20}, isColor(Qt::black)}}},
  };
  for (const Case& c : cases) {
    TestHost host({40, 40});
    // The mask runs from opaque black to transparent. The expected pixels keep the red near the
    // box's left edge (10.5) and lose it near the right edge (29.5), where white shows through. At
    // (19,12) the backdrop blur mixes the black and white halves either side of x 20 into grey,
    // while the 4x4 green child centred at 20 stays exactly green.
    host.pumpWidget(make<Stack>(
        {.children = {make<Row>({.crossAxisAlignment = CrossAxisAlignment::stretch,
                                 .children = {make<Expanded>({.child = make<ColoredBox>({.color = Color(0xFF000000)})}),
                                              make<Expanded>({.child = make<ColoredBox>(
                                                                  {.color = Color(0xFFFFFFFF)})})}}),
                      make<Positioned>({.left = 10.0, .top = 10.0,
                                        .child = make<SizedBox>({.width = 20.0, .height = 20.0,
                                                                 .child = c.effect})})}}));
    const QImage image = host.render();
    // A failing point reports the case, the point and the colour found there as a hex name.
    for (const auto& [at, ok] : c.expect)
      EXPECT_TRUE(ok(host.pixelAt(at, image))) << c.name << " at " << at.dx << "," << at.dy << ": "
                                               << host.pixelAt(at, image).name().toStdString();
  }
}

}  // namespace
}  // namespace ui
