#pragma once
// Ice on the floor of a cell, in two thicknesses (Ice2 over Ice): it locks the piece standing on
// it, and an explosion of that piece breaks one layer.

#include "mechanics/GameMechanicBase.h"

class IceGameMechanic final : public GameMechanicBase, public IElementGameMechanic {
 public:
  using E = ElementType;
  IceGameMechanic() : GameMechanicBase("IceGameMechanic", MechanicClaims::Elements({E::Ice, E::Ice2}).Ice()) {}

  void DestroyElement(int, GameBoard*) override {}
  void CreateElement(GameBoard* gameBoard, LevelTile* levelTile, int idx) override;
  bool CanBeDestroyedByNeighbour() const override { return false; }
  bool IsBlockingOverlay() const override { return false; }
};
