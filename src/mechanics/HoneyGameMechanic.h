#pragma once
// Honey on the floor of a cell; it does not hinder its piece and goes with the piece's explosion.

#include "mechanics/LayeredElementMechanic.h"

class HoneyGameMechanic final : public LayeredElementMechanic {
 public:
  using E = ElementType;
  HoneyGameMechanic()
      : LayeredElementMechanic("HoneyGameMechanic", MechanicClaims::Elements({E::Honey}),
                               {{{E::Honey, E::None}}, 0, false, "Honey"}) {}
};
