// A level in play, headless. On the board with its display and in-level scene: the CPU time of
// one frame, idle and while a cascade settles. On the whole level scene as the game builds it
// (states, board, heads-up display, booster bar, hint, popups, the input and user-interface event
// systems): moves made through the pointer as a player makes them (press on a piece, drag onto
// its neighbour, release, one frame apart), with the default presenter at the engine's fixed step
// and with the fast presenter, counted per second of wall time beside the bare 9 x 9 kernel.

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchKernel.h"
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
#include "engine/render/RenderSystem.h"
#include "engine/storage/Settings.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "framework/FrameworkAnimations.h"
#include "flow/LevelScene.h"
#include "framework/UiBuilder.h"
#include "game/ZiraziRoravManager.h"
#include "tutorials/TutorialManager.h"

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

// The level scene of the game on the benchmark level, started and waiting for the first move.
struct LevelScene {
  explicit LevelScene(BoardPresentation presentation) : engine(Options()) {
    eng::log::SetMinimumLevel(eng::log::Level::Warn);
    eng::Prefs().Open(":memory:");
    eng::Prefs().SetInt("next_level", 1);  // a player past the first run
    engine.AddSystem<eng::RenderSystem>();
    engine.System<eng::TweenSystem>();
    engine.resources().SetText(Level::ResourceName(1), Level9x9());
    {
      eng::BuildScope scope;
      eng::GameObject::Create("GameManager")->AddComponent<ZiraziRoravManager>()->SetLastSelectedLevel(1);
    }
    RegisterTutorialTemplates();
    RegisterLevelScene({1, true, presentation});
    engine.scenes().LoadScene("LevelScene");
    // The board state and its in-level scene come with the switch to the level.
    engine.RunUntil([this] {
      scene = engine.scenes().FindObjectOfType<GameScene>();
      board = scene ? scene->gameBoard.get() : nullptr;
      return board != nullptr;
    }, 1000);
    if (!board) throw std::runtime_error("the level scene has no board");
    WaitForTheBoard();
  }
  static eng::EngineOptions Options() {
    eng::EngineOptions o;
    o.seed = 3;
    return o;
  }
  // The player may move: the level runs, no popup is open and the board is still.
  bool Ready() const {
    const GameBoard::TurnFlags& f = board->flags;
    return scene->gameStarted && !scene->gameFinished && !scene->HasOpenPopup() && !f.inputLocked &&
           !f.currentlySwapping && !f.isGravityInProgress && !f.currentlyAwarding;
  }
  void WaitForTheBoard() {
    if (!engine.RunUntil([this] { return Ready(); }, 10000)) throw std::runtime_error("the level did not start");
  }
  void Restart() {
    scene->RestartGame().Forget();
    WaitForTheBoard();
  }
  eng::Engine engine;
  GameScene* scene = nullptr;
  GameBoard* board = nullptr;
};

// One move per iteration: the first listed swap that is not blocked (else a colour bomb or two
// special pieces side by side), pressed, dragged and released one frame apart through the
// engine's input, then frames until the player may move again. A board without a move starts the
// level again with the clock stopped.
void MovesByPointer(benchmark::State& state, BoardPresentation presentation) {
  LevelScene l(presentation);
  auto& input = l.engine.System<eng::Input>();
  long frames = 0;
  GameBoard* board = l.board;
  // The first listed swap that is not blocked, else a colour bomb or a pair of special pieces.
  auto pick = [board](eng::GameObject*& from, eng::GameObject*& to) {
    for (const GameBoard::Swap& s : board->possibleSwaps)
      if (!board->isSwapBlocked(s)) {
        from = s.tileA;
        to = s.tileB;
        return true;
      }
    std::vector<eng::GameObject*> pair;
    if (!board->getHasPlayableColorBomb(pair) && !board->getHasBonusMatch(pair)) return false;
    from = pair[0];
    to = pair[1];
    return true;
  };
  for (auto _ : state) {
    eng::GameObject* from = nullptr;
    eng::GameObject* to = nullptr;
    while (!pick(from, to)) {
      state.PauseTiming();
      l.Restart();
      state.ResumeTiming();
    }
    auto screenOf = [board](eng::GameObject* go) {
      const eng::Vec3 p = board->mainCamera->WorldToScreenPoint(go->transform()->position());
      return eng::Vec2{p.x, p.y};
    };
    const eng::Vec2 a = screenOf(from), b = screenOf(to);
    const long start = l.engine.time().frameCount();
    input.InjectPointerDown(a);
    l.engine.Frame();
    input.InjectPointerMove(b);
    l.engine.Frame();
    input.InjectPointerUp(b);
    l.engine.Frame();
    l.engine.RunUntil([&l] { return l.Ready(); }, 10000);
    frames += l.engine.time().frameCount() - start;
  }
  state.counters["moves/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["frames/move"] =
      static_cast<double>(frames) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}

void BM_LevelSceneMovesByPointer(benchmark::State& state) { MovesByPointer(state, BoardPresentation::Animated); }
BENCHMARK(BM_LevelSceneMovesByPointer)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LevelSceneMovesByPointerFastPresenter(benchmark::State& state) {
  MovesByPointer(state, BoardPresentation::Instant);
}
BENCHMARK(BM_LevelSceneMovesByPointerFastPresenter)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_Kernel9x9(benchmark::State& state) { KernelTurns(state); }
BENCHMARK(BM_Kernel9x9)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
