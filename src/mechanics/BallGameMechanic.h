#pragma once
// Balls: collected by a hit (counted, scored, shown and pooled; the cell is emptied).

#include "mechanics/LayeredCollectableMechanic.h"

class BallGameMechanic final : public LayeredCollectableMechanic {
 public:
  using C = CollectableType;
  BallGameMechanic() : LayeredCollectableMechanic("BallGameMechanic", MechanicClaims::Collectables({C::Ball})) {}
};
