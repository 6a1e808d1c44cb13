#pragma once
// The syrup generator, a 2x2 block that takes one step per turn when hit and, once full, paints
// syrup around itself.

#include <memory>

#include "mechanics/StepBlockGameMechanic.h"

class SyrupGeneratorGameMechanic final : public StepBlockGameMechanic {
 public:
  explicit SyrupGeneratorGameMechanic(
      std::shared_ptr<BlockParentRegistry> blockParents = std::make_shared<BlockParentRegistry>())
      : StepBlockGameMechanic("SyrupGeneratorGameMechanic", SpecialBlockType::SyrupGenerator, std::move(blockParents)) {}
};
