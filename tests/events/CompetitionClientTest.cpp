// The competition requests against the real server on an ephemeral loopback port (its certificate
// made for the test), and against a scripted server for the exact bytes and every way a request can
// fail: the answer is a record or nothing, the cache holds only records, and nothing stored is lost.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "EventsFixture.h"
#include "engine/core/Log.h"
#include "engine/services/Cloud.h"
#include "engine/net/FaultServer.h"
#include "engine/storage/Settings.h"
#include "events/CompetitionService.h"
#include "server/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using test::EventsFixture;
using testing_support::FaultServer;
using testing_support::LoopbackServer;
using testing_support::RawListener;

// The "ME" id is a placeholder that Record() swaps for the signed-in player's id. Used unchanged,
// the text is a valid record that lacks the own player. ProgressAvatar is a number in one row and
// null in the other, so the parser has to take both.
const std::string kRecord =
    R"({"PlayersCount":2,"Timestamp":1799150400,"MaximumProgress":1,"Players":[)"
    R"({"Score":1,"Id":"rival","Name":"Rival","Avatar":"1","Frame":"2","Place":1,"ProgressAvatar":0},)"
    R"({"Score":0,"Id":"ME","Name":"Me","Avatar":"0","Frame":"0","Place":2,"ProgressAvatar":null}]})";

// Built before the engine and stopped after it, so the client's open connections close first.
struct Servers {
  // Declared before the scripted server, which borrows this one's certificate and key files in its
  // own initializer.
  LoopbackServer server{testing_support::EveryDayRules()};
  // The three routes with answers the test sets; every request is kept.
  FaultServer scripted{server.certFile(), server.dir().File("server-key.pem"),
                       {"/start_competition", "/update_competition_progress", "/get_competition_progress"}};
};

// Each test starts connected to the real server and may switch to the scripted one, or to a dead
// address, with Connect. Requests are tasks that make progress while frames run, so a test starts
// one and then passes it to Await. Servers is the first base because bases are built in order and
// destroyed in reverse.
class CompetitionClient : public Servers, public EventsFixture {
 protected:
  CompetitionClient() {
    // Writing to a connection the other side has closed raises SIGPIPE, which would by default end
    // the whole test process instead of failing one request.
    testing_support::BlockSigpipe();
    StoredKeys::SetNextLevel(10);
    StartEvents();
    // Taken while the player is signed in. The sign-out test still needs this token afterwards to
    // search the log for it.
    token = CompetitionService::AccessToken();
    id = CompetitionService::PlayerId();
    Connect(server.Url(""));
  }
  // Both servers use the same certificate, so trusting that one file works for either address.
  // Tests that wait for a time-out pass a shorter total to stay quick.
  void Connect(const std::string& url, std::chrono::milliseconds total = 3s) {
    CompetitionConnection::Settings s;
    s.serverUrl = url;
    s.trustedCertificates = server.certFile();
    s.connectTimeout = 2s;
    s.totalTimeout = total;
    CompetitionConnection::Get().Configure(s);
  }
  std::string Record() const {
    std::string r = kRecord;
    // The quotes are part of the match, hence the length of 4. The search is case-sensitive, so
    // the name "Me" is left alone.
    r.replace(r.find("\"ME\""), 4, "\"" + id + "\"");
    return r;
  }
  // Runs frames, as the game loop does, until the task has ended.
  template <class T>
  T Await(eng::Task<T>& task, std::chrono::milliseconds limit = 15s) {
    // The limit is real time, not the test clock, and is well above the 3 second request time-out.
    // A request that never ends thus fails the test with an exception instead of hanging the run.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!task.IsCompleted()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the request never ended");
      engine.Frame();
      std::this_thread::sleep_for(1ms);
    }
    return task.GetResult();
  }
  std::optional<CompetitionResponse> Fetch() {
    eng::Task<std::optional<CompetitionResponse>> t = CompetitionService::GetCompetitionProgress(token);
    return Await(t);
  }
  int ServerRequests(const std::string& path) {
    int n = 0;
    // Each comparison adds 0 or 1, so this counts the log lines that contain the path.
    for (const std::string& line : server.LogLines()) n += line.find(path) != std::string::npos;
    return n;
  }

  std::string token, id;
};

