/*
 * Checks on rendered pixels that an Icon takes its size and colour from the enclosing IconTheme
 * unless the Icon sets them itself, and that theme opacity and text scaling change what is drawn.
 * It also checks that an Icon with no glyph still takes up its square. The icon fonts are loaded
 * once for the suite before any test runs. Each widget is pinned to the top-left corner so pixel
 * rectangles can start at the origin.
 */
#include "ui/material/icon/icon.h"
#include "ui/material/icon/icon_theme.h"

#include "tests/test_paths.h"
#include "ui/hosts/test_host.h"
#include "ui/text/font_registry.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/scopes/media_query.h"

#include <gtest/gtest.h>

namespace ui::material {
namespace {

class IconTest : public ::testing::Test {
 protected:
  // SetUpTestSuite runs once before the first test of the suite, so every test here shares the
  // loaded fonts; the font folder is resolved against the source tree.
  static void SetUpTestSuite() { FontRegistry::instance().loadIconFonts(sourcePath("third_party/fonts")); }
};

const IconData kHome = {"Material Icons", "home"};

// Aligning to the top-left lets the child keep its own size instead of being stretched to the
// host, so the icon's box starts at (0, 0).
WidgetRef topLeft(WidgetRef child) { return make<Align>({.alignment = Alignment::topLeft(), .child = child}); }

// How many pixels of `image` inside `rect` are (nearly) `colour`.
int countPixels(const QImage& image, QRect rect, QColor colour) {
  int n = 0;
  // Bounds are inclusive: QRect::bottom() and right() are the last row and column inside, so a 40
  // x 40 rect at the origin visits 0 to 39 on each axis.
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Each channel must lie within 7 of the target and alpha is ignored, so for example (250, 5,
      // 3) counts as red.
      if (std::abs(c.red() - colour.red()) < 8 && std::abs(c.green() - colour.green()) < 8 &&
          std::abs(c.blue() - colour.blue()) < 8)
        ++n;
    }
  return n;
}

TEST_F(IconTest, SizeAndColourComeFromTheIconThemeUnlessGiven) {
  ASSERT_TRUE(FontRegistry::instance().hasFamily("Material Icons")) << "run ./dev setup for the icon fonts";
  TestHost host;
  // The Icon sets neither size nor colour, so both come from the theme: 40 px and opaque red.
  host.pumpWidget(topLeft(make<IconTheme>({.data = {.color = Color(0xFFFF0000), .size = 40},
                                           .child = make<Icon>({.icon = kHome})})));
  EXPECT_EQ(host.globalRect(Finder::byType<Icon>()).size(), Size(40, 40));
  const QImage image = host.render(Qt::white);
  EXPECT_GT(countPixels(image, QRect(0, 0, 40, 40), Qt::red), 200) << "the glyph is drawn in the theme's colour";
  // The strip starting at x = 41 lies right of the 40 px icon box, so no red may appear there.
  EXPECT_EQ(countPixels(image, QRect(41, 0, 40, 40), Qt::red), 0);

  host.pumpWidget(topLeft(make<IconTheme>({.data = {.color = Color(0xFFFF0000), .size = 40},
                                           .child = make<Icon>({.icon = kHome, .size = 20, .color = Color(0xFF0000FF)})})));
  EXPECT_EQ(host.globalRect(Finder::byType<Icon>()).size(), Size(20, 20));
  EXPECT_GT(countPixels(host.render(Qt::white), QRect(0, 0, 20, 20), Qt::blue), 50);
}

TEST_F(IconTest, OpacityAndTextScaling) {
  TestHost host;
  host.pumpWidget(topLeft(make<MediaQuery>({
      .data = {.textScaleFactor = 2},
      .child = make<IconTheme>({.data = {.color = Color(0xFF000000), .applyTextScaling = true, .opacity = 0.5},
                                .child = make<Icon>({.icon = kHome})}),
  })));
  // The theme sets no size, so the 48 px square is a 24 px size doubled by the text scale factor
  // of 2, because applyTextScaling is on.
  EXPECT_EQ(host.globalRect(Finder::byType<Icon>()).size(), Size(48, 48));
  const QImage image = host.render(Qt::white);
  EXPECT_EQ(countPixels(image, QRect(0, 0, 48, 48), Qt::black), 0) << "half opacity never reaches black";
  // Black at half opacity over white blends to about 127 per channel, so glyph pixels land near
  // grey within countPixels' tolerance.
  EXPECT_GT(countPixels(image, QRect(0, 0, 48, 48), QColor(127, 127, 127)), 100);
  // Without an icon the square stays empty.
  host.pumpWidget(topLeft(make<Icon>({.size = 30})));
  EXPECT_EQ(host.globalRect(Finder::byType<Icon>()).size(), Size(30, 30));
}

}  // namespace
}  // namespace ui::material
