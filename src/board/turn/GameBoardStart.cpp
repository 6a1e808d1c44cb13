// The level start: the due tutorial, the chosen pre-level bonuses and the win streak's pieces fly
// in as special pieces, then the board is handed to the player.

#include <algorithm>

#include "board/api/AnalyticsApi.h"
#include "board/api/GameManagerApi.h"
#include "board/api/LiveEventsApi.h"
#include "board/api/TutorialsApi.h"
#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/ObjectPool.h"

std::vector<int> GameBoard::BonusCandidates() const {
  std::vector<int> out;
  for (size_t i = 0; i < tiles.size(); ++i) {
    eng::GameObject* go = tiles[i];
    const Tile* t = go ? go->GetComponent<Tile>() : nullptr;
    if (!t || IsSpecialCandy(go) || !go->GetComponent<Candy>() || t->isInDescruction) continue;
    if (isIce(LevelCell(t->x + t->y * width()))) continue;
    out.push_back(static_cast<int>(i));
  }
  return out;
}

eng::Task<void> GameBoard::StartGame() {
  eng::Ref<GameBoard> self(this);
  const eng::CancellationToken gone = RunToken();
  IGameManager* gm = IGameManager::Get();

  flags.inputLocked = false;
  if (ITutorials* tutorials = ITutorials::Get()) co_await tutorials->StartTutorials();
  if (!self) co_return;
  auto open = [self] { return !self || !self->flags.inputLocked; };
  co_await pace().WaitUntil(open, gone);
  flags.inputLocked = true;
  co_await pace().Wait(0.3, gone);

  if (gm) {
    struct Bonus {
      BonusType type;
      SinkResourceType item;
      DailyBonusType piece;
    };
    const Bonus bonuses[] = {{BonusType::Line, SinkResourceType::LineBonus, DailyBonusType::LineBonus},
                             {BonusType::Bomb, SinkResourceType::BombBonus, DailyBonusType::BombBonus},
                             {BonusType::ColorBomb, SinkResourceType::ColorBomb, DailyBonusType::ColorBombBonus}};
    for (const Bonus& b : bonuses) {
      if (!gm->bonusSelection()[static_cast<size_t>(b.type)]) continue;
      // Spent only when the player holds one and a plain candy can take it.
      const int count = gm->GetBonusesCount(b.type);
      if (count < 1 || BonusCandidates().empty()) {
        eng::log::Warn("pre-level bonus {} not placed (count {})", static_cast<int>(b.type), count);
        continue;
      }
      gm->SetBonusCount(b.type, count - 1);
      if (IAnalytics* a = IAnalytics::Get()) a->ItemSpent(b.item, 1, IAnalytics::TCDuringGameplay);
      co_await PlaceBonus(b.piece);
      if (!self) co_return;
    }
    for (bool& chosen : gm->bonusSelection()) chosen = false;

    // The win streak's pieces, one per reward entry of its current step; then the step is in effect
    // for this level and the stored one is 0 until the level is won.
    const ILiveEvents* events = ILiveEvents::Get();
    const std::vector<DailyBonusType> streak = events ? events->WinStreakPieces() : std::vector<DailyBonusType>{};
    for (DailyBonusType piece : streak) {
      co_await PlaceBonus(piece);
      if (!self) co_return;
    }
    gm->SetupWinStreakForLevel();
  }
  RelistPossibleSwaps();
  flags.inputLocked = false;
  // A board that the set-up could not give a move (and no bonus gave one) cannot be played.
  if (noMovesLeft_) {
    noMovesLeft_ = !AMoveExists();
    if (noMovesLeft_) co_await EndWithoutMoves();
  }
}

eng::Task<void> GameBoard::PlaceBonus(DailyBonusType bonusType) {
  eng::Ref<GameBoard> self(this);
  const eng::CancellationToken gone = RunToken();
  const std::vector<int> candidates = BonusCandidates();
  if (candidates.empty()) co_return;  // nothing can take the piece: the placement is skipped
  eng::Random& rng = eng::Engine::Get().random();
  const int i = candidates[static_cast<size_t>(rng.Range(0, static_cast<int>(candidates.size())))];
  eng::GameObject* old = tiles[static_cast<size_t>(i)];
  Tile* oldTile = old->GetComponent<Tile>();
  const CandyColor color = old->GetComponent<Candy>()->color;

  ObjectPool* pool = nullptr;
  if (bonusType == DailyBonusType::LineBonus)
    pool = tilePool->GetStripedCandyPool(rng.Range(0, 2) == 0 ? StripeDirection::Horizontal : StripeDirection::Vertical, color);
  else if (bonusType == DailyBonusType::BombBonus)
    pool = tilePool->GetWrappedCandyPool(color);
  else
    pool = tilePool->colorBombCandyPool.get();
  eng::GameObject* piece = pool ? pool->GetObject() : nullptr;
  if (!piece) co_return;
  eng::Ref<eng::GameObject> ref(piece);
  presenter().BonusAppears(piece);
  if (Tile* t = piece->GetComponent<Tile>()) {
    t->x = oldTile->x;
    t->y = oldTile->y;
    t->board = this;
  }
  co_await pace().Wait(0.15, gone);
  const eng::Vec3 target = tilePositions[static_cast<size_t>(i)];
  if (!ref) co_return;
  presenter().BonusFlies(piece, target);
  co_await pace().Wait(0.25, gone);
  if (!ref) co_return;
  presenter().BonusLands(piece, target);
  co_await pace().Wait(0.15, gone);
  if (!ref || !self) co_return;
  presenter().BonusPlaced(piece);
  presenter().Effect(fxPool ? fxPool->spawnParticles.get() : nullptr, {target.x, target.y, 0});
  presenter().Sound("BoosterCreated");
  cells.Put(i, piece);
  oldTile->isInDescruction = false;
  ReturnToPool(old);
}
