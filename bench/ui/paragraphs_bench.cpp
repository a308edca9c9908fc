// Text at scale: 1,000 paragraphs of mixed length (one word to a few dozen,
// some with styled spans) in ten columns. A full frame lays out and paints
// them all; a frame after one paragraph's text changed must lay out that one
// only (counter `paragraphs_laid_out`).
#include "ui/foundation/debug_print.h"
#include "ui/framework/state.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/effects/repaint_boundary.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/flexible.h"
#include "ui/widgets/text/text.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ui;

// Ten columns of 100 paragraphs: indices 0 to 999.
constexpr int kColumns = 10;
constexpr int kPerColumn = 100;
const Size kView{1280, 24000};

// Yields 1 to 40 words, a count that depends only on the index. The generation moves every word
// one step along the 16-word list, so a change alters the text but not its length. For index 555:
// 1 + (3885 % 40) = 6 words.
std::string words(int index, int generation) {
  static const char* kWords[] = {"lorem",      "ipsum", "dolor",  "sit",  "amet",    "consectetur",
                                 "adipiscing", "elit",  "sed",    "do",   "eiusmod", "tempor",
                                 "incididunt", "ut",    "labore", "magna"};
  const int count = 1 + (index * 7) % 40;
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (i) out += ' ';
    out += kWords[(index + i * 3 + generation) % 16];
  }
  return out;
}

class Para final : public StatefulWidget {
 public:
  struct Props {
    int index = 0;
    Key key = {};
  };
  explicit Para(Props p) : StatefulWidget(p.key), props(p) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

// The state holds only the generation, so change() gives build a new text for this one paragraph.
class ParaState final : public State<Para> {
 public:
  void change() {
    setState([this] { ++generation_; });
  }
  WidgetRef build(BuildContext&) override {
    const int i = widget().props.index;
    std::vector<TextSpan> spans;
    // Every third index gets an extra styled span. That includes 555, so the probe paragraph has
    // two styles.
    if (i % 3 == 0) spans.push_back({.text = " bold part", .style = {.color = Color(0xFF1565C0), .fontWeight = 700}});
    return make<Text>({.data = words(i, generation_), .spans = spans, .style = {.fontSize = 13}});
  }

 private:
  int generation_ = 0;
};

std::unique_ptr<StateBase> Para::createState() const { return std::make_unique<ParaState>(); }

// index = c*100 + r, so the probe paragraph 555 is in column 5, row 55. Each column is its own
// RepaintBoundary, so a change repaints one column.
WidgetRef buildPage(const GlobalKey& probe) {
  WidgetList columns;
  for (int c = 0; c < kColumns; ++c) {
    WidgetList paras;
    for (int r = 0; r < kPerColumn; ++r) {
      const int index = c * kPerColumn + r;
      paras.push_back(make<Para>({.index = index, .key = index == 555 ? Key(probe) : Key(ValueKey(index))}));
    }
    columns.push_back(make<Expanded>(
        {.child = make<RepaintBoundary>(
             {.child = make<Column>({.crossAxisAlignment = CrossAxisAlignment::stretch, .children = paras})})}));
  }
  return make<Row>({.crossAxisAlignment = CrossAxisAlignment::start, .children = columns});
}

// A new host each iteration, so all 1,000 paragraphs are laid out; destroying the host is not
// timed.
void BM_Paragraphs1000(benchmark::State& state) {
  silenceDebugPrint();
  GlobalKey probe;
  long laidOut = 0;
  for (auto _ : state) {
    auto host = std::make_unique<TestHost>(kView);
    // A counter shared by all paragraphs. The difference around one frame counts the layouts done
    // in that frame.
    const long before = Paragraph::layoutCount();
    host->pumpWidget(buildPage(probe));
    laidOut = Paragraph::layoutCount() - before;
    state.PauseTiming();
    host.reset();
    state.ResumeTiming();
  }
  state.counters["paragraphs_laid_out"] = double(laidOut);
}
BENCHMARK(BM_Paragraphs1000)->Unit(benchmark::kMillisecond);

// The same host throughout; each iteration changes the probe paragraph and measures how many
// paragraphs the next frame lays out.
void BM_OneParagraphChanged(benchmark::State& state) {
  silenceDebugPrint();
  GlobalKey probe;
  TestHost host(kView);
  host.pumpWidget(buildPage(probe));
  auto* para = probe.currentState<ParaState>();
  long laidOut = 0;
  for (auto _ : state) {
    const long before = Paragraph::layoutCount();
    para->change();
    host.pump();
    laidOut = Paragraph::layoutCount() - before;
  }
  state.counters["paragraphs_laid_out"] = double(laidOut);
  state.counters["rebuilt"] = host.lastFrame().elementsRebuilt;
  state.counters["repainted_boundaries"] = host.lastFrame().boundariesRepainted;
}
BENCHMARK(BM_OneParagraphChanged)->Unit(benchmark::kMicrosecond);

}  // namespace

// main() comes from frame_bench.cpp: one per bench_ui executable.
