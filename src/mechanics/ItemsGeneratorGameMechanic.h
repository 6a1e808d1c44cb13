#pragma once
// The items generator: every hit sends one goal item to the goal panel; it never leaves the board.

#include "mechanics/GameMechanicBase.h"

class ItemsGeneratorGameMechanic final : public GameMechanicBase, public ISpecialBlockGameMechanic {
 public:
  using SB = SpecialBlockType;
  static constexpr float kFlightTime = 1.0f;

  ItemsGeneratorGameMechanic()
      : GameMechanicBase("ItemsGeneratorGameMechanic",
                         MechanicClaims::Blocks({SB::ItemsGenerator}).AllComplex().Obstacle()) {}

  void DestroyBlock(Tile* tile, int blockIdx, GameBoard* gameBoard, eng::GameObject*, bool) override;
};
