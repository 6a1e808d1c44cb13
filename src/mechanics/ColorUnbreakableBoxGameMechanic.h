#pragma once
// The colour unbreakable boxes: 2x2 boxes of one candy colour that no hit reaches (the mechanic
// claims no cell or piece); a box opens before a turn end once enough candies of its colour were
// collected.

#include "mechanics/GameMechanicBase.h"

class ColorUnbreakableBoxGameMechanic final : public GameMechanicBase,
                                              public ISpecialBlockGameMechanic,
                                              public IMoreThanOneTileSizeGameMechanic,
                                              public IAfterLevelReset,
                                              public ICheckBeforeTurnEnd {
 public:
  using SB = SpecialBlockType;
  ColorUnbreakableBoxGameMechanic()
      : GameMechanicBase("ColorUnbreakableBoxGameMechanic", MechanicClaims::Nothing().Obstacle()) {}

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  bool IsMoreThanOneTileSize(const eng::GameObject* tile) const override { return Kinds().Object(tile); }
  bool IsMoreThanOneTileSize(const LevelTile* tile) const override { return Kinds().Cell(tile); }
  void OnAfterLevelReset(GameBoard*) override {}
  eng::Task<bool> CheckBeforeTurnEnd(GameBoard*) override { co_return false; }

 private:
  static MultiCellKinds Kinds() {
    return MultiCellKinds(TypeSet::Span(SB::UnbreakableCollectionRed, SB::UnbreakableCollectionPurple));
  }
};
