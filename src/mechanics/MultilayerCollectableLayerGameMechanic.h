#pragma once
// Multilayer collectables of three layers; every hit peels one layer and counts it.

#include "mechanics/LayeredCollectableMechanic.h"

class MultilayerCollectableLayerGameMechanic final : public LayeredCollectableMechanic {
 public:
  using C = CollectableType;
  MultilayerCollectableLayerGameMechanic()
      : LayeredCollectableMechanic(
            "MultilayerCollectableLayerGameMechanic",
            MechanicClaims::Collectables(TypeSet::Span(C::MultilayerCollectableLayer1, C::MultilayerCollectableLayer3))
                .Complex({C::MultilayerCollectableLayer2, C::MultilayerCollectableLayer3})
                .Obstacle()) {}

  std::optional<CollectableType> NextLayer(CollectableType type) const override {
    if (type == C::MultilayerCollectableLayer3) return C::MultilayerCollectableLayer2;
    if (type == C::MultilayerCollectableLayer2) return C::MultilayerCollectableLayer1;
    return std::nullopt;
  }
};
