/*
 * Wears a honeycomb down one layer per hit and decides, after a level reset, which ones hold a
 * target. That choice sits in a flag on the piece and has to travel from layer to layer, because
 * each hit puts a different object in the cell. The flag takes effect when the third layer breaks:
 * it selects the form that pays out to the goal or the empty one.
 */
#include "mechanics/HoneycombGameMechanic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "board/model/LevelTile.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/ObjectPool.h"

namespace {

Honeycomb* HoneycombIn(GameBoard* board, int idx) {
  eng::GameObject* go = board->cells.At(idx);
  return go ? go->GetComponent<Honeycomb>() : nullptr;
}

}  // namespace

// Rounds up, then limits the result to the candidates: 50 percent of 5 is 2.5 and gives 3, while
// 150 percent of 4 gives 4, not 6. A negative share or no candidates gives 0.
int HoneycombGameMechanic::FilledCount(int share, int candidates) {
  const float part = static_cast<float>(share) / 100.0f;
  const float wanted = part * static_cast<float>(candidates);
  const int count = static_cast<int>(std::ceil(wanted));
  return std::clamp(count, 0, std::max(0, candidates));
}

void HoneycombGameMechanic::DestroyBlock(Tile* tile, int blockIdx, GameBoard* board, eng::GameObject*, bool) {
  auto* comb = dynamic_cast<SpecialBlock*>(tile);
  if (!comb || !board) return;
  const auto* marked = dynamic_cast<Honeycomb*>(comb);
  const bool hasTarget = marked && marked->HasBlockTarget;
  switch (comb->type) {
    case SB::Honeycomb4:
    case SB::Honeycomb3: {
      const SB lower = comb->type == SB::Honeycomb4 ? SB::Honeycomb3 : hasTarget ? SB::Honeycomb2 : SB::Honeycomb2Alt;
      eng::GameObject* placed = PlaceLowerLayer(board, blockIdx, *comb, lower);
      // The placed object does not know the choice made for the old one; without this copy a
      // target drawn for a four-layer comb would be lost at the first hit.
      if (auto* h = placed ? placed->GetComponent<Honeycomb>() : nullptr) h->HasBlockTarget = hasTarget;
      ApplyBlockHit(board, comb);
      break;
    }
    case SB::Honeycomb2: {
      const eng::Vec3 at = comb->transform()->position();
      // The honeycomb itself flies to the goals and counts there; the layer around it goes.
      if (board->tilePool && board->fxPool)
        board->presenter().EffectToGoals(board->tilePool->honeycombPool.get(), at, kFlightTime);
      // Counted under the plain Honeycomb kind, not under the kind of the layer that was hit.
      board->gameState.AddSpecialBlock(SB::Honeycomb);
      board->UpdateScore(board->TileScore(comb->gameObject()));
      if (FxPool* fx = board->fxPool.get()) board->presenter().Effect(fx->GetSpecialBlockExplosion(SB::Honeycomb2), at);
      ReturnToOwnPool(comb->gameObject());
      board->cells.Take(blockIdx);
      break;
    }
    // The empty last layer ends here: it is hit and removed without a flight to the goals.
    default:
      ApplyBlockHit(board, comb);
      board->cells.Take(blockIdx);
      break;
  }
  PlayMechanicSound(board, "Honeycomb");
}

void HoneycombGameMechanic::OnAfterLevelReset(GameBoard* board) {
  if (!board || !board->level) return;
  std::vector<int> candidates;
  const auto& cells = board->level->tiles;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    const SpecialBlockTile* b = cells[static_cast<size_t>(i)] ? cells[static_cast<size_t>(i)]->As<SpecialBlockTile>() : nullptr;
    if (b && (b->type == SB::Honeycomb4 || b->type == SB::Honeycomb3)) candidates.push_back(i);
  }
  // Old marks are cleared first, so the number of marked combs comes from this draw alone.
  for (int i : candidates)
    if (Honeycomb* h = HoneycombIn(board, i)) h->HasBlockTarget = false;
  const int share = board->level->honeycombFilledShare;
  const int count = FilledCount(share, static_cast<int>(candidates.size()));
  if (share > 100) eng::log::Warn("Honeycomb share {} is above 100: every honeycomb cell holds one", share);
  eng::Random& rng = eng::Engine::Get().random();
  for (int k = 0; k < count; ++k) {
    const size_t pick = static_cast<size_t>(rng.Range(0, static_cast<int>(candidates.size())));
    if (Honeycomb* h = HoneycombIn(board, candidates[pick])) h->HasBlockTarget = true;
    // Removing the pick prevents a second draw of the same cell: with 3 candidates the next range
    // is 0 to 2. As count never exceeds the candidates, the list is not empty at a draw.
    candidates.erase(candidates.begin() + static_cast<long>(pick));
  }
}
