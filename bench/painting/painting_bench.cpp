// Painting costs that show up in frames: our Gaussian blur (no cache), a box
// decoration with a blurred shadow (cache warm, as on every repaint), and the
// per-pixel blend of a layer.
#include "bench/qt_benchmark_main.h"
#include "ui/painting/blend_mode.h"
#include "ui/painting/box_decoration.h"
#include "ui/painting/gaussian_blur.h"

#include <benchmark/benchmark.h>
#include <QImage>
#include <QPainter>

namespace {

// Builds a deterministic pattern with alpha from 128 to 255. setPixel on a premultiplied format
// expects premultiplied values, hence qPremultiply.
QImage noiseImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      image.setPixel(x, y, qPremultiply(qRgba((x * 7) & 255, (y * 13) & 255, (x ^ y) & 255, 128 + (x & 127))));
  return image;
}

void BM_GaussianBlur512(benchmark::State& state) {
  const QImage image = noiseImage(512);
  // Each Arg (2, 10, 30) gives the same sigma on both axes.
  const double sigma = double(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ui::gaussianBlur(image, sigma, sigma));
  // Items are pixels, so the rate reads as pixels blurred per second.
  state.SetItemsProcessed(state.iterations() * 512 * 512);
}
BENCHMARK(BM_GaussianBlur512)->Arg(2)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

void BM_BoxDecorationWithShadow(benchmark::State& state) {
  QImage target(400, 300, QImage::Format_ARGB32_Premultiplied);
  ui::BoxDecoration d;
  d.color = ui::Color(0xFFFFFFFF);
  d.borderRadius = ui::BorderRadius::circular(12);
  d.border = ui::Border::all({.color = ui::Color(0xFF888888), .width = 1});
  d.boxShadow = {{.color = ui::Color(0x40000000), .offset = {0, 4}, .blurRadius = 16, .spreadRadius = 2}};
  for (auto _ : state) {
    // The target is cleared each iteration so every paint starts from transparent. The painter is
    // scoped to the iteration, so it ends before the next fill.
    target.fill(Qt::transparent);
    QPainter painter(&target);
    ui::paintBoxDecoration(painter, ui::Rect::fromLTWH(50, 50, 300, 200), d);
  }
}
BENCHMARK(BM_BoxDecorationWithShadow)->Unit(benchmark::kMicrosecond);

void BM_PerPixelBlend512(benchmark::State& state) {
  const QImage src = noiseImage(512);
  QImage dst = noiseImage(512);
  // dst is blended in place, so each iteration blends onto the previous result.
  for (auto _ : state) ui::compositeImage(dst, {0, 0}, src, ui::BlendMode::hue);
  state.SetItemsProcessed(state.iterations() * 512 * 512);
}
BENCHMARK(BM_PerPixelBlend512)->Unit(benchmark::kMillisecond);

}  // namespace

OMBEX_QT_BENCHMARK_MAIN()
