#pragma once
// The overlay, in two layers over a cell: it covers the cell's piece (hits on the cell take a layer
// and leave the piece, the piece cannot be swapped), and a plain match beside it breaks a layer too.

#include "mechanics/GameMechanicBase.h"

class OverlayerGameMechanic final : public GameMechanicBase, public IElementGameMechanic {
 public:
  using E = ElementType;
  OverlayerGameMechanic()
      : GameMechanicBase("OverlayerGameMechanic", MechanicClaims::Elements({E::Overlayer1, E::Overlayer2}).Ice()) {}

  void DestroyElement(int, GameBoard*) override {}
  void CreateElement(GameBoard* gameBoard, LevelTile* levelTile, int idx) override;
  bool CanBeDestroyedByNeighbour() const override { return true; }
  bool IsBlockingOverlay() const override { return true; }
};
