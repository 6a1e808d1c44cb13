#pragma once
// The multi-colour box, a 2x2 block of coloured parts: a candy of a part's colour exploding beside
// it ticks that part off, a special candy's or a booster's blast a random part left, and the box
// explodes once every part is ticked. One match, or one blast, ticks a box once per colour in a
// turn: the box keeps the turn's hits and forgets them at the turn end.

#include <vector>

#include "mechanics/GameMechanicBase.h"

class MultiColorBox;

class MultiColorBoxGameMechanic final : public GameMechanicBase,
                                        public ISpecialBlockGameMechanic,
                                        public ITurnEndUpdate,
                                        public IMoreThanOneTileSizeGameMechanic,
                                        public IGameMechanicDelayAfterDestroy,
                                        public IAfterLevelReset,
                                        public IBoosterAlteredGameMechanic {
 public:
  using SB = SpecialBlockType;
  MultiColorBoxGameMechanic()
      : GameMechanicBase("MultiColorBoxGameMechanic",
                         MechanicClaims::Blocks({SB::MultiColorBox}).AllComplex().Obstacle()) {}

  void Reset() override;
  void DestroyBlock(Tile* tile, int blockIdx, GameBoard* gameBoard, eng::GameObject* explodedTile,
                    bool didAnySpecialCandyExplode) override;
  // Every box forgets the turn's hits.
  eng::Task<void> TurnEndUpdate(GameBoard*) override;
  bool IsMoreThanOneTileSize(const eng::GameObject* tile) const override { return Kinds().Object(tile); }
  bool IsMoreThanOneTileSize(const LevelTile* tile) const override { return Kinds().Cell(tile); }
  // The configuration's afterTwoColorBombExplosionDelay once after a box exploded, else 0.
  float DelayAfterDestroy() override;
  // Places the boxes' parents: cells linked and listed, parts in the level's colours.
  void OnAfterLevelReset(GameBoard* gameBoard) override;
  // A booster aimed at any cell of the block is refused.
  bool IsBoosterDisabledForTile(const Tile*) const override { return true; }

  // The boxes placed in the running level, open or gone.
  std::vector<MultiColorBox*> Boxes() const;

 private:
  static MultiCellKinds Kinds() { return MultiCellKinds(TypeSet{SB::MultiColorBox}); }

  std::vector<eng::Ref<MultiColorBox>> boxes_;
  float pendingDelay_ = 0;
};
