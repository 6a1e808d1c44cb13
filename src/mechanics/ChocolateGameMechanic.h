#pragma once
// Chocolate: one hit removes it; at the end of a turn in which none was removed it spreads into a
// neighbouring cell and eats the piece there. Once no chocolate is left on the board, the "destroy
// all chocolate" goal flag is raised.

#include "mechanics/GameMechanicBase.h"

class ChocolateGameMechanic final : public GameMechanicBase,
                                    public ISpecialBlockGameMechanic,
                                    public ITurnEndUpdate,
                                    public IDestroyAllGoalMechanic {
 public:
  using SB = SpecialBlockType;
  ChocolateGameMechanic() : GameMechanicBase("ChocolateGameMechanic", MechanicClaims::Blocks({SB::Chocolate})) {}

  void Reset() override { explodedChocolate = false; }
  void DestroyBlock(Tile* tile, int blockIdx, GameBoard* gameBoard, eng::GameObject*, bool) override;
  // The goal flags first, in every turn; then, unless a chocolate went in this turn, one spreads.
  eng::Task<void> TurnEndUpdate(GameBoard* gameBoard) override;
  // Also on a level that never had chocolate, at the first destruction.
  void UpdateAfterDestroy(GameBoard* gameBoard) override;
  void UpdateAfterFall(GameBoard*) override {}

  // A new chocolate in cell (x, y), with its spawn effect; the caller disposes of what stood there.
  eng::GameObject* CreateChocolate(GameBoard* gameBoard, int x, int y);

  bool explodedChocolate = false;
};
