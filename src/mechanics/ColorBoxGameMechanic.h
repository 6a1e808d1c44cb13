#pragma once
// Colour boxes of six colours with one or two layers: a layer breaks only for a hit by a candy of
// the box's colour, a striped or wrapped candy, a colour bomb, the big bomb box or a direct blast.

#include "mechanics/GameMechanicBase.h"

class ColorBoxGameMechanic final : public GameMechanicBase, public ISpecialBlockGameMechanic {
 public:
  using SB = SpecialBlockType;
  ColorBoxGameMechanic()
      : GameMechanicBase(
            "ColorBoxGameMechanic",
            MechanicClaims::Blocks(TypeSet::Span(SB::ColorBoxRed, SB::ColorBoxOrange2)).AllComplex().Obstacle()) {}

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
};
