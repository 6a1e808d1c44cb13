// The analytics facade: the names and parameters each report carries, in the order sent, the
// currency and sink mappings, the stored counters, and the local log both back-ends write to.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "GameFixture.h"
#include "board/api/AnalyticsApi.h"
#include "engine/services/Cloud.h"
#include "game/LumoraAnalytics.h"
#include "game/StoredKeys.h"

namespace {

using test::GameFixture;
using Params = std::vector<std::pair<std::string, std::string>>;

// Starts the game, makes 7 the last selected level and then empties the shared event log. The
// order matters: whatever the launch reported is gone, so each test sees its own reports only. The
// "7" expected as level, level_id, level_index or level_name throughout these tests is the level
// set here. Tests call the facade and read back the newest entry, so a check belongs right after
// the call it is about.
class Analytics : public GameFixture {
 protected:
  Analytics() {
    StartGame();
    manager->SetLastSelectedLevel(7);
    eng::AnalyticsLog::Get().Clear();
  }
  // Takes the newest event with back(), so at least one report must have been sent since the log
  // was cleared.
  const eng::AnalyticsLog::Event& Last() { return eng::AnalyticsLog::Get().events().back(); }
  // Drops the values and keeps the order, so comparing the result with a list checks both which
  // parameters there are and how they are sorted.
  static std::vector<std::string> Keys(const eng::AnalyticsLog::Event& e) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : e.params) keys.push_back(k);
    return keys;
  }
};

TEST_F(Analytics, AcquiredItemsAreReportedUnderTheirCurrencyNames) {
  // Lives and Switch have no currency name of their own and fall back to "Coins", as do numbers
  // outside the enum (30 and -1). Lollipop is the one item here reported under a different word,
  // "Mallet".
  const struct {
    DailyBonusType item;
    const char* currency;
  } cases[] = {
      {DailyBonusType::Coins1, "Coins1"},       {DailyBonusType::Coins6, "Coins6"},
      {DailyBonusType::Lives, "Coins"},         {DailyBonusType::Lollipop, "Mallet"},
      {DailyBonusType::Bomb, "Bomb"},           {DailyBonusType::Switch, "Coins"},
      {DailyBonusType::ColorBomb, "ColorBomb"}, {DailyBonusType::CoinBox, "CoinBox"},
      {DailyBonusType::BundleExtra, "BundleExtra"}, {DailyBonusType::Pass, "Pass"},
      {DailyBonusType::Sales3, "Sales3"},       {DailyBonusType::ColorBombBonus, "ColorBombBonus"},
      {static_cast<DailyBonusType>(30), "Coins"}, {static_cast<DailyBonusType>(-1), "Coins"},
  };
  for (const auto& c : cases) {
    LumoraAnalytics::ItemAcquired(false, c.item, 1, LumoraAnalytics::TCDailyBonus);
    // The item is printed as a number, which also works for the two values that no enumerator has.
    EXPECT_EQ(Last().Param("virtual_currency_name"), c.currency) << static_cast<int>(c.item);
  }
  // Name, key order and the fixed parameters are checked once, on the event the last case left
  // behind.
  EXPECT_EQ(Last().name, "earn_virtual_currency");
  EXPECT_EQ(Keys(Last()), (std::vector<std::string>{"value", "virtual_currency_name", "level_id", "location",
                                                    "source_type", "stars_league"}));
  EXPECT_EQ(Last().Param("level_id"), "7");
  EXPECT_EQ(Last().Param("location"), "DailyBonus");
}

