#include "mechanics/LayeredBlockMechanic.h"

#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"

void LayeredBlockMechanic::DestroyBlock(Tile* tile, int blockIdx, GameBoard* gameBoard, eng::GameObject*, bool) {
  auto* block = dynamic_cast<SpecialBlock*>(tile);
  if (!block || !gameBoard) return;
  if (const std::optional<SpecialBlockType> next = NextLayer(block->type)) {
    // The new layer stands in the cell (not yet counted: a second hit in this pass peels it too),
    // then the hit one is counted and pooled.
    PlaceLowerLayer(gameBoard, blockIdx, *block, *next);
    ApplyBlockHit(gameBoard, block);
  } else {
    ApplyBlockHit(gameBoard, block);
    gameBoard->cells.Take(blockIdx);
  }
  PlayMechanicSound(gameBoard, "Marshmallow");
}
