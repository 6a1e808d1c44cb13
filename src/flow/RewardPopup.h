#pragma once
// The shared reward display ("Popups/RewardPopup"), in its plain form: a title, one slot per item
// (its picture and amount), a label, revealed one after another; a tap skips the reveal, the next
// tap closes it. Handing it a list grants the list at once, before anything is shown.

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Popup.h"
#include "game/Rewards.h"

class RewardPopup : public Popup, public IRewardPopup {
 public:
  eng::Ref<eng::Text> title;
  eng::Ref<eng::Text> label;
  std::vector<eng::Ref<eng::Image>> rewards;
  std::vector<eng::Ref<eng::Text>> rewardCountLabels;
  float delayBeforeAllElements = 0.3f;
  float delayAfterTitle = 0.3f;
  float titleAppearanceTime = 0.3f;
  float rewardsAppearanceTime = 0.15f;
  float delayAfterRewardAppearance = 0.15f;
  float delayBeforeBottomLabelAppearance = 0.15f;
  float bottomLabelAppearanceTime = 0.3f;

  void SetRewards(std::vector<RewardPopupItem> items, std::function<void()> mark = {}) override;
  eng::Task<void> ShowAllElements(bool withChest = false, const eng::Sprite* chestSprite = nullptr) override;
  void SetSpecialTitle(const std::string& titleText) override;
  // The tap anywhere on the popup: skips the reveal, or closes it once revealed.
  void OnClick();
  void OnBackgroundClick() override { OnClick(); }

  bool revealed() const { return _showAllElementsCompleted; }
  const std::vector<RewardPopupItem>& items() const { return _rewardItems; }

 private:
  bool _showAllElementsCompleted = false;
  bool _skipAllElementsAppearance = false;
  std::vector<RewardPopupItem> _rewardItems;
};

// Registers "Popups/RewardPopup".
void RegisterRewardPopup();
