#pragma once
// The shared reward display ("Popups/RewardPopup"): a title, one slot per item (its picture and
// amount), a label, and for chest rewards the chest first. Handing it a list grants the whole list
// at once, before anything is shown (items beyond the slots are granted and not shown). The reveal
// fades the parts in one after another; a tap during it only makes the rest appear at once (the
// chest's step always plays out), a tap after it closes the popup. Coins in the list burst from the
// popup a second after the reveal starts, unless the reveal is over by then.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Popup.h"
#include "game/Rewards.h"

// A burst of coins flying out from the popup's centre (the coin particles).
class CoinBurst : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Image>> coins;
  int plays = 0;

  void Play();
};

class RewardPopup : public Popup, public IRewardPopup {
 public:
  eng::Ref<eng::Text> title;
  eng::Ref<eng::Text> label;
  std::vector<eng::Ref<eng::Image>> rewards;
  std::vector<eng::Ref<eng::Text>> rewardCountLabels;
  eng::Ref<eng::Image> chestIcon;  // carries a canvas of its own
  eng::Ref<eng::GameObject> chestIconBackgroundParticles;
  eng::Ref<eng::GameObject> chestIconForegroundParticles;
  std::string coinsIcon, lollipopIcon, bombIcon, crossIcon, colorBombIcon, lineBonusIcon, bombBonusIcon,
      colorBombBonusIcon;
  eng::Ref<CoinBurst> coinsParticles;
  float delayBeforeAllElements = 0.3f;
  float delayAfterTitle = 0.3f;
  float titleAppearanceTime = 0.3f;
  float rewardsAppearanceTime = 0.15f;
  float delayAfterRewardAppearance = 0.15f;
  float delayBeforeBottomLabelAppearance = 0.15f;
  float bottomLabelAppearanceTime = 0.3f;
  float chestAppearanceTime = 0.3f;
  float delayAfterCestAppearanceTime = 0.3f;
  float delayCoinsParticles = 1;

  void SetRewards(std::vector<RewardPopupItem> items, std::function<void()> mark = {}) override;
  eng::Task<void> ShowAllElements(bool withChest = false, const eng::Sprite* chestSprite = nullptr) override;
  void SetSpecialTitle(const std::string& titleText) override;
  // The tap anywhere on the popup: skips the reveal, or closes it once revealed.
  void OnClick();
  void OnBackgroundClick() override { OnClick(); }
  const std::string& GetRewardSprite(RewardPopupItemType type) const;

  bool revealed() const { return _showAllElementsCompleted; }
  bool skipping() const { return _skipAllElementsAppearance; }
  const std::vector<RewardPopupItem>& items() const { return _rewardItems; }

 private:
  eng::Task<void> RunParticles();

  bool _showAllElementsCompleted = false;
  bool _skipAllElementsAppearance = false;
  std::vector<RewardPopupItem> _rewardItems;
};

// Registers "Popups/RewardPopup".
void RegisterRewardPopup();
