#pragma once
// Linked obstacles of up to five layers in groups of touching cells: a hit peels one layer, and a
// hit on a last layer removes the whole group.

#include "mechanics/GameMechanicBase.h"

class LinkedObsGameMechanic final : public GameMechanicBase, public ISpecialBlockGameMechanic, public IAfterLevelReset {
 public:
  using SB = SpecialBlockType;
  LinkedObsGameMechanic()
      : GameMechanicBase(
            "LinkedObsGameMechanic",
            MechanicClaims::Blocks(TypeSet::Span(SB::LinkedObs, SB::LinkedObsLayer5)).AllComplex().Obstacle()) {}

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  void OnAfterLevelReset(GameBoard*) override {}
};
