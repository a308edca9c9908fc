// Control tree costs: building a 10,000-control tree from a decoded map,
// applying 10,000 single-property patches through the index as the session
// does, and the memory a control takes once built.
#include "tundel/models/control.h"
#include "tundel/models/control_session.h"
#include "ui/foundation/debug_print.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

using namespace tundel;

class BenchSession final : public ControlSession {
 public:
  ~BenchSession() override { retire(); }
  void sendControlEvent(int64_t, const std::string&, const Value&) override {}
  void sendUpdateControl(int64_t, const ValueMap&) override {}
};

constexpr int kRows = 2000;  // five controls each, plus the page and its list

ValueMap control(const char* type, int64_t id, std::initializer_list<ValueMap::Entry> props) {
  ValueMap map{{"_c", type}, {"_i", id}};
  for (const auto& entry : props) map.set(entry.first, entry.second);
  return map;
}

// A list of rows as a to-do page would send it: a checkbox, a label, a
// delete button and a decorated container per row.
ValueMap decodedPage() {
  ValueList rows;
  rows.reserve(kRows);
  int64_t id = 10;
  for (int i = 0; i < kRows; ++i) {
    std::string n = std::to_string(i);
    ValueMap row = control("Row", id++, {{"alignment", "spaceBetween"}, {"spacing", 8}});
    ValueList items{
        control("Checkbox", id++, {{"label", "Task " + n}, {"value", i % 3 == 0}, {"on_change", true}}),
        control("Text", id++, {{"value", "Details of task " + n}, {"size", 14}, {"color", "onSurfaceVariant"}}),
        control("IconButton", id++, {{"icon", "delete_outline"}, {"tooltip", "Delete"}, {"on_click", true}}),
        control("Container", id++,
                {{"width", 24}, {"height", 24}, {"bgcolor", "#ffeeee"}, {"border_radius", ValueMap{{"tl", 4.0}}}}),
    };
    row.set("controls", std::move(items));
    rows.emplace_back(std::move(row));
  }
  ValueMap list = control("ListView", 2, {{"expand", true}, {"spacing", 4}});
  list.set("controls", std::move(rows));
  return control("Page", 1, {{"title", "Tasks"}, {"controls", ValueList{std::move(list)}}});
}

constexpr int64_t kControls = 2 + kRows * 5;

void BM_BuildTree10k(benchmark::State& state) {
  ui::silenceDebugPrint();
  const ValueMap page = decodedPage();
  for (auto _ : state) {
    BenchSession session;
    ControlRef root = Control::fromMap(page, session);
    benchmark::DoNotOptimize(root.get());
    state.PauseTiming();
    root.reset();  // releasing the tree is not part of building it
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kControls);

  // Memory held per control once the decoded map is gone: the control, its
  // properties and its index entry.
  const size_t before = mallinfo2().uordblks;
  BenchSession session;
  ControlRef root;
  {
    ValueMap fresh = decodedPage();
    root = Control::fromMap(fresh, session);
  }
  const size_t after = mallinfo2().uordblks;
  state.counters["bytes_per_control"] = static_cast<double>(after - before) / kControls;
  state.counters["sizeof_control"] = sizeof(Control);
}
BENCHMARK(BM_BuildTree10k)->Unit(benchmark::kMillisecond);

void BM_ApplyPatches10k(benchmark::State& state) {
  ui::silenceDebugPrint();
  BenchSession session;
  ControlRef root = Control::fromMap(decodedPage(), session);
  int64_t notified = 0;
  // The labels (every row's Text), each watched as its widget would, and
  // patched five times per round.
  std::vector<int64_t> labels;
  for (int i = 0; i < kRows; ++i) labels.push_back(12 + 5 * i);
  for (int64_t id : labels) session.controlsIndex().get(id)->addListener([&notified] { ++notified; });
  std::vector<int64_t> targets;
  for (int i = 0; i < 10000; ++i) targets.push_back(labels[(i * 7) % kRows]);
  // Decoded ahead, as they would arrive; two rounds so each patch changes the value.
  std::vector<Value> patches[2];
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 10000; ++i)
      patches[round].emplace_back(
          ValueList{ValueList{0}, ValueList{0, 0, "value", "v" + std::to_string(round * 10000 + i)}});

  int round = 0;
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) session.controlsIndex().get(targets[i])->applyPatch(patches[round][i]);
    round ^= 1;
  }
  state.SetItemsProcessed(state.iterations() * 10000);
  state.counters["notifications"] = static_cast<double>(notified);
}
BENCHMARK(BM_ApplyPatches10k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
