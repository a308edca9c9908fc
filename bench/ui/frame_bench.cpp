// Frame cost of a 1,000-element tree at 1280x720 on the test host: a full
// frame (build, layout, paint, composite), a frame after one leaf's setState
// (which should rebuild one element and repaint one boundary), a rebuild of
// 1,000 decorated, clipped boxes with equal properties (which should repaint
// nothing) and one opacity change above 1,000 leaves (which should only
// composite). BM_BlendView is the floor under that last one: the view's
// background filled and one image of the whole view blended over it, the
// least a CPU compositor does when every pixel changes.
#include "bench/qt_benchmark_main.h"
#include "ui/foundation/debug_print.h"
#include "ui/framework/state.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/builders/stateful_builder.h"
#include "ui/widgets/effects/clip_rrect.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/effects/decorated_box.h"
#include "ui/widgets/effects/opacity.h"
#include "ui/widgets/effects/repaint_boundary.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/flexible.h"
#include "ui/widgets/layout/padding.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace ui;

// The grid has 20 rows of 10 cells, so 200 cells. Each cell is five widgets (Expanded, Cell,
// RepaintBoundary, Padding, ColoredBox), which gives the 1,000 leaves the benchmarks are named
// for.
constexpr int kRows = 20;
constexpr int kColumns = 10;

// A leaf with its own state, so one cell can be rebuilt alone. The key goes to the base class,
// which lets buildTree give one cell the probe's GlobalKey.
class Cell final : public StatefulWidget {
 public:
  struct Props {
    int index = 0;
    Key key = {};
  };
  explicit Cell(Props p) : StatefulWidget(p.key), props(p) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

// on_ is the only state, and toggle flips it through setState. Each call therefore marks just this
// cell dirty for the next pump.
class CellState final : public State<Cell> {
 public:
  void toggle() {
    setState([this] { on_ = !on_; });
  }
  WidgetRef build(BuildContext&) override {
    const int i = widget().props.index;
    // Off-colour from the index: for i = 57 it is (57*37)%256 = 61 and (57*91)%256 = 67, so
    // ARGB(255, 61, 67, 200). When on_ is set, the fixed colour is used instead.
    const Color c = on_ ? Color(0xFFE53935) : Color::fromARGB(255, (i * 37) % 256, (i * 91) % 256, 200);
    // Cell: boundary -> padding -> colour: each leaf repaints alone.
    return make<RepaintBoundary>(
        {.child = make<Padding>({.padding = EdgeInsets::all(2), .child = make<ColoredBox>({.color = c})})});
  }

