#pragma once
// The big bomb box, a 2x2 block that takes one step per turn when hit and, once full, explodes
// together with the pieces of the board. Its turn-end update lets every step-counting 2x2 block of
// the level take its next step in the next turn.

#include <memory>

#include "mechanics/StepBlockGameMechanic.h"

class BigBombBoxGameMechanic final : public StepBlockGameMechanic, public ITurnEndUpdate {
 public:
  explicit BigBombBoxGameMechanic(
      std::shared_ptr<BlockParentRegistry> blockParents = std::make_shared<BlockParentRegistry>())
      : StepBlockGameMechanic("BigBombBoxGameMechanic", SpecialBlockType::BigBombBox, std::move(blockParents)) {}

  eng::Task<void> TurnEndUpdate(GameBoard* gameBoard) override;

 protected:
  ObjectPool* StepEffect(const FxPool& fx, int step, bool full) const override;
  void Release(GameBoard* board, BigBomb& parent, Tile* hitCell) override;
};
