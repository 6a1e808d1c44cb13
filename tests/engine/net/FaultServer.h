/*
 * Each peer binds a port picked by the system in its constructor, serves from a thread of its own
 * and joins that thread in its destructor, so a test creates one and asks it for a Url.
 * FaultServer's handlers run away from the test thread and share the recorded requests, the
 * scripted replies and the release flag with it under one mutex. RawListener works a level lower,
 * on accepted sockets, and takes no part in TLS or HTTP.
 */
#pragma once
// Loopback peers that misbehave on purpose: an HTTPS server with scripted answers, and raw TCP
// listeners that never speak or reset every connection.

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "server/LoopbackServer.h"

namespace testing_support {

// Routes: /echo (GET, POST) keeps what it received; /redirect answers 302 to /landing; /hang never
// answers until released; /big sends 2 MiB; /empty an empty 200; /fail a 500; /html a 200 page.
// The `scripted` paths (GET, POST) keep what they received too and answer what Script() set for
// them last (200 with no body until then).
class FaultServer {
 public:
  struct Received {
    std::string method;
    httplib::Headers headers;
    std::string body;
    std::string path;
  };
  struct Reply {
    int status = 200;
    std::string body;
    bool hang = false;  // answers only once the server goes
    // With hang set as well, this delay starts only after the wait has ended.
    int delayMs = 0;
  };

  FaultServer(const std::string& certFile, const std::string& keyFile, std::vector<std::string> scripted = {})
      : server_(certFile.c_str(), keyFile.c_str()) {
    // Thrown before the thread starts, so there is nothing to join when construction fails.
    if (!server_.is_valid()) throw std::runtime_error("fault server: bad certificate");
    server_.set_tcp_nodelay(true);
    auto echo = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex_);
      received_.push_back({req.method, req.headers, req.body, req.path});
      res.set_content("ok", "text/plain");
    };
    auto script = [this](const httplib::Request& req, httplib::Response& res) {
      // Copied under the lock and used after it, so that the sleep below does not hold up other
      // handlers and a later Script() cannot change an answer under way.
      Reply reply;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        received_.push_back({req.method, req.headers, req.body, req.path});
        // Indexing the map creates a default Reply for a path that has no script yet, which is
        // where the plain 200 comes from.
        reply = replies_[req.path];
        // Waiting lets go of the mutex, so other requests are still served. The wait ends when the
        // destructor sets release_, or after 10 seconds at the latest.
        if (reply.hang) released_.wait_for(lock, std::chrono::seconds(10), [this] { return release_; });
      }
      if (reply.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
      res.status = reply.status;
      // Gives a scripted 3xx a target, so that a client which follows redirects would have
      // somewhere to go.
      if (reply.status >= 300 && reply.status < 400) res.set_header("Location", "/elsewhere");
      if (!reply.body.empty()) res.set_content(reply.body, "application/json");
    };
    for (const std::string& path : scripted) {
      server_.Get(path, script);
      server_.Post(path, script);
    }
    server_.Get("/echo", echo);
    server_.Post("/echo", echo);
    server_.Get("/redirect", [this](const httplib::Request&, httplib::Response& res) {
      res.set_redirect(Url("/landing"), 302);
    });
    server_.Get("/landing", [this](const httplib::Request&, httplib::Response& res) {
      // Stays at 0 as long as the client does not follow /redirect.
      ++landings_;
      res.set_content(R"({"PlayersCount":0})", "application/json");
    });
    server_.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock<std::mutex> lock(mutex_);
      released_.wait_for(lock, std::chrono::seconds(10), [this] { return release_; });
      res.set_content("late", "text/plain");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(2 << 20, 'x'), "text/plain");
    });
    server_.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    server_.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content(R"({"error":"boom"})", "application/json");
    });
    server_.Get("/html", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<html>maintenance</html>", "text/html");
    });
    // Binding happens on this thread and after the routes are set, so port_ is known, and Url()
    // usable, before the constructor returns; only the serving loop moves to the new thread. The
    // loop below then waits until the server really runs.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] {
      BlockSigpipe();
      server_.listen_after_bind();
    });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~FaultServer() {
    {
      // Setting the flag under the mutex keeps a handler from missing it between its check and its
      // wait. The waiters are woken before stop and join, because a hanging handler could
      // otherwise hold up the join until its 10 seconds ran out.
      std::lock_guard<std::mutex> lock(mutex_);
      release_ = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
  }

  std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }
  // Replaces the earlier reply for later requests; a handler that has already copied its reply
  // keeps the old one.
  void Script(const std::string& path, Reply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    replies_[path] = std::move(reply);
  }
  int landings() const { return landings_; }
  // Returns a copy, so the caller can walk through it while handlers go on adding requests.
  std::vector<Received> received() {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
  }

 private:
  httplib::SSLServer server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  std::vector<Received> received_;
  std::map<std::string, Reply> replies_;
  std::atomic<int> landings_{0};
};

// A TCP listener on loopback that accepts and then either says nothing or resets the connection.
class RawListener {
 public:
  // In both modes the TCP connection is accepted first, so the client fails later, while it waits
  // for an answer to its TLS handshake or when the reset arrives.
  enum class Mode { Silent, Reset };

  explicit RawListener(Mode mode) : mode_(mode) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which lets bind pick a free one; getsockname then writes the real number
    // back in network byte order, hence ntohs below.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd_, 16) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      throw std::runtime_error("raw listener");
    port_ = ntohs(a.sin_port);
    // Started last, in the body, so that fd_ is listening and held_, declared after thread_,
    // already exists when Accept uses them.
    thread_ = std::thread([this] { Accept(); });
  }
  ~RawListener() {
    // Accept notices the flag after at most one poll timeout. The join comes before the closing,
    // so that no other thread still uses fd_ or held_ by then.
    stop_ = true;
    thread_.join();
    for (int c : held_) close(c);
    close(fd_);
  }
  std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }

  // A loopback port with nothing listening on it.
  static int ClosedPort() {
    // Binds to let the system name a free port, then closes the socket without ever calling
    // listen.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
  }

 private:
  void Accept() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // The 20 ms timeout brings the loop back to stop_; a plain accept would block the
      // destructor's join until someone connected.
      if (poll(&p, 1, 20) <= 0) continue;
      const int c = accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      if (mode_ == Mode::Reset) {
        linger l{1, 0};  // close with a reset rather than a goodbye
        setsockopt(c, SOL_SOCKET, SO_LINGER, &l, sizeof l);
        close(c);
      } else {
        // Kept open until the destructor, since closing it would tell the client that the peer is
        // gone and end its wait early.
        held_.push_back(c);
      }
    }
  }

  Mode mode_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::vector<int> held_;
};

}  // namespace testing_support
