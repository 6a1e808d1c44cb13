#pragma once
// The 2x2 blocks of a level: which cells of the level file make up each block. A block is four
// special-block cells of one kind in a square; the squares are assigned row by row from the top,
// left to right, so blocks side by side, stacked or touching at a corner each get their own
// square. A 2x2 cell that ends up in no square is an error of the level file.

#include <functional>
#include <vector>

#include "board/model/Enums.h"

class Level;
class LevelTile;

namespace eng::json {
class Context;
}

struct BlockSquare {
  int x = 0;  // the top-left cell
  int y = 0;
  SpecialBlockType type = SpecialBlockType::Unbreakable;
};

struct BlockSquares {
  std::vector<BlockSquare> squares;  // in the order of their top-left cells
  std::vector<int> strays;           // indices of 2x2 cells in no square
};

// The kinds that cover 2x2 cells: the colour unbreakable boxes, the big bomb box, the syrup, new
// multilayer collectable and lamp generators and the multi-colour box.
bool Is2x2Kind(SpecialBlockType type);
// The kind of a level cell that belongs to a 2x2 block by `is2x2`, if it is one.
bool Block2x2Type(const LevelTile* cell, const std::function<bool(const LevelTile*)>& is2x2, SpecialBlockType& type);

// Assigns the level's 2x2 cells to squares: an unassigned 2x2 cell whose right, lower and
// lower-right neighbours are unassigned 2x2 cells of its kind starts a block. `is2x2` says which
// cells cover 2x2 (the board asks its mechanics; the file check uses Is2x2Kind).
BlockSquares FindBlockSquares(const Level& level, const std::function<bool(const LevelTile*)>& is2x2);

// What loading the level checks of its 2x2 blocks: a 2x2 cell in no square fails the load, naming
// the cell; a block on a conveyor belt (which cannot carry it) and a goal that the tally never
// counts (the single-layer colour boxes, counted together as ColorBoxAllColors, and the big bomb
// box, counted as nothing) are logged as warnings.
void CheckBlockSquares(const Level& level, eng::json::Context& ctx);