TEST_F(CompetitionClient, AJoinedPlayersWinsRaiseTheScoreOnTheRealServerAndTheStandingsShowTheField) {
  eng::Task<bool> join = CompetitionService::JoinCompetition("1", "2", "Zoë", {});
  ASSERT_TRUE(Await(join));
  EXPECT_TRUE(CompetitionService::IsCompetitionStarted());
  EXPECT_EQ(StoredKeys::CompetitionStartLevel.Get(), 10);
  EXPECT_EQ(StoredKeys::CompetitionStage.Get(), 1);
  CompetitionResponse stored = CompetitionService::GetCompetitionProgress();
  EXPECT_EQ(stored.PlayersCount, 5);
  ASSERT_EQ(stored.Players.size(), 5u);
  const std::optional<PlayerCompetitionData> own = CompetitionService::OwnPlayer();
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->Name, "Zoë");
  EXPECT_EQ(own->Score, 0);

  eng::Task<std::optional<CompetitionResponse>> update = CompetitionService::UpdateCompetitionProgress(token);
  const std::optional<CompetitionResponse> after = Await(update);
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(Events("event_race"), (std::vector<std::string>{"step=1,start_level=10,stage=1"}));
  // This overload takes a record and stores it, while the one above takes a token and sends a
  // request. OwnPlayer reads the stored record, so the new score is checked after this call.
  CompetitionService::UpdateCompetitionProgress(*after);
  EXPECT_EQ(CompetitionService::OwnPlayer()->Score, 1);

  // The standings stored by the update are the cache: no request for them within the minute.
  const int fetches = ServerRequests("/get_competition_progress");
  ASSERT_TRUE(Fetch().has_value());
  EXPECT_EQ(ServerRequests("/get_competition_progress"), fetches);

  // The server stopped: the standings do not come back and the stored record stays.
  Advance(61);
  // Nothing listens on this port, so the connection is refused. After 61 seconds the cache is too
  // old to answer in its place.
  Connect("https://127.0.0.1:" + std::to_string(RawListener::ClosedPort()));
  eng::Task<bool> refresh = ILiveEvents::Get()->RefreshCompetitionProgress({});
  EXPECT_FALSE(Await(refresh));
  EXPECT_EQ(CompetitionService::OwnPlayer()->Score, 1);
  EXPECT_TRUE(CompetitionService::IsCompetitionStarted());
}

TEST_F(CompetitionClient, TheStandingsCacheIsFreshForUnderAMinuteAndNotWhenItLiesAhead) {
  eng::Task<bool> join = CompetitionService::JoinCompetition("1", "2", "Ana", {});
  ASSERT_TRUE(Await(join));
  auto fetches = [&] { return ServerRequests("/get_competition_progress"); };
  const std::int64_t second = eng::DateTime::kTicksPerSecond;
  auto utcTicks = [&] { return eng::UtcCalendar(clock->UtcNow()).ticks(); };
  // The rows build on each other: 59 seconds plus 1 makes 60, the first age that sends a request,
  // and that fetch renews the cache for the row after it. The last three overwrite the stored
  // time, which is UTC ticks as decimal text. A time 3 seconds ahead still counts as fresh, but 30
  // seconds ahead does not.
  const struct {
    const char* name;
    std::function<void()> before;
    bool sent;
  } cases[] = {
      {"59 s after the record was stored", [&] { Advance(59); }, false},
      {"60 s after", [&] { Advance(1); }, true},
      {"at once after that fetch", [] {}, false},
      {"a cache time 3 s ahead", [&] { eng::Prefs().SetString("competition_request_cache", std::to_string(utcTicks() + 3 * second)); }, false},
      {"a cache time 30 s ahead", [&] { eng::Prefs().SetString("competition_request_cache", std::to_string(utcTicks() + 30 * second)); }, true},
      {"a cache time that is no number", [&] { eng::Prefs().SetString("competition_request_cache", "later"); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    // Counted after the row's set-up, so that the difference belongs to the fetch alone.
    const int before = fetches();
    ASSERT_TRUE(Fetch().has_value());
    // The server logs a request once it has answered it.
    EXPECT_EQ(fetches(), before + (c.sent ? 1 : 0));
  }
}

TEST_F(CompetitionClient, RequestsCarryTheTokenAndTheJoinsBodyExactly) {
  Connect(scripted.Url(""));
  scripted.Script("/start_competition", {200, Record()});
  scripted.Script("/update_competition_progress", {200, Record()});
  eng::Task<std::optional<CompetitionResponse>> start =
      CompetitionService::StartCompetition(token, "3", "4", "Zoë \"Q\" \\ Ольга", {});
  ASSERT_TRUE(Await(start).has_value());
  eng::Task<std::optional<CompetitionResponse>> update = CompetitionService::UpdateCompetitionProgress(token);
  ASSERT_TRUE(Await(update).has_value());
  const auto received = scripted.received();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].method, "POST");
  EXPECT_EQ(received[0].path, "/start_competition");
  EXPECT_EQ(received[0].body, "{\"avatar\":\"3\",\"frame\":\"4\",\"name\":\"Zoë \\\"Q\\\" \\\\ Ольга\"}");
  EXPECT_EQ(received[0].headers.find("Authorization")->second, "Bearer " + token);
  EXPECT_EQ(received[0].headers.find("Content-Type")->second, "application/json");
  EXPECT_EQ(received[1].method, "GET");
  EXPECT_EQ(received[1].path, "/update_competition_progress");
  EXPECT_EQ(received[1].body, "");
  EXPECT_EQ(received[1].headers.find("Authorization")->second, "Bearer " + token);
  // The update is a GET without a body, so it must not announce a content type.
  EXPECT_EQ(received[1].headers.count("Content-Type"), 0u);
}

