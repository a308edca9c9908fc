/*
 * Tests the layer helpers that paint a child callback into a parent painter: paintWithEffect with
 * opacity, blend mode, colour and image filters, paintShaderMask, and paintBackdropFilter. Each
 * test paints into an image, sometimes with a device pixel ratio or a clip, and checks pixels read
 * back afterwards. The last test records an effect on a DisplayListRecorder at ratio 2 and replays
 * it.
 */
#include "ui/painting/layer_compositor.h"
#include "ui/painting/pixel_space.h"

#include "tests/ui/painting/paint_test_support.h"
#include "ui/painting/display_list_recorder.h"

#include <gtest/gtest.h>
#include <QPainter>

namespace ui {
namespace {

using test::alphaAt;
using test::makeImage;

TEST(LayerCompositor, IdentityEffectPaintsStraightIntoTheParent) {
  QImage image = makeImage(10, 10);
  QPainter painter(&image);
  QPainter* seen = nullptr;
  // An empty effect hands the child the parent painter itself, with no offscreen layer.
  paintWithEffect(painter, {0, 0, 10, 10}, {}, [&](QPainter& p) { seen = &p; });
  EXPECT_EQ(seen, &painter);
  // Fully transparent srcOver paints nothing at all.
  bool called = false;
  // Opacity 0 skips the child callback entirely.
  paintWithEffect(painter, {0, 0, 10, 10}, {.opacity = 0}, [&](QPainter&) { called = true; });
  EXPECT_FALSE(called);
}

TEST(LayerCompositor, OpacityAppliesOnceToTheWholeChild) {
  QImage image = makeImage(60, 20, Qt::white);
  {
    QPainter painter(&image);
    // At 0.5 opacity, black over white gives 128. If each fill were faded separately, the overlap
    // at x 20..40 would darken to about 64.
    paintWithEffect(painter, {0, 0, 60, 20}, {.opacity = 0.5}, [](QPainter& p) {
      p.fillRect(QRectF(0, 0, 40, 20), Qt::black);
      p.fillRect(QRectF(20, 0, 40, 20), Qt::black);
    });
  }
  EXPECT_NEAR(image.pixelColor(10, 10).red(), 128, 1);
  EXPECT_NEAR(image.pixelColor(30, 10).red(), 128, 1) << "overlap is not darker";
}

TEST(LayerCompositor, LayersUseDevicePixels) {
  // At 2x a layer's half-logical-pixel line stays one device pixel wide.
  QImage image = makeImage(40, 40, Qt::transparent, 2.0);
  {
    QPainter painter(&image);
    // 0.999 is not the identity effect, so a layer is made. Logical x 5..5.5 maps to device x
    // 10..11, and logical y 5..15 to device rows 10..30.
    paintWithEffect(painter, {0, 0, 20, 20}, {.opacity = 0.999},
                    [](QPainter& p) { p.fillRect(QRectF(5, 5, 0.5, 10), Qt::black); });
  }
  EXPECT_GT(alphaAt(image, 10, 20), 0.99);
  EXPECT_EQ(alphaAt(image, 11, 20), 0.0);
  EXPECT_EQ(alphaAt(image, 9, 20), 0.0);
}

TEST(LayerCompositor, PerPixelBlendStaysInsideTheClip) {
  QImage image = makeImage(40, 40, QColor(200, 100, 50));
  {
    QPainter painter(&image);
    // The clip covers 10..20 on both axes.
    painter.setClipRect(10, 10, 10, 10);
    // The child covers only part of the layer: modulate still clears the
    // transparent rest of the layer, but never outside the clip.
    paintWithEffect(painter, {0, 0, 40, 40}, {.blendMode = BlendMode::modulate},
                    [](QPainter& p) { p.fillRect(QRectF(0, 0, 15, 40), QColor(128, 128, 128)); });
  }
  EXPECT_EQ(image.pixelColor(5, 5), QColor(200, 100, 50));
  EXPECT_EQ(image.pixelColor(30, 30), QColor(200, 100, 50));
  // Inside the clip and the child, 200 * 128/255 is about 100.
  EXPECT_NEAR(image.pixelColor(12, 12).red(), 100, 1);
  // x 17 is inside the clip but past the child's x < 15, where the layer is transparent.
  EXPECT_EQ(image.pixelColor(17, 12).alpha(), 0) << "transparent layer pixels modulate to nothing";
}

TEST(LayerCompositor, ColourFilterAndBlurFilterOnALayer) {
  QImage image = makeImage(60, 20);
  {
    QPainter painter(&image);
    // srcIn keeps the child's alpha but makes it blue. The blur has sigma 2 along x only, with
    // decal edges.
    LayerEffect effect{.colorFilter = ColorFilter::mode(Qt::blue, BlendMode::srcIn),
                       .imageFilter = ImageFilter{2, 0, TileMode::decal}};
    paintWithEffect(painter, {20, 0, 20, 20}, effect,
                    [](QPainter& p) { p.fillRect(QRectF(20, 0, 20, 20), Qt::red); });
  }
  EXPECT_EQ(image.pixelColor(30, 10).rgb(), QColor(Qt::blue).rgb());
  EXPECT_NEAR(alphaAt(image, 20, 10), 0.6, 0.1) << "blurred edge, spreading past the bounds";
  // x 17 is three pixels (1.5 sigma) outside the layer's left edge at 20, yet the blur still
  // reaches it.
  EXPECT_GT(alphaAt(image, 17, 10), 0.0);
}

TEST(LayerCompositor, ShaderMaskFadesTheChild) {
  QImage image = makeImage(100, 10);
  {
    QPainter painter(&image);
    // The mask alpha falls from 1 at x 0 to 0 at x 100. With dstIn the child keeps it, so at pixel
    // centre 50.5 alpha is about 0.495.
    const Shader fade = Shader::linear({0, 0}, {100, 0}, {Qt::white, QColor(255, 255, 255, 0)});
    paintShaderMask(painter, {0, 0, 100, 10}, fade, BlendMode::dstIn,
                    [](QPainter& p) { p.fillRect(QRectF(0, 0, 100, 10), Qt::red); });
  }
  for (int x : {10, 50, 90}) EXPECT_NEAR(alphaAt(image, x, 5), 1.0 - (x + 0.5) / 100, 0.02) << x;
  // Read unpremultiplied, the red channel is still full.
  EXPECT_EQ(image.pixelColor(50, 5).red(), 255);

  // Modulate: the shader's colours tint the child; the layer is the bounds.
  QImage tinted = makeImage(40, 10);
  {
    QPainter painter(&tinted);
    // The shader is a constant opaque grey of 128, so modulating white gives 255 * 128/255 = 128
    // per channel.
    const Shader half = Shader::linear({0, 0}, {20, 0}, {QColor(128, 128, 128), QColor(128, 128, 128)});
    paintShaderMask(painter, {0, 0, 20, 10}, half, BlendMode::modulate,
                    [](QPainter& p) { p.fillRect(QRectF(0, 0, 40, 10), Qt::white); });
  }
  EXPECT_NEAR(tinted.pixelColor(10, 5).red(), 128, 1);
  EXPECT_EQ(alphaAt(tinted, 10, 5), 1.0) << "an opaque shader keeps the alpha";
  EXPECT_EQ(alphaAt(tinted, 30, 5), 0.0) << "the child is limited to the bounds";
}

TEST(LayerCompositor, BackdropFilterBlursOnlyInsideItsShape) {
  // Vertical black and white stripes two pixels wide; blur a circle of them.
  QImage image = makeImage(80, 80, Qt::white);
  // Columns with x % 4 of 0 or 1 are black and the rest white, giving a four-pixel period.
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; x += 4) {
      image.setPixelColor(x, y, Qt::black);
      image.setPixelColor(x + 1, y, Qt::black);
    }
  bool childPainted = false;
  {
    QPainter painter(&image);
    QPainterPath circle;
    circle.addEllipse(QRectF(20, 20, 40, 40));
    // A sigma-3 blur spans several periods of the stripes, so inside the circle it averages them
    // towards mid grey.
    paintBackdropFilter(painter, circle, ImageFilter{3, 3, TileMode::clamp}, BlendMode::srcOver,
                        [&](QPainter&) { childPainted = true; });
  }
  EXPECT_TRUE(childPainted);
  EXPECT_NEAR(image.pixelColor(40, 40).red(), 128, 12) << "stripes averaged inside";
  EXPECT_NEAR(image.pixelColor(41, 40).red(), 128, 12);
  EXPECT_EQ(image.pixelColor(6, 5), QColor(Qt::white)) << "outside untouched";
  EXPECT_EQ(image.pixelColor(4, 40), QColor(Qt::black));
  // (22, 22) lies about 25.5 from the centre (40, 40), beyond the radius 20, so it stays pure
  // black or white.
  EXPECT_EQ(image.pixelColor(22, 22).red() % 255, 0) << "corner of the box is outside the circle";
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

TEST(LayerCompositor, RecordedEffectsReplayCrispAtTheRecordingRatio) {
  // A blend-mode layer recorded for a 2x view is rasterised at 2x; replayed
  // at 2x its edge is still a hard pixel edge, and it lands where drawn even
  // far from the origin.
  DisplayListRecorder recorder(2.0);
  {
    QPainter painter(&recorder);
    // Logical x 1505.5..1515.5 maps at 2x to device x 3011..3031, so device columns 3010 and 3031
    // must stay empty.
    paintWithEffect(painter, {1500, 10, 20, 20}, {.opacity = 0.999},
                    [](QPainter& p) { p.fillRect(QRectF(1505.5, 10, 10, 20), Qt::black); });
  }
  const DisplayListRef list = recorder.take();
  // A 3200x80 image at ratio 2 is 1600x40 logical, large enough to hold the layer at x 1500.
  QImage image = test::makeImage(2 * 1600, 2 * 40, Qt::transparent, 2.0);
  {
    QPainter painter(&image);
    list->replay(painter);
  }
  EXPECT_EQ(test::alphaAt(image, 3010, 30), 0.0);
  EXPECT_GT(test::alphaAt(image, 3011, 30), 0.95);
  EXPECT_GT(test::alphaAt(image, 3030, 30), 0.95);
  EXPECT_EQ(test::alphaAt(image, 3031, 30), 0.0);
}

}  // namespace
}  // namespace ui