TEST_F(Analytics, APurchaseOrABoughtCoinMarksTheSourceAsPremium) {
  // Only a stored value of exactly 1 counts as a purchase: 2 still gives "Soft". The last row
  // separates the two reports: with 0 stored, isPurchased makes the source "Premium" while the
  // sink stays "Soft", because ItemSpent is given no such flag.
  const struct {
    int storedPurchase;
    bool isPurchased;
    const char* source;
    const char* sink;
  } cases[] = {{0, false, "Soft", "Soft"}, {1, false, "Premium", "Premium"}, {2, false, "Soft", "Soft"},
               {0, true, "Premium", "Soft"}};
  for (const auto& c : cases) {
    // Written through the raw key rather than the facade, so the test also fixes the name the
    // state is stored under.
    eng::Prefs().SetInt("coins_purchased", c.storedPurchase);
    LumoraAnalytics::ItemAcquired(c.isPurchased, DailyBonusType::Coins1, 5, LumoraAnalytics::TCMenu);
    EXPECT_EQ(Last().Param("source_type"), c.source) << c.storedPurchase << c.isPurchased;
    LumoraAnalytics::ItemSpent(SinkResourceType::Bomb, 1, LumoraAnalytics::TCDuringGameplay);
    EXPECT_EQ(Last().Param("sink_type"), c.sink) << c.storedPurchase;
  }
  // The last case left 0 stored, so the state read next can only come from this call.
  LumoraAnalytics::SetPurchasedState();
  EXPECT_TRUE(LumoraAnalytics::GetPurchasedState());
  LumoraAnalytics::ResetPurchasedState();
  EXPECT_FALSE(LumoraAnalytics::GetPurchasedState());
}

TEST_F(Analytics, SpentItemsAreReportedByNameUnderTheirKindOfCurrency) {
  // Three kinds are told apart: bundles and extra moves are "Currency", moves gained by an ad are
  // "Ad", and the boosters are "Booster".
  const struct {
    SinkResourceType item;
    const char* currency;
  } cases[] = {{SinkResourceType::BoosterBundle, "Currency"}, {SinkResourceType::ExtraMoves, "Currency"},
               {SinkResourceType::BonusBundle, "Currency"},   {SinkResourceType::ExtraAdMoves, "Ad"},
               {SinkResourceType::LineBonus, "Booster"},      {SinkResourceType::BombBonus, "Booster"},
               {SinkResourceType::Cross, "Booster"}};
  for (const auto& c : cases) {
    LumoraAnalytics::ItemSpent(c.item, 2, LumoraAnalytics::TCOutOfMoves);
    EXPECT_EQ(Last().Param("virtual_currency_name"), c.currency) << eng::NameOf(c.item);
    // The item goes out under its enumerator's name, so renaming an enumerator changes what is
    // reported.
    EXPECT_EQ(Last().Param("item_name"), eng::NameOf(c.item));
  }
  EXPECT_EQ(Last().name, "spend_virtual_currency");
  EXPECT_EQ(Keys(Last()), (std::vector<std::string>{"item_name", "value", "virtual_currency_name", "level_id",
                                                    "location", "sink_type"}));
}

TEST_F(Analytics, TheCompetitionPlaceIsAddedOnlyWhenThePlayerIsFoundInARunningCompetition) {
  // Without this frame there is no player id yet, and the place could not be matched to anyone.
  engine.Frame();  // the sign-in at launch
  const std::string player = eng::Services::Get().cloud().PlayerId();
  ASSERT_FALSE(player.empty());
  events.place = 4;
  // The first row meets all three conditions and each later row breaks one of them: the
  // competition is not running, has not started, or the place belongs to another player.
  const struct {
    bool running, started;
    std::string placed;
    bool reported;
  } cases[] = {{true, true, player, true}, {false, true, player, false}, {true, false, player, false},
               {true, true, "someone else", false}};
  for (const auto& c : cases) {
    events.competitionRunning = c.running;
    events.competitionStarted = c.started;
    events.placedPlayer = c.placed;
    LumoraAnalytics::ItemAcquired(false, DailyBonusType::Coins2, 3, LumoraAnalytics::TCLevelChest);
    // Six parameters are the plain report; the place makes a seventh.
    EXPECT_EQ(Last().params.size(), c.reported ? 7u : 6u) << c.running << c.started << c.placed;
    if (c.reported) {
      // The place is appended after the fixed parameters, so their order is the same with or
      // without it.
      EXPECT_EQ(Last().params.back(), (std::pair<std::string, std::string>{"event_race", "4"}));
    }
  }
}

