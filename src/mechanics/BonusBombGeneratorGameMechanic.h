#pragma once
// The bonus generator whose charged generators make wrapped candies.

#include "mechanics/BaseBonusGeneratorGameMechanic.h"

class BonusBombGeneratorGameMechanic final : public BaseBonusGeneratorGameMechanic {
 public:
  BonusBombGeneratorGameMechanic()
      : BaseBonusGeneratorGameMechanic("BonusBombGeneratorGameMechanic", SpecialBlockType::BonusBombGenerator,
                                       SpecialBlockType::BonusBombGeneratorActivated2) {}
};
