#pragma once
// Tooltips: a small panel that a reward icon or chest shows for a while to list the rewards behind
// it. One is open at a time in the whole game: showing one hides the one shown before.
// TooltipReward fills a fixed set of slots; TooltipDynamicReward makes one icon per reward.

#include <functional>
#include <string>
#include <vector>

#include "board/model/ConfigRecords.h"
#include "engine/core/Component.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TooltipBase : public eng::Component {
 public:
  eng::Ref<eng::GameObject> tooltipContent;
  // The tooltip object shown last (compared by identity only), shared by every tooltip.
  static eng::ReactiveProperty<const eng::GameObject*> currentTooltip;

  // Shows the panel for `delay` milliseconds; the wait ends early, without hiding, when the
  // tooltip goes.
  eng::Task<void> ShowTooltip(int delay);
  void ClickOutside();
  void Hide() { ClickOutside(); }
  bool IsShown() const { return tooltipContent && tooltipContent->activeSelf(); }

 protected:
  void Start() override;

 private:
  eng::Subscription current_;
};

class RewardIcon : public eng::Component {
 public:
  eng::Ref<eng::Text> Amount;
  eng::Ref<eng::Image> Icon;
};

class TooltipReward : public TooltipBase {
 public:
  std::vector<eng::Ref<eng::Image>> rewardTooltipIcons;
  std::vector<eng::Ref<eng::Text>> rewardTooltipText;
  // The picture of a reward kind, as the parent reward icon shows it.
  using SpriteOf = std::function<std::string(DailyBonusType)>;

  void SetInfo(const std::vector<RewardItem>& rewards, const SpriteOf& parent);
};

class TooltipDynamicReward : public TooltipBase {
 public:
  std::string coinsIcon, lollipopIcon, crossIcon, bombBonusIcon, lineBonusIcon, bombIcon, colorBombIcon;
  eng::Ref<RewardIcon> rewardIconTemplate;
  // Makes a copy of the pattern under a parent (set with the template: objects are not copied).
  std::function<RewardIcon*(eng::GameObject* parent)> cloneIcon;
  std::vector<eng::Ref<RewardIcon>> rewardTooltipIcons;

  void SetInfo(const std::vector<RewardItem>& rewards);
  std::string GetRewardSprite(DailyBonusType type) const;
};

// The two tooltips' templates: "Tooltips/TooltipReward" (four slots) and
// "Tooltips/TooltipDynamicReward".
void RegisterTooltips();
