#pragma once
// The process-wide game manager: the configuration read once at start-up, the level selected to
// play, the pre-level bonus choice, the stored booster and bonus counters, the win streak and the
// stars-league gate. It lives on a scene object of the first scene and survives scene loads.

#include <array>
#include <memory>
#include <optional>
#include <chrono>
#include <string>

#include "board/Enums.h"
#include "board/GameConfiguration.h"
#include "board/GameManagerApi.h"
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

class ZiraziRoravManager : public eng::Component, public IGameManager {
 public:
  static eng::Ref<ZiraziRoravManager> instance;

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
  int GetBonusesCount(BonusType bonusType) override;
  void SetBonusCount(BonusType bonusType, int count) override;
  int GetWinStreakStep() override;
  void SetupWinStreakForLevel() override;
  void UpdateWinStreakStep(bool reset) override;
  void RestoreWinStreakIfReplayedOldLevel() override;
  bool IsStarsLeagueAvailable() override;

  int GetBoosterCount(BoosterType boosterType);
  void SetBoosterCount(BoosterType boosterType, int count);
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
