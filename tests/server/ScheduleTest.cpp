/*
 * Checks the competition's rules, schedule, opponents and standings by direct calls, without a
 * server or a network. Moments are passed in as UTC milliseconds, mostly built with Jan, so
 * results don't depend on when the tests run. The cases follow a competition's course: a window is
 * found from the enabled days and start time, opponents are made for it from a seed, their scores
 * grow with time, and entrants are ranked and written as JSON. Table-driven cases carry a text
 * that names the failing one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "TestSupport.h"
#include "server/Opponents.h"
#include "server/Rules.h"
#include "server/Schedule.h"
#include "server/Standings.h"

using namespace competition;

namespace {

// UTC time of a day of January 2027 (the 3rd is a Sunday).
Millis Jan(int day, int h, int m = 0, int s = 0, int ms = 0) {
  using namespace std::chrono;
  // sys_days counts whole days from the Unix epoch, with no time zone involved. Jan(5, 12) gives
  // 1,799,150,400,000.
  const sys_days d = year{2027} / January / day;
  return duration_cast<milliseconds>(d.time_since_epoch()).count() + h * kHour + m * kMinute + s * kSecond + ms;
}

struct WindowCase {
  const char* what;
  std::array<bool, 7> days;
  const char* startTime;
  Millis now;
  // Start and end of the expected window, or nullopt when none is open.
  std::optional<std::pair<Millis, Millis>> window;
};

// Index 0 is Sunday, so the disabled days here are Monday and Thursday.
constexpr std::array<bool, 7> kShipped{true, false, true, true, false, true, true};
constexpr std::array<bool, 7> kEveryDay{true, true, true, true, true, true, true};
constexpr std::array<bool, 7> kNoDay{};

TEST(CompetitionSchedule, WindowsOpenAndCloseAtTheStartTimeOfTheirRunOfDays) {
  // A run closes at the start time of the first disabled day, not at midnight: Tuesday and
  // Wednesday are enabled, and the window lasts until Thursday 12:00.
  const std::pair tueToThu{Jan(5, 12), Jan(7, 12)};
  const std::pair friToMon{Jan(8, 12), Jan(11, 12)};
  // The start belongs to the window and the end doesn't. A run may wrap past Saturday, as Friday
  // to Monday does. With every day enabled no disabled day ends the run, so it is cut into weeks
  // at Sunday's start: Sunday the 10th at 11:59 still belongs to the window from the 3rd.
  const WindowCase cases[] = {
      {"before the first day's start", kShipped, "12:00", Jan(5, 11, 59, 59, 999), std::nullopt},
      {"at the first day's start", kShipped, "12:00", Jan(5, 12), tueToThu},
      {"inside, on the next day", kShipped, "12:00", Jan(6, 3), tueToThu},
      {"just before the disabled day's start", kShipped, "12:00", Jan(7, 11, 59, 59, 999), tueToThu},
      {"at the disabled day's start", kShipped, "12:00", Jan(7, 12), std::nullopt},
      {"a run across the weekend", kShipped, "12:00", Jan(10, 3), friToMon},
      {"its last minute", kShipped, "12:00", Jan(11, 11, 59), friToMon},
      {"its close", kShipped, "12:00", Jan(11, 12), std::nullopt},
      {"the run that began on the Friday before", kShipped, "12:00", Jan(4, 8), std::pair{Jan(1, 12), Jan(4, 12)}},
      {"a start time with seconds, before", kShipped, "12:30:15", Jan(5, 12, 30, 14), std::nullopt},
      {"a start time with seconds, at", kShipped, "12:30:15", Jan(5, 12, 30, 15),
       std::pair{Jan(5, 12, 30, 15), Jan(7, 12, 30, 15)}},
      {"every day: the week before Sunday's start", kEveryDay, "12:00", Jan(10, 11, 59),
       std::pair{Jan(3, 12), Jan(10, 12)}},
      {"every day: from Sunday's start", kEveryDay, "12:00", Jan(10, 12), std::pair{Jan(10, 12), Jan(17, 12)}},
      {"no day", kNoDay, "12:00", Jan(6, 15), std::nullopt},
  };
  for (const WindowCase& c : cases) {
    Rules rules;
    rules.days = c.days;
    // Dereferenced unchecked, so each start time in the table must be one that ParseTimeOfDay
    // accepts.
    rules.startTime = *ParseTimeOfDay(c.startTime);
    const std::optional<Window> w = WindowAt(rules, c.now);
    // Has to stop the test on a mismatch, since the checks below dereference c.window on the
    // strength of w alone.
    ASSERT_EQ(w.has_value(), c.window.has_value()) << c.what;
    if (w) {
      EXPECT_EQ(w->start, c.window->first) << c.what;
      EXPECT_EQ(w->end, c.window->second) << c.what;
    }
  }
}

TEST(CompetitionSchedule, TimesOfDayAreHoursMinutesAndOptionalSeconds) {
  // Single digits are accepted, so "7:3:9" is 25,389 seconds after midnight. Signs, empty parts, a
  // fourth part, three-digit hours and values past 23:59:59 give nullopt.
  const std::pair<const char*, std::optional<Millis>> cases[] = {
      {"12:00", 12 * kHour},
      {"0:05", 5 * kMinute},
      {"23:59:59", 23 * kHour + 59 * kMinute + 59 * kSecond},
      {"7:3:9", 7 * kHour + 3 * kMinute + 9 * kSecond},
      {"", std::nullopt},
      {"12", std::nullopt},
      {"24:00", std::nullopt},
      {"12:60", std::nullopt},
      {"12:00:60", std::nullopt},
      {"1:2:3:4", std::nullopt},
      {"12:", std::nullopt},
      {":30", std::nullopt},
      {"-1:00", std::nullopt},
      {"+1:00", std::nullopt},
      {"ab:cd", std::nullopt},
      {"120:00", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseTimeOfDay(text), expected) << text;
}

std::string ReadFile(const std::string& path) {
  // A file that can't be opened gives an empty string, not an error.
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(CompetitionRules, TheDefaultsAreTheShippedConfigurationAndItsFieldsAreChecked) {
  // Ties the defaults in the code to the shipped configuration: changing one of these three values
  // in only one place fails here.
  const Rules shipped = ReadRules(ReadFile((test::SourceDir() / "resources" / "game_configuration.json").string()));
  const Rules defaults;
  EXPECT_EQ(shipped.days, defaults.days);
  EXPECT_EQ(shipped.startTime, defaults.startTime);
  EXPECT_EQ(shipped.goal, defaults.goal);

  // The list has eight days; the eighth is ignored, as are unknown fields. Six days are too few,
  // as the first bad case shows.
  const Rules read = ReadRules(
      R"({"competitionDaysEnabling":[false,true,true,true,true,true,false,true],"competitionStartTime":"08:15",)"
      R"("competitionMaxProgress":5,"unrelated":1})");
  EXPECT_EQ(read.days, (std::array<bool, 7>{false, true, true, true, true, true, false}));
  EXPECT_EQ(read.startTime, 8 * kHour + 15 * kMinute);
  EXPECT_EQ(read.goal, 5);

  // The second text must occur in the error message: the field's name, or "object" when the input
  // as a whole isn't a JSON object.
  const std::pair<const char*, const char*> bad[] = {
      {R"({"competitionDaysEnabling":[true,true,true,true,true,true]})", "competitionDaysEnabling"},
      {R"({"competitionDaysEnabling":[1,0,1,1,0,1,1]})", "competitionDaysEnabling"},
      {R"({"competitionStartTime":"25:00"})", "competitionStartTime"},
      {R"({"competitionStartTime":1200})", "competitionStartTime"},
      {R"({"competitionMaxProgress":0})", "competitionMaxProgress"},
      {R"({"competitionMaxProgress":"3"})", "competitionMaxProgress"},
      {R"([1,2])", "object"},
      {R"({"competitionMaxProgress":)", "object"},
  };
  for (const auto& [json, field] : bad) {
    try {
      ReadRules(json);
      // Reached only when ReadRules accepted the bad input. An exception not derived from
      // std::runtime_error, such as the JSON library's own, isn't caught here and fails the test
      // too.
      ADD_FAILURE() << json;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(field), std::string::npos) << e.what();
    }
  }
}

TEST(CompetitionOpponents, AFieldHasDistinctNamesAndPicturesTheGameHas) {
  const Millis now = Jan(5, 13);
  const Millis end = Jan(7, 12);
  const std::vector<Opponent> field = MakeOpponents(42, 4, now, end);
  ASSERT_EQ(field.size(), 4u);
  // Sets drop duplicates, so a size of 4 below proves that all four values differ.
  std::set<std::string> names, ids;
  for (const Opponent& o : field) {
    names.insert(o.name);
    ids.insert(o.id);
    const int avatar = std::stoi(o.avatar);
    const int frame = std::stoi(o.frame);
    // stoi alone would accept "07" or "7x"; converting back demands the plain form.
    EXPECT_EQ(std::to_string(avatar), o.avatar);
    EXPECT_TRUE(avatar >= 0 && avatar < kAvatarCount) << o.avatar;
    EXPECT_TRUE(frame >= 0 && frame < kFrameCount) << o.frame;
    EXPECT_TRUE(o.progressAvatar >= 0 && o.progressAvatar < kProgressAvatarCount);
    EXPECT_FALSE(o.id.empty());
  }
  EXPECT_EQ(names.size(), 4u);
  EXPECT_EQ(ids.size(), 4u);
  // The same seed and times must give the same opponents again, in the same order.
  const std::vector<Opponent> again = MakeOpponents(42, 4, now, end);
  for (size_t i = 0; i < field.size(); ++i) EXPECT_EQ(again[i].id, field[i].id);
}

TEST(CompetitionOpponents, ScoresRiseStepByStepToTheGoalAtTheirFinish) {
  const Millis now = Jan(5, 13);
  const Millis end = Jan(7, 12);
  const int goal = 5;
  int finishedInTime = 0, notFinished = 0;
  // Twenty fixed seeds with four opponents each give 80 opponents, the same on each run, so the
  // counts at the end don't vary by chance.
  for (unsigned long long seed = 1; seed <= 20; ++seed) {
    for (const Opponent& o : MakeOpponents(seed, 4, now, end)) {
      EXPECT_EQ(OpponentProgressAt(o, goal, now - 1).score, 0);
      int last = 0;
      // About 37 samples up to the finish, then on to an hour past it. The added 1 keeps the step
      // above zero when the finish is less than 37 ms away.
      for (Millis t = now; t <= o.finish + kHour; t += (o.finish - now) / 37 + 1) {
        const Progress p = OpponentProgressAt(o, goal, t);
        EXPECT_GE(p.score, last);
        // A score can't have been reached later than the moment asked about.
        EXPECT_LE(p.reachedAt, t);
        last = p.score;
      }
      // The last point falls exactly on the finish: one millisecond earlier the goal is still
      // open, and a day later the score hasn't gone past it.
      EXPECT_LT(OpponentProgressAt(o, goal, o.finish - 1).score, goal);
      EXPECT_EQ(OpponentProgressAt(o, goal, o.finish).score, goal);
      EXPECT_EQ(OpponentProgressAt(o, goal, o.finish + kDay).score, goal);
      (o.finish < end ? finishedInTime : notFinished)++;
    }
  }
  // Some opponents win the race against a slow player, some never finish it.
  EXPECT_GT(finishedInTime, 10);
  // A finish may lie at or after the window's end; such an opponent doesn't reach the goal in
  // time.
  EXPECT_GT(notFinished, 10);
}

// The id doubles as the name, and progressAvatar is left unset, which the JSON shows as null.
Entrant E(const char* id, int score, Millis reachedAt, int seat) {
  Entrant e;
  e.id = id;
  e.name = id;
  e.avatar = "0";
  e.frame = "0";
  e.score = score;
  e.reachedAt = reachedAt;
  e.seat = seat;
  return e;
}

TEST(CompetitionStandings, PlacesGoByScoreThenWhoGotThereFirstThenSeat) {
  // The entrants are given out of order. "early" (reached at 100, seat 3) must beat "late" (500,
  // seat 0), so time outranks seat; "tieA" and "tieB" agree in score and time, and seat 1 goes
  // before seat 2.
  const Standings s = Rank({E("late", 2, 500, 0), E("early", 2, 100, 3), E("over", 9, 900, 4), E("tieA", 1, 50, 1),
                            E("tieB", 1, 50, 2), E("none", 0, 0, 5)},
                           1500, 3);
  const char* order[] = {"over", "early", "late", "tieA", "tieB", "none"};
  ASSERT_EQ(s.players.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(s.players[i].id, order[i]);
    EXPECT_EQ(s.players[i].place, static_cast<int>(i) + 1);
  }
  EXPECT_EQ(s.players[0].score, 3);  // capped at the goal
  EXPECT_EQ(s.maximumProgress, 3);
  EXPECT_EQ(s.playersCount, 6);
  // The 1500 ms passed to Rank come out as seconds.
  EXPECT_DOUBLE_EQ(s.timestamp, 1.5);
}

TEST(CompetitionStandings, TheAnswerIsCompactJsonInTheGamesFieldOrder) {
  Entrant a = E("a1", 3, 10, 0);
  a.name = "Zoë \"Q\" \\ Ольга";
  // A negative picture number passes through ranking and output unchanged, as text.
  a.avatar = "-1";
  a.progressAvatar = 2;
  const Standings s = Rank({E("b2", 1, 5, 1), a}, 1'799'150'400'000LL, 3);
  // Compared as exact text, which fixes field order, spacing and escapes, the ".0" of a
  // whole-second timestamp and null for an unset ProgressAvatar. "b2" was passed first but comes
  // second with its lower score.
  EXPECT_EQ(ToJson(s),
            R"({"PlayersCount":2,"Timestamp":1799150400.0,"MaximumProgress":3,"Players":[)"
            R"({"Score":3,"Id":"a1","Name":"Zoë \"Q\" \\ Ольга","Avatar":"-1","Frame":"0","Place":1,"ProgressAvatar":2},)"
            R"({"Score":1,"Id":"b2","Name":"b2","Avatar":"0","Frame":"0","Place":2,"ProgressAvatar":null}]})");
}

}  // namespace
