// The settle loop: falls and refills, cascades, the conveyor, the bottom collection, the
// mechanics' turn hooks, the no-move check and the end-of-level check.

#include <algorithm>

#include "board/turn/GameBoard.h"
#include "board/look/FxPool.h"
#include "board/scene/GameScene.h"
#include "board/hud/GameUi.h"
#include "board/turn/Tile.h"
#include "board/look/TilePool.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSpace.h"
#include "framework/ObjectPool.h"
#include "framework/SoundManager.h"
#include "mechanics/Transporter.h"

namespace {

bool IsBlocker(const eng::GameObject* go) { return go && go->GetComponent<SpecialBlock>(); }

void Play(const char* sound) {
  if (SoundManager* sm = SoundManager::instance.get()) sm->PlaySound(sound);
}

void Trigger(eng::GameObject* go, const char* trigger) {
  if (!go || !go->activeInHierarchy()) return;
  if (auto* a = go->GetComponent<eng::Animator>()) a->SetTrigger(trigger);
}

}  // namespace

// ---------------------------------------------------------------- fall and refill

float GameBoard::getGravityFallSpeed() {
  float v = gameConfig->gravityFallSpeed - 0.05f * static_cast<float>(autoCombinationStep - 1);
  if (!(v > 0.25f)) v = 0.25f;
  eng::log::Info("getGravityFallSpeed {}", v);
  return v;
}

bool GameBoard::ApplyGravityInternal() {
  const int w = width(), h = height();
  const float fallTime = getGravityFallSpeed();
  auto hole = [this](int idx) {
    const LevelTile* cell = LevelCell(idx);
    return cell && cell->kind() == LevelTileKind::HoleTile;
  };
  bool changed = false;
  auto soundPlayed = std::make_shared<bool>(false);

  // Phase 1: every piece falls to the lowest free cell above the first blocker below it.
  for (int x = 0; x < w; ++x)
    for (int n = h - 1; n >= 0; --n) {
      eng::GameObject* piece = tiles[static_cast<size_t>(x + n * w)];
      if (!piece || IsBlocker(piece)) continue;
      int candidate = -1;
      for (int r = n; r < h; ++r) {
        eng::GameObject* at = tiles[static_cast<size_t>(x + r * w)];
        if (IsBlocker(at)) break;
        if (!at && !hole(x + r * w)) candidate = r;
      }
      if (candidate < 0) continue;
      changed = true;
      tiles[static_cast<size_t>(x + candidate * w)] = piece;
      tiles[static_cast<size_t>(x + n * w)] = nullptr;
      // The piece's own cell follows the grid at once, so that nothing reads a stale row while
      // it falls.
      if (Tile* t = piece->GetComponent<Tile>()) t->y = candidate;
      eng::Ref<eng::GameObject> ref(piece);
      eng::MoveTo(piece->transform(), tilePositions[static_cast<size_t>(x + candidate * w)], fallTime)
          .SetEase(eng::Ease::InQuad)
          .OnComplete([ref, soundPlayed] {
            if (!ref || !ref->activeInHierarchy() || !ref->GetComponent<eng::Animator>()) return;
            Trigger(ref.get(), "Falling");
            if (!*soundPlayed) {
              *soundPlayed = true;
              Play("CandyFalling");
            }
          });
    }

  // Phase 2: new pieces drop in from above the top of each column, down to its first blocker.
  for (int x = 0; x < w; ++x) {
    int free = 0;
    for (int row = 0; row < h; ++row) {
      eng::GameObject* at = tiles[static_cast<size_t>(x + row * w)];
      if (IsBlocker(at)) break;
      if (!at && !hole(x + row * w)) ++free;
    }
    if (free == 0) continue;
    for (int row = 0; row < h; ++row) {
      const size_t idx = static_cast<size_t>(x + row * w);
      if (IsBlocker(tiles[idx])) break;
      if (tiles[idx] || hole(static_cast<int>(idx))) continue;
      eng::GameObject* piece = CreateTile(x, row, true, false);
      const eng::Vec3 top = tilePositions[static_cast<size_t>(x)];
      piece->transform()->SetPosition({top.x, top.y + tileH * static_cast<float>(free), top.z});
      eng::Ref<eng::GameObject> ref(piece);
      eng::MoveTo(piece->transform(), tilePositions[idx], fallTime).SetEase(eng::Ease::InQuad).OnComplete([ref] {
        Trigger(ref.get(), "Falling");
      });
      --free;
      tiles[idx] = piece;
      changed = true;
    }
  }

  // No poisoned ice left on the floor: the goal flag holds.
  if (!AnyPoisonedIceLeft()) {
    gameState.destroyedAllPoisonedIce = true;
    if (GameUi* ui = gameUi.get()) ui->UpdateGoals(gameState);
  }
  return changed;
}

