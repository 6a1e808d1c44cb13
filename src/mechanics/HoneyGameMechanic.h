#pragma once
// Honey on the floor of a cell; it does not hinder its piece and goes with the piece's explosion.

#include "mechanics/GameMechanicBase.h"

class HoneyGameMechanic final : public GameMechanicBase, public IElementGameMechanic {
 public:
  using E = ElementType;
  HoneyGameMechanic() : GameMechanicBase("HoneyGameMechanic", MechanicClaims::Elements({E::Honey})) {}

  void DestroyElement(int, GameBoard*) override {}
  void CreateElement(GameBoard* gameBoard, LevelTile* levelTile, int idx) override;
  bool CanBeDestroyedByNeighbour() const override { return false; }
  bool IsBlockingOverlay() const override { return false; }
};
