#pragma once
// Marshmallow blocks of one to four layers; a hit peels one layer, the last one empties the cell.

#include "mechanics/LayeredBlockMechanic.h"

class MarshmallowGameMechanic final : public LayeredBlockMechanic {
 public:
  using SB = SpecialBlockType;
  MarshmallowGameMechanic()
      : LayeredBlockMechanic("MarshmallowGameMechanic",
                             MechanicClaims::Blocks({SB::Marshmallow, SB::Marshmallow2, SB::Marshmallow3, SB::Marshmallow4})
                                 .Complex({SB::Marshmallow2, SB::Marshmallow3, SB::Marshmallow4})
                                 .Obstacle()) {}

  std::optional<SpecialBlockType> NextLayer(SpecialBlockType type) const override {
    switch (type) {
      case SB::Marshmallow4: return SB::Marshmallow3;
      case SB::Marshmallow3: return SB::Marshmallow2;
      case SB::Marshmallow2: return SB::Marshmallow;
      default: return std::nullopt;
    }
  }
};
