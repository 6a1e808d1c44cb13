#pragma once
// Multilayer collectables of three layers whose last layer leaves a new candy in its cell.

#include "mechanics/GameMechanicBase.h"

class MultilayerCollectableWithDropGameMechanic final : public GameMechanicBase, public ICollectableGameMechanic {
 public:
  using C = CollectableType;
  MultilayerCollectableWithDropGameMechanic()
      : GameMechanicBase("MultilayerCollectableWithDropGameMechanic",
                         MechanicClaims::Collectables(TypeSet::Span(C::MultilayerCollectableWithDropLayer1,
                                                                    C::MultilayerCollectableWithDropLayer3))
                             .AllComplex()
                             .Obstacle()) {}

  void DestroyCollectable(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  bool isCollectableByBottom() const override { return false; }
};
