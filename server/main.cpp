// competition-server: the game's competition server. See Options.h for the command line and
// HttpsServer.h for what it answers.

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "server/Certificate.h"
#include "server/HttpsServer.h"
#include "server/Options.h"
#include "server/Rules.h"
#include "server/Service.h"
#include "server/Store.h"

using namespace competition;

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // An empty file passes this check and yields an empty string: inserting no characters sets
  // failbit on s, which str() does not look at.
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

int Serve(const Options& o, const sigset_t& stopSignals) {
  namespace fs = std::filesystem;
  fs::create_directories(o.dataDir);
  Rules rules;
  if (!o.configFile.empty()) rules = ReadRules(ReadFile(o.configFile));

  ServerSettings settings;
  settings.host = o.host;
  settings.port = o.port;
  settings.certFile = o.certFile;
  settings.keyFile = o.keyFile;
  // Only the certificate path decides: when it is empty, both paths come from EnsureCertificate,
  // including a key path set on its own.
  if (settings.certFile.empty()) {
    const CertificateFiles files = EnsureCertificate(o.dataDir);
    if (files.created) LogToStderr("made a self-signed certificate: " + files.cert);
    settings.certFile = files.cert;
    settings.keyFile = files.key;
  }

  Store store((fs::path(o.dataDir) / "competitions.sqlite3").string());
  // The first 32-bit draw is multiplied into both halves of the seed, then the second is XORed
  // into the low half. Draws 1 and 2 give a high half of 1 and a low half of 3.
  Service service(store, rules, std::random_device{}() * 0x100000001ULL ^ std::random_device{}());
  HttpsServer server(service, settings);
  // Binding comes before the thread starts, so an exception here unwinds without destroying a
  // joinable std::thread, which would terminate the process.
  server.Bind();

  std::thread stopper([&] {
    int sig = 0;
    // sigwait needs these signals blocked in every thread, which main arranges before calling
    // Serve.
    sigwait(&stopSignals, &sig);
    server.Stop();
  });
  std::printf("competition-server listening on %s\n", server.Address().c_str());
  // Run blocks, and stdout is fully buffered when it is not a terminal, so the line would
  // otherwise stay unseen.
  std::fflush(stdout);
  server.Run();
  // The thread has not been joined yet, so its handle is still valid even if it has already
  // returned after a real signal.
  pthread_kill(stopper.native_handle(), SIGTERM);  // wakes the stopper when Run ended by itself
  stopper.join();
  LogToStderr("stopped");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "competition-server: %s\n%s", e.what(), Usage().c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(Usage().c_str(), stdout);
    return 0;
  }
  // SIGINT and SIGTERM stop the server through the stopper thread; every thread inherits the mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // With SIGPIPE ignored, writing to a connection the peer has closed returns an error instead of
  // ending the process.
  signal(SIGPIPE, SIG_IGN);
  try {
    return Serve(options, stopSignals);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "competition-server: %s\n", e.what());
    return 1;
  }
}
