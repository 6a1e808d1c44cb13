#pragma once
// What the board and the in-level scene use of the game manager: the selected level, the
// configuration, the chosen pre-level bonuses, the bonus counts and the win streak. The game
// manager registers itself here when it wakes; the board layer never names it.

#include <array>
#include <memory>

class GameConfiguration;
enum class BonusType;

class IGameManager {
 public:
  virtual ~IGameManager() = default;

  virtual const GameConfiguration& gameConfig() const = 0;
  // The same record, for holders that keep it (the board); null when the manager has no shared copy.
  virtual std::shared_ptr<const GameConfiguration> sharedGameConfig() const { return nullptr; }
  virtual int lastSelectedLevel() const = 0;
  virtual void SetLastSelectedLevel(int level) = 0;
  virtual bool unlockedNextLevel() const = 0;
  virtual void SetUnlockedNextLevel(bool unlocked) = 0;
  // Indexed by BonusType: the pre-level bonuses chosen for the next level start.
  virtual std::array<bool, 3>& bonusSelection() = 0;
  virtual int runtimeWinStreakStep() const = 0;

  virtual int GetBonusesCount(BonusType bonusType) = 0;
  virtual void SetBonusCount(BonusType bonusType, int count) = 0;
  virtual int GetWinStreakStep() = 0;
  virtual void SetupWinStreakForLevel() = 0;
  virtual void UpdateWinStreakStep(bool reset) = 0;
  virtual void RestoreWinStreakIfReplayedOldLevel() = 0;
  virtual bool IsStarsLeagueAvailable() = 0;
  // Starts the upload of the player's progress to the cloud save (linked accounts only).
  virtual void SaveCurrentProgress() {}

  // The registered game manager, or null when none exists.
  static IGameManager* Get() { return instance_; }
  static void Register(IGameManager* m) { instance_ = m; }
  static void Unregister(IGameManager* m) {
    if (instance_ == m) instance_ = nullptr;
  }

 private:
  static inline IGameManager* instance_ = nullptr;
};
