#pragma once
// Honeycombs of up to four layers; at level start a share of them is chosen to hold a goal
// honeycomb, which their last layer releases.

#include "mechanics/GameMechanicBase.h"

class HoneycombGameMechanic final : public GameMechanicBase, public ISpecialBlockGameMechanic, public IAfterLevelReset {
 public:
  using SB = SpecialBlockType;
  static constexpr float kFlightTime = 0.5f;

  HoneycombGameMechanic()
      : GameMechanicBase("HoneycombGameMechanic", MechanicClaims::Blocks(TypeSet::Span(SB::Honeycomb4, SB::Honeycomb))
                                                      .Complex(TypeSet::Span(SB::Honeycomb4, SB::Honeycomb2))
                                                      .Obstacle()) {}

  void DestroyBlock(Tile* tile, int blockIdx, GameBoard* gameBoard, eng::GameObject*, bool) override;
  // Draws the cells that hold a honeycomb.
  void OnAfterLevelReset(GameBoard* gameBoard) override;

  // How many of `candidates` cells hold a honeycomb at a share in percent: rounded up in single
  // precision, as the level files were made with; never more than the candidates, none at 0 or less.
  static int FilledCount(int share, int candidates);
};
