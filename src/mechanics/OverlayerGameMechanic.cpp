#include "mechanics/OverlayerGameMechanic.h"

#include "board/turn/MechanicHelpers.h"

void OverlayerGameMechanic::CreateElement(GameBoard* gameBoard, LevelTile* levelTile, int idx) {
  // The overlay is drawn over its cell's piece.
  constexpr int kSortingOrder = 3;
  AppendElementObject(gameBoard, levelTile, idx, kSortingOrder);
}
