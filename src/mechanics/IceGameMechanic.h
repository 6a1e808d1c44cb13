#pragma once
// Ice on the floor of a cell, in two thicknesses (Ice2 over Ice): it locks the piece standing on
// it, and an explosion of that piece breaks one layer.

#include "mechanics/LayeredElementMechanic.h"

class IceGameMechanic final : public LayeredElementMechanic {
 public:
  using E = ElementType;
  IceGameMechanic()
      : LayeredElementMechanic("IceGameMechanic", MechanicClaims::Elements({E::Ice, E::Ice2}).Ice(),
                               {{{E::Ice2, E::Ice}, {E::Ice, E::None}}, 1, false, "Ice"}) {}
};
