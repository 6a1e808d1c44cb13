#pragma once
// The in-level booster bar: the lollipop, bomb and cross buttons available at the selected level,
// each with the player's stored count.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Level;
class BaseScene;
class BuyBoosterButton;

class BoosterBar : public eng::Component {
 public:
  std::vector<eng::Ref<BuyBoosterButton>> buttons;

  // Shows the buttons whose start level (the configuration's boosterStartLevel) is at most the
  // selected level, with their counts, and hides the others, those without a start level too.
  void SetData(const Level& level);
  // Refreshes every button's count from the stored settings.
  void UpdateAmount();

  // The bar's three buttons side by side and centred under `bar`, armed on `scene`.
  static BoosterBar* Build(eng::GameObject* bar, BaseScene* scene);
};