// ---------------------------------------------------------------- the settle pass

float GameBoard::LargestDelayAfterDestroy() {
  float d = 0;
  for (auto* m : index_.delayAfterDestroy) d = std::max(d, m->DelayAfterDestroy());
  return d;
}

eng::Task<void> GameBoard::ApplyGravityAsync(float delay, eng::CancellationToken token) {
  eng::Ref<GameBoard> self(this);
  const int run = runId_;
  try {
    co_await SettlePass(delay, token);
  } catch (const eng::OperationCanceledException&) {
    // A pass stopped by the bonus skip must not leave the board looking busy: the win popup waits
    // for isGravityInProgress to clear. A pass of a level since rebuilt leaves the new one alone.
    if (self && self->runId_ == run) {
      self->isGravityInProgress = false;
      if (!self->currentlyAwarding) self->inputLocked = false;
    }
    throw;
  }
}

eng::Task<void> GameBoard::SettlePass(float delay, eng::CancellationToken token) {
  eng::Ref<GameBoard> self(this);
  // Every wait here also ends when the board goes.
  auto linked = eng::CancellationTokenSource::CreateLinked(token, RunToken());
  const eng::CancellationToken cancel = linked.Token();
  const eng::CancellationToken boardGone = RunToken();

  isGravityInProgress = true;
  ++autoCombinationStep;
  inputLocked = true;
  selectedTile = nullptr;

  co_await eng::WaitSeconds(delay, cancel);
  const bool fell = ApplyGravityInternal();
  RelistPossibleSwaps();
  if (fell) co_await eng::WaitSeconds(gameConfig->applyGravityDelay, cancel);

  bool bottomCollected = false;
  bool refilled = false;
  bool recheck = false;

  if (currentlyAwarding) {
    if (GameScene* scene = gameScene.get()) co_await scene->CheckEndGame(bonusRushCounter);
    if (self) self->isGravityInProgress = false;
  } else {
    for (IBeforeHandleMatch* m : index_.beforeHandleMatch) m->onBeforeHandleMatch(this);
    const eng::CancellationToken none;
    const bool matched = co_await HandleMatches(false, none);
    if (!self) co_return;
    if (!matched) {
      refilled = co_await FillEmptyTiles();
      if (!self) co_return;
      if (!isTransporterProcessed && currentLimit >= 1) {
        if (transporterController) {
          const bool moved = co_await transporterController->UpdateTransporter(this);
          refilled = refilled || moved;
        }
        isTransporterProcessed = true;
      }
      bottomCollected = CheckCollectables();
      if (!refilled && !bottomCollected && !recheck) {
        for (ICheckBeforeTurnEnd* m : index_.checkBeforeTurnEnd) {
          const bool again = co_await m->CheckBeforeTurnEnd(this);
          recheck = recheck || again;
        }
      }
      if (!refilled && !bottomCollected && !recheck) {
        for (ITurnEndUpdate* m : index_.turnEnd) co_await m->TurnEndUpdate(this);
        RelistPossibleSwaps();
        co_await eng::WaitSeconds(0.05, boardGone);
        CheckExistenceOfPossibleSwaps();
        isTransporterProcessed = false;
        boosterUsed = false;
        praise_.EndTurn();
        inputLocked = false;
      }
      if (CheckCollectables()) bottomCollected = true;
      if (!bottomCollected && !refilled && !recheck) {
        isGravityInProgress = false;
        if (GameScene* scene = gameScene.get()) co_await scene->CheckEndGame(bonusRushCounter);
        if (self) self->isGravityInProgress = false;
      } else {
        const float next = LargestDelayAfterDestroy();
        co_await ApplyGravityAsync(next, token);
        if (self) self->RelistPossibleSwaps();
      }
    }
  }
}

eng::Task<void> GameBoard::WaitForApplyingGravity() {
  eng::Ref<GameBoard> self(this);
  auto still = [self] { return !self || !self->isGravityInProgress; };
  co_await eng::WaitUntil(still);
}

// ---------------------------------------------------------------- gem generator and bottom row

