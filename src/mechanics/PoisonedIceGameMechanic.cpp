#include "mechanics/PoisonedIceGameMechanic.h"

#include "board/turn/MechanicHelpers.h"

void PoisonedIceGameMechanic::CreateElement(GameBoard* gameBoard, LevelTile* levelTile, int idx) {
  // Over the cell background and under the piece, like ice.
  constexpr int kSortingOrder = 1;
  AppendElementObject(gameBoard, levelTile, idx, kSortingOrder);
}
