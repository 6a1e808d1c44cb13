#include "game/StoredKeys.h"

#include <algorithm>
#include <string>

#include "engine/storage/Settings.h"

namespace StoredKeys {

namespace {

// The counters per level or per enum member put the number after the key's prefix.
std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

int Get(const std::string& key, int missing = 0) { return eng::Prefs().GetInt(key, missing); }
void Set(const std::string& key, int value) { eng::Prefs().SetInt(key, value); }
bool Has(const std::string& key) { return eng::Prefs().HasKey(key); }

constexpr const char* kNextLevel = "next_level";
constexpr const char* kLastPlayedLevel = "last_played_level";
constexpr const char* kLevelStars = "level_stars_";
constexpr const char* kLevelScore = "level_score_";
constexpr const char* kCoins = "num_coins";
constexpr const char* kCoinsPurchased = "coins_purchased";
constexpr const char* kLives = "num_lives";
constexpr const char* kBoosters = "num_boosters_";
constexpr const char* kBonuses = "num_bonuses_";
constexpr const char* kWinStreakStep = "win_streak_step_key";
constexpr const char* kMoneyBoxBought = "moneybox_bought";
constexpr const char* kMoneyBoxCoins = "moneybox_coins_count";
constexpr const char* kLevelAttempts = "level_attempts";

}  // namespace

int NextLevel() { return std::max(1, Get(kNextLevel)); }
void SetNextLevel(int level) { Set(kNextLevel, level); }
int LastPlayedLevel() { return Get(kLastPlayedLevel); }
void SetLastPlayedLevel(int level) { Set(kLastPlayedLevel, level); }

int LevelStars(int level) { return Get(Numbered(kLevelStars, level)); }
void SetLevelStars(int level, int stars) { Set(Numbered(kLevelStars, level), stars); }
bool HasLevelStars(int level) { return Has(Numbered(kLevelStars, level)); }
int LevelScore(int level) { return Get(Numbered(kLevelScore, level)); }
void SetLevelScore(int level, int score) { Set(Numbered(kLevelScore, level), score); }

int Coins() { return Get(kCoins); }
void SetCoins(int coins) { Set(kCoins, coins); }
bool HasCoins() { return Has(kCoins); }

void SetFirstRunDefaults(int lives, int coins) {
  eng::Prefs().SetDefaultInt(kLives, lives);
  eng::Prefs().SetDefaultInt(kCoins, coins);
}

bool IsProgressKey(std::string_view key) {
  return key == kNextLevel || key == kLastPlayedLevel || key.rfind(kLevelStars, 0) == 0 ||
         key.rfind(kLevelScore, 0) == 0;
}

void KeepProgressLarger() { eng::Prefs().Store().SetKeepLarger(IsProgressKey); }
bool CoinsPurchased() { return Get(kCoinsPurchased) == 1; }
int Lives() { return Get(kLives); }
void SetLives(int lives) { Set(kLives, lives); }
bool HasLives() { return Has(kLives); }

int Boosters(BoosterType type) { return Get(Numbered(kBoosters, static_cast<int>(type))); }
void SetBoosters(BoosterType type, int count) { Set(Numbered(kBoosters, static_cast<int>(type)), count); }
int Bonuses(BonusType type) { return Get(Numbered(kBonuses, static_cast<int>(type))); }
void SetBonuses(BonusType type, int count) { Set(Numbered(kBonuses, static_cast<int>(type)), count); }

int WinStreakStep() { return Get(kWinStreakStep); }
void SetWinStreakStep(int step) { Set(kWinStreakStep, step); }

bool MoneyBoxBought() { return Has(kMoneyBoxBought); }
int MoneyBoxCoins() { return Get(kMoneyBoxCoins); }
void SetMoneyBoxCoins(int coins) { Set(kMoneyBoxCoins, coins); }

int LevelAttempts() { return Get(kLevelAttempts); }
void SetLevelAttempts(int attempts) { Set(kLevelAttempts, attempts); }

void Save() { eng::Prefs().Save(); }

}  // namespace StoredKeys
