/*
 * Turns the argument list into Options in one pass from left to right, and checks what belongs
 * together only after the last argument, so the options may come in any order. A repeated option
 * keeps its last value.
 */
#include "server/Options.h"

#include <charconv>
#include <stdexcept>

namespace competition {

std::string Usage() {
  return "usage: competition-server --port N --data-dir DIR [--cert FILE --key FILE] [--host ADDR]\n"
         "                          [--config FILE]\n"
         "  --port N         port to listen on; 0 picks a free one (the address printed tells which)\n"
         "  --data-dir DIR   folder of the database; without --cert/--key a self-signed certificate\n"
         "                   is made there on first start (server-cert.pem, the file the game trusts)\n"
         "  --cert FILE      certificate (PEM) to serve, with --key FILE its private key\n"
         "  --host ADDR      address to listen on (default 127.0.0.1)\n"
         "  --config FILE    the game's game_configuration.json: competition days, start time, goal\n";
}

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  bool portGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Returns before the checks for required options, so --help works alone; an error in an
    // earlier argument is still thrown first.
    if (a == "--help" || a == "-h") {
      o.help = true;
      return o;
    }
    // Takes the next argument and moves i past it, so the loop does not read it as an option. It
    // is taken as it stands: in "--cert --key" the certificate file becomes "--key".
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
      return args[++i];
    };
    if (a == "--port") {
      const std::string& v = value();
      int port = -1;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), port);
      // The end pointer must reach the end of the text: "80x" parses as 80 but stops at the x and
      // is refused.
      if (ec != std::errc() || p != v.data() + v.size() || port < 0 || port > 65535)
        throw std::invalid_argument("--port needs a number from 0 to 65535");
      o.port = port;
      portGiven = true;
    } else if (a == "--data-dir") {
      o.dataDir = value();
    } else if (a == "--cert") {
      o.certFile = value();
    } else if (a == "--key") {
      o.keyFile = value();
    } else if (a == "--host") {
      o.host = value();
    } else if (a == "--config") {
      o.configFile = value();
    } else {
      throw std::invalid_argument("unknown option " + a);
    }
  }
  if (!portGiven) throw std::invalid_argument("--port is required");
  if (o.dataDir.empty()) throw std::invalid_argument("--data-dir is required");
  if (o.certFile.empty() != o.keyFile.empty()) throw std::invalid_argument("--cert and --key go together");
  return o;
}

}  // namespace competition
