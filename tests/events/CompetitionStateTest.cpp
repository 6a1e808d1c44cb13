// Competitions on the UTC clock: the windows over weekday masks at the start time, the end date,
// the time left to start again, the cooldown, outdated competitions, winners, the stop and the
// stored record with its progress pictures.

#include <gtest/gtest.h>

#include "EventsFixture.h"
#include "engine/storage/Settings.h"
#include "events/CompetitionService.h"

namespace {

using test::EventsFixture;

// Both constants count DateTime ticks, the unit in which the stop time is stored, so a number of
// minutes can be taken straight from ticks() in the tests below.
constexpr std::int64_t kSecond = eng::DateTime::kTicksPerSecond;
constexpr std::int64_t kMinute = 60 * kSecond;

// Each test calls Start first, since it sets up the configuration and fills id; SetUtc then places
// the clock and Store the record. Expected values are built with Utc and UtcNow, which give UTC
// calendar values like the dates the service returns.
class Competition : public EventsFixture {
 protected:
  // Windows at 12:00 UTC over the given weekdays (Sunday first), a goal of 3, a cooldown of 60 minutes.
  void Start(std::vector<bool> days = {true, false, true, true, false, true, true}, std::string time = "12:00") {
    // Level 10 equals competitionStartLevel below, the lowest level at which a competition is
    // available; the cooldown test drops to 9 to see it refused.
    StoredKeys::SetNextLevel(10);
    StartEvents([days, time](GameConfiguration& c) {
      c.competitionDaysEnabling = days;
      c.competitionStartTime = time;
      c.competitionMaxProgress = 3;
      c.competitionCooldown = 60;
      c.competitionStartLevel = 10;
      // The level count matters together with the goal of 3: from next level 21, 24 - 21 = 3 still
      // lets a competition start, while 24 - 22 = 2 does not.
      c.levelsCount = 24;
      // One inner list per place, first place first: a bomb is the prize of place 2, and places 0
      // and 4 fall just outside the list.
      c.competitionRewards = {{{DailyBonusType::Coins5, 500}}, {{DailyBonusType::Bomb, 1}}, {{DailyBonusType::Coins3, 150}}};
    });
    id = CompetitionService::PlayerId();
    // A failed ASSERT returns from Start alone, which is why Start must return void; the test is
    // marked as failed, but its body goes on after the call.
    ASSERT_FALSE(id.empty()) << "signed in to the local cloud";
  }
  // The UTC clock at a day of January 2025 (the 5th is a Sunday) and a time.
  void SetUtc(int day, int h, int mi = 0, int s = 0) {
    // FromParts gives no value for an impossible date, so the dereference needs a day from 1 to 31
    // and a valid time.
    clock->SetUtc(eng::FromUtcCalendar(*eng::DateTime::FromParts(2025, 1, day, h, mi, s)));
  }
  eng::DateTime Utc(int day, int h, int mi = 0) { return *eng::DateTime::FromParts(2025, 1, day, h, mi); }
  eng::DateTime UtcNow() { return eng::UtcCalendar(clock->UtcNow()); }

  // The name repeats the id, read from p.Id because pid has been moved from by then.
  // ProgressAvatar stays unset, so a row has a picture of its own only where a test assigns one.
  PlayerCompetitionData Player(std::string pid, int score, int place) {
    PlayerCompetitionData p;
    p.Id = std::move(pid);
    p.Name = p.Id;
    p.Score = score;
    p.Place = place;
    return p;
  }
  // Derives the count and the highest score from the rows, so that the record agrees with itself:
  // scores 3, 2 and 1 give PlayersCount 3 and MaximumProgress 3. The rows are moved into the
  // record last, after both have been read from them. With the default timestamp the competition
  // began in 1970.
  void Store(std::vector<PlayerCompetitionData> players, double timestamp = 0) {
    CompetitionResponse r;
    r.PlayersCount = static_cast<int>(players.size());
    r.Timestamp = timestamp;
    r.MaximumProgress = 0;
    for (const auto& p : players) r.MaximumProgress = std::max(r.MaximumProgress, p.Score);
    r.Players = std::move(players);
    CompetitionService::UpdateCompetitionProgress(r);
  }

