// The level tool's cost: every shipped level played by the auto-player over fifty seeds in the
// game's level scene with the fast presenter, one run after another (the tool spreads the levels
// over processes; this is the work it spreads), and one run of a level alone.

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "levels/LevelRun.h"

namespace {

constexpr int kSeeds = 50;

void BM_LevelToolWholeRun(benchmark::State& state) {
  const std::vector<int> present = levels::LevelsPresent();
  long runs = 0, wins = 0;
  for (auto _ : state) {
    for (int level : present)
      for (int seed = 1; seed <= kSeeds; ++seed) {
        levels::RunOptions o;
        o.level = level;
        o.seed = static_cast<uint64_t>(seed);
        const levels::RunResult r = levels::PlayLevel(o);
        ++runs;
        wins += r.won;
      }
  }
  state.counters["levels"] = static_cast<double>(present.size());
  state.counters["runs/s"] = benchmark::Counter(static_cast<double>(runs), benchmark::Counter::kIsRate);
  state.counters["won %"] = runs ? 100.0 * static_cast<double>(wins) / static_cast<double>(runs) : 0;
}
BENCHMARK(BM_LevelToolWholeRun)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// One level from its start to its win popup: the first level, seed 1.
void BM_OneLevelRun(benchmark::State& state) {
  for (auto _ : state) {
    levels::RunOptions o;
    o.level = 1;
    o.seed = 1;
    benchmark::DoNotOptimize(levels::PlayLevel(o).won);
  }
}
BENCHMARK(BM_OneLevelRun)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
