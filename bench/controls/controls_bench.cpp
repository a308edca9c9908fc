// BM_PatchToFrame1000: a page of 1,000 wrapped controls (20 rows of 50
// expanded cells); one property patch packet is decoded, applied, and the
// patched control's widget rebuilt, laid out and painted into a frame. The
// "rebuilt_controls" counter says how many controls' widgets one patch
// rebuilt (one).
#include "tundel/backend/tundel_backend.h"
#include "tundel/backend/tundel_backend_scope.h"
#include "tundel/controls/layout_control.h"
#include "tundel/protocol/message_bodies.h"
#include "tundel/protocol/packet.h"
#include "tundel/utils/colors.h"
#include "tundel/widgets/control_children.h"
#include "tundel/widgets/control_widget.h"
#include "ui/foundation/debug_print.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/effects/repaint_boundary.h"

#include "../qt_benchmark_main.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace tundel;

constexpr int kRows = 20;
constexpr int kCells = 50;
// Cell ids are 1000 + row * kCells + column, so 1000 + 7 * 50 + 23 = 1373 names the cell in row 7,
// column 23.
constexpr int64_t kPatchedCell = 1000 + 7 * kCells + 23;

// "Grid" and "GridRow" lay out their controls; "Cell" is a coloured box.
// Counts the cells it builds.
class GridExtension final : public TundelExtension {
 public:
  std::string name() const override { return "grid"; }
  // Types other than the three return nullptr. Each widget that is built is wrapped in a
  // LayoutControl that carries the control and the key.
  std::shared_ptr<const ui::Widget> createWidget(const ui::Key& key, const ControlRef& control) override {
    ui::WidgetRef widget;
    const std::string& type = control->type();
    if (type == "Grid") {
      widget = ui::make<ui::Column>(
          {.crossAxisAlignment = ui::CrossAxisAlignment::stretch, .children = buildWidgets(*control, "controls")});
    } else if (type == "GridRow") {
      widget = ui::make<ui::Row>(
          {.crossAxisAlignment = ui::CrossAxisAlignment::stretch, .children = buildWidgets(*control, "controls")});
    } else if (type == "Cell") {
      // Only Cell builds are counted. The benchmark reads the difference across one patch, not the
      // running total.
      ++cellBuilds;
      // Each cell sits behind its own repaint boundary. When getColor yields no value, the fixed
      // fallback colour is used.
      widget = ui::make<ui::RepaintBoundary>({.child = ui::make<ui::ColoredBox>(
                                                  {.color = getColor(*control, "bgcolor").value_or(ui::Color(0xFF90CAF9))})});
    } else {
      return nullptr;
    }
    return ui::make<LayoutControl>({.control = control, .child = std::move(widget), .key = key});
  }
  int cellBuilds = 0;
};

ValueMap gridMap() {
  // Shared by the Grid and every GridRow; cells carry "expand" instead.
  const ValueMap expanded{{"host_expanded", true}};
  ValueList rows;
  for (int r = 0; r < kRows; ++r) {
    ValueList cells;
    for (int c = 0; c < kCells; ++c) {
      // Cells take ids 1000 to 1999, rows 100 to 119 and the grid 10, so no two controls share an
      // id.
      cells.push_back(ValueMap{{"_c", "Cell"}, {"_i", int64_t(1000 + r * kCells + c)}, {"expand", true},
                               {"margin", 1}, {"bgcolor", "blue"}});
    }
    rows.push_back(ValueMap{{"_c", "GridRow"}, {"_i", int64_t(100 + r)}, {"expand", true}, {"_internals", expanded},
                            {"controls", std::move(cells)}});
  }
  return ValueMap{{"_c", "Grid"}, {"_i", int64_t(10)}, {"_internals", expanded}, {"controls", std::move(rows)}};
}

QByteArray patchPacket(const char* color) {
  // Each packet is a patchControl message for kPatchedCell that sets only its "bgcolor" to
  // `color`.
  const ValueList patch{ValueList{int64_t(0)}, ValueList{int64_t(0), int64_t(0), "bgcolor", color}};
  return encodeMessagePacket(
      Message{MessageAction::patchControl, ValueMap{{"id", kPatchedCell}, {"patch", patch}}});
}

void BM_PatchToFrame1000(benchmark::State& state) {
  ui::silenceDebugPrint();
  auto grid = std::make_shared<GridExtension>();
  auto session = TundelBackend::create(TundelBackendOptions{.extensions = {grid}});
  // The session carries the GridExtension, so this tree's widgets come from createWidget.
  ControlRef root = Control::fromMap(gridMap(), *session);
  ui::TestHost host({1280, 720});
  // The first frame is built here, outside the timed loop, so the loop measures only the frames
  // that follow a patch.
  host.pumpWidget(ui::make<TundelBackendScope>({.backend = session, .child = ui::make<ControlWidget>({.control = root})}));
  QImage target(1280, 720, QImage::Format_ARGB32_Premultiplied);
  const QByteArray packets[] = {patchPacket("red"), patchPacket("blue")};

  int flip = 0;
  int builds = 0;
  for (auto _ : state) {
    const int before = grid->cellBuilds;
    // flip toggles 1, 0, 1, 0, so the packets alternate, starting with packets[1].
    const Message message = decodeMessagePacket(packets[flip ^= 1]);
    const PatchControlRequestBody request = PatchControlRequestBody::fromJson(message.body);
    session->controlsIndex().get(request.id)->applyPatch(Value(request.patch));
    // Rebuilds whatever the patch marked, then lays out and paints the frame.
    host.pump();
    const auto& frame = host.lastFrame();
    QPainter painter(&target);
    // With damage reported, compositing is clipped to the damaged rectangle; otherwise the whole
    // target is drawn.
    if (frame.hasDamage) painter.setClipRect(frame.damage.toQRectF());
    host.view().composite(painter);
    // This is overwritten each iteration, so the counter reports the last iteration's count.
    builds = grid->cellBuilds - before;
  }
  state.counters["rebuilt_controls"] = builds;
  state.counters["rebuilt_elements"] = host.lastFrame().elementsRebuilt;
  state.counters["repainted_boundaries"] = host.lastFrame().boundariesRepainted;
}
BENCHMARK(BM_PatchToFrame1000)->Unit(benchmark::kMicrosecond);

}  // namespace

OMBEX_QT_BENCHMARK_MAIN()
