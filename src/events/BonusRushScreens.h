#pragma once
// The bonus rush on screen: its scale (on the map, in its popups), the explanation popup, the
// stage list with its rows, and the level map's rush step that pours a won level's amount into
// the scale with its fly-in, fills and rewards.

#include <string>
#include <string_view>
#include <vector>

#include "board/api/LiveEventsApi.h"
#include "board/model/Enums.h"
#include "events/BonusRushManager.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Animator.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/Popup.h"

// The reward pictures of a step, shared by the scale and the list's rows.
struct BonusRushRewardSprites {
  std::string chestIcon, coinsIcon, lollipopIcon, bombIcon, colorBombIcon, crossIcon, lineBonusIcon, bombBonusIcon;
  // Lollipop, Bomb, ColorBomb, Cross, LineBonus and BombBonus have their own; all else is coins.
  const std::string& GetRewardSprite(DailyBonusType type) const;
  static BonusRushRewardSprites Default();
};

// Shows the reward of `step` on an icon with its two badges (the rule of scale and rows alike).
struct BonusRushRewardView {
  eng::Ref<eng::Image> rewardIcon;
  eng::Ref<eng::GameObject> rewardAmountBack, roundRewardAmountBack;
  eng::Ref<eng::Text> rewardAmountText, roundRewardAmountText;
  void Show(const BonusRushRewardSprites& sprites, int step) const;
};

class BonusRushScalePanel : public eng::Component, public IBonusRushScale {
 public:
  BonusRushRewardSprites sprites;
  BonusRushRewardView reward;
  eng::Ref<eng::Slider> progressSlider;
  eng::Ref<eng::Text> progressText, timerText, earnedAmountText;
  eng::Ref<eng::GameObject> getBonusesParticles, getBonusesIcon;
  eng::Ref<eng::GameObject> targetIcon;
  static constexpr float kFillSeconds = 1;
  static constexpr float kFlySeconds = 0.85f;

  void SetupPanel() override;
  void UpdateSliderValues(int max, int curValue, int step) override;
  void SetupRewardSprite(int step);
  const std::string& GetRewardSprite(DailyBonusType type) const { return sprites.GetRewardSprite(type); }
  static bool IsCoins(DailyBonusType type);
  void UpdateTimer();
  eng::Task<void> ShowAnimatedScale(int startProgress, int earnedProgress) override;
  eng::Task<void> AnimateFlyBonusesToScalePanel() override;
  // The timer's text for a span left, in the device's language or in that of a locale's language
  // part ("ru", "uk", ...).
  static std::string TimerText(eng::TimeSpan left);
  static std::string TimerText(eng::TimeSpan left, std::string_view language);

  eng::Vec3 iconStartPosition() const { return iconStart_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  eng::Vec3 iconStart_{};
};

class BonusRushPopup : public Popup {
 public:
  eng::Ref<BonusRushScalePanel> bonusRushPanel;
  void OnPlayButtonPressed() {}

 protected:
  void Start() override;
};

class BonusRushRewardStage : public eng::Component {
 public:
  BonusRushRewardSprites sprites;
  BonusRushRewardView reward;
  eng::Ref<eng::GameObject> lockIcon, stageCompletedIcon, connector;
  eng::Ref<eng::GameObject> activeStageNumber, lockedStageNumber, completedStageNumber;
  eng::Ref<eng::Text> stageNumberText;

  void SetupStage(int step);
  void SetupRewardSprite(int step);
};

class BonusRushRewardsPopup : public Popup {
 public:
  eng::Ref<BonusRushRewardStage> rewardStageTemplate;
  std::vector<eng::Ref<BonusRushRewardStage>> _stages;
  eng::Ref<eng::GameObject> content, viewport;
  eng::Ref<BonusRushScalePanel> bonusRushPanel;

  void ScrollToCurrentStage();
  void InfoButtonPressed();

 protected:
  void Start() override;
  void Update() override;  // rows outside the list's window are not drawn
};

// How the earned amount pours into the ladder (BonusRushManager::Fills): the animation plays the
// commit's own breakdown.
std::vector<BonusRushFill> BonusRushFills(const std::vector<BonusRushStepConfiguration>& steps, int step,
                                          int progress, int earned);

// The map's rush step: the first showing of the explanation, then the won amount flown into
// `scale` and poured step by step, the rewards of the filled steps granted with the commit.
eng::Task<void> HandleBonusRush(eng::Ref<eng::GameObject> scale);

void RegisterBonusRushScreens();
