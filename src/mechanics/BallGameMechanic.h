#pragma once
// Balls: collected by a hit.

#include "mechanics/GameMechanicBase.h"

class BallGameMechanic final : public GameMechanicBase, public ICollectableGameMechanic {
 public:
  using C = CollectableType;
  BallGameMechanic() : GameMechanicBase("BallGameMechanic", MechanicClaims::Collectables({C::Ball})) {}

  void DestroyCollectable(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  bool isCollectableByBottom() const override { return false; }
};
