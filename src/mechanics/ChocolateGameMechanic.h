#pragma once
// Chocolate: one hit removes it; at the end of a turn in which none was removed it spreads into a
// neighbouring cell. Once no chocolate is left on the board, the "destroy all chocolate" goal flag
// is raised.

#include "mechanics/GameMechanicBase.h"

class ChocolateGameMechanic final : public GameMechanicBase,
                                    public ISpecialBlockGameMechanic,
                                    public ITurnEndUpdate,
                                    public IDestroyAllGoalMechanic {
 public:
  using SB = SpecialBlockType;
  ChocolateGameMechanic() : GameMechanicBase("ChocolateGameMechanic", MechanicClaims::Blocks({SB::Chocolate})) {}

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  eng::Task<void> TurnEndUpdate(GameBoard*) override { co_return; }
  // Also on a level that never had chocolate, at the first destruction.
  void UpdateAfterDestroy(GameBoard* gameBoard) override;
  void UpdateAfterFall(GameBoard*) override {}
};
