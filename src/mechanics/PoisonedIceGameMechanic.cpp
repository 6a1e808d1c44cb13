/*
 * Spreads poisoned ice and watches for its disappearance by reading the level's floor cells. A
 * broken layer sets explodedPoisonedIce; TurnEndUpdate consumes that flag and skips one spread,
 * and otherwise goes through the iced pieces in random order until CreatePoisonedIce accepts a
 * neighbour. Both update hooks rely on AnyLeft, and they raise the goal flag without ever lowering
 * it.
 */
#include "mechanics/PoisonedIceGameMechanic.h"

#include "board/look/FxPool.h"
#include "board/model/LevelTile.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"
#include "framework/ListShuffle.h"

namespace {
constexpr int kSortingOrder = 1;  // over the cell background and under the piece, like ice
}

bool PoisonedIceGameMechanic::AnyLeft(const GameBoard& board) {
  // Decided by the floor, not by the pieces on it: an emptied cell keeps its ice.
  if (!board.level) return false;
  for (const auto& cell : board.level->tiles)
    if (cell && cell->elementType == ElementType::PoisonedIce) return true;
  return false;
}

// A level that never had poisoned ice gets the flag here too, at its first destruction, because
// AnyLeft finds nothing.
void PoisonedIceGameMechanic::UpdateAfterDestroy(GameBoard* board) {
  if (board && !AnyLeft(*board)) board->gameState.destroyedAllPoisonedIce = true;
}

void PoisonedIceGameMechanic::UpdateAfterFall(GameBoard* board) {
  if (!board || AnyLeft(*board)) return;
  board->gameState.destroyedAllPoisonedIce = true;
  board->presenter().GoalsChanged(board->gameState);
}

eng::GameObject* PoisonedIceGameMechanic::CreatePoisonedIce(GameBoard* board, int x, int y) {
  if (!board || !board->cells.Contains(x, y)) return nullptr;
  const int idx = board->cells.Index(x, y);
  LevelTile* cell = board->LevelCell(idx);
  // A cell that has an element keeps it: its object would be left without a cell.
  if (!cell || cell->elementType != ElementType::None) return nullptr;
  eng::GameObject* ice = NewElementObject(board, ElementType::PoisonedIce, idx, kSortingOrder);
  cell->elementType = ElementType::PoisonedIce;
  board->cells.PutElement(idx, ice);
  // A spread is no break: the goals count what the player clears, not what grows.
  if (FxPool* fx = board->fxPool.get()) board->presenter().Effect(fx->poisonedIceSpawn.get(), board->cells.Position(idx));
  return ice;
}

eng::Task<void> PoisonedIceGameMechanic::TurnEndUpdate(GameBoard* board) {
  // The break buys one quiet turn end: the flag is cleared here, so the next turn without a break
  // spreads again.
  if (explodedPoisonedIce) {
    explodedPoisonedIce = false;
    co_return;
  }
  if (!board || !board->level) co_return;
  std::vector<Tile*> candidates;
  for (int idx = 0; idx < board->cells.size(); ++idx) {
    const LevelTile* cell = board->LevelCell(idx);
    eng::GameObject* go = board->cells.At(idx);
    Tile* t = go ? go->GetComponent<Tile>() : nullptr;
    // Ice under an empty cell stays where it is but is no source, since a candidate needs a piece
    // with a Tile on it.
    if (t && cell && cell->elementType == ElementType::PoisonedIce) candidates.push_back(t);
  }
  if (candidates.empty()) co_return;
  ListShuffle::Shuffle(candidates);
  const int cellsInLevel = static_cast<int>(board->level->tiles.size());
  for (Tile* t : candidates) {
    // Only the choice of source is random. The neighbours are tried in a fixed order: left, right,
    // y + 1, y - 1.
    const std::pair<int, int> around[4] = {{t->x - 1, t->y}, {t->x + 1, t->y}, {t->x, t->y + 1}, {t->x, t->y - 1}};
    for (auto [nx, ny] : around) {
      eng::GameObject* go = board->GetTile(nx, ny);
      // Special blocks and collectables shield their cell, so the ice grows only under other
      // pieces.
      if (!go || go->GetComponent<SpecialBlock>() || go->GetComponent<Collectable>()) continue;
      const Tile* n = go->GetComponent<Tile>();
      if (!n) continue;
      const int idx = n->x + n->y * board->width();
      if (idx < 0 || idx >= cellsInLevel) continue;
      const LevelTile* cell = board->LevelCell(idx);
      if (!cell || cell->elementType != ElementType::None) continue;
      if (!CreatePoisonedIce(board, nx, ny)) continue;
      PlayMechanicSound(board, "ChocolateExpand");
      board->presenter().GoalsChanged(board->gameState);
      // Leaving at the first success keeps the growth at one cell per turn, however many iced
      // cells there are.
      co_return;
    }
  }
}
