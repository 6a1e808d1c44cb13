#pragma once
// Tooltips: a bubble of content over a screen element, shown for a while. One tooltip is open at a
// time: the one shown last becomes `currentTooltip` and every other hides; a tap outside the open
// one hides it too. TooltipReward lists rewards (a picture and an amount per slot).

#include <functional>
#include <string>
#include <vector>

#include "board/model/ConfigRecords.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/tasks/Task.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class TooltipBase : public eng::Component {
 public:
  // The object of the one open tooltip; setting it to null hides every tooltip.
  static eng::ReactiveProperty<const eng::GameObject*> currentTooltip;

  eng::Ref<eng::GameObject> content;

  // Shows the content, becomes the open tooltip, waits `delayMs` (ended early when this tooltip
  // goes) and hides the content.
  eng::Task<void> ShowTooltip(int delayMs);
  void Hide();
  bool IsShown() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  int shownTimes_ = 0;
};

class TooltipReward : public TooltipBase {
 public:
  struct Slot {
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> amount;
  };
  std::vector<Slot> slots;

  // Slot i shows reward i's picture (from `spriteOf`) and amount in decimal; further slots hide.
  void SetInfo(const std::vector<RewardItem>& rewards, const std::function<std::string(DailyBonusType)>& spriteOf);
};
