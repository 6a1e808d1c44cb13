#pragma once
// What the in-level scene asks of the level popups it opens ("Popups/LevelGoalsPopup",
// "Popups/WinPopup", "Popups/LosePopup", "Popups/NoMovesOrTimePopup",
// "Popups/MoneyboxRewardPopup"). The popups themselves belong to the level flow and implement these.

#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"

class Level;
class GameScene;

class ILevelGoalsPopup {
 public:
  virtual ~ILevelGoalsPopup() = default;
  virtual void SetGoals(const Level& level) = 0;
};

class IEndGamePopup {
 public:
  virtual ~IEndGamePopup() = default;
  virtual void SetLevel(int level) = 0;
  virtual void SetScore(int score) = 0;
  // Copies of the goal widgets under `group` (the heads-up display's goal group).
  virtual void SetGoals(eng::GameObject* group) = 0;
};

class IWinPopup : public virtual IEndGamePopup {
 public:
  virtual void SetStars(int starsCount) = 0;
};

class INoMovesOrTimePopup {
 public:
  virtual ~INoMovesOrTimePopup() = default;
  virtual void SetTempBonusRushCount(int count) = 0;
  virtual void SetGameScene(GameScene* scene) = 0;
  // Ends the attempt: the failure is reported and the lose popup follows (a fail offer opened over
  // the popup calls it when it closes; a second call does nothing).
  virtual void ExitFromNoMovesPopup() {}
};

class IMoneyboxRewardPopup {
 public:
  virtual ~IMoneyboxRewardPopup() = default;
  virtual eng::Task<void> ShowEarningAnimations(int coinsCount) = 0;
};
