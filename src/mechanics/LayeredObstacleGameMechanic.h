#pragma once
// Layered obstacles of up to six layers; a hit peels one layer, the last one empties the cell.

#include "mechanics/LayeredBlockMechanic.h"

class LayeredObstacleGameMechanic final : public LayeredBlockMechanic {
 public:
  using SB = SpecialBlockType;
  LayeredObstacleGameMechanic()
      : LayeredBlockMechanic("LayeredObstacleGameMechanic",
                             MechanicClaims::Blocks(TypeSet::Span(SB::LayeredObstacle, SB::LayeredObstacle6))
                                 .Complex(TypeSet::Span(SB::LayeredObstacle2, SB::LayeredObstacle6))
                                 .Obstacle()) {}

  std::optional<SpecialBlockType> NextLayer(SpecialBlockType type) const override {
    const int n = static_cast<int>(type);
    if (n > static_cast<int>(SB::LayeredObstacle) && n <= static_cast<int>(SB::LayeredObstacle6))
      return static_cast<SB>(n - 1);
    return std::nullopt;
  }
};
