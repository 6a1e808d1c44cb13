#pragma once
// Where the game's services show what they show, and what they call on screens built above them
// (the level map, the sales popup, the rewarded-video tutorial), which implement these interfaces
// and are found in the loaded scenes.

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/tasks/Task.h"

class BaseScene;
class GameScene;
namespace eng {
class GameObject;
}

// The level map's scene controller.
class ILevelMapView {
 public:
  virtual ~ILevelMapView() = default;
  virtual void UpdateMoneyboxButtonState() {}
  virtual void UpdateAdsAndOfferState() {}
  // The profile button's avatar and frame.
  virtual void UpdateUserProfileAvatar() {}
};

// The open sales chain popup.
class ISalesPopup {
 public:
  virtual ~ISalesPopup() = default;
  // Grants the sales item at that index.
  virtual eng::Task<void> GetReward(int index) = 0;
};

// The level map's spotlight on its rewarded-video button.
class IRewardedAdTutorial {
 public:
  virtual ~IRewardedAdTutorial() = default;
  virtual void EndTutorial() = 0;
  // Clears the spotlight's wait (after the rewarded-video popup has closed).
  virtual void ClearActive() = 0;
};

// The open season-pass popup: the level map's season-pass tutorial runs the popup's own part.
class ISeasonPassPopup {
 public:
  virtual ~ISeasonPassPopup() = default;
  virtual eng::Task<void> RunTutorial() = 0;
};

// What the level map's chain of checks awaits of its feature tutorials.
class ILevelMapTutorials {
 public:
  virtual ~ILevelMapTutorials() = default;
  virtual eng::Task<void> StartSeasonPassTutorial() = 0;
  virtual eng::Task<void> StartUserProfileTutorial() = 0;
  // The daily-bonus step's check: at most once a run of the app unless no rule held.
  virtual bool RewardedAdTutorialShownInCurrentSession() const = 0;
  virtual void SetRewardedAdTutorialShownInCurrentSession(bool shown) = 0;
  virtual eng::Task<void> CheckRewardedAdTutorial() = 0;
};

// The elements of the level-start popup its feature tutorials lift (the tutorials end with it).
struct LevelStartTutorialParts {
  eng::GameObject* popup = nullptr;            // the popup's root, on its canvas
  eng::GameObject* bonusesPanel = nullptr;     // the group of bonus buttons
  eng::GameObject* colorBombBonus = nullptr;   // the colour-bomb bonus button
  eng::GameObject* winStreakPanel = nullptr;   // the win-streak strip
  eng::GameObject* winStreakInfoButton = nullptr;  // its information button (an AnimatedButton)
  std::function<void()> updateBonusesCount;    // the bonus buttons show their stored counts again
};
// The buttons of the level map its feature tutorials point at.
struct LevelMapTutorialParts {
  eng::GameObject* map = nullptr;  // the map's root, on its canvas
  eng::GameObject* seasonPassButton = nullptr;
  eng::GameObject* profileButton = nullptr;
  eng::GameObject* rewardedAdButton = nullptr;
};

// The open level-start popup: the pre-level bonus tutorial shows the counts it handed out.
class IStartLevelPopup {
 public:
  virtual ~IStartLevelPopup() = default;
  virtual void UpdateBonusesCount() = 0;
};

