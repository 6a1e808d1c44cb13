#pragma once
// Rainbow tiles on the floor of a cell, in two layers; they do not hinder their piece. They lie
// low, under the other floor elements, and the thinner layer lies under the cell's piece.

#include "mechanics/LayeredElementMechanic.h"

class RainbowTileGameMechanic final : public LayeredElementMechanic {
 public:
  using E = ElementType;
  RainbowTileGameMechanic()
      : LayeredElementMechanic("RainbowTileGameMechanic", MechanicClaims::Elements({E::RainbowTile1, E::RainbowTile2}),
                               {{{E::RainbowTile2, E::RainbowTile1}, {E::RainbowTile1, E::None}}, -2, true, "Syrup"}) {}
};
