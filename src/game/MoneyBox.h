#pragma once
// The money box: it collects coins as the player wins new levels, up to a maximum, and can be
// obtained once (a purchase, product "moneybox"), which grants the collected coins.
//  - MoneyboxPopup ("Popups/MoneyboxPopup"): its state, and from the minimum on a buy button;
//  - MoneyboxRewardPopup ("Popups/MoneyboxRewardPopup"): after a won level, the coins flying into
//    the box (and the bonus rush's new progress in the same place).

#include <string>

#include "board/api/LevelPopupsApi.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ObjectPool.h"
#include "framework/Popup.h"

class MoneyboxPopup : public Popup {
 public:
  eng::Ref<eng::GameObject> numCoinsTextContainer;
  eng::Ref<eng::Text> numCoinsText;
  eng::Ref<eng::Text> BuyDescription;
  eng::Ref<eng::Slider> CoinsCountSlider;
  eng::Ref<eng::Text> minCoinsCount;
  eng::Ref<eng::Text> maxCoinsCount;
  eng::Ref<eng::GameObject> buyButton;
  eng::Ref<eng::Text> priceText;
  // What the player is told when the store cannot sell.
  eng::Ref<eng::Text> noticeText;
  // The analytics location of the purchase: TCCoinBoxMenu from the map, TCCoinBoxWin after a win.
  std::string ScreenContext;

  void SetScreenContext(const std::string& context) { ScreenContext = context; }
  void OnCloseButtonPressed() { Close(); }
  // The buy button: asks the store; once it confirmed, grants the box's coins and records it.
  void OnBuyButtonPressed();
  void OnBackgroundClick() override { OnCloseButtonPressed(); }

 protected:
  void Start() override;

 private:
  eng::Task<void> Buy();
  bool actionStarted_ = false;
};

class MoneyboxRewardPopup : public Popup, public IMoneyboxRewardPopup {
 public:
  eng::Ref<eng::Text> currentCoinsCountText;
  eng::Ref<eng::Text> addedCoinsCountText;
  eng::Ref<ObjectPool> coinsPool;
  eng::Ref<eng::Transform> coinsSlot;
  eng::Ref<eng::GameObject> bonusRushPanel;
  eng::Ref<eng::GameObject> moneyBoxPanel;
  eng::Ref<eng::Text> title;
  // The bonus-rush bar on its panel.
  eng::Ref<eng::Slider> bonusRushSlider;
  eng::Ref<eng::Text> bonusRushText;

  // After a won level: the rush's progress when it has new progress, then the money box's fill
  // when this win opened a new level and the box is open and not full; then the popup closes.
  eng::Task<void> ShowEarningAnimations(int coinsCount) override;
  // The coins fly into the box one after another (fewer coins for larger amounts), then the
  // stored count grows, never past the maximum.
  eng::Task<void> AddingCoins(int coinsCount);

 protected:
  void Start() override;

 private:
  eng::Task<void> ShowRushProgress();
  void FlyCoin();
};

// Registers "Popups/MoneyboxPopup" and "Popups/MoneyboxRewardPopup".
void RegisterMoneyBoxPopups();
