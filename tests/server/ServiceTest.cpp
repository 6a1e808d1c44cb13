/*
 * Runs the competition service end to end on an in-memory store: a token joins through Start,
 * reports wins through Update and reads standings through Get. The time is an argument of those
 * calls, so the tests jump through a window from Tuesday noon to Thursday noon without waiting.
 * Start has to come first, because Get and Update refuse an unregistered token. Two replies count
 * as the same competition when their sets of player ids match, since places and scores change
 * within one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "server/LoopbackServer.h"
#include "server/Schedule.h"
#include "server/Service.h"
#include "server/Store.h"

using namespace competition;
using testing_support::kTuesdayNoon;

namespace {

constexpr const char* kToken = "player-1.s3cret-abcdef";
const Millis kThursdayNoon = kTuesdayNoon + 2 * kDay;  // the window's close

class CompetitionService : public ::testing::Test {
 protected:
  // Takes the rules as a parameter so that a derived fixture can change them before the service is
  // built.
  explicit CompetitionService(Rules rules = {}) : service(store, rules, 3) {}

  Reply Join(Millis now, const char* token = kToken) { return service.Start(token, me, now); }
  // Returns a pointer into `s`, or null when the id is absent, so the standings must outlive the
  // result.
  static const RankedPlayer* Find(const Standings& s, const std::string& id) {
    auto it = std::find_if(s.players.begin(), s.players.end(), [&](const RankedPlayer& p) { return p.id == id; });
    return it == s.players.end() ? nullptr : &*it;
  }
  static std::set<std::string> Ids(const Standings& s) {
    std::set<std::string> ids;
    for (const RankedPlayer& p : s.players) ids.insert(p.id);
    return ids;
  }

  Store store{":memory:"};
  Service service;
  Profile me{"2", "5", "Zoë"};
};

TEST_F(CompetitionService, JoiningGivesTheWindowsCompetitionWithAFieldOfOpponents) {
  const Reply r = Join(kTuesdayNoon + kHour);
  ASSERT_EQ(r.outcome, Outcome::Ok);
  const Standings& s = r.standings;
  EXPECT_EQ(s.playersCount, 5);
  ASSERT_EQ(s.players.size(), 5u);
  // The timestamp is the window's opening in seconds, although the player joined an hour later.
  EXPECT_DOUBLE_EQ(s.timestamp, kTuesdayNoon / 1000.0);
  EXPECT_EQ(s.maximumProgress, 0);
  const RankedPlayer* own = Find(s, "player-1");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->name, "Zoë");
  EXPECT_EQ(own->avatar, "2");
  EXPECT_EQ(own->frame, "5");
  std::set<std::string> names;
  // With every score at 0 the places still run 1 to 5 in list order, without shared places.
  for (size_t i = 0; i < s.players.size(); ++i) {
    const RankedPlayer& p = s.players[i];
    EXPECT_EQ(p.place, static_cast<int>(i) + 1);
    EXPECT_EQ(p.score, 0);
    ASSERT_TRUE(p.progressAvatar);
    EXPECT_TRUE(*p.progressAvatar >= 0 && *p.progressAvatar < kProgressAvatarCount);
    names.insert(p.name);
  }
  EXPECT_EQ(names.size(), 5u);
}

TEST_F(CompetitionService, EachUpdateIsOneStepAndTheScoreStopsAtTheGoal) {
  Join(kTuesdayNoon + kHour);
  // The goal is 3, so the fourth and fifth updates are accepted but leave the score there.
  const int expected[] = {1, 2, 3, 3, 3};
  for (int i = 0; i < 5; ++i) {
    const Reply r = service.Update(kToken, kTuesdayNoon + kHour + (i + 1) * kMinute);
    ASSERT_EQ(r.outcome, Outcome::Ok);
    const RankedPlayer* own = Find(r.standings, "player-1");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->score, expected[i]);
    EXPECT_EQ(own->place, 1);  // the opponents need hours for their first steps
    EXPECT_EQ(r.standings.maximumProgress, expected[i]);
  }
}

TEST_F(CompetitionService, OpponentsRiseOverTheWindowAndNothingMovesAfterIt) {
  const Millis joined = kTuesdayNoon + kHour;
  const std::set<std::string> field = Ids(Join(joined).standings);
  std::map<std::string, int> last;
  // Samples at 1, 4, 7 and so on up to 46 hours after the opening, all before the close at 48.
  for (Millis t = joined; t < kThursdayNoon; t += 3 * kHour) {
    const Reply r = service.Get(kToken, t);
    ASSERT_EQ(Ids(r.standings), field);
    for (const RankedPlayer& p : r.standings.players) {
      EXPECT_GE(p.score, last[p.id]) << p.id;
      EXPECT_LE(p.score, 3);
      last[p.id] = p.score;
    }
  }
  // The last millisecond of the window; noon itself already counts as closed, as the update below
  // shows.
  const std::string atClose = ToJson(service.Get(kToken, kThursdayNoon - 1).standings);
  // The player has sent no update so far, so their own score is 0 and the sum holds the opponents'
  // steps alone.
  int opponentSteps = 0;
  for (const RankedPlayer& p : service.Get(kToken, kThursdayNoon - 1).standings.players) opponentSteps += p.score;
  EXPECT_GT(opponentSteps, 0);
  EXPECT_EQ(ToJson(service.Get(kToken, kThursdayNoon + 3 * kDay).standings), atClose);
  // A win reported after the close does not count.
  EXPECT_EQ(ToJson(service.Update(kToken, kThursdayNoon).standings), atClose);
}

TEST_F(CompetitionService, UnknownTokensRegisterOnlyByStartingAndCannotTakeAnotherPlayersId) {
  EXPECT_EQ(service.Update(kToken, kTuesdayNoon).outcome, Outcome::Unauthorized);
  EXPECT_EQ(service.Get(kToken, kTuesdayNoon).outcome, Outcome::Unauthorized);
  ASSERT_EQ(Join(kTuesdayNoon).outcome, Outcome::Ok);
  EXPECT_EQ(service.Get(kToken, kTuesdayNoon).outcome, Outcome::Ok);
  // Same id before the dot, another secret.
  EXPECT_EQ(Join(kTuesdayNoon, "player-1.guessed").outcome, Outcome::Unauthorized);
  EXPECT_EQ(service.Get("player-1.guessed", kTuesdayNoon).outcome, Outcome::Unauthorized);

  // A token without an id of its own gets a stable id that does not give the token away.
  const std::string plain = "bm90LWFuLWlkLXRva2Vu";
  const Reply first = Join(kTuesdayNoon, plain.c_str());
  ASSERT_EQ(first.outcome, Outcome::Ok);
  const std::string id = Service::PlayerIdFor(plain);
  EXPECT_EQ(id.find(plain), std::string::npos);
  ASSERT_NE(Find(first.standings, id), nullptr);
  EXPECT_NE(Find(service.Get(plain, kTuesdayNoon).standings, id), nullptr);
}

TEST_F(CompetitionService, AStartOutsideAWindowRegistersButJoinsNothing) {
  EXPECT_EQ(Join(kTuesdayNoon - 1).outcome, Outcome::NoWindow);
  // NotJoined instead of Unauthorized shows that the start still registered the token.
  EXPECT_EQ(service.Get(kToken, kTuesdayNoon - 1).outcome, Outcome::NotJoined);
  EXPECT_EQ(service.Update(kToken, kTuesdayNoon - 1).outcome, Outcome::NotJoined);
}

TEST_F(CompetitionService, StartingAgainKeepsTheCompetitionUntilThePlayerFinishedIt) {
  const std::set<std::string> first = Ids(Join(kTuesdayNoon + kHour).standings);
  service.Update(kToken, kTuesdayNoon + kHour + 1);
  const Reply again = Join(kTuesdayNoon + 2 * kHour);
  EXPECT_EQ(Ids(again.standings), first);
  EXPECT_EQ(Find(again.standings, "player-1")->score, 1);

  // Two more steps bring the score from 1 to 3, the goal, which frees the player for a new
  // competition.
  service.Update(kToken, kTuesdayNoon + 2 * kHour + 1);
  service.Update(kToken, kTuesdayNoon + 2 * kHour + 2);
  const Reply next = Join(kTuesdayNoon + 4 * kHour);  // after the prize and the cooldown
  EXPECT_NE(Ids(next.standings), first);
  EXPECT_EQ(Find(next.standings, "player-1")->score, 0);
  EXPECT_DOUBLE_EQ(next.standings.timestamp, kTuesdayNoon / 1000.0);

  // The next window has a competition of its own.
  const Reply friday = Join(kTuesdayNoon + 3 * kDay + kHour);
  EXPECT_NE(Ids(friday.standings), Ids(next.standings));
  EXPECT_DOUBLE_EQ(friday.standings.timestamp, (kTuesdayNoon + 3 * kDay) / 1000.0);
}

class CompetitionServiceWithALargeField : public CompetitionService {
 protected:
  // Static because it runs while the base class is being constructed, before this object exists in
  // full.
  static Rules Large() {
    Rules r;
    r.fieldSize = 12;
    return r;
  }
  CompetitionServiceWithALargeField() : CompetitionService(Large()) {}
};

TEST_F(CompetitionServiceWithALargeField, ALostCompetitionIsLeftForANewOneOnTheNextStart) {
  const Millis joined = kTuesdayNoon + kHour;
  const std::set<std::string> first = Ids(Join(joined).standings);
  ASSERT_EQ(first.size(), 12u);
  // 0 stands for not decided yet; the loop replaces it with the first sample at which three
  // players have reached the goal.
  Millis decided = 0;
  for (Millis t = joined; t < kThursdayNoon && !decided; t += 10 * kMinute) {
    const Standings s = service.Get(kToken, t).standings;
    // The player sends no updates and stays at 0, so those counted are opponents.
    if (std::count_if(s.players.begin(), s.players.end(), [](auto& p) { return p.score >= 3; }) >= 3) decided = t;
  }
  ASSERT_NE(decided, 0) << "three opponents should reach the goal in a field of eleven";
  // One sample earlier fewer than three had finished, so a start then keeps the field. This has to
  // run before the next line, whose start replaces the competition.
  EXPECT_EQ(Ids(Join(decided - 10 * kMinute).standings), first);
  EXPECT_NE(Ids(Join(decided).standings), first);
}

}  // namespace
