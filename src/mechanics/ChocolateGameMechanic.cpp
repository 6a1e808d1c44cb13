/*
 * Lets chocolate grow in turns where the player removed none. DestroyBlock raises
 * explodedChocolate, and TurnEndUpdate reads it after refreshing the goals and then lowers it for
 * the next turn. A spread goes through CreateChocolate, which fills the cell but leaves the old
 * piece to its caller.
 */
#include "mechanics/ChocolateGameMechanic.h"

#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"
#include "engine/core/Log.h"
#include "framework/ListShuffle.h"

void ChocolateGameMechanic::UpdateAfterDestroy(GameBoard* board) {
  if (!board) return;
  for (eng::GameObject* go : board->tiles)
    if (go && go->GetComponent<Chocolate>()) return;
  // Reached only when the scan met no chocolate; a later call that finds none raises the flag and
  // notifies again.
  board->gameState.destroyedAllChocolates = true;
  board->presenter().GoalsChanged(board->gameState);
}

void ChocolateGameMechanic::DestroyBlock(Tile* tile, int blockIdx, GameBoard* board, eng::GameObject*, bool) {
  auto* chocolate = dynamic_cast<Chocolate*>(tile);
  if (!chocolate || !board) return;
  ApplyBlockHit(board, chocolate);
  board->cells.Take(blockIdx);
  explodedChocolate = true;
  PlayMechanicSound(board, "Chocolate");
}

// On null the cell and its piece are unchanged, so the caller can go on to another cell.
eng::GameObject* ChocolateGameMechanic::CreateChocolate(GameBoard* board, int x, int y) {
  if (!board || !board->cells.Contains(x, y) || !board->tilePool || !board->tilePool->chocolatePool) return nullptr;
  eng::GameObject* go = board->tilePool->chocolatePool->GetObject();
  if (!go) {
    eng::log::Error("The chocolate pool gave no piece for ({}, {})", x, y);
    return nullptr;
  }
  if (auto* b = go->GetComponent<SpecialBlock>()) b->type = SpecialBlockType::Chocolate;
  const int idx = board->cells.Index(x, y);
  go->transform()->SetPosition(board->cells.Position(idx));
  board->cells.Put(idx, go);
  if (FxPool* fx = board->fxPool.get()) board->presenter().Effect(fx->spawnParticles.get(), board->cells.Position(idx));
  return go;
}

eng::Task<void> ChocolateGameMechanic::TurnEndUpdate(GameBoard* board) {
  if (!board) co_return;
  board->UpdateGoalsAfterDestroy();
  board->presenter().GoalsChanged(board->gameState);
  if (!explodedChocolate) {
    std::vector<Tile*> chocolates;
    for (eng::GameObject* go : board->tiles)
      if (Chocolate* c = go ? go->GetComponent<Chocolate>() : nullptr) chocolates.push_back(c);
    ListShuffle::Shuffle(chocolates);
    bool spread = false;
    for (Tile* c : chocolates) {
      // Only the choice of chocolate is random; the neighbours have a fixed order. A chocolate at
      // (3, 4) tries (2, 4), (4, 4), (3, 5), then (3, 3).
      const std::pair<int, int> around[4] = {{c->x - 1, c->y}, {c->x + 1, c->y}, {c->x, c->y + 1}, {c->x, c->y - 1}};
      for (auto [nx, ny] : around) {
        eng::GameObject* target = board->GetTile(nx, ny);
        // Empty cells, blocks and collectables are passed over, so a chocolate enclosed by them
        // cannot spread and the next one gets its try.
        if (!target || target->GetComponent<SpecialBlock>() || target->GetComponent<Collectable>()) continue;
        if (!CreateChocolate(board, nx, ny)) continue;
        // Eaten: no count, score, effect or sound of its own.
        ReturnToOwnPool(target);
        PlayMechanicSound(board, "ChocolateExpand");
        // The eaten piece may have been part of a listed swap.
        board->RelistPossibleSwaps();
        spread = true;
        break;
      }
      if (spread) break;
    }
  }
  // Lowered on both paths, so a removal holds back the spread for one turn only.
  explodedChocolate = false;
}
