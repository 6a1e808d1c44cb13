// The board's hot paths: laying a 9 x 9 level out, listing its possible moves, and whole turns
// played headless: with the default presenter (swap to still, animations included, frames run at
// the engine's fixed step), with the fast presenter (no waits: the turn settles inside the swap),
// each on a plain level, on one holding the first mechanics and on one of generators and chains,
// and, for scale, a bare 9 x 9 kernel of plain colours (swap, detect, clear, fall, refill).

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <string>

#include "BenchKernel.h"
#include "BenchLevels.h"
#include "BenchLevelsObstacles.h"
#include "board/look/FxPool.h"
#include "board/turn/GameBoard.h"
#include "board/model/Level.h"
#include "board/look/TilePool.h"
#include "board/turn/Tile.h"
#include "board/view/BoardPresenter.h"
#include "board/view/FastBoardPresenter.h"
#include "mechanics/GameMechanics.h"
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
    board->SetMechanics(CreateBoardMechanics());
    board->SetPresenter(std::make_unique<BoardPresenter>(*board));
  }
  static eng::EngineOptions Options() {
    eng::EngineOptions o;
    o.seed = 7;
    return o;
  }
  void Load(const std::string& level = Level9x9()) {
    engine.resources().SetText("Levels/1", level);
    board->ResetLevelData(std::make_shared<Level>(Level::Load(1)));
  }
  eng::Engine engine;
  TilePool* tilePool = nullptr;
  FxPool* fxPool = nullptr;
  GameBoard* board = nullptr;
};

// The set-up alone: each iteration's level is read from its text with the clock stopped.
void BM_ResetLevelData9x9(benchmark::State& state) {
  Board b;
  b.engine.resources().SetText("Levels/1", Level9x9());
  for (auto _ : state) {
    state.PauseTiming();
    auto level = std::make_shared<Level>(Level::Load(1));
    state.ResumeTiming();
    b.board->ResetLevelData(std::move(level));
    benchmark::DoNotOptimize(b.board->tiles.data());
  }
}
BENCHMARK(BM_ResetLevelData9x9)->Unit(benchmark::kMicrosecond);

// A listing of a board it has not listed before: each iteration first exchanges two pieces of
// different colours in the top row, so that boards before and after the exchange alternate.
void BM_DetectPossibleSwaps9x9(benchmark::State& state) {
  Board b;
  b.Load();
  GameBoard& board = *b.board;
  int other = 1;
  auto colourAt = [&board](int i) { return board.cells.At(i)->GetComponent<Candy>()->color; };
  while (colourAt(other) == colourAt(0)) ++other;
  GameBoard::SwapLines lines;
  for (auto _ : state) {
    board.cells.Swap(0, other);
    auto swaps = board.DetectPossibleSwaps(lines);
    benchmark::DoNotOptimize(swaps.data());
  }
}
BENCHMARK(BM_DetectPossibleSwaps9x9)->Unit(benchmark::kMicrosecond);

// The same board listed again, as when a still board is published a second time: the listing
// checks the cells and every answer it used, and gives its last result.
void BM_DetectPossibleSwaps9x9Again(benchmark::State& state) {
  Board b;
  b.Load();
  GameBoard::SwapLines lines;
  for (auto _ : state) {
    auto swaps = b.board->DetectPossibleSwaps(lines);
    benchmark::DoNotOptimize(swaps.data());
  }
}
BENCHMARK(BM_DetectPossibleSwaps9x9Again)->Unit(benchmark::kMicrosecond);

