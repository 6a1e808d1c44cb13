// The three requests to the competition server, the standings cache and the connection.

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <functional>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/services/Cloud.h"
#include "engine/services/Services.h"
#include "engine/tasks/Waits.h"
#include "events/CompetitionService.h"
#include "game/LumoraAnalytics.h"
#include "game/StoredKeys.h"

namespace {

using eng::net::HttpMethod;
using eng::net::HttpResponse;

// The time in UTC ticks, so the cache's age does not depend on the device's time zone.
std::int64_t UtcTicks() { return eng::UtcCalendar(eng::Engine::Get().clock().UtcNow()).ticks(); }

// Reads a stored tick count strictly, so a damaged value counts as no cache time instead of as
// some number. Outer spaces and one plus sign are accepted, the latter skipped by hand because
// from_chars refuses it: " +42 " gives 42, while "", "+", "42x" and a number too large for 64 bits
// give nothing.
std::optional<std::int64_t> ParseTicks(std::string text) {
  size_t a = 0, b = text.size();
  while (a < b && std::isspace(static_cast<unsigned char>(text[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(text[b - 1]))) --b;
  if (a < b && text[a] == '+') ++a;
  std::int64_t n = 0;
  auto [p, ec] = std::from_chars(text.data() + a, text.data() + b, n);
  if (a == b || ec != std::errc() || p != text.data() + b) return std::nullopt;
  return n;
}

// Wraps a request that never left the device as a failed response, so callers handle it in the
// same branch as a network failure.
HttpResponse NotSent(std::string why) {
  HttpResponse r;
  r.error = eng::net::HttpError::InvalidRequest;
  r.message = std::move(why);
  return r;
}

// The log text for a failed response: the transport error if there was one, else the HTTP status
// the server gave.
std::string Outcome(const HttpResponse& r) {
  if (r.error != eng::net::HttpError::None) return std::string(eng::net::ToString(r.error)) + " " + r.message;
  return "status " + std::to_string(r.status);
}

}  // namespace

// ---------------------------------------------------------------- connection

struct CompetitionConnection::StartInFlight {
  // Shared by the call that sends the start and the calls that wait for it. `result` must be set
  // before `done`, since waiters read it as soon as `done` is true.
  bool done = false;
  std::optional<CompetitionResponse> result;
};

CompetitionConnection::CompetitionConnection() = default;
// Defined here, where HttpClient is a complete type, which destroying the owned client needs.
CompetitionConnection::~CompetitionConnection() = default;

// May be called before or after the first request. Send puts the path straight behind the server
// URL, so trailing slashes are cut first: "host/api//" becomes "host/api".
void CompetitionConnection::Configure(Settings settings) {
  settings_ = std::move(settings);
  while (!settings_.serverUrl.empty() && settings_.serverUrl.back() == '/') settings_.serverUrl.pop_back();
  // A client that already exists is updated in place, starting from its own settings so that those
  // not named here keep their values. Without a client there is nothing to do: Http reads
  // settings_ when it creates one.
  if (http_) {
    eng::net::HttpSettings s = http_->settings();
    s.trustedCertificates = settings_.trustedCertificates;
    s.connectTimeout = settings_.connectTimeout;
    s.totalTimeout = settings_.totalTimeout;
    http_->SetSettings(s);
  }
}

// Creates the client on first use and returns the same one from then on. The server URL is not
// part of it; Send reads that anew for each request.
eng::net::HttpClient& CompetitionConnection::Http() {
  if (!http_) {
    eng::net::HttpSettings s;
    s.trustedCertificates = settings_.trustedCertificates;
    s.connectTimeout = settings_.connectTimeout;
    s.totalTimeout = settings_.totalTimeout;
    http_ = std::make_unique<eng::net::HttpClient>(eng::Engine::Get().mainThread(), s);
  }
  return *http_;
}

// With no request made there is no client to stop. The client is kept after the shutdown, so a
// later Http call returns the stopped one and does not create another.
void CompetitionConnection::Shutdown() {
  if (http_) http_->Shutdown();
}

// ---------------------------------------------------------------- requests

std::string CompetitionService::AccessToken() { return eng::Services::Get().cloud().AccessToken(); }
std::string CompetitionService::PlayerId() { return eng::Services::Get().cloud().PlayerId(); }

// The common path of all three requests. The strings are taken by value because the coroutine can
// still need them after the caller's own are gone. Both checks come before Http, so a missing
// server or sign-in does not even create the client.
eng::Task<HttpResponse> CompetitionService::Send(HttpMethod method, std::string path, std::string token,
                                                 std::string body, eng::CancellationToken cancellationToken) {
  CompetitionConnection& connection = CompetitionConnection::Get();
  if (connection.settings().serverUrl.empty()) co_return NotSent("no competition server is set");
  if (token.empty()) co_return NotSent("not signed in");
  eng::net::HttpRequest request;
  request.method = method;
  request.url = connection.settings().serverUrl + path;
  request.headers.push_back({"Authorization", "Bearer " + token});
  // The body is sent with a POST only; the GET callers pass an empty one.
  if (method == HttpMethod::Post) {
    request.headers.push_back({"Content-Type", "application/json"});
    request.body = std::move(body);
  }
  co_return co_await connection.Http().Send(std::move(request), cancellationToken);
}

eng::Task<std::optional<CompetitionResponse>> CompetitionService::GetCompetitionProgress(
    std::string token, eng::CancellationToken cancellationToken) {
  std::optional<CompetitionResponse> result;
  try {
    // Time and data are only useful as a pair; if either is missing the standings are fetched.
    if (StoredKeys::CompetitionCacheTime.Has() && StoredKeys::CompetitionCacheData.Has()) {
      // The cache is fresh when its time lies after now - life and no later than now + ahead. With
      // now at 1000 s, a life of 60 s and a tolerance of 5 s, times from just over 940 up to 1005
      // are used and 940 itself is stale.
      const std::int64_t now = UtcTicks();
      const std::int64_t life = CacheLiveTimeSeconds * eng::DateTime::kTicksPerSecond;
      const std::int64_t ahead = CacheFutureToleranceSeconds * eng::DateTime::kTicksPerSecond;
      // A cache time far ahead of the clock (the clock was set back) is stale, not fresh for ever.
      if (std::optional<std::int64_t> cached = ParseTicks(StoredKeys::CompetitionCacheTime.Get());
          cached && *cached <= now + ahead && *cached > now - life) {
        // A hit returns without a request. Data that no longer parses is not an error: `result`
        // stays empty and the code goes on to fetch.
        if ((result = ParseCompetitionResponse(StoredKeys::CompetitionCacheData.Get()))) co_return result;
        eng::log::Warn("competitions: the cached standings cannot be read; they are fetched");
      }
    }
    const HttpResponse r = co_await Send(HttpMethod::Get, GetCompetitionProgressPath, std::move(token), "", cancellationToken);
    if (!r.Succeeded()) {
      eng::log::Warn("competitions: the standings request failed ({})", Outcome(r));
      co_return std::nullopt;
    }
    std::string error;
    result = ParseCompetitionResponse(r.body, &error);
    if (!result) {
      eng::log::Warn("competitions: the standings answer is no record ({})", error);
      co_return std::nullopt;
    }
    // Only an answer that reads as a record is cached.
    StoredKeys::CompetitionCacheTime.Set(std::to_string(UtcTicks()));
    // The raw body is stored, not the parsed record, so a later hit goes through the same parser.
    // The time above is read after the answer came, so the request's duration does not shorten the
    // cache's life.
    StoredKeys::CompetitionCacheData.Set(r.body);
  } catch (const eng::OperationCanceledException&) {
    // A cancelled request ends quietly with no record, while other exceptions are logged. The
    // caller sees the same empty result in both cases.
    result.reset();
  } catch (const std::exception& e) {
    eng::log::Warn("competitions: the standings request failed ({})", e.what());
    result.reset();
  }
  co_return result;
}

eng::Task<std::optional<CompetitionResponse>> CompetitionService::StartCompetition(
    std::string token, std::string avatar, std::string frame, std::string name,
    eng::CancellationToken cancellationToken) {
  CompetitionConnection& connection = CompetitionConnection::Get();
  // A second start while one is on its way (a double tap) waits for that one's answer.
  if (std::shared_ptr<CompetitionConnection::StartInFlight> running = connection.start_; running && !running->done) {
    bool cancelled = false;
    // The lambda holds its own share of the state, so the waiter can still read it after the
    // sender has dropped it from the connection.
    std::function<bool()> answered = [running] { return running->done; };
    try {
      co_await eng::WaitUntil(answered, cancellationToken);
    } catch (const eng::OperationCanceledException&) {
      // Cancelling a waiter ends just its own wait; the request on its way goes on.
      cancelled = true;
    }
    if (cancelled) co_return std::nullopt;
    // The waiter gets whatever the first call got, including no record after a failure. Its own
    // avatar, frame and name are not sent.
    co_return running->result;
  }
  auto state = std::make_shared<CompetitionConnection::StartInFlight>();
  // Stored before the first suspension, so a second call made during the request finds it.
  connection.start_ = state;
  // SendStart turns its exceptions into an empty result. That matters here: if one escaped, `done`
  // would stay false and the waiters would not be released.
  std::optional<CompetitionResponse> result =
      co_await SendStart(std::move(token), std::move(avatar), std::move(frame), std::move(name), cancellationToken);
  state->result = result;
  state->done = true;
  // The connection is looked up again because it may be gone after the await, and it is cleared
  // only if it still holds this call's state, so a newer start is not dropped.
  if (CompetitionConnection* c = eng::Engine::Get().GetSystem<CompetitionConnection>(); c && c->start_ == state)
    c->start_.reset();
  co_return result;
}

eng::Task<std::optional<CompetitionResponse>> CompetitionService::SendStart(std::string token, std::string avatar,
                                                                           std::string frame, std::string name,
                                                                           eng::CancellationToken cancellationToken) {
  std::optional<CompetitionResponse> result;
  try {
    nlohmann::ordered_json body;
    body["avatar"] = avatar;
    body["frame"] = frame;
    body["name"] = name;
    // With the replace handler, invalid UTF-8 in a player's name becomes a replacement character;
    // the default handler would throw and no start would be sent.
    std::string text = body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    const HttpResponse r = co_await Send(HttpMethod::Post, StartCompetitionPath, std::move(token), std::move(text),
                                         cancellationToken);
    if (!r.Succeeded()) {
      eng::log::Warn("competitions: the start request failed ({})", Outcome(r));
      co_return std::nullopt;
    }
    // Counted as soon as the server reports success and before the body is read, so a start whose
    // answer does not parse is still counted.
    LumoraAnalytics::SetCompetitionStartLevel(StoredKeys::NextLevel());
    LumoraAnalytics::IncreaseCompetitionStage();
    std::string error;
    result = ParseCompetitionResponse(r.body, &error);
    if (!result) eng::log::Warn("competitions: the start answer is no record ({})", error);
  } catch (const eng::OperationCanceledException&) {
    result.reset();
  } catch (const std::exception& e) {
    eng::log::Warn("competitions: the start request failed ({})", e.what());
    result.reset();
  }
  co_return result;
}

// Asks the server directly: the standings cache is neither read nor written. The overload that
// takes a record is the one that applies an answer.
eng::Task<std::optional<CompetitionResponse>> CompetitionService::UpdateCompetitionProgress(
    std::string token, eng::CancellationToken cancellationToken) {
  std::optional<CompetitionResponse> result;
  try {
    const HttpResponse r = co_await Send(HttpMethod::Get, UpdateCompetitionProgressPath, std::move(token), "",
                                         cancellationToken);
    if (!r.Succeeded()) {
      eng::log::Warn("competitions: the progress request failed ({})", Outcome(r));
      co_return std::nullopt;
    }
    std::string error;
    result = ParseCompetitionResponse(r.body, &error);
    if (!result) {
      eng::log::Warn("competitions: the progress answer is no record ({})", error);
      co_return std::nullopt;
    }
    const std::string id = PlayerId();
    // The score reported is that of the entry with the player's own id; with no id, or no such
    // entry, it stays 0.
    int score = 0;
    for (const PlayerCompetitionData& p : result->Players)
      if (!id.empty() && p.Id == id) {
        score = p.Score;
        break;
      }
    LumoraAnalytics::CompetitionProgress(score);
  } catch (const eng::OperationCanceledException&) {
    result.reset();
  } catch (const std::exception& e) {
    eng::log::Warn("competitions: the progress request failed ({})", e.what());
    result.reset();
  }
  co_return result;
}

// Joins in a fixed order: the record is applied, then the competition is marked as started, then
// the keys are saved. A failed start returns before any of this, so the stored state stays as it
// was.
eng::Task<bool> CompetitionService::JoinCompetition(std::string avatar, std::string frame, std::string name,
                                                    eng::CancellationToken cancellationToken) {
  std::optional<CompetitionResponse> record =
      co_await StartCompetition(AccessToken(), std::move(avatar), std::move(frame), std::move(name), cancellationToken);
  if (!record) co_return false;
  UpdateCompetitionProgress(*record);
  SetCompetitionStarted();
  StoredKeys::Save();
  eng::log::Info("competitions: joined a competition of {} players", record->PlayersCount);
  co_return true;
}

// Applies the standings from the cache or the server alike, so true means a record was applied,
// not that the server was asked.
eng::Task<bool> CompetitionService::RefreshCompetitionProgress(eng::CancellationToken cancellationToken) {
  std::optional<CompetitionResponse> record = co_await GetCompetitionProgress(AccessToken(), cancellationToken);
  if (!record) co_return false;
  UpdateCompetitionProgress(*record);
  co_return true;
}
