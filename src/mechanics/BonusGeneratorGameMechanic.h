#pragma once
// The bonus generator whose charged generators make striped candies.

#include "mechanics/BaseBonusGeneratorGameMechanic.h"

class BonusGeneratorGameMechanic final : public BaseBonusGeneratorGameMechanic {
 public:
  BonusGeneratorGameMechanic()
      : BaseBonusGeneratorGameMechanic("BonusGeneratorGameMechanic", SpecialBlockType::BonusGenerator,
                                       SpecialBlockType::BonusGeneratorActivated2) {}
};
