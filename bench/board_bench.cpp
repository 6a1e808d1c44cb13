// The board's hot paths: laying a 9 x 9 level out, listing its possible moves, and whole turns
// played headless: with the default presenter (swap to still, animations included, frames run at
// the engine's fixed step), with the fast presenter (no waits: the turn settles inside the swap),
// each on a plain level and on one holding the first mechanics,
// and, for scale, a bare 9 x 9 kernel of plain colours (swap, detect, clear, fall, refill).

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <string>

#include "BenchLevels.h"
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

// One player move per iteration on the bare board (no scene, no pointer: the swap is made on the
// grid): the first listed swap, played through the match pass, then frames until the board is
// still. Reports turns per second of wall time. The level is laid out again (the clock stopped)
// when no move is left and, when `relayEvery` is set, after that many turns, so that a level of
// mechanics keeps its mechanics on the board.
void HeadlessTurns(benchmark::State& state, bool fast, const std::string& level = Level9x9(), int relayEvery = 0) {
  Board b;
  GameBoard* board = b.board;
  if (fast) board->SetPresenter(std::make_unique<FastBoardPresenter>(*board));
  b.Load(level);
  long frames = 0;
  int turns = 0;
  for (auto _ : state) {
    if (board->possibleSwaps.empty() || (relayEvery > 0 && ++turns % relayEvery == 0)) {
      state.PauseTiming();
      b.Load(level);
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

void BM_HeadlessTurns9x9(benchmark::State& state) { HeadlessTurns(state, false); }
BENCHMARK(BM_HeadlessTurns9x9)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HeadlessTurns9x9FastPresenter(benchmark::State& state) { HeadlessTurns(state, true); }
BENCHMARK(BM_HeadlessTurns9x9FastPresenter)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same turns on a 9 x 9 level of floor elements, layered blocks and collectables, chocolate,
// bomb gems and lilies, laid out again every 20 turns.
void BM_HeadlessTurns9x9Mechanics(benchmark::State& state) { HeadlessTurns(state, false, LevelMechanics9x9(), 20); }
BENCHMARK(BM_HeadlessTurns9x9Mechanics)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HeadlessTurns9x9MechanicsFastPresenter(benchmark::State& state) {
  HeadlessTurns(state, true, LevelMechanics9x9(), 20);
}
BENCHMARK(BM_HeadlessTurns9x9MechanicsFastPresenter)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The least a turn can cost: a 9 x 9 grid of colours, no objects, no mechanics. A turn swaps the
// first pair that makes a line, then clears every line of three or more, lets the columns fall and
// refills from the top until no line is left.
class Kernel {
 public:
  static constexpr int N = 9;
  explicit Kernel(uint32_t seed) : rng_(seed) {
    for (int& c : cells_) c = Draw();
    Settle();
  }
  bool Turn() {
    for (int y = 0; y < N; ++y)
      for (int x = 0; x < N; ++x)
        for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
          if (x + dx >= N || y + dy >= N) continue;
          std::swap(At(x, y), At(x + dx, y + dy));
          if (Lines()) {
            Settle();
            return true;
          }
          std::swap(At(x, y), At(x + dx, y + dy));
        }
    return false;
  }
  void Reset() {
    for (int& c : cells_) c = Draw();
    Settle();
  }

 private:
  int& At(int x, int y) { return cells_[static_cast<size_t>(x + y * N)]; }
  int Draw() {
    rng_ = rng_ * 1664525u + 1013904223u;
    return static_cast<int>((rng_ >> 16) % 6);
  }
  // Marks the cells of every line of three or more; true when there is one.
  bool Lines() {
    bool any = false;
    marked_.fill(false);
    for (int y = 0; y < N; ++y)
      for (int x = 0; x < N; ++x) {
        const int c = At(x, y);
        if (x + 2 < N && At(x + 1, y) == c && At(x + 2, y) == c) {
          any = true;
          for (int i = x; i < N && At(i, y) == c; ++i) marked_[static_cast<size_t>(i + y * N)] = true;
        }
        if (y + 2 < N && At(x, y + 1) == c && At(x, y + 2) == c) {
          any = true;
          for (int j = y; j < N && At(x, j) == c; ++j) marked_[static_cast<size_t>(x + j * N)] = true;
        }
      }
    return any;
  }
  void Settle() {
    while (Lines())
      for (int x = 0; x < N; ++x) {
        int write = N - 1;
        for (int y = N - 1; y >= 0; --y)
          if (!marked_[static_cast<size_t>(x + y * N)]) At(x, write--) = At(x, y);
        while (write >= 0) At(x, write--) = Draw();
      }
  }
  uint32_t rng_;
  std::array<int, N * N> cells_{};
  std::array<bool, N * N> marked_{};
};

void BM_Kernel9x9(benchmark::State& state) {
  Kernel k(7);
  for (auto _ : state) {
    if (!k.Turn()) k.Reset();
  }
  state.counters["turns/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Kernel9x9)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
