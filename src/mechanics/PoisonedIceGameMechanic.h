#pragma once
// Poisoned ice: it locks its piece, which an explosion leaves standing while the ice breaks; at
// the end of a turn in which none broke it spreads to one neighbouring cell. Once no cell of the
// level has poisoned ice left, the "destroy all poisoned ice" goal flag is raised.

#include "mechanics/GameMechanicBase.h"

class PoisonedIceGameMechanic final : public GameMechanicBase,
                                      public IElementGameMechanic,
                                      public ITurnEndUpdate,
                                      public IPieceHoldingElement,
                                      public IDestroyAllGoalMechanic {
 public:
  using E = ElementType;
  PoisonedIceGameMechanic()
      : GameMechanicBase("PoisonedIceGameMechanic", MechanicClaims::Elements({E::PoisonedIce}).Ice()) {}

  void DestroyElement(int, GameBoard*) override {}
  void CreateElement(GameBoard* gameBoard, LevelTile* levelTile, int idx) override;
  bool CanBeDestroyedByNeighbour() const override { return false; }
  bool IsBlockingOverlay() const override { return false; }
  eng::Task<void> TurnEndUpdate(GameBoard*) override { co_return; }
  bool HoldsItsPiece() const override { return true; }
  // After a destruction the flag alone; after a fall the display shows it too.
  void UpdateAfterDestroy(GameBoard* gameBoard) override;
  void UpdateAfterFall(GameBoard* gameBoard) override;

 private:
  static bool AnyLeft(const GameBoard& board);
};
