// Ink on pixels: state layers and ripples painted on the nearest material,
// confined to the ink well, gone once they have faded.
#include "ui/material/ink/ink_well.h"
#include "ui/material/surface/material.h"

#include "ui/hosts/test_host.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/sized_box.h"

#include <gtest/gtest.h>

namespace ui::material {
namespace {

using namespace std::chrono_literals;

const Color kWhite = Color(0xFFFFFFFF);

// Reads the red channel of one pixel in a fresh render; with black ink on a white surface all
// channels move together, so red works as a grey level where 255 means nothing was painted.
int grey(TestHost& host, Offset at) { return host.pixelAt(at, host.render()).red(); }

// A white 200 x 100 material with a 100 x 50 ink well in its top-left corner.
WidgetRef surfaceWithInkWell(InkWell::Props inkWell) {
  // The child fixes the ink well at 100 x 50, smaller than the 200 x 100 material, which leaves
  // room to check that ink stops at the well's edge.
  inkWell.child = make<SizedBox>({.width = 100, .height = 50});
  return make<Align>({
      .alignment = Alignment::topLeft(),
      .child = make<SizedBox>({
          .width = 200,
          .height = 100,
          .child = make<Material>({
              .color = kWhite,
              .child = make<Align>({.alignment = Alignment::topLeft(), .child = make<InkWell>(std::move(inkWell))}),
          }),
      }),
  });
}

TEST(InkWell, HoverPaintsTheStateLayerOnTheSurfaceAndTakesItAway) {
  TestHost host;
  // 8 % black: the material 3 hover layer of a black foreground.
  host.pumpWidget(surfaceWithInkWell({
      .onTap = [] {},
      .overlayColor = WidgetStateProperty<Color>::byState({{WidgetState::hovered, Color(0x14000000)}}),
  }));
  EXPECT_EQ(grey(host, {50, 25}), 255);
  host.hoverAt({50, 25});
  host.pump();  // the fade starts with this frame
  // After 50 ms the layer shows: 8 % black over white gives about 255 - 0.08 x 255 = 235.
  host.pump(50ms);
  EXPECT_NEAR(grey(host, {50, 25}), 235, 1);
  EXPECT_EQ(grey(host, {150, 25}), 255) << "the layer covers the ink well only";
  // A well with onTap shows the click cursor while hovered.
  EXPECT_EQ(host.cursor(), SystemMouseCursor::click);
  // The point (150, 75) is outside the well but still over the material, so hovering there ends
  // the well's hover state and the layer fades back out over the following frames.
  host.hoverAt({150, 75});
  host.pump();
  host.pump(50ms);
  host.pump(16ms);
  EXPECT_EQ(grey(host, {50, 25}), 255);
}

TEST(InkWell, RippleGrowsFromThePointerAndFadesAfterTheTap) {
  TestHost host;
  int taps = 0;
  host.pumpWidget(surfaceWithInkWell({
      .onTap = [&] { ++taps; },
      .highlightColor = Color::transparent(),
      .splashColor = Color(0x80000000),
  }));
  // Pressing near the left edge at x = 10 lets the test tell the ripple's origin apart from the
  // far end at x = 95.
  TestGesture press = host.startGesture({10, 25});
  host.pump();
  host.pump(50ms);
  EXPECT_LT(grey(host, {10, 25}), 200) << "the ripple starts under the pointer";
  EXPECT_EQ(grey(host, {95, 25}), 255) << "and has not reached the far end yet";
  // Lifting the pointer confirms the tap: onTap runs within the next frame and the ripple then
  // spreads over the whole well.
  press.up();
  host.pump(16ms);
  EXPECT_EQ(taps, 1);
  host.pump(200ms);
  EXPECT_LT(grey(host, {95, 25}), 255) << "a confirmed ripple covers the ink well";
  // x = 105 lies past the 100 px well, and a contained ripple is clipped to the well.
  EXPECT_EQ(grey(host, {105, 25}), 255) << "but not beyond it";
  // Once the fade has had time to end, both points are white again, so no ink is left painted.
  host.pump(400ms);
  host.pump(16ms);
  EXPECT_EQ(grey(host, {10, 25}), 255);
  EXPECT_EQ(grey(host, {95, 25}), 255);
}

TEST(InkWell, UncontainedSplashIsAFreeCircleOfItsRadius) {
  TestHost host;
  host.pumpWidget(surfaceWithInkWell({
      .onTap = [] {},
      .containedInkWell = false,
      .highlightShape = BoxShapeKind::circle,
      .radius = 30.0,
      .highlightColor = Color::transparent(),
      .splashColor = Color(0x80000000),
  }));
  TestGesture press = host.startGesture({90, 25});
  host.pump();
  host.pump(300ms);
  // From a press at x = 90 a 30 px radius reaches x = 120, so x = 110 is inside the circle though
  // outside the 100 px well, while x = 140 is 50 px away and outside it.
  EXPECT_LT(grey(host, {110, 25}), 255) << "past the ink well's edge";
  EXPECT_EQ(grey(host, {140, 25}), 255) << "but within its radius";
  press.up();
}

TEST(InkWell, DisabledInkWellShowsNoInkAndNoClickCursor) {
  TestHost host;
  // No onTap is given, so the well is disabled; opaque black splash and overlay make any ink that
  // did get painted impossible to miss.
  host.pumpWidget(surfaceWithInkWell({
      .splashColor = Color(0xFF000000),
      .overlayColor = WidgetStateProperty<Color>::all(Color(0xFF000000)),
  }));
  host.hoverAt({50, 25});
  host.pump(50ms);
  EXPECT_NE(host.cursor(), SystemMouseCursor::click);
  TestGesture press = host.startGesture({50, 25});
  host.pump(100ms);
  EXPECT_EQ(grey(host, {50, 25}), 255);
  press.up();
}

TEST(InkWell, SharesItsStatesWithTheComponent) {
  TestHost host;
  WidgetStatesController states;
  // The controller is handed to the well, so the hover and press states the well tracks show up in
  // it for the caller to read.
  host.pumpWidget(surfaceWithInkWell({.onTap = [] {}, .statesController = &states}));
  host.hoverAt({50, 25});
  host.pump();
  EXPECT_TRUE(states.states().contains(WidgetState::hovered));
  TestGesture press = host.startGesture({50, 25});
  host.pump();
  EXPECT_TRUE(states.states().contains(WidgetState::pressed));
  press.up();
  host.pump();
  EXPECT_FALSE(states.states().contains(WidgetState::pressed));
  // Rebuilding without onTap but with the same controller marks it disabled.
  host.pumpWidget(surfaceWithInkWell({.statesController = &states}));
  EXPECT_TRUE(states.states().contains(WidgetState::disabled));
}

}  // namespace
}  // namespace ui::material
