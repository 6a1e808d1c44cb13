// The player's swaps: press, drag onto an edge neighbour, then a combo, an accepted swap or a
// bounce back; and the move count.

#include <algorithm>
#include <cstdlib>

#include "board/turn/GameBoard.h"
#include "board/turn/Combo.h"
#include "board/hud/GameUi.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Advertising.h"
#include "engine/tween/Tween.h"
#include "framework/SoundManager.h"

namespace {

void Play(const char* name) {
  if (SoundManager* sm = SoundManager::instance.get()) sm->PlaySound(name);
}

void Trigger(eng::GameObject* go, const char* trigger) {
  if (!go || !go->activeInHierarchy()) return;
  if (auto* a = go->GetComponent<eng::Animator>()) a->SetTrigger(trigger);
}

void SetOrder(eng::GameObject* go, int order) {
  if (auto* sr = go ? go->GetComponent<eng::SpriteRenderer>() : nullptr) sr->SetSortingOrder(order);
}

}  // namespace

eng::GameObject* GameBoard::PickTile() const {
  eng::Camera* cam = mainCamera.get();
  if (!cam) return nullptr;
  const eng::Vec2 screen = eng::Engine::Get().System<eng::Input>().mousePosition();
  const eng::Vec3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  eng::GameObject* best = nullptr;
  int bestOrder = 0;
  bool bestHasSprite = false;
  for (eng::Collider2D* c : eng::Physics2D::OverlapPointAll({world.x, world.y})) {
    eng::GameObject* go = c->gameObject();
    const auto* sr = go->GetComponent<eng::SpriteRenderer>();
    const bool hasSprite = sr != nullptr;
    const int order = hasSprite ? sr->sortingOrder() : 0;
    // Highest sorting order first; an object without a sprite sorts last.
    if (!best || (hasSprite && (!bestHasSprite || order > bestOrder))) {
      best = go;
      bestOrder = order;
      bestHasSprite = hasSprite;
    }
  }
  return best;
}

