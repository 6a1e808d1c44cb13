#include "AutoPlayer.h"

#include "autoplay/MoveScorer.h"
#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"
#include "board/model/Goal.h"
#include "board/scene/GameScene.h"
#include "flow/LevelPopups.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"

namespace {
GameScene* Scene() { return eng::Engine::Get().scenes().FindObjectOfType<GameScene>(); }
}  // namespace

void AutoPlayer::ChooseMove() {
  GameScene* scene = Scene();
  GameBoard* board = scene ? scene->gameBoard.get() : nullptr;
  if (!board || !board->mainCamera) return;
  const autoplay::Choice best = autoplay::ChooseMove(*board);
  if (!best) return;
  const Tile* ta = best.from->GetComponent<Tile>();
  const Tile* tb = best.to->GetComponent<Tile>();
  if (ta && tb) eng::log::Info("autoplay: ({}, {}) onto ({}, {}), worth {:.1f}", ta->x, ta->y, tb->x, tb->y, best.value);
  auto screenOf = [board](eng::GameObject* go) {
    const eng::Vec3 p = board->mainCamera->WorldToScreenPoint(go->transform()->position());
    return eng::Vec2{p.x, p.y};
  };
  const eng::Vec2 a = screenOf(best.from), b = screenOf(best.to);
  ax_ = a.x;
  ay_ = a.y;
  bx_ = b.x;
  by_ = b.y;
  step_ = 1;
}

void AutoPlayer::BeginFrame() {
  eng::Engine& engine = eng::Engine::Get();
  auto& input = engine.System<eng::Input>();
  GameScene* scene = Scene();
  if (!scene) return;
  GameBoard* board = scene->gameBoard.get();
  if (step_ > 0) {
    if (step_ == 1) input.InjectPointerDown({ax_, ay_});
    if (step_ == 2) input.InjectPointerMove({bx_, by_});
    if (step_ == 3) input.InjectPointerUp({bx_, by_});
    step_ = step_ == 3 ? 0 : step_ + 1;
    quietFrames_ = 0;
    return;
  }
  auto& scenes = engine.scenes();
  const bool won = scenes.FindObjectOfType<WinPopup>() != nullptr;
  const bool lost = scenes.FindObjectOfType<LosePopup>() || scenes.FindObjectOfType<NoMovesOrTimePopup>();
  if (won || lost) {
    if (!*result_) {
      result_ = won ? "won" : "lost";
      eng::log::Info("autoplay: level {} {} with {} moves left", scene->level ? scene->level->id : 0, result_,
                     board ? board->currentLimit : 0);
      if (board && board->level)
        for (const auto& g : board->level->goals)
          eng::log::Info("autoplay: goal {}: {} of {}", g->ToString(), g->Collected(board->gameState),
                         g->GetCount(*board->level));
    }
    // Let the popup settle on screen, then end the run.
    if (++endedFrames_ > 90) engine.RequestQuit();
    return;
  }
  const bool ready = scene->gameStarted && !scene->gameFinished && !scene->HasOpenPopup() && board &&
                     !board->flags.inputLocked && !board->flags.currentlySwapping && !board->flags.isGravityInProgress;
  quietFrames_ = ready ? quietFrames_ + 1 : 0;
  // A short pause between moves, as a person makes.
  if (quietFrames_ >= 10) ChooseMove();
}
