/*
 * Runs the HTTP client against live TLS servers on loopback and checks results, timing,
 * cancellation, shutdown and log lines. Get and Post return a Task at once, and the answer reaches
 * that task during a later Engine::Frame on the main thread, so a test has to keep stepping
 * frames, usually through Await. The fixture holds a LoopbackServer with game answers, a
 * FaultServer with odd ones, and an engine with the client added as a system. SetSettings affects
 * later requests, which several tests use to change trust or timeouts midway.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/FaultServer.h"
#include "server/Certificate.h"
#include "server/LoopbackServer.h"

using namespace eng;
using namespace eng::net;
using namespace std::chrono_literals;
using testing_support::FaultServer;
using testing_support::LoopbackServer;
using testing_support::RawListener;
using testing_support::TempDir;

namespace {

HttpSettings Trusting(const std::string& certFile) {
  HttpSettings s;
  s.trustedCertificates = certFile;
  return s;
}

std::vector<HttpHeader> Bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

class Https : public ::testing::Test {
 protected:
  // Runs frames, as the game loop would, until the task has finished.
  template <class T>
  T Await(Task<T>& task, std::chrono::milliseconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!task.IsCompleted()) {
      // Turns a request that never ends into a failed test instead of a run that hangs.
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the request never ended");
      // Sleeping alone would never finish the task, because answers are handed over inside a
      // frame.
      engine.Frame();
      std::this_thread::sleep_for(1ms);
    }
    return task.GetResult();
  }
  HttpResponse Fetch(const std::string& url, std::vector<HttpHeader> headers = {}) {
    // Held in a named local because Await takes the task by reference and goes on using it across
    // many frames.
    Task<HttpResponse> t = http.Get(url, std::move(headers));
    return Await(t);
  }
  std::string KeyFile() const { return server.dir().File("server-key.pem"); }

  // The servers outlive the engine, so the client's open connections close before they stop.
  LoopbackServer server{testing_support::EveryDayRules()};
  // Uses the same certificate and key as server, so one trusted file covers both. It reads them
  // from server's directory and must therefore be declared after it.
  FaultServer faults{server.certFile(), KeyFile()};
  Engine engine;
  HttpClient& http = engine.AddSystem<HttpClient>(engine.mainThread(), Trusting(server.certFile()));
};

// Filled in by the coroutine when it resumes, and read by the test afterwards.
struct Seen {
  std::thread::id thread;
  bool inFrame = false;
};

// The base address is taken by value, so the coroutine keeps its own copy; a reference to the
// caller's temporary string would dangle after the first suspension. http and seen are not copied
// and must outlive the task.
Task<HttpResponse> JoinAndReport(HttpClient& http, std::string base, Seen* seen) {
  std::vector<HttpHeader> headers = Bearer("ana-7.dG9rZW4");
  headers.push_back({"Content-Type", "application/json"});
  const std::string body = R"({"avatar":"1","frame":"2","name":"Ana"})";
  HttpResponse start = co_await http.Post(base + "/start_competition", headers, body);
  // Recorded straight after the first await, so it shows the thread and the moment at which the
  // client resumed the task.
  seen->thread = std::this_thread::get_id();
  seen->inFrame = Engine::Get().inFrame();
  if (!start.Succeeded()) co_return start;
  std::vector<HttpHeader> auth = Bearer("ana-7.dG9rZW4");
  HttpResponse update = co_await http.Get(base + "/update_competition_progress", auth);
  co_return update;
}

TEST_F(Https, RequestsReachTheServerAndResumeTheirTaskOnTheMainThreadDuringAFrame) {
  Seen seen;
  Task<HttpResponse> task = JoinAndReport(http, server.Url(""), &seen);
  // No frame runs during this pause, so however soon the server answers, the task must still be
  // open afterwards.
  std::this_thread::sleep_for(200ms);
  EXPECT_FALSE(task.IsCompleted());  // the answer waits for the frame loop
  const HttpResponse r = Await(task);
  EXPECT_EQ(seen.thread, std::this_thread::get_id());
  EXPECT_TRUE(seen.inFrame);
  ASSERT_TRUE(r.Succeeded()) << ToString(r.error) << " " << r.message;
  EXPECT_EQ(r.status, 200);
  const nlohmann::json j = nlohmann::json::parse(r.body);
  EXPECT_EQ(j["PlayersCount"], 5);
  EXPECT_EQ(j["Players"][0]["Id"], "ana-7");
  EXPECT_EQ(j["Players"][0]["Score"], 1);
  // A finished request must no longer be counted.
  EXPECT_EQ(http.InFlight(), 0u);
}

TEST_F(Https, HeadersAndBodyGoOutAsGiven) {
  // Holds escaped quotes and characters of more than one byte, and is compared below byte for
  // byte, so any re-encoding on the way would show.
  const std::string body = "{\"name\":\"Zoë \\\"Q\\\" Ольга\"}";
  std::vector<HttpHeader> headers = Bearer("zoe.c2VjcmV0");
  headers.push_back({"Content-Type", "application/json"});
  Task<HttpResponse> post = http.Post(faults.Url("/echo"), headers, body);
  ASSERT_TRUE(Await(post).Succeeded());
  Task<HttpResponse> plainPost = http.Post(faults.Url("/echo"), {}, "x");
  ASSERT_TRUE(Await(plainPost).Succeeded());
  ASSERT_TRUE(Fetch(faults.Url("/echo"), Bearer("zoe.c2VjcmV0")).Succeeded());

  const auto received = faults.received();
  // Each request was awaited before the next was sent, so the order is fixed: a POST with a type,
  // a bare POST, a GET. The assert stops the test before the indexing below could run past the
  // end.
  ASSERT_EQ(received.size(), 3u);
  const auto& p = received[0];
  EXPECT_EQ(p.method, "POST");
  EXPECT_EQ(p.body, body);
  EXPECT_EQ(p.headers.find("Authorization")->second, "Bearer zoe.c2VjcmV0");
  EXPECT_EQ(p.headers.find("Content-Type")->second, "application/json");
  // An Expect header would ask the server for leave before the body is sent and could cost an
  // extra round trip.
  EXPECT_EQ(p.headers.count("Expect"), 0u);
  EXPECT_EQ(received[1].headers.count("Content-Type"), 0u);  // no form type made up for a bare POST
  EXPECT_EQ(received[2].method, "GET");
  EXPECT_EQ(received[2].body, "");
  EXPECT_EQ(received[2].headers.find("Authorization")->second, "Bearer zoe.c2VjcmV0");
}

TEST_F(Https, EveryAnswerComesBackAsTextWithItsStatusAndRedirectsAreNotFollowed) {
  struct Case {
    std::string url;
    HttpError error;
    int status;
    bool succeeded;
    std::string body;
  };
  // An answer with a failing status is not a transport error: 500 and 401 keep HttpError::None,
  // and only Succeeded() turns false. The redirect and the oversized answer do set an error, yet
  // they keep the status that arrived.
  const Case cases[] = {
      {faults.Url("/fail"), HttpError::None, 500, false, R"({"error":"boom"})"},
      {faults.Url("/empty"), HttpError::None, 200, true, ""},
      {faults.Url("/html"), HttpError::None, 200, true, "<html>maintenance</html>"},
      {server.Url("/get_competition_progress"), HttpError::None, 401, false,
       R"({"error":"unknown or missing token"})"},
      {faults.Url("/redirect"), HttpError::Redirect, 302, false, ""},
      {faults.Url("/big"), HttpError::TooLarge, 200, false, ""},
  };
  for (const Case& c : cases) {
    const HttpResponse r = Fetch(c.url, Bearer("nobody.eA"));
    EXPECT_EQ(r.error, c.error) << c.url << ": " << r.message;
    EXPECT_EQ(r.status, c.status) << c.url;
    EXPECT_EQ(r.Succeeded(), c.succeeded) << c.url;
    // The body of an oversized answer is left unchecked, so the test does not fix how much of it
    // is kept.
    EXPECT_EQ(c.error == HttpError::TooLarge || r.body == c.body, true) << c.url << ": " << r.body;
  }
  EXPECT_EQ(faults.landings(), 0);
}

TEST_F(Https, OnlyCertificatesTrustedForTheHostAreAccepted) {
  TempDir other;
  // Names the right hosts but is not the certificate the server presents, so a match of names
  // alone must not be enough.
  competition::WriteSelfSignedCertificate(other.File("c.pem"), other.File("k.pem"), {"localhost", "127.0.0.1"});
  competition::WriteSelfSignedCertificate(other.File("elsewhere.pem"), other.File("elsewhere-key.pem"),
                                          {"example.test"});
  FaultServer elsewhere(other.File("elsewhere.pem"), other.File("elsewhere-key.pem"));
  struct Case {
    const char* what;
    std::string trusted;
    std::string url;
  };
  const Case cases[] = {
      {"a self-signed server and the system's authorities", "", server.Url("/get_competition_progress")},
      {"another certificate trusted", other.File("c.pem"), server.Url("/get_competition_progress")},
      {"a trusted certificate for another host", other.File("elsewhere.pem"), elsewhere.Url("/empty")},
      {"a trusted file that does not exist", other.File("missing.pem"), server.Url("/get_competition_progress")},
  };
  for (const Case& c : cases) {
    http.SetSettings(Trusting(c.trusted));
    const HttpResponse r = Fetch(c.url);
    // The missing file has to end the same way as the others, and not fall back to accepting the
    // peer.
    EXPECT_EQ(r.error, HttpError::Certificate) << c.what << ": " << r.message;
    EXPECT_FALSE(r.Succeeded()) << c.what;
  }
  http.SetSettings(Trusting(other.File("elsewhere.pem")));
  // faults presents server's certificate, which is not trusted at this point; restoring the trust
  // below makes the same address succeed with the same client.
  EXPECT_EQ(Fetch(faults.Url("/empty")).error, HttpError::Certificate);  // settings reach later requests
  http.SetSettings(Trusting(server.certFile()));
  EXPECT_TRUE(Fetch(faults.Url("/empty")).Succeeded());
}

TEST_F(Https, SilentPeersTimeOutAndBrokenConnectionsFail) {
  HttpSettings quick = Trusting(server.certFile());
  // The silent listener accepts the connection but never answers the TLS handshake, so its request
  // may fail after this shorter limit. /hang completes the handshake and has to run into the total
  // of 600 ms.
  quick.connectTimeout = 300ms;
  quick.totalTimeout = 600ms;
  http.SetSettings(quick);
  RawListener silent(RawListener::Mode::Silent);
  RawListener reset(RawListener::Mode::Reset);
  struct Case {
    const char* what;
    std::string url;
    // A reset can arrive while the connection is being set up or once data is moving, so more than
    // one error may be right.
    std::vector<HttpError> errors;
    std::chrono::milliseconds atLeast;
  };
  const Case cases[] = {
      {"no TLS handshake", silent.Url("/"), {HttpError::Timeout}, 300ms},
      {"no answer", faults.Url("/hang"), {HttpError::Timeout}, 600ms},
      {"a reset connection", reset.Url("/"), {HttpError::ConnectFailed, HttpError::Transfer}, 0ms},
      {"nothing listening", "https://127.0.0.1:" + std::to_string(RawListener::ClosedPort()) + "/",
       {HttpError::ConnectFailed}, 0ms},
  };
  for (const Case& c : cases) {
    const auto started = std::chrono::steady_clock::now();
    const HttpResponse r = Fetch(c.url);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_NE(std::find(c.errors.begin(), c.errors.end(), r.error), c.errors.end())
        << c.what << ": " << ToString(r.error) << " " << r.message;
    EXPECT_FALSE(r.Succeeded()) << c.what;
    // The lower bound shows that the timeout was really waited for. The upper one, 3 s, is well
    // below the 10 s for which /hang holds its answer, so it must be the client that gave up.
    EXPECT_GE(took, c.atLeast) << c.what;
    EXPECT_LT(took, 3s) << c.what;
  }
}

TEST_F(Https, UnsafeRequestsAreRefusedBeforeAnythingIsSent) {
  struct Case {
    const char* what;
    std::string url;
    std::vector<HttpHeader> headers;
  };
  // A line break ends a header line, so the value "Bearer a\r\nX-Injected: 1" would go out as two
  // headers. Spaces and colons are not allowed in a header name, as the colon is what separates it
  // from the value.
  const Case cases[] = {
      {"plain http", "http://127.0.0.1:" + std::to_string(server.port()) + "/get_competition_progress", {}},
      {"not an address", "no address", {}},
      {"a line break in a value", faults.Url("/echo"), {{"Authorization", "Bearer a\r\nX-Injected: 1"}}},
      {"a space in a name", faults.Url("/echo"), {{"Bad Name", "v"}}},
      {"a colon in a name", faults.Url("/echo"), {{"X:Y", "v"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Fetch(c.url, c.headers).error, HttpError::InvalidRequest) << c.what;
  // The three header cases aim at /echo, which records each request it gets, so an empty list
  // shows that they were refused before sending.
  EXPECT_TRUE(faults.received().empty());
}

TEST_F(Https, ACancelledRequestEndsItsTaskAtTheNextFrameAndIsDropped) {
  CancellationTokenSource cts;
  Task<HttpResponse> task = http.Get(faults.Url("/hang"), {}, cts.Token());
  // A few frames with the request still open show that it does not end by itself before it is
  // cancelled.
  engine.RunFrames(3);
  EXPECT_EQ(http.InFlight(), 1u);
  cts.Cancel();
  // Cancel does not resume the task on the spot; that waits for the next frame, like any other
  // result.
  EXPECT_FALSE(task.IsCompleted());
  engine.Frame();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_EQ(http.InFlight(), 0u);

  Task<HttpResponse> late = http.Get(faults.Url("/empty"), {}, cts.Token());
  // Checked without running a frame: with a cancelled token the task is already over when Get
  // returns.
  EXPECT_TRUE(late.IsCanceled());  // an already cancelled token sends nothing
  EXPECT_TRUE(Fetch(faults.Url("/empty")).Succeeded());
}

TEST_F(Https, StoppingTheClientEndsItsRequests) {
  Task<HttpResponse> hanging = http.Get(faults.Url("/hang"));
  engine.RunFrames(3);
  http.Shutdown();
  // Tasks are not abandoned by Shutdown: a request that was open, and one made afterwards, both
  // end with an error the caller can read.
  EXPECT_EQ(Await(hanging).error, HttpError::Shutdown);
  EXPECT_EQ(Fetch(faults.Url("/empty")).error, HttpError::Shutdown);
}

TEST_F(Https, TheLogNamesMethodAddressAndOutcomeButNeverHeadersOrQuery) {
  log::LogCapture capture;
  const std::string token = "ana-7.c2VjcmV0LXRva2VuLTEyMw";
  // The query carries a marker, key=abc, that the checks below look for. The player has not joined
  // yet, so the answer is a 401.
  Fetch(server.Url("/get_competition_progress?player=ana&key=abc"), Bearer(token));
  std::vector<HttpHeader> headers = Bearer(token);
  Task<HttpResponse> post = http.Post(server.Url("/start_competition"), headers, R"({"avatar":"1","frame":"1","name":"Ana"})");
  Await(post);
  // The default settings no longer name the server's certificate, so the next request fails and
  // produces the third kind of log line.
  http.SetSettings(HttpSettings{});
  Fetch(server.Url("/get_competition_progress"), Bearer(token));

  const std::string base = "https://127.0.0.1:" + std::to_string(server.port());
  EXPECT_TRUE(capture.Contains("HTTP GET " + base + "/get_competition_progress -> 401"));
  EXPECT_TRUE(capture.Contains("HTTP POST " + base + "/start_competition -> 200"));
  EXPECT_TRUE(capture.Contains("HTTP GET " + base + "/get_competition_progress failed"));
  for (const std::string& line : capture.lines()) {
    // Searches for the beginning of the token's second part, so a token that was cut short in the
    // log would be caught as well.
    EXPECT_EQ(line.find("c2VjcmV0"), std::string::npos) << line;
    EXPECT_EQ(line.find("key=abc"), std::string::npos) << line;
    EXPECT_EQ(line.find("Authorization"), std::string::npos) << line;
  }
}

}  // namespace

namespace {

// The url is copied into the coroutine, but error points at the caller's variable, which has to
// outlive the task because it is written when the request ends.
Task<void> AwaitEnd(HttpClient& http, std::string url, HttpError* error) {
  HttpResponse r = co_await http.Get(url);
  *error = r.error;
}

TEST(HttpsShutdown, AnEngineThatStopsWithARequestInFlightEndsItsTask) {
  LoopbackServer server;
  FaultServer faults{server.certFile(), server.dir().File("server-key.pem")};
  HttpError error = HttpError::None;
  {
    // The inner scope destroys the engine while /hang is still open. The servers and error are
    // declared outside it, so they are still alive when the task is resumed during that shutdown.
    Engine engine;
    HttpClient& http = engine.AddSystem<HttpClient>(engine.mainThread(), Trusting(server.certFile()));
    // Nobody awaits this task, so the value written to error is the only sign that it was resumed
    // and not just dropped.
    AwaitEnd(http, faults.Url("/hang"), &error).Forget();
    engine.RunFrames(3);
  }
  EXPECT_EQ(error, HttpError::Shutdown);
}

}  // namespace
