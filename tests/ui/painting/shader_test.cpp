#include "ui/painting/shader.h"
#include "ui/painting/canvas.h"
#include "ui/painting/gradient.h"

#include "tests/ui/painting/paint_test_support.h"

#include <gtest/gtest.h>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace ui {
namespace {

using test::makeImage;
constexpr double kPi = std::numbers::pi;

// Fills a w x h image (logical pixels, at `dpr`) with the shader.
QImage fillWith(const Shader& shader, int w, int h, double dpr = 1.0) {
  QImage image = makeImage(int(w * dpr), int(h * dpr), Qt::transparent, dpr);
  QPainter painter(&image);
  Canvas canvas(painter);
  Paint paint;
  paint.shader = shader;
  canvas.drawRect(QRectF(0, 0, w, h), paint);
  return image;
}

// Grey level (0..1) of a black-to-white gradient at a pixel; -1 when transparent.
double grey(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return c.alpha() < 128 ? -1 : c.redF();
}

const std::vector<QColor> kBlackWhite = {Qt::black, Qt::white};

TEST(Shader, LinearTileModesOutsideTheRange) {
  // Black at x = 25 to white at x = 75; sample at t = -0.3 (x = 10), 0.5 and 1.3 (x = 90).
  struct Case {
    TileMode mode;
    double before, middle, after;
  };
  const Case cases[] = {
      {TileMode::clamp, 0.0, 0.5, 1.0},
      {TileMode::repeated, 0.7, 0.5, 0.3},
      {TileMode::mirror, 0.3, 0.5, 0.7},
      {TileMode::decal, -1, 0.5, -1},
  };
  // Opaque colours go through Qt's gradients; a barely translucent white
  // forces our own rasteriser. Both must tile alike.
  const std::vector<QColor> translucent = {Qt::black, QColor(255, 255, 255, 254)};
  for (const auto& colours : {kBlackWhite, translucent}) {
    for (const Case& c : cases) {
      const QImage image = fillWith(Shader::linear({25, 0}, {75, 0}, colours, {}, c.mode), 100, 4);
      // Pixel centres are at x + 0.5: x = 10 is t = -0.29, x = 90 is t = 1.31.
      const int alpha = colours[1].alpha();
      EXPECT_NEAR(grey(image, 10, 2), c.before < 0 ? -1 : c.before, 0.03) << int(c.mode) << alpha;
      EXPECT_NEAR(grey(image, 50, 2), c.middle, 0.03) << int(c.mode) << alpha;
      EXPECT_NEAR(grey(image, 90, 2), c.after < 0 ? -1 : c.after, 0.03) << int(c.mode) << alpha;
    }
  }
}

TEST(Shader, StopsPlaceTheColours) {
  const std::vector<QColor> rgb = {Qt::red, Qt::green, Qt::blue};
  const Shader s = Shader::linear({0, 0}, {100, 0}, rgb, {0.0, 0.2, 1.0});
  EXPECT_EQ(s.colorAtParameter(0.2).rgb(), QColor(Qt::green).rgb());
  const QColor mid = s.colorAtParameter(0.6);  // halfway between green and blue
  EXPECT_NEAR(mid.greenF(), 0.5, 0.01);
  EXPECT_NEAR(mid.blueF(), 0.5, 0.01);
  // Stops that do not match the colours are spread evenly instead.
  const Shader even = Shader::linear({0, 0}, {100, 0}, rgb, {0.0, 0.9});
  EXPECT_EQ(even.colorAtParameter(0.5).rgb(), QColor(Qt::green).rgb());
  // Equal stops make a hard edge.
  const Shader hard = Shader::linear({0, 0}, {100, 0}, {Qt::red, Qt::red, Qt::blue, Qt::blue}, {0, 0.5, 0.5, 1});
  const QImage image = fillWith(hard, 100, 2);
  EXPECT_EQ(image.pixelColor(48, 1).rgb(), QColor(Qt::red).rgb());
  EXPECT_EQ(image.pixelColor(52, 1).rgb(), QColor(Qt::blue).rgb());
}

TEST(Shader, RadialWithAndWithoutFocalPoint) {
  const Shader plain = Shader::radial({50, 50}, 40, kBlackWhite);
  EXPECT_NEAR(*plain.parameterAt({50, 50}), 0, 1e-9);
  EXPECT_NEAR(*plain.parameterAt({70, 50}), 0.5, 1e-9);
  EXPECT_NEAR(*plain.parameterAt({50, 10}), 1, 1e-9);

  // Focal point left of the centre: t = 0 at the focal point, 1 on the circle
  // in every direction, and the parameter grows faster towards the near edge.
  const Shader focal = Shader::radial({50, 50}, 40, kBlackWhite, {}, TileMode::clamp, {}, QPointF(30, 50));
  EXPECT_NEAR(*focal.parameterAt({30, 50}), 0, 1e-9);
  for (QPointF onCircle : {QPointF(90, 50), QPointF(10, 50), QPointF(50, 10), QPointF(50, 90)})
    EXPECT_NEAR(*focal.parameterAt(onCircle), 1, 1e-9) << onCircle.x() << "," << onCircle.y();
  EXPECT_NEAR(*focal.parameterAt({20, 50}), 0.5, 1e-9);  // 10 of 20 towards the left edge
  EXPECT_NEAR(*focal.parameterAt({60, 50}), 0.5, 1e-9);  // 30 of 60 towards the right edge

  // A focal radius: t = 0 on the focal circle.
  const Shader ring = Shader::radial({50, 50}, 40, kBlackWhite, {}, TileMode::clamp, {}, QPointF(50, 50), 10);
  EXPECT_NEAR(*ring.parameterAt({60, 50}), 0, 1e-9);
  EXPECT_NEAR(*ring.parameterAt({75, 50}), 0.5, 1e-9);

  // Mirror past the circle, on the focal gradient (Qt has no such thing).
  const Shader mirrored = Shader::radial({50, 50}, 20, kBlackWhite, {}, TileMode::mirror, {}, QPointF(45, 50));
  const QImage image = fillWith(mirrored, 100, 100);
  // Along the axis to the right t = (x - 45) / 25: the circle is at 70 and
  // x = 76.5 is t = 1.26, mirrored to 0.74.
  EXPECT_NEAR(grey(image, 76, 50), 0.74, 0.03);
  EXPECT_NEAR(grey(image, 69, 50), 0.98, 0.03);
}

TEST(Shader, SweepRunsBetweenItsAngles) {
  // From a quarter turn (straight down on screen) to a half turn (left).
  struct Case {
    TileMode mode;
    double at135, at45, at200;
  };
  const Case cases[] = {
      {TileMode::clamp, 0.5, 0.0, 1.0},
      {TileMode::decal, 0.5, -1, -1},
      {TileMode::repeated, 0.5, 0.5, (200.0 - 90) / 90 - 1},
  };
  for (const Case& c : cases) {
    const Shader s = Shader::sweep({50, 50}, kBlackWhite, {}, c.mode, kPi / 2, kPi);
    const QImage image = fillWith(s, 100, 100);
    auto sampleAt = [&](double degrees) {
      const double a = degrees * kPi / 180;
      return grey(image, int(50 + 30 * std::cos(a)), int(50 + 30 * std::sin(a)));
    };
    EXPECT_NEAR(sampleAt(135), c.at135, 0.04) << int(c.mode);
    EXPECT_NEAR(sampleAt(45), c.at45, 0.04) << int(c.mode);
    EXPECT_NEAR(sampleAt(200), c.at200, 0.04) << int(c.mode);
  }
  // A full turn starts at +x, clockwise on screen.
  const Shader full = Shader::sweep({0, 0}, kBlackWhite);
  EXPECT_NEAR(*full.parameterAt({0, 10}), 0.25, 1e-9);
  EXPECT_NEAR(*full.parameterAt({-10, 0}), 0.5, 1e-9);
  EXPECT_FALSE(Shader::sweep({0, 0}, kBlackWhite, {}, TileMode::clamp, 1, 1).parameterAt({1, 1}));
}

TEST(Shader, RotationTurnsTheGradientAboutTheBoxCentre) {
  // A left-to-right gradient over a 100x100 box, turned a quarter clockwise,
  // runs top to bottom.
  Gradient g;
  g.colors = {Color::black(), Color::white()};
  g.rotation = kPi / 2;
  const QImage image = fillWith(g.createShader(Rect::fromLTWH(0, 0, 100, 100)), 100, 100);
  EXPECT_NEAR(grey(image, 50, 5), 0.05, 0.03);
  EXPECT_NEAR(grey(image, 50, 95), 0.95, 0.03);
  EXPECT_NEAR(grey(image, 5, 50), 0.5, 0.03);
  EXPECT_NEAR(grey(image, 95, 50), 0.5, 0.03);
}

TEST(Shader, NativeAndRasterisedGradientsAgree) {
  // Opaque linear and radial gradients take Qt's path; a decal twin takes
  // ours. Inside the range both must give the same pixels.
  const std::vector<QColor> colours = {QColor(200, 20, 20), QColor(20, 200, 120), QColor(10, 10, 90)};
  const Shader natives[] = {
      Shader::linear({10, 10}, {90, 70}, colours, {0, 0.3, 1}),
      Shader::radial({50, 50}, 45, colours, {0, 0.3, 1}),
  };
  const Shader ours[] = {
      Shader::linear({10, 10}, {90, 70}, colours, {0, 0.3, 1}, TileMode::decal),
      Shader::radial({50, 50}, 45, colours, {0, 0.3, 1}, TileMode::decal),
  };
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(natives[i].nativeBrush().has_value());
    ASSERT_FALSE(ours[i].nativeBrush().has_value());
    const QImage a = fillWith(natives[i], 100, 100), b = fillWith(ours[i], 100, 100);
    for (QPoint p : {QPoint(30, 30), QPoint(50, 40), QPoint(60, 50), QPoint(40, 60)}) {
      const QColor ca = a.pixelColor(p), cb = b.pixelColor(p);
      EXPECT_NEAR(ca.red(), cb.red(), 4) << i;
      EXPECT_NEAR(ca.green(), cb.green(), 4) << i;
      EXPECT_NEAR(ca.blue(), cb.blue(), 4) << i;
    }
  }
}

