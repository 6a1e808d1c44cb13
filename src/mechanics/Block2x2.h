#pragma once
// What the 2x2 blocks share: laying their parents out over the level's squares of four cells, the
// links from the cells to their parent, and clearing the four cells when a block goes.
//
// Every 2x2 mechanic runs PlaceBlockParents for its own kinds when the level has been laid out and
// says what it does with each parent it gets (register it, reset its counter, link the cells).

#include <array>
#include <functional>
#include <vector>

#include "board/model/Enums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "mechanics/TypeSet.h"

class GameBoard;
class SpecialBlock;
class Tile;

struct PlacedBlock {
  SpecialBlockType type = SpecialBlockType::Unbreakable;
  eng::GameObject* parent = nullptr;
  SpecialBlock* parentBlock = nullptr;
  // The cells top left, top right, bottom left, bottom right (null where the board has no piece).
  std::array<eng::GameObject*, 4> cells{};
};

// Gives every 2x2 cell of the board its level cell's type, makes the cells of `kinds` destructable
// or not, and places a parent from the kind's parent pool at the centre of each square of `kinds`
// (the squares as the level's blocks are assigned, see FindBlockSquares). `each` gets the parents
// whose block is of the square's kind; a parent of another kind is left where it was placed.
void PlaceBlockParents(GameBoard* board, TypeSet kinds, bool destructable,
                       const std::function<void(const PlacedBlock&)>& each);

// Links the four cells to the parent (their Linker4x4).
void LinkCells(const PlacedBlock& block);
// The parent block a cell of a linked 2x2 block belongs to; null for a cell without one.
SpecialBlock* ParentOf(const Tile* cell);

// Gives the block's cells back to their pool and empties the board cells that still hold them.
void ClearBlockCells(GameBoard* board, const std::vector<eng::Ref<eng::GameObject>>& cells);
// The copy of the four cells a parent component keeps.
std::vector<eng::Ref<eng::GameObject>> CellRefs(const PlacedBlock& block);
