#pragma once
// Poisoned ice: it locks its piece, which an explosion leaves standing while the ice breaks; at
// the end of a turn in which none broke it spreads to one neighbouring cell.

#include "mechanics/GameMechanicBase.h"

class PoisonedIceGameMechanic final : public GameMechanicBase, public IElementGameMechanic, public ITurnEndUpdate {
 public:
  using E = ElementType;
  PoisonedIceGameMechanic()
      : GameMechanicBase("PoisonedIceGameMechanic", MechanicClaims::Elements({E::PoisonedIce}).Ice()) {}

  void DestroyElement(int, GameBoard*) override {}
  void CreateElement(GameBoard* gameBoard, LevelTile* levelTile, int idx) override;
  bool CanBeDestroyedByNeighbour() const override { return false; }
  bool IsBlockingOverlay() const override { return false; }
  eng::Task<void> TurnEndUpdate(GameBoard*) override { co_return; }
};
