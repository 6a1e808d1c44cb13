#include "mechanics/RainbowTileGameMechanic.h"

#include "board/turn/MechanicHelpers.h"

void RainbowTileGameMechanic::CreateElement(GameBoard* gameBoard, LevelTile* levelTile, int idx) {
  // Rainbow tiles lie low, under the other floor elements.
  constexpr int kSortingOrder = -2;
  AppendElementObject(gameBoard, levelTile, idx, kSortingOrder);
}
