/*
 * Collects lamp charges during the turn and spends them at its end. DestroyBlock passes hits to
 * activatedLamps and adds kCandiesPerLamp for each hit that reports an armed lamp; TurnEndUpdate
 * draws that many candies, fires the lamps, clears both counters, waits for the flights and then
 * swaps the pieces. Reset drops whatever is pending.
 */
#include "mechanics/LampGameMechanic.h"

#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"
#include "engine/core/Log.h"

namespace {
constexpr float kFlightSeconds = 0.5f;
constexpr double kChangeDelay = 0.6;
constexpr int kLampCandyOrder = 1;
}  // namespace

void LampGameMechanic::Reset() {
  activatedLamps.Reset();
  createCandiesFromLamp = 0;
}

void LampGameMechanic::DestroyBlock(Tile* tile, int blockIdx, GameBoard* board, eng::GameObject*, bool) {
  auto* block = dynamic_cast<SpecialBlock*>(tile);
  if (!block || !board) return;
  ObjectPool* glow = board->fxPool ? board->fxPool->lampCharged.get() : nullptr;
  if (activatedLamps.Hit(board, *block, blockIdx, kStages, glow)) createCandiesFromLamp += kCandiesPerLamp;
}

eng::Task<void> LampGameMechanic::TurnEndUpdate(GameBoard* board) {
  if (!board) co_return;
  std::vector<Tile*> candidates;
  // Most turns arm no lamp: nothing to look for (an empty draw takes no random numbers).
  if (createCandiesFromLamp > 0)
    for (eng::GameObject* go : board->tiles)
      if (IsPlainCandyTarget(*board, go)) candidates.push_back(go->GetComponent<Tile>());
  const std::vector<Tile*> chosen = DrawDistinct(candidates, createCandiesFromLamp);
  eng::log::Info("Start replacing candies");

  IBoardPresenter& show = board->presenter();
  FxPool* fx = board->fxPool.get();
  activatedLamps.Fire(board, SB::Lamp, [&](int k, eng::Vec3 at) {
    // Each lamp takes its own run of three: lamp 0 has entries 0 to 2, lamp 1 has 3 to 5. With
    // four chosen candies, lamp 1 sends a single flight to entry 3.
    for (int i = kCandiesPerLamp * k; i < kCandiesPerLamp * (k + 1) && i < static_cast<int>(chosen.size()); ++i)
      show.EffectFlight(fx ? fx->fromLampToCandy.get() : nullptr, at, chosen[static_cast<size_t>(i)]->transform()->position(),
                        kFlightSeconds);
  });
  activatedLamps.Clear();
  // Cleared before the wait and even when no candy was found, so charges do not carry over to a
  // later turn.
  createCandiesFromLamp = 0;
  if (chosen.empty()) co_return;

  // The pieces stay where they are while the flights are on their way (input is locked).
  std::vector<eng::Ref<eng::GameObject>> pieces;
  for (Tile* t : chosen) pieces.emplace_back(t->gameObject());
  co_await board->pace().Wait(kChangeDelay, board->RunToken());
  for (const auto& ref : pieces) {
    eng::GameObject* old = ref.get();
    const Candy* candy = old ? old->GetComponent<Candy>() : nullptr;
    const int idx = candy ? candy->x + candy->y * board->width() : -1;
    // The candy may have gone or changed cells during the wait; only one still standing in the
    // cell its coordinates give is replaced. The null test comes first because idx is -1 without a
    // candy.
    if (!candy || board->cells.At(idx) != old || !board->tilePool) continue;
    if (!PutNewPiece(board, idx, board->tilePool->GetCandyFromLampPool(candy->color), kLampCandyOrder)) continue;
    show.Effect(fx ? fx->candyChangesToCandyFromLamp.get() : nullptr, board->cells.Position(idx));
  }
  board->RelistPossibleSwaps();
}
