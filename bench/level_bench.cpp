// A level in play, headless, with the board, its display and scene: the CPU time of one frame,
// idle and while a cascade settles, and whole moves made through the pointer as a player makes
// them (press on a piece, drag onto its neighbour, release), counted per second of wall time.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchLevels.h"
#include "board/look/FxPool.h"
#include "board/turn/GameBoard.h"
#include "board/scene/GameScene.h"
#include "board/hud/GameUi.h"
#include "board/hud/HudBuilder.h"
#include "board/model/Level.h"
#include "board/look/TilePool.h"
#include "board/view/BoardPresenter.h"
#include "mechanics/GameMechanics.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "framework/FrameworkAnimations.h"
#include "framework/UiBuilder.h"

namespace {

struct LevelInPlay {
  LevelInPlay() : engine(Options()) {
    eng::log::SetMinimumLevel(eng::log::Level::Warn);
    engine.System<eng::TweenSystem>();
    RegisterFrameworkAnimations();
    RegisterHudTemplates();
    eng::BuildScope scope;
    eng::GameObject* root = eng::GameObject::Create("CoreGameplay");
    eng::GameObject* cam = eng::GameObject::Create("BoardCamera", root);
    cam->transform()->SetPosition({0, 0, -10});
    eng::GameObject* boardObject = eng::GameObject::Create("Board", root);
    board = boardObject->AddComponent<GameBoard>();
    board->tilePool = BuildTilePool(boardObject);
    board->fxPool = BuildFxPool(boardObject);
    board->mainCamera = cam->AddComponent<eng::Camera>();
    board->SetMechanics(CreateBoardMechanics());
    board->SetPresenter(std::make_unique<BoardPresenter>(*board));
    scene = root->AddComponent<GameScene>();
    HudObjects hud = BuildGameUiCanvas(root);
    board->gameUi = hud.gameUi;
    board->gameScene = scene;
    scene->gameBoard = board;
    scene->gameUi = hud.gameUi;
    scene->canvas = ui::Canvas("Canvas", root, 20);
  }
  static eng::EngineOptions Options() {
    eng::EngineOptions o;
    o.seed = 3;
    return o;
  }
  void Load() {
    engine.resources().SetText("Levels/1", Level9x9());
    board->ResetLevelData(std::make_shared<Level>(Level::Load(1)));
    scene->gameStarted = true;
    engine.RunFrames(10);
  }
  eng::Engine engine;
  GameBoard* board = nullptr;
  GameScene* scene = nullptr;
};

void BM_LevelFrameIdle(benchmark::State& state) {
  LevelInPlay l;
  l.Load();
  for (auto _ : state) l.engine.Frame();
}
BENCHMARK(BM_LevelFrameIdle)->Unit(benchmark::kMicrosecond);

// Frames of settle passes: the bottom three rows are cleared again whenever the board is still, so
// every measured frame has pieces falling, refills, matches or effects under way.
void BM_LevelFrameDuringCascade(benchmark::State& state) {
  LevelInPlay l;
  l.Load();
  GameBoard* board = l.board;
  for (auto _ : state) {
    if (!board->flags.isGravityInProgress) {
      state.PauseTiming();
      for (int y = 6; y < 9; ++y)
        for (int x = 0; x < 9; ++x) board->ExplodeTile(board->GetTile(x, y), false);
      board->ApplyGravityAsync(0).Forget();
      state.ResumeTiming();
    }
    l.engine.Frame();
  }
}
BENCHMARK(BM_LevelFrameDuringCascade)->Unit(benchmark::kMicrosecond);

// One move per iteration: the first listed swap that is not blocked, pressed, dragged and released
// one frame apart through the engine's input, then frames until the board is still again.
void BM_LevelMoveByPointer(benchmark::State& state) {
  LevelInPlay l;
  l.Load();
  GameBoard* board = l.board;
  auto& input = l.engine.System<eng::Input>();
  auto screenOf = [board](eng::GameObject* go) {
    const eng::Vec3 p = board->mainCamera->WorldToScreenPoint(go->transform()->position());
    return eng::Vec2{p.x, p.y};
  };
  auto still = [board] {
    return !board->flags.isGravityInProgress && !board->flags.inputLocked && !board->flags.currentlySwapping;
  };
  long frames = 0;
  for (auto _ : state) {
    const GameBoard::Swap* swap = nullptr;
    for (const GameBoard::Swap& s : board->possibleSwaps)
      if (!board->isSwapBlocked(s)) {
        swap = &s;
        break;
      }
    if (!swap) {
      state.PauseTiming();
      l.Load();
      state.ResumeTiming();
      continue;
    }
    const eng::Vec2 a = screenOf(swap->tileA), b = screenOf(swap->tileB);
    const long start = l.engine.time().frameCount();
    input.InjectPointerDown(a);
    l.engine.Frame();
    input.InjectPointerMove(b);
    l.engine.Frame();
    input.InjectPointerUp(b);
    l.engine.Frame();
    l.engine.RunUntil(still, 10000);
    frames += l.engine.time().frameCount() - start;
  }
  state.counters["moves/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["frames/move"] =
      static_cast<double>(frames) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_LevelMoveByPointer)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
