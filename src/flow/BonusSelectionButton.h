#pragma once
// A pre-level bonus toggle (line, bomb or colour bomb) on the popups before a level's (re)start:
// a tap ticks or unticks the bonus for the next level start in the game manager's selection; at
// a count of 0 it opens the bonus purchase popup ("Popups/BuyBonusPopup") instead. Before the
// bonuses' start level it shows a lock and ignores taps. A purchase never ticks the bonus.

#include "board/model/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"

class BaseScene;
class BonusSelectionButton;

// What the button hands to the purchase popup it opens.
class IBuyBonusPopup {
 public:
  virtual ~IBuyBonusPopup() = default;
  virtual void SetBonus(BonusSelectionButton* button) = 0;
};

class BonusSelectionButton : public eng::Component {
 public:
  static constexpr const char* kBuyPopup = "Popups/BuyBonusPopup";

  BonusType bonusType = BonusType::Line;
  eng::Ref<eng::Text> countText;  // its parent is the count badge
  eng::Ref<eng::GameObject> spriteObject;
  eng::Ref<eng::GameObject> checkbox;
  eng::Ref<eng::GameObject> plusIcon;
  eng::Ref<eng::GameObject> selectedBack;
  eng::Ref<eng::GameObject> lockIcon;
  // The scene of the popup holding the button, set by that popup when it starts.
  eng::Ref<BaseScene> parentScene;

  void Switch();
  void UpdateAmount();
  void UpdateAmount(int amount);
  void RunParticles();

  // The toggle under `parent` with its picture, badge, tick, plus sign and lock.
  static BonusSelectionButton* Create(eng::GameObject* parent, BonusType type, eng::Vec2 position);

 protected:
  void Start() override;

 private:
  static eng::Task<void> SwitchAsync(eng::Ref<BonusSelectionButton> self);
  bool Locked() const;
  void ShowSelected(bool selected);
};
