/*
 * Checks painted blend modes against reference formulas and against QPainter's own composition.
 * formulaCases gives the expected result of each separable and Porter-Duff mode in premultiplied
 * doubles. drawAndSample paints a solid rectangle with paintShape over a solid image, reads the
 * middle pixel and premultiplies it so it can be compared with those formulas. The other tests
 * compare compositeImage with QPainter for every mode that qtCompositionMode maps, and check that
 * per-pixel modes leave uncovered pixels alone. They also cover coverage masks and offsets, name
 * round-trips, and in-place blending into image formats with and without alpha.
 */
#include "ui/painting/blend_mode.h"
#include "ui/painting/shape_painter.h"

#include "tests/ui/painting/paint_test_support.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>

namespace ui {
namespace {

using test::makeImage;

// A colour whose three channels are already multiplied by its alpha, all as doubles in 0..1.
struct P {
  double r, g, b, a;  // premultiplied
};

// Turns a straight colour into premultiplied form, so premul(0.8, 0.3, 0.6, 0.7) gives (0.56,
// 0.21, 0.42, 0.7).
P premul(double r, double g, double b, double a) { return {r * a, g * a, b * a, a}; }

// The usual definitions, written out per mode in premultiplied form.
using Formula = std::function<P(P s, P d)>;

// Applies f to each colour channel pair, source first and destination second; the result alpha fa
// is worked out by the caller, not by f.
P each(P s, P d, double fa, const std::function<double(double sc, double dc)>& f) {
  return {f(s.r, d.r), f(s.g, d.g), f(s.b, d.b), fa};
}

// Separable modes: Sc(1-Da) + Dc(1-Sa) + Sa*Da*B(cs, cb).
Formula separable(std::function<double(double cs, double cb)> b) {
  return [b](P s, P d) {
    auto ch = [&](double sc, double dc) {
      // The blend function works on straight colours, so each channel is divided back by its
      // alpha; a zero alpha gives 0 instead of dividing by zero.
      const double cs = s.a > 0 ? sc / s.a : 0, cb = d.a > 0 ? dc / d.a : 0;
      // Worked for multiply with the second pair's red: sc 0.56 (Sa 0.7), dc 0.12 (Da 0.6), so cs
      // 0.8 and cb 0.2; 0.56*0.4 + 0.12*0.3 + 0.42*0.16 = 0.3272.
      return sc * (1 - d.a) + dc * (1 - s.a) + s.a * d.a * b(cs, cb);
    };
    // Alpha is the union of both coverages, for the same pair 0.7 + 0.6 - 0.42 = 0.88.
    return each(s, d, s.a + d.a - s.a * d.a, ch);
  };
}

struct FormulaCase {
  BlendMode mode;
  Formula f;
};

// Built once on the first call and reused. Hue, saturation, color and luminosity have no entry
// here and are checked against worked values further down.
const std::vector<FormulaCase>& formulaCases() {
  static const std::vector<FormulaCase> cases = {
      {BlendMode::clear,
       [](P, P) {
         return P{0, 0, 0, 0};
       }},
      {BlendMode::src, [](P s, P) { return s; }},
      {BlendMode::dst, [](P, P d) { return d; }},
      {BlendMode::srcOver,
       [](P s, P d) {
         // With Sa 0.7 and Da 0.6 the alpha is 0.7 + 0.6*0.3 = 0.88, the same as the separable
         // modes' union.
         return each(s, d, s.a + d.a * (1 - s.a), [&](double a, double b) { return a + b * (1 - s.a); });
       }},
      {BlendMode::dstOver,
       [](P s, P d) {
         return each(s, d, d.a + s.a * (1 - d.a), [&](double a, double b) { return b + a * (1 - d.a); });
       }},
      {BlendMode::srcIn, [](P s, P d) { return each(s, d, s.a * d.a, [&](double a, double) { return a * d.a; }); }},
      {BlendMode::dstIn, [](P s, P d) { return each(s, d, d.a * s.a, [&](double, double b) { return b * s.a; }); }},
      {BlendMode::srcOut,
       [](P s, P d) { return each(s, d, s.a * (1 - d.a), [&](double a, double) { return a * (1 - d.a); }); }},
      {BlendMode::dstOut,
       [](P s, P d) { return each(s, d, d.a * (1 - s.a), [&](double, double b) { return b * (1 - s.a); }); }},
      {BlendMode::srcATop,
       [](P s, P d) { return each(s, d, d.a, [&](double a, double b) { return a * d.a + b * (1 - s.a); }); }},
      {BlendMode::dstATop,
       [](P s, P d) { return each(s, d, s.a, [&](double a, double b) { return b * s.a + a * (1 - d.a); }); }},
      {BlendMode::xor_,
       [](P s, P d) {
         return each(s, d, s.a * (1 - d.a) + d.a * (1 - s.a),
                     [&](double a, double b) { return a * (1 - d.a) + b * (1 - s.a); });
       }},
      {BlendMode::plus,
       [](P s, P d) {
         // Each sum is clamped at 1, so for the opaque first pair alpha is min(1, 2) = 1.
         return each(s, d, std::min(1.0, s.a + d.a), [](double a, double b) { return std::min(1.0, a + b); });
       }},
      {BlendMode::modulate, [](P s, P d) { return each(s, d, s.a * d.a, [](double a, double b) { return a * b; }); }},
      {BlendMode::screen,
       [](P s, P d) { return each(s, d, s.a + d.a - s.a * d.a, [](double a, double b) { return a + b - a * b; }); }},
      {BlendMode::multiply, separable([](double cs, double cb) { return cs * cb; })},
      {BlendMode::overlay,
       separable([](double cs, double cb) { return cb <= 0.5 ? 2 * cs * cb : 1 - 2 * (1 - cs) * (1 - cb); })},
      {BlendMode::darken, separable([](double cs, double cb) { return std::min(cs, cb); })},
      {BlendMode::lighten, separable([](double cs, double cb) { return std::max(cs, cb); })},
      {BlendMode::colorDodge, separable([](double cs, double cb) { return std::min(1.0, cb / (1 - cs)); })},
      {BlendMode::colorBurn, separable([](double cs, double cb) { return 1 - std::min(1.0, (1 - cb) / cs); })},
      {BlendMode::hardLight,
       separable([](double cs, double cb) { return cs <= 0.5 ? 2 * cs * cb : 1 - 2 * (1 - cs) * (1 - cb); })},
      {BlendMode::softLight, separable([](double cs, double cb) {
         // For a source up to 0.5 the backdrop is darkened; at cs 0.5 the term vanishes and the
         // backdrop comes back unchanged.
         if (cs <= 0.5) return cb - (1 - 2 * cs) * cb * (1 - cb);
         // The cubic is used up to cb 0.25 and the square root above it; they meet at cb 0.25,
         // where ((4 - 12)*0.25 + 4)*0.25 = 0.5 = sqrt(0.25).
         const double dd = cb <= 0.25 ? ((16 * cb - 12) * cb + 4) * cb : std::sqrt(cb);
         return cb + (2 * cs - 1) * (dd - cb);
       })},
      {BlendMode::difference, separable([](double cs, double cb) { return std::fabs(cs - cb); })},
      {BlendMode::exclusion, separable([](double cs, double cb) { return cs + cb - 2 * cs * cb; })},
  };
  // Returns a reference to the static table, so callers can keep using it for as long as the
  // program runs.
  return cases;
}

// Draws `src` as a rectangle with `mode` over an image filled with `dst`;
// the middle pixel is the result.
P drawAndSample(BlendMode mode, P src, P dst) {
  // QColor takes straight channels, so the premultiplied value is divided back by alpha; a zero
  // alpha becomes fully transparent rather than dividing by zero.
  auto toColor = [](P p) {
    return p.a > 0 ? QColor::fromRgbF(float(p.r / p.a), float(p.g / p.a), float(p.b / p.a), float(p.a))
                   : QColor(Qt::transparent);
  };
  QImage image = makeImage(8, 8, toColor(dst));
  {
    // The painter lives in its own scope so that it has finished drawing before any pixel is read.
    QPainter painter(&image);
    Paint paint;
    paint.color = toColor(src);
    paint.blendMode = mode;
    QPainterPath rect;
    // The rectangle covers the whole 8x8 image, so pixel (4,4) is fully covered and carries no
    // antialiased edge.
    rect.addRect(0, 0, 8, 8);
    paintShape(painter, rect, paint);
  }
  const QColor c = image.pixelColor(4, 4);
  // The read-back colour is straight, so it is premultiplied again to be compared with the formula
  // results.
  return premul(c.redF(), c.greenF(), c.blueF(), c.alphaF());
}

// Each channel is checked on its own with the same tolerance, and each failure is labelled with
// the caller's text and the channel name.
void expectNear(P got, P want, double tol, const std::string& what) {
  EXPECT_NEAR(got.a, want.a, tol) << what << " alpha";
  EXPECT_NEAR(got.r, want.r, tol) << what << " red";
  EXPECT_NEAR(got.g, want.g, tol) << what << " green";
  EXPECT_NEAR(got.b, want.b, tol) << what << " blue";
}

// Runs every formula case on three colour pairs: opaque over opaque, both translucent, and half
// alpha over opaque. The 0.025 tolerance is about six 8-bit steps.
TEST(BlendMode, PaintedPixelsFollowEachModesFormula) {
  // Colour pairs chosen clear of the dodge/burn division edge cases.
  const std::vector<std::pair<P, P>> pairs = {
      {premul(0.8, 0.3, 0.6, 1.0), premul(0.2, 0.5, 0.9, 1.0)},
      {premul(0.8, 0.3, 0.6, 0.7), premul(0.2, 0.5, 0.9, 0.6)},
      {premul(0.1, 0.7, 0.4, 0.5), premul(0.6, 0.2, 0.3, 1.0)},
  };
  for (const auto& c : formulaCases()) {
    for (const auto& [s, d] : pairs) {
      const P want = c.f(s, d);
      // The mode's name is used as the failure label, so a failure shows which mode and channel
      // went wrong.
      expectNear(drawAndSample(c.mode, s, d), want, 0.025, std::string(blendModeName(c.mode)));
    }
  }
}

TEST(BlendMode, NonSeparableModesMatchWorkedExamples) {
  // Source (0.8, 0.2, 0.2): luminosity 0.38, saturation 0.6.
  // Backdrop (0.2, 0.4, 0.6): luminosity 0.362, saturation 0.4. Worked by hand.
  const P s = premul(0.8, 0.2, 0.2, 1), d = premul(0.2, 0.4, 0.6, 1);
  struct Case {
    BlendMode mode;
    P want;
  };
  // The expected values are given to three decimals and checked within 0.01.
  const Case cases[] = {
      {BlendMode::luminosity, {0.218, 0.418, 0.618, 1}}, {BlendMode::color, {0.782, 0.182, 0.182, 1}},
      {BlendMode::hue, {0.642, 0.242, 0.242, 1}},        {BlendMode::saturation, {0.119, 0.419, 0.719, 1}},
      {BlendMode::modulate, {0.16, 0.08, 0.12, 1}},
  };
  for (const Case& c : cases)
    expectNear(drawAndSample(c.mode, s, d), c.want, 0.01, std::string(blendModeName(c.mode)));

  // A half-transparent source mixes the blend with the backdrop.
  expectNear(drawAndSample(BlendMode::hue, premul(0.8, 0.2, 0.2, 0.5), d), {0.421, 0.321, 0.421, 1}, 0.01,
             "hue at half alpha");
  // Worked: the source premultiplies to (0.5, 0.25, 0, 0.5), and modulate multiplies channel by
  // channel with the opaque 0.4 grey, giving (0.2, 0.1, 0, 0.5).
  expectNear(drawAndSample(BlendMode::modulate, premul(1, 0.5, 0, 0.5), premul(0.4, 0.4, 0.4, 1)), {0.2, 0.1, 0, 0.5},
             0.01, "modulate at half alpha");
}

// Images with alpha varying over the pixels show whether both paths treat partial alpha alike.
TEST(BlendMode, PerPixelCompositorAgreesWithQPainterWhereBothExist) {
  // The same source image composited by QPainter and by our per-pixel code.
  QImage src = makeImage(16, 16);
  QImage dst = makeImage(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // Source alpha runs from 40 to 235 along x, and the destination's from 30 to 240 along y, so
      // all 256 pixels have a different alpha pair.
      src.setPixelColor(x, y, QColor(x * 16, 255 - y * 16, (x * y) % 256, 40 + x * 13));
      dst.setPixelColor(x, y, QColor(y * 16, (x * 37) % 256, 200, 30 + y * 14));
    }
  for (int i = 0; i < kBlendModeCount; ++i) {
    const auto mode = static_cast<BlendMode>(i);
    // Modes that QPainter cannot express give no value and are skipped.
    const auto qt = qtCompositionMode(mode);
    if (!qt) continue;
    // Each path starts from its own copy of the same destination.
    QImage viaQt = dst.copy();
    {
      QPainter p(&viaQt);
      p.setCompositionMode(*qt);
      p.drawImage(0, 0, src);
    }
    QImage viaUs = dst.copy();
    compositeImage(viaUs, {0, 0}, src, mode);
    int worst = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const QRgb a = viaQt.pixel(x, y), b = viaUs.pixel(x, y);
        // Alpha differences count in full, while colour differences are scaled by the Qt result's
        // alpha, so errors in faint pixels weigh little; a red gap of 10 at alpha 51 counts as
        // 10*51/255 = 2.
        worst = std::max({worst, std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)) * qAlpha(a) / 255,
                          std::abs(qGreen(a) - qGreen(b)) * qAlpha(a) / 255,
                          std::abs(qBlue(a) - qBlue(b)) * qAlpha(a) / 255});
      }
    // The largest weighted difference may be up to 4 of 255.
    EXPECT_LE(worst, 4) << blendModeName(mode);
  }
}

