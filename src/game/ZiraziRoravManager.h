#pragma once
// The process-wide game manager: the configuration read once at start-up, the level selected to
// play, the pre-level bonus choice, the stored booster and bonus counters, the win streak and the
// stars-league gate. It lives on a scene object of the first scene and survives scene loads.

#include <array>
#include <memory>
#include <optional>
#include <chrono>
#include <string>

#include "board/model/Enums.h"
#include "board/model/GameConfiguration.h"
#include "board/api/GameManagerApi.h"
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

class CoinsSystem;

class ZiraziRoravManager : public eng::Component, public IGameManager {
 public:
  static eng::Ref<ZiraziRoravManager> instance;

  // The coins service on the manager's own object.
  eng::Ref<CoinsSystem> coinsSystem;

  std::shared_ptr<const GameConfiguration> config;
  // Why the configuration resource could not be read (empty when it was): `config` then holds the
  // record's defaults.
  std::string configError;
  int lastSelectedLevel_ = 1;
  bool unlockedNextLevel_ = false;
  std::array<bool, 3> bonusSelection_{};
  int runtimeWinStreakStep_ = 0;
  eng::UiEvent<> configLoaded;

  // IGameManager
  const GameConfiguration& gameConfig() const override { return *config; }
  std::shared_ptr<const GameConfiguration> sharedGameConfig() const override { return config; }
  int lastSelectedLevel() const override { return lastSelectedLevel_; }
  void SetLastSelectedLevel(int level) override { lastSelectedLevel_ = level; }
  bool unlockedNextLevel() const override { return unlockedNextLevel_; }
  void SetUnlockedNextLevel(bool unlocked) override { unlockedNextLevel_ = unlocked; }
  std::array<bool, 3>& bonusSelection() override { return bonusSelection_; }
  int runtimeWinStreakStep() const override { return runtimeWinStreakStep_; }
  int GetBoosterCount(BoosterType boosterType) override;
  void SetBoosterCount(BoosterType boosterType, int count) override;
  int GetBonusesCount(BonusType bonusType) override;
  void SetBonusCount(BonusType bonusType, int count) override;
  int GetWinStreakStep() override;
  void SetupWinStreakForLevel() override;
  void UpdateWinStreakStep(bool reset) override;
  void RestoreWinStreakIfReplayedOldLevel() override;
  bool IsStarsLeagueAvailable() override;
  int NextLevel() override;
  void SetNextLevel(int level) override;
  int LastPlayedLevel() override;
  void SetLastPlayedLevel(int level) override;
  int LevelStars(int level) override;
  void SetLevelStars(int level, int stars) override;
  int LevelScore(int level) override;
  void SetLevelScore(int level, int score) override;
  bool IsMoneboxAvailable() override;
  int MoneyBoxCoins() override;
  void SaveSettings() override;

  int GetRuntimeWinStreakStep() const { return runtimeWinStreakStep_; }

  // Set when a level starts (by the analytics level-start report); GetLevelTime counts from it.
  void MarkLevelStart();
  int GetLevelTime() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::optional<std::chrono::system_clock::time_point> levelStartTime_;
};
