// The competition server and the game's HTTPS client on loopback: one standings request round trip
// (bare, and through the game's competition client), and the server's throughput under 200
// concurrent clients.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Settings.h"
#include "events/CompetitionService.h"
#include "game/StoredKeys.h"
#include "tests/server/LoopbackServer.h"

namespace {

competition::Rules EveryDay() {
  competition::Rules r;
  r.days.fill(true);
  return r;
}

std::unique_ptr<httplib::SSLClient> Client(const testing_support::LoopbackServer& server) {
  auto c = std::make_unique<httplib::SSLClient>("127.0.0.1", server.port());
  c->set_ca_cert_path(server.certFile().c_str());
  c->enable_server_certificate_verification(true);
  c->set_keep_alive(true);
  c->set_read_timeout(std::chrono::seconds(10));
  return c;
}

bool Join(httplib::SSLClient& c, const std::string& token) {
  const httplib::Headers auth{{"Authorization", "Bearer " + token}};
  auto r = c.Post("/start_competition", auth, R"({"avatar":"1","frame":"2","name":"Bench"})", "application/json");
  return r && r->status == 200;
}

// From sending the request to the awaiting task resuming on the main thread, the connection kept
// open between requests as the game's client keeps it.
void BM_StandingsRoundTrip(benchmark::State& state) {
  eng::log::SetMinimumLevel(eng::log::Level::Warn);  // a line per request would be timed too
  testing_support::LoopbackServer server(EveryDay());
  if (!Join(*Client(server), "bench.dG9rZW4")) return state.SkipWithError("cannot join");
  eng::Engine engine;
  eng::net::HttpSettings settings;
  settings.trustedCertificates = server.certFile();
  auto& http = engine.AddSystem<eng::net::HttpClient>(engine.mainThread(), settings);
  const std::string url = server.Url("/get_competition_progress");
  const std::vector<eng::net::HttpHeader> auth{{"Authorization", "Bearer bench.dG9rZW4"}};
  for (auto _ : state) {
    eng::Task<eng::net::HttpResponse> task = http.Get(url, auth);
    while (!task.IsCompleted()) engine.Frame();
    if (!task.GetResult().Succeeded()) return state.SkipWithError("request failed");
  }
}
BENCHMARK(BM_StandingsRoundTrip)->Unit(benchmark::kMicrosecond);

// The same round trip through the game's competition client: the request, the answer read as a
// record and the cache written. The cache time is dropped before each request, so every one goes
// to the server.
void BM_CompetitionClientStandings(benchmark::State& state) {
  eng::log::SetMinimumLevel(eng::log::Level::Warn);
  testing_support::LoopbackServer server(EveryDay());
  if (!Join(*Client(server), "bench.dG9rZW4")) return state.SkipWithError("cannot join");
  eng::Engine engine;
  eng::Prefs().Open(":memory:");
  CompetitionConnection::Settings settings;
  settings.serverUrl = server.Url("");
  settings.trustedCertificates = server.certFile();
  CompetitionConnection::Get().Configure(settings);
  for (auto _ : state) {
    StoredKeys::CompetitionCacheTime.Delete();
    eng::Task<std::optional<CompetitionResponse>> task = CompetitionService::GetCompetitionProgress("bench.dG9rZW4");
    while (!task.IsCompleted()) engine.Frame();
    if (!task.GetResult()) return state.SkipWithError("no record");
  }
}
BENCHMARK(BM_CompetitionClientStandings)->Unit(benchmark::kMicrosecond);

// 200 players, each on a connection of its own, fetch their standings and report a win in nine to
// one for ten seconds.
void BM_ServerUnder200ConcurrentClients(benchmark::State& state) {
  constexpr int kClients = 200;
  testing_support::LoopbackServer server(EveryDay());
  for (int i = 0; i < kClients; ++i)
    if (!Join(*Client(server), "p" + std::to_string(i) + ".dG9rZW4")) return state.SkipWithError("cannot join");
  for (auto _ : state) {
    std::atomic<long> done{0}, failed{0};
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::seconds(10);
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i) {
      clients.emplace_back([&, i] {
        testing_support::BlockSigpipe();
        auto c = Client(server);
        const httplib::Headers auth{{"Authorization", "Bearer p" + std::to_string(i) + ".dG9rZW4"}};
        for (long n = 0; std::chrono::steady_clock::now() < deadline; ++n) {
          auto r = c->Get(n % 10 == 9 ? "/update_competition_progress" : "/get_competition_progress", auth);
          ++(r && r->status == 200 ? done : failed);
        }
      });
    }
    for (std::thread& t : clients) t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["requests_per_second"] = static_cast<double>(done) / seconds;
    state.counters["errors"] = static_cast<double>(failed);
  }
}
BENCHMARK(BM_ServerUnder200ConcurrentClients)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
