/*
 * Handles hits on both generator kinds. SendItem does the shared work of animation, flying item,
 * count and score, and each DestroyBlock first checks that the tile is its own kind. The plain
 * generator keeps its cell after a hit, while the destroyable one then compares the running count
 * with its goal and may clear its whole kind from the board.
 */
#include "mechanics/ItemsGeneratorGameMechanic.h"

#include "board/look/FxPool.h"
#include "board/model/Goal.h"
#include "board/model/Level.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"
#include "mechanics/ItemsGeneratorDestroyableGameMechanic.h"

namespace {

// The animation of the hit and the item that flies to the goals; the hit is counted and scored.
void SendItem(GameBoard* board, SpecialBlock* generator, ObjectPool* item, float seconds) {
  const eng::Vec3 at = generator->transform()->position();
  board->presenter().Trigger(generator->gameObject(), "Activate");
  board->presenter().EffectToGoals(item, at, seconds);
  // Counted before the caller goes on, so the goal test of the destroyable kind already includes
  // this hit.
  board->gameState.AddSpecialBlock(generator->type);
  board->UpdateScore(board->TileScore(generator->gameObject()));
}

}  // namespace

void ItemsGeneratorGameMechanic::DestroyBlock(Tile* tile, int, GameBoard* board, eng::GameObject*, bool) {
  auto* generator = dynamic_cast<SpecialBlock*>(tile);
  if (!generator || !board || generator->type != SB::ItemsGenerator) return;
  FxPool* fx = board->fxPool.get();
  if (fx) board->presenter().Effect(fx->GetSpecialBlockExplosion(SB::ItemsGenerator), generator->transform()->position());
  SendItem(board, generator, fx ? fx->collectableItemFromItemsGeneratorPool.get() : nullptr, kFlightTime);
}

void ItemsGeneratorDestroyableGameMechanic::DestroyBlock(Tile* tile, int, GameBoard* board, eng::GameObject*, bool) {
  auto* generator = dynamic_cast<SpecialBlock*>(tile);
  if (!generator || !board || !board->level || generator->type != SB::ItemsGeneratorDestroyable) return;
  FxPool* fx = board->fxPool.get();
  SendItem(board, generator, fx ? fx->collectableItemFromDestroyableItemsGeneratorPool.get() : nullptr, kFlightTime);
  CollectSpecialBlockGoal* goal = nullptr;
  for (auto& g : board->level->goals)
    if (auto* c = g ? g->As<CollectSpecialBlockGoal>() : nullptr; c && c->specialBlockType == SB::ItemsGeneratorDestroyable) {
      goal = c;
      break;
    }
  // With a goal of 10, the ninth hit reads 9 and stops here after the activation effect; the tenth
  // reads 10 and falls through to the removal. Without such a goal the first hit falls through.
  if (goal && board->gameState.Collected(SB::ItemsGeneratorDestroyable) < goal->GetCount(*board->level)) {
    if (fx) board->presenter().Effect(fx->itemsGeneratorDestroyableActivation.get(), generator->transform()->position());
    return;
  }
  // Met (or nothing to meet): every destroyable generator on the board goes, uncounted.
  for (int idx = 0; idx < board->cells.size(); ++idx) {
    eng::GameObject* go = board->cells.At(idx);
    auto* b = go ? go->GetComponent<SpecialBlock>() : nullptr;
    if (!b || b->type != SB::ItemsGeneratorDestroyable) continue;
    if (fx) board->presenter().Effect(fx->GetSpecialBlockExplosion(SB::ItemsGeneratorDestroyable), b->transform()->position());
    // The cell lets go of the object before it is pooled, so the board does not keep a piece that
    // may be handed out again.
    board->cells.Take(idx);
    ReturnToOwnPool(go);
  }
}
