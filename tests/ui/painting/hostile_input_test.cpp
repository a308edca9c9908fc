// Values from the backend reach the painters unfiltered; none of them may
// crash or hang painting, on an image or on a recording device.
#include "ui/painting/box_decoration.h"
#include "ui/painting/canvas.h"
#include "ui/painting/path_metrics.h"

#include "tests/ui/painting/paint_test_support.h"
#include "ui/painting/display_list_recorder.h"

#include <gtest/gtest.h>
#include <QPainter>

#include <functional>
#include <limits>

namespace ui {
namespace {

// Non-finite values used as coordinates, radii, angles and sigmas in the cases below.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A named canvas drawing; every one is run both on an image and on a recording.
struct Hostile {
  const char* name;
  std::function<void(Canvas&)> draw;
};

// The Paints are built once here and copied into the lambdas that capture with [=].
std::vector<Hostile> hostileDraws() {
  Paint blurred;
  // Blur sigma 1e9.
  blurred.maskFilter = MaskFilter{BlurStyle::outer, 1e9};
  Paint filtered;
  // Image filter sigmas are infinite along x and NaN along y.
  filtered.imageFilter = ImageFilter{kInf, kNaN, TileMode::mirror};
  Paint huge;
  huge.style = PaintingStyle::stroke;
  // Stroke width 1e12 combined with hue, a mode that needs per-pixel compositing.
  huge.strokeWidth = 1e12;
  huge.blendMode = BlendMode::hue;
  Paint nanShader;
  nanShader.shader = Shader::radial({kNaN, 0}, kInf, {Qt::red, Qt::blue});
  Paint layer;
  layer.blendMode = BlendMode::modulate;
  // Passing nullptr bounds to saveLayer below leaves this modulate-and-blur layer without a size
  // of its own.
  layer.imageFilter = ImageFilter{50, 50, TileMode::decal};
  return {
      {"nan rect",
       [](Canvas& c) {
         c.drawRect({kNaN, 0, 10, kInf}, Paint());
       }},
      {"infinite oval",
       [](Canvas& c) {
         c.drawOval({0, 0, kInf, kInf}, Paint());
       }},
      {"huge mask blur",
       [=](Canvas& c) {
         c.drawRect({0, 0, 10, 10}, blurred);
       }},
      {"non-finite image filter",
       [=](Canvas& c) {
         c.drawCircle({5, 5}, 4, filtered);
       }},
      {"enormous stroke, per-pixel mode",
       [=](Canvas& c) {
         c.drawLine({0, 0}, {10, 10}, huge);
       }},
      {"non-finite gradient",
       [=](Canvas& c) {
         c.drawRect({0, 0, 10, 10}, nanShader);
       }},
      {"unbounded layer",
       [=](Canvas& c) {
         c.saveLayer(nullptr, layer);
         c.drawRect({0, 0, 5, 5}, Paint());
         c.restore();
       }},
      {"huge transform",
       [](Canvas& c) {
         // This scale makes a 10-unit rectangle 1e10 units wide in device space before the mask
         // blur runs.
         c.scale(1e9, 1e9);
         Paint p;
         p.maskFilter = MaskFilter{BlurStyle::normal, 3};
         c.drawRect({0, 0, 10, 10}, p);
       }},
      {"degenerate transform",
       [](Canvas& c) {
         // A zero scale cannot be inverted, and drawPaint covers everything.
         c.scale(0, 0);
         c.drawPaint(Paint());
       }},
      {"arc with non-finite angles",
       [](Canvas& c) {
         c.drawArc({0, 0, 10, 10}, kNaN, kInf, true, Paint());
       }},
      {"shadow of a huge elevation",
       [](Canvas& c) {
         Path p;
         p.addRect({0, 0, 10, 10});
         // Elevation 1e30.
         c.drawShadow(p, Qt::black, 1e30, true);
       }},
      {"fine dashes on a long path",
       [](Canvas& c) {
         Path p;
         p.moveTo({0, 0});
         p.lineTo({1e7, 0});
         // Dashes and gaps of 1e-6 along a 1e7-long line would be 5e12 dash-gap pairs.
         c.drawPath(dashPath(p, {1e-6, 1e-6}), Paint());
       }},
      {"null image",
       [](Canvas& c) {
         c.drawImageRect(QImage(), {0, 0, 1, 1}, {0, 0, 5, 5}, Paint());
       }},
      {"decoration with absurd values",
       [](Canvas& c) {
         BoxDecoration d;
         d.color = Color(0xFF00FF00);
         d.borderRadius = BorderRadius::circular(kInf);
         // Every border side gets a NaN width.
         d.border = Border::all({.width = kNaN});
         d.boxShadow = {{.offset = {kNaN, 1}, .blurRadius = 1e300, .spreadRadius = -1e300}};
         QImage tile(1, 1, QImage::Format_ARGB32_Premultiplied);
         tile.fill(Qt::red);
         // A 1x1 tile repeated at scale 1e-12.
         d.image = DecorationImage{.image = tile, .fit = BoxFit::none, .repeat = ImageRepeat::repeat, .scale = 1e-12};
         paintBoxDecoration(c.painter(), Rect::fromLTWH(0, 0, 50, 50), d);
       }},
  };
}

TEST(HostileInput, PaintingOnAnImageSurvives) {
  for (const Hostile& h : hostileDraws()) {
    QImage image = test::makeImage(50, 50, Qt::white);
    QPainter painter(&image);
    Canvas canvas(painter);
    h.draw(canvas);
    // A case passes just by returning, without a crash or hang; the name shows which case ran
    // last.
    SUCCEED() << h.name;
  }
}

TEST(HostileInput, PaintingOnARecordingDeviceSurvives) {
  // Recordings have no edges, so offscreen work there is bounded by size.
  for (const Hostile& h : hostileDraws()) {
    // Each case gets its own recorder and painter, so no state carries over from an earlier case.
    DisplayListRecorder recorder;
    QPainter painter(&recorder);
    Canvas canvas(painter);
    h.draw(canvas);
    SUCCEED() << h.name;
  }
}

}  // namespace
}  // namespace ui