TEST_F(Analytics, LevelRecordsCarryTheLevelTheStreakTheTimeAndThreeBoosters) {
  StoredKeys::SetWinStreakStep(2);
  // Five boosters go in but three are reported, in the order Bomb, Lollipop, Cross rather than the
  // map's own. Switch and ColorBomb have the count 5, which no reported booster has, so a mix-up
  // would show.
  const std::map<BoosterType, int> used = {{BoosterType::Lollipop, 1}, {BoosterType::Bomb, 2},
                                           {BoosterType::Switch, 5}, {BoosterType::ColorBomb, 5},
                                           {BoosterType::Cross, 3}};
  // The board reports through its seam.
  IAnalytics::Get()->LevelStart();
  // One start is sent to both back-ends, so two events are needed before the second to last can be
  // read.
  ASSERT_GE(eng::AnalyticsLog::Get().events().size(), 2u);
  const auto& events = eng::AnalyticsLog::Get().events();
  // The "standard" event comes first and calls the level level_index; the "events" one follows and
  // calls it level_name.
  EXPECT_EQ(events[events.size() - 2].backend, "standard");
  EXPECT_EQ(events[events.size() - 2].params, (Params{{"level_index", "7"}}));
  EXPECT_EQ(Last().backend, "events");
  EXPECT_EQ(Last().name, "level_start");
  EXPECT_EQ(Last().params, (Params{{"level_name", "7"}}));
  // The time is cut to whole seconds, not rounded: 41.7 is reported as "41".
  Advance(41.7);
  IAnalytics::Get()->LevelPassed(6, 3, used);
  EXPECT_EQ(Last().name, "level_up");
  EXPECT_EQ(Last().params, (Params{{"level", "7"}, {"purchased", "none"}, {"streak_step", "2"}, {"moves", "6"},
                                   {"stars", "3"}, {"time", "41"}, {"boosters_Bomb", "2"}, {"boosters_Lollipop", "1"},
                                   {"boosters_Cross", "3"}}));
  // Changes the "purchased" parameter from "none" to "purchased" in the next record.
  LumoraAnalytics::SetPurchasedState();
  // No time passes after the previous report, so "time" is still "41". A failed level carries
  // "success" but neither moves nor stars.
  IAnalytics::Get()->LevelFailed(used);
  EXPECT_EQ(Last().name, "level_end");
  EXPECT_EQ(Last().params, (Params{{"level", "7"}, {"success", "Fail"}, {"purchased", "purchased"},
                                   {"streak_step", "2"}, {"time", "41"}, {"boosters_Bomb", "2"},
                                   {"boosters_Lollipop", "1"}, {"boosters_Cross", "3"}}));
}

