#pragma once
// What the board is given to play a level's mechanics with: the 43 mechanics in their fixed order,
// the conveyor belts and the filler of cells the top refill cannot reach. The scene builder makes
// them (CreateBoardMechanics) and hands them to the board.

#include <array>
#include <memory>

#include "board/api/GameMechanicInterfaces.h"

class LevelTile;

constexpr int kGameMechanicCount = 43;
using GameMechanicList = std::array<std::unique_ptr<IGameMechanic>, kGameMechanicCount>;

// The conveyor belts: laid out at every level load and moved once per turn by the settle loop.
class IConveyor {
 public:
  virtual ~IConveyor() = default;
  // The platform object of a belt cell, at the cell's position (null for any other cell). Asked
  // for every cell that no element mechanic claims, while the floor elements are laid out.
  virtual eng::GameObject* CreatePlatform(GameBoard* gameBoard, const LevelTile* levelTile, int idx) = 0;
  // Builds the loops of the level now on the board and gives every belt cell its look.
  virtual void Build(GameBoard* gameBoard) = 0;
  // Moves every unblocked loop one step; true when at least one moved.
  virtual eng::Task<bool> Step(GameBoard* gameBoard) = 0;
};

// Fills the empty cells that the top refill cannot reach, once in every settle pass without
// matches; true when it made pieces.
class ICellFiller {
 public:
  virtual ~ICellFiller() = default;
  virtual eng::Task<bool> FillEmptyTiles(GameBoard* gameBoard) = 0;
};

struct BoardMechanics {
  GameMechanicList list;
  std::unique_ptr<IConveyor> conveyor;
  std::unique_ptr<ICellFiller> filler;
};
