#pragma once
// Layered obstacles of up to six layers; a hit peels one layer, the last one empties the cell.

#include "mechanics/GameMechanicBase.h"

class LayeredObstacleGameMechanic final : public GameMechanicBase, public ISpecialBlockGameMechanic {
 public:
  using SB = SpecialBlockType;
  LayeredObstacleGameMechanic()
      : GameMechanicBase("LayeredObstacleGameMechanic",
                         MechanicClaims::Blocks(TypeSet::Span(SB::LayeredObstacle, SB::LayeredObstacle6))
                             .Complex(TypeSet::Span(SB::LayeredObstacle2, SB::LayeredObstacle6))
                             .Obstacle()) {}

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
};
