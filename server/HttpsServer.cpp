/*
 * Serves the competition service over HTTPS. Each route checks the bearer token, reads a profile
 * where one is needed, calls the service with the current time and turns its outcome into a status
 * and a JSON body; errors share one JSON form. The constructor loads the certificate and registers
 * the routes, Bind then takes the port, and Run blocks while serving until another thread calls
 * Stop. Requests are handled on a pool of worker threads, so the service, the clock and the log
 * function are called from several threads at once.
 */
#include "server/HttpsServer.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace competition {
namespace {

using nlohmann::json;

// Client text made fit for one log line: printable ASCII only, and short.
std::string Printable(std::string_view s) {
  std::string out;
  // Spaces, control characters and non-ASCII bytes become '?', so a line break in a request cannot
  // split a log entry. A path of 200 characters is cut to 80 plus the dots.
  for (char c : s.substr(0, 80)) out += (c > ' ' && c < 127) ? c : '?';
  if (s.size() > 80) out += "...";
  return out;
}

void Fail(httplib::Response& res, int status, std::string_view message) {
  res.status = status;
  res.set_content(json{{"error", message}}.dump(), "application/json");
  // HTTP requires a 401 answer to name the scheme the client should use.
  if (status == 401) res.set_header("WWW-Authenticate", "Bearer");
}

bool IsTokenChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '+' || c == '/' || c == '=';
}

// The token of "Authorization: Bearer <token>" (scheme in any letter case), if well formed.
std::optional<std::string> BearerToken(const httplib::Request& req) {
  // A repeated header is refused, since there would be no telling which of the tokens counts.
  if (req.get_header_value_count("Authorization") != 1) return std::nullopt;
  const std::string header = req.get_header_value("Authorization");
  // `v` only looks into `header`, which must outlive it; the token is copied on return.
  std::string_view v = header;
  constexpr std::string_view kScheme = "bearer ";
  if (v.size() <= kScheme.size()) return std::nullopt;
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(v[i])) != kScheme[i]) return std::nullopt;
  v.remove_prefix(kScheme.size());
  while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
  while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
  // Trimming may leave nothing, and a token longer than 1024 characters is turned down before its
  // characters are checked.
  if (v.empty() || v.size() > 1024) return std::nullopt;
  for (char c : v)
    if (!IsTokenChar(c)) return std::nullopt;
  return std::string(v);
}

// Avatar and frame indexes as the game sends them: decimal text, -1 for none.
bool IsIndexText(const std::string& s) {
  size_t digits = s.size();
  size_t i = 0;
  if (!s.empty() && s[0] == '-') {
    i = 1;
    --digits;
  }
  // Both "" and "-" have no digits and stop here, which also makes reading s[0] at the end valid.
  // "1000" fails with four digits, while "007" passes.
  if (digits < 1 || digits > 3) return false;
  for (; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  // The digit check lets "-12" through; this last test leaves "-1" as the one negative value.
  return s[0] != '-' || s == "-1";
}

// A display name: at most 64 characters (UTF-8 already checked by the parser), no control characters.
bool IsName(const std::string& s) {
  size_t chars = 0;
  for (unsigned char c : s) {
    if (c < 0x20 || c == 0x7f) return false;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so "é" takes two
    // bytes but counts as one.
    if ((c & 0xC0) != 0x80) ++chars;
  }
  return chars <= 64;
}

// Sets `error` whenever it returns nothing. Fields other than the three are ignored.
std::optional<Profile> ReadProfile(const std::string& body, std::string& error) {
  // The last argument turns exceptions off, so malformed text comes back as a discarded value and
  // is answered with 400 instead of reaching the exception handler as a 500.
  const json doc = json::parse(body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "the body must be a JSON object";
    return std::nullopt;
  }
  Profile p;
  for (auto [key, field] : {std::pair{"avatar", &p.avatar}, {"frame", &p.frame}, {"name", &p.name}}) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_string()) {
      error = std::string("\"") + key + "\" must be a string";
      return std::nullopt;
    }
    *field = it->get<std::string>();
  }
  if (!IsIndexText(p.avatar) || !IsIndexText(p.frame)) {
    error = "\"avatar\" and \"frame\" must be whole numbers from -1 to 999 in decimal text";
    return std::nullopt;
  }
  if (!IsName(p.name)) {
    error = "\"name\" must be at most 64 characters without control characters";
    return std::nullopt;
  }
  return p;
}

