#pragma once
// Marshmallow blocks of one to four layers; a hit peels one layer, the last one empties the cell.

#include "mechanics/GameMechanicBase.h"

class MarshmallowGameMechanic final : public GameMechanicBase, public ISpecialBlockGameMechanic {
 public:
  using SB = SpecialBlockType;
  MarshmallowGameMechanic()
      : GameMechanicBase("MarshmallowGameMechanic",
                         MechanicClaims::Blocks({SB::Marshmallow, SB::Marshmallow2, SB::Marshmallow3, SB::Marshmallow4})
                             .Complex({SB::Marshmallow2, SB::Marshmallow3, SB::Marshmallow4})
                             .Obstacle()) {}

  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
};
