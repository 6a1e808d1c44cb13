#pragma once
// The multi-colour box, a 2x2 block of coloured parts: a candy of a part's colour exploding beside
// it ticks that part off, and the box explodes once every part is ticked.

#include "mechanics/GameMechanicBase.h"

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

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  eng::Task<void> TurnEndUpdate(GameBoard*) override { co_return; }
  bool IsMoreThanOneTileSize(const eng::GameObject* tile) const override { return Kinds().Object(tile); }
  bool IsMoreThanOneTileSize(const LevelTile* tile) const override { return Kinds().Cell(tile); }
  float DelayAfterDestroy() override { return 0; }
  void OnAfterLevelReset(GameBoard*) override {}
  // A booster aimed at any cell of the block is refused.
  bool IsBoosterDisabledForTile(const Tile*) const override { return true; }

 private:
  static MultiCellKinds Kinds() { return MultiCellKinds(TypeSet{SB::MultiColorBox}); }
};
