// The cloud-save record: what goes up and when, the conflict rule of a restore, the restart that
// follows it, and records that change nothing because a value in them cannot be right.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/services/Cloud.h"
#include "game/GameRestart.h"
#include "game/ProfileManager.h"
#include "game/StoredKeys.h"
#include "game/UserProfile.h"

namespace {

using test::GameFixture;

// Starts the game and waits for the sign-in, since every test here works on the signed-in
// account's record. A test puts a record in the cloud, sets the local progress, runs the restore
// and compares the stored values. A restore that succeeds restarts the game and replaces its
// managers, so pointers taken before it must not be used after it.
class CloudSave : public GameFixture {
 protected:
  CloudSave() {
    StartGame();
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow.
    EXPECT_TRUE(WaitFor([] { return eng::Services::Get().cloud().IsSignedIn(); }));
    profile = engine.scenes().FindObjectOfType<ProfileManager>();
  }
  eng::Cloud& cloud() { return eng::Services::Get().cloud(); }
  // Reads back what the cloud now holds. The wait must end before GetResult, as the load finishes
  // some time after the call.
  eng::PlayerData CloudRecord() {
    eng::Task<eng::PlayerData> load = cloud().LoadAllPlayerData();
    EXPECT_TRUE(WaitFor([&] { return load.IsCompleted(); }));
    return load.GetResult();
  }
  void PutInTheCloud(eng::PlayerData record) {
    eng::Task<void> save = cloud().SavePlayerData(std::move(record));
    EXPECT_TRUE(WaitFor([&] { return save.IsCompleted(); }));
  }
  // Runs the restore of the signed-in account's record.
  void Restore() {
    // The manager is looked up on each call instead of using the profile member, which a restart
    // in an earlier restore leaves out of date.
    eng::Task<void> load = engine.scenes().FindObjectOfType<ProfileManager>()->LoadCurrentProgress();
    EXPECT_TRUE(WaitFor([&] { return load.IsCompleted(); }));
    // Gives a restart that follows the load a few frames to finish before the test looks at the
    // result.
    engine.RunFrames(3);
  }
  // A record of a player further ahead, as another device uploaded it.
  static eng::PlayerData AheadRecord() {
    eng::PlayerData r;
    // Numbers are given as std::int64_t and text as std::string, because a cloud value is a
    // variant and is read by the type it holds.
    r["next_level"] = std::int64_t{12};
    r["num_coins"] = std::int64_t{4321};
    r["UserAvatarProfile_Key"] = std::int64_t{2};
    r["num_boosters_4"] = std::int64_t{5};
    r["SalesCurrentIndex"] = std::int64_t{1};
    r["UsernameProfile_Key"] = std::string("Traveller");
    // The position in the list is the level, and entry 0 belongs to no level: level 1 has 3 stars,
    // level 2 has 2 and level 3 has 1.
    r["Stars"] = std::string("[0,3,2,1]");
    return r;
  }
  // Set once at the start, so it is good only until the first restart.
  ProfileManager* profile = nullptr;
};

TEST_F(CloudSave, TheRecordHoldsEveryKeyMissingOnesAsZeroOrEmptyAndOneStarCountPerLevel) {
  // 40 numbers and 9 texts, with "Stars" added, make the 50 entries expected of a record below.
  ASSERT_EQ(ProfileManager::intKeys().size(), 40u);
  ASSERT_EQ(ProfileManager::stringKeys().size(), 9u);
  // The boosters go in the order 0, 1, 3, 4, 2.
  EXPECT_EQ(std::vector<std::string>(ProfileManager::intKeys().begin() + 28, ProfileManager::intKeys().begin() + 33),
            (std::vector<std::string>{"num_boosters_0", "num_boosters_1", "num_boosters_3", "num_boosters_4", "num_boosters_2"}));
  StoredKeys::SetLevelStars(1, 3);
  StoredKeys::SetLevelStars(2, 2);
  StoredKeys::SetLevelStars(3, 1);
  StoredKeys::SetCoins(77);
  eng::Prefs().SetString("SalesTimeKey", "638633376000000000");
  // For 3 levels the star list has four entries, the leading 0 included.
  const eng::PlayerData record = ProfileManager::BuildRecord(3);
  EXPECT_EQ(record.size(), 50u);
  EXPECT_EQ(eng::CloudText(record.at("Stars")), "[0,3,2,1]");
  EXPECT_EQ(eng::CloudInt(record.at("num_coins")), 77);
  // This key was not stored, and it still goes up, as 0; a missing text goes up as an empty one.
  EXPECT_EQ(eng::CloudInt(record.at("BonusRush_IsFinished")), 0);
  EXPECT_TRUE(std::holds_alternative<std::int64_t>(record.at("UserAvatarProfile_Key")));
  EXPECT_EQ(eng::CloudText(record.at("SalesTimeKey")), "638633376000000000");
  EXPECT_EQ(eng::CloudText(record.at("BonusRush_StartDateTicks")), "");
}

TEST_F(CloudSave, TheProgressGoesUpOnlyForALinkedAccount) {
  StoredKeys::SetNextLevel(9);
  eng::Task<void> up = profile->SaveCurrentProgress();
  ASSERT_TRUE(WaitFor([&] { return up.IsCompleted(); }));
  // The save completes without an error but sends nothing while the account is not linked.
  EXPECT_TRUE(CloudRecord().empty());
  StoredKeys::ExternalLogin.Set(1);
  up = profile->SaveCurrentProgress();
  ASSERT_TRUE(WaitFor([&] { return up.IsCompleted(); }));
  const eng::PlayerData record = CloudRecord();
  EXPECT_EQ(record.size(), 50u);
  EXPECT_EQ(eng::CloudInt(record.at("next_level")), 9);
}

TEST_F(CloudSave, OnlyARecordStrictlyAheadIsRestoredAndTheGameThenStartsAgainOnIt) {
  PutInTheCloud(AheadRecord());
  // The same level as the record's is not behind it, so the restore must leave the 5 coins alone.
  StoredKeys::SetNextLevel(12);
  StoredKeys::SetCoins(5);
  Restore();
  EXPECT_EQ(StoredKeys::Coins(), 5);
  // The load is reported even though nothing was restored, which shows that the record was read
  // and then turned down.
  ASSERT_NE(eng::AnalyticsLog::Get().Last("loadprogress"), nullptr);
  EXPECT_EQ(eng::AnalyticsLog::Get().Last("loadprogress")->Param("loaded_level"), "12");

  const int restarts = game_restart::Restarts();
  // This reference goes empty when its object is destroyed, so it can tell a new manager from the
  // old one.
  const eng::Ref<ZiraziRoravManager> before(ZiraziRoravManager::instance.get());
  // One level behind 12 is enough for the record to win.
  StoredKeys::SetNextLevel(11);
  StoredKeys::SetLevelStars(5, 2);     // beyond the record's stars: kept
  StoredKeys::SetWinStreakStep(4);     // not in the record: back to its default
  StoredKeys::Username.Set("Local");
  Restore();
  EXPECT_EQ(game_restart::Restarts(), restarts + 1);
  EXPECT_EQ(StoredKeys::NextLevel(), 12);
  EXPECT_EQ(StoredKeys::Coins(), 4321);
  EXPECT_EQ(StoredKeys::Boosters(BoosterType::Cross), 5);
  EXPECT_EQ(StoredKeys::UserAvatar.Get(), 2);
  EXPECT_EQ(StoredKeys::Username.Get(), "Traveller");
  EXPECT_FALSE(eng::Prefs().HasKey("win_streak_step_key"));
  // A successful restore also marks the account as linked.
  EXPECT_EQ(StoredKeys::ExternalLogin.Get(), 1);
  EXPECT_EQ(StoredKeys::LevelStars(1), 3);
  EXPECT_EQ(StoredKeys::LevelStars(3), 1);
  EXPECT_EQ(StoredKeys::LevelStars(5), 2);
  // Every manager is a new one, woken on the restored values.
  EXPECT_FALSE(before);
  ASSERT_NE(ZiraziRoravManager::instance.get(), nullptr);
  EXPECT_NE(UserProfileManager::Instance.get(), nullptr);
}

TEST_F(CloudSave, ARecordWithoutStarsOrANameLeavesTheStarsAndMakesANewName) {
  eng::PlayerData record = AheadRecord();
  record.erase("Stars");
  record.erase("UsernameProfile_Key");
  PutInTheCloud(record);
  StoredKeys::SetNextLevel(3);
  StoredKeys::SetLevelStars(1, 1);
  StoredKeys::Username.Set("Local");
  Restore();
  EXPECT_EQ(StoredKeys::NextLevel(), 12);
  EXPECT_EQ(StoredKeys::LevelStars(1), 1);
  // Checked before the name is asked for, since asking is what makes a new one.
  EXPECT_FALSE(StoredKeys::Username.Has());
  // rfind with position 0 matches only at the start, so this means "begins with user".
  EXPECT_EQ(UserProfileManager::UserProfileName().rfind("user", 0), 0u);
}

TEST_F(CloudSave, ARecordWithAValueThatCannotBeRightChangesNothing) {
  // Level 0 and one more level than the game's 24.
  std::string tooMany = "[0";
  // Gives 26 entries, for levels 0 to 25.
  for (int level = 1; level <= 25; ++level) tooMany += ",3";
  tooMany += "]";
  // Each case spoils one value of a record that is otherwise good, so that value alone can be the
  // reason it is refused.
  const struct {
    const char* name;
    const char* key;
    eng::CloudValue value;
  } cases[] = {
      {"a count that is no number", "num_coins", std::string("lots")},
      {"a negative count", "num_coins", std::int64_t{-50}},
      {"a number too large", "num_boosters_0", std::int64_t{1} << 40},
      {"an avatar outside the six", "UserAvatarProfile_Key", std::int64_t{9}},
      {"a sales item that does not exist", "SalesCurrentIndex", std::int64_t{999}},
      {"four stars", "Stars", std::string("[0,3,4]")},
      {"negative stars", "Stars", std::string("[0,-1]")},
      {"stars of more levels than the game has", "Stars", tooMany},
      {"stars that are no list", "Stars", std::string("{\"1\":3}")},
      {"stars that are no JSON", "Stars", std::string("[0,3,")},
      {"a star count that is text", "Stars", std::string("[0,\"3\"]")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::PlayerData record = AheadRecord();
    record[c.key] = c.value;
    PutInTheCloud(record);
    // Level 5 is behind the record's 12; without the bad value this record would be restored, so
    // the checks below cannot pass merely because it was not ahead.
    StoredKeys::SetNextLevel(5);
    StoredKeys::SetCoins(10);
    StoredKeys::SetLevelStars(1, 1);
    StoredKeys::Username.Set("Local");
    const int restarts = game_restart::Restarts();
    eng::log::LogCapture log;
    Restore();
    EXPECT_TRUE(log.Contains("the record cannot be restored"));
    EXPECT_EQ(game_restart::Restarts(), restarts);
    // The good values of the record must not be written either: level, coins, stars, name and link
    // all stay as they were.
    EXPECT_EQ(StoredKeys::NextLevel(), 5);
    EXPECT_EQ(StoredKeys::Coins(), 10);
    EXPECT_EQ(StoredKeys::LevelStars(1), 1);
    EXPECT_EQ(StoredKeys::Username.Get(), "Local");
    EXPECT_EQ(StoredKeys::ExternalLogin.Get(), 0);
  }
}

}  // namespace
