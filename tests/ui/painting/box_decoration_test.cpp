/*
 * Paints BoxDecoration values with paintBoxDecoration onto transparent images and probes pixel
 * alpha and colour at chosen points. paintDecoration does the setup for most tests, and side
 * builds a solid border side. The tests cover stroke alignment, per-side borders and their
 * diagonal corner joins, radii, and the circle shape with hit testing. They also cover shadow
 * offset, spread and blur, gradients over a colour, the background blend mode, decoration-image
 * fit, alignment, repeat, direction, scale, opacity, filters and clipping, and the tile layout
 * from imageTileRects.
 */
#include "ui/painting/box_decoration.h"

#include "tests/ui/painting/paint_test_support.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace ui {
namespace {

using test::alphaAt;
using test::makeImage;

// Defaults to a 100x100 image and left-to-right direction; the box rectangle is given in image
// pixels.
QImage paintDecoration(const BoxDecoration& d, const Rect& rect, int w = 100, int h = 100,
                       TextDirection dir = TextDirection::ltr) {
  QImage image = makeImage(w, h);
  QPainter painter(&image);
  paintBoxDecoration(painter, rect, d, dir);
  return image;
}

// Builds a solid side whose stroke sits inside the box unless another alignment is given.
BorderSide side(Color c, double width, double align = BorderSide::kStrokeAlignInside) {
  return {.color = c, .width = width, .style = BorderStyle::solid, .strokeAlign = align};
}

// Opaque red, blue and green given as ARGB words.
const Color kRed = Color(0xFFFF0000), kBlue = Color(0xFF0000FF), kGreen = Color(0xFF00FF00);

TEST(BoxDecoration, StrokeAlignmentPlacesTheBorder) {
  // A 10-wide border on the box 20..80: inside covers 20..30, centre 15..25,
  // outside 10..20. Probe x at the middle of the left edge.
  struct Case {
    double align;
    int firstIn, lastIn;  // first and last covered pixel column
  };
  // The first and last covered columns are 10 apart in each case, matching the border width.
  for (const Case c : {Case{BorderSide::kStrokeAlignInside, 20, 29}, Case{BorderSide::kStrokeAlignCenter, 15, 24},
                       Case{BorderSide::kStrokeAlignOutside, 10, 19}}) {
    for (bool rounded : {false, true}) {
      BoxDecoration d;
      d.border = Border::all(side(kRed, 10, c.align));
      // The radius of 8 does not reach y 50, the middle of the left edge, so the rounded run must
      // give the same columns.
      if (rounded) d.borderRadius = BorderRadius::circular(8);
      const QImage image = paintDecoration(d, Rect::fromLTRB(20, 20, 80, 80));
      // A zero just outside each end and full alpha just inside show that the band has hard edges
      // on whole pixels.
      EXPECT_EQ(alphaAt(image, c.firstIn - 1, 50), 0.0) << c.align << rounded;
      EXPECT_EQ(alphaAt(image, c.firstIn, 50), 1.0) << c.align << rounded;
      EXPECT_EQ(alphaAt(image, c.lastIn, 50), 1.0) << c.align << rounded;
      EXPECT_EQ(alphaAt(image, c.lastIn + 1, 50), 0.0) << c.align << rounded;
    }
  }
}

TEST(BoxDecoration, PerSideBordersKeepTheirColoursAndWidths) {
  BoxDecoration d;
  // The bottom is none, so the box has borders on only three sides.
  d.border =
      Border{.top = side(kRed, 4), .right = side(kGreen, 8), .bottom = BorderSide::none(), .left = side(kBlue, 2)};
  const QImage image = paintDecoration(d, Rect::fromLTRB(10, 10, 90, 90));
  // The top band covers rows 10..13, so row 11 is red and row 14 is empty.
  EXPECT_EQ(image.pixelColor(50, 11).rgb(), kRed.toQColor().rgb());
  EXPECT_EQ(image.pixelColor(50, 14).alpha(), 0) << "top is 4 wide";
  // The right band covers columns 82..89, so column 85 is green and column 81 is empty.
  EXPECT_EQ(image.pixelColor(85, 50).rgb(), kGreen.toQColor().rgb());
  EXPECT_EQ(image.pixelColor(81, 50).alpha(), 0) << "right is 8 wide";
  EXPECT_EQ(image.pixelColor(10, 50).rgb(), kBlue.toQColor().rgb());
  EXPECT_EQ(image.pixelColor(12, 50).alpha(), 0);
  EXPECT_EQ(image.pixelColor(50, 88).alpha(), 0) << "no bottom side";
  // Corners are split on the diagonal: near the top-right corner, above the
  // diagonal is top (red), right of it is right (green).
  EXPECT_EQ(image.pixelColor(87, 10).rgb(), kRed.toQColor().rgb());
  // (89,13) lies in both the top rows and the right columns, and the diagonal split gives it to
  // the right side.
  EXPECT_EQ(image.pixelColor(89, 13).rgb(), kGreen.toQColor().rgb());
  // The padding equals each side's width: left 2, top 4, right 8, and 0 for the missing bottom.
  EXPECT_EQ(d.padding(), EdgeInsets::fromLTRB(2, 4, 8, 0));
}

TEST(BoxDecoration, RadiiAndCircleShape) {
  BoxDecoration rounded;
  rounded.color = kBlue;
  // Corners not named keep no radius, which is why (97,2) in the top-right corner is still filled.
  rounded.borderRadius = BorderRadius{.topLeft = Radius::circular(30), .bottomRight = Radius::circular(10)};
  const QImage image = paintDecoration(rounded, Rect::fromLTRB(0, 0, 100, 100));
  // (3,3) falls outside the 30 radius, while (92,92) is still inside the 10-radius bottom-right
  // corner that (98,98) misses.
  EXPECT_EQ(alphaAt(image, 3, 3), 0.0);
  EXPECT_EQ(alphaAt(image, 97, 2), 1.0);
  EXPECT_EQ(alphaAt(image, 98, 98), 0.0);
  EXPECT_EQ(alphaAt(image, 92, 92), 1.0);

  // A circle ignores the radius and sits in the middle of a wide box.
  BoxDecoration circle;
  circle.color = kBlue;
  // In the 100x60 box the circle's diameter is 60, centred at (50,50), so it spans x 20..80, and
  // column 21 lies in the 4-wide border.
  circle.shape = BoxShape::circle;
  circle.borderRadius = BorderRadius::circular(2);
  circle.border = Border::all(side(kRed, 4));
  const QImage c = paintDecoration(circle, Rect::fromLTRB(0, 20, 100, 80));
  EXPECT_EQ(alphaAt(c, 10, 50), 0.0) << "outside the circle";
  EXPECT_EQ(c.pixelColor(21, 50).rgb(), kRed.toQColor().rgb()) << "border at the circle's edge";
  EXPECT_EQ(c.pixelColor(50, 50).rgb(), kBlue.toQColor().rgb());
  // (22,22) would be inside a radius-2 rounded rectangle but is outside the circle.
  EXPECT_EQ(alphaAt(c, 22, 22), 0.0) << "no rounded-rectangle corner left";
  // hitTest takes the box size and a point in the box's own coordinates; (50,30) is the centre of
  // 100x60, and (5,30) lies left of the circle.
  EXPECT_TRUE(circle.hitTest({100, 60}, {50, 30}));
  EXPECT_FALSE(circle.hitTest({100, 60}, {5, 30}));
}

TEST(BoxDecoration, ShadowOffsetSpreadAndBlur) {
  struct Case {
    const char* name;
    BoxShadow shadow;
    std::vector<std::pair<QPoint, double>> alphas;
  };
  // The box is 30..70 on both axes. The offset shadow covers 40..80 by 35..75, and the 6 spread
  // widens the box to 24..76.
  const Case cases[] = {
      {"offset, hard",
       {.color = Color::black(), .offset = {10, 5}},
       {{{75, 50}, 1.0}, {{25, 50}, 0.0}, {{50, 73}, 1.0}, {{50, 26}, 0.0}}},
      {"spread grows the box",
       {.color = Color::black(), .spreadRadius = 6},
       {{{25, 50}, 1.0}, {{24, 50}, 1.0}, {{23, 50}, 0.0}}},
      {"blur radius 10 gives sigma 6.27 around the edge",
       {.color = Color::black(), .blurRadius = 10},
       {{{29, 50}, 0.5}, {{23, 50}, 0.16}, {{16, 50}, 0.02}}},
      {"outer blur stays outside the box",
       {.color = Color::black(), .blurRadius = 10, .blurStyle = BlurStyle::outer},
       {{{23, 50}, 0.16}, {{50, 50}, 0.0}}},
  };
  for (const Case& c : cases) {
    BoxDecoration d;
    d.boxShadow = {c.shadow};
    const QImage image = paintDecoration(d, Rect::fromLTRB(30, 30, 70, 70));
    // Each probed alpha must lie within 0.04 of the expected value.
    for (const auto& [p, a] : c.alphas) EXPECT_NEAR(alphaAt(image, p.x(), p.y()), a, 0.04) << c.name << " " << p.x();
  }
  // Pins the radius-to-sigma result exactly, to 1e-9.
  EXPECT_NEAR((BoxShadow{.blurRadius = 10}).blurSigma(), 6.2735, 1e-9);
}

TEST(BoxDecoration, GradientOverTheColourAndBackgroundBlendMode) {
  BoxDecoration d;
  // The colour's alpha, about 0.5, carries over to the gradient, so the left edge is half
  // transparent but still red.
  d.color = Color(0x80000000);  // half alpha: fades the gradient
  Gradient g;
  g.colors = {kRed, kBlue};
  d.gradient = g;
  const QImage image = paintDecoration(d, Rect::fromLTRB(0, 0, 100, 10), 100, 10);
  EXPECT_NEAR(alphaAt(image, 1, 5), 0.5, 0.01);
  EXPECT_GT(image.pixelColor(1, 5).red(), 240);
  EXPECT_GT(image.pixelColor(98, 5).blue(), 240);

  BoxDecoration multiply;
  multiply.color = Color(0xFF808080);
  // The opaque 0x80 grey multiplied onto (200, 100, 50) gives about (100, 50, 25).
  multiply.backgroundBlendMode = BlendMode::multiply;
  QImage under = makeImage(10, 10, QColor(200, 100, 50));
  {
    QPainter painter(&under);
    paintBoxDecoration(painter, Rect::fromLTWH(0, 0, 10, 10), multiply);
  }
  EXPECT_NEAR(under.pixelColor(5, 5).red(), 100, 1);
  EXPECT_NEAR(under.pixelColor(5, 5).green(), 50, 1);
}

QImage quadrants() {
  // 20x10 pixels: left half red, right half blue.
  QImage img = makeImage(20, 10, kRed.toQColor());
  for (int y = 0; y < 10; ++y)
    for (int x = 10; x < 20; ++x) img.setPixelColor(x, y, kBlue.toQColor());
  return img;
}

TEST(BoxDecoration, ImageFitAlignmentAndRepeat) {
  struct Case {
    const char* name;
    DecorationImage image;
    std::vector<std::pair<QPoint, QColor>> probes;
  };
  const QColor red = kRed.toQColor(), blue = kBlue.toQColor(), none = Qt::transparent;
  // Each case gets the same source image, and the filter quality of none keeps colours exact up to
  // the red-blue boundary.
  auto img = [&](DecorationImage d) {
    d.image = quadrants();
    d.filterQuality = FilterQuality::none;
    return d;
  };
  // The box is 0..100 x 0..100.
  const Case cases[] = {
      {"contain centred",
       img({.fit = BoxFit::contain}),
       {{{10, 50}, red}, {{90, 50}, blue}, {{50, 20}, none}, {{50, 80}, none}}},
      {"cover crops the sides", img({.fit = BoxFit::cover}), {{{10, 5}, red}, {{90, 95}, blue}}},
      {"scaleDown by default keeps natural size",
       img({}),
       {{{41, 50}, red}, {{58, 50}, blue}, {{30, 50}, none}, {{50, 44}, none}}},
      {"aligned bottom right",
       img({.alignment = Alignment::bottomRight()}),
       {{{81, 95}, red}, {{99, 95}, blue}, {{79, 95}, none}}},
      {"repeatX tiles along the row",
       img({.repeat = ImageRepeat::repeatX}),
       {{{1, 50}, red}, {{11, 50}, blue}, {{21, 50}, red}, {{50, 30}, none}}},
      {"repeat fills the box", img({.repeat = ImageRepeat::repeat}), {{{1, 1}, red}, {{15, 98}, blue}}},
      {"mirrored in right-to-left", img({.matchTextDirection = true}), {{{41, 50}, blue}, {{58, 50}, red}}},
      {"scale 0.5 doubles the size", img({.scale = 0.5}), {{{31, 50}, red}, {{69, 50}, blue}, {{29, 50}, none}}},
  };
  for (const Case& c : cases) {
    BoxDecoration d;
    d.image = c.image;
    // Every case is painted right-to-left; only the case with matchTextDirection swaps red and
    // blue, so direction alone does not mirror the image.
    const QImage out = paintDecoration(d, Rect::fromLTRB(0, 0, 100, 100), 100, 100, TextDirection::rtl);
    for (const auto& [p, want] : c.probes)
      EXPECT_EQ(out.pixelColor(p), want) << c.name << " at " << p.x() << "," << p.y();
  }
}

TEST(BoxDecoration, ImageOpacityFilterAndShapeClip) {
  BoxDecoration d;
  d.shape = BoxShape::circle;
  d.image = DecorationImage{.image = quadrants(),
                            .fit = BoxFit::fill,
                            .opacity = 0.5,
                            .colorFilter = ColorFilter::mode(kGreen.toQColor(), BlendMode::srcIn)};
  // Fill stretches the image over the whole box, the circle clips it, the srcIn filter turns every
  // opaque pixel green, and opacity halves the alpha.
  const QImage out = paintDecoration(d, Rect::fromLTRB(0, 0, 100, 100));
  EXPECT_NEAR(alphaAt(out, 50, 50), 0.5, 0.01);
  EXPECT_EQ(out.pixelColor(50, 50).green(), 255);
  EXPECT_EQ(alphaAt(out, 3, 3), 0.0) << "clipped to the circle";

  // The image field is optional, so it is changed in place through ->, which keeps the circle
  // shape and fill.
  d.image->invertColors = true;
  d.image->colorFilter = {};
  d.image->opacity = 1;
  const QImage inverted = paintDecoration(d, Rect::fromLTRB(0, 0, 100, 100));
  // (25,50) lies in the image's red half, and red inverted becomes cyan.
  EXPECT_EQ(inverted.pixelColor(25, 50).rgb(), QColor(0, 255, 255).rgb()) << "red inverted";
}

TEST(BoxDecoration, ImageTileRects) {
  // With the 20x20 tile at (40,10), columns step back to 0 and forward to 100 (five), and rows run
  // -10..50 (three), giving 15 rects.
  const auto tiles = imageTileRects(Rect::fromLTRB(0, 0, 100, 50), Rect::fromLTWH(40, 10, 20, 20),
                                    ImageRepeat::repeat);
  // Columns from -> 0..20 to 80..100 (5), rows -10..10, 10..30, 30..50 (3).
  EXPECT_EQ(tiles.size(), 15u);
  // Repeating only along y keeps a single column of three tiles. In the case below, a 1x1 tile in
  // a 1e6 square would need 10^12 tiles.
  EXPECT_EQ(
      imageTileRects(Rect::fromLTRB(0, 0, 100, 50), Rect::fromLTWH(40, 10, 20, 20), ImageRepeat::repeatY).size(), 3u);
  // A degenerate tile or a flood of tiles falls back to the single image.
  EXPECT_EQ(imageTileRects(Rect::fromLTRB(0, 0, 1e6, 1e6), Rect::fromLTWH(0, 0, 1, 1), ImageRepeat::repeat).size(),
            1u);
  // A zero-width tile fits across the box without end, so only the one image rect is returned.
  EXPECT_EQ(imageTileRects(Rect::fromLTRB(0, 0, 10, 10), Rect::fromLTWH(0, 0, 0, 1), ImageRepeat::repeat).size(), 1u);
}

}  // namespace
}  // namespace ui