eng::Task<bool> GameBoard::FillEmptyTiles() {
  eng::Ref<GameBoard> self(this);
  const eng::CancellationToken boardGone = RunToken();
  const int w = width(), h = height();
  eng::GameObject* generator = nullptr;
  for (eng::GameObject* go : tiles) {
    const Unbreakable* u = go ? go->GetComponent<Unbreakable>() : nullptr;
    if (u && u->type == SpecialBlockType::GemGenerator) {
      generator = go;
      break;
    }
  }
  std::vector<int> cells;
  if (generator)
    for (int i = 0; i < w * h; ++i) {
      const LevelTile* cell = LevelCell(i);
      if (!tiles[static_cast<size_t>(i)] && !(cell && cell->kind() == LevelTileKind::HoleTile)) cells.push_back(i);
    }
  if (cells.empty()) {
    co_await eng::WaitSeconds(0.05, boardGone);
    co_return false;
  }
  const eng::Vec3 from = generator->transform()->position();
  for (int i : cells)
    if (ObjectPool* pool = fxPool ? fxPool->gemGeneratorEffect.get() : nullptr)
      if (eng::GameObject* fx = pool->GetObject()) {
        fx->transform()->SetPosition(from);
        eng::MoveTo(fx->transform(), tilePositions[static_cast<size_t>(i)], 0.25f);
      }
  co_await eng::WaitSeconds(0.25, boardGone);
  for (int i : cells) {
    const int x = i % w, y = i / w;
    eng::GameObject* piece = CreateTile(x, y, true, true);
    piece->transform()->SetPosition(tilePositions[static_cast<size_t>(i)]);
    SetTile(piece, x, y);
    PlaceEffect(fxPool ? fxPool->gemGeneratorCreatingGem.get() : nullptr, tilePositions[static_cast<size_t>(i)]);
  }
  co_await eng::WaitSeconds(0.05, boardGone);
  RelistPossibleSwaps();
  co_return true;
}

bool GameBoard::CheckCollectables() {
  const int w = width(), h = height();
  std::vector<eng::GameObject*> collected;
  for (int x = 0; x < w; ++x) {
    for (int y = h - 1; y >= 0; --y) {
      eng::GameObject* go = tiles[static_cast<size_t>(x + y * w)];
      if (!go) continue;
      const Collectable* c = go->GetComponent<Collectable>();
      ICollectableGameMechanic* m = c ? FirstCollectableClaimant(c) : nullptr;
      if (m && m->isCollectableByBottom()) {
        collected.push_back(go);
        tiles[static_cast<size_t>(x + y * w)] = nullptr;
      }
      break;  // only the lowest piece of the column
    }
  }
  if (collected.empty()) return false;
  for (eng::GameObject* go : collected) {
    Collectable* c = go->GetComponent<Collectable>();
    gameState.AddCollectable(c->type);
    UpdateScore(TileScore(go));
    PlaceEffect(fxPool ? fxPool->collectableExplosion.get() : nullptr, go->transform()->position());
    Play("Collectable");
    auto* sr = go->GetComponent<eng::SpriteRenderer>();
    const int order = sr ? sr->sortingOrder() : 0;
    if (sr) sr->SetSortingOrder(100);
    // It flies over the board's edge to the goals: on the effects' layer, which the board does not
    // clip, and to where the goals show on the screen.
    std::vector<std::pair<eng::Ref<eng::SpriteRenderer>, std::string>> layers;
    for (eng::SpriteRenderer* r : go->GetComponentsInChildren<eng::SpriteRenderer>()) {
      layers.emplace_back(r, r->sortingLayerName());
      r->SetSortingLayerName("Effects");
    }
    eng::Vec3 target = go->transform()->position();
    if (gameUi && gameUi->goalGroup && mainCamera) target = eng::UiToWorld(*gameUi->goalGroup->transform(), *mainCamera);
    eng::Ref<eng::GameObject> ref(go);
    eng::MoveTo(go->transform(), target, 1.0f).OnComplete([ref, order, layers] {
      for (const auto& [r, layer] : layers)
        if (r) r->SetSortingLayerName(layer);
      if (!ref) return;
      if (auto* r = ref->GetComponent<eng::SpriteRenderer>()) r->SetSortingOrder(order);
      if (Tile* t = ref->GetComponent<Tile>()) t->Explode();
      ReturnToPool(ref.get());
    });
  }
  if (GameUi* ui = gameUi.get()) ui->UpdateGoals(gameState);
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
    if (i == 0 && showNotice)
      if (GameScene* scene = gameScene.get()) scene->OpenPopupAsync<Popup>("Popups/RegenLevelPopup", true).Forget();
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
  if (GameScene* scene = gameScene.get()) co_await scene->CheckEndGame(bonusRushCounter);
}

void GameBoard::PlaceEffect(ObjectPool* pool, eng::Vec3 position) {
  eng::GameObject* fx = pool ? pool->GetObject() : nullptr;
  if (fx) fx->transform()->SetPosition(position);
}
