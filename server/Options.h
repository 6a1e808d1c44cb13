#pragma once
// The command line:
//   competition-server --port N --data-dir DIR [--cert FILE --key FILE] [--host ADDR] [--config FILE]

#include <string>
#include <vector>

namespace competition {

struct Options {
  int port = -1;             // 0: any free port
  std::string dataDir;       // the database, and the certificate made when none is given
  std::string certFile;
  std::string keyFile;
  std::string host = "127.0.0.1";
  std::string configFile;    // the game's configuration record, for the schedule and the goal
  bool help = false;
};

// Throws std::invalid_argument with a message for the user.
Options ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace competition
