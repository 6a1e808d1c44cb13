#pragma once
// Lamps with three charge states: hits charge a lamp and arm a charged one; at the turn end an
// armed lamp turns three random candies into lamp candies of their colour.

#include "mechanics/GameMechanicBase.h"

class LampGameMechanic final : public GameMechanicBase, public ISpecialBlockGameMechanic, public ITurnEndUpdate {
 public:
  using SB = SpecialBlockType;
  LampGameMechanic()
      : GameMechanicBase("LampGameMechanic",
                         MechanicClaims::Blocks(TypeSet::Span(SB::Lamp, SB::LampActive2)).AllComplex().Obstacle()) {}

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  eng::Task<void> TurnEndUpdate(GameBoard*) override { co_return; }
};
