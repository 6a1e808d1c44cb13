#pragma once
// Syrup on the floor of a cell, in two layers (Syrup2 over Syrup1); it does not hinder its piece.

#include "mechanics/GameMechanicBase.h"

class SyrupGameMechanic final : public GameMechanicBase, public IElementGameMechanic {
 public:
  using E = ElementType;
  SyrupGameMechanic() : GameMechanicBase("SyrupGameMechanic", MechanicClaims::Elements({E::Syrup1, E::Syrup2})) {}

  void DestroyElement(int, GameBoard*) override {}
  void CreateElement(GameBoard* gameBoard, LevelTile* levelTile, int idx) override;
  bool CanBeDestroyedByNeighbour() const override { return false; }
  bool IsBlockingOverlay() const override { return false; }
};
