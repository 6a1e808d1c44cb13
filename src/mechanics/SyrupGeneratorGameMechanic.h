#pragma once
// The syrup generator, a 2x2 block that takes one step per turn when hit and, once full, leaves
// the board and pours thin syrup on the free cells of the 4x4 area around it, raising the level's
// syrup goal by the cells painted.

#include <memory>

#include "mechanics/StepBlockGameMechanic.h"

class SyrupGeneratorGameMechanic final : public StepBlockGameMechanic {
 public:
  explicit SyrupGeneratorGameMechanic(
      std::shared_ptr<BlockParentRegistry> blockParents = std::make_shared<BlockParentRegistry>())
      : StepBlockGameMechanic("SyrupGeneratorGameMechanic", SpecialBlockType::SyrupGenerator, std::move(blockParents)) {}

  // Pieces that keep their cell free of syrup: lamps, item and gem generators, bonus generators,
  // the rainbow tile generator, the lamp generator and the colour generator's stages.
  static bool KeepsSyrupOff(SpecialBlockType type);

 protected:
  ObjectPool* StepEffect(const FxPool& fx, int step, bool full) const override;
  void Release(GameBoard* board, BigBomb& parent, Tile* hitCell) override;
};
