#pragma once
// The game's command-line options.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/services/SystemLanguage.h"

struct GameOptions {
  std::optional<int> level;       // start this level
  std::optional<uint64_t> seed;   // seed of the random source
  std::string dataDir;            // where the stored settings live
  std::string resourcesDir;       // where levels and the configuration are read from
  bool headless = false;          // no window, no sound; a fixed step per frame
  bool realtime = false;          // headless frames at the pace of a window's (60 a second)
  bool verbose = false;           // the whole log on the terminal, not only warnings and errors
  std::optional<int> frames;      // run this many frames, then quit
  std::string afterLog;           // --frames count from the first log line holding this text
  std::string screenshot;         // save the last frame as a PNG here before quitting
  std::string inputScript;        // pointer input to inject, by frame
  bool autoplay = false;          // play the level by itself, then quit when it ends
  std::string autoplayThen;       // after the level: "" quit, "menu" leave its popups to the map, "giveup"
  std::optional<eng::DateTime> now;   // the clock starts at this local time
  bool testStore = false;             // purchases ask in a popup and are confirmed there
  std::string ads;                    // advertising network "fail", "none" or "instant"; empty: the card
  std::optional<eng::Language> lang;  // the texts' language instead of the system's
  std::string serverUrl;              // the competition server, "https://host:port"; empty: none
  std::string serverCert;             // the certificate to trust for it (PEM); empty: the system's
  bool help = false;
};

// Parses argv; on a bad option fills `error` and returns nullopt.
std::optional<GameOptions> ParseGameOptions(const std::vector<std::string>& args, std::string& error);
std::string GameOptionsHelp();
