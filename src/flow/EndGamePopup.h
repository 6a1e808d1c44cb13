#pragma once
// The popups of a level's end and start:
//  - EndGamePopup, the base of the win and lose popups: the title "Level <n>", copies of the
//    heads-up display's goal widgets with a tick or a cross each, and the replay of the level;
//  - LosePopup ("Popups/LosePopup"): the win streak is lost as it opens; the player picks bonuses
//    for the replay, replays (after an interstitial where the pacing says so) or goes to the map;
//  - LevelGoalsPopup ("Popups/LevelGoalsPopup"): the level's goals, shown as a level (re)starts.

#include <vector>

#include "board/api/LevelPopupsApi.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/Text.h"
#include "framework/Popup.h"

class BonusSelectionButton;
class GameScene;

class EndGamePopup : public Popup, public virtual IEndGamePopup {
 public:
  eng::Ref<eng::Text> levelText;
  // Where the goal copies go; without one no copies are made.
  eng::Ref<eng::GameObject> goalGroup;
  // The replay has started: it runs once per popup.
  bool actionStarted = false;

  // "Level " and the number, in every language.
  void SetLevel(int level) override;
  // The score is not shown.
  void SetScore(int) override {}
  void SetGoals(eng::GameObject* group) override;
  void OnReplayButtonPressed();

 protected:
  GameScene* Scene() const;

 private:
  void ReplayGame();
};

class LosePopup : public EndGamePopup {
 public:
  bool showAds = false;
  // The close action has started: it runs once per popup.
  bool actionSt = false;
  std::vector<eng::Ref<BonusSelectionButton>> bonusSelectionButtons;
  eng::Ref<eng::GameObject> emptyWinStreak;

  // Replays now, or after one interstitial where the replay rule asks for one.
  void OnRepeatButtonPressed();
  // Back to the map.
  void CloseButtonPressed();
  // Closes and reports the way back to the menu (only the close button's road does).
  void CloseToMenu();

  void InterstitialAdLoadFailedEvent();
  void InterstitialAdShowSucceededEvent();
  void InterstitialAdShowFailedEvent();
  void InterstitialAdReadyEvent();

 protected:
  void Start() override;

 private:
  eng::Subscription loadFailed_, showSucceeded_, showFailed_, ready_;
};

class LevelGoalsPopup : public Popup, public ILevelGoalsPopup {
 public:
  eng::Ref<eng::GameObject> goalGroup;
  eng::Ref<eng::GameObject> scoreGoalGroup;
  eng::Ref<eng::Text> scoreGoalAmountText;
  eng::Ref<eng::GameObject> scoreGoalOnlyItem;
  eng::Ref<eng::Text> scoreGoalOnlyItemText;

  void SetGoals(const Level& level) override;
};

// Registers "Popups/LosePopup" and "Popups/LevelGoalsPopup".
void RegisterEndGamePopups();

namespace end_popups {
// Shared by the end popups' templates: the level title at `y` and the row of goal copies under it.
void AddLevelTitleAndGoals(EndGamePopup* popup, eng::GameObject* root, float y);
}  // namespace end_popups
