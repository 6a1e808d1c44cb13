#include "mechanics/SyrupGameMechanic.h"

#include "board/turn/MechanicHelpers.h"

void SyrupGameMechanic::CreateElement(GameBoard* gameBoard, LevelTile* levelTile, int idx) {
  // Syrup lies on the floor of the cell, under the piece.
  constexpr int kSortingOrder = 0;
  AppendElementObject(gameBoard, levelTile, idx, kSortingOrder);
}
