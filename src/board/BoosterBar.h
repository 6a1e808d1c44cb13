#pragma once
// The in-level booster bar: the booster buttons available at the selected level, each with the
// player's stored count.

#include "engine/core/Component.h"

class Level;

class BoosterBar : public eng::Component {
 public:
  void SetData(const Level& level);
};
