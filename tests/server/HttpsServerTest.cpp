/*
 * Sends HTTPS requests to a server running inside the test process and checks status, headers,
 * body and log. The fixture is built anew for each test, so each begins with an empty database and
 * log and with the clock at kTuesdayNoon, when a window opens. Send turns a reply into a plain
 * Exchange, and Start is the request that makes the token's player known; progress requests with
 * an unknown token get 401. The clock moves only when a test sets it, which is why whole bodies,
 * timestamps included, can be compared.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "server/LoopbackServer.h"

using testing_support::LoopbackServer;
using ordered_json = nlohmann::ordered_json;

namespace {

// The answers show the part before the dot, "player-7", as the player's Id.
constexpr const char* kToken = "player-7.Zm9vYmFyYmF6";

struct Exchange {
  int status = 0;  // 0: no answer
  std::string body;
  std::string contentType;
  std::string wwwAuthenticate;
};

class CompetitionHttps : public ::testing::Test {
 protected:
  // Any method other than GET, POST and PUT is sent as DELETE. An empty authorization leaves the
  // header out altogether, which differs from sending "Bearer " without a token.
  Exchange Send(const std::string& method, const std::string& path, const std::string& authorization,
                const std::string& body = "") {
    // A new client for each call means that no connection is carried over a Restart.
    httplib::SSLClient client("127.0.0.1", server.port());
    client.set_ca_cert_path(server.certFile().c_str());
    client.enable_server_certificate_verification(true);
    httplib::Headers headers;
    if (!authorization.empty()) headers.emplace("Authorization", authorization);
    httplib::Result r = method == "GET"      ? client.Get(path.c_str(), headers)
                        : method == "POST"   ? client.Post(path.c_str(), headers, body, "application/json")
                        : method == "PUT"    ? client.Put(path.c_str(), headers, body, "application/json")
                                             : client.Delete(path.c_str(), headers);
    Exchange e;
    // Without a reply the Exchange keeps status 0, so a failed connection shows up as a wrong
    // status in the caller's check.
    if (!r) return e;
    e.status = r->status;
    e.body = r->body;
    e.contentType = r->get_header_value("Content-Type");
    e.wwwAuthenticate = r->get_header_value("WWW-Authenticate");
    return e;
  }
  Exchange Start(const std::string& body = R"({"avatar":"4","frame":"1","name":"Zoë"})") {
    return Send("POST", "/start_competition", std::string("Bearer ") + kToken, body);
  }

  LoopbackServer server;
};

std::vector<std::string> Keys(const ordered_json& j) {
  std::vector<std::string> keys;
  // ordered_json keeps the keys in the order of the text; plain nlohmann::json would sort them and
  // hide a wrong order.
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  return keys;
}

TEST_F(CompetitionHttps, AnswersCarryTheStandingsInTheFormTheGameReads) {
  // Quotes and a backslash need escaping in JSON and the other letters take several bytes in
  // UTF-8, so the name tests the round trip both ways.
  const std::string name = "Zoë \"the\" \\ Ольга";
  const Exchange e = Start(ordered_json{{"avatar", "4"}, {"frame", "1"}, {"name", name}}.dump());
  ASSERT_EQ(e.status, 200) << e.body;
  EXPECT_EQ(e.contentType, "application/json");
  EXPECT_EQ(e.body.rfind(R"({"PlayersCount":5,"Timestamp":)", 0), 0u);  // compact, in the game's order
  EXPECT_NE(e.body.find("Ольга"), std::string::npos);           // letters go out as UTF-8, unescaped

  const ordered_json j = ordered_json::parse(e.body);
  EXPECT_EQ(Keys(j), (std::vector<std::string>{"PlayersCount", "Timestamp", "MaximumProgress", "Players"}));
  EXPECT_EQ(j["PlayersCount"], 5);
  EXPECT_TRUE(j["Timestamp"].is_number_float());
  // Timestamps go out in seconds: 1,799,150,400,000 ms becomes 1799150400.0. The check before this
  // one needs the decimal point, as a bare integer would parse as another type.
  EXPECT_DOUBLE_EQ(j["Timestamp"].get<double>(), testing_support::kTuesdayNoon / 1000.0);
  ASSERT_EQ(j["Players"].size(), 5u);
  int found = 0;
  for (const ordered_json& p : j["Players"]) {
    EXPECT_EQ(Keys(p), (std::vector<std::string>{"Score", "Id", "Name", "Avatar", "Frame", "Place", "ProgressAvatar"}));
    EXPECT_TRUE(p["Score"].is_number_integer() && p["Place"].is_number_integer());
    EXPECT_TRUE(p["Id"].is_string() && p["Name"].is_string() && p["Avatar"].is_string() && p["Frame"].is_string());
    if (p["Id"] == "player-7") {
      ++found;
      EXPECT_EQ(p["Name"], name);
      EXPECT_EQ(p["Avatar"], "4");
      EXPECT_EQ(p["Frame"], "1");
    }
  }
  // Counting catches both a player left out and one listed twice.
  EXPECT_EQ(found, 1);

  // The lower-case scheme and the second space are deliberate: both must be accepted.
  const Exchange update = Send("GET", "/update_competition_progress", std::string("bearer  ") + kToken);
  ASSERT_EQ(update.status, 200);
  const ordered_json u = ordered_json::parse(update.body);
  EXPECT_EQ(u["Players"][0]["Id"], "player-7");
  EXPECT_EQ(u["Players"][0]["Score"], 1);
  // The goal is 1 here, so the single update already brings the player to the full score and to
  // first place.
  EXPECT_EQ(u["MaximumProgress"], 1);
  // Fetching changes nothing, and the clock stands still, so the two bodies match byte for byte.
  EXPECT_EQ(Send("GET", "/get_competition_progress", std::string("Bearer ") + kToken).body, update.body);
}

TEST_F(CompetitionHttps, BadRequestsGetA4xxAnswerAndTheServerGoesOn) {
  const std::string bearer = std::string("Bearer ") + kToken;
  struct Case {
    const char* what;
    std::string method, path, authorization, body;
    int status;
  };
  // A missing, malformed or unknown token gives 401, a bad body 400, an oversized one 413, a wrong
  // method 405 and an unknown route 404. The huge body carries 1,048,576 letters of padding, so it
  // is slightly over 1 MiB. The case with invalid UTF-8 uses an ordinary literal because a raw
  // string would not turn \xff into a byte.
  const Case cases[] = {
      {"no token", "POST", "/start_competition", "", R"({"avatar":"1","frame":"1","name":"a"})", 401},
      {"another scheme", "POST", "/start_competition", "Basic dXNlcjpwYXNz", R"({"avatar":"1","frame":"1","name":"a"})",
       401},
      {"an empty token", "GET", "/get_competition_progress", "Bearer ", "", 401},
      {"a token with a space", "GET", "/get_competition_progress", "Bearer ab cd", "", 401},
      {"an unknown token fetching", "GET", "/get_competition_progress", "Bearer never.seen", "", 401},
      {"an unknown token updating", "GET", "/update_competition_progress", "Bearer never.seen", "", 401},
      {"malformed JSON", "POST", "/start_competition", bearer, R"({"avatar":"1",)", 400},
      {"not an object", "POST", "/start_competition", bearer, R"(["1","1","a"])", 400},
      {"a number for a string", "POST", "/start_competition", bearer, R"({"avatar":1,"frame":"1","name":"a"})", 400},
      {"a missing name", "POST", "/start_competition", bearer, R"({"avatar":"1","frame":"1"})", 400},
      {"an avatar that is no number", "POST", "/start_competition", bearer, R"({"avatar":"x","frame":"1","name":"a"})",
       400},
      {"a name too long", "POST", "/start_competition", bearer,
       R"({"avatar":"1","frame":"1","name":")" + std::string(65, 'n') + "\"}", 400},
      {"a name that is no UTF-8", "POST", "/start_competition", bearer,
       "{\"avatar\":\"1\",\"frame\":\"1\",\"name\":\"\xff\xfe\"}", 400},
      {"a huge body", "POST", "/start_competition", bearer,
       R"({"avatar":"1","frame":"1","name":"a","pad":")" + std::string(1 << 20, 'x') + "\"}", 413},
      {"a start by GET", "GET", "/start_competition", bearer, "", 405},
      {"a fetch by POST", "POST", "/get_competition_progress", bearer, "{}", 405},
      {"an update by DELETE", "DELETE", "/update_competition_progress", bearer, "", 405},
      {"an unknown route", "GET", "/competitions", bearer, "", 404},
  };
  for (const Case& c : cases) {
    const Exchange e = Send(c.method, c.path, c.authorization, c.body);
    EXPECT_EQ(e.status, c.status) << c.what << ": " << e.body;
    // With exceptions turned off, a body that isn't JSON parses to a discarded value, for which
    // contains gives false; the case then fails with its name instead of ending the test.
    EXPECT_TRUE(ordered_json::parse(e.body, nullptr, false).contains("error")) << c.what << ": " << e.body;
    // A missing header reads as an empty string, so this also checks that other statuses don't
    // carry the challenge.
    EXPECT_EQ(e.wwwAuthenticate, c.status == 401 ? "Bearer" : "") << c.what;
  }
  // The same server has taken all the cases above and must still serve a valid start.
  EXPECT_EQ(Start().status, 200);
}

TEST_F(CompetitionHttps, AKnownPlayerOutsideAWindowIsToldSoAndHasNoCompetition) {
  // One millisecond before the window opens.
  server.SetNow(testing_support::kTuesdayNoon - 1);
  EXPECT_EQ(Start().status, 409);
  // 404 rather than 401 shows that the refused start still made the token known; what is missing
  // is a competition.
  EXPECT_EQ(Send("GET", "/get_competition_progress", std::string("Bearer ") + kToken).status, 404);
  server.SetNow(testing_support::kTuesdayNoon);
  EXPECT_EQ(Start().status, 200);
}

TEST_F(CompetitionHttps, EachRequestIsLoggedWithMethodPathAndStatusButNeverItsToken) {
  Start();
  Send("GET", "/update_competition_progress", std::string("Bearer ") + kToken);
  Send("GET", "/get_competition_progress", "Bearer other.Zm9vYmFyYmF6");
  const std::vector<std::string> lines = server.LogLines();
  // Whole lines are compared, so extra text in a log line would make the check fail.
  auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has("POST /start_competition 200"));
  EXPECT_TRUE(has("GET /update_competition_progress 200"));
  // Refused requests are logged too.
  EXPECT_TRUE(has("GET /get_competition_progress 401"));
  for (const std::string& line : lines) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

TEST_F(CompetitionHttps, ARestartKeepsTheCompetitionAndItsScores) {
  ASSERT_EQ(Start().status, 200);
  Send("GET", "/update_competition_progress", std::string("Bearer ") + kToken);
  const std::string before = Send("GET", "/get_competition_progress", std::string("Bearer ") + kToken).body;
  server.Restart();
  // Equal bodies mean that the opponents and their scores came back as well as the player's own.
  EXPECT_EQ(Send("GET", "/get_competition_progress", std::string("Bearer ") + kToken).body, before);
  EXPECT_EQ(Send("GET", "/get_competition_progress", "Bearer never.seen").status, 401);
}

}  // namespace