 private:
  bool on_ = false;
};

std::unique_ptr<StateBase> Cell::createState() const { return std::make_unique<CellState>(); }

// Cells are numbered row-major (index = r*10 + c). Cell 57, at row 5 and column 7, carries
// probeKey so the benchmarks can reach its CellState; every other cell gets ValueKey(index).
WidgetRef buildTree(const GlobalKey& probeKey) {
  WidgetList rows;
  for (int r = 0; r < kRows; ++r) {
    WidgetList cells;
    for (int c = 0; c < kColumns; ++c) {
      const int index = r * kColumns + c;
      Key key = index == 57 ? Key(probeKey) : Key(ValueKey(index));
      cells.push_back(make<Expanded>({.child = make<Cell>({.index = index, .key = key})}));
    }
    rows.push_back(
        make<Expanded>({.child = make<Row>({.crossAxisAlignment = CrossAxisAlignment::stretch, .children = cells})}));
  }
  return make<Column>({.crossAxisAlignment = CrossAxisAlignment::stretch, .children = rows});
}

// The predicate accepts every element, so this counts the whole tree. Callers run it outside the
// timed part or after the loop.
int countElements(TestHost& host) {
  return int(host.findAll(Finder::byPredicate("all", [](const Element&) { return true; })).size());
}

// With full false, nothing is painted when the frame reported no damage. Otherwise the clip limits
// both the white fill and the view's composite to the damage rectangle, so a small change costs a
// small area.
void composite(TestHost& host, QImage& target, bool full) {
  const auto& stats = host.lastFrame();
  QPainter painter(&target);
  if (!full) {
    if (!stats.hasDamage) return;
    painter.setClipRect(stats.damage.toQRectF());
  }
  // The target keeps the previous frame's pixels, so the damaged area is cleared before the view
  // draws over it.
  painter.fillRect(QRectF(0, 0, 1280, 720), Qt::white);
  host.view().composite(painter);
}

// A new host every iteration, so each frame builds, lays out, paints and composites the tree from
// nothing.
void BM_FullFrame1000(benchmark::State& state) {
  silenceDebugPrint();
  QImage target(1280, 720, QImage::Format_ARGB32_Premultiplied);
  GlobalKey probe;
  int elements = 0;
  for (auto _ : state) {
    auto host = std::make_unique<TestHost>(Size{1280, 720});
    host->pumpWidget(buildTree(probe));
    composite(*host, target, true);
    // Counting and destroying the host are paused, so they are not timed. Resetting the host also
    // releases the probe's GlobalKey before the next iteration builds a tree that uses it again.
    state.PauseTiming();
    elements = countElements(*host);
    host.reset();
    state.ResumeTiming();
  }
  state.counters["elements"] = elements;
}
BENCHMARK(BM_FullFrame1000)->Unit(benchmark::kMillisecond);

// One host lives for the whole run; each iteration flips the probe cell and pumps one frame.
void BM_OneLeafFrame1000(benchmark::State& state) {
  silenceDebugPrint();
  QImage target(1280, 720, QImage::Format_ARGB32_Premultiplied);
  GlobalKey probe;
  TestHost host({1280, 720});
  host.pumpWidget(buildTree(probe));
  composite(host, target, true);
  // The pointer stays valid because the tree is never replaced, so cell 57 keeps its state for the
  // whole loop.
  auto* cell = probe.currentState<CellState>();
  for (auto _ : state) {
    // Flipping on every iteration means each frame has a real colour change, alternating between
    // the two colours.
    cell->toggle();
    host.pump();
    composite(host, target, false);
  }
  state.counters["elements"] = countElements(host);
  // These counters come from the last measured frame only, not from an average.
  state.counters["rebuilt"] = host.lastFrame().elementsRebuilt;
  state.counters["repainted_boundaries"] = host.lastFrame().boundariesRepainted;
  state.counters["painted_area_px2"] = host.lastFrame().paintedArea;
}
BENCHMARK(BM_OneLeafFrame1000)->Unit(benchmark::kMicrosecond);

// Rows of cells, each a boundary around a decorated, clipped box.
WidgetRef decoratedGrid() {
  // Twice the row count times five: 100 rows of 10 cells, or 1,000 boundaries. Each wraps a
  // DecoratedBox with a border and rounded corners over a ClipRRect.
  WidgetList rows;
  for (int r = 0; r < kRows * 5; ++r) {
    WidgetList cells;
    for (int c = 0; c < kColumns; ++c) {
      const int i = r * kColumns + c;
      cells.push_back(make<Expanded>({.child = make<RepaintBoundary>({.child = make<DecoratedBox>(
          {.decoration = {.color = Color::fromARGB(255, (i * 37) % 256, (i * 91) % 256, 200),
                          .border = Border::all({.color = Color(0xFF000000), .width = 1}),
                          .borderRadius = BorderRadiusGeometry(BorderRadius::circular(3))},
           .child = make<ClipRRect>({.borderRadius = BorderRadiusGeometry(BorderRadius::circular(3)),
                                     .child = make<ColoredBox>({.color = Color(0x20000000)})})})})}));
    }
    rows.push_back(
        make<Expanded>({.child = make<Row>({.crossAxisAlignment = CrossAxisAlignment::stretch, .children = cells})}));
  }
  return make<Column>({.crossAxisAlignment = CrossAxisAlignment::stretch, .children = rows});
}

// The builder stores the SetState it receives, so setState is empty until pumpWidget has run the
// first build. The loop must come after that.
void BM_RebuildEqualProps1000(benchmark::State& state) {
  silenceDebugPrint();
  QImage target(1280, 720, QImage::Format_ARGB32_Premultiplied);
  TestHost host({1280, 720});
  StatefulBuilder::SetState setState;
  host.pumpWidget(make<StatefulBuilder>({.builder = [&](BuildContext&, const StatefulBuilder::SetState& s) {
    setState = s;
    return decoratedGrid();
  }}));
  composite(host, target, true);
  for (auto _ : state) {
    // An empty update just marks the builder dirty. It then returns a new grid whose properties
    // equal the last one, and the counters show how much was rebuilt and repainted.
    setState([] {});
    host.pump();
    composite(host, target, false);
  }
  state.counters["rebuilt"] = host.lastFrame().elementsRebuilt;
  state.counters["repainted_boundaries"] = host.lastFrame().boundariesRepainted;
}
BENCHMARK(BM_RebuildEqualProps1000)->Unit(benchmark::kMillisecond);

// Only the Opacity above the shared leaves changes between builds.
void BM_OpacityFrame1000(benchmark::State& state) {
  silenceDebugPrint();
  QImage target(1280, 720, QImage::Format_ARGB32_Premultiplied);
  GlobalKey probe;
  TestHost host({1280, 720});
  StatefulBuilder::SetState setState;
  double opacity = 0.5;
  // The same leaves every build: only the opacity changes.
  const WidgetRef leaves = buildTree(probe);
  host.pumpWidget(make<StatefulBuilder>({.builder = [&](BuildContext&, const StatefulBuilder::SetState& s) {
    setState = s;
    return make<Opacity>({.opacity = opacity, .child = leaves});
  }}));
  composite(host, target, true);
  for (auto _ : state) {
    // Alternates 0.5, 0.6, 0.5 and so on, so every frame has a different opacity.
    setState([&] { opacity = opacity == 0.5 ? 0.6 : 0.5; });
    host.pump();
    composite(host, target, false);
  }
  state.counters["repainted_boundaries"] = host.lastFrame().boundariesRepainted;
  state.counters["painted_area_px2"] = host.lastFrame().paintedArea;
}
BENCHMARK(BM_OpacityFrame1000)->Unit(benchmark::kMicrosecond);

// Uses plain QPainter calls with no widget tree.
void BM_BlendView(benchmark::State& state) {
  QImage target(1280, 720, QImage::Format_ARGB32_Premultiplied);
  QImage view(1280, 720, QImage::Format_ARGB32_Premultiplied);
  view.fill(QColor(30, 120, 200));
  for (auto _ : state) {
    // The painter is created and destroyed inside each iteration, so its setup and teardown are
    // part of the measured floor.
    QPainter painter(&target);
    painter.fillRect(QRectF(0, 0, 1280, 720), Qt::white);
    painter.setOpacity(0.5);
    painter.drawImage(0, 0, view);
  }
}
BENCHMARK(BM_BlendView)->Unit(benchmark::kMicrosecond);

}  // namespace

// The one main() for the bench_ui executable; the other bench files register their benchmarks and
// rely on it.
OMBEX_QT_BENCHMARK_MAIN()
