// The settle loop, every rule of a turn after the swap in one place: falls and refills, the match
// passes of a cascade, the conveyor, the bottom collection, the mechanics' turn hooks, the no-move
// check and the end-of-level check.

#include <algorithm>

#include "board/api/BoardListener.h"
#include "board/look/FxPool.h"
#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

namespace {

bool IsBlocker(const eng::GameObject* go) { return go && go->GetComponent<SpecialBlock>(); }

}  // namespace

// ---------------------------------------------------------------- fall and refill

float GameBoard::getGravityFallSpeed() {
  float v = gameConfig->gravityFallSpeed - 0.05f * static_cast<float>(autoCombinationStep - 1);
  if (!(v > 0.25f)) v = 0.25f;
  eng::log::Debug("getGravityFallSpeed {}", v);
  return v;
}

bool GameBoard::ApplyGravityInternal() {
  const int w = width(), h = height();
  const float fallTime = getGravityFallSpeed();
  auto hole = [this](int idx) {
    const LevelTile* cell = LevelCell(idx);
    return cell && cell->kind() == LevelTileKind::HoleTile;
  };
  IBoardPresenter& show = presenter();
  bool changed = false;
  show.FallsBegin();

  // Every piece falls to the lowest free cell above the first blocker below it.
  for (int x = 0; x < w; ++x)
    for (int n = h - 1; n >= 0; --n) {
      eng::GameObject* piece = cells.At(x, n);
      if (!piece || IsBlocker(piece)) continue;
      int candidate = -1;
      for (int r = n; r < h; ++r) {
        eng::GameObject* at = cells.At(x, r);
        if (IsBlocker(at)) break;
        if (!at && !hole(x + r * w)) candidate = r;
      }
      if (candidate < 0) continue;
      changed = true;
      // The piece's own cell follows the grid at once, so that nothing reads a stale row while
      // it falls.
      cells.Take(x + n * w);
      cells.Put(piece, x, candidate);
      show.Fall(piece, tilePositions[static_cast<size_t>(x + candidate * w)], fallTime);
    }

  // New pieces drop in from above the top of each column, down to its first blocker.
  for (int x = 0; x < w; ++x) {
    int free = 0;
    for (int row = 0; row < h; ++row) {
      eng::GameObject* at = cells.At(x, row);
      if (IsBlocker(at)) break;
      if (!at && !hole(x + row * w)) ++free;
    }
    if (free == 0) continue;
    for (int row = 0; row < h; ++row) {
      const int idx = x + row * w;
      if (IsBlocker(cells.At(idx))) break;
      if (cells.At(idx) || hole(idx)) continue;
      eng::GameObject* piece = CreateTile(x, row, true, false);
      const eng::Vec3 top = tilePositions[static_cast<size_t>(x)];
      show.DropIn(piece, {top.x, top.y + tileH * static_cast<float>(free), top.z}, tilePositions[static_cast<size_t>(idx)],
                  fallTime);
      --free;
      cells.Put(idx, piece);
      changed = true;
    }
  }

  for (IDestroyAllGoalMechanic* m : index_.destroyAllGoals) m->UpdateAfterFall(this);
  return changed;
}

// ---------------------------------------------------------------- the settle loop

float GameBoard::LargestDelayAfterDestroy() {
  float d = 0;
  for (auto* m : index_.delayAfterDestroy) d = std::max(d, m->DelayAfterDestroy());
  return d;
}

