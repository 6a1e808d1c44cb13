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

namespace {
// A configuration the game can run with when the shipped one cannot be read: the defaults with
// the lists that code indexes given one safe entry each.
GameConfiguration FallbackConfiguration() {
  GameConfiguration c;
  c.extraMovesCost = {900};
  c.numExtraMoves = 5;
  c.competitionDaysEnabling = std::vector<bool>(7, false);
  c.maxFieldSize = 9;
  c.defaultZoomLevel = 1.5f;
  c.defaultCanvasScalingMatch = 0.5f;
  c.swapSpeed = 0.2f;
  c.wrongSwapSpeed = 0.12f;
  c.gravityFallSpeed = 0.3f;
  c.applyGravityDelay = 0.3f;
  c.defaultTileScore = 60;
  c.movesScore = 500;
  c.levelsCount = 1;
  return c;
}
}  // namespace

void ZiraziRoravManager::Awake() {
  if (ZiraziRoravManager* other = instance.get(); other && other != this) {
    eng::GameObject::Destroy(gameObject());
    return;
  }
  instance = this;
  eng::GameObject::DontDestroyOnLoad(gameObject());
  try {
    config = std::make_shared<const GameConfiguration>(FileUtils::LoadJsonFile<GameConfiguration>("game_configuration"));
  } catch (const std::exception& e) {
    eng::log::Error("the configuration could not be read ({}); the game runs with built-in values", e.what());
    config = std::make_shared<const GameConfiguration>(FallbackConfiguration());
  }
  if (!StoredKeys::HasLives()) StoredKeys::SetLives(config->maxLives);
  if (!StoredKeys::HasCoins()) StoredKeys::SetCoins(config->initialCoins);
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