TEST_F(CompetitionClient, EveryFailureGivesNoRecordAndLeavesTheCacheAndTheStoredRecordAsTheyWere) {
  Connect(scripted.Url(""), 1s);
  CompetitionResponse kept;
  // A count of 9 appears in none of the scripted answers, so an overwritten record would be
  // noticed.
  kept.PlayersCount = 9;
  CompetitionService::UpdateCompetitionProgress(kept);
  Advance(120);  // the cache is stale
  // Both texts are taken after the clock has moved. Since a failed fetch leaves the cache time
  // alone, the cache stays stale and each row really sends its request.
  const std::string cacheTime = eng::Prefs().GetString("competition_request_cache");
  const std::string stored = eng::Prefs().GetString("competition_progress");
  RawListener reset(RawListener::Mode::Reset);
  const struct {
    const char* name;
    int status;
    const char* body;
    bool hang;
    std::string url;
  } cases[] = {
      {"400", 400, R"({"error":"bad"})", false, ""},
      {"401", 401, R"({"error":"token"})", false, ""},
      {"500", 500, R"({"error":"boom"})", false, ""},
      {"a redirect", 302, "", false, ""},
      {"an empty answer", 200, "", false, ""},
      {"an answer that is no JSON", 200, "<html>maintenance</html>", false, ""},
      {"an answer of the wrong shape", 200, R"({"Players":"none"})", false, ""},
      {"no answer within the time-out", 200, "", true, ""},
      {"a connection reset", 200, "", false, reset.Url("")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Connect(c.url.empty() ? scripted.Url("") : c.url, 1s);
    FaultServer::Reply answer;
    answer.status = c.status;
    answer.body = c.body;
    answer.hang = c.hang;
    scripted.Script("/get_competition_progress", answer);
    const size_t before = scripted.received().size();
    EXPECT_FALSE(Fetch().has_value());
    EXPECT_EQ(eng::Prefs().GetString("competition_request_cache"), cacheTime);
    EXPECT_EQ(eng::Prefs().GetString("competition_progress"), stored);
    // In the reset row the request goes to another listener, so the scripted server's count says
    // nothing there. In the other rows exactly one more request shows that a failure is not
    // retried.
    if (c.url.empty()) {
      EXPECT_EQ(scripted.received().size(), before + 1) << "sent again after a failure";
    }
  }
  Connect(scripted.Url(""));
  scripted.Script("/update_competition_progress", {500, ""});
  eng::Task<std::optional<CompetitionResponse>> update = CompetitionService::UpdateCompetitionProgress(token);
  EXPECT_FALSE(Await(update).has_value());
  // The race event is not logged for an update that brought no record.
  EXPECT_TRUE(Events("event_race").empty());
}

TEST_F(CompetitionClient, AnswersInAnyLetterCaseWithoutTheOwnPlayerOrWithOtherScriptsAreRecords) {
  Connect(scripted.Url(""));
  std::string lower = Record();
  for (const char* key : {"PlayersCount", "Timestamp", "MaximumProgress", "Players", "Score", "Id", "Name", "Avatar",
                          "Frame", "Place", "ProgressAvatar"}) {
    // The key is searched with its quotes, so "Players" does not match inside "PlayersCount". The
    // replacement has the same length and no longer matches, which lets the inner loop end.
    std::string k = std::string("\"") + key + "\"", l = k;
    // The cast to unsigned char is required, because std::tolower is undefined for negative char
    // values.
    for (char& ch : l) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (size_t at = lower.find(k); at != std::string::npos; at = lower.find(k, at)) lower.replace(at, k.size(), l);
  }
  scripted.Script("/get_competition_progress", {200, lower});
  const std::optional<CompetitionResponse> r = Fetch();
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->PlayersCount, 2);
  ASSERT_EQ(r->Players.size(), 2u);
  EXPECT_EQ(r->Players[0].Name, "Rival");
  EXPECT_EQ(eng::Prefs().GetString("competition_request_cache_data"), lower) << "cached as received";

  // An update without the own player reports progress 0 and still gives the record.
  scripted.Script("/update_competition_progress", {200, kRecord});
  eng::Task<std::optional<CompetitionResponse>> update = CompetitionService::UpdateCompetitionProgress(token);
  ASSERT_TRUE(Await(update).has_value());
  // The id "ME" is not this player's, so the step is 0. No start has been counted yet in this
  // test, which leaves the level and the stage at 0 too.
  EXPECT_EQ(Events("event_race"), (std::vector<std::string>{"step=0,start_level=0,stage=0"}));

  // A start whose answer is no record has already counted the join for analytics.
  scripted.Script("/start_competition", {200, "{"});
  eng::Task<std::optional<CompetitionResponse>> start = CompetitionService::StartCompetition(token, "0", "0", "Ёжик", {});
  EXPECT_FALSE(Await(start).has_value());
  EXPECT_EQ(StoredKeys::CompetitionStage.Get(), 1);
  EXPECT_EQ(StoredKeys::CompetitionStartLevel.Get(), 10);
}

