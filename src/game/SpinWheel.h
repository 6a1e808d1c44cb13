#pragma once
// The spin wheel ("Popups/SpinWheelPopup"): eight segments with a reward each (`spinWheelItems`),
// one free spin per calendar day and then spins for coins at a price that climbs with each spin
// of the day (`spinWheelCost`, then `spinWheelCostIncrement` more each time). A spin draws a
// segment uniformly, the wheel turns to it, closes, and the reward is granted through the reward
// popup on the scene the wheel stood on. Too few coins close the wheel for the coin shop.
//
// Also the reward cell the wheel and the sales popup show (SpinWheelWidget) and the one-prize
// popup (SpinWheelPrizePopup, the level map's new-game gift "Popups/NewGamePopup"), which shows
// and reports a reward but grants nothing itself.

#include <string>
#include <vector>

#include "board/model/ConfigRecords.h"
#include "board/model/Enums.h"
#include "engine/core/Component.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Popup.h"

class BaseScene;
class SpinWheelPopup;

// An icon by reward kind and the amount.
class SpinWheelWidget : public eng::Component {
 public:
  eng::Ref<eng::Image> itemImage;
  eng::Ref<eng::Text> amountText;
  void SetInfo(DailyBonusType type, int amount);

  // A cell of `size` under `parent`.
  static SpinWheelWidget* Create(eng::GameObject* parent, eng::Vec2 size, eng::Vec2 at);
};

// The wheel's turning: a trigger names the segment to stop on; at the end of the turn it tells
// its popup.
class SpinWheel : public eng::Component {
 public:
  static constexpr float kSpinSeconds = 3.2f;
  eng::Ref<SpinWheelPopup> popup;

  // One of the segment names ("BlueDark", "Green", ... "BlueLight").
  void SetTrigger(const std::string& segment);
  void OnSpinWheelAnimationFinished();
  bool spinning() const { return spinning_; }
  // The rewards on the wheel stay upright while it turns under them.
  void KeepRewardsUpright();

 private:
  bool spinning_ = false;
};

class SpinWheelPopup : public Popup {
 public:
  static constexpr const char* dateLastSpinKey = "date_last_spin";
  static constexpr const char* numSpinsKey = "num_spins";
  // The trigger of each segment, segment 0 to 7.
  static const std::vector<std::string>& Triggers();

  eng::Ref<SpinWheel> wheelAnimator;
  eng::Ref<eng::GameObject> coinImage;
  eng::Ref<eng::Text> costText;
  std::vector<eng::Ref<SpinWheelWidget>> items;  // blueDark, green, yellow, orange, pink, red, purple, blueLight
  std::vector<RewardItem> spinWheelItems;
  bool isSpinning = false;
  int selectedItem = 0;
  bool isFreeSpin = false;
  int spinCost = 0;

  void SetInfo(std::vector<RewardItem> rewards, int cost);
  void OnSpinButtonPressed();
  void OnSpinWheelAnimationFinished();
  void OnCloseButtonPressed() { Close(); }

  // Opens the wheel on `scene` with the configured rewards and first price, as the level map does,
  // and completes when it has closed.
  static eng::Task<void> Open(BaseScene* scene);

 protected:
  void Start() override;
};

class SpinWheelPrizePopup : public Popup {
 public:
  eng::Ref<eng::Image> image;
  eng::Ref<eng::Text> text;

  // Shows the reward and reports it acquired; grants nothing.
  void SetReward(DailyBonusType rewardType, int amount, const std::string& rewardContext);
  void SetCoins(DailyBonusType rewardType, int amount, const std::string& rewardContext) {
    SetReward(rewardType, amount, rewardContext);
  }
  void SetInfo(const RewardItem& item, const std::string& rewardContext) {
    SetReward(item.type, item.amount, rewardContext);
  }
  void OnButtonPressed() { Close(); }
};

// Registers "Popups/SpinWheelPopup" and "Popups/NewGamePopup".
void RegisterSpinWheelPopups();
