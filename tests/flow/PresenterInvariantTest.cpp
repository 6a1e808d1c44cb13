// The fast presenter plays the game the default presenter plays: every shipped level, started
// through the in-level scene and played by the same moves from the same seed, ends with the same
// board, score, goals, popup and stored progress, however little time the fast one lets pass.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "board/hud/GameUi.h"
#include "board/hud/HudBuilder.h"
#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "board/model/Level.h"
#include "board/model/LevelTile.h"
#include "board/popups/BoardPopups.h"
#include "board/scene/GameScene.h"
#include "board/turn/BombGem.h"
#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"
#include "board/view/BoardPresenter.h"
#include "board/view/FastBoardPresenter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "engine/tween/TweenSystem.h"
#include "flow/LevelPopups.h"
#include "framework/FrameworkAnimations.h"
#include "framework/UiBuilder.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"
#include "mechanics/GameMechanics.h"

namespace {

// The last level file of the numbered run from 1, read from the source tree (the parameters are
// made before any engine is).
int LastShippedLevel() {
  // Counts up from 1 and stops at the first number without a file: with 1, 2, 3 and 5 present it
  // returns 3, and with no file 1 it returns 0.
  int n = 0;
  while (std::filesystem::exists(test::SourceDir() / "resources" / "Levels" / (std::to_string(n + 1) + ".json"))) ++n;
  return n;
}

// Everything the rules leave behind, in a form that compares and prints.
std::string Outcome(GameBoard& board, GameScene& scene, int turns, int level) {
  std::ostringstream o;
  for (int y = 0; y < board.height(); ++y) {
    for (int x = 0; x < board.width(); ++x) {
      const eng::GameObject* go = board.GetTile(x, y);
      // One letter per cell: '_' for no tile, '#' for a tile that matches none of the kinds below.
      // The special pieces are looked up before Candy, so they are not written as a plain colour.
      // Their own colour is left out, and a red and a blue striped candy look the same here.
      char c = '_';
      if (go && go->GetComponent<ColorBomb>())
        c = '*';
      else if (const auto* s = go ? go->GetComponent<StripedCandy>() : nullptr)
        c = s->direction == StripeDirection::Horizontal ? 'h' : 'v';
      else if (go && go->GetComponent<WrappedCandy>())
        c = 'w';
      else if (go && go->GetComponent<BombGem>())
        c = 'g';
      else if (const auto* candy = go ? go->GetComponent<Candy>() : nullptr)
        c = "BGOPRY"[static_cast<int>(candy->color)];
      else if (go)
        c = '#';
      o << c;
    }
    o << '/';
  }
  const GameState& s = board.gameState;
  o << "\nscore " << s.score << " moves " << board.currentLimit << " turns " << turns << " finished "
    << scene.gameFinished;
  // Colours are written with their number and their count, zero counts included, in the order the
  // container gives them.
  for (const auto& [colour, n] : s.collectedCandies) o << " c" << static_cast<int>(colour) << "=" << n;
  // The mechanics' tallies, and the floor of every cell.
  for (const auto& [kind, n] : s.collectedElements) o << (n ? " e" + std::to_string(static_cast<int>(kind)) + "=" + std::to_string(n) : "");
  // Kinds with a count of zero are skipped, so a tally that holds a zero entry equals one that has
  // no entry at all.
  for (const auto& [kind, n] : s.collectedSpecialBlocks) o << (n ? " b" + std::to_string(static_cast<int>(kind)) + "=" + std::to_string(n) : "");
  for (const auto& [kind, n] : s.collectedCollectables) o << (n ? " k" + std::to_string(static_cast<int>(kind)) + "=" + std::to_string(n) : "");
  o << "\nfloor ";
  // A missing cell is written like a cell without an element.
  for (const auto& cell : board.level->tiles) o << static_cast<int>(cell ? cell->elementType : ElementType::None) << ',';
  o << "\ngoals";
  for (auto& g : board.level->goals) o << ' ' << g->IsComplete(board.gameState, *board.level);
  auto& scenes = eng::Engine::Get().scenes();
  // Part of the outcome because it tells how the level ended; the word stays empty when none of
  // the three popups is open.
  o << "\npopup " << (scenes.FindObjectOfType<WinPopup>() ? "win" : "") << (scenes.FindObjectOfType<LosePopup>() ? "lose" : "")
    << (scenes.FindObjectOfType<NoMovesOrTimePopup>() ? "moves" : "");
  // Read back from the stored keys rather than from the scene, so a result that was shown but not
  // saved makes a difference.
  o << "\nstored next " << StoredKeys::NextLevel() << " last " << StoredKeys::LastPlayedLevel() << " stars "
    << StoredKeys::LevelStars(level) << " score " << StoredKeys::LevelScore(level) << " streak "
    << StoredKeys::WinStreakStep() << " attempts " << StoredKeys::LevelAttempts();
  return o.str();
}

// One headless level scene with its game manager, played by the first possible move each turn.
class Game {
 public:
  // Builds engine, manager, board, HUD and scene by hand, in the order they need each other. Apart
  // from the presenter, two games with the same level and seed are set up identically, so a
  // difference in outcome comes from the presenter.
  Game(int level, unsigned seed, bool fast) : engine_(Options(seed)) {
    eng::log::SetMinimumLevel(eng::log::Level::Warn);
    // The settings live in memory, so each game starts without stored progress and the first
    // game's stars cannot reach the second's outcome.
    eng::Prefs().Open(":memory:");
    engine_.System<eng::TweenSystem>();
    RegisterFrameworkAnimations();
    RegisterHudTemplates();
    RegisterBoardPopups();
    RegisterLevelPopups();
    eng::BuildScope scope;
    manager_ = eng::GameObject::Create("GameManager")->AddComponent<ZiraziRoravManager>();
    manager_->SetLastSelectedLevel(level);
    eng::GameObject* root = eng::GameObject::Create("Board");
    board_ = root->AddComponent<GameBoard>();
    board_->tilePool = BuildTilePool(root);
    board_->fxPool = BuildFxPool(root);
    eng::GameObject* cam = eng::GameObject::Create("BoardCamera");
    cam->transform()->SetPosition({0, 0, -10});
    board_->mainCamera = cam->AddComponent<eng::Camera>();
    HudObjects hud = BuildGameUiCanvas();
    board_->gameUi = hud.gameUi;
    board_->SetMechanics(CreateBoardMechanics());
    // The one place where the two kinds of game differ.
    if (fast)
      board_->SetPresenter(std::make_unique<FastBoardPresenter>(*board_));
    else
      board_->SetPresenter(std::make_unique<BoardPresenter>(*board_));
    scene_ = eng::GameObject::Create("Scene")->AddComponent<GameScene>();
    scene_->canvas = ui::Canvas("Canvas", nullptr, 20);
    scene_->gameBoard = board_;
    scene_->gameUi = hud.gameUi;
    scene_->fxPool = board_->fxPool;
    // Scene and board refer to each other; the scene has its board from above, and this closes the
    // circle.
    board_->gameScene = scene_;
    level_ = level;
  }

