#pragma once
// Rainbow tile generators: they charge like lamps and, armed, paint rainbow tiles under three random
// candies at the turn end, until the level's rainbow-tile goal is covered.

#include "mechanics/GameMechanicBase.h"

class RainbowTileGeneratorGameMechanic final : public GameMechanicBase,
                                               public ISpecialBlockGameMechanic,
                                               public ITurnEndUpdate {
 public:
  using SB = SpecialBlockType;
  RainbowTileGeneratorGameMechanic()
      : GameMechanicBase(
            "RainbowTileGeneratorGameMechanic",
            MechanicClaims::Blocks(TypeSet::Span(SB::RainbowTileGenerator, SB::RainbowTileGeneratorDisable))
                .AllComplex()
                .Obstacle()) {}

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  eng::Task<void> TurnEndUpdate(GameBoard*) override { co_return; }
};
