#pragma once
// What the three bonus generators share: a generator is charged one stage per hit, and at the end
// of a turn every charged generator turns two random plain candies into special candies (which
// ones is the only difference between the three kinds).

#include "mechanics/GameMechanicBase.h"

class BaseBonusGeneratorGameMechanic : public GameMechanicBase,
                                       public ISpecialBlockGameMechanic,
                                       public ITurnEndUpdate {
 public:
  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  eng::Task<void> TurnEndUpdate(GameBoard*) override { co_return; }

 protected:
  // The generator's three charge stages, from uncharged to armed.
  BaseBonusGeneratorGameMechanic(const char* className, SpecialBlockType first, SpecialBlockType last)
      : GameMechanicBase(className, MechanicClaims::Blocks(TypeSet::Span(first, last)).AllComplex().Obstacle()) {}
};
