#pragma once
// Rainbow tiles on the floor of a cell, in two layers; they do not hinder their piece.

#include "mechanics/GameMechanicBase.h"

class RainbowTileGameMechanic final : public GameMechanicBase, public IElementGameMechanic {
 public:
  using E = ElementType;
  RainbowTileGameMechanic()
      : GameMechanicBase("RainbowTileGameMechanic", MechanicClaims::Elements({E::RainbowTile1, E::RainbowTile2})) {}

  void DestroyElement(int, GameBoard*) override {}
  void CreateElement(GameBoard* gameBoard, LevelTile* levelTile, int idx) override;
  bool CanBeDestroyedByNeighbour() const override { return false; }
  bool IsBlockingOverlay() const override { return false; }
};
