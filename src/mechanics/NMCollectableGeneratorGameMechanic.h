#pragma once
// The new multilayer collectable generator, a 2x2 block that takes one step per turn when hit and,
// once full, turns up to five random candies anywhere on the board into three-layer new
// multilayer collectables and leaves the board.

#include <memory>

#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "mechanics/GeneratorBlockGameMechanic.h"

class NMCollectableGeneratorGameMechanic final : public GeneratorBlockGameMechanic {
 public:
  explicit NMCollectableGeneratorGameMechanic(
      std::shared_ptr<BlockParentRegistry> blockParents = std::make_shared<BlockParentRegistry>())
      : GeneratorBlockGameMechanic("NMCollectableGeneratorGameMechanic", SpecialBlockType::NMCollectableGenerator,
                                   std::move(blockParents),
                                   {&FxPool::NMCollectableGeneratorParticlesPool,
                                    &FxPool::NMCollectableGeneratorActivationParticlesPool,
                                    &FxPool::candyChangeToNMCollectableParticlesPool,
                                    &TilePool::newMultilayerCollectablePool3, -1, 5}) {}
};