void Answer(httplib::Response& res, const Reply& reply) {
  switch (reply.outcome) {
    case Outcome::Ok:
      res.status = 200;
      res.set_content(ToJson(reply.standings), "application/json");
      return;
    case Outcome::Unauthorized: return Fail(res, 401, "unknown or missing token");
    case Outcome::NotJoined: return Fail(res, 404, "not in a competition");
    case Outcome::NoWindow: return Fail(res, 409, "no competition is running");
  }
}

}  // namespace

// Wall-clock milliseconds since the Unix epoch, so the value can jump when the system clock is
// set.
Millis SystemNow() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void LogToStderr(std::string_view line) {
  static std::mutex mutex;
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
  // Held for both the print and the flush, so lines from different worker threads do not mix. The
  // length is passed to the print because a string_view need not end in a null character.
  std::lock_guard<std::mutex> lock(mutex);
  std::fprintf(stderr, "%s %.*s\n", stamp, static_cast<int>(line.size()), line.data());
  std::fflush(stderr);
}

// Members are initialised in the order they are declared: `settings` has to stay above `server`,
// whose constructor reads the file names from it. `service` is a reference, so its owner must keep
// it alive longer than the server.
struct HttpsServer::Impl {
  Service& service;
  ServerSettings settings;
  ClockFn clock;
  LogFn log;
  httplib::SSLServer server;
  // Stays -1 until Bind has a port.
  int port = -1;
  std::atomic<bool> running{false};
  // Set by Stop and not cleared again, so a server that was stopped, even before Run, cannot be
  // run afterwards.
  std::atomic<bool> stopping{false};

  Impl(Service& s, ServerSettings st, ClockFn c, LogFn l)
      : service(s),
        settings(std::move(st)),
        clock(std::move(c)),
        log(std::move(l)),
        server(settings.certFile.c_str(), settings.keyFile.c_str()) {
    if (!server.is_valid())
      throw std::runtime_error("cannot serve with the certificate " + settings.certFile + " and key " +
                               settings.keyFile);
    const std::size_t threads = settings.threads;
    // The library deletes the pool it gets from here. The thread count is captured by value.
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    server.set_payload_max_length(settings.maxBodyBytes);
    server.set_read_timeout(5, 0);
    server.set_write_timeout(5, 0);
    server.set_keep_alive_timeout(2);
    server.set_keep_alive_max_count(settings.keepAliveRequests);
    server.set_tcp_nodelay(true);  // small answers go out at once, not after the peer's delayed ack
    server.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
      log(Printable(req.method) + " " + Printable(req.path) + " " + std::to_string(res.status));
    });
    // The reason goes to the log, while the client is told no more than "internal error".
    server.set_exception_handler([this](const httplib::Request&, httplib::Response& res, std::exception_ptr ep) {
      std::string what = "unknown error";
      try {
        if (ep) std::rethrow_exception(ep);
      } catch (const std::exception& e) {
        what = e.what();
      } catch (...) {
      }
      log("request failed: " + what);
      Fail(res, 500, "internal error");
    });
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
      // The library calls this for error statuses. An answer that already has a body came from a
      // handler above and keeps its own message; the rest get a JSON body here.
      if (!res.body.empty()) return;
      switch (res.status) {
        case 404: return Fail(res, 404, "no such route");
        case 413: return Fail(res, 413, "the body is too large");
        default: return Fail(res, res.status, "bad request");
      }
    });

    server.Post("/start_competition", [this](const httplib::Request& req, httplib::Response& res) {
      // The token is checked before the body, so a request lacking one gets 401 even if its
      // profile is malformed as well.
      const auto token = BearerToken(req);
      if (!token) return Fail(res, 401, "unknown or missing token");
      std::string error;
      const std::optional<Profile> profile = ReadProfile(req.body, error);
      if (!profile) return Fail(res, 400, error);
      Answer(res, service.Start(*token, *profile, clock()));
    });
    server.Get("/update_competition_progress", [this](const httplib::Request& req, httplib::Response& res) {
      const auto token = BearerToken(req);
      if (!token) return Fail(res, 401, "unknown or missing token");
      Answer(res, service.Update(*token, clock()));
    });
    server.Get("/get_competition_progress", [this](const httplib::Request& req, httplib::Response& res) {
      const auto token = BearerToken(req);
      if (!token) return Fail(res, 401, "unknown or missing token");
      Answer(res, service.Get(*token, clock()));
    });
    // The handlers keep the bare pointer, so `allowed` must live as long as the server; string
    // literals do.
    auto wrongMethod = [](const char* allowed) {
      return [allowed](const httplib::Request&, httplib::Response& res) {
        res.set_header("Allow", allowed);
        Fail(res, 405, std::string("use ") + allowed);
      };
    };
    // Without these routes a known path called with the wrong method would get 404 instead of 405
    // and the allowed method.
    server.Get("/start_competition", wrongMethod("POST"));
    server.Put("/start_competition", wrongMethod("POST"));
    server.Delete("/start_competition", wrongMethod("POST"));
    for (const char* path : {"/update_competition_progress", "/get_competition_progress"}) {
      server.Post(path, wrongMethod("GET"));
      server.Put(path, wrongMethod("GET"));
      server.Delete(path, wrongMethod("GET"));
    }
  }
};