namespace screens {

// Called by the level-start popup and the level map once their elements exist: the tutorials' layer
// attaches its feature tutorials (they start themselves); nothing in a build without them.
void AttachLevelStartTutorials(const LevelStartTutorialParts& parts);
void AttachLevelMapTutorials(const LevelMapTutorialParts& parts);
// Set by the tutorials' layer.
void SetFeatureTutorialHooks(std::function<void(const LevelStartTutorialParts&)> levelStart,
                             std::function<void(const LevelMapTutorialParts&)> levelMap);

// Popups of screens built in other parts of the game, opened by their template names.
inline constexpr const char* kShopPopup = "Popups/BuyCoinsPopup";
inline constexpr const char* kLevelStartPopup = "Popups/StartLevelPopup";

// The start-up's consent and the level map's buttons' popups.
inline constexpr const char* kConsentPopup = "Popups/ConsentPopup";
inline constexpr const char* kSettingsPopup = "Popups/SettingsPopup";
inline constexpr const char* kUserProfilePopup = "Popups/UserProfilePopup";
inline constexpr const char* kSalesPopup = "Popups/SalesPopup";
inline constexpr const char* kSpinWheelPopup = "Popups/SpinWheelPopup";
inline constexpr const char* kMoneyboxPopup = "Popups/MoneyboxPopup";
inline constexpr const char* kRewardedAdsPopup = "Popups/RewardedAdsPopup";
inline constexpr const char* kInitOfferPopup = "Popups/InitOfferPopup";
inline constexpr const char* kAdvancedOfferPopup = "Popups/AdvancedOfferPopup";
inline constexpr const char* kWinterOfferPopup = "Popups/WinterOfferPopup";
inline constexpr const char* kSpringOfferPopup = "Popups/SpringOfferPopup";
inline constexpr const char* kSeasonPassPopup = "Popups/SeasonPassPopup";
inline constexpr const char* kSeasonPassBuyPopup = "Popups/SeasonPassBuyPopup";
inline constexpr const char* kBonusRushRewardsPopup = "Popups/BonusRushRewardsPopup";
inline constexpr const char* kStarsLeaguePopup = "Popups/StarsLeaguePopup";
inline constexpr const char* kAlertPopup = "Popups/AlertPopup";
inline constexpr const char* kWinStreakPopup = "Popups/WinStreakPopup";
// Parts of the level-start popup that other screens add when the game has them: the tutorials of
// the bonuses and the win streak, the competition's panel. Each is a template built on the popup.
inline constexpr const char* kStartLevelPopupTutorials = "Tutorials/StartLevelPopup";
inline constexpr const char* kStartLevelCompetitionPanel = "Events/StartLevelCompetitionPanel";
// The object name of the level map's season-pass button (it carries the AnimatedButton).
inline constexpr const char* kSeasonPassButton = "SeasonPassButton";
// The live events' pieces of other screens, instantiated by name (Templates::Instantiate): the
// bonus rush's scale (on the map, its tap opens the stage list; the plain one does nothing on a
// tap), the level-start popup's competition panel (it decides by itself what it shows) and the
// map's stars-league button. ILiveEvents drives the map's steps with them.
inline constexpr const char* kBonusRushScale = "Events/BonusRushScale";
inline constexpr const char* kBonusRushScalePlain = "Events/BonusRushScalePlain";
inline constexpr const char* kStarsLeagueButton = "Events/StarsLeagueButton";

// Opens the popup template `name` on `scene` and completes once it has closed. False (and a log
// line) when there is no scene, no such template, or it could not open.
eng::Task<bool> OpenAndWait(BaseScene* scene, std::string name);

// The first active component of type T (a class or one of the interfaces above) in the loaded
// scenes, or null.
template <class T>
T* Find() {
  return eng::Engine::Get().scenes().FindObjectOfType<T>();
}

// The in-level scene while its state is on screen, else null.
GameScene* ActiveGameScene();
// Where the game manager's grants and notices show: the in-level scene while it is active, else
// the level map's scene (the first other scene controller whose canvas is active).
BaseScene* GrantScene();
// The first scene controller whose canvas is active, or null.
BaseScene* FirstActiveScene();

}  // namespace screens

// The level map's list of level buttons (the progress cheat refreshes it).
class ILevelList {
 public:
  virtual ~ILevelList() = default;
  virtual void UpdateLevelButtons() = 0;
};

namespace screens {

// The shop's, settings' and offers' own popups.
inline constexpr const char* kRateUsPopup = "Popups/RateUsPopup";
inline constexpr const char* kLoadingPopup = "Popups/LoadingPopup";
inline constexpr const char* kRewardPopup = "Popups/RewardPopup";
inline constexpr const char* kDontGiveUpOfferPopup = "Popups/DontGiveUpOfferPopup";

}  // namespace screens
