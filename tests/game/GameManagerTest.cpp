// The game manager's start-up (first-run values, the wait for the cloud, the one configuration
// announcement, the migration), its counters, the stars-league gate and the level time.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "GameFixture.h"
#include "board/hud/BoosterBar.h"
#include "board/hud/BuyBoosterButton.h"
#include "engine/core/Log.h"
#include "engine/services/Cloud.h"
#include "engine/services/CrashReporter.h"
#include "engine/tasks/Waits.h"
#include "game/CloudServiceManager.h"
#include "game/CoinsSystem.h"
#include "game/StoredKeys.h"

namespace {

using test::GameFixture;

// A cloud back-end whose start-up ends when the test says, successfully or not; the rest is the
// local back-end's.
class SlowCloud final : public eng::Cloud {
 public:
  // Polled by Initialize and never reset here, so once it is true the wait is over for good.
  bool answer = false;
  bool fail = false;
  eng::Task<void> Initialize(std::string environment) override {
    // A named local lives in the coroutine frame, so the predicate outlasts the whole wait.
    auto answered = [this] { return answer; };
    co_await eng::WaitUntil(answered);
    // The failure is thrown after the wait and before the local back-end is started, so it reaches
    // the caller as a late error, with local.Initialize never called.
    if (fail)
      throw eng::CloudException(eng::CloudError::InitializationFailed, eng::CloudException::Kind::Request,
                                "the back-end cannot be reached");
    co_await local.Initialize(std::move(environment));
  }
  bool IsInitialized() const override { return local.IsInitialized(); }
  bool IsSignedIn() const override { return local.IsSignedIn(); }
  bool IsAuthorized() const override { return local.IsAuthorized(); }
  std::string PlayerId() const override { return local.PlayerId(); }
  std::string AccessToken() const override { return local.AccessToken(); }
  eng::Task<void> SignInAnonymously() override { return local.SignInAnonymously(); }
  eng::Task<void> LinkWithApple(std::string t) override { return local.LinkWithApple(std::move(t)); }
  eng::Task<void> SignInWithApple(std::string t) override { return local.SignInWithApple(std::move(t)); }
  void SignOut(bool clear) override { local.SignOut(clear); }
  eng::Task<void> SavePlayerData(eng::PlayerData items) override { return local.SavePlayerData(std::move(items)); }
  eng::Task<eng::PlayerData> LoadAllPlayerData() override { return local.LoadAllPlayerData(); }