void GameBoard::HandleInput() {
  if (inputLocked || currentlySwapping || currentlyAwarding || !level) return;
  const auto& input = eng::Engine::Get().System<eng::Input>();
  const int w = level->width;
  auto iceAt = [this](int idx) { return idx < static_cast<int>(level->tiles.size()) && isIce(LevelCell(idx)); };

  if (input.GetMouseButtonDown(0)) {
    drag = true;
    eng::GameObject* pick = PickTile();
    if (pick && pick->CompareTag("Tile")) {
      const int idx = IndexOf(pick);
      if (idx < 0) return;
      if (iceAt(idx)) return;
      if (pick->GetComponent<SpecialBlock>()) return;
      selectedTile = pick;
      Trigger(pick, "Pressed");
    }
  }
  if (input.GetMouseButtonUp(0)) {
    drag = false;
    if (selectedTile) Trigger(selectedTile, "Unpressed");
  }
  if (!drag || !selectedTile) return;

  eng::GameObject* pick = PickTile();
  if (!pick || pick == selectedTile || !pick->CompareTag("Tile") || pick->GetComponent<SpecialBlock>()) return;
  Trigger(selectedTile, "Unpressed");
  const int pickIdx = IndexOf(pick);
  if (pickIdx < 0 || iceAt(pickIdx)) return;
  const int selIdx = IndexOf(selectedTile);
  if (selIdx < 0) return;
  const int dc = std::abs(pickIdx % w - selIdx % w), dr = std::abs(pickIdx / w - selIdx / w);
  if (dc > 1 || dr > 1 || (dc == 1 && dr == 1)) return;

  eng::GameObject* selected = selectedTile;
  Tile* selTile = selected->GetComponent<Tile>();
  Tile* pickTile = pick->GetComponent<Tile>();
  const eng::Vec3 selPos = selected->transform()->position();
  const eng::Vec3 pickPos = pick->transform()->position();

  // The swap of the two cells' pieces, with the record of who went where.
  auto exchange = [&](bool writeColours) {
    tiles[static_cast<size_t>(selIdx)] = pick;
    tiles[static_cast<size_t>(pickIdx)] = selected;
    if (writeColours) swapDirection = selTile->x == pickTile->x ? SwapDirection::Vertical : SwapDirection::Horizontal;
    std::swap(selTile->x, pickTile->x);
    std::swap(selTile->y, pickTile->y);
    lastSelectedTile = selected;
    lastSelectedTileX = selTile->x;
    lastSelectedTileY = selTile->y;
    lastOtherSelectedTile = pick;
    lastOtherSelectedTileX = pickTile->x;
    lastOtherSelectedTileY = pickTile->y;
    if (writeColours) {
      if (auto* c = selected->GetComponent<Candy>()) lastSelectedCandyColor = c->color;
      if (auto* c = pick->GetComponent<Candy>()) lastOtherSelectedCandyColor = c->color;
    }
    selectedTile = nullptr;
  };

  std::unique_ptr<Combo> combo = comboDetector ? comboDetector->GetCombo(pickTile, selTile) : nullptr;
  if (combo) {
    Play("woosh");
    SetOrder(selected, 1);
    currentlySwapping = true;
    // The combo keeps the player's input until its settle pass has taken the board.
    inputLocked = true;
    eng::Ref<eng::GameObject> selRef(selected);
    eng::Ref<GameBoard> self(this);
    auto comboShared = std::shared_ptr<Combo>(std::move(combo));
    eng::MoveTo(selected->transform(), pickPos, gameConfig->swapSpeed).OnComplete([self, selRef, comboShared] {
      if (!self) return;
      self->currentlySwapping = false;
      SetOrder(selRef.get(), 0);
      RunCombo(self, comboShared).Forget();
    });
    eng::MoveTo(pick->transform(), selPos, gameConfig->swapSpeed);
    exchange(false);
    PerformMove();
    return;
  }

  const auto listed = std::find_if(possibleSwaps.begin(), possibleSwaps.end(), [&](const Swap& s) {
    return (s.tileA == pick && s.tileB == selected) || (s.tileA == selected && s.tileB == pick);
  });
  // A listed swap that a blocked cell forbids is refused like any other.
  if (listed != possibleSwaps.end() && !isSwapBlocked(*listed)) {
    SetOrder(selected, 1);
    currentlySwapping = true;
    eng::Ref<eng::GameObject> selRef(selected);
    eng::Ref<GameBoard> self(this);
    eng::MoveTo(selected->transform(), pickPos, gameConfig->swapSpeed).OnComplete([self, selRef] {
      if (!self) return;
      self->currentlySwapping = false;
      SetOrder(selRef.get(), 0);
      RunPlayerMatch(self).Forget();
    });
    eng::MoveTo(pick->transform(), selPos, gameConfig->swapSpeed);
    exchange(true);
    RelistPossibleSwaps();
    PerformMove();
    return;
  }

  // A wrong swap bounces back; pieces that share neither column nor row only sound the error.
  if (selTile->x != pickTile->x && selTile->y != pickTile->y) {
    Play("Error");
    selectedTile = nullptr;
    return;
  }
  SetOrder(selected, 1);
  currentlySwapping = true;
  const eng::Vec3 selCell = tilePositions[static_cast<size_t>(selIdx)];
  const eng::Vec3 pickCell = tilePositions[static_cast<size_t>(pickIdx)];
  const float leg = gameConfig->wrongSwapSpeed;
  eng::Ref<eng::GameObject> selRef(selected), pickRef(pick);
  eng::Ref<GameBoard> self(this);
  eng::MoveTo(selected->transform(), pickCell, leg);
  eng::MoveTo(pick->transform(), selCell, leg).OnComplete([self, selRef, pickRef, selCell, pickCell, leg] {
    if (!self || !selRef || !pickRef) {
      if (self) self->currentlySwapping = false;
      return;
    }
    eng::MoveTo(pickRef->transform(), pickCell, leg);
    eng::MoveTo(selRef->transform(), selCell, leg).OnComplete([self, selRef, pickRef] {
      if (!self) return;
      self->currentlySwapping = false;
      SetOrder(selRef.get(), 0);
      if (selRef) selRef->transform()->SetLocalRotation(0);
      if (pickRef) pickRef->transform()->SetLocalRotation(0);
    });
  });
  selectedTile = nullptr;
  Play("Error");
}

eng::Task<void> GameBoard::RunCombo(eng::Ref<GameBoard> self, std::shared_ptr<Combo> combo) {
  if (!self) co_return;
  self->Praise(self->praise_.OnCombo(*combo));
  co_await combo->Resolve(self.get(), self->tiles, self->fxPool.get());
  if (!self) co_return;
  const eng::CancellationToken none;
  co_await self->ApplyGravityAsync(0, none);
}

eng::Task<void> GameBoard::RunPlayerMatch(eng::Ref<GameBoard> self) {
  if (!self) co_return;
  const eng::CancellationToken none;
  const bool matched = co_await self->HandleMatches(true, none);
  // A listed swap that found nothing (the board changed under it) still ends the turn.
  if (!matched && self) co_await self->ApplyGravityAsync(0, none);
}

void GameBoard::PerformMove() {
  OnTurn.Invoke();
  autoCombinationStep = 0;
  if (!level || level->limitType != LimitType::Moves) return;
  --currentLimit;
  if (currentLimit <= 2) eng::Advertising::IsRewardedVideoAvailable();
  if (currentLimit <= 4) eng::Advertising::LoadInterstitial();
  if (currentLimit < 0) currentLimit = 0;
  if (GameUi* ui = gameUi.get()) ui->SetLimit(currentLimit);
}
