#pragma once
// The overlay, in two layers over a cell: it covers the cell's piece (hits on the cell take a layer
// and leave the piece, the piece cannot be swapped), and a plain match beside it breaks a layer too.

#include "mechanics/LayeredElementMechanic.h"

class OverlayerGameMechanic final : public LayeredElementMechanic {
 public:
  using E = ElementType;
  OverlayerGameMechanic()
      : LayeredElementMechanic("OverlayerGameMechanic",
                               MechanicClaims::Elements({E::Overlayer1, E::Overlayer2}).Ice(),
                               {{{E::Overlayer2, E::Overlayer1}, {E::Overlayer1, E::None}}, 3, false, "Ice"}) {}

  bool CanBeDestroyedByNeighbour() const override { return true; }
  bool IsBlockingOverlay() const override { return true; }
};
