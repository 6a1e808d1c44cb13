#pragma once
// Cherries: never hit; the board collects them when they reach the bottom of their column.

#include "mechanics/GameMechanicBase.h"

class CherryGameMechanics final : public GameMechanicBase, public ICollectableGameMechanic {
 public:
  using C = CollectableType;
  CherryGameMechanics() : GameMechanicBase("CherryGameMechanics", MechanicClaims::Collectables({C::Cherry})) {}

  void DestroyCollectable(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  bool isCollectableByBottom() const override { return true; }
};
