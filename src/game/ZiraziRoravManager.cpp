#include "game/ZiraziRoravManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "framework/FileUtils.h"

eng::Ref<ZiraziRoravManager> ZiraziRoravManager::instance;

namespace {
std::string Key(const char* prefix, int n) { return std::string(prefix) + std::to_string(n); }

// The stored keys of progress, which only ever grow.
bool IsProgressKey(std::string_view key) {
  return key == "next_level" || key == "last_played_level" || key.rfind("level_stars_", 0) == 0 ||
         key.rfind("level_score_", 0) == 0;
}

}  // namespace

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
  eng::Settings& prefs = eng::Prefs();
  // Should the file only open later in the session (another program held it), the player's
  // progress in it is never put back by this session's, and these first-run values never replace
  // what it holds.
  prefs.Store().SetKeepLarger(IsProgressKey);
  prefs.SetDefaultInt("num_lives", config->maxLives);
  prefs.SetDefaultInt("num_coins", config->initialCoins);
  prefs.SetDefaultInt("sound_enabled", 1);
  prefs.SetDefaultInt("music_enabled", 1);
  IGameManager::Register(this);
  configLoaded.Invoke();
}

void ZiraziRoravManager::OnDestroy() { IGameManager::Unregister(this); }

int ZiraziRoravManager::GetBoosterCount(BoosterType t) {
  return eng::Prefs().GetInt(Key("num_boosters_", static_cast<int>(t)));
}

void ZiraziRoravManager::SetBoosterCount(BoosterType t, int count) {
  eng::Prefs().SetInt(Key("num_boosters_", static_cast<int>(t)), count);
}

int ZiraziRoravManager::GetBonusesCount(BonusType t) {
  return eng::Prefs().GetInt(Key("num_bonuses_", static_cast<int>(t)));
}

void ZiraziRoravManager::SetBonusCount(BonusType t, int count) {
  eng::Prefs().SetInt(Key("num_bonuses_", static_cast<int>(t)), count);
  eng::Prefs().Save();
}

int ZiraziRoravManager::GetWinStreakStep() { return eng::Prefs().GetInt("win_streak_step_key"); }

void ZiraziRoravManager::SetupWinStreakForLevel() {
  runtimeWinStreakStep_ = GetWinStreakStep();
  UpdateWinStreakStep(true);
}

void ZiraziRoravManager::UpdateWinStreakStep(bool reset) {
  eng::Settings& prefs = eng::Prefs();
  if (reset) {
    prefs.SetInt("win_streak_step_key", 0);
  } else {
    int step = runtimeWinStreakStep_;
    if (prefs.GetInt("next_level") >= config->winStreakStartLevel &&
        step < static_cast<int>(config->WinStreakItems.size()))
      ++step;
    prefs.SetInt("win_streak_step_key", step);
  }
  prefs.Save();
}

void ZiraziRoravManager::RestoreWinStreakIfReplayedOldLevel() {
  eng::Prefs().SetInt("win_streak_step_key", runtimeWinStreakStep_);
  eng::Prefs().Save();
}

bool ZiraziRoravManager::IsStarsLeagueAvailable() {
  eng::Settings& prefs = eng::Prefs();
  const int next = prefs.GetInt("next_level");
  if (next < 2 || next <= config->levelsCount) return false;
  int missing = 0;
  for (int level = 1; level < next && missing <= 2; ++level) missing += 3 - prefs.GetInt(Key("level_stars_", level));
  return missing >= 3;
}

void ZiraziRoravManager::MarkLevelStart() { levelStartTime_ = eng::Engine::Get().clock().UtcNow(); }

int ZiraziRoravManager::GetLevelTime() const {
  if (!levelStartTime_) return 0;
  const auto d = eng::Engine::Get().clock().UtcNow() - *levelStartTime_;
  return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(d).count());
}
