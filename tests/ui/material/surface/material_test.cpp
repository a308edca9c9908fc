/*
 * Tests the surface-tint helpers and the Material widget by rendering over a black background and
 * reading pixels. surfaceTintOpacity maps an elevation to a tint strength, and applySurfaceTint
 * blends the tint into a colour at that elevation; Material is checked against the same helper.
 * Other tests cover theme defaults, a transparent material, animated shape changes, and a child
 * whose state must survive a border being added or removed.
 */
#include "ui/material/surface/elevation_overlay.h"
#include "ui/material/surface/material.h"
#include "ui/material/theme/theme.h"

#include "tests/ui/support/probe.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/sized_box.h"

#include <gtest/gtest.h>

namespace ui::material {
namespace {

using namespace std::chrono_literals;

TEST(ElevationOverlay, TintOpacityFollowsTheLevels) {
  struct Case {
    double elevation, opacity;
  };
  // Negative elevation gives no tint, as zero does, and elevation 40 stays at the 0.14 of
  // elevation 12.
  const Case cases[] = {{0, 0}, {-2, 0}, {1, 0.05}, {2, 0.065}, {3, 0.08}, {6, 0.11}, {8, 0.12}, {12, 0.14}, {40, 0.14}};
  for (const Case& c : cases) EXPECT_NEAR(surfaceTintOpacity(c.elevation), c.opacity, 1e-9) << c.elevation;
  // A transparent tint leaves the colour unchanged, and so does zero elevation with any tint.
  EXPECT_EQ(applySurfaceTint(Color(0xFFFFFFFF), Color::transparent(), 12), Color(0xFFFFFFFF));
  EXPECT_EQ(applySurfaceTint(Color(0xFFFFFFFF), Color(0xFF0000FF), 0), Color(0xFFFFFFFF));
}

WidgetRef topLeft(WidgetRef child) { return make<Align>({.alignment = Alignment::topLeft(), .child = child}); }

WidgetRef box(double w, double h, WidgetRef child = {}) {
  return make<SizedBox>({.width = w, .height = h, .child = child});
}

// Rendering over black lets anything the material leaves unpainted show as (0, 0, 0).
QColor at(TestHost& host, Offset p) { return host.pixelAt(p, host.render(Qt::black)); }

TEST(Material, ColourTintAndForegroundBorderOnPixels) {
  TestHost host;
  const BorderSide red = {Color(0xFFFF0000), 4};
  auto material = [&](bool onForeground) {
    // The 100 x 60 material holds a 50 x 60 green child at its bottom-right, so x from 50 to 99 is
    // child, and the 4 px red border runs along the edges over or under the child depending on
    // borderOnForeground.
    return topLeft(box(100, 60,
                       make<Material>({
                           .elevation = 3,
                           .color = Color(0xFFFFFFFF),
                           .surfaceTintColor = Color(0xFF0000FF),
                           .shape = ShapeBorder::roundedRectangle({}, red),
                           .borderOnForeground = onForeground,
                           .child = make<Align>({.alignment = Alignment::bottomRight(),
                                                 .child = box(50, 60, make<ColoredBox>({.color = Color(0xFF00FF00)}))}),
                       })));
  };
  host.pumpWidget(material(true));
  // The expected fill comes from the same helper at elevation 3; red and blue may differ by 1 for
  // rounding.
  const Color tinted = applySurfaceTint(Color(0xFFFFFFFF), Color(0xFF0000FF), 3);
  EXPECT_NEAR(at(host, {25, 30}).red(), tinted.red(), 1);
  EXPECT_NEAR(at(host, {25, 30}).blue(), tinted.blue(), 1);
  // x = 1 is inside the 4 px border on the left edge, where there is no child.
  EXPECT_EQ(at(host, {1, 30}), QColor(255, 0, 0)) << "border";
  EXPECT_EQ(at(host, {98, 30}), QColor(255, 0, 0)) << "border over the child";
  EXPECT_EQ(at(host, {75, 30}), QColor(0, 255, 0));
  host.pumpWidget(material(false));
  EXPECT_EQ(at(host, {98, 30}), QColor(0, 255, 0)) << "child over the border";
}

TEST(Material, DefaultsComeFromTheThemeAndTransparencyPaintsNothing) {
  TestHost host;
  const auto theme = std::make_shared<const ThemeData>(ThemeData::dark());
  host.pumpWidget(make<Theme>({.data = theme, .child = topLeft(box(50, 50, make<Material>({})))}));
  EXPECT_EQ(Color::fromQColor(at(host, {25, 25})), theme->canvasColor);
  host.pumpWidget(make<Theme>(
      {.data = theme, .child = topLeft(box(50, 50, make<Material>({.type = MaterialType::transparency})))}));
  // A transparency material paints nothing, so the black background shows.
  EXPECT_EQ(at(host, {25, 25}), QColor(0, 0, 0));
}

TEST(Material, ShapeChangesAnimate) {
  TestHost host;
  auto material = [](double radius) {
    return topLeft(box(100, 60,
                       make<Material>({.color = Color(0xFFFFFFFF),
                                       .shape = ShapeBorder::roundedRectangle(BorderRadius::circular(radius))})));
  };
  host.pumpWidget(material(0));
  EXPECT_EQ(at(host, {2, 2}), QColor(255, 255, 255));
  host.pumpWidget(material(30));
  // No frame has advanced the animation yet, so pixel (2, 2) is still filled.
  EXPECT_EQ(at(host, {2, 2}), QColor(255, 255, 255)) << "the corner is still square when the change starts";
  host.pump(100ms);
  host.pump(100ms);
  // A corner of radius 30 is centred at (30, 30), and (2, 2) is about 39.6 px from it, outside the
  // curve, so the background shows through.
  EXPECT_EQ(at(host, {2, 2}), QColor(0, 0, 0)) << "rounded after 200 ms";
}

// Selecting an outlined chip drops its border; what is inside must keep its
// state (running animations, focus, typed text) through that.
TEST(Material, ABorderThatComesOrGoesKeepsTheContent) {
  TestHost host;
  // The Probe writes its lifecycle events into this shared log, which outlives each rebuilt
  // widget.
  auto log = std::make_shared<test::ProbeLog>();
  auto material = [&](BorderSide side) {
    return topLeft(box(100, 60,
                       make<Material>({.shape = ShapeBorder::roundedRectangle(BorderRadius::circular(4), side),
                                       .child = make<test::Probe>({.log = log})})));
  };
  host.pumpWidget(material(BorderSide{Color(0xFFFF0000), 2}));
  host.pumpWidget(material(BorderSide::none()));
  // The border change is allowed to finish before the next switch, so both switches complete.
  host.pumpAndSettle();
  host.pumpWidget(material(BorderSide{Color(0xFFFF0000), 2}));
  host.pumpAndSettle();
  // One init and no dispose mean the child's state was created once and kept through both
  // switches.
  EXPECT_EQ(log->count("init"), 1);
  EXPECT_EQ(log->count("dispose"), 0);
}

}  // namespace
}  // namespace ui::material
