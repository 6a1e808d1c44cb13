#include "mechanics/PoisonedIceGameMechanic.h"

#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"

void PoisonedIceGameMechanic::CreateElement(GameBoard* gameBoard, LevelTile* levelTile, int idx) {
  // Over the cell background and under the piece, like ice.
  constexpr int kSortingOrder = 1;
  AppendElementObject(gameBoard, levelTile, idx, kSortingOrder);
}

bool PoisonedIceGameMechanic::AnyLeft(const GameBoard& board) {
  // Decided by the floor, not by the pieces on it: an emptied cell keeps its ice.
  if (!board.level) return false;
  for (const auto& cell : board.level->tiles)
    if (cell && cell->elementType == ElementType::PoisonedIce) return true;
  return false;
}

void PoisonedIceGameMechanic::UpdateAfterDestroy(GameBoard* board) {
  if (board && !AnyLeft(*board)) board->gameState.destroyedAllPoisonedIce = true;
}

void PoisonedIceGameMechanic::UpdateAfterFall(GameBoard* board) {
  if (!board || AnyLeft(*board)) return;
  board->gameState.destroyedAllPoisonedIce = true;
  board->presenter().GoalsChanged(board->gameState);
}