HttpsServer::HttpsServer(Service& service, ServerSettings settings, ClockFn clock, LogFn log)
    : impl_(std::make_unique<Impl>(service, std::move(settings), std::move(clock), std::move(log))) {}

HttpsServer::~HttpsServer() { Stop(); }

// Has to succeed before Run, which listens on the socket bound here. Port 0 lets the system choose
// a free port, and the returned value is the real one.
int HttpsServer::Bind() {
  const ServerSettings& s = impl_->settings;
  if (s.port == 0) impl_->port = impl_->server.bind_to_any_port(s.host);
  else impl_->port = impl_->server.bind_to_port(s.host, s.port) ? s.port : -1;
  if (impl_->port <= 0)
    throw std::runtime_error("cannot listen on " + s.host + ":" + std::to_string(s.port));
  return impl_->port;
}

void HttpsServer::Run() {
  // A peer that hangs up while TLS writes to it raises SIGPIPE in the writing thread; the worker
  // threads inherit this thread's mask, so they keep it blocked and see the failed write instead.
  sigset_t pipe, old;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, &old);
  // `running` is set before `stopping` is read, and Stop does the reverse. Whichever way the
  // threads interleave, either Run sees the request and does not listen, or Stop sees Run and
  // waits for it.
  impl_->running = true;
  if (!impl_->stopping) impl_->server.listen_after_bind();
  impl_->running = false;
  // Gives the calling thread back its earlier signal mask.
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

void HttpsServer::Stop() {
  // May be called more than once, and without Run: `running` is then false and the wait ends at
  // once.
  impl_->stopping = true;
  // stop() only acts on a server that listens: wait for Run to get there, or to give up.
  while (impl_->running && !impl_->server.is_running()) std::this_thread::yield();
  impl_->server.stop();
}

int HttpsServer::port() const { return impl_->port; }

std::string HttpsServer::Address() const {
  const std::string& h = impl_->settings.host;
  const bool v6 = h.find(':') != std::string::npos;
  return "https://" + (v6 ? "[" + h + "]" : h) + ":" + std::to_string(impl_->port);
}

}  // namespace competition
