#include "AutoPlayer.h"

#include <map>

#include "board/turn/GameBoard.h"
#include "board/scene/GameScene.h"
#include "board/model/Goal.h"
#include "board/turn/Tile.h"
#include "flow/LevelPopups.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/StateManager.h"

namespace {
GameScene* Scene() { return eng::Engine::Get().scenes().FindObjectOfType<GameScene>(); }

eng::GameObject* FindNamed(eng::GameObject* root, const char* name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  for (const auto& child : root->children())
    if (eng::GameObject* found = FindNamed(child.get(), name)) return found;
  return nullptr;
}

template <class T>
eng::GameObject* Open() {
  for (T* p : eng::Engine::Get().scenes().FindObjectsOfType<T>())
    if (!p->isClosing()) return p->gameObject();
  return nullptr;
}

// How much a cleared line helps: pieces of colours that goals still ask for count most.
int Value(const GameBoard& board, const std::vector<eng::GameObject*>& line) {
  std::map<CandyColor, int> wanted;
  for (auto& g : board.level->goals)
    if (auto* c = dynamic_cast<const CollectCandyGoal*>(g.get()))
      wanted[c->candyType] = std::max(0, c->amount - board.gameState.collectedCandies.at(c->candyType));
  int value = 0;
  for (eng::GameObject* go : line) {
    const Candy* c = go ? go->GetComponent<Candy>() : nullptr;
    value += 1 + (c && wanted[c->color] > 0 ? 10 : 0);
  }
  return value + static_cast<int>(line.size() >= 4) * 20;
}
}  // namespace

bool AutoPlayer::Press(eng::GameObject* popup, const char* button) {
  eng::GameObject* target = FindNamed(popup, button);
  if (!target) return false;
  eng::Canvas::ForceUpdateCanvases();
  eng::Vec2 c[4];
  eng::RectTransform::Of(target)->GetWorldCorners(c);
  eng::Engine::Get().System<eng::Input>().InjectClick({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
  eng::log::Info("autoplay: presses {}", button);
  ++pressed_;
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
  if (pressed_ == 0 || !active || active->name != "levels") return false;
  eng::log::Info("autoplay: on the level map");
  return true;
}

void AutoPlayer::ChooseMove() {
  GameScene* scene = Scene();
  GameBoard* board = scene ? scene->gameBoard.get() : nullptr;
  if (!board || !board->mainCamera) return;
  GameBoard::SwapLines lines;
  const auto swaps = board->DetectPossibleSwaps(lines);
  const GameBoard::Swap* best = nullptr;
  int bestValue = -1;
  size_t line = 0;
  for (const auto& s : swaps) {
    if (board->isSwapBlocked(s)) continue;
    const int v = line < lines.size() ? Value(*board, lines[line]) : 0;
    ++line;
    if (v > bestValue) {
      bestValue = v;
      best = &s;
    }
  }
  eng::GameObject* from = best ? best->tileA : nullptr;
  eng::GameObject* to = best ? best->tileB : nullptr;
  if (!from) {
    // No line to make: a colour bomb with its neighbour, or two special pieces side by side, are
    // moves too (and may be the only ones left).
    std::vector<eng::GameObject*> pair;
    if (board->getHasPlayableColorBomb(pair) || board->getHasBonusMatch(pair)) {
      from = pair[0];
      to = pair[1];
    }
  }
  if (!from || !to) return;
  auto screenOf = [board](eng::GameObject* go) {
    const eng::Vec3 p = board->mainCamera->WorldToScreenPoint(go->transform()->position());
    return eng::Vec2{p.x, p.y};
  };
  const eng::Vec2 a = screenOf(from), b = screenOf(to);
  ax_ = a.x;
  ay_ = a.y;
  bx_ = b.x;
  by_ = b.y;
  step_ = 1;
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
    eng::log::Info("autoplay: level {} {}", scene->level ? scene->level->id : 0, result_);
    return;
  }
  const bool ready = scene->gameStarted && !scene->gameFinished && !scene->HasOpenPopup() && board &&
                     !board->flags.inputLocked && !board->flags.currentlySwapping && !board->flags.isGravityInProgress;
  quietFrames_ = ready ? quietFrames_ + 1 : 0;
  // A short pause between moves, as a person makes.
  if (quietFrames_ >= 10) ChooseMove();
}