  // Empty until Start has run; rows made with it stand for the own player, the others for rivals.
  std::string id;
};

// The shipped mask enables Sunday, Tuesday, Wednesday, Friday and Saturday, which makes two runs:
// Tuesday 12:00 to Thursday 12:00 and Friday 12:00 to Monday 12:00. The opening instant belongs to
// a run and the closing instant does not, hence the rows one second before and exactly at each
// edge.
TEST_F(Competition, WindowsOpenAtTheStartTimeOfTheirFirstDayAndCloseAtItOnTheFirstDisabledDay) {
  Start();
  // Sunday 5 January to Saturday 11 January 2025.
  const std::vector<bool> shipped = {true, false, true, true, false, true, true};
  const struct {
    const char* name;
    std::vector<bool> days;
    int day, h, mi, s;
    bool running;
  } cases[] = {
      {"Tuesday opens: before", shipped, 7, 11, 59, 59, false},
      {"Tuesday opens: exactly", shipped, 7, 12, 0, 0, true},
      {"Tuesday opens: after", shipped, 7, 12, 0, 1, true},
      {"Wednesday, inside the run", shipped, 8, 3, 0, 0, true},
      {"Thursday closes: before", shipped, 9, 11, 59, 59, true},
      {"Thursday closes: exactly", shipped, 9, 12, 0, 0, false},
      {"Monday after the weekend's run: before", shipped, 6, 11, 59, 59, true},
      {"Monday: exactly", shipped, 6, 12, 0, 0, false},
      {"every day", std::vector<bool>(7, true), 9, 12, 0, 0, true},
      {"no day", std::vector<bool>(7, false), 7, 13, 0, 0, false},
      {"a single day: its own start", {false, false, true, false, false, false, false}, 7, 12, 0, 0, true},
      {"a single day: the next day before the start", {false, false, true, false, false, false, false}, 8, 11, 0, 0, true},
      {"a list of six days keeps every window shut", {true, true, true, true, true, true}, 7, 13, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row replaces the whole mask, so no row depends on the one before it.
    EditConfig([&](GameConfiguration& g) {
      g.competitionDaysEnabling = c.days;
      g.competitionStartTime = "12:00";
    });
    SetUtc(c.day, c.h, c.mi, c.s);
    EXPECT_EQ(CompetitionService::IsCompetitionRunning(), c.running);
  }
  // A start time that is no time of day keeps them shut too.
  EditConfig([](GameConfiguration& g) {
    g.competitionDaysEnabling = std::vector<bool>(7, true);
    g.competitionStartTime = "noon";
  });
  // The clock still stands at Tuesday 13:00 from the last row and every weekday is enabled, so
  // only the unreadable start time can keep the window shut.
  EXPECT_FALSE(CompetitionService::IsCompetitionRunning());
}

// The end is the start time on the first disabled day, counted from today. Today itself counts: on
// Thursday the end is that same noon, even at 13:00 when it has passed. The rows 61 and 59 minutes
// before the close lie on either side of the 60 minutes of cooldown.
TEST_F(Competition, TheEndDateAndTheTimeLeftToStartAgain) {
  Start();
  const struct {
    int day, h, mi;
    eng::DateTime end;
    bool enough;
  } cases[] = {
      {7, 13, 0, Utc(9, 12), true},    // Tuesday: the run closes on Thursday
      {7, 9, 0, Utc(9, 12), true},     // before Tuesday's opening: enabled today, so there is time
      {9, 10, 59, Utc(9, 12), true},   // Thursday 61 minutes before the close
      {9, 11, 1, Utc(9, 12), false},   // 59 minutes before
      {9, 13, 0, Utc(9, 12), false},   // after the close
      {10, 12, 0, Utc(13, 12), true},  // Friday to Monday
  };
  for (const auto& c : cases) {
    SetUtc(c.day, c.h, c.mi);
    EXPECT_EQ(CompetitionService::GetCompetitionEndDate(), c.end) << c.day << " " << c.h;
    EXPECT_EQ(CompetitionService::IsEnoughTimeToStartAgain(), c.enough) << c.day << " " << c.h << ":" << c.mi;
  }
  EditConfig([](GameConfiguration& g) {
    g.competitionDaysEnabling = std::vector<bool>(7, true);
    g.competitionStartTime = "08:30:15";
  });
  // With no disabled day to find, the end falls back to today, although 20:00 is already past
  // 08:30:15. The seconds in the configured time must survive too.
  SetUtc(8, 20, 0);
  EXPECT_EQ(CompetitionService::GetCompetitionEndDate(), *eng::DateTime::FromParts(2025, 1, 8, 8, 30, 15))
      << "with every day enabled, today's start time";
}

TEST_F(Competition, TheCooldownRunsFromTheLastStopToTheMinute) {
  Start();
  SetUtc(7, 13, 0);
  EXPECT_TRUE(CompetitionService::IsCompetitionAvailable()) << "never stopped";
  const std::int64_t now = UtcNow().ticks();
  // The edge is strict: a stop exactly 60 minutes ago still blocks, and one tick more frees the
  // player. Blanks and a plus sign around the number do no harm, and neither a negative number nor
  // plain text may lock the player out.
  const struct {
    std::string stored;
    bool available;
  } cases[] = {{std::to_string(now - 60 * kMinute), false},
               {std::to_string(now - 60 * kMinute - 1), true},
               {" +" + std::to_string(now - 61 * kMinute) + " ", true},
               {"-5", true},
               {"not a time", true}};
  for (const auto& c : cases) {
    eng::Prefs().SetString("competition_end_time", c.stored);
    EXPECT_EQ(CompetitionService::IsCompetitionAvailable(), c.available) << c.stored;
  }
  eng::Prefs().SetString("competition_end_time", std::to_string(now));
  // Compared to the tick, so the clock must not move between the stored stop and this line.
  EXPECT_EQ(CompetitionService::GetCooldownEndDate(), UtcNow() + eng::TimeSpan(60 * kMinute));
  StoredKeys::SetNextLevel(9);
  // Without a stored stop there is no cooldown, so the refusal can only come from level 9.
  eng::Prefs().DeleteKey("competition_end_time");
  EXPECT_FALSE(CompetitionService::IsCompetitionAvailable()) << "below the start level";
  StoredKeys::SetNextLevel(21);
  EXPECT_TRUE(CompetitionService::CanStartCompetition());
  StoredKeys::SetNextLevel(22);
  EXPECT_FALSE(CompetitionService::CanStartCompetition()) << "too few levels left for three first wins";
}

TEST_F(Competition, ACompetitionOutlivesItsWindowAtTheStartTimeOfTheFirstDisabledDayAfterItsStart) {
  Start();
  EXPECT_TRUE(CompetitionService::IsCompetitionOutdated()) << "no record: its start is 1970";
  const double tuesdayNoon = 1736251200;  // 2025-01-07 12:00 UTC
  // The timestamp is in Unix seconds with a fraction, here 0.4 ms after Tuesday's opening. The end
  // follows from this start and not from the current day: Wednesday is enabled and Thursday is
  // not, so the record lasts until Thursday 12:00.
  Store({Player(id, 1, 1)}, tuesdayNoon + 0.0004);
  SetUtc(9, 11, 59);
  EXPECT_FALSE(CompetitionService::IsCompetitionOutdated());
  SetUtc(9, 12, 0, 1);
  EXPECT_TRUE(CompetitionService::IsCompetitionOutdated());
}

// A higher score goes first, then the lower place, then the earlier row, and at most three rows at
// or above the goal of 3 win. A loss needs all three winning places taken by others: with two
// finished the own player has neither won nor lost. In the tie row b leads with score 4 despite
// place 5, and a precedes the own player only by its position in the record.
TEST_F(Competition, WinnersAreTheFirstThreeAtTheGoalByScoreThenPlaceThenTheRecordsOrder) {
  Start();
  const struct {
    const char* name;
    std::vector<PlayerCompetitionData> players;
    std::vector<std::string> winners;
    bool win, loss;
  } cases[] = {
      {"nobody there yet", {Player("a", 2, 1), Player(id, 1, 2)}, {}, false, false},
      {"two finished", {Player("a", 3, 1), Player("b", 3, 2), Player(id, 2, 3)}, {"a", "b"}, false, false},
      {"the own player fourth of four at the goal",
       {Player(id, 3, 4), Player("a", 3, 1), Player("b", 3, 3), Player("c", 3, 2)}, {"a", "c", "b"}, false, true},
      {"a tie in both keeps the record's order",
       {Player("a", 3, 2), Player(id, 3, 2), Player("b", 4, 5)}, {"b", "a", id}, true, false},
      {"scores above the goal", {Player(id, 5, 1), Player("a", 3, 2)}, {id, "a"}, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Store(c.players);
    std::vector<std::string> winners;
    // GetWinners works on the record it is given, while the win and loss checks take no argument
    // and rely on what Store has just written.
    for (const auto& p : CompetitionService::GetWinners(CompetitionService::GetCompetitionProgress())) winners.push_back(p.Id);
    EXPECT_EQ(winners, c.winners);
    EXPECT_EQ(CompetitionService::IsPlayerWinCompetition(), c.win);
    EXPECT_EQ(CompetitionService::IsPlayerLooseCompetition(), c.loss);
  }
}

TEST_F(Competition, TheResultIsReportedOnceFromTheRecordBeforeItIsDiscarded) {
  Start();
  SetUtc(7, 13);
  // The own player is second here and is reported as position 1, so positions count from zero;
  // that leaves -1 free for a player who is not in the record.
  const std::vector<PlayerCompetitionData> field = {Player("a", 3, 1), Player(id, 2, 2), Player("b", 1, 3)};
  auto results = [&] { return Events("event_race_finished"); };

  // A loss: the popup discards the record while showing it, the map stops afterwards.
  Store(field);
  CompetitionService::SetCompetitionStarted();
  // The reset comes first here, so it has to report while the record still exists; the stop after
  // it finds nothing left to report. The second part swaps the order and expects the same single
  // event.
  CompetitionService::ResetProgress();
  CompetitionService::StopCompetition(false);
  EXPECT_EQ(results(), (std::vector<std::string>{"position=1,players=3"}));

  // A prize: the stop reports, the reset and a second stop do not.
  eng::AnalyticsLog::Get().Clear();
  Store(field);
  CompetitionService::SetCompetitionStarted();
  CompetitionService::StopCompetition(false);
  CompetitionService::ResetProgress();
  CompetitionService::StopCompetition(false);
  EXPECT_EQ(results(), (std::vector<std::string>{"position=1,players=3"}));

  // The own player missing from the record: -1.
  eng::AnalyticsLog::Get().Clear();
  Store({Player("a", 1, 1)});
  CompetitionService::SetCompetitionStarted();
  CompetitionService::StopCompetition(true);
  EXPECT_EQ(results(), (std::vector<std::string>{"position=-1,players=1"}));
  EXPECT_FALSE(CompetitionService::IsCompetitionStarted());
  // A stop without delay is stored as if it had happened 1440 minutes, one day, ago. That is well
  // beyond the 60 minutes of cooldown, so the next competition is available at once.
  EXPECT_EQ(eng::Prefs().GetString("competition_end_time"), std::to_string((UtcNow() - eng::TimeSpan(1440 * kMinute)).ticks()));
  EXPECT_TRUE(CompetitionService::IsCompetitionAvailable()) << "a stop without delay leaves no cooldown";
}

TEST_F(Competition, TheStoredRecordGetsItsProgressPicturesAndAStopForgetsTheFirstFiveRows) {
  Start();
  EXPECT_EQ(CompetitionService::GetCompetitionProgress(), CompetitionResponse{}) << "nothing stored";
  eng::Prefs().SetString("competition_progress", "{not json");
  EXPECT_EQ(CompetitionService::GetCompetitionProgress(), CompetitionResponse{});

  std::vector<PlayerCompetitionData> players;
  for (int i = 0; i < 7; ++i) players.push_back(Player("p" + std::to_string(i), 0, i + 1));
  players[1].ProgressAvatar = 2;   // sent by the server: kept, not stored
  players[2].ProgressAvatar = 17;  // not a picture the game has: the row's own is shown
  Store(players);
  // Saving here clears the pending state, so the check after the read speaks only of what the read
  // itself wrote.
  eng::Prefs().Save();
  const CompetitionResponse first = CompetitionService::GetCompetitionProgress();
  EXPECT_FALSE(eng::Prefs().Store().HasPendingChanges()) << "pictures drawn are saved";
  ASSERT_EQ(first.Players.size(), 7u);
  // Every row gets a stored picture from 0 to 3, even row 1, which shows the one from its record
  // instead. Row 2 falls back to its stored picture because 17 is out of range.
  for (int row = 0; row < 7; ++row) {
    ASSERT_TRUE(first.Players[row].ProgressAvatar.has_value());
    EXPECT_GE(*first.Players[row].ProgressAvatar, 0);
    EXPECT_LT(*first.Players[row].ProgressAvatar, 4);
    EXPECT_TRUE(StoredKeys::CompetitionProgressAvatar.Has(row));
  }
  EXPECT_EQ(*first.Players[1].ProgressAvatar, 2);
  EXPECT_EQ(*first.Players[2].ProgressAvatar, StoredKeys::CompetitionProgressAvatar.Get(2));
  // Read again: the same pictures, nothing written.
  eng::Prefs().SetInt("marker", 1);
  eng::Prefs().Save();
  // The drawn pictures must stay put between reads, or the players' pictures would change each
  // time the record is shown.
  EXPECT_EQ(CompetitionService::GetCompetitionProgress(), first);
  EXPECT_FALSE(eng::Prefs().Store().HasPendingChanges());

  CompetitionService::StopCompetition(false);
  // Only the keys of rows 0 to 4 are removed, so rows 5 and 6 keep their pictures for a later
  // record. The stop does this although the competition was never joined in this test.
  for (int row = 0; row < 7; ++row) EXPECT_EQ(StoredKeys::CompetitionProgressAvatar.Has(row), row >= 5) << row;
}

TEST_F(Competition, ThePrizeOfTheOwnPlaceIsGrantedWithTheStopOfTheCompetition) {
  Start();
  SetUtc(7, 13);
  Store({Player("a", 3, 1), Player(id, 3, 2), Player("b", 1, 3)});
  CompetitionService::SetCompetitionStarted();
  const int bombs = StoredKeys::Boosters(BoosterType::Bomb);
  // The task stays open until the reward popup is closed, but the bomb, the stop, the win count
  // and the removal of the record are all in place and saved while the popup is still showing.
  // Ending the game at that point therefore neither loses the prize nor lets it be claimed twice.
  eng::Task<bool> claim = CompetitionService::ClaimPrize();
  ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() != nullptr; }));
  EXPECT_EQ(StoredKeys::Boosters(BoosterType::Bomb), bombs + 1);
  EXPECT_FALSE(CompetitionService::IsCompetitionStarted());
  EXPECT_EQ(CompetitionService::GetWinCount(), 1);
  EXPECT_FALSE(StoredKeys::CompetitionProgress.Has());
  EXPECT_FALSE(eng::Prefs().Store().HasPendingChanges());
  CloseRewardPopup();
  ASSERT_TRUE(claim.IsCompleted());
  EXPECT_TRUE(claim.GetResult());
  // After the first claim has stopped the competition and dropped the record, a second one
  // finishes at once with false and shows no popup to wait for.
  eng::Task<bool> again = CompetitionService::ClaimPrize();
  ASSERT_TRUE(again.IsCompleted());
  EXPECT_FALSE(again.GetResult());

