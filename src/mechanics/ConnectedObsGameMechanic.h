#pragma once
// Connected obstacles: groups of touching blocks; a hit makes one active, and before the turn ends
// every group whose members are all active explodes.

#include "mechanics/GameMechanicBase.h"

class ConnectedObsGameMechanic final : public GameMechanicBase,
                                       public ISpecialBlockGameMechanic,
                                       public ICheckBeforeTurnEnd {
 public:
  using SB = SpecialBlockType;
  ConnectedObsGameMechanic()
      : GameMechanicBase("ConnectedObsGameMechanic",
                         MechanicClaims::Blocks({SB::ConnectedObs, SB::ConnectedObsActive}).AllComplex().Obstacle()) {}

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  eng::Task<bool> CheckBeforeTurnEnd(GameBoard*) override { co_return false; }
};
