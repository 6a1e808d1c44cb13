#pragma once
// The lamp generator, a 2x2 block that takes one step per turn when hit and, once full, turns
// random candies into lamps and leaves the board.

#include <memory>

#include "mechanics/BlockParentRegistry.h"
#include "mechanics/GameMechanicBase.h"

class LampGeneratorGameMechanic final : public GameMechanicBase,
                                        public ISpecialBlockGameMechanic,
                                        public IMoreThanOneTileSizeGameMechanic,
                                        public IGameMechanicDelayAfterDestroy,
                                        public IAfterLevelReset,
                                        public IBoosterAlteredGameMechanic {
 public:
  using SB = SpecialBlockType;
  explicit LampGeneratorGameMechanic(
      std::shared_ptr<BlockParentRegistry> blockParents = std::make_shared<BlockParentRegistry>())
      : GameMechanicBase("LampGeneratorGameMechanic",
                         MechanicClaims::Blocks({SB::LampGenerator}).AllComplex().Obstacle()),
        blockParents_(std::move(blockParents)) {}

  void Reset() override { blockParents_->Forget(SpecialBlockType::LampGenerator); }

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  bool IsMoreThanOneTileSize(const eng::GameObject* tile) const override { return Kinds().Object(tile); }
  bool IsMoreThanOneTileSize(const LevelTile* tile) const override { return Kinds().Cell(tile); }
  float DelayAfterDestroy() override { return 0; }
  void OnAfterLevelReset(GameBoard*) override {}
  // A booster aimed at any cell of the block is refused.
  bool IsBoosterDisabledForTile(const Tile*) const override { return true; }

  BlockParentRegistry& blockParents() const { return *blockParents_; }

 private:
  static MultiCellKinds Kinds() { return MultiCellKinds(TypeSet{SB::LampGenerator}); }
  std::shared_ptr<BlockParentRegistry> blockParents_;
};
