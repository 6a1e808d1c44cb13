#pragma once
// The common part of the 2x2 blocks that count steps (syrup generator, big bomb box, new
// multilayer collectable generator, lamp generator): the claim of their kind, their cells' size
// answers, the booster refusal, and the shared registry of their placed parents.

#include <memory>

#include "mechanics/BlockParentRegistry.h"
#include "mechanics/GameMechanicBase.h"

class StepBlockGameMechanic : public GameMechanicBase,
                              public ISpecialBlockGameMechanic,
                              public IMoreThanOneTileSizeGameMechanic,
                              public IGameMechanicDelayAfterDestroy,
                              public IAfterLevelReset,
                              public IBoosterAlteredGameMechanic {
 public:
  StepBlockGameMechanic(const char* name, SpecialBlockType kind, std::shared_ptr<BlockParentRegistry> blockParents)
      : GameMechanicBase(name, MechanicClaims::Blocks({kind}).AllComplex().Obstacle()),
        kind_(kind),
        blockParents_(std::move(blockParents)) {}

  void Reset() override { blockParents_->Forget(kind_); }

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  bool IsMoreThanOneTileSize(const eng::GameObject* tile) const override { return Kinds().Object(tile); }
  bool IsMoreThanOneTileSize(const LevelTile* tile) const override { return Kinds().Cell(tile); }
  float DelayAfterDestroy() override { return 0; }
  void OnAfterLevelReset(GameBoard*) override {}
  // A booster aimed at any cell of the block is refused.
  bool IsBoosterDisabledForTile(const Tile*) const override { return true; }

  BlockParentRegistry& blockParents() const { return *blockParents_; }

 protected:
  MultiCellKinds Kinds() const { return MultiCellKinds(TypeSet{kind_}); }

 private:
  SpecialBlockType kind_;
  std::shared_ptr<BlockParentRegistry> blockParents_;
};
