#pragma once
// The new multilayer collectable generator, a 2x2 block that takes one step per turn when hit and,
// once full, turns random candies into new multilayer collectables and leaves the board.

#include <memory>

#include "mechanics/StepBlockGameMechanic.h"

class NMCollectableGeneratorGameMechanic final : public StepBlockGameMechanic {
 public:
  explicit NMCollectableGeneratorGameMechanic(
      std::shared_ptr<BlockParentRegistry> blockParents = std::make_shared<BlockParentRegistry>())
      : StepBlockGameMechanic("NMCollectableGeneratorGameMechanic", SpecialBlockType::NMCollectableGenerator, std::move(blockParents)) {}
};
