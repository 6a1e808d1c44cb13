#pragma once
// One reward of a season-pass step on the free or the premium track: its picture and amount (a
// chest for several rewards, or the step's custom icon), and its state, in this order of
// precedence: locked (premium track without the pass), claimed, ready (its step is cleared) or
// waiting. A tap on a ready reward claims it through the reward popup; a tap on anything else shows
// a tooltip (the chest's contents, or why it is locked).

#include <string>
#include <vector>

#include "board/model/ConfigRecords.h"
#include "engine/core/Component.h"
#include "engine/reactive/Subscription.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Tooltips.h"

class SeasonPassRewardIcon : public eng::Component {
 public:
  eng::Ref<eng::Image> icon;
  eng::Ref<eng::Text> countLabel;
  std::string chestIcon, coinsIcon, lollipopIcon, crossIcon, bombBonusIcon, lineBonusIcon, bombIcon, colorBombIcon;
  std::string openedChestIcon;
  eng::Ref<eng::GameObject> lockIcon;
  eng::Ref<eng::GameObject> receivedRewardIcon;
  eng::Ref<TooltipReward> rewardTooltip;
  eng::Ref<TooltipBase> passLockedTooltip;
  eng::Ref<TooltipBase> freeLockedTooltip;
  eng::Ref<eng::GameObject> claimButton;
  eng::Ref<eng::GameObject> tutorArrow;

  void SetInfo(const SeasonPassStepConfiguration& step, int index, bool free);
  std::string GetRewardSprite(DailyBonusType type) const;
  bool IsChest() const { return _rewards.size() > 1; }
  // The handler of the icon's button.
  void ButtonPressed();
  eng::Task<void> ReceiveReward();
  eng::GameObject* GetTutorialArrow() const { return tutorArrow.get(); }

  bool isLocked() const { return _isLocked; }
  bool isReceived() const { return _isReceived; }
  bool isAvailable() const { return _isAvailable; }
  const std::vector<RewardItem>& rewards() const { return _rewards; }

 private:
  void RefreshMarks();

  std::vector<RewardItem> _rewards;
  bool _free = true;
  int _index = 0;
  bool _isLocked = false;
  bool _isReceived = false;
  bool _isAvailable = false;
  bool _hasRewards = false;
  // One subscription to the track's claims, however often the icon is filled again.
  eng::Subscription received_;
};
