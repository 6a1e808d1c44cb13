#pragma once
// The lamp generator, a 2x2 block that takes one step per turn when hit and, once full, turns up
// to three random candies of the two top rows into cherries, which the board collects at the
// bottom, and leaves the board.

#include <memory>

#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "mechanics/GeneratorBlockGameMechanic.h"

class LampGeneratorGameMechanic final : public GeneratorBlockGameMechanic {
 public:
  explicit LampGeneratorGameMechanic(
      std::shared_ptr<BlockParentRegistry> blockParents = std::make_shared<BlockParentRegistry>())
      : GeneratorBlockGameMechanic("LampGeneratorGameMechanic", SpecialBlockType::LampGenerator,
                                   std::move(blockParents),
                                   {&FxPool::LampGeneratorParticlesPool, &FxPool::LampGeneratorActivationParticlesPool,
                                    &FxPool::candyChangeToLampParticlesPool, &TilePool::cherryPool, 1, 3}) {}
};
