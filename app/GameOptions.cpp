/*
 * Turns the argument list into a GameOptions value, or into an error text and nullopt at the first
 * argument it cannot accept. ParseGameOptions walks the list once, and its two lambdas fetch an
 * option's value, moving the loop index on when that value is a separate argument. Numbers and the
 * start time go through ParseNumber and ParseLocalTime, which accept a text only as a whole. Rules
 * that tie two options together are checked after the loop, so the order of the arguments does not
 * matter to them.
 */
#include "GameOptions.h"

#include <charconv>

namespace {
// Succeeds only when the number takes up the whole text: "12x" stops at the x and fails, as do an
// empty text, a leading space or plus sign and a value too large for T. For uint64_t a minus sign
// fails too. After "12x" out already holds 12, so callers test the result before using it.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
  const auto* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// "YYYY-MM-DD HH:MM", a day and time that exist.
std::optional<eng::DateTime> ParseLocalTime(const std::string& s) {
  // The fixed length and the four separators pin each field to its place: year at 0, month at 5,
  // day at 8, hour at 11, minute at 14. Short fields need a leading zero, and "09" reads as 9.
  if (s.size() != 16 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':') return std::nullopt;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  if (!ParseNumber(s.substr(0, 4), year) || !ParseNumber(s.substr(5, 2), month) || !ParseNumber(s.substr(8, 2), day) ||
      !ParseNumber(s.substr(11, 2), hour) || !ParseNumber(s.substr(14, 2), minute))
    return std::nullopt;
  return eng::DateTime::FromParts(year, month, day, hour, minute);
}
}  // namespace

// The scan starts at index 0, so args must come without the program's name, which would be refused
// as an unknown option. When an option that takes a value is repeated, the later value replaces
// the earlier one. error is written only on failure.
std::optional<GameOptions> ParseGameOptions(const std::vector<std::string>& args, std::string& error) {
  GameOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    // This stays bound to the option even after value() advances i, so the messages still name the
    // option and not its value.
    const std::string& a = args[i];
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return nullptr;
      }
      // Advancing i here keeps the loop from reading the value as an option of its own.
      return &args[++i];
    };
    // "--name=value" or "--name value".
    auto valueOf = [&](std::string_view name, const char* what) -> std::optional<std::string> {
      // Callers have matched either the bare name or the name with '=', so a longer text has its
      // value after the '=': for "--ads=none" the name is 5 long and substr(6) gives "none".
      // Nothing after the '=' comes back as an empty string, not as nullopt.
      if (a.size() > name.size()) return a.substr(name.size() + 1);
      const std::string* v = value(what);
      return v ? std::optional<std::string>(*v) : std::nullopt;
    };
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad option later in the list still fails the whole call.
      o.help = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a.rfind("--autoplay=", 0) == 0) {
      o.autoplay = true;
      o.autoplayThen = a.substr(std::string_view("--autoplay=").size());
      // An empty choice is refused here, although plain --autoplay leaves autoplayThen empty.
      if (o.autoplayThen != "menu" && o.autoplayThen != "giveup") {
        error = "--autoplay=" + o.autoplayThen + ": the choices are menu and giveup";
        return std::nullopt;
      }
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--realtime") {
      o.realtime = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--level") {
      const std::string* v = value("a level number");
      int n = 0;
      if (!v) return std::nullopt;
      if (!ParseNumber(*v, n) || n < 1) {
        error = "--level needs a level number of 1 or more, not '" + *v + "'";
        return std::nullopt;
      }
      o.level = n;
    } else if (a == "--seed") {
      const std::string* v = value("a number");
      uint64_t n = 0;
      if (!v) return std::nullopt;
      if (!ParseNumber(*v, n)) {
        error = "--seed needs a whole number, not '" + *v + "'";
        return std::nullopt;
      }
      o.seed = n;
    } else if (a == "--frames") {
      const std::string* v = value("a number of frames");
      int n = 0;
      if (!v) return std::nullopt;
      // Zero passes and sets the optional, so it differs from leaving the option out.
      if (!ParseNumber(*v, n) || n < 0) {
        error = "--frames needs a number of frames, not '" + *v + "'";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--data-dir") {
      const std::string* v = value("a folder");
      if (!v) return std::nullopt;
      o.dataDir = *v;
    } else if (a == "--resources") {
      const std::string* v = value("a folder");
      if (!v) return std::nullopt;
      o.resourcesDir = *v;
    } else if (a == "--input") {
      const std::string* v = value("a file name");
      if (!v) return std::nullopt;
      o.inputScript = *v;
    } else if (a == "--now") {
      const std::string* v = value("a local time \"YYYY-MM-DD HH:MM\"");
      if (!v) return std::nullopt;
      o.now = ParseLocalTime(*v);
      if (!o.now) {
        error = "--now needs a local time as \"YYYY-MM-DD HH:MM\", not '" + *v + "'";
        return std::nullopt;
      }
    } else if (a == "--test-store") {
      o.testStore = true;
    } else if (a == "--ads" || a.starts_with("--ads=")) {
      const std::optional<std::string> v = valueOf("--ads", "fail, none or instant");
      if (!v) return std::nullopt;
      if (*v != "fail" && *v != "none" && *v != "instant") {
        error = "--ads needs fail, none or instant, not '" + *v + "'";
        return std::nullopt;
      }
      o.ads = *v;
    } else if (a == "--lang" || a.starts_with("--lang=")) {
      const std::optional<std::string> v = valueOf("--lang", "a language (en, fr, de, ru or es)");
      if (!v) return std::nullopt;
      o.lang = eng::LanguageFromCode(*v);
      if (!o.lang) {
        error = "--lang needs en, fr, de, ru or es, not '" + *v + "'";
        return std::nullopt;
      }
    } else if (a == "--server" || a.starts_with("--server=")) {
      const std::optional<std::string> v = valueOf("--server", "an https address");
      if (!v) return std::nullopt;
      // The scheme prefix alone is 8 characters, so the text must be longer than that to hold a
      // host.
      if (!v->starts_with("https://") || v->size() <= 8) {
        error = "--server needs an https address (https://host:port), not '" + *v + "'";
        return std::nullopt;
      }
      o.serverUrl = *v;
    } else if (a == "--server-cert" || a.starts_with("--server-cert=")) {
      const std::optional<std::string> v = valueOf("--server-cert", "a certificate file");
      if (!v) return std::nullopt;
      o.serverCert = *v;
    } else if (a == "--after-log") {
      const std::string* v = value("a text of the log");
      if (!v) return std::nullopt;
      // An empty afterLog stands for an option that was not given, which is how the check after
      // the loop reads it.
      if (v->empty()) {
        error = "--after-log needs a text of the log, not an empty one";
        return std::nullopt;
      }
      o.afterLog = *v;
    } else if (a == "--screenshot") {
      const std::string* v = value("a file name");
      if (!v) return std::nullopt;
      o.screenshot = *v;
    } else {
      error = "unknown option '" + a + "' (see --help)";
      return std::nullopt;
    }
  }
  // !o.frames asks whether --frames was given, not whether it is 0, so --frames 0 satisfies this
  // rule.
  if (!o.afterLog.empty() && !o.frames) {
    error = "--after-log goes with --frames (the frames to run after the line)";
    return std::nullopt;
  }
  if (o.realtime && !o.headless) {
    error = "--realtime goes with --headless (a window always runs in real time)";
    return std::nullopt;
  }
  return o;
}

