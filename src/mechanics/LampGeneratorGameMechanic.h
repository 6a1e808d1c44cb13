#pragma once
// The lamp generator, a 2x2 block that takes one step per turn when hit and, once full, turns
// random candies into lamps and leaves the board.

#include <memory>

#include "mechanics/StepBlockGameMechanic.h"

class LampGeneratorGameMechanic final : public StepBlockGameMechanic {
 public:
  explicit LampGeneratorGameMechanic(
      std::shared_ptr<BlockParentRegistry> blockParents = std::make_shared<BlockParentRegistry>())
      : StepBlockGameMechanic("LampGeneratorGameMechanic", SpecialBlockType::LampGenerator, std::move(blockParents)) {}
};
