/*
 * Only sets up the layered base class with its kinds and the order in which they follow each
 * other.
 */
#pragma once
// Multilayer collectables of three layers; every hit peels one layer and counts it.

#include "mechanics/LayeredCollectableMechanic.h"

class MultilayerCollectableLayerGameMechanic final : public LayeredCollectableMechanic {
 public:
  using C = CollectableType;
  // Layer 1 heads no pair and is left out of the complex kinds, since no layer lies under it.
  MultilayerCollectableLayerGameMechanic()
      : LayeredCollectableMechanic(
            "MultilayerCollectableLayerGameMechanic",
            MechanicClaims::Collectables(TypeSet::Span(C::MultilayerCollectableLayer1, C::MultilayerCollectableLayer3))
                .Complex({C::MultilayerCollectableLayer2, C::MultilayerCollectableLayer3})
                .Obstacle(),
            {{C::MultilayerCollectableLayer3, C::MultilayerCollectableLayer2},
             {C::MultilayerCollectableLayer2, C::MultilayerCollectableLayer1}}) {}
};
