#pragma once
// Syrup on the floor of a cell, in two layers (Syrup2 over Syrup1); it does not hinder its piece.
// It lies under the other floor elements; the thin layer a hit leaves lies under the cell's piece.

#include "mechanics/LayeredElementMechanic.h"

class SyrupGameMechanic final : public LayeredElementMechanic {
 public:
  using E = ElementType;
  SyrupGameMechanic()
      : LayeredElementMechanic("SyrupGameMechanic", MechanicClaims::Elements({E::Syrup1, E::Syrup2}),
                               {{{E::Syrup2, E::Syrup1}, {E::Syrup1, E::None}}, -2, true, "Syrup"}) {}
};
