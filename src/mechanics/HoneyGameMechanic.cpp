#include "mechanics/HoneyGameMechanic.h"

#include "board/turn/MechanicHelpers.h"

void HoneyGameMechanic::CreateElement(GameBoard* gameBoard, LevelTile* levelTile, int idx) {
  // Honey lies on the floor of the cell, under the piece.
  constexpr int kSortingOrder = 0;
  AppendElementObject(gameBoard, levelTile, idx, kSortingOrder);
}
