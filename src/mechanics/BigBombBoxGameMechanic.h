#pragma once
// The big bomb box, a 2x2 block that takes one step per turn when hit and, once full, explodes
// together with the pieces of the board. Its turn-end update lets every step-counting 2x2 block of
// the level take its next step in the next turn.

#include <memory>

#include "mechanics/BlockParentRegistry.h"
#include "mechanics/GameMechanicBase.h"

class BigBombBoxGameMechanic final : public GameMechanicBase,
                                     public ISpecialBlockGameMechanic,
                                     public ITurnEndUpdate,
                                     public IMoreThanOneTileSizeGameMechanic,
                                     public IGameMechanicDelayAfterDestroy,
                                     public IAfterLevelReset,
                                     public IBoosterAlteredGameMechanic {
 public:
  using SB = SpecialBlockType;
  explicit BigBombBoxGameMechanic(
      std::shared_ptr<BlockParentRegistry> blockParents = std::make_shared<BlockParentRegistry>())
      : GameMechanicBase("BigBombBoxGameMechanic", MechanicClaims::Blocks({SB::BigBombBox}).AllComplex().Obstacle()),
        blockParents_(std::move(blockParents)) {}

  void Reset() override { blockParents_->Forget(SpecialBlockType::BigBombBox); }

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  eng::Task<void> TurnEndUpdate(GameBoard* gameBoard) override;
  bool IsMoreThanOneTileSize(const eng::GameObject* tile) const override { return Kinds().Object(tile); }
  bool IsMoreThanOneTileSize(const LevelTile* tile) const override { return Kinds().Cell(tile); }
  float DelayAfterDestroy() override { return 0; }
  void OnAfterLevelReset(GameBoard*) override {}
  // A booster aimed at any cell of the block is refused.
  bool IsBoosterDisabledForTile(const Tile*) const override { return true; }

  BlockParentRegistry& blockParents() const { return *blockParents_; }

 private:
  static MultiCellKinds Kinds() { return MultiCellKinds(TypeSet{SB::BigBombBox}); }
  std::shared_ptr<BlockParentRegistry> blockParents_;
};
