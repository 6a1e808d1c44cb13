#pragma once
// The new multilayer collectable generator, a 2x2 block that takes one step per turn when hit and,
// once full, turns random candies into new multilayer collectables and leaves the board.

#include <memory>

#include "mechanics/BlockParentRegistry.h"
#include "mechanics/GameMechanicBase.h"

class NMCollectableGeneratorGameMechanic final : public GameMechanicBase,
                                                 public ISpecialBlockGameMechanic,
                                                 public IMoreThanOneTileSizeGameMechanic,
                                                 public IGameMechanicDelayAfterDestroy,
                                                 public IAfterLevelReset,
                                                 public IBoosterAlteredGameMechanic {
 public:
  using SB = SpecialBlockType;
  explicit NMCollectableGeneratorGameMechanic(
      std::shared_ptr<BlockParentRegistry> blockParents = std::make_shared<BlockParentRegistry>())
      : GameMechanicBase("NMCollectableGeneratorGameMechanic",
                         MechanicClaims::Blocks({SB::NMCollectableGenerator}).AllComplex().Obstacle()),
        blockParents_(std::move(blockParents)) {}

  void Reset() override { blockParents_->Forget(SpecialBlockType::NMCollectableGenerator); }

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  bool IsMoreThanOneTileSize(const eng::GameObject* tile) const override { return Kinds().Object(tile); }
  bool IsMoreThanOneTileSize(const LevelTile* tile) const override { return Kinds().Cell(tile); }
  float DelayAfterDestroy() override { return 0; }
  void OnAfterLevelReset(GameBoard*) override {}
  // A booster aimed at any cell of the block is refused.
  bool IsBoosterDisabledForTile(const Tile*) const override { return true; }

  BlockParentRegistry& blockParents() const { return *blockParents_; }

 private:
  static MultiCellKinds Kinds() { return MultiCellKinds(TypeSet{SB::NMCollectableGenerator}); }
  std::shared_ptr<BlockParentRegistry> blockParents_;
};