  // Starts the level and makes up to maxTurns moves, each once the board is ready, then lets the
  // end play out and returns the outcome as text. The turn count is part of that text, so a game
  // that stops earlier than the other is noticed.
  std::string Play(int maxTurns) {
    EXPECT_TRUE(Level::Exists(level_));
    // Not awaited: the start goes on while the frames below run, and the task is held until Play
    // returns.
    eng::Task<void> start = scene_->StartCoreGameplay();
    int turns = 0;
    for (; turns < maxTurns; ++turns) {
      // Ends the play when the level is over, or when the board does not become ready within the
      // limit. The loop is then left before the turn is counted.
      if (!engine_.RunUntil([&] { return Ready() || scene_->gameFinished; }, 5000) || scene_->gameFinished) break;
      const GameBoard::Swap* move = nullptr;
      // The move chosen depends on the order of possibleSwaps, so both presenters must lead to the
      // same list in the same order, or the games part here.
      for (const auto& s : board_->possibleSwaps)
        if (!board_->isSwapBlocked(s)) {
          move = &s;
          break;
        }
      // No usable move on a ready board ends the play too.
      if (!move) break;
      board_->TrySwap(move->tileA, move->tileB);
    }
    // The level's end plays out: the bonus, the popup and what the win stores.
    auto ended = [&] {
      auto& scenes = engine_.scenes();
      const bool popup = scenes.FindObjectOfType<WinPopup>() || scenes.FindObjectOfType<LosePopup>() ||
                         scenes.FindObjectOfType<NoMovesOrTimePopup>();
      // A popup alone is not the end: while awarding or gravity goes on, score and board can still
      // change.
      return popup && !board_->flags.currentlyAwarding && !board_->flags.isGravityInProgress;
    };
    // The result is not checked. If the turns run out with the level still open, no popup comes,
    // the wait stops at its limit and the board is compared as it stands.
    engine_.RunUntil(ended, 20000);
    engine_.RunFrames(30);
    return Outcome(*board_, *scene_, turns, level_);
  }

 private:
  static eng::EngineOptions Options(unsigned seed) {
    eng::EngineOptions o;
    o.seed = seed;
    o.screen.width = 1080;
    o.screen.height = 1920;
    return o;
  }
  // True when the next move can be made: the level runs, no popup is open, input is unlocked, and
  // no swap, fall or award is under way. A move tried earlier could meet a half-finished turn.
  bool Ready() const {
    const GameBoard::TurnFlags& f = board_->flags;
    return scene_->gameStarted && !scene_->gameFinished && !scene_->HasOpenPopup() && !f.inputLocked &&
           !f.currentlySwapping && !f.isGravityInProgress && !f.currentlyAwarding;
  }

  // The pointers below refer to components living in this engine's scenes, and nothing here
  // deletes them.
  eng::Engine engine_;
  ZiraziRoravManager* manager_ = nullptr;
  GameBoard* board_ = nullptr;
  GameScene* scene_ = nullptr;
  int level_ = 1;
};

class PresenterInvariant : public ::testing::TestWithParam<int> {};

// The parameter is the level number. Each seed is played twice, by the default and by the fast
// presenter, for at most 60 turns.
TEST_P(PresenterInvariant, TheFastPresenterPlaysTheSameGame) {
  const int level = GetParam();
  for (unsigned seed : {1u, 77u, 2024u}) {
    std::string timed, fast;
    {
      // Each game has its own block, so its engine is gone before the next one is made. Outcome
      // reads the scenes through the global Engine::Get(), which has to mean the game just played.
      Game game(level, seed, false);
      timed = game.Play(60);
    }
    {
      Game game(level, seed, true);
      fast = game.Play(60);
    }
    EXPECT_EQ(timed, fast) << "level " << level << ", seed " << seed;
  }
}

// The end of a Range is not included: this one covers levels 1 to 67, the next 68 to 80. The tests
// are named after the level, for example Level12, so a failing level can be run alone by a filter.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, PresenterInvariant, ::testing::Range(1, 68),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
INSTANTIATE_TEST_SUITE_P(GroupAndMovingPieces, PresenterInvariant, ::testing::Range(68, 81),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
// The mixed levels, up to the last file shipped.
INSTANTIATE_TEST_SUITE_P(MixedLevels, PresenterInvariant, ::testing::Range(81, LastShippedLevel() + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
