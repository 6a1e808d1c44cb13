#pragma once
// The new multilayer collectables of three layers; every hit peels one layer and counts it.

#include "mechanics/GameMechanicBase.h"

class NewMultilayerCollectableLayerGameMechanic final : public GameMechanicBase, public ICollectableGameMechanic {
 public:
  using C = CollectableType;
  NewMultilayerCollectableLayerGameMechanic()
      : GameMechanicBase("NewMultilayerCollectableLayerGameMechanic",
                         MechanicClaims::Collectables(
                             TypeSet::Span(C::NewMultilayerCollectableLayer1, C::NewMultilayerCollectableLayer3))
                             .Complex({C::NewMultilayerCollectableLayer2, C::NewMultilayerCollectableLayer3})
                             .Obstacle()) {}

  void DestroyCollectable(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  bool isCollectableByBottom() const override { return false; }
};