  // Places the configuration has no prize for, and picture indexes outside the pictures.
  EXPECT_FALSE(CompetitionService::PrizeOfPlace(0).has_value());
  EXPECT_FALSE(CompetitionService::PrizeOfPlace(4).has_value());
  // The second argument is the number of pictures, so with 6 the valid indexes run from 0 to 5.
  EXPECT_EQ(CompetitionService::PictureIndex("5", 6, "avatar"), 5);
  EXPECT_FALSE(CompetitionService::PictureIndex("6", 6, "avatar").has_value());
  EXPECT_FALSE(CompetitionService::PictureIndex("-1", 6, "frame").has_value());
  EXPECT_FALSE(CompetitionService::PictureIndex("two", 6, "frame").has_value());
}

TEST_F(Competition, TheMapsStopsRunOnlyWhileJoined) {
  Start();
  SetUtc(9, 13);  // Thursday after the close
  CompetitionService::StopIfOver();
  EXPECT_FALSE(StoredKeys::CompetitionEndTime.Has()) << "not joined: nothing to stop";
  CompetitionService::SetCompetitionStarted();
  CompetitionService::StopIfOver();
  EXPECT_FALSE(CompetitionService::IsCompetitionStarted());
  // This stop is stored with the present time and not set back by a day, so the cooldown starts
  // now.
  EXPECT_EQ(eng::Prefs().GetString("competition_end_time"), std::to_string(UtcNow().ticks()));
}

