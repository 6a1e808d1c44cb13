/*
 * Takes a running level to its end, one step per frame. BeginFrame waits for the board to be at
 * rest, has ChooseMove turn the best move into two screen points, then spends the next three
 * frames injecting a press, a move and a release at them. Once an end popup appears it records the
 * result, and from then on GoOn decides when to quit, pressing popup buttons through Press on the
 * way. step_, quietFrames_, endedFrames_ and pressed_ carry this progress from one frame to the
 * next.
 */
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
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/StateManager.h"

namespace {
GameScene* Scene() { return eng::Engine::Get().scenes().FindObjectOfType<GameScene>(); }

// Depth-first search that tests the root itself before its children, so the first match in child
// order wins when a name occurs twice.
eng::GameObject* FindNamed(eng::GameObject* root, const char* name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  for (const auto& child : root->children())
    if (eng::GameObject* found = FindNamed(child.get(), name)) return found;
  return nullptr;
}

template <class T>
eng::GameObject* Open() {
  // Popups that are already closing are passed over, so a button is not pressed a second time
  // while its popup goes away.
  for (T* p : eng::Engine::Get().scenes().FindObjectsOfType<T>())
    if (!p->isClosing()) return p->gameObject();
  return nullptr;
}
}  // namespace

void AutoPlayer::ChooseMove() {
  GameScene* scene = Scene();
  GameBoard* board = scene ? scene->gameBoard.get() : nullptr;
  if (!board || !board->mainCamera) return;
  const autoplay::Choice best = autoplay::ChooseMove(*board);
  // With no move to make, step_ stays 0 and quietFrames_ keeps its count, so the search runs again
  // on the next ready frame.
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

bool AutoPlayer::Press(eng::GameObject* popup, const char* button) {
  eng::GameObject* target = FindNamed(popup, button);
  if (!target) return false;
  // The layout is brought up to date first, because the click point is the middle of the button's
  // corners: (100, 200) and (300, 260) give (200, 230).
  eng::Canvas::ForceUpdateCanvases();
  eng::Vec2 c[4];
  eng::RectTransform::Of(target)->GetWorldCorners(c);
  eng::Engine::Get().System<eng::Input>().InjectClick({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
  eng::log::Info("autoplay: presses {}", button);
  ++pressed_;
  // Restarts the wait of 90 frames for whatever follows this press.
  endedFrames_ = 0;
  return true;
}

bool AutoPlayer::GoOn() {
  if (then.empty()) return true;
  if (eng::GameObject* win = Open<WinPopup>()) {
    Press(win, "MenuButton");
    return false;
  }
  if (eng::GameObject* moves = Open<NoMovesOrTimePopup>()) {
    Press(moves, "ExitButton");
    return false;
  }
  if (eng::GameObject* lose = Open<LosePopup>()) {
    if (then == "giveup") return true;
    Press(lose, "CloseButton");
    return false;
  }
  StateManager* states = StateManager::Instance.get();
  const auto* active = states && !states->isSwitching() ? states->ActiveState() : nullptr;
  // The map ends the run only after at least one button press and once no state switch is under
  // way.
  if (pressed_ == 0 || !active || active->name != "levels") return false;
  eng::log::Info("autoplay: on the level map");
  return true;
}

void AutoPlayer::BeginFrame() {
  eng::Engine& engine = eng::Engine::Get();
  auto& input = engine.System<eng::Input>();
  if (*result_) {
    // Let each popup settle on screen, then press on or end the run.
    if (++endedFrames_ > 90 && GoOn()) engine.RequestQuit();
    return;
  }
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
    result_ = won ? "won" : "lost";
    eng::log::Info("autoplay: level {} {} with {} moves left", scene->level ? scene->level->id : 0, result_,
                   board ? board->currentLimit : 0);
    if (board && board->level)
      for (const auto& g : board->level->goals)
        eng::log::Info("autoplay: goal {}: {} of {}", g->ToString(), g->Collected(board->gameState),
                       g->GetCount(*board->level));
    return;
  }
  const bool ready = scene->gameStarted && !scene->gameFinished && !scene->HasOpenPopup() && board &&
                     !board->flags.inputLocked && !board->flags.currentlySwapping && !board->flags.isGravityInProgress;
  // One frame that is not ready sets the count back to 0, so the 10 frames must come in a row.
  quietFrames_ = ready ? quietFrames_ + 1 : 0;
  // A short pause between moves, as a person makes.
  if (quietFrames_ >= 10) ChooseMove();
}
