#pragma once
// The bonus generator whose charged generators make striped and wrapped candies in turn.

#include "mechanics/BaseBonusGeneratorGameMechanic.h"

class BonusDoubleGeneratorGameMechanic final : public BaseBonusGeneratorGameMechanic {
 public:
  BonusDoubleGeneratorGameMechanic()
      : BaseBonusGeneratorGameMechanic("BonusDoubleGeneratorGameMechanic", SpecialBlockType::BonusDoubleGenerator,
                                       SpecialBlockType::BonusDoubleGeneratorActivated2) {}
};
