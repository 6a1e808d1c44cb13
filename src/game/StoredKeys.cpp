/*
 * Reads and writes the player's persistent values, all of them through eng::Prefs. The free
 * functions work on fixed keys, while the key types do the same for a key they carry, with times,
 * days and one kind of count kept as text. The setters do not call Save; that is a separate step,
 * and a SaveTogether scope can hold several requests back and turn them into one.
 */
#include "game/StoredKeys.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace StoredKeys {

namespace {

// The counters per level or per enum member put the number after the key's prefix.
std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// With the default of 0 a missing key and a stored zero look the same; where the difference
// matters, callers need the matching Has function.
int Get(const std::string& key, int missing = 0) { return eng::Prefs().GetInt(key, missing); }
void Set(const std::string& key, int value) { eng::Prefs().SetInt(key, value); }
bool Has(const std::string& key) { return eng::Prefs().HasKey(key); }

// These strings identify values already stored on players' devices. Changing one would make the
// old value unreachable, and the getter would answer as if nothing had been stored.
constexpr const char* kNextLevel = "next_level";
constexpr const char* kLastPlayedLevel = "last_played_level";
// A prefix, completed by Numbered: level 12 is stored under "level_stars_12".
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

// Levels count from 1, so a player without a stored value gets level 1. StoredNextLevel returns
// the raw number and can therefore answer 0.
int NextLevel() { return std::max(1, Get(kNextLevel)); }
int StoredNextLevel() { return Get(kNextLevel); }
void SetNextLevel(int level) { Set(kNextLevel, level); }
int LastPlayedLevel() { return Get(kLastPlayedLevel); }
void SetLastPlayedLevel(int level) { Set(kLastPlayedLevel, level); }
bool HasLastPlayedLevel() { return Has(kLastPlayedLevel); }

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

// The two plain keys must match exactly, the numbered ones by their beginning: rfind with position
// 0 tests only the start, so "level_stars_12" passes and a key with that text further in does not.
bool IsProgressKey(std::string_view key) {
  return key == kNextLevel || key == kLastPlayedLevel || key.rfind(kLevelStars, 0) == 0 ||
         key.rfind(kLevelScore, 0) == 0;
}

// Gives the store the test for the keys whose larger value is to be kept. Coins and lives must
// stay out of it, because they go down in normal play.
void KeepProgressLarger() { eng::Prefs().Store().SetKeepLarger(IsProgressKey); }
// Only an exact 1 counts as purchased; a missing key or another number reads as false.
bool CoinsPurchased() { return Get(kCoinsPurchased) == 1; }
void SetCoinsPurchased(bool purchased) { Set(kCoinsPurchased, purchased ? 1 : 0); }
int Lives() { return Get(kLives); }
void SetLives(int lives) { Set(kLives, lives); }
bool HasLives() { return Has(kLives); }

// The enum member's number is part of the key, so reordering BoosterType would hand players the
// counts of a different booster. The same holds for BonusType below.
int Boosters(BoosterType type) { return Get(Numbered(kBoosters, static_cast<int>(type))); }
void SetBoosters(BoosterType type, int count) { Set(Numbered(kBoosters, static_cast<int>(type)), count); }
int Bonuses(BonusType type) { return Get(Numbered(kBonuses, static_cast<int>(type))); }
void SetBonuses(BonusType type, int count) { Set(Numbered(kBonuses, static_cast<int>(type)), count); }

int WinStreakStep() { return Get(kWinStreakStep); }
void SetWinStreakStep(int step) { Set(kWinStreakStep, step); }

// The presence of the key is the answer and its value is never looked at, so even a stored 0 would
// count as bought.
bool MoneyBoxBought() { return Has(kMoneyBoxBought); }
void SetMoneyBoxBought() { Set(kMoneyBoxBought, 1); }
int MoneyBoxCoins() { return Get(kMoneyBoxCoins); }
void SetMoneyBoxCoins(int coins) { Set(kMoneyBoxCoins, coins); }

int LevelAttempts() { return Get(kLevelAttempts); }
void SetLevelAttempts(int attempts) { Set(kLevelAttempts, attempts); }
bool HasLevelAttempts() { return Has(kLevelAttempts); }

namespace {
// Shared by Save and the SaveTogether objects: how many scopes are open, and whether a save was
// requested inside them.
int saveTogetherDepth = 0;
bool saveAsked = false;
}  // namespace

// Inside a SaveTogether scope the request is only remembered, and the outermost scope carries it
// out when it ends.
void Save() {
  if (saveTogetherDepth > 0) {
    saveAsked = true;
    return;
  }
  eng::Prefs().Save();
}

SaveTogether::SaveTogether() { ++saveTogetherDepth; }

SaveTogether::~SaveTogether() {
  // Only the last open scope saves, and only if someone asked. With two nested scopes and three
  // Save calls inside, the inner end brings the depth from 2 to 1 and does nothing; the outer end
  // reaches 0 and saves once.
  if (--saveTogetherDepth > 0 || !saveAsked) return;
  // Reset so that a later scope without a Save call does not write for this one.
  saveAsked = false;
  eng::Prefs().Save();
}

// ---------------------------------------------------------------- keys as typed values

int IntKey::Get() const { return eng::Prefs().GetInt(key, missing); }
void IntKey::Set(int value) const { eng::Prefs().SetInt(key, value); }
bool IntKey::Has() const { return eng::Prefs().HasKey(key); }
void IntKey::Delete() const { eng::Prefs().DeleteKey(key); }

std::string TextKey::Get() const { return eng::Prefs().GetString(key); }
void TextKey::Set(std::string_view value) const { eng::Prefs().SetString(key, value); }
bool TextKey::Has() const { return eng::Prefs().HasKey(key); }
void TextKey::Delete() const { eng::Prefs().DeleteKey(key); }

std::string NumberedIntKey::Key(int n) const { return Numbered(prefix, n); }
int NumberedIntKey::Get(int n) const { return eng::Prefs().GetInt(Key(n)); }
void NumberedIntKey::Set(int n, int value) const { eng::Prefs().SetInt(Key(n), value); }
bool NumberedIntKey::Has(int n) const { return eng::Prefs().HasKey(Key(n)); }
void NumberedIntKey::Delete(int n) const { eng::Prefs().DeleteKey(Key(n)); }
// Tests the value, so a stored 0 means not granted, whereas RateDialogShown below asks only
// whether the key exists.
bool ChestGranted(int level) { return Get(Numbered("GrantedChestOnLevel_", level)) != 0; }
void SetChestGranted(int level) { Set(Numbered("GrantedChestOnLevel_", level), 1); }
bool RateDialogShown(int nextLevel) { return Has(Numbered("Rate_Dialog_", nextLevel)); }
void SetRateDialogShown(int nextLevel) { Set(Numbered("Rate_Dialog_", nextLevel), 1); }

namespace {
// A stored time in its text form; a text that does not parse counts as none (and is logged).
std::optional<eng::DateTime> ReadTime(const char* key, std::optional<eng::DateTime> (*parse)(std::string_view),
                                      const char* form) {
  eng::Settings& prefs = eng::Prefs();
  // A missing key is the normal first-run case and returns without a log line; only text that is
  // present but unreadable is warned about. Such text is left in place until the next Set.
  if (!prefs.HasKey(key)) return std::nullopt;
  const std::string text = prefs.GetString(key);
  std::optional<eng::DateTime> t = parse(text);
  if (!t) eng::log::Warn("stored \"{}\" is not {} ({}); it counts as missing", key, form, text);
  return t;
}
}  // namespace

// TimeKey stores a tick count and DayKey a date text, so a key has to be read with the type that
// wrote it.
std::optional<eng::DateTime> TimeKey::Get() const { return ReadTime(key, eng::ParseTicksText, "a tick count"); }
void TimeKey::Set(eng::DateTime value) const { eng::Prefs().SetString(key, eng::ToTicksText(value)); }
bool TimeKey::Has() const { return eng::Prefs().HasKey(key); }

std::optional<eng::DateTime> DayKey::Get() const { return ReadTime(key, eng::ParseDateText, "a date"); }
// Date() drops the time of day before the text is made, so two moments on the same day store the
// same value.
void DayKey::Set(eng::DateTime day) const { eng::Prefs().SetString(key, eng::ToDateText(day.Date())); }
bool DayKey::Has() const { return eng::Prefs().HasKey(key); }
void DayKey::Delete() const { eng::Prefs().DeleteKey(key); }

// Accepts a number only if it fills the whole text: "12" gives 12, while "12a" stops before the
// end and gives 0. Empty text, a leading space and a number too large for int give 0 as well.
int CountTextKey::Get() const {
  const std::string text = eng::Prefs().GetString(key);
  int n = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, n);
  if (text.empty() || ec != std::errc() || p != end) return 0;
  return n;
}
void CountTextKey::Set(int value) const { eng::Prefs().SetString(key, std::to_string(value)); }

}  // namespace StoredKeys