TEST(BlendMode, PerPixelModesLeaveUncoveredPixelsAlone) {
  // modulate over the whole layer would blacken everything; as a shape it
  // must touch only the shape.
  for (BlendMode mode : {BlendMode::modulate, BlendMode::hue, BlendMode::luminosity}) {
    // The circle spans 10..30 on both axes, so (2,2) and (37,20) lie outside it and (20,20) is its
    // centre.
    QImage image = makeImage(40, 40, QColor(200, 100, 50));
    {
      QPainter painter(&image);
      Paint paint;
      paint.color = QColor(128, 128, 128);
      paint.blendMode = mode;
      QPainterPath circle;
      circle.addEllipse(QRectF(10, 10, 20, 20));
      paintShape(painter, circle, paint);
    }
    EXPECT_EQ(image.pixelColor(2, 2), QColor(200, 100, 50)) << blendModeName(mode);
    EXPECT_EQ(image.pixelColor(37, 20), QColor(200, 100, 50)) << blendModeName(mode);
    EXPECT_NE(image.pixelColor(20, 20), QColor(200, 100, 50)) << blendModeName(mode);
  }
}

TEST(BlendMode, CompositorRespectsCoverageAndBounds) {
  QImage dst = makeImage(4, 1, Qt::white);
  QImage src = makeImage(4, 1, Qt::black);
  // One coverage byte per pixel: 0 keeps the destination, 255 takes the source fully.
  QImage coverage(4, 1, QImage::Format_Alpha8);
  const uchar levels[4] = {0, 64, 191, 255};
  for (int x = 0; x < 4; ++x) coverage.scanLine(0)[x] = levels[x];
  compositeImage(dst, {0, 0}, src, BlendMode::src, &coverage);
  // Black over white with src mode leaves red at 255 minus the coverage, so the coverage of 64
  // gives about 191, within one step.
  for (int x = 0; x < 4; ++x) EXPECT_NEAR(qRed(dst.pixel(x, 0)), 255 - levels[x], 1) << x;

  // A source hanging off the destination's edges only touches what overlaps.
  QImage small = makeImage(3, 3, Qt::white);
  // The 4x4 source at (-2,2) overlaps only columns 0..1 of row 2 of the 3x3 target, so (1,2) turns
  // black while (2,2) and (1,1) stay white.
  compositeImage(small, {-2, 2}, makeImage(4, 4, Qt::black), BlendMode::src);
  EXPECT_EQ(small.pixelColor(1, 2), QColor(Qt::black));
  EXPECT_EQ(small.pixelColor(2, 2), QColor(Qt::white));
  EXPECT_EQ(small.pixelColor(1, 1), QColor(Qt::white));
}

