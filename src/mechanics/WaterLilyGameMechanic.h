#pragma once
// Water lilies: a hit opens a lily; at the turn end a lily opened in an earlier turn closes again.

#include "mechanics/GameMechanicBase.h"

class WaterLilyGameMechanic final : public GameMechanicBase, public ISpecialBlockGameMechanic, public ITurnEndUpdate {
 public:
  using SB = SpecialBlockType;
  WaterLilyGameMechanic()
      : GameMechanicBase("WaterLilyGameMechanic", MechanicClaims::Blocks({SB::WaterLily}).AllComplex().Obstacle()) {}

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  eng::Task<void> TurnEndUpdate(GameBoard*) override { co_return; }
};
