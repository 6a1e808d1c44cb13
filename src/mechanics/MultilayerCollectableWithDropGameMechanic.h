#pragma once
// Multilayer collectables of three layers whose last layer leaves a new candy in its cell: of the
// level's drop colour, or, when the level drops gems with crystals, a lamp-made candy of a random
// available colour.

#include "mechanics/LayeredCollectableMechanic.h"

class MultilayerCollectableWithDropGameMechanic final : public LayeredCollectableMechanic {
 public:
  using C = CollectableType;
  MultilayerCollectableWithDropGameMechanic()
      : LayeredCollectableMechanic("MultilayerCollectableWithDropGameMechanic",
                                   MechanicClaims::Collectables(TypeSet::Span(C::MultilayerCollectableWithDropLayer1,
                                                                              C::MultilayerCollectableWithDropLayer3))
                                       .AllComplex()
                                       .Obstacle(),
                                   {{C::MultilayerCollectableWithDropLayer3, C::MultilayerCollectableWithDropLayer2},
                                    {C::MultilayerCollectableWithDropLayer2, C::MultilayerCollectableWithDropLayer1}}) {
  }

 protected:
  void AfterLastLayer(GameBoard* gameBoard, int blockIdx, const Collectable& hit) override;
};
