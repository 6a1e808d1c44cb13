#pragma once
// Watermelons: never hit; the board collects them when they reach the bottom of their column.

#include "mechanics/GameMechanicBase.h"

class WatermelonGameMechanics final : public GameMechanicBase, public ICollectableGameMechanic {
 public:
  using C = CollectableType;
  WatermelonGameMechanics()
      : GameMechanicBase("WatermelonGameMechanics", MechanicClaims::Collectables({C::Watermelon})) {}

  void DestroyCollectable(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  bool isCollectableByBottom() const override { return true; }
};
