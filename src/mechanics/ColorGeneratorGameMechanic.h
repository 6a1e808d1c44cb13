#pragma once
// Colour generators: hits charge them; before a turn ends a charged generator repaints random
// candies to the level's colour-generator colour.

#include "mechanics/GameMechanicBase.h"

class ColorGeneratorGameMechanic final : public GameMechanicBase,
                                         public ISpecialBlockGameMechanic,
                                         public ICheckBeforeTurnEnd {
 public:
  using SB = SpecialBlockType;
  ColorGeneratorGameMechanic()
      : GameMechanicBase("ColorGeneratorGameMechanic",
                         MechanicClaims::Blocks(TypeSet::Span(SB::ColorGenerator, SB::ColorGeneratorDisable))
                             .AllComplex()
                             .Obstacle()) {}

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  eng::Task<bool> CheckBeforeTurnEnd(GameBoard*) override { co_return false; }
};
