#pragma once
// Every value the game keeps in the stored settings, each behind one typed accessor that knows its
// key and what a missing key reads as. Nothing else in the game names a stored key: the layers
// below this one reach these values through the game manager, and the two sound switches are the
// sound manager's own (SoundManager::IsSoundEnabled, IsMusicEnabled).
//
// A missing integer reads as 0 unless the accessor says otherwise. Writes are not saved: Save()
// flushes them where an operation must survive a killed process.

#include <string_view>

#include "board/model/Enums.h"

namespace StoredKeys {

// "next_level": the furthest level open to play; 1 when nothing (or a value below 1) is stored.
int NextLevel();
void SetNextLevel(int level);
// "last_played_level".
int LastPlayedLevel();
void SetLastPlayedLevel(int level);

// "level_stars_" and the level number: the best stars of the level (0 to 3).
int LevelStars(int level);
void SetLevelStars(int level, int stars);
bool HasLevelStars(int level);
// "level_score_" and the level number: the best score of the level.
int LevelScore(int level);
void SetLevelScore(int level, int score);

// The first run's lives and coins, written only where the file holds none (also when the file
// opens later in the session).
void SetFirstRunDefaults(int lives, int coins);
// The progress keys (next and last played level, stars and scores per level) only ever grow when
// a file that opened late takes this session's values.
bool IsProgressKey(std::string_view key);
void KeepProgressLarger();

// "num_coins": the balance. Only the coins service changes it (and the first run sets it).
int Coins();
void SetCoins(int coins);
bool HasCoins();
// "coins_purchased": 1 once the player has bought coins.
bool CoinsPurchased();
// "num_lives".
int Lives();
void SetLives(int lives);
bool HasLives();

// "num_boosters_" and the booster's number: boosters held.
int Boosters(BoosterType type);
void SetBoosters(BoosterType type, int count);
// "num_bonuses_" and the bonus's number: pre-level bonuses held.
int Bonuses(BonusType type);
void SetBonuses(BonusType type, int count);

// "win_streak_step_key": the win-streak step.
int WinStreakStep();
void SetWinStreakStep(int step);

// "moneybox_bought": present once the money box has been bought.
bool MoneyBoxBought();
// "moneybox_coins_count": the coins in the money box.
int MoneyBoxCoins();
void SetMoneyBoxCoins(int coins);

// "level_attempts": levels played to an end.
int LevelAttempts();
void SetLevelAttempts(int attempts);

// Flushes the stored settings to disk.
void Save();

}  // namespace StoredKeys
