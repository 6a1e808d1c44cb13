#pragma once
// The in-level booster button: a tap arms its booster (booster mode of the in-level scene) while
// the player holds one, or opens the purchase popup "Popups/BuyBoostersPopup" for it at 0. Its
// badge shows the count, or a "more" sign at 0.

#include <string>

#include "board/model/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tasks/Task.h"

namespace eng {
class Text;
class ParticleSystem;
}  // namespace eng
class BaseScene;
class BuyBoosterButton;

// What the button hands to the purchase popup it opens; the popup belongs to a higher layer.
class IBuyBoostersPopup {
 public:
  virtual ~IBuyBoostersPopup() = default;
  virtual void SetBooster(BuyBoosterButton* button) = 0;
};

class BuyBoosterButton : public eng::Component {
 public:
  static constexpr const char* kBuyPopup = "Popups/BuyBoostersPopup";

  BoosterType boosterType = BoosterType::Lollipop;
  eng::Ref<BaseScene> gameScene;  // the in-level scene, which arms the booster
  eng::Ref<eng::GameObject> amountGroup;
  eng::Ref<eng::GameObject> moreGroup;
  eng::Ref<eng::Text> amountText;
  eng::Ref<eng::ParticleSystem> particles;

  // The boosters of this kind the player holds (the game manager's count; 0 without one).
  static int HeldCount(BoosterType type);

  // The tap: ignored while the board awards the end-of-level bonus; arms the booster while the
  // player holds one, else opens the purchase popup for this button.
  void OnButtonPressed();
  // 0 shows the "more" sign instead of the count.
  void UpdateAmount(int amount);
  // Played after a purchase.
  void RunParticles();

  // A simple button under `parent`: the booster's icon, the count badge and the "more" sign, with
  // its tap bound. Its count is shown from the stored value.
  static BuyBoosterButton* Create(eng::GameObject* parent, BoosterType type, BaseScene* scene,
                                  eng::Vec2 position = {}, eng::Vec2 size = {200, 200});

 private:
  static eng::Task<void> OpenBuyPopup(eng::Ref<BaseScene> scene, eng::Ref<BuyBoosterButton> button);
};
