/*
 * Charges generator blocks hit by hit and, at the end of the turn, lets the armed ones turn random
 * plain candies into special candies. DestroyBlock feeds each hit into the list of armed
 * generators. TurnEndUpdate draws the target candies, fires the generators at them, empties the
 * list, waits, and then replaces the candies that are still in place.
 */
#include "mechanics/BaseBonusGeneratorGameMechanic.h"

#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
constexpr float kFlightSeconds = 0.5f;
// Longer than the flight's 0.5, so a candy changes after the effect has reached it.
constexpr double kChangeDelay = 0.6;
constexpr int kNewCandyOrder = 1;

// The direction is drawn anew on every call, so two striped candies from one generator can differ.
ObjectPool* StripedPool(const TilePool& pools, CandyColor colour) {
  const bool vertical = eng::Engine::Get().random().Range(0, 2) == 0;
  return pools.GetStripedCandyPool(vertical ? StripeDirection::Vertical : StripeDirection::Horizontal, colour);
}
}  // namespace

SpecialBlockType BaseBonusGeneratorGameMechanic::GetBonusGeneratorOriginType(SpecialBlockType type) {
  const int t = static_cast<int>(type);
  if (t >= 28 && t <= 30) return SpecialBlockType::BonusBombGenerator;
  if (t >= 31 && t <= 33) return SpecialBlockType::BonusDoubleGenerator;
  return SpecialBlockType::BonusGenerator;
}

void BaseBonusGeneratorGameMechanic::DestroyBlock(Tile* tile, int blockIdx, GameBoard* board, eng::GameObject*, bool) {
  auto* block = dynamic_cast<SpecialBlock*>(tile);
  if (!block || !board) return;
  activatedBonusGenerator.Hit(board, *block, blockIdx, stages_,
                              board->fxPool ? board->fxPool->bonusGeneratorCharged.get() : nullptr);
}

eng::Task<void> BaseBonusGeneratorGameMechanic::TurnEndUpdate(GameBoard* board) {
  if (!board) co_return;
  std::vector<Tile*> candidates;
  // Most turns arm no generator: nothing to look for (an empty draw takes no random numbers).
  if (activatedBonusGenerator.size() > 0)
    for (eng::GameObject* go : board->tiles)
      if (IsPlainCandyTarget(*board, go)) candidates.push_back(go->GetComponent<Tile>());
  // Three armed generators ask for six candies; fewer may be chosen when the board has few plain
  // ones left.
  const std::vector<Tile*> chosen = DrawDistinct(candidates, kCandiesPerGenerator * activatedBonusGenerator.size());
  std::vector<SpecialBlockType> candyEffectType(chosen.size(), stages_.first);
  eng::log::Info("Start replacing candies");

  IBoardPresenter& show = board->presenter();
  FxPool* fx = board->fxPool.get();
  const SpecialBlockType origin = GetBonusGeneratorOriginType(stages_.first);
  activatedBonusGenerator.Fire(board, origin, [&](int k, eng::Vec3 at) {
    // Two gems each while chosen gems remain: a generator left without any sends no flight.
    for (int i = 0; i < kCandiesPerGenerator; ++i) {
      // Generator k owns slots 2k and 2k + 1. With three chosen candies, generator 1 sends a
      // flight to slot 2 and stops at slot 3.
      const size_t n = static_cast<size_t>(kCandiesPerGenerator * k + i);
      if (n >= chosen.size()) break;
      show.EffectFlight(fx ? fx->fromBonusGeneratorToCandy.get() : nullptr, at, chosen[n]->transform()->position(),
                        kFlightSeconds);
      candyEffectType[n] = origin;
    }
  });
  // Emptied before the early return and the wait, so a charge is spent even when no candy was
  // found.
  activatedBonusGenerator.Clear();
  if (chosen.empty() || !board->tilePool) co_return;

  // References are kept across the wait instead of tile pointers, because a piece may be gone when
  // the task resumes.
  std::vector<eng::Ref<eng::GameObject>> pieces;
  for (Tile* t : chosen) pieces.emplace_back(t->gameObject());
  co_await board->pace().Wait(kChangeDelay, board->RunToken());
  const TilePool& pools = *board->tilePool;
  bool odd = false;
  for (size_t i = 0; i < pieces.size(); ++i) {
    eng::GameObject* old = pieces[i].get();
    const Candy* candy = old ? old->GetComponent<Candy>() : nullptr;
    // Cells are numbered row by row: on a board 9 wide, x 2 and y 3 give 29. The colour and
    // position are read after the wait, so they are current.
    const int idx = candy ? candy->x + candy->y * board->width() : -1;
    if (!candy || board->cells.At(idx) != old) continue;
    ObjectPool* pool = nullptr;
    switch (candyEffectType[i]) {
      case SpecialBlockType::BonusBombGenerator: pool = pools.GetWrappedCandyPool(candy->color); break;
      case SpecialBlockType::BonusDoubleGenerator:
        // Striped first, then wrapped, in turn.
        pool = odd ? pools.GetWrappedCandyPool(candy->color) : StripedPool(pools, candy->color);
        // The turn passes over the whole list, not per generator, and a skipped piece does not use
        // it up: if the second of three candies is gone, the third becomes wrapped.
        odd = !odd;
        break;
      default: pool = StripedPool(pools, candy->color); break;
    }
    if (!PutNewPiece(board, idx, pool, kNewCandyOrder)) continue;
    show.Effect(fx ? fx->candyChangesToCandyFromLamp.get() : nullptr, board->cells.Position(idx));
  }
  // Done once after the loop, since the replaced pieces change which swaps are possible.
  board->RelistPossibleSwaps();
}
