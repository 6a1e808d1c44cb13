// Whole turns on a 9 x 9 level of the 2x2 blocks (colour unbreakable box, big bomb box, syrup,
// new multilayer collectable and lamp generators, multi-colour box) and colour boxes, beside the
// same turns on the plain 9 x 9 board: what the blocks' hooks (parent look-ups, the once-a-turn
// steps, the releases and the big bomb box's sweep of the board) add to a turn. The level is laid
// out again every few turns, off the clock, so that the blocks stand on the board for the turns
// measured.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "BenchLevels.h"
#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "board/model/Level.h"
#include "board/turn/GameBoard.h"
#include "board/view/BoardPresenter.h"
#include "board/view/FastBoardPresenter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "mechanics/GameMechanics.h"

namespace {

// The blocks' level: rows of letters, '.' a random candy, the other letters a block's cells.
std::string Level9x9Blocks() {
  const char* rows[9] = {".........", ".........", "..1...3..", "ss.....mm", "ss.....mm",
                         "...bb....", "nn.bb..ll", "nn.rr..ll", "...rr...."};
  auto block = [](const char* type) {
    return std::string("{\"$type\":\"Quorvane.Game.Common.SpecialBlockTile\",\"type\":\"") + type + "\"}";
  };
  std::string cells;
  for (const char* row : rows)
    for (const char* c = row; *c; ++c) {
      std::string cell;
      switch (*c) {
        case 's': cell = block("SyrupGenerator"); break;
        case 'm': cell = block("MultiColorBox"); break;
        case 'b': cell = block("BigBombBox"); break;
        case 'n': cell = block("NMCollectableGenerator"); break;
        case 'l': cell = block("LampGenerator"); break;
        case 'r': cell = block("UnbreakableCollectionRed"); break;
        case '1': cell = block("ColorBoxRed2"); break;
        case '3': cell = block("ColorBoxBlue2"); break;
        default: cell = "{\"$type\":\"Quorvane.Game.Common.CandyTile\",\"type\":\"RandomCandy\"}";
      }
      cells += (cells.empty() ? "" : ",") + cell;
    }
  return "{\"id\":1,\"width\":9,\"height\":9,\"limit\":1000000,\"availableColors\":[\"Blue\",\"Green\",\"Orange\","
         "\"Purple\",\"Red\",\"Yellow\"],\"score1\":1,\"score2\":2,\"score3\":3,\"unbreakable4x4Count\":[0,0,0,0,30,0],"
         "\"multicolorBoxColors\":[\"Red\",\"Blue\",\"Green\",\"Yellow\"],"
         "\"goals\":[{\"$type\":\"Quorvane.Game.Common.ReachScoreGoal\",\"score\":100000000}],\"tiles\":[" +
         cells + "]}";
}

struct Board {
  explicit Board(bool fast) : engine(Options()) {
    eng::log::SetMinimumLevel(eng::log::Level::Warn);
    engine.System<eng::TweenSystem>();
    eng::BuildScope scope;
    eng::GameObject* root = eng::GameObject::Create("Board");
    board = root->AddComponent<GameBoard>();
    board->tilePool = BuildTilePool(root);
    board->fxPool = BuildFxPool(root);
    board->SetMechanics(CreateBoardMechanics());
    if (fast)
      board->SetPresenter(std::make_unique<FastBoardPresenter>(*board));
    else
      board->SetPresenter(std::make_unique<BoardPresenter>(*board));
  }
  static eng::EngineOptions Options() {
    eng::EngineOptions o;
    o.seed = 7;
    return o;
  }
  void Load(const std::string& json) {
    engine.resources().SetText("Levels/1", json);
    board->ResetLevelData(std::make_shared<Level>(Level::Read(1)));
  }
  eng::Engine engine;
  GameBoard* board = nullptr;
};

// Turns laid out again after this many, while the blocks still stand.
constexpr int kTurnsPerLayout = 10;

// One player move per iteration: the lowest listed swap through the match pass, then frames until
// the board is still. Reports turns per second of wall time, frames per turn and how many blocks
// went off (released, opened or broken) per turn.
void Turns(benchmark::State& state, const std::string& level, bool fast) {
  Board b(fast);
  GameBoard* board = b.board;
  b.Load(level);
  int sinceLayout = 0;
  long frames = 0;
  long blocksGone = 0;
  auto gone = [board] {
    long n = 0;
    for (const auto& [type, count] : board->gameState.collectedSpecialBlocks) n += count;
    return n;
  };
  for (auto _ : state) {
    if (board->possibleSwaps.empty() || sinceLayout == kTurnsPerLayout) {
      state.PauseTiming();
      blocksGone += gone();
      b.Load(level);
      sinceLayout = 0;
      state.ResumeTiming();
    }
    // The lowest listed swap: the blocks stand in the lower rows.
    GameBoard::Swap s = board->possibleSwaps.front();
    int lowest = -1;
    for (const GameBoard::Swap& c : board->possibleSwaps) {
      const int row = board->IndexOf(c.tileA) / board->width();
      if (row > lowest) {
        lowest = row;
        s = c;
      }
    }
    board->PlayerSwap(s.tileA, s.tileB, GameBoard::SwapKind::Listed);
    board->HandleMatches(true).Forget();
    const long start = b.engine.time().frameCount();
    b.engine.RunUntil([board] { return !board->flags.isGravityInProgress && !board->flags.inputLocked; }, 10000);
    frames += b.engine.time().frameCount() - start;
    ++sinceLayout;
  }
  state.counters["turns/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  blocksGone += gone();
  state.counters["blocks/turn"] = static_cast<double>(blocksGone) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["frames/turn"] = static_cast<double>(frames) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}

void BM_Turns9x9Plain(benchmark::State& state) { Turns(state, Level9x9(), false); }
BENCHMARK(BM_Turns9x9Plain)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Turns9x9Blocks2x2(benchmark::State& state) { Turns(state, Level9x9Blocks(), false); }
BENCHMARK(BM_Turns9x9Blocks2x2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Turns9x9PlainFastPresenter(benchmark::State& state) { Turns(state, Level9x9(), true); }
BENCHMARK(BM_Turns9x9PlainFastPresenter)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_Turns9x9Blocks2x2FastPresenter(benchmark::State& state) { Turns(state, Level9x9Blocks(), true); }
BENCHMARK(BM_Turns9x9Blocks2x2FastPresenter)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
