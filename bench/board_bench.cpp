// The board's hot paths: laying a 9 x 9 level out, listing its possible moves, and whole turns
// played headless (swap to still, animations included, at the engine's fixed step).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchLevels.h"
#include "board/look/FxPool.h"
#include "board/turn/GameBoard.h"
#include "board/model/Level.h"
#include "board/look/TilePool.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace {

struct Board {
  Board() : engine(Options()) {
    eng::log::SetMinimumLevel(eng::log::Level::Warn);
    engine.System<eng::TweenSystem>();
    eng::BuildScope scope;
    eng::GameObject* root = eng::GameObject::Create("Board");
    tilePool = BuildTilePool(root);
    fxPool = BuildFxPool(root);
    board = root->AddComponent<GameBoard>();
    board->tilePool = tilePool;
    board->fxPool = fxPool;
  }
  static eng::EngineOptions Options() {
    eng::EngineOptions o;
    o.seed = 7;
    return o;
  }
  void Load() {
    engine.resources().SetText("Levels/1", Level9x9());
    board->ResetLevelData(std::make_shared<Level>(Level::Load(1)));
  }
  eng::Engine engine;
  TilePool* tilePool = nullptr;
  FxPool* fxPool = nullptr;
  GameBoard* board = nullptr;
};

void BM_ResetLevelData9x9(benchmark::State& state) {
  Board b;
  b.engine.resources().SetText("Levels/1", Level9x9());
  for (auto _ : state) {
    b.board->ResetLevelData(std::make_shared<Level>(Level::Load(1)));
    benchmark::DoNotOptimize(b.board->tiles.data());
  }
}
BENCHMARK(BM_ResetLevelData9x9)->Unit(benchmark::kMicrosecond);

void BM_DetectPossibleSwaps9x9(benchmark::State& state) {
  Board b;
  b.Load();
  GameBoard::SwapLines lines;
  for (auto _ : state) {
    auto swaps = b.board->DetectPossibleSwaps(lines);
    benchmark::DoNotOptimize(swaps.data());
  }
}
BENCHMARK(BM_DetectPossibleSwaps9x9)->Unit(benchmark::kMicrosecond);

// One player move per iteration: the first listed swap, played through the match pass, then frames
// until the board is still. Reports turns per second of wall time.
void BM_HeadlessTurns9x9(benchmark::State& state) {
  Board b;
  b.Load();
  GameBoard* board = b.board;
  long frames = 0;
  for (auto _ : state) {
    if (board->possibleSwaps.empty()) {
      state.PauseTiming();
      b.Load();
      state.ResumeTiming();
    }
    const GameBoard::Swap s = board->possibleSwaps.front();
    board->PlayerSwap(s.tileA, s.tileB, GameBoard::SwapKind::Listed);
    board->HandleMatches(true).Forget();
    const long start = b.engine.time().frameCount();
    b.engine.RunUntil([board] { return !board->flags.isGravityInProgress && !board->flags.inputLocked; }, 10000);
    frames += b.engine.time().frameCount() - start;
  }
  state.counters["turns/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["frames/turn"] = static_cast<double>(frames) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_HeadlessTurns9x9)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
