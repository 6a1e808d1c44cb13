/*
 * Runs the server executable as a child process and judges it from outside: by exit status,
 * output, the files it leaves and its answers over HTTPS. ServerProcess starts the child and keeps
 * the reading ends of two pipes; the listening line on standard output yields the port, and
 * requests can be sent only after that. A run is ended with Terminate, Wait and Errors in that
 * order, because Errors reads until the pipe closes. The restart test starts two processes in turn
 * on one data folder.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "server/LoopbackServer.h"

extern char** environ;

using testing_support::TempDir;

namespace {

// The server executable with its standard output and error read through pipes.
class ServerProcess {
 public:
  explicit ServerProcess(const std::vector<std::string>& args) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    std::vector<std::string> all{COMPETITION_SERVER_EXECUTABLE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of `all`, so that vector must stay alive and unchanged
    // until posix_spawn has returned.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent kept a writing end open, Errors would never see end of file, even after the
    // child had exited.
    close(out[1]);
    close(err[1]);
    out_ = out[0];
    err_ = err[0];
    if (rc != 0) throw std::runtime_error("cannot start the server");
  }
  ~ServerProcess() {
    // Wait leaves pid_ at -1, and kill with -1 signals every process the user may signal, so a
    // child already reaped is skipped.
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      Wait();
    }
    close(out_);
    close(err_);
  }

  // The first line of standard output, waiting at most ten seconds.
  std::optional<std::string> FirstLine() {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      // Slices of 100 ms let the loop look at the deadline again while the child is silent.
      pollfd p{out_, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char c;
      // Reading single bytes leaves whatever follows the newline in the pipe. End of file before a
      // newline gives nullopt and drops the partial line.
      if (read(out_, &c, 1) != 1) return std::nullopt;
      if (c == '\n') return line;
      line += c;
    }
    return std::nullopt;
  }
  // Exit status once the process ended (-1 when it was killed by a signal).
  int Wait() {
    // Blocks without a time limit. Call it once, and Terminate only before it: afterwards pid_ is
    // -1, which no longer names this child.
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void Terminate() { kill(pid_, SIGTERM); }
  std::string Errors() {
    std::string all;
    char buf[4096];
    ssize_t n;
    while ((n = read(err_, buf, sizeof buf)) > 0) all.append(buf, static_cast<size_t>(n));
    return all;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  int err_ = -1;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(CompetitionServerProgram, RefusesABadCommandLineWithItsUsage) {
  // No list is a complete, valid command line; 70000, for one, lies above 65535, the highest TCP
  // port.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--port", "0"},
      {"--data-dir", "d"},
      {"--port", "seventy", "--data-dir", "d"},
      {"--port", "70000", "--data-dir", "d"},
      {"--port", "0", "--data-dir", "d", "--cert", "c.pem"},
      {"--port", "0", "--data-dir", "d", "--verbose"},
      {"--port"},
  };
  for (const auto& args : cases) {
    ServerProcess p(args);
    EXPECT_EQ(p.Wait(), 2);
    EXPECT_NE(p.Errors().find("usage: competition-server --port N --data-dir DIR"), std::string::npos);
  }
}

struct Started {
  // Stays 0 when no listening line came, so callers test for success with port > 0.
  int port = 0;
  std::string line;
};

Started AwaitListening(ServerProcess& p) {
  Started s;
  const std::optional<std::string> line = p.FirstLine();
  if (!line) return s;
  s.line = *line;
  const std::string prefix = "competition-server listening on https://127.0.0.1:";
  // rfind limited to position 0 is a prefix test; a line ending in ":54321" gives port 54321.
  if (line->rfind(prefix, 0) == 0) s.port = std::stoi(line->substr(prefix.size()));
  return s;
}

httplib::Result Request(int port, const std::string& cert, const std::string& method, const std::string& path,
                        const std::string& token) {
  httplib::SSLClient client("127.0.0.1", port);
  // The server's own certificate serves as the authority to verify against, so its file must exist
  // before the first request.
  client.set_ca_cert_path(cert.c_str());
  client.enable_server_certificate_verification(true);
  const httplib::Headers headers{{"Authorization", "Bearer " + token}};
  if (method == "POST")
    return client.Post(path.c_str(), headers, R"({"avatar":"0","frame":"3","name":"Kim"})", "application/json");
  return client.Get(path.c_str(), headers);
}

std::set<std::string> Ids(const nlohmann::json& standings) {
  std::set<std::string> ids;
  for (const auto& p : standings["Players"]) ids.insert(p["Id"].get<std::string>());
  return ids;
}

TEST(CompetitionServerProgram, PrintsItsAddressMakesItsCertificateOnceAndKeepsItsStateAcrossARestart) {
  TempDir dir;
  const std::string data = dir.File("data");
  const std::string config = dir.File("config.json");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // server reads it. With all seven days enabled, the real clock falls inside a window on any
  // weekday.
  std::ofstream(config) << R"({"competitionDaysEnabling":[true,true,true,true,true,true,true],)"
                           R"("competitionStartTime":"00:00","competitionMaxProgress":3})";
  const std::string cert = data + "/server-cert.pem";
  // The part before the dot comes back as the player's Id; the part after it must not appear in
  // the log.
  const std::string token = "kim-01.c2VjcmV0LXRva2Vu";
  const std::vector<std::string> args{"--port", "0", "--data-dir", data, "--config", config};

  std::string certBytes;
  std::set<std::string> field;
  {
    ServerProcess p(args);
    const Started s = AwaitListening(p);
    ASSERT_GT(s.port, 0) << s.line;
    certBytes = ReadFile(cert);
    EXPECT_NE(certBytes.find("BEGIN CERTIFICATE"), std::string::npos);
    struct stat st{};
    ASSERT_EQ(stat((data + "/server-key.pem").c_str(), &st), 0);
    // The mask drops the file type bits, leaving read and write for the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const httplib::Result start = Request(s.port, cert, "POST", "/start_competition", token);
    ASSERT_TRUE(start) << httplib::to_string(start.error());
    ASSERT_EQ(start->status, 200) << start->body;
    field = Ids(nlohmann::json::parse(start->body));
    const httplib::Result update = Request(s.port, cert, "GET", "/update_competition_progress", token);
    ASSERT_TRUE(update);
    EXPECT_EQ(update->status, 200);

    p.Terminate();
    // Status 0 shows that the server handled SIGTERM and exited by itself; death by the signal
    // would give -1.
    EXPECT_EQ(p.Wait(), 0);
    const std::string log = p.Errors();
    EXPECT_NE(log.find("POST /start_competition 200"), std::string::npos) << log;
    EXPECT_NE(log.find("GET /update_competition_progress 200"), std::string::npos) << log;
    EXPECT_EQ(log.find("c2VjcmV0LXRva2Vu"), std::string::npos) << log;
  }
  {
    ServerProcess p(args);
    const Started s = AwaitListening(p);
    ASSERT_GT(s.port, 0) << s.line;
    EXPECT_EQ(ReadFile(cert), certBytes);
    const httplib::Result get = Request(s.port, cert, "GET", "/get_competition_progress", token);
    ASSERT_TRUE(get);
    ASSERT_EQ(get->status, 200);
    const nlohmann::json j = nlohmann::json::parse(get->body);
    EXPECT_EQ(Ids(j), field);
    // -1 tells a missing player from one with score 0. The expected 1 comes from the single update
    // sent to the first process.
    int score = -1;
    for (const auto& player : j["Players"])
      if (player["Id"] == "kim-01") score = player["Score"];
    EXPECT_EQ(score, 1);
    p.Terminate();
    EXPECT_EQ(p.Wait(), 0);
  }
}

}  // namespace