// The text is written by hand and not built from the parser, so a new option needs its branch
// above, its field in GameOptions and its lines here.
std::string GameOptionsHelp() {
  return "Usage: match3 [options]\n"
         "  --level N          start level N (one of the levels the game has)\n"
         "  --seed S           seed the random source (the same seed plays the same game)\n"
         "  --data-dir DIR     keep the stored settings (progress, sound switches) and the log in DIR;\n"
         "                     wins over MATCH3_DATA_DIR\n"
         "  --resources DIR    read levels and the configuration from DIR\n"
         "  --headless         run without a window or sound, a fixed 1/60 s per frame, as fast as it can\n"
         "  --realtime         with --headless, run the frames at 60 a second, as a window does\n"
         "  --frames N         run N frames, then quit\n"
         "  --after-log TEXT   count the frames of --frames from the first log line that holds TEXT\n"
         "                     (a state of the game, such as \"tutorial StartTutorial starts\"); a\n"
         "                     line that has not come within two minutes ends the run with status 1\n"
         "  --screenshot FILE  save the last frame as a PNG file before quitting\n"
         "  --input FILE       inject pointer input from FILE, one '<frame> down|move|up|click <x> <y>'\n"
         "                     per line (pixels from the top left of the 540 x 960 window)\n"
         "  --autoplay         play the level through pointer input by itself and quit when it ends\n"
         "  --autoplay=menu    the same, then leave the end popups for the level map (Back to menu, or\n"
         "                     Give up and Close), and quit there\n"
         "  --autoplay=giveup  the same, giving up when the moves run out; quit on the lose popup\n"
         "  --now \"YYYY-MM-DD HH:MM\"\n"
         "                     start the clock at this local time (timers, days and months follow it)\n"
         "  --test-store       purchases ask in a small popup and are confirmed there (nothing is charged)\n"
         "  --ads=MODE         advertisements that fail to play (fail), are never there (none) or close at\n"
         "                     once (instant) instead of the advertisement card\n"
         "  --lang CODE        texts in en, fr, de, ru or es instead of the system's language\n"
         "  --server URL       the competition server (https://host:port); without one competitions\n"
         "                     show that there is no internet\n"
         "  --server-cert FILE trust this certificate (PEM) for the competition server\n"
         "  --verbose          show the whole log on the terminal, not only warnings and errors\n"
         "  --help             show this text\n"
         "The whole log goes to game.log in the data folder. Exit status: 0 after a quit, 1 when the game\n"
         "cannot start, 2 for a bad option, 128 + the signal's number after SIGINT or SIGTERM.\n";
}