TEST(Shader, RasterisedAtTheDevicePixelRatio) {
  // At 2x the gradient is evaluated per device pixel: neighbouring device
  // pixels differ (no 2x2 blocks of one colour).
  const Shader s = Shader::linear({0, 0}, {100, 0}, kBlackWhite, {}, TileMode::decal);
  const QImage image = fillWith(s, 100, 4, 2.0);
  ASSERT_EQ(image.width(), 200);
  EXPECT_LT(image.pixelColor(100, 2).red(), image.pixelColor(101, 2).red());
  EXPECT_NEAR(image.pixelColor(100, 2).redF(), 100.5 / 200, 0.01);
}

TEST(Shader, DecorationGradientsMapAlignmentsOntoTheBox) {
  Gradient linear;
  linear.colors = {Color::black(), Color::white()};
  const Shader s = linear.createShader(Rect::fromLTWH(100, 0, 200, 50));
  EXPECT_NEAR(*s.parameterAt({100, 25}), 0, 1e-9) << "begins at the left edge";
  EXPECT_NEAR(*s.parameterAt({300, 25}), 1, 1e-9) << "ends at the right edge";

  Gradient radial;
  radial.kind = Gradient::Kind::radial;
  radial.colors = {Color::black(), Color::white()};
  radial.center = Alignment::topLeft();
  const Shader r = radial.createShader(Rect::fromLTWH(0, 0, 200, 100));
  EXPECT_NEAR(*r.parameterAt({50, 0}), 1, 1e-9) << "radius is half the shorter side";

  // Directional alignments follow the reading direction.
  Gradient d = linear;
  d.begin = AlignmentDirectional::centerStart();
  d.end = AlignmentDirectional::centerEnd();
  const Shader rtl = d.createShader(Rect::fromLTWH(0, 0, 100, 10), TextDirection::rtl);
  EXPECT_NEAR(*rtl.parameterAt({100, 5}), 0, 1e-9);
}

}  // namespace
}  // namespace ui
