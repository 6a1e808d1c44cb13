#pragma once
// A competition server on an ephemeral loopback port inside the test process, with a certificate
// made for the test, its database in a temporary folder and a clock the test sets.

#include <pthread.h>
#include <signal.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/Certificate.h"
#include "server/HttpsServer.h"
#include "server/Rules.h"
#include "server/Service.h"
#include "server/Store.h"

namespace testing_support {

// Competition rules with a window on every day of the week.
inline competition::Rules EveryDayRules() {
  competition::Rules r;
  r.days.fill(true);
  return r;
}

// A folder of its own, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "match3-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Threads started after this keep SIGPIPE blocked: a TLS write to a peer that hung up fails instead
// of ending the test program.
inline void BlockSigpipe() {
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
}

// 2027-01-05 12:00 UTC, a Tuesday: the moment a window opens under the default rules.
constexpr competition::Millis kTuesdayNoon = 1'799'150'400'000LL;

class LoopbackServer {
 public:
  explicit LoopbackServer(competition::Rules rules = {}, competition::Millis now = kTuesdayNoon)
      : now_(now) {
    competition::EnsureCertificate(dir_.path().string());
    Open(rules);
  }
  ~LoopbackServer() { Close(); }

  // Stops and starts again on the same database and port, as a restarted server would.
  void Restart() {
    const competition::Rules rules = service_->rules();
    const int port = port_;
    Close();
    Open(rules, port);
  }

  void SetNow(competition::Millis t) { now_ = t; }
  competition::Millis now() const { return now_; }
  int port() const { return port_; }
  std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }
  std::string certFile() const { return dir_.File("server-cert.pem"); }
  const TempDir& dir() const { return dir_; }

  std::vector<std::string> LogLines() {
    std::lock_guard<std::mutex> lock(logMutex_);
    return log_;
  }

 private:
  void Open(const competition::Rules& rules, int port = 0) {
    store_ = std::make_unique<competition::Store>(dir_.File("competitions.sqlite3"));
    service_ = std::make_unique<competition::Service>(*store_, rules, 7);
    competition::ServerSettings s;
    s.port = port;
    s.certFile = dir_.File("server-cert.pem");
    s.keyFile = dir_.File("server-key.pem");
    server_ = std::make_unique<competition::HttpsServer>(
        *service_, s, [this] { return now_.load(); },
        [this](std::string_view line) {
          std::lock_guard<std::mutex> lock(logMutex_);
          log_.emplace_back(line);
        });
    port_ = server_->Bind();
    thread_ = std::thread([this] {
      BlockSigpipe();
      server_->Run();
    });
  }
  void Close() {
    server_->Stop();
    thread_.join();
    server_.reset();
    service_.reset();
    store_.reset();
  }

  TempDir dir_;
  std::atomic<competition::Millis> now_;
  std::unique_ptr<competition::Store> store_;
  std::unique_ptr<competition::Service> service_;
  std::unique_ptr<competition::HttpsServer> server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex logMutex_;
  std::vector<std::string> log_;
};

}  // namespace testing_support