// One player move per iteration on the bare board (no scene, no pointer: the swap is made on the
// grid): the first listed swap, played through the match pass, then frames until the board is
// still. Reports turns per second of wall time. The level is laid out again (the clock stopped)
// when no move is left and, when `relayEvery` is set, after that many turns, so that a level of
// mechanics keeps its mechanics on the board.
void BareBoardTurns(benchmark::State& state, bool fast, const std::string& level = Level9x9(), int relayEvery = 0) {
  Board b;
  GameBoard* board = b.board;
  if (fast) board->SetPresenter(std::make_unique<FastBoardPresenter>(*board));
  b.Load(level);
  long frames = 0;
  long blocks = 0;
  int turns = 0;
  auto blocksCounted = [board] {
    long n = 0;
    for (const auto& [type, count] : board->gameState.collectedSpecialBlocks) n += count;
    return n;
  };
  for (auto _ : state) {
    if (board->possibleSwaps.empty() || (relayEvery > 0 && ++turns % relayEvery == 0)) {
      state.PauseTiming();
      b.Load(level);
      state.ResumeTiming();
    }
    const long blocksBefore = blocksCounted();
    const GameBoard::Swap s = board->possibleSwaps.front();
    board->PlayerSwap(s.tileA, s.tileB, GameBoard::SwapKind::Listed);
    board->HandleMatches(true).Forget();
    const long start = b.engine.time().frameCount();
    b.engine.RunUntil([board] { return !board->flags.isGravityInProgress && !board->flags.inputLocked; }, 10000);
    frames += b.engine.time().frameCount() - start;
    blocks += blocksCounted() - blocksBefore;
  }
  const double iterations = static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["turns/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["frames/turn"] = static_cast<double>(frames) / iterations;
  // The block hits a turn counts (stage steps, firings, chain heads): what the mechanics had to do.
  state.counters["blocks/turn"] = static_cast<double>(blocks) / iterations;
}

void BM_BareBoardTurns9x9(benchmark::State& state) { BareBoardTurns(state, false); }
BENCHMARK(BM_BareBoardTurns9x9)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareBoardTurns9x9FastPresenter(benchmark::State& state) { BareBoardTurns(state, true); }
BENCHMARK(BM_BareBoardTurns9x9FastPresenter)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same turns on a 9 x 9 level of floor elements, layered blocks and collectables, chocolate,
// bomb gems and lilies, laid out again every 20 turns.
void BM_BareBoardTurns9x9Mechanics(benchmark::State& state) { BareBoardTurns(state, false, LevelMechanics9x9(), 20); }
BENCHMARK(BM_BareBoardTurns9x9Mechanics)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareBoardTurns9x9MechanicsFastPresenter(benchmark::State& state) {
  BareBoardTurns(state, true, LevelMechanics9x9(), 20);
}
BENCHMARK(BM_BareBoardTurns9x9MechanicsFastPresenter)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same turns on a 9 x 9 level of lamps, bonus, colour and rainbow tile generators, chains and
// movable rainbow tile generators, laid out again every 20 turns.
void BM_BareBoardTurns9x9Generators(benchmark::State& state) { BareBoardTurns(state, false, LevelGenerators9x9(), 20); }
BENCHMARK(BM_BareBoardTurns9x9Generators)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareBoardTurns9x9GeneratorsFastPresenter(benchmark::State& state) {
  BareBoardTurns(state, true, LevelGenerators9x9(), 20);
}
BENCHMARK(BM_BareBoardTurns9x9GeneratorsFastPresenter)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same turns on a 9 x 9 level of group and ordered obstacles, lilies, scarabs and drops,
// laid out again every 20 turns.
void BM_BareBoardTurns9x9Obstacles(benchmark::State& state) { BareBoardTurns(state, false, LevelObstacles9x9(), 20); }
BENCHMARK(BM_BareBoardTurns9x9Obstacles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareBoardTurns9x9ObstaclesFastPresenter(benchmark::State& state) {
  BareBoardTurns(state, true, LevelObstacles9x9(), 20);
}
BENCHMARK(BM_BareBoardTurns9x9ObstaclesFastPresenter)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_Kernel9x9(benchmark::State& state) { KernelTurns(state); }
BENCHMARK(BM_Kernel9x9)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
