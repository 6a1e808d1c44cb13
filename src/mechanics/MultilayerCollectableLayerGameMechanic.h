#pragma once
// Multilayer collectables of three layers; every hit peels one layer and counts it.

#include "mechanics/GameMechanicBase.h"

class MultilayerCollectableLayerGameMechanic final : public GameMechanicBase, public ICollectableGameMechanic {
 public:
  using C = CollectableType;
  MultilayerCollectableLayerGameMechanic()
      : GameMechanicBase(
            "MultilayerCollectableLayerGameMechanic",
            MechanicClaims::Collectables(TypeSet::Span(C::MultilayerCollectableLayer1, C::MultilayerCollectableLayer3))
                .Complex({C::MultilayerCollectableLayer2, C::MultilayerCollectableLayer3})
                .Obstacle()) {}

  void DestroyCollectable(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  bool isCollectableByBottom() const override { return false; }
};