eng::Task<void> GameBoard::ApplyGravityAsync(float delay, eng::CancellationToken token) {
  eng::Ref<GameBoard> self(this);
  const int run = runId_;
  // Every wait here also ends when the level goes.
  auto linked = eng::CancellationTokenSource::CreateLinked(token, RunToken());
  const eng::CancellationToken cancel = linked.Token();
  const eng::CancellationToken levelGone = RunToken();
  // A chain of passes ends with one end-of-level check, in its last pass: the check a pass that
  // matched would make once the passes after it are done could only repeat what that one found.
  bool relistAtEnd = false;
  try {
    for (;;) {
      flags.isGravityInProgress = true;
      ++autoCombinationStep;
      flags.inputLocked = true;
      selectedTile = nullptr;

      co_await pace().Wait(delay, cancel);
      const bool fell = ApplyGravityInternal();
      RelistPossibleSwaps();
      if (fell) co_await pace().Wait(gameConfig->applyGravityDelay, cancel);

      if (flags.currentlyAwarding) {
        // While the bonus is awarded no hook runs and nothing matches: the bonus fires the next
        // candy after this check.
        if (IBoardListener* scene = listener()) co_await scene->OnTurnEnded(bonusRushCounter);
        if (self) flags.isGravityInProgress = false;
        break;
      }

      for (IBeforeHandleMatch* m : index_.beforeHandleMatch) m->onBeforeHandleMatch(this);
      float matchDelay = 0;
      if (MatchPass(false, matchDelay)) {
        delay = matchDelay;
        continue;
      }

      bool refilled = co_await FillEmptyTiles();
      if (!self) co_return;
      if (!flags.isTransporterProcessed && currentLimit >= 1) {
        if (transporterController) {
          const bool moved = co_await transporterController->Step(this);
          refilled = refilled || moved;
        }
        flags.isTransporterProcessed = true;
      }
      bool bottomCollected = CheckCollectables();
      bool recheck = false;
      if (!refilled && !bottomCollected) {
        // Every mechanic is asked, also after one has asked for another pass.
        for (ICheckBeforeTurnEnd* m : index_.checkBeforeTurnEnd) {
          const bool again = co_await m->CheckBeforeTurnEnd(this);
          recheck = recheck || again;
        }
      }
      if (!refilled && !bottomCollected && !recheck) {
        // The board is still: the turn ends.
        for (ITurnEndUpdate* m : index_.turnEnd) co_await m->TurnEndUpdate(this);
        RelistPossibleSwaps();
        co_await pace().Wait(0.05, levelGone);
        CheckExistenceOfPossibleSwaps();
        flags.isTransporterProcessed = false;
        flags.boosterUsed = false;
        praise_.EndTurn();
        flags.inputLocked = false;
      }
      if (CheckCollectables()) bottomCollected = true;
      if (!bottomCollected && !refilled && !recheck) {
        flags.isGravityInProgress = false;
        if (IBoardListener* scene = listener()) co_await scene->OnTurnEnded(bonusRushCounter);
        if (self) flags.isGravityInProgress = false;
        break;
      }
      delay = LargestDelayAfterDestroy();
      relistAtEnd = true;
    }
  } catch (const eng::OperationCanceledException&) {
    // A pass stopped by the bonus skip must not leave the board looking busy: the win popup waits
    // for isGravityInProgress to clear. A pass of a level since rebuilt leaves the new one alone.
    if (self && self->runId_ == run) {
      self->flags.isGravityInProgress = false;
      if (!self->flags.currentlyAwarding) self->flags.inputLocked = false;
    }
    throw;
  }
  if (self && relistAtEnd) self->RelistPossibleSwaps();
}

eng::Task<void> GameBoard::WaitForApplyingGravity() {
  eng::Ref<GameBoard> self(this);
  auto still = [self] { return !self || !self->flags.isGravityInProgress; };
  co_await eng::WaitUntil(still);
}

// ---------------------------------------------------------------- gem generator and bottom row

eng::Task<bool> GameBoard::FillEmptyTiles() {
  if (filler_) co_return co_await filler_->FillEmptyTiles(this);
  co_await pace().Wait(0.05, RunToken());
  co_return false;
}

bool GameBoard::CheckCollectables() {
  const int w = width(), h = height();
  std::vector<eng::GameObject*> collected;
  for (int x = 0; x < w; ++x) {
    for (int y = h - 1; y >= 0; --y) {
      eng::GameObject* go = cells.At(x, y);
      if (!go) continue;
      const Collectable* c = go->GetComponent<Collectable>();
      ICollectableGameMechanic* m = c ? FirstCollectableClaimant(c) : nullptr;
      if (m && m->isCollectableByBottom()) {
        collected.push_back(go);
        cells.Take(x + y * w);
      }
      break;  // only the lowest piece of the column
    }
  }
  if (collected.empty()) return false;
  IBoardPresenter& show = presenter();
  for (eng::GameObject* go : collected) {
    Collectable* c = go->GetComponent<Collectable>();
    gameState.AddCollectable(c->type);
    UpdateScore(TileScore(go));
    show.Effect(fxPool ? fxPool->collectableExplosion.get() : nullptr, go->transform()->position());
    show.Sound("Collectable");
    show.FlyToGoals(go);
  }
  show.GoalsChanged(gameState);
  return true;
}

// ---------------------------------------------------------------- no move left

bool GameBoard::AMoveExists() const {
  const bool unblocked =
      std::any_of(possibleSwaps.begin(), possibleSwaps.end(), [this](const Swap& s) { return !isSwapBlocked(s); });
  std::vector<eng::GameObject*> bonuses;
  return unblocked || getHasPlayableColorBomb(bonuses) || getHasBonusMatch(bonuses);
}

bool GameBoard::RerollUntilAMoveExists(bool showNotice) {
  for (int i = 0;; ++i) {
    if (AMoveExists()) return true;
    if (i == kMaxRerolls) return false;
    if (i == 0 && showNotice) presenter().ShowRegenNotice();
    ++(showNotice ? rerolls_.inPlay : rerolls_.atSetUp);
    RegenerateLevel();
    SwapLines ignored;
    possibleSwaps = DetectPossibleSwaps(ignored);
  }
}

void GameBoard::CheckExistenceOfPossibleSwaps() {
  if (!RerollUntilAMoveExists(true)) {
    // No re-roll found a move: the level cannot go on, so it ends as out of moves.
    eng::log::Warn("no move after {} re-rolls: the level ends", kMaxRerolls);
    noMovesLeft_ = true;
    currentLimit = 0;
    UpdateLimitText();
  }
  RelistPossibleSwaps();
}

eng::Task<void> GameBoard::EndWithoutMoves() {
  eng::log::Warn("no move after {} re-rolls at set-up: the level ends", kMaxRerolls);
  currentLimit = 0;
  UpdateLimitText();
  if (IBoardListener* scene = listener()) co_await scene->OnTurnEnded(bonusRushCounter);
}