TEST_F(CompetitionClient, ADoubleTapSendsOneStartAndBothTapsGetItsRecord) {
  Connect(scripted.Url(""));
  scripted.Script("/start_competition", {200, Record(), false, 300});
  eng::Task<std::optional<CompetitionResponse>> first = CompetitionService::StartCompetition(token, "0", "0", "Ana", {});
  // No frame runs between the two calls, so the second start arrives while the first is still
  // pending and has to share its request.
  eng::Task<std::optional<CompetitionResponse>> second = CompetitionService::StartCompetition(token, "0", "0", "Ana", {});
  const std::optional<CompetitionResponse> a = Await(first);
  const std::optional<CompetitionResponse> b = Await(second);
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a, b);
  EXPECT_EQ(scripted.received().size(), 1u);
}

TEST_F(CompetitionClient, WithoutAServerOrASignedInPlayerNothingIsSent) {
  // Opened before the first attempt so that the lines of both failures are captured. None of them
  // may contain the access token.
  eng::log::LogCapture log;
  Connect("");
  EXPECT_FALSE(Fetch().has_value());
  Connect(scripted.Url(""));
  // The address is valid again by now, so what stops the join is the missing player and not the
  // missing server.
  eng::Services::Get().cloud().SignOut(false);
  eng::Task<bool> join = CompetitionService::JoinCompetition("0", "0", "Ana", {});
  EXPECT_FALSE(Await(join));
  EXPECT_TRUE(scripted.received().empty());
  EXPECT_FALSE(CompetitionService::IsCompetitionStarted());
  for (const std::string& line : log.lines()) EXPECT_EQ(line.find(token), std::string::npos) << line;
}

}  // namespace
