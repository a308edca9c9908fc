/*
 * Draws through Canvas onto a QPainter over a transparent QImage and probes alpha and colour. The
 * draw helper sizes the image in device pixels from logical size and density, builds the Canvas
 * and runs the callback. The tests cover save and restore, clips, rounded rectangles, caps and
 * hairlines, arcs, point modes, layer opacity, blend modes and filters, mask and image blurs,
 * shadows, crisp edges at fractional density, images, and drawColor.
 */
#include "ui/painting/canvas.h"

#include "tests/ui/painting/paint_test_support.h"

#include <gtest/gtest.h>
#include <QPainter>

#include <cmath>
#include <functional>
#include <numbers>

namespace ui {
namespace {

using test::alphaAt;
using test::makeImage;
constexpr double kPi = std::numbers::pi;

// Runs `draw` on a canvas over a fresh transparent image (logical w x h).
QImage draw(int w, int h, const std::function<void(Canvas&)>& f, double dpr = 1.0,
            QColor background = Qt::transparent) {
  // The image is w*dpr by h*dpr device pixels, and makeImage receives dpr, so the callback draws
  // in logical units.
  QImage image = makeImage(int(w * dpr), int(h * dpr), background, dpr);
  QPainter painter(&image);
  Canvas canvas(painter);
  f(canvas);
  return image;
}

// A paint with only its colour set, black by default.
Paint fill(QColor c = Qt::black) {
  Paint p;
  p.color = c;
  return p;
}

// A stroke paint with the given width and cap; the colour is left at the Paint default.
Paint stroke(double width, StrokeCap cap = StrokeCap::butt) {
  Paint p;
  p.style = PaintingStyle::stroke;
  p.strokeWidth = width;
  p.strokeCap = cap;
  return p;
}

TEST(Canvas, SaveGuardsRestoreTransformAndClip) {
  QImage image = makeImage(50, 50);
  QPainter painter(&image);
  Canvas canvas(painter);
  // A fresh canvas starts with a save count of 1.
  EXPECT_EQ(canvas.saveCount(), 1);
  {
    Canvas::SaveGuard guard(canvas);
    canvas.translate(10, 10);
    canvas.clipRect({0, 0, 5, 5});
    canvas.save();
    canvas.scale(2, 2);
    // The guard's save and the explicit save make 3; leaving the scope restores both.
    EXPECT_EQ(canvas.saveCount(), 3);
  }  // the guard restores both saves
  EXPECT_EQ(canvas.saveCount(), 1);
  EXPECT_TRUE(canvas.currentTransform().isIdentity());
  canvas.drawRect({40, 40, 5, 5}, fill());
  // At the base count a further restore does nothing.
  canvas.restore();  // unmatched: ignored
  // The painter is ended so the drawing is complete before the image is read.
  painter.end();
  // The rect at 40..45 lies outside the old translated 10..15 clip, so full alpha proves the clip
  // was removed.
  EXPECT_EQ(alphaAt(image, 42, 42), 1.0) << "no clip left behind";
}

TEST(Canvas, ClipsWithAndWithoutAntiAliasing) {
  for (bool aa : {true, false}) {
    const QImage image = draw(60, 60, [&](Canvas& c) {
      Path circle;
      // The offset of 10.3 keeps the circle's edge off pixel boundaries, so antialiasing leaves
      // partly covered pixels.
      circle.addOval({10.3, 10.3, 40, 40});
      c.clipPath(circle, aa);
      c.drawRect({0, 0, 60, 60}, fill());
    });
    int partial = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x) {
        const int a = qAlpha(image.pixel(x, y));
        // Counts the pixels that are neither empty nor fully covered.
        partial += a > 0 && a < 255;
      }
    if (aa) {
      EXPECT_GT(partial, 40);
    } else {
      EXPECT_EQ(partial, 0);
    }
    EXPECT_EQ(alphaAt(image, 30, 30), 1.0);
    EXPECT_EQ(alphaAt(image, 12, 12), 0.0);
  }
  // A difference clip cuts a hole.
  const QImage holed = draw(40, 40, [](Canvas& c) {
    // A difference clip removes 10..30 from the drawable area, so the centre stays empty and the
    // outer area is filled.
    c.clipRect({10, 10, 20, 20}, ClipOp::difference);
    c.drawRect({0, 0, 40, 40}, fill());
  });
  EXPECT_EQ(alphaAt(holed, 20, 20), 0.0);
  EXPECT_EQ(alphaAt(holed, 5, 20), 1.0);
}

TEST(Canvas, RoundedRectanglesKeepEachCornersRadius) {
  const QImage image = draw(100, 100, [](Canvas& c) {
    // Going by the probes, the radii run top-left, top-right, bottom-right, bottom-left; the
    // bottom-right is elliptical, 10 wide and 40 tall.
    c.drawRRect({0, 0, 100, 100}, {{30, 30}, {0, 0}, {10, 40}, {0, 0}}, fill());
  });
  struct Probe {
    int x, y;
    double alpha;
  };
  for (const Probe p : {Probe{3, 3, 0}, Probe{12, 12, 1}, Probe{97, 2, 1}, Probe{2, 97, 1}, Probe{97, 97, 0},
                        Probe{92, 97, 1}, Probe{97, 70, 1}})
    EXPECT_EQ(alphaAt(image, p.x, p.y), p.alpha) << p.x << "," << p.y;
}

TEST(Canvas, StrokeCapsAndHairlines) {
  struct Case {
    StrokeCap cap;
    double beforeStart, cornerOfCap;  // alpha at (16,50) and at (15,46)
  };
  for (const Case c : {Case{StrokeCap::butt, 0, 0}, Case{StrokeCap::square, 1, 1}, Case{StrokeCap::round, 1, 0}}) {
    // The 10-wide line at y 50.5 covers rows 45.5..55.5 and starts at x 20.
    const QImage image = draw(100, 100, [&](Canvas& cv) { cv.drawLine({20, 50.5}, {80, 50.5}, stroke(10, c.cap)); });
    // A square cap adds 5 before x 20. A round cap covers (16.5,50.5), 3.5 from (20,50.5), but not
    // (15.5,46.5), 6 away.
    EXPECT_EQ(alphaAt(image, 16, 50), c.beforeStart) << int(c.cap);
    EXPECT_EQ(alphaAt(image, 15, 46), c.cornerOfCap) << int(c.cap);
    EXPECT_EQ(alphaAt(image, 50, 46), 1.0);
  }
  // A hairline is one device pixel wide whatever the scale.
  const QImage hair = draw(40, 40, [](Canvas& c) {
    c.scale(4, 4);
    // At scale 4, y 5.125 maps to device row 20.5, the centre of a pixel row.
    c.drawLine({0, 5.125}, {10, 5.125}, stroke(0));
  });
  int covered = 0;
  for (int y = 0; y < 40; ++y) covered += qAlpha(hair.pixel(20, y)) > 0;
  // One or two covered rows allow the line to be antialiased across a row boundary.
  EXPECT_LE(covered, 2);
  EXPECT_GE(covered, 1);
}

TEST(Canvas, LinesAreAlwaysStrokedAndArcsCanUseTheCentre) {
  // Even with a fill paint a line is drawn.
  Paint wide = fill();
  wide.strokeWidth = 4;
  // The 4-wide stroke is drawn even though the paint style is fill.
  const QImage line = draw(40, 40, [&](Canvas& c) { c.drawLine({0, 20}, {40, 20}, wide); });
  EXPECT_EQ(alphaAt(line, 20, 20), 1.0);

  // A quarter arc from 0 to 90 degrees (clockwise, so through the lower right).
  const QImage pie = draw(100, 100, [](Canvas& c) { c.drawArc({0, 0, 100, 100}, 0, kPi / 2, true, fill()); });
  const QImage chord = draw(100, 100, [](Canvas& c) { c.drawArc({0, 0, 100, 100}, 0, kPi / 2, false, fill()); });
  // The chord runs from (100,50) to (50,100) along x + y = 150. (80.5,80.5) lies beyond it, inside
  // the circle, while (55.5,55.5) lies short of it and is reached only by the pie.
  EXPECT_EQ(alphaAt(pie, 55, 55), 1.0) << "the slice reaches the centre";
  EXPECT_EQ(alphaAt(chord, 55, 55), 0.0) << "without the centre it is a segment";
  EXPECT_EQ(alphaAt(chord, 80, 80), 1.0);
  EXPECT_EQ(alphaAt(pie, 20, 20), 0.0);
}

TEST(Canvas, PointModes) {
  // Points mode draws only dots. Lines mode pairs the points, so the third point has no partner.
  // Polygon joins each point to the next.
  const QPointF pts[] = {{10, 10}, {30, 10}, {30, 30}};
  struct Case {
    PointMode mode;
    double atSecondPoint, midFirstSegment, midSecondSegment;
  };
  for (const Case c :
       {Case{PointMode::points, 1, 0, 0}, Case{PointMode::lines, 1, 1, 0}, Case{PointMode::polygon, 1, 1, 1}}) {
    Paint p = stroke(4);
    const QImage image = draw(40, 40, [&](Canvas& cv) { cv.drawPoints(c.mode, pts, p); });
    EXPECT_EQ(alphaAt(image, 29, 9), c.atSecondPoint) << int(c.mode);
    EXPECT_EQ(alphaAt(image, 20, 10), c.midFirstSegment) << int(c.mode);
    EXPECT_EQ(alphaAt(image, 30, 20), c.midSecondSegment) << int(c.mode);
  }
  // Round dots are round: the square dot's corner is empty for them.
  Paint round = stroke(8, StrokeCap::round);
  const QPointF one[] = {{20, 20}};
  // A round dot of diameter 8 at (20,20) misses (16.5,16.5), about 4.95 away, but covers
  // (20.5,17.5), 2.5 away.
  const QImage dot = draw(40, 40, [&](Canvas& c) { c.drawPoints(PointMode::points, one, round); });
  EXPECT_EQ(alphaAt(dot, 16, 16), 0.0);
  EXPECT_EQ(alphaAt(dot, 20, 17), 1.0);
}

TEST(Canvas, SaveLayerAppliesOpacityToTheGroup) {
  Paint half;
  half.color = QColor(0, 0, 0, 128);
  const QImage image = draw(60, 40, [&](Canvas& c) {
    // No bounds are passed; the paint's alpha of 128 becomes the layer's opacity.
    c.saveLayer(nullptr, half);
    c.drawRect({0, 0, 40, 40}, fill(Qt::red));
    c.drawRect({20, 0, 40, 40}, fill(Qt::red));
    c.restore();
  });
  // Overlap and single areas come out alike: opacity applies once, to the group.
  EXPECT_NEAR(alphaAt(image, 10, 20), 0.5, 0.01);
  EXPECT_NEAR(alphaAt(image, 30, 20), 0.5, 0.01);
  // The colour keeps full red; only alpha is reduced.
  EXPECT_EQ(image.pixelColor(30, 20).red(), 255);
}

TEST(Canvas, SaveLayerBlendModeAndColourFilter) {
  Paint layer;
  layer.blendMode = BlendMode::luminosity;
  layer.colorFilter = ColorFilter::mode(QColor(255, 255, 255), BlendMode::srcIn);
  const QImage image = draw(
      40, 40,
      [&](Canvas& c) {
        c.clipRect({0, 0, 20, 40});
        // The clip is set before the layer, so the layer's blend reaches only columns 0..20.
        c.saveLayer(nullptr, layer);
        c.drawRect({0, 0, 40, 40}, fill(Qt::black));  // turned white by the filter
        c.restore();
      },
      1.0, QColor(40, 80, 160));
  // White luminosity over blue: brightest possible with blue's hue -> white-ish.
  const QColor inside = image.pixelColor(10, 20);
  EXPECT_GT(inside.red(), 200);
  EXPECT_GT(inside.blue(), 200);
  EXPECT_EQ(image.pixelColor(30, 20), QColor(40, 80, 160)) << "outside the clip untouched";
}

TEST(Canvas, MaskBlurStyles) {
  // A 40x40 square blurred with sigma 4: sample deep inside, just inside the
  // edge, and just outside it.
  struct Case {
    BlurStyle style;
    // centre, inEdge and outEdge are the expected alphas at pixels 40, 21 and 18 in the middle
    // row.
    double centre, inEdge, outEdge;
  };
  const Case cases[] = {
      {BlurStyle::normal, 1.0, 0.69, 0.31},
      {BlurStyle::solid, 1.0, 1.0, 0.31},
      {BlurStyle::outer, 0.0, 0.0, 0.31},
      {BlurStyle::inner, 1.0, 0.69, 0.0},
  };
  for (const Case& c : cases) {
    Paint p = fill();
    p.maskFilter = MaskFilter{c.style, 4};
    const QImage image = draw(80, 80, [&](Canvas& cv) { cv.drawRect({20, 20, 40, 40}, p); });
    EXPECT_NEAR(alphaAt(image, 40, 40), c.centre, 0.02) << int(c.style);
    // Pixel 21 is 1.5 px inside the edge at 20; pixel 18 is 1.5 px outside.
    EXPECT_NEAR(alphaAt(image, 21, 40), c.inEdge, 0.05) << int(c.style);
    EXPECT_NEAR(alphaAt(image, 18, 40), c.outEdge, 0.05) << int(c.style);
  }
}

TEST(Canvas, ImageFilterBlursTheDrawnShape) {
  Paint p = fill(Qt::red);
  // The probes show the blur acting along x while the second value of 0 leaves y sharp.
  p.imageFilter = ImageFilter{3, 0, TileMode::decal};
  const QImage image = draw(80, 40, [&](Canvas& c) { c.drawRect({20, 10, 40, 20}, p); });
  // Pixel 20 sits on the left edge, so it takes about half coverage.
  EXPECT_NEAR(alphaAt(image, 20, 20), 0.5, 0.08) << "soft along x";
  EXPECT_GT(alphaAt(image, 16, 20), 0.05);
  EXPECT_EQ(alphaAt(image, 40, 9), 0.0) << "no blur along y";
  EXPECT_EQ(image.pixelColor(40, 20).red(), 255);
}

TEST(Canvas, ShadowFallsBelowItsShape) {
  const QImage image = draw(100, 100, [](Canvas& c) {
    Path p;
    p.addRect({30, 30, 40, 40});
    // The path is lit with elevation 8 and the last argument false; a shadow is expected on every
    // side, longer below.
    c.drawShadow(p, Qt::black, 8, false);
  });
  const double above = alphaAt(image, 50, 27), below = alphaAt(image, 50, 73);
  EXPECT_GT(below, above);
  EXPECT_GT(above, 0.0);
  // (50,2) lies 28 above the shape and stays empty.
  EXPECT_EQ(alphaAt(image, 50, 2), 0.0);
  // No elevation, no shadow.
  const QImage flat = draw(50, 50, [](Canvas& c) {
    Path p;
    p.addRect({10, 10, 30, 30});
    c.drawShadow(p, Qt::black, 0, true);
  });
  EXPECT_EQ(alphaAt(flat, 25, 25), 0.0);
}

TEST(Canvas, CrispAtFractionalAndDoubleDensity) {
  struct Case {
    double dpr;
    double left;  // logical left edge landing on a whole device pixel
  };
  // At density 2, 10.5 maps to device pixel 21; at 1.5, 10+2/3 maps to 16. Both are whole pixels,
  // so the edge must be sharp.
  for (const Case c : {Case{2.0, 10.5}, Case{1.5, 10.0 + 2.0 / 3.0}}) {
    const QImage image = draw(
        40, 40,
        [&](Canvas& cv) {
          cv.drawRect({c.left, 10, 10, 10}, fill());
        },
        c.dpr);
    const int edge = int(std::lround(c.left * c.dpr));
    // 15 logical maps to rows 30 and 22, inside the 10..20 rectangle.
    const int y = int(15 * c.dpr);
    EXPECT_EQ(qAlpha(image.pixel(edge, y)), 255) << c.dpr;
    EXPECT_EQ(qAlpha(image.pixel(edge - 1, y)), 0) << c.dpr;
  }
}

TEST(Canvas, ImagesWithSourceRectsAndFilters) {
  QImage src = makeImage(2, 2);
  src.setPixelColor(0, 0, Qt::red);
  src.setPixelColor(1, 0, Qt::green);
  src.setPixelColor(0, 1, Qt::blue);
  src.setPixelColor(1, 1, Qt::white);
  // The right column stretched over 40x40 without smoothing: hard halves.
  const QImage image = draw(40, 40, [&](Canvas& c) { c.drawImageRect(src, {1, 0, 1, 2}, {0, 0, 40, 40}, fill()); });
  EXPECT_EQ(image.pixelColor(20, 5).rgb(), QColor(Qt::green).rgb());
  EXPECT_EQ(image.pixelColor(20, 35).rgb(), QColor(Qt::white).rgb());
  EXPECT_EQ(image.pixelColor(20, 19).rgb(), QColor(Qt::green).rgb());

  // Opacity from the paint's alpha and a colour filter.
  Paint tinted;
  tinted.color = QColor(0, 0, 0, 128);
  tinted.colorFilter = ColorFilter::mode(Qt::black, BlendMode::srcIn);
  // The 2x2 image drawn at (4,4) covers pixels 4..5. The paint's alpha halves it, and the srcIn
  // filter with black leaves red at 0.
  const QImage faded = draw(10, 10, [&](Canvas& c) { c.drawImage(src, {4, 4}, tinted); });
  EXPECT_NEAR(alphaAt(faded, 4, 4), 0.5, 0.01);
  EXPECT_EQ(faded.pixelColor(5, 5).red(), 0);
  EXPECT_EQ(alphaAt(faded, 7, 7), 0.0);
}

TEST(Canvas, DrawColorCoversTheClipWithItsMode) {
  const QImage image = draw(
      40, 40,
      [](Canvas& c) {
        // After the quarter-turn, device point (14.5,14.5) maps to about (20.5, 0) in the rotated
        // frame, inside the 10..30 by -5..5 strip.
        c.rotate(kPi / 4);
        c.clipRect({10, -5, 20, 10});
        // Modulate with 128 grey halves each channel where the clip allows, giving about (100,
        // 50).
        c.drawColor(QColor(128, 128, 128), BlendMode::modulate);
      },
      1.0, QColor(200, 100, 50));
  // The clip is a rotated strip; far corners stay as they were.
  EXPECT_EQ(image.pixelColor(38, 2), QColor(200, 100, 50));
  EXPECT_EQ(image.pixelColor(2, 38), QColor(200, 100, 50));
  // On the strip: each channel halved.
  const QColor on = image.pixelColor(14, 14);
  EXPECT_NEAR(on.red(), 100, 2);
  EXPECT_NEAR(on.green(), 50, 2);
}

}  // namespace
}  // namespace ui