  eng::LocalCloud local;
};

class GameManagerTest : public GameFixture {};

// A settings file of the test's own, removed afterwards.
struct TempSettingsFile {
  // The process id and the test name keep concurrent runs from sharing a file. It must be built
  // inside a running test, because current_test_info is null outside one.
  std::string path = ::testing::TempDir() + "/economy-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db";
  TempSettingsFile() {
    std::filesystem::remove(path);
    eng::Prefs().Open(path);
  }
  // Settings go back to memory before the file is deleted, so nothing later in the process works
  // on the removed path. The -wal and -shm files are the companions SQLite keeps beside a database
  // in write-ahead mode.
  ~TempSettingsFile() {
    eng::Prefs().Open(":memory:");
    std::filesystem::remove(path);
    std::filesystem::remove(path + "-wal");
    std::filesystem::remove(path + "-shm");
  }
};

TEST_F(GameManagerTest, FirstRunValuesAreWrittenOnceAndNotSaved) {
  // Declared before StartGame so that the first-run values land in this file and not in the
  // fixture's in-memory store.
  TempSettingsFile file;
  StartGame();
  const GameConfiguration& config = manager->gameConfig();
  EXPECT_EQ(StoredKeys::Coins(), config.initialCoins);
  EXPECT_EQ(StoredKeys::Lives(), config.maxLives);
  EXPECT_EQ(eng::Prefs().GetInt("sound_enabled"), 1);
  EXPECT_EQ(eng::Prefs().GetInt("music_enabled"), 1);
  EXPECT_TRUE(eng::Prefs().Store().HasPendingChanges()) << "the first-run values wait for a later save";
  EXPECT_TRUE(eng::Services::Get().crashReporter().collectionEnabled());

  // A later start with the values stored changes none of them.
  eng::GameObject::Destroy(manager->gameObject());
  // The frame lets the destruction finish. A manager that finds another one in charge does
  // nothing, so starting the next one too early would prove nothing about stored values.
  engine.Frame();
  StoredKeys::SetCoins(7);
  StoredKeys::SetLives(2);
  // A stored 0 must count as a value that is present; a check for zero instead of for a missing
  // key would turn the music back on.
  eng::Prefs().SetInt("music_enabled", 0);
  StartGame();
  EXPECT_EQ(StoredKeys::Coins(), 7);
  EXPECT_EQ(StoredKeys::Lives(), 2);
  EXPECT_EQ(eng::Prefs().GetInt("music_enabled"), 0);
}

TEST_F(GameManagerTest, ASecondManagerLeavesTheFirstInChargeAndDoesNothingMore) {
  StartGame();
  int announced = 0;
  // Added after StartGame, so it hears only announcements made from here on, which is what a
  // second manager could wrongly cause.
  manager->configLoaded.AddListener([&] { ++announced; });
  StoredKeys::SetCoins(3);
  // The Ref turns false when its object is destroyed, so it can be tested afterwards where a raw
  // pointer would dangle.
  eng::Ref<eng::GameObject> second(BuildGameManagerObject());
  engine.Frame();
  EXPECT_EQ(ZiraziRoravManager::instance.get(), manager);
  EXPECT_FALSE(second) << "the second manager's object is gone";
  EXPECT_EQ(StoredKeys::Coins(), 3);
  EXPECT_EQ(announced, 0);
  EXPECT_EQ(IGameManager::Get(), manager);
}

TEST_F(GameManagerTest, TheConfigurationIsAnnouncedOnceAfterTheCloudStartUpEndsEvenWhenItFails) {
  for (bool fail : {false, true}) {
    SCOPED_TRACE(fail ? "failed start-up" : "successful start-up");
    auto cloud = std::make_unique<SlowCloud>();
    // Taken before the move, because the services own the cloud from then on. The pointer is good
    // until the next pass installs another cloud.
    SlowCloud* slow = cloud.get();
    slow->fail = fail;
    eng::Services::Get().SetCloud(std::move(cloud));
    // A colour-bomb booster count the migration moves, so its run shows.
    StoredKeys::SetBoosters(BoosterType::ColorBomb, 9);
    // The cloud has to be installed before this call, since the manager's start-up runs at once
    // and waits on whichever cloud is in place.
    StartGame();
    int announced = 0;
    manager->configLoaded.AddListener([&] { ++announced; });
    engine.RunFrames(5);
    EXPECT_EQ(announced, 0) << "the cloud start-up has not ended";
    EXPECT_EQ(StoredKeys::Boosters(BoosterType::ColorBomb), 9);
    slow->answer = true;
    // A few frames give the polled wait time to see the answer and the start-up time to run on to
    // the announcement and the migration.
    engine.RunFrames(3);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(StoredKeys::Boosters(BoosterType::ColorBomb), 0) << "migrated after the announcement";
    engine.RunFrames(3);
    EXPECT_EQ(announced, 1);
    // Each pass needs a fresh manager; one left over from the failed or successful pass would stay
    // in charge and the next would not start up.
    eng::GameObject::Destroy(manager->gameObject());
    engine.Frame();
  }
}

TEST_F(GameManagerTest, WithoutTheCloudServicesManagerNothingIsAnnouncedOrMigrated) {
  // Capturing begins before the object is built, so a message logged during its start-up is not
  // missed.
  eng::log::LogCapture log;
  StoredKeys::SetBoosters(BoosterType::ColorBomb, 9);
  int announced = 0;
  {
    eng::BuildScope scope;
    // Built by hand instead of through BuildGameManagerObject, so that the cloud services manager
    // can be left out. The 9 colour bombs staying put shows that the migration did not run.
    eng::GameObject* go = eng::GameObject::Create("GameManager");
    go->AddComponent<CoinsSystem>();
    go->AddComponent<ZiraziRoravManager>()->configLoaded.AddListener([&] { ++announced; });
  }
  engine.RunFrames(3);
  EXPECT_EQ(announced, 0);
  EXPECT_EQ(StoredKeys::Boosters(BoosterType::ColorBomb), 9);
  EXPECT_TRUE(log.Contains("no cloud services manager"));
}

// The first values are what is stored before the migration, and the ones ending in After are what
// must be stored when it returns. The name also becomes part of the test's name.
struct MigrationCase {
  const char* name;
  int nextLevel;
  bool tutorialDone;
  int crossHeld;
  int colorBombBoosters;
  int colorBombBonuses;
  int crossAfter;
  bool tutorialAfter;
  int colorBombBoostersAfter;
  int colorBombBonusesAfter;
};

class Migration : public GameManagerTest, public ::testing::WithParamInterface<MigrationCase> {};

// The shipped configuration: the Cross booster starts at level 10 and comes in packs of 1;
// colour-bomb bonuses come in packs of 1.
TEST_P(Migration, KeepsWhatThePlayerHeldAndAddsWhatMoves) {
  const MigrationCase& c = GetParam();
  StartGame();
  EditConfig([](GameConfiguration& g) {
    g.boosterStartLevel[BoosterType::Cross] = 10;
    g.ingameBoosterAmount[BoosterType::Cross] = 2;
    g.ingameBonusAmount[BonusType::ColorBomb] = 1;
  });
  // The player's values are stored after StartGame, so the start-up's own migration cannot alter
  // them, and the direct call below works on exactly this case's numbers.
  StoredKeys::SetNextLevel(c.nextLevel);
  if (c.tutorialDone) StoredKeys::CrossHelperTutorial.Set("completed");
  StoredKeys::SetBoosters(BoosterType::Cross, c.crossHeld);
  StoredKeys::SetBoosters(BoosterType::ColorBomb, c.colorBombBoosters);
  StoredKeys::SetBonuses(BonusType::ColorBomb, c.colorBombBonuses);
  manager->MigrateData();
  EXPECT_EQ(StoredKeys::Boosters(BoosterType::Cross), c.crossAfter) << c.name;
  EXPECT_EQ(StoredKeys::CrossHelperTutorial.Has(), c.tutorialAfter) << c.name;
  EXPECT_EQ(StoredKeys::Boosters(BoosterType::ColorBomb), c.colorBombBoostersAfter) << c.name;
  EXPECT_EQ(StoredKeys::Bonuses(BonusType::ColorBomb), c.colorBombBonusesAfter) << c.name;
  // Only a case that moves colour bombs is held to the save; the others may leave their writes
  // pending.
  if (c.colorBombBonusesAfter != c.colorBombBonuses) {
    EXPECT_FALSE(eng::Prefs().Store().HasPendingChanges())
        << c.name << ": the moved count and the cleared one are saved together";
  }
}

// Both thresholds are exclusive. Level 10 gets no Cross pack and level 11 does: 0 held becomes 2,
// while 5 held stays 5. One colour bomb equals the bonus pack of 1 and stays; two exceed it and
// all move, so 4 bonuses become 6 and the boosters drop to 0. A finished tutorial blocks the Cross
// gift, which keeps it from being given twice.
INSTANTIATE_TEST_SUITE_P(
    Cases, Migration,
    ::testing::Values(
        MigrationCase{"at the Cross start level", 10, false, 0, 0, 0, 0, false, 0, 0},
        MigrationCase{"one level beyond it", 11, false, 0, 0, 0, 2, true, 0, 0},
        MigrationCase{"beyond it holding more than a pack", 11, false, 5, 0, 0, 5, true, 0, 0},
        MigrationCase{"beyond it with the tutorial done", 11, true, 0, 0, 0, 0, true, 0, 0},
        MigrationCase{"colour bombs equal to a bonus pack", 1, false, 0, 1, 4, 0, false, 1, 4},
        MigrationCase{"one more colour bomb than a pack", 1, false, 0, 2, 4, 0, false, 0, 6}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores here, and names must be unique, so
      // "one level beyond it" becomes "one_level_beyond_it". The cast matters because isalnum is
      // undefined for negative char values.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(GameManagerTest, TheStarsLeagueOpensWithEveryLevelPassedAndThreeStarsMissing) {
  StartGame();
  // Three levels give 9 stars at most, which keeps the sums short: 3+2+2 leaves 2 missing and the
  // league shut, 3+2+1 leaves 3 missing and opens it.
  EditConfig([](GameConfiguration& g) { g.levelsCount = 3; });
  const struct {
    int next;
    int stars[3];
    bool open;
  } cases[] = {
      {3, {0, 0, 0}, false},  // not every level passed
      {4, {3, 3, 3}, false},  // nothing missing
      {4, {3, 2, 2}, false},  // two stars missing
      {4, {3, 2, 1}, true},   // three missing
      {5, {1, 1, 1}, true},
  };
  for (const auto& c : cases) {
    StoredKeys::SetNextLevel(c.next);
    // Levels are numbered from 1, hence the shift from the array index.
    for (int i = 0; i < 3; ++i) StoredKeys::SetLevelStars(i + 1, c.stars[i]);
    EXPECT_EQ(manager->IsStarsLeagueAvailable(), c.open) << c.next << " " << c.stars[0] << c.stars[1] << c.stars[2];
  }
}

TEST_F(GameManagerTest, TheWinStreakStepsUpFromItsStartLevelAndStopsAtTheLastStep) {
  StartGame();
  const int steps = static_cast<int>(manager->gameConfig().WinStreakItems.size());
  const int start = manager->gameConfig().winStreakStartLevel;
  const struct {
    int next;
    int runtime;
    int stored;
  } cases[] = {{start - 1, 1, 1}, {start, 1, 2}, {start, steps, steps}};
  // Below the start level step 1 stays 1, at the start level it becomes 2, and the last step is
  // written again instead of one past the end of WinStreakItems.
  for (const auto& c : cases) {
    StoredKeys::SetNextLevel(c.next);
    // The update works from the runtime step and writes the result to the store, so the runtime
    // copy is what each case has to set.
    manager->runtimeWinStreakStep_ = c.runtime;
    manager->UpdateWinStreakStep(false);
    EXPECT_EQ(StoredKeys::WinStreakStep(), c.stored) << c.next << " " << c.runtime;
  }
  // Starting a level moves the stored step 2 into the runtime copy and leaves 0 behind;
  // UpdateWinStreakStep then brings a step back to the store from that copy.
  StoredKeys::SetWinStreakStep(2);
  manager->SetupWinStreakForLevel();
  EXPECT_EQ(manager->GetRuntimeWinStreakStep(), 2);
  EXPECT_EQ(StoredKeys::WinStreakStep(), 0) << "0 while the level is played";
}

TEST_F(GameManagerTest, CountersStoreTheirValuesAndOnlyTheBonusesSave) {
  TempSettingsFile file;
  StartGame();
  // The bar exists before the count changes, so a matching label proves that it was updated and
  // not merely built with the new number.
  eng::GameObject* barObject = ui::Element("BoosterBar", scene->canvas.get(), {1000, 200});
  BoosterBar* bar = BoosterBar::Build(barObject, nullptr);
  engine.Frame();
  // Clears whatever start-up left unsaved, so the pending change seen below can come only from
  // SetBoosterCount.
  eng::Prefs().Save();
  manager->SetBoosterCount(BoosterType::Bomb, 4);
  EXPECT_EQ(manager->GetBoosterCount(BoosterType::Bomb), 4);
  EXPECT_TRUE(eng::Prefs().Store().HasPendingChanges()) << "a booster count is not saved";
  // The in-level bar shows the new count at once.
  bool shown = false;
  // Entries may be null, and the flag stays false when no Bomb button is found, so a missing
  // button fails the test too.
  for (auto& b : bar->buttons) {
    if (b && b->boosterType == BoosterType::Bomb) shown = b->amountText->text() == "4";
  }
  EXPECT_TRUE(shown);
  manager->SetBonusCount(BonusType::Line, 3);
  EXPECT_EQ(manager->GetBonusesCount(BonusType::Line), 3);
  // Pending changes are tracked for the whole store, so the booster count of 4 left unsaved above
  // has gone out with this save as well.
  EXPECT_FALSE(eng::Prefs().Store().HasPendingChanges()) << "a bonus count is saved at once";
}

TEST_F(GameManagerTest, TheLevelTimeCountsWholeSecondsFromTheLevelStart) {
  StartGame();
  EXPECT_EQ(manager->GetLevelTime(), 0) << "no level started yet";
  // The start is taken from the game's clock, which is why passing the minimum date still gives
  // the present time.
  manager->SetLevelStartTime(eng::DateTime::Min());  // the value given does not matter
  EXPECT_EQ(manager->LevelStartTime(), Now());
  Advance(2.9);
  // Fractions are cut off, not rounded: 2.9 seconds count as 2, and the next 0.1 completes the
  // third.
  EXPECT_EQ(manager->GetLevelTime(), 2);
  Advance(0.1);
  EXPECT_EQ(manager->GetLevelTime(), 3);
}

TEST_F(GameManagerTest, TheStarsLeagueFlagsAndCups) {
  StartGame();
  EXPECT_FALSE(manager->StarsLeagueWelcomePopupWasShow());
  manager->StarsLeagueWelcomePopupShowed();
  // The key is checked as literal text because renaming it would orphan the values players already
  // have stored; the same holds for the cups key below.
  EXPECT_EQ(eng::Prefs().GetInt("StarsLeagueWelcomePopupShowed_PlayerPrefs"), 1);
  EXPECT_TRUE(manager->StarsLeagueWelcomePopupWasShow());
  manager->StarsLeagueWelcomePopupShowReset();
  EXPECT_FALSE(manager->StarsLeagueWelcomePopupWasShow());
  manager->SetStarsLeagueCups(12);
  EXPECT_EQ(eng::Prefs().GetInt("StarsLeagueCups_PlayerPrefs"), 12);
  EXPECT_EQ(manager->StarsLeagueCups(), 12);
}

}  // namespace
