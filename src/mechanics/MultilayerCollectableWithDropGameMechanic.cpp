/*
 * Picks a candy pool from the level's settings, takes one candy and puts it in the cell of the
 * finished collectable. Ending up without a candy, be it for want of a level, of the pools or of a
 * candy in the pool, logs an error and leaves the cell empty.
 */
#include "mechanics/MultilayerCollectableWithDropGameMechanic.h"

#include "board/look/TilePool.h"
#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

void MultilayerCollectableWithDropGameMechanic::AfterLastLayer(GameBoard* board, int blockIdx, const Collectable&) {
  ObjectPool* pool = nullptr;
  const Level* level = board->level.get();
  if (level && board->tilePool) {
    // An empty colour list falls back to the drop colour, so a random index is never drawn from
    // zero colours.
    if (level->dropGemsWithCrystals && !level->availableColors.empty()) {
      const int n = static_cast<int>(level->availableColors.size());
      const CandyColor colour = level->availableColors[static_cast<size_t>(eng::Engine::Get().random().Range(0, n))];
      pool = board->tilePool->GetCandyFromLampPool(colour);
    } else {
      if (level->dropGemsWithCrystals) eng::log::Error("Level {} drops gems with crystals but lists no colour", level->id);
      pool = board->tilePool->GetCandyPool(level->dropGemsColor);
    }
  }
  eng::GameObject* candy = pool ? pool->GetObject() : nullptr;
  if (!candy) {
    eng::log::Error("No candy to drop at cell {}: the cell is emptied", blockIdx);
    board->cells.Take(blockIdx);
    return;
  }
  eng::Vec3 at = board->cells.Position(blockIdx);
  at.z = 0;
  candy->transform()->SetPosition(at);
  // The dropped candy stands over the cell's floor.
  constexpr int kDroppedOrder = 1;
  if (auto* r = candy->GetComponent<eng::SpriteRenderer>()) r->SetSortingOrder(kDroppedOrder);
  board->cells.Put(blockIdx, candy);
}
