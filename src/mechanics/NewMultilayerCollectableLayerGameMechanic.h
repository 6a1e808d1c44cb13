/*
 * Hands the layered base class three kinds and the steps between them, and adds no behaviour of
 * its own.
 */
#pragma once
// The new multilayer collectables of three layers; every hit peels one layer and counts it.

#include "mechanics/LayeredCollectableMechanic.h"

class NewMultilayerCollectableLayerGameMechanic final : public LayeredCollectableMechanic {
 public:
  using C = CollectableType;
  // The pairs run from a layer to the one below: layer 3 becomes 2, then 2 becomes 1, which has no
  // pair and so ends the chain. A further layer on top needs a pair, a place in the claimed kinds
  // and one among the complex kinds.
  NewMultilayerCollectableLayerGameMechanic()
      : LayeredCollectableMechanic("NewMultilayerCollectableLayerGameMechanic",
                                   MechanicClaims::Collectables(TypeSet::Span(C::NewMultilayerCollectableLayer1,
                                                                              C::NewMultilayerCollectableLayer3))
                                       .Complex({C::NewMultilayerCollectableLayer2, C::NewMultilayerCollectableLayer3})
                                       .Obstacle(),
                                   {{C::NewMultilayerCollectableLayer3, C::NewMultilayerCollectableLayer2},
                                    {C::NewMultilayerCollectableLayer2, C::NewMultilayerCollectableLayer1}}) {}
};
