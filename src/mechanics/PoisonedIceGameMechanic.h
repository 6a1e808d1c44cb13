#pragma once
// Poisoned ice: it locks its piece, which an explosion leaves standing while the ice breaks; at
// the end of a turn in which none broke it spreads to one neighbouring cell. Once no cell of the
// level has poisoned ice left, the "destroy all poisoned ice" goal flag is raised.

#include "mechanics/LayeredElementMechanic.h"

class PoisonedIceGameMechanic final : public LayeredElementMechanic,
                                      public ITurnEndUpdate,
                                      public IPieceHoldingElement,
                                      public IDestroyAllGoalMechanic {
 public:
  using E = ElementType;
  PoisonedIceGameMechanic()
      : LayeredElementMechanic("PoisonedIceGameMechanic", MechanicClaims::Elements({E::PoisonedIce}).Ice(),
                               {{{E::PoisonedIce, E::None}}, 1, false, "Ice"}) {}

  void Reset() override { explodedPoisonedIce = false; }
  // Unless one broke in this turn: one cell beside a piece on poisoned ice is taken.
  eng::Task<void> TurnEndUpdate(GameBoard* gameBoard) override;
  bool HoldsItsPiece() const override { return true; }
  // After a destruction the flag alone; after a fall the display shows it too.
  void UpdateAfterDestroy(GameBoard* gameBoard) override;
  void UpdateAfterFall(GameBoard* gameBoard) override;

  // Turns cell (x, y) into a poisoned-ice cell and returns its element object (null when the cell
  // is off the board or already has a floor element, which is never overlaid).
  eng::GameObject* CreatePoisonedIce(GameBoard* gameBoard, int x, int y);

  bool explodedPoisonedIce = false;

 protected:
  void OnLayerBroken(GameBoard*, int, ElementType) override { explodedPoisonedIce = true; }

 private:
  static bool AnyLeft(const GameBoard& board);
};
