// The stored keys: each accessor reads and writes the key that stored files already hold, and a
// missing (or unusable) value reads as the accessor's default.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/Settings.h"
#include "game/StoredKeys.h"

namespace {

// The engine member is built before the constructor body runs, so the in-memory settings are
// opened with an engine already in place. GoogleTest makes a new fixture object for each test, and
// the checks on missing values count on that store starting empty.
class StoredKeysTest : public ::testing::Test {
 protected:
  StoredKeysTest() { eng::Prefs().Open(":memory:"); }
  eng::Engine engine;
};

// The accessors are held as plain int functions so that one loop can drive them all. Those that
// also take a level or an enum value are wrapped in lambdas that fix that argument, such as level
// 7 for "level_stars_7".
struct KeyCase {
  const char* key;
  int missing;  // what the accessor reads with nothing stored
  std::function<int()> get;
  std::function<void(int)> set;
};

TEST_F(StoredKeysTest, EachAccessorUsesItsStoredKeyAndDefault) {
  using namespace StoredKeys;
  const KeyCase cases[] = {
      {"next_level", 1, NextLevel, SetNextLevel},
      {"last_played_level", 0, LastPlayedLevel, SetLastPlayedLevel},
      {"level_stars_7", 0, [] { return LevelStars(7); }, [](int v) { SetLevelStars(7, v); }},
      {"level_score_7", 0, [] { return LevelScore(7); }, [](int v) { SetLevelScore(7, v); }},
      {"num_coins", 0, Coins, SetCoins},
      {"num_lives", 0, Lives, SetLives},
      {"num_boosters_4", 0, [] { return Boosters(BoosterType::Cross); }, [](int v) { SetBoosters(BoosterType::Cross, v); }},
      {"num_bonuses_2", 0, [] { return Bonuses(BonusType::ColorBomb); }, [](int v) { SetBonuses(BonusType::ColorBomb, v); }},
      {"win_streak_step_key", 0, WinStreakStep, SetWinStreakStep},
      {"moneybox_coins_count", 0, MoneyBoxCoins, SetMoneyBoxCoins},
      {"level_attempts", 0, LevelAttempts, SetLevelAttempts},
  };
  for (const KeyCase& c : cases) {
    // The default has to be read before the first write to the key. This works inside one shared
    // store because no two cases use the same key.
    EXPECT_EQ(c.get(), c.missing) << c.key;
    c.set(5);
    EXPECT_EQ(eng::Prefs().GetInt(c.key), 5) << c.key;
    // The second direction uses 9 rather than 5, so an accessor that merely returned what its own
    // setter had written would fail here.
    eng::Prefs().SetInt(c.key, 9);
    EXPECT_EQ(c.get(), 9) << c.key;
  }
}

TEST_F(StoredKeysTest, TheNextLevelIsAtLeastTheFirst) {
  // Both values are really stored, so this covers the lower bound of 1 and not the default for a
  // missing key.
  for (int stored : {0, -3}) {
    eng::Prefs().SetInt("next_level", stored);
    EXPECT_EQ(StoredKeys::NextLevel(), 1) << stored;
  }
}

TEST_F(StoredKeysTest, FlagsAndPresenceKeys) {
  EXPECT_FALSE(StoredKeys::MoneyBoxBought());
  eng::Prefs().SetInt("moneybox_bought", 0);  // presence alone counts
  EXPECT_TRUE(StoredKeys::MoneyBoxBought());
  EXPECT_FALSE(StoredKeys::CoinsPurchased());
  eng::Prefs().SetInt("coins_purchased", 2);  // only 1 sets the flag
  EXPECT_FALSE(StoredKeys::CoinsPurchased());
  eng::Prefs().SetInt("coins_purchased", 1);
  EXPECT_TRUE(StoredKeys::CoinsPurchased());
  EXPECT_FALSE(StoredKeys::HasLevelStars(3));
  // LevelStars reads 0 both for a stored 0 and for a missing key; only HasLevelStars tells the two
  // apart.
  StoredKeys::SetLevelStars(3, 0);
  EXPECT_TRUE(StoredKeys::HasLevelStars(3));
}

// The keys stored files already hold, spelled as they are kept.
TEST_F(StoredKeysTest, TheEconomysKeysKeepTheirStoredSpellings) {
  using namespace StoredKeys;
  // Several strings differ from their constant's name, for instance AdsFreeMode is kept under
  // "AdsFreeModePrefKey". Renaming a constant must leave its string alone, or values already
  // stored would read as 0.
  const std::pair<IntKey, const char*> ints[] = {
      {InitOffer, "InitOffer"},
      {AdvancedOffer, "AdvancedOffer"},
      {WinterOffer, "WinterOffer"},
      {SpringOffer, "SpringOffer"},
      {DontGiveUpOffer, "DontGiveUpOffer"},
      {InitOfferShowed, "InitOfferShowed"},
      {AdvancedInitOfferShowed, "AdvancedInitOfferShowed"},
      {AutoShowOfferTodayMode, "AutoShowOfferTodayMode"},
      {AutoShowDontGiveUpOfferTodayMode, "AutoShowDontGiveUpOfferTodayMode"},
      {AdsFreeMode, "AdsFreeModePrefKey"},
      {DisableAd, "DisableAd"},
      {WinterOfferCheckShowCounter, "WinterCheckShowCounter"},
      {SpringOfferCheckShowCounter, "SpringCheckShowCounter"},
      {NewGamePopupShown, "OstravelPopupShown"},
      {SalesShown, "SalesShown"},
      {SalesCurrentIndex, "SalesCurrentIndex"},
      {DailyBonusDay, "daily_bonus_day"},
      {ExternalLogin, "external_login"},
  };
  for (const auto& [key, name] : ints) {
    EXPECT_EQ(key.Get(), 0) << name;
    key.Set(4);
    EXPECT_EQ(eng::Prefs().GetInt(name), 4) << name;
  }
  const std::pair<TimeKey, const char*> times[] = {
      {OfferAutoShowTime, "OfferAutoShowTimeKey"},
      {OfferBoughtTime, "OfferBoughtTimeKey"},
      {AdvancedOfferBoughtTime, "AdvancedOfferBoughtTimeKey"},
      {TemporaryTimeFreeBoughtTime, "TemporaryTimeFreeBoughtTimeKey"},
      {InitOfferInMainMenuAutoShowTime, "InitInMenuAutoShowTimeKey"},
      {SalesStartTime, "SalesTimeKey"},
      {RewardedAdsTime, "RewardedAdsTimeKey"},
  };
  // Month 1 and day 5 differ so that swapping them would show in the date text below, and the time
  // is not midnight so that dropping it shows too.
  const eng::DateTime t = *eng::DateTime::FromParts(2025, 1, 5, 14, 3, 9);
  for (const auto& [key, name] : times) {
    EXPECT_FALSE(key.Get()) << name;
    key.Set(t);
    // A time is kept as the decimal text of its tick count, which is why "12:00" below cannot be
    // read back.
    EXPECT_EQ(eng::Prefs().GetString(name), std::to_string(t.ticks())) << name;
    EXPECT_EQ(key.Get(), t) << name;
    eng::Prefs().SetString(name, "12:00");
    EXPECT_FALSE(key.Get()) << name << ": an unreadable time counts as none";
  }
  // This key keeps only the day, month first: 14:03:09 goes in, 00:00:00 is stored, and reading
  // gives t.Date() rather than t.
  DateLastPlayed.Set(t);
  EXPECT_EQ(eng::Prefs().GetString("date_last_played"), "01/05/2025 00:00:00");
  EXPECT_EQ(DateLastPlayed.Get(), t.Date());
}

}  // namespace
