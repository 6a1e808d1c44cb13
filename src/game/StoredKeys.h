#pragma once
// Every value the game keeps in the stored settings, each behind one typed accessor that knows its
// key and what a missing key reads as. Nothing else in the game names a stored key: the layers
// below this one reach these values through the game manager, and the two sound switches are the
// sound manager's own (SoundManager::IsSoundEnabled, IsMusicEnabled).
//
// A missing integer reads as 0 unless the accessor says otherwise. Writes are not saved: Save()
// flushes them where an operation must survive a killed process.

#include <optional>
#include <string>
#include <string_view>

#include "board/model/Enums.h"
#include "engine/core/DateTime.h"

namespace StoredKeys {

// "next_level": the furthest level open to play; 1 when nothing (or a value below 1) is stored.
int NextLevel();
// The stored value as it is: 0 before the first run has set it.
int StoredNextLevel();
void SetNextLevel(int level);
// "last_played_level".
int LastPlayedLevel();
void SetLastPlayedLevel(int level);
bool HasLastPlayedLevel();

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
// "coins_purchased": 1 once the player has bought coins (any other value counts as not bought).
bool CoinsPurchased();
void SetCoinsPurchased(bool purchased);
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
void SetMoneyBoxBought();
// "moneybox_coins_count": the coins in the money box.
int MoneyBoxCoins();
void SetMoneyBoxCoins(int coins);

// "level_attempts": levels played to an end.
int LevelAttempts();
void SetLevelAttempts(int attempts);
bool HasLevelAttempts();

// Flushes the stored settings to disk (later, when a SaveTogether is open).
void Save();

// Writes made while one lives reach the disk together: a Save() asked meanwhile waits for the
// outermost one to end, which then saves once. A grant and what its caller marks of it (the day,
// the flag, the count) are written under one, so a process killed in between keeps both or
// neither.
class SaveTogether {
 public:
  SaveTogether();
  ~SaveTogether();
  SaveTogether(const SaveTogether&) = delete;
  SaveTogether& operator=(const SaveTogether&) = delete;
};

// ---------------------------------------------------------------- keys as typed values
// Each names its key and what an absent key reads as.

// An integer; `missing` when absent.
struct IntKey {
  const char* key;
  int missing = 0;
  int Get() const;
  void Set(int value) const;
  bool Has() const;
  void Delete() const;
};

// A text; empty when absent.
struct TextKey {
  const char* key;
  std::string Get() const;
  void Set(std::string_view value) const;
  bool Has() const;
  void Delete() const;
};

// A local time as its tick count in decimal text. A missing, empty or unparsable text reads as no
// time; what a missing time means is the caller's rule.
struct TimeKey {
  const char* key;
  std::optional<eng::DateTime> Get() const;
  void Set(eng::DateTime value) const;
  bool Has() const;
};

// A calendar day, kept as its midnight in the date text "MM/dd/yyyy 00:00:00"; unparsable reads
// as no day.
struct DayKey {
  const char* key;
  std::optional<eng::DateTime> Get() const;
  // Stores the midnight of `day`.
  void Set(eng::DateTime day) const;
  bool Has() const;
  void Delete() const;
};

// An integer per number: the key is the prefix followed by the number in decimal ("row_3").
struct NumberedIntKey {
  const char* prefix;
  std::string Key(int n) const;
  int Get(int n) const;
  void Set(int n, int value) const;
  bool Has(int n) const;
  void Delete(int n) const;
};

// A count kept as decimal text; a missing, empty or unparsable text reads as 0.
struct CountTextKey {
  const char* key;
  int Get() const;
  void Set(int value) const;
};

// Offers obtained (1), the level map's auto-opened marks and the after-fail auto-show modes.
inline constexpr IntKey InitOffer{"InitOffer"};
inline constexpr IntKey AdvancedOffer{"AdvancedOffer"};
inline constexpr IntKey WinterOffer{"WinterOffer"};
inline constexpr IntKey SpringOffer{"SpringOffer"};
inline constexpr IntKey DontGiveUpOffer{"DontGiveUpOffer"};
inline constexpr IntKey InitOfferShowed{"InitOfferShowed"};
inline constexpr IntKey AdvancedInitOfferShowed{"AdvancedInitOfferShowed"};
inline constexpr IntKey AutoShowOfferTodayMode{"AutoShowOfferTodayMode"};
inline constexpr IntKey AutoShowDontGiveUpOfferTodayMode{"AutoShowDontGiveUpOfferTodayMode"};
// The last after-fail auto-show of either offer kind: both windows share it.
inline constexpr TimeKey OfferAutoShowTime{"OfferAutoShowTimeKey"};
inline constexpr TimeKey OfferBoughtTime{"OfferBoughtTimeKey"};
inline constexpr TimeKey AdvancedOfferBoughtTime{"AdvancedOfferBoughtTimeKey"};
inline constexpr TimeKey TemporaryTimeFreeBoughtTime{"TemporaryTimeFreeBoughtTimeKey"};
inline constexpr TimeKey InitOfferInMainMenuAutoShowTime{"InitInMenuAutoShowTimeKey"};
// Interstitials off: for 30 days after an offer, or for good.
inline constexpr IntKey AdsFreeMode{"AdsFreeModePrefKey"};
inline constexpr IntKey DisableAd{"DisableAd"};
inline constexpr IntKey WinterOfferCheckShowCounter{"WinterCheckShowCounter"};
inline constexpr IntKey SpringOfferCheckShowCounter{"SpringCheckShowCounter"};
inline constexpr IntKey NewGamePopupShown{"OstravelPopupShown"};
// The sales chain: the start of the cycle, its auto-open mark and the current item.
inline constexpr TimeKey SalesStartTime{"SalesTimeKey"};
inline constexpr IntKey SalesShown{"SalesShown"};
inline constexpr IntKey SalesCurrentIndex{"SalesCurrentIndex"};

// The stars league.
inline constexpr IntKey StarsLeagueWelcomePopupShowed{"StarsLeagueWelcomePopupShowed_PlayerPrefs"};
inline constexpr IntKey StarsLeagueCups{"StarsLeagueCups_PlayerPrefs"};
// "completed" once the Cross booster's tutorial has run (or the migration gave the booster).
inline constexpr TextKey CrossHelperTutorial{"Tutorial_CrossHelperTutorial"};

// The daily bonus: the day of the last award and the day of the seven-day cycle to award next.
inline constexpr DayKey DateLastPlayed{"date_last_played"};
inline constexpr IntKey DailyBonusDay{"daily_bonus_day"};
// Rewarded videos watched today, and the time of the last one (or of the last daily reset).
inline constexpr CountTextKey RewardedAdsCount{"RewardedAdsCountKey"};
inline constexpr TimeKey RewardedAdsTime{"RewardedAdsTimeKey"};

// The analytics facade's counters.
inline constexpr IntKey CompetitionStartLevel{"competition_start_level"};
inline constexpr IntKey CompetitionStage{"competition_stage"};
inline constexpr TextKey PurchaseInitLocation{"purchase_init_location"};

// The end of a level: the chest granted once per chest level, the money box's count at the last
// check after a win, the rating prompt's marks, the interstitial pacing's counters.
// "GrantedChestOnLevel_" and the level number: 1 once that level's chest was granted.
bool ChestGranted(int level);
void SetChestGranted(int level);
inline constexpr IntKey MoneyBoxCoinsPrev{"moneybox_coins_count_prev"};
inline constexpr IntKey MoneyBoxAutoShown{"moneybox_auto_shown"};
inline constexpr IntKey AppAlreadyRated{"App_Already_Rated"};
// "Rate_Dialog_" and the next level: present once the prompt opened at that level.
bool RateDialogShown(int nextLevel);
void SetRateDialogShown(int nextLevel);
inline constexpr IntKey InterstitialSkippedLevels{"interstitial_skiped_levels"};
inline constexpr IntKey ReplayAdLevel{"ReplayAdLevel"};
inline constexpr IntKey UserProfileTutorialCompleted{"UserProfile_Tutorial_Completed"};

// The spin wheel: spins made since the last free one, and the day of the last spin.
inline constexpr IntKey NumSpins{"num_spins"};
inline constexpr DayKey DateLastSpin{"date_last_spin"};

// The player's profile: avatar and frame indexes (-1: none chosen) and the shown name.
inline constexpr IntKey UserAvatar{"UserAvatarProfile_Key", -1};
inline constexpr IntKey UserFrame{"UserFrameProfile_Key", -1};
inline constexpr TextKey Username{"UsernameProfile_Key"};

// 1 while the cloud account is linked to a platform identity.
inline constexpr IntKey ExternalLogin{"external_login"};
// Present once the player has agreed to the terms (any value).
inline constexpr IntKey AgreeWithPrivacyPolicy{"AgreeWithPrivacyPolicy"};

// ---------------------------------------------------------------- live events

// The season pass: the season's stars, its end (local ticks), its number, the premium flag, the
// claimed steps of both tracks as compact JSON lists ("[1,2,3]") and the progress the season-pass
// popup last showed.
inline constexpr IntKey SeasonPassProgress{"SeasonPass_Progress"};
inline constexpr TimeKey SeasonPassEndDate{"SeasonPass_EndDateTicks"};
inline constexpr IntKey SeasonPassSeasonNumber{"SeasonPass_SeasonNumber"};
inline constexpr IntKey SeasonPassActivated{"SeasonPass_IsSeasonPassActivated"};
inline constexpr TextKey SeasonPassReceivedFree{"SeasonPass_ReceivedFreeReward"};
inline constexpr TextKey SeasonPassReceivedPass{"SeasonPass_ReceivedPassReward"};
inline constexpr IntKey SeasonPassSeenProgress{"SeasonPass_SeenProgress"};

// The bonus rush: the amount inside the step being filled, the amount of the last won level not
// yet poured in, the step being filled, the running flag, the start (local ticks), the rushes
// completed and the explanation popup's mark.
inline constexpr IntKey BonusRushStepProgress{"BonusRush_StepProgress"};
inline constexpr IntKey BonusRushEarned{"BonusRush_EarnedStepProgress"};
inline constexpr IntKey BonusRushStep{"BonusRush_CompletedStepNumber"};
inline constexpr IntKey BonusRushActive{"BonusRush_IsActive"};
inline constexpr TimeKey BonusRushStartDate{"BonusRush_StartDateTicks"};
inline constexpr IntKey BonusRushWonAmount{"BonusRush_WonAmount"};
inline constexpr IntKey BonusRushFirstTime{"BonusRush_FirstTime"};

// Competitions: joined, the last record from the server (JSON), the invitation's mark, the end of
// the last competition (UTC ticks), prizes claimed, the standings cache (UTC ticks and JSON) and
// the progress picture of each row of the record.
inline constexpr IntKey CompetitionStarted{"competition_started"};
inline constexpr TextKey CompetitionProgress{"competition_progress"};
inline constexpr IntKey CompetitionPopupShown{"competition_popup_shown"};
inline constexpr TextKey CompetitionEndTime{"competition_end_time"};
inline constexpr IntKey CompetitionWinCount{"competition_win_count"};
inline constexpr TextKey CompetitionCacheTime{"competition_request_cache"};
inline constexpr TextKey CompetitionCacheData{"competition_request_cache_data"};
inline constexpr NumberedIntKey CompetitionProgressAvatar{"Competition_ProgressAvatar_"};

}  // namespace StoredKeys
