#pragma once
// What shapes the competitions: the weekly schedule, the goal and the size of the field. The game
// reads the same values from its configuration record, so the server takes them from that file.

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace competition {

// Milliseconds since 1970-01-01 00:00 UTC.
using Millis = long long;
constexpr Millis kSecond = 1000;
constexpr Millis kMinute = 60 * kSecond;
constexpr Millis kHour = 60 * kMinute;
constexpr Millis kDay = 24 * kHour;

// Picture indexes the game has: six avatars, six frames, four progress markers.
constexpr int kAvatarCount = 6;
constexpr int kFrameCount = 6;
constexpr int kProgressAvatarCount = 4;

struct Rules {
  // One flag per weekday, Sunday first; a run of enabled days forms one window.
  std::array<bool, 7> days{true, false, true, true, false, true, true};
  Millis startTime = 12 * kHour;  // time of day (UTC) at which windows open and close
  int goal = 3;                   // first-time wins that finish a competition
  int fieldSize = 5;              // players in a competition: the player and simulated opponents
};

// "hh:mm" or "hh:mm:ss", below 24 hours.
std::optional<Millis> ParseTimeOfDay(std::string_view text);

// Reads "competitionDaysEnabling", "competitionStartTime" and "competitionMaxProgress" from the game's
// configuration record (JSON text); absent keys keep the defaults. Throws std::runtime_error naming
// the field on a bad value.
Rules ReadRules(const std::string& configurationJson, Rules defaults = {});

}  // namespace competition
