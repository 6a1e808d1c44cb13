#pragma once
// The win popup ("Popups/WinPopup"): the result's stars, the progress towards the next level
// chest, the season-pass stars flying onto their badge, and the road on:
//  - Next: the level chest, the money box when it crossed a threshold, the rating prompt where
//    due, the interstitial pacing, then the next level's start popup over the board, or the level
//    map when the map has popups of its own to show (or every level is won);
//  - Back to menu: the level chest, then the map;
//  - Replay (the end popups' own).
// One guard serves the three: whichever is pressed first is the only one that runs.
//
// When it first runs, the in-level scene has already moved the selected level on by one, so
// the selected level equals the stored next level exactly on a first win of the frontier level.

#include <memory>
#include <vector>

#include "board/model/GameConfiguration.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/EndGamePopup.h"

class WinPopup : public EndGamePopup, public IWinPopup {
 public:
  std::vector<eng::Ref<eng::GameObject>> stars;
  eng::Ref<eng::Slider> rewardSlider;
  eng::Ref<eng::GameObject> seasonPassProgressButton;
  eng::Ref<eng::Transform> seasonPassProgressButtonTarget;
  eng::Ref<eng::Transform> seasonPassProgressButtonStartTarget;
  std::vector<eng::Ref<eng::GameObject>> seasonPassParticleSystem;
  eng::Ref<eng::Slider> seasonPassProgressSlider;
  eng::Ref<eng::Text> seasonPassCurrentProgress;

  std::shared_ptr<const GameConfiguration> gameConfig;
  int prevReward = 1;
  int nextReward = 1;
  // Mirrors the shared action guard for the two roads of this popup.
  bool rewardTaken = false;
  bool runAds = false;
  bool isAdLoading = false;
  bool isAdShowing = false;
  int shownStars = 0;

  void SetStars(int starsCount) override;
  void NextLevel();
  void BackToMenu();

  eng::Task<void> CheckLevelReward();
  eng::Task<void> CheckMoneyBox();
  // True when the rating prompt opened.
  eng::Task<bool> CheckRateUs();
  eng::Task<void> LoadNextLevel(bool disableAds);
  eng::Task<void> RunAds();
  eng::Task<void> OnLevelCompleted();
  eng::Task<void> AnimateSeasonPassProgress();
  eng::Task<void> AnimateStarFlyToSeasonPassProgress(int starNumber);

  // The level map has popups of its own to show first.
  bool NeedLoadLevelScene();
  // The map will run the profile tutorial next: no interstitial now.
  bool NeedToDisableAds();

  void OnAdReadyEvent();
  void OnAdLoadFailedEvent();
  void OnAdShowSucceededEvent();
  void OnAdShowFailedEvent();
  void OnAdClosedEvent();

 protected:
  void Start() override;

 private:
  eng::Task<void> NextLevelHandler();
  eng::Task<void> BackToMenuHandler();
  void StartFirstSeasonIfDue();
  const GameConfiguration& Config();
  eng::Subscription ready_, loadFailed_, showSucceeded_, showFailed_, closed_;
};

// Registers "Popups/WinPopup".
void RegisterWinPopup();
