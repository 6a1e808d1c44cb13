#pragma once
// Honeycombs of up to four layers; at level start a share of them is chosen to hold a goal
// honeycomb, which their last layer releases.

#include "mechanics/GameMechanicBase.h"

class HoneycombGameMechanic final : public GameMechanicBase, public ISpecialBlockGameMechanic, public IAfterLevelReset {
 public:
  using SB = SpecialBlockType;
  HoneycombGameMechanic()
      : GameMechanicBase("HoneycombGameMechanic", MechanicClaims::Blocks(TypeSet::Span(SB::Honeycomb4, SB::Honeycomb))
                                                      .Complex(TypeSet::Span(SB::Honeycomb4, SB::Honeycomb2))
                                                      .Obstacle()) {}

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  void OnAfterLevelReset(GameBoard*) override {}
};
