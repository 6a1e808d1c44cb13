#pragma once
// The items generator: every hit sends one goal item to the goal panel; it never leaves the board.

#include "mechanics/GameMechanicBase.h"

class ItemsGeneratorGameMechanic final : public GameMechanicBase, public ISpecialBlockGameMechanic {
 public:
  using SB = SpecialBlockType;
  ItemsGeneratorGameMechanic()
      : GameMechanicBase("ItemsGeneratorGameMechanic",
                         MechanicClaims::Blocks({SB::ItemsGenerator}).AllComplex().Obstacle()) {}

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
};
