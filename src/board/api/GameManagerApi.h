#pragma once
// What the board and the in-level scene use of the game manager: the selected level, the
// configuration, the chosen pre-level bonuses, the booster and bonus counts, the win streak and
// the player's stored progress. The game manager registers itself here when it wakes; the board
// layer never names it, nor any stored key.

#include <array>
#include <memory>

class GameConfiguration;
enum class BonusType;
enum class BoosterType;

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

  virtual int GetBoosterCount(BoosterType boosterType) = 0;
  virtual void SetBoosterCount(BoosterType boosterType, int count) = 0;
  virtual int GetBonusesCount(BonusType bonusType) = 0;
  virtual void SetBonusCount(BonusType bonusType, int count) = 0;
  virtual int GetWinStreakStep() = 0;
  virtual void SetupWinStreakForLevel() = 0;
  virtual void UpdateWinStreakStep(bool reset) = 0;
  virtual void RestoreWinStreakIfReplayedOldLevel() = 0;
  virtual bool IsStarsLeagueAvailable() = 0;
  // The player's progress: the furthest level open to play (1 at first), the last level played, and
  // per level the best stars and the best score.
  virtual int NextLevel() = 0;
  virtual void SetNextLevel(int level) = 0;
  virtual int LastPlayedLevel() = 0;
  virtual void SetLastPlayedLevel(int level) = 0;
  virtual int LevelStars(int level) = 0;
  virtual void SetLevelStars(int level, int stars) = 0;
  virtual int LevelScore(int level) = 0;
  virtual void SetLevelScore(int level, int score) = 0;
  // The money box is open (its start level reached) and not bought; the coins it holds.
  virtual bool IsMoneboxAvailable() = 0;
  virtual int MoneyBoxCoins() = 0;
  // Flushes the stored settings (after the writes that must survive a killed process).
  virtual void SaveSettings() = 0;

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