// Needs no fixture, as reading and writing a record involve neither the clock nor the service.
TEST(CompetitionMessages, RecordsReadInAnyLetterCaseAndWriteEveryFieldInOrder) {
  // The reader skips the unknown field, takes 1.0 as the whole number 1, and treats a null picture
  // like a missing one. The second row leaves out name, avatar and frame, which is allowed.
  const std::optional<CompetitionResponse> r = ParseCompetitionResponse(
      R"({"playerscount":2,"TIMESTAMP":1736251200.5,"maximumProgress":3,"extra":[1],)"
      R"("players":[{"score":3,"id":"a","name":"Zoë \"Q\" Ольга","avatar":"1","frame":"2","place":1,"progressavatar":null},)"
      R"({"Score":1.0,"Id":"b","Place":2,"ProgressAvatar":3}]})");
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->PlayersCount, 2);
  EXPECT_DOUBLE_EQ(r->Timestamp, 1736251200.5);
  EXPECT_EQ(r->MaximumProgress, 3);
  ASSERT_EQ(r->Players.size(), 2u);
  EXPECT_EQ(r->Players[0].Name, "Zoë \"Q\" Ольга");
  EXPECT_FALSE(r->Players[0].ProgressAvatar.has_value());
  EXPECT_EQ(r->Players[1].Score, 1);
  EXPECT_EQ(r->Players[1].ProgressAvatar, 3);
  // The writer has one fixed spelling and order: the unknown field is gone, 1.0 becomes 1, and
  // fields the second row lacked are written out all the same.
  EXPECT_EQ(ToJson(*r),
            R"({"PlayersCount":2,"Timestamp":1736251200.5,"MaximumProgress":3,"Players":[)"
            R"({"Score":3,"Id":"a","Name":"Zoë \"Q\" Ольга","Avatar":"1","Frame":"2","Place":1,"ProgressAvatar":null},)"
            R"({"Score":1,"Id":"b","Name":"","Avatar":"","Frame":"","Place":2,"ProgressAvatar":3}]})");
  EXPECT_EQ(ParseCompetitionResponse(ToJson(*r)), r);
  // One wrong value rejects the whole record instead of being skipped: a score of 1.5 fails where
  // 1.0 was read, and so do a count given as text and players given as an object.
  for (const char* bad : {"", "[]", "{\"Score\":", R"({"PlayersCount":"two"})", R"({"Players":[{"Score":1.5}]})",
                          R"({"Players":{"a":1}})"})
    EXPECT_FALSE(ParseCompetitionResponse(bad).has_value()) << bad;
}

}  // namespace
