// A page of 100 material buttons of mixed kinds: the cost of a full frame,
// and of the frame after the pointer moves onto one button, which must
// repaint that button alone (counted as repainted boundaries).
#include "ui/foundation/debug_print.h"
#include "ui/hosts/test_host.h"
#include "ui/material/buttons/elevated_button.h"
#include "ui/material/buttons/filled_button.h"
#include "ui/material/buttons/filled_tonal_button.h"
#include "ui/material/buttons/outlined_button.h"
#include "ui/material/buttons/text_button.h"
#include "ui/material/surface/material.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/wrap.h"
#include "ui/widgets/text/text.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace ui;
using namespace ui::material;

constexpr int kButtons = 100;

WidgetRef buttonPage() {
  WidgetList buttons;
  for (int i = 0; i < kButtons; ++i) {
    MaterialButtonProps p{.onPressed = [] {}, .child = make<Text>({.data = "Button " + std::to_string(i)})};
    switch (i % 5) {
      case 0: buttons.push_back(make<ElevatedButton>(std::move(p))); break;
      case 1: buttons.push_back(make<FilledButton>(std::move(p))); break;
      case 2: buttons.push_back(make<FilledTonalButton>(std::move(p))); break;
      case 3: buttons.push_back(make<OutlinedButton>(std::move(p))); break;
      default: buttons.push_back(make<TextButton>(std::move(p))); break;
    }
  }
  return make<Theme>({
      .data = std::make_shared<const ThemeData>(ThemeData::create()),
      .child = make<Material>({.child = make<Padding>({
                                   .padding = EdgeInsets::all(16),
                                   .child = make<Wrap>({.spacing = 8, .runSpacing = 8, .children = std::move(buttons)}),
                               })}),
  });
}

void paintFrame(TestHost& host, QImage& target) {
  QPainter painter(&target);
  host.view().composite(painter);
}

void BM_ButtonPageFrame(benchmark::State& state) {
  silenceDebugPrint();
  QImage target(1280, 720, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    auto host = std::make_unique<TestHost>(Size{1280, 720});
    host->pumpWidget(buttonPage());
    paintFrame(*host, target);
    state.PauseTiming();
    host.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ButtonPageFrame)->Unit(benchmark::kMillisecond);

// The pointer goes onto one button and off it again: each frame repaints
// that button's boundary only.
void BM_ButtonPageHover(benchmark::State& state) {
  silenceDebugPrint();
  QImage target(1280, 720, QImage::Format_ARGB32_Premultiplied);
  TestHost host({1280, 720});
  host.pumpWidget(buttonPage());
  paintFrame(host, target);
  const Offset onButton = host.globalRect(Finder::byText("Button 0")).center();
  int repainted = 0;
  bool inside = false;
  for (auto _ : state) {
    inside = !inside;
    host.hoverAt(inside ? onButton : Offset{1270, 710});
    host.pump(std::chrono::milliseconds(100));
    paintFrame(host, target);
    repainted = std::max(repainted, host.lastFrame().boundariesRepainted);
  }
  state.counters["boundariesRepainted"] = repainted;
}
BENCHMARK(BM_ButtonPageHover)->Unit(benchmark::kMillisecond);

}  // namespace

// main() comes from frame_bench.cpp: one per bench_ui executable.
