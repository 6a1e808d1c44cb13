#pragma once
// The common part of the 2x2 blocks that count steps (syrup generator, big bomb box, new
// multilayer collectable generator, lamp generator): the claim of their kind, their cells' size
// answers, the booster refusal, the set-up of their parents, one step per turn when hit, and the
// delay the board waits once a block went off. What a full block does is its kind's Release.

#include <memory>

#include "mechanics/BlockParentRegistry.h"
#include "mechanics/GameMechanicBase.h"

class BigBomb;
class FxPool;
class ObjectPool;
struct PlacedBlock;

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

  void Reset() override;
  // The hit advances the block one step (at most one per turn) and releases it once full.
  void DestroyBlock(Tile* tile, int blockIdx, GameBoard* gameBoard, eng::GameObject* explodedTile,
                    bool didAnySpecialCandyExplode) override;
  bool IsMoreThanOneTileSize(const eng::GameObject* tile) const override { return Kinds().Object(tile); }
  bool IsMoreThanOneTileSize(const LevelTile* tile) const override { return Kinds().Cell(tile); }
  // The configuration's afterTwoColorBombExplosionDelay once after a release, else 0.
  float DelayAfterDestroy() override;
  // Places the parents of the kind: counter at 0, four cells linked and listed.
  void OnAfterLevelReset(GameBoard* gameBoard) override;
  // A booster aimed at any cell of the block is refused.
  bool IsBoosterDisabledForTile(const Tile*) const override { return true; }

  BlockParentRegistry& blockParents() const { return *blockParents_; }
  SpecialBlockType kind() const { return kind_; }

 protected:
  MultiCellKinds Kinds() const { return MultiCellKinds(TypeSet{kind_}); }

  // The effect of a step (the new step's number) at its marker; none by default once full.
  virtual ObjectPool* StepEffect(const FxPool& fx, int step, bool full) const = 0;
  // What the full block does; `hitCell` is the cell whose hit filled it, `parent` its counter.
  // The block's cells and parent are still in place: the release takes them away.
  virtual void Release(GameBoard* board, BigBomb& parent, Tile* hitCell) = 0;
  // The board waits the delay after this release before its next fall.
  void MarkReleased(const GameBoard* board);

 private:
  SpecialBlockType kind_;
  std::shared_ptr<BlockParentRegistry> blockParents_;
  float pendingDelay_ = 0;
};
