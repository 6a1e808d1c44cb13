#include "game/ZiraziRoravManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/FileUtils.h"
#include "framework/SoundManager.h"
#include "game/CoinsSystem.h"
#include "game/StoredKeys.h"

eng::Ref<ZiraziRoravManager> ZiraziRoravManager::instance;

void ZiraziRoravManager::Awake() {
  if (ZiraziRoravManager* other = instance.get(); other && other != this) {
    eng::GameObject::Destroy(gameObject());
    return;
  }
  instance = this;
  eng::GameObject::DontDestroyOnLoad(gameObject());
  // The one copy of the configuration: the board and every popup read this one. An unreadable
  // resource leaves the record's defaults (the reader has logged the field at fault).
  config = std::make_shared<const GameConfiguration>(GameConfiguration::LoadOrDefaults("game_configuration", configError));
  if (!configError.empty()) eng::log::Error("the configuration's defaults are used");
  // Should the file only open later in the session (another program held it), the player's
  // progress in it is never put back by this session's, and these first-run values never replace
  // what it holds.
  StoredKeys::KeepProgressLarger();
  StoredKeys::SetFirstRunDefaults(config->maxLives, config->initialCoins);
  SoundManager::StoreFirstRunSwitches();
  coinsSystem = gameObject()->GetComponent<CoinsSystem>();
  if (!coinsSystem) coinsSystem = gameObject()->AddComponent<CoinsSystem>();
  IGameManager::Register(this);
  configLoaded.Invoke();
}

void ZiraziRoravManager::OnDestroy() { IGameManager::Unregister(this); }

int ZiraziRoravManager::GetBoosterCount(BoosterType t) { return StoredKeys::Boosters(t); }

void ZiraziRoravManager::SetBoosterCount(BoosterType t, int count) { StoredKeys::SetBoosters(t, count); }

int ZiraziRoravManager::GetBonusesCount(BonusType t) { return StoredKeys::Bonuses(t); }

void ZiraziRoravManager::SetBonusCount(BonusType t, int count) {
  StoredKeys::SetBonuses(t, count);
  StoredKeys::Save();
}

int ZiraziRoravManager::GetWinStreakStep() { return StoredKeys::WinStreakStep(); }

void ZiraziRoravManager::SetupWinStreakForLevel() {
  runtimeWinStreakStep_ = GetWinStreakStep();
  UpdateWinStreakStep(true);
}

void ZiraziRoravManager::UpdateWinStreakStep(bool reset) {
  if (reset) {
    StoredKeys::SetWinStreakStep(0);
  } else {
    int step = runtimeWinStreakStep_;
    if (StoredKeys::NextLevel() >= config->winStreakStartLevel &&
        step < static_cast<int>(config->WinStreakItems.size()))
      ++step;
    StoredKeys::SetWinStreakStep(step);
  }
  StoredKeys::Save();
}

void ZiraziRoravManager::RestoreWinStreakIfReplayedOldLevel() {
  StoredKeys::SetWinStreakStep(runtimeWinStreakStep_);
  StoredKeys::Save();
}

bool ZiraziRoravManager::IsStarsLeagueAvailable() {
  const int next = StoredKeys::NextLevel();
  if (next < 2 || next <= config->levelsCount) return false;
  int missing = 0;
  for (int level = 1; level < next && missing <= 2; ++level) missing += 3 - StoredKeys::LevelStars(level);
  return missing >= 3;
}

int ZiraziRoravManager::NextLevel() { return StoredKeys::NextLevel(); }
void ZiraziRoravManager::SetNextLevel(int level) { StoredKeys::SetNextLevel(level); }
int ZiraziRoravManager::LastPlayedLevel() { return StoredKeys::LastPlayedLevel(); }
void ZiraziRoravManager::SetLastPlayedLevel(int level) { StoredKeys::SetLastPlayedLevel(level); }
int ZiraziRoravManager::LevelStars(int level) { return StoredKeys::LevelStars(level); }
void ZiraziRoravManager::SetLevelStars(int level, int stars) { StoredKeys::SetLevelStars(level, stars); }
int ZiraziRoravManager::LevelScore(int level) { return StoredKeys::LevelScore(level); }
void ZiraziRoravManager::SetLevelScore(int level, int score) { StoredKeys::SetLevelScore(level, score); }

bool ZiraziRoravManager::IsMoneboxAvailable() {
  return StoredKeys::NextLevel() >= config->moneyBoxStartLevel && !StoredKeys::MoneyBoxBought();
}

int ZiraziRoravManager::MoneyBoxCoins() { return StoredKeys::MoneyBoxCoins(); }

void ZiraziRoravManager::SaveSettings() { StoredKeys::Save(); }

void ZiraziRoravManager::MarkLevelStart() { levelStartTime_ = eng::Engine::Get().clock().UtcNow(); }

int ZiraziRoravManager::GetLevelTime() const {
  if (!levelStartTime_) return 0;
  const auto d = eng::Engine::Get().clock().UtcNow() - *levelStartTime_;
  return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(d).count());
}
