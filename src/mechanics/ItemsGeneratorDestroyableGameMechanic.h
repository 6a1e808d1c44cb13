#pragma once
// The destroyable items generator: every hit sends one goal item to the goal panel; the generators
// leave the board once their goal is met.

#include "mechanics/GameMechanicBase.h"

class ItemsGeneratorDestroyableGameMechanic final : public GameMechanicBase, public ISpecialBlockGameMechanic {
 public:
  using SB = SpecialBlockType;
  static constexpr float kFlightTime = 1.0f;

  ItemsGeneratorDestroyableGameMechanic()
      : GameMechanicBase("ItemsGeneratorDestroyableGameMechanic",
                         MechanicClaims::Blocks({SB::ItemsGeneratorDestroyable}).AllComplex().Obstacle()) {}

  void DestroyBlock(Tile* tile, int blockIdx, GameBoard* gameBoard, eng::GameObject*, bool) override;
};
