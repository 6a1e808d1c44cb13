#pragma once
// The gem generator: a block that no hit breaks and that, in every settle pass without matches,
// fills every empty cell of the board at once, also the cells under blocks that the top refill
// cannot reach. Not one of the 43 mechanics: the board asks it as its cell filler.

#include "board/api/GameMechanicList.h"

class GemGenerator final : public ICellFiller {
 public:
  eng::Task<bool> FillEmptyTiles(GameBoard* gameBoard) override;
};
