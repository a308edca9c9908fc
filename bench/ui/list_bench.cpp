// A 100,000-item list of text rows at 1280x720 on the test host: the first
// frame (BM_ListBuild100k) and one frame of scrolling by a viewport
// (BM_ScrollList100k). Both should cost what one viewport of rows costs,
// whatever the item count; "built" counts the rows built in the measured
// frame, "live" the rows that exist after it.
#include "ui/foundation/debug_print.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/scrolling/list_view.h"
#include "ui/widgets/scrolling/scroll_configuration.h"
#include "ui/widgets/scrolling/sliver_multi_box_adaptor_element.h"
#include "ui/widgets/text/text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace ui;

constexpr int kItems = 100000;
constexpr double kViewportHeight = 720;

WidgetRef listOf(ScrollController& controller) {
  return make<ListView>({
      .controller = &controller,
      .itemBuilder =
          [](BuildContext&, int index) {
            return make<Padding>({.padding = EdgeInsets::symmetric(12, 16),
                                  .child = make<Text>({.data = "Row " + std::to_string(index)})});
          },
      .itemCount = kItems,
  });
}

SliverMultiBoxAdaptorElement& listElement(TestHost& host) {
  return dynamic_cast<SliverMultiBoxAdaptorElement&>(host.find(Finder::byPredicate("list", [](const Element& e) {
    return dynamic_cast<const SliverMultiBoxAdaptorElement*>(&e) != nullptr;
  })));
}

void BM_ListBuild100k(benchmark::State& state) {
  silenceDebugPrint();
  int built = 0;
  int live = 0;
  for (auto _ : state) {
    ScrollController controller;
    auto host = std::make_unique<TestHost>(Size{1280, kViewportHeight});
    host->pumpWidget(listOf(controller));
    state.PauseTiming();
    built = listElement(*host).childrenBuilt();
    live = listElement(*host).childElementCount();
    host.reset();
    state.ResumeTiming();
  }
  state.counters["built"] = built;
  state.counters["live"] = live;
}
BENCHMARK(BM_ListBuild100k)->Unit(benchmark::kMillisecond);

void BM_ScrollList100k(benchmark::State& state) {
  silenceDebugPrint();
  ScrollController controller;
  TestHost host({1280, kViewportHeight});
  host.pumpWidget(listOf(controller));
  SliverMultiBoxAdaptorElement& list = listElement(host);
  int built = 0;
  for (auto _ : state) {
    const int before = list.childrenBuilt();
    // One viewport further each frame; back to the top before the end.
    double next = controller.offset() + kViewportHeight;
    if (next > controller.position().maxScrollExtent()) next = 0;
    controller.jumpTo(next);
    host.pump();
    built = list.childrenBuilt() - before;
  }
  state.counters["built"] = built;
  state.counters["live"] = list.childElementCount();
}
BENCHMARK(BM_ScrollList100k)->Unit(benchmark::kMicrosecond);

}  // namespace
