#include "mechanics/IceGameMechanic.h"

#include "board/turn/MechanicHelpers.h"

void IceGameMechanic::CreateElement(GameBoard* gameBoard, LevelTile* levelTile, int idx) {
  // Both thicknesses lie over the cell background and under the piece.
  constexpr int kSortingOrder = 1;
  AppendElementObject(gameBoard, levelTile, idx, kSortingOrder);
}
