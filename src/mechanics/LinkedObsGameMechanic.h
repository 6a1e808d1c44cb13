#pragma once
// Linked obstacles of up to five layers in groups of touching cells: a hit peels one layer, and a
// hit on a last layer removes the whole group.

#include <utility>
#include <vector>

#include "mechanics/GameMechanicBase.h"

class LinkedObsGameMechanic final : public GameMechanicBase, public ISpecialBlockGameMechanic, public IAfterLevelReset {
 public:
  using SB = SpecialBlockType;
  using Cell = std::pair<int, int>;  // column, row
  using Group = std::vector<Cell>;

  LinkedObsGameMechanic()
      : GameMechanicBase(
            "LinkedObsGameMechanic",
            MechanicClaims::Blocks(TypeSet::Span(SB::LinkedObs, SB::LinkedObsLayer5)).AllComplex().Obstacle()) {}

  void DestroyBlock(Tile* tile, int blockIdx, GameBoard* gameBoard, eng::GameObject*, bool) override;
  // Records the groups of the level and shows every obstacle's arms.
  void OnAfterLevelReset(GameBoard* gameBoard) override;

  // The first group that holds the cell, or null.
  const Group* GetGroup(const GameBoard* gameBoard, int x, int y) const;
  const std::vector<Group>& Groups() const { return groups; }

 private:
  int GroupIndex(int x, int y) const;
  // Found at level start and kept as they are: linked obstacles never move.
  std::vector<Group> groups;
};
