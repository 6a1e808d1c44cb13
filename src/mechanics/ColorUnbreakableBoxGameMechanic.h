#pragma once
// The colour unbreakable boxes: 2x2 boxes of one candy colour that no hit reaches (the mechanic
// claims no cell or piece); before a turn ends, the boxes of every colour of which the player has
// collected the level's number of candies open, one after the other.

#include <vector>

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

  // The box type of a candy colour (Unbreakable for a value that is no colour).
  static SpecialBlockType GetUnbreakable4x4TypeByColor(CandyColor color);

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  bool IsMoreThanOneTileSize(const eng::GameObject* tile) const override { return Kinds().Object(tile); }
  bool IsMoreThanOneTileSize(const LevelTile* tile) const override { return Kinds().Cell(tile); }
  // Places the boxes' parents and keeps them.
  void OnAfterLevelReset(GameBoard* gameBoard) override;
  // Opens the boxes of every colour whose count is reached, colour by colour, each box 0.5 s after
  // the one before; true when one opened (the emptied cells then fill in another settle pass).
  eng::Task<bool> CheckBeforeTurnEnd(GameBoard* gameBoard) override;

  // The parents of the boxes still closed.
  const std::vector<eng::Ref<eng::GameObject>>& unbreakable4x4Tiles() const { return unbreakable4x4Tiles_; }

 private:
  static MultiCellKinds Kinds() { return MultiCellKinds(BoxTypes()); }
  static TypeSet BoxTypes() { return TypeSet::Span(SB::UnbreakableCollectionRed, SB::UnbreakableCollectionPurple); }

  std::vector<eng::Ref<eng::GameObject>> unbreakable4x4Tiles_;
};
