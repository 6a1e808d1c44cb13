#pragma once
// The three routes over HTTPS (cpp-httplib on OpenSSL):
//   POST /start_competition            body {"avatar":"..","frame":"..","name":".."}
//   GET  /update_competition_progress  one step of progress
//   GET  /get_competition_progress     the standings
// each with "Authorization: Bearer <token>". A success answers 200 with the standings (Standings.h);
// otherwise a JSON {"error":".."} with 400 (bad body), 401 (token), 404 (no competition joined),
// 405 (wrong method), 409 (start outside a window), 413 (body too large) or 500. Each request is
// logged as method, path and status; tokens never are.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/Rules.h"
#include "server/Service.h"

namespace competition {

using ClockFn = std::function<Millis()>;
using LogFn = std::function<void(std::string_view line)>;

Millis SystemNow();
// One line on standard error with the UTC time in front.
void LogToStderr(std::string_view line);

struct ServerSettings {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free port
  std::string certFile;
  std::string keyFile;
  std::size_t threads = 32;         // connections served at once; others wait their turn
  std::size_t keepAliveRequests = 100;  // requests on one connection before it is closed
  std::size_t maxBodyBytes = 16 * 1024;
};

class HttpsServer {
 public:
  // Throws std::runtime_error when the certificate or key cannot be used.
  HttpsServer(Service& service, ServerSettings settings, ClockFn clock = SystemNow, LogFn log = LogToStderr);
  ~HttpsServer();
  HttpsServer(const HttpsServer&) = delete;
  HttpsServer& operator=(const HttpsServer&) = delete;

  // Opens the listening socket and returns its port. Throws std::runtime_error.
  int Bind();
  // Serves until Stop(); call after Bind().
  void Run();
  // Safe from any thread, before, during or after Run().
  void Stop();

  int port() const;
  std::string Address() const;  // https://host:port

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace competition
