#pragma once
// The level scene ("LevelScene"): the level map and the board, its two states. LevelScene is the
// map's scene controller: the widgets around the level list and their rules, the handlers of
// their buttons, scrolling the list to a level, the first level of a first run, and on every
// enable the map's refresh. RegisterLevelScene registers the scene, the "CoreGameplay" template
// of the board state and the popup templates with the engine.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/BaseScene.h"
#include "game/Screens.h"

namespace eng {
class ScrollRect;
class Slider;
}  // namespace eng

class LevelScene : public BaseScene, public ILevelMapView {
 public:
  static constexpr const char* dateLastPlayedKey = "date_last_played";
  static constexpr const char* dailyBonusDayKey = "daily_bonus_day";
  // Where the scrolled-to level comes to rest below the top of the list.
  static constexpr float kScrollOffset = 450;

  std::vector<std::string> avatars;
  std::vector<std::string> frames;
  eng::Ref<eng::GameObject> bonusRushPanel;
  eng::Ref<eng::Slider> bonusRushBar;
  eng::Ref<eng::Text> bonusRushText;
  eng::Ref<eng::RectTransform> levelsListTransform;
  eng::Ref<eng::ScrollRect> scrollRect;
  eng::Ref<eng::GameObject> scrollView;  // the content holding the level buttons
  eng::Ref<eng::GameObject> rewardedAdButton;
  eng::Ref<eng::GameObject> offerButton;
  eng::Ref<eng::GameObject> winterOfferButton;
  eng::Ref<eng::GameObject> springOfferButton;
  eng::Ref<eng::GameObject> moneyboxButton;
  eng::Ref<eng::Text> moneyboxCountText;
  eng::Ref<eng::Component> rewardedAdTutorial;
  eng::Ref<eng::GameObject> salesButton;
  eng::Ref<eng::GameObject> spinButton;
  eng::Ref<eng::GameObject> seasonPassButton;
  eng::Ref<eng::GameObject> userProfileObject;
  eng::Ref<eng::Image> UserProfileAvatar;
  eng::Ref<eng::Image> UserProfileFrame;
  eng::Ref<eng::GameObject> starsLeagueButton;
  eng::Ref<eng::Text> coinsText;
  bool scrollInProgress = false;
  float magnitudeMinForLevelScroll = 0;
  bool offsetChanged = false;
  std::function<void()> _onScrollViewPositionChanged;
  eng::Vec2 lastUpdatedPosition{};

  // ---- refresh
  void UpdateUserProfileAvatar() override;
  void UpdateAdsAndOfferState() override;
  void UpdateMoneyboxButtonState() override;
  void UpdateSalesButtonState();
  void UpdateSeasonPassButton();
  void UpdateBonusRushState();
  bool IsMoneboxAvailable();
  bool IsMoneyBoxFull();
  // The synchronous refresh of every widget, the selected level and the offers' state, then the
  // automatic steps that follow it.
  eng::Task<void> UpdateState();

  // ---- the automatic steps after the refresh; false: the step failed and the visit's chain ends
  eng::Task<bool> CheckDailyBonusAsync();
  eng::Task<bool> AwardDailyBonus(bool showRewardedAdTutorial);
  eng::Task<bool> CheckOfferAuthShow();
  eng::Task<bool> MoneyboxAutoOpen();
  eng::Task<bool> SalesAutoOpen();
  eng::Task<bool> WinterOfferAutoOpen();
  eng::Task<bool> SpringOfferAutoOpen();
  eng::Task<bool> NewGamePopupAutoOpen();
  eng::Task<bool> HandleBonusRush();
  eng::Task<bool> SeasonPassTutorialStep();
  eng::Task<bool> EndOfSeasonStep();
  eng::Task<bool> UserProfileTutorialStep();
  eng::Task<bool> HandleStarLeague();
  eng::Task<bool> CheckCompetition();
  // Off: the map refreshes but opens nothing by itself (tools and tests of other screens).
  bool runPopupChain = true;

  // ---- buttons
  void OnUserProfilePressed();
  void OnBonusRushPanelTap();
  void OnStarsLeagueButtonTouched();
  void OnSalesButtonPressed();
  void OnSpinWheelButtonPressed();
  void OpenMoneyBoxPopup();
  void OpenSettings();
  void OnOfferButtonPressed();
  void OnSeasonPassButtonPressed();
  void OnCoinsButtonPressed();
  eng::Task<void> OpenMoneyBoxPopupAsync();
  eng::Task<void> OpenSalesPopup();
  eng::Task<void> ShowStarsLeaguePopup();

  // ---- scrolling
  void SetOnScrollViewChangeCallback(std::function<void()> callback) { _onScrollViewPositionChanged = std::move(callback); }
  void OnScrollViewPositionChanged(eng::Vec2 vec);
  eng::Task<void> ScrollToCurrentLevelAsync();
  void ScrollToCurrentLevel();
  void ScrollToLevel(int targetLevel);

  // The first run's level 1, on its board at once.
  eng::Task<void> StartFirstLevel();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowCoins(int coins);
  eng::Task<bool> SeasonalOfferAutoOpen(bool winter);
  bool RewardedAdTutorialShown() const;
  void SetRewardedAdTutorialShown(bool shown);
  eng::Task<void> CheckRewardedAdTutorial();
  // The rewarded-ad tutorial's session flag when the map has no tutorials.
  bool rewardedAdTutorialShown_ = false;
  // The running visit's chain of popups; a new visit or leaving the map cancels it.
  eng::CancellationTokenSource chain_;
};

// How the board of the level scene shows its turns: as the player sees them, or at once for bots
// and tools (the fast presenter: the same game, no waits between a swap and the still board).
enum class BoardPresentation { Animated, Instant };

struct LevelSceneStartup {
  int levelCount = 1;     // the levels the game has
  bool openLevel = false;  // start the selected level as the scene loads (tools, benchmarks)
  BoardPresentation presentation = BoardPresentation::Animated;
  bool popupChain = true;  // the map's automatic popups on each visit
};

void RegisterLevelScene(LevelSceneStartup startup = {});
// Ends the level being played, if any, as leaving it does: its run is cancelled and nothing more of
// it is recorded (the game quits this way).
void LeaveRunningLevel();