TEST_F(Analytics, CustomEventsAndTheirParameters) {
  // Each case keeps the call beside the event it must give. Flags are sent as the words "True" and
  // "False", and numbers as text.
  const struct {
    std::function<void()> send;
    const char* name;
    Params params;
  } cases[] = {
      {[] { LumoraAnalytics::PassStepPassed(3, 2, true); }, "pass_step_passed",
       {{"level", "7"}, {"pass_step", "3"}, {"pass_index", "2"}, {"pass_activated", "True"}}},
      {[] { LumoraAnalytics::PassStepClaimed(1, 0, false); }, "pass_step_claimed",
       {{"level", "7"}, {"pass_step", "1"}, {"pass_index", "0"}, {"pass_activated", "False"}}},
      {[] { LumoraAnalytics::BonusRushStepPassed(2); }, "bonus_rush_step_passed", {{"level", "7"}, {"rush_step", "2"}}},
      {[] { LumoraAnalytics::StarsLeagueNonThreeStarsLevelScore(900); }, "elite_stars_league",
       {{"level", "7"}, {"score", "900"}}},
      {[] { LumoraAnalytics::StarsLeaguePassedStage(4); }, "elite_stars_league_stage", {{"stage", "4"}}},
      {[] { LumoraAnalytics::SaveProgress(12); }, "saveprogress", {{"current_level", "12"}}},
      {[] { LumoraAnalytics::LoadProgress(12, 30); }, "loadprogress", {{"current_level", "12"}, {"loaded_level", "30"}}},
      {[] { LumoraAnalytics::CompetitionCompleted(2, 30); }, "event_race_finished", {{"position", "2"}, {"players", "30"}}},
      {[] {
         // The progress event gets its start level and stage from stored values, so both are
         // written first; the stage goes from nothing to 1.
         LumoraAnalytics::SetCompetitionStartLevel(9);
         LumoraAnalytics::IncreaseCompetitionStage();
         LumoraAnalytics::CompetitionProgress(5);
       },
       "event_race", {{"step", "5"}, {"start_level", "9"}, {"stage", "1"}}},
      {[] { LumoraAnalytics::AdStart(false, "LocalAds", "Inter", "Win"); }, "ad_start",
       {{"rewarded", "False"}, {"network", "LocalAds"}, {"placement", "Inter"}, {"from_place", "Win"}, {"level_id", "7"}}},
  };
  for (const auto& c : cases) {
    c.send();
    EXPECT_EQ(Last().name, c.name);
    // Params is a list of pairs, so a changed order fails just as a changed value does.
    EXPECT_EQ(Last().params, c.params) << c.name;
  }
  // What records nothing records nothing.
  const size_t count = eng::AnalyticsLog::Get().events().size();
  LumoraAnalytics::ScreenVisit("Moneybox");
  LumoraAnalytics::SendBackToMenu(LumoraAnalytics::TCDuringGameplay);
  EXPECT_EQ(eng::AnalyticsLog::Get().events().size(), count);
}

TEST_F(Analytics, TheCountersStartFromAnEmptyStore) {
  eng::Prefs().DeleteAll();
  // With nothing stored the attempts read as 1, yet the first increase stores 1 and not 2: it
  // counts from zero, not from what the getter returned.
  EXPECT_EQ(LumoraAnalytics::GetLevelAttempts(), 1);
  LumoraAnalytics::IncLevelAttempts();
  EXPECT_EQ(eng::Prefs().GetInt("level_attempts"), 1);
  LumoraAnalytics::ResetLevelAttempts();
  // A stored 0 is returned as it is; the 1 above stands only for a missing key.
  EXPECT_EQ(LumoraAnalytics::GetLevelAttempts(), 0);
  LumoraAnalytics::IncreaseCompetitionStage();
  EXPECT_EQ(eng::Prefs().GetInt("competition_stage"), 1);
  LumoraAnalytics::SetPurchaseLocation("Shop");
  EXPECT_EQ(eng::Prefs().GetString("purchase_init_location"), "Shop");
}

TEST_F(Analytics, BothBackEndsWriteEachEventAsOneLineInTheOrderSent) {
  // The process id keeps test processes that run at the same time out of each other's directory.
  const std::string dir = ::testing::TempDir() + "/analytics-" + std::to_string(::getpid());
  // A log left by an earlier run could add lines and break the count below.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  eng::AnalyticsLog::Get().SetDirectory(dir);
  // The start goes to "standard" and the spending to "events", so two calls cover both back-ends.
  LumoraAnalytics::SendStart();
  LumoraAnalytics::ItemSpent(SinkResourceType::ExtraAdMoves, 1, "OutOfMoves");
  eng::AnalyticsLog::Get().SetDirectory("");
  std::ifstream in(dir + "/analytics.log");
  std::string first, second, none;
  std::getline(in, first);
  std::getline(in, second);
  // A third read must fail, which proves that each event took exactly one line.
  EXPECT_FALSE(std::getline(in, none));
  EXPECT_EQ(first, R"({"backend":"standard","event":"game_start"})");
  EXPECT_EQ(second, R"({"backend":"events","event":"spend_virtual_currency","item_name":"ExtraAdMoves","value":"1",)"
                    R"("virtual_currency_name":"Ad","level_id":"7","location":"OutOfMoves","sink_type":"Soft"})");
  // EXPECT failures do not leave the test, so the directory is removed even when a comparison
  // above fails.
  std::filesystem::remove_all(dir);
}

}  // namespace
