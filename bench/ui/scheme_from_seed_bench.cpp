// Cost of a whole colour scheme from a seed colour (palettes, contrast
// adjustment and the HCT solve of every role), as a theme built from a
// control's seed pays it.
#include "ui/material/color/dynamic_scheme.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SchemeFromSeed(benchmark::State& state) {
  // A different seed each round, so that nothing is served from a cache.
  uint32_t seed = 0x6750A4;
  for (auto _ : state) {
    const auto scheme = ui::material::DynamicScheme::tonalSpot(0xFF000000u | seed, (seed & 1) != 0);
    benchmark::DoNotOptimize(scheme.allRoles());
    seed = (seed * 1103515245u + 12345u) & 0xFFFFFFu;
  }
}
BENCHMARK(BM_SchemeFromSeed)->Unit(benchmark::kMicrosecond);

}  // namespace

// main() comes from frame_bench.cpp: one per bench_ui executable.