TEST(BlendMode, NamesRoundTrip) {
  for (int i = 0; i < kBlendModeCount; ++i) {
    const auto mode = static_cast<BlendMode>(i);
    // Every mode index from 0 to kBlendModeCount - 1 must map to a name that maps back to that
    // same mode.
    EXPECT_EQ(blendModeFromName(blendModeName(mode)), mode);
  }
  // The enumerator has a trailing underscore, but the name it reports does not.
  EXPECT_EQ(blendModeName(BlendMode::xor_), "xor");
  // Neither the capitalised spelling "SrcOver" nor an empty name finds a mode.
  EXPECT_FALSE(blendModeFromName("SrcOver").has_value());
  EXPECT_FALSE(blendModeFromName("").has_value());
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// Each format is filled with the same opaque colour, then a modulate rectangle is painted on it
// and a plain fill follows.
TEST(BlendMode, PerPixelBlendingIntoOtherTargetFormats) {
  // A window's backing image is often RGB32 (no alpha); per-pixel modes must
  // work on it in place while a painter is active on it.
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888}) {
    QImage image(20, 20, format);
    image.fill(QColor(200, 100, 50));
    // The address of the pixel data is kept so it can be compared after painting.
    const uchar* before = image.constBits();
    {
      QPainter painter(&image);
      Paint paint;
      paint.color = QColor(128, 128, 128);
      paint.blendMode = BlendMode::modulate;
      QPainterPath rect;
      rect.addRect(5, 5, 10, 10);
      paintShape(painter, rect, paint);
      // This fill follows the per-pixel blend through the same painter.
      painter.fillRect(QRect(0, 0, 2, 2), Qt::blue);  // the painter still draws into the same pixels
    }
    // The unchanged address shows the blend wrote into the image's own pixels instead of a new
    // buffer.
    EXPECT_EQ(image.constBits(), before) << format;
    // Modulate with 128 grey roughly halves each channel: 200*128/255 is about 100, and
    // 100*128/255 is about 50.
    EXPECT_NEAR(image.pixelColor(10, 10).red(), 100, 1) << format;
    EXPECT_NEAR(image.pixelColor(10, 10).green(), 50, 1) << format;
    // (2,10) is outside the 5..15 rectangle and keeps the fill colour.
    EXPECT_EQ(image.pixelColor(2, 10), QColor(200, 100, 50)) << format;
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::blue)) << format;
  }
}

}  // namespace
}  // namespace ui
