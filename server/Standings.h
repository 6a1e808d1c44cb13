#pragma once
// The standings of a competition as every answer carries them: players ranked by score, then by who
// reached that score first, then by seat; Place 1 is the first. Scores never pass the goal.

#include <optional>
#include <string>
#include <vector>

#include "server/Rules.h"

namespace competition {

struct Entrant {
  std::string id;
  std::string name;
  std::string avatar;
  std::string frame;
  std::optional<int> progressAvatar;
  int score = 0;
  Millis reachedAt = 0;  // when the score was reached
  int seat = 0;          // order of joining, the last tie-break
};

struct RankedPlayer {
  int score = 0;
  std::string id;
  std::string name;
  std::string avatar;
  std::string frame;
  int place = 0;
  std::optional<int> progressAvatar;
};

struct Standings {
  int playersCount = 0;
  double timestamp = 0;  // the window's opening, in seconds since 1970-01-01 00:00 UTC
  int maximumProgress = 0;
  std::vector<RankedPlayer> players;  // by place
};

Standings Rank(std::vector<Entrant> entrants, Millis windowStart, int goal);

// The answer body: {"PlayersCount":..,"Timestamp":..,"MaximumProgress":..,"Players":[{"Score":..,
// "Id":..,"Name":..,"Avatar":..,"Frame":..,"Place":..,"ProgressAvatar":..}]}, keys in this order,
// UTF-8 without escapes for letters, no indentation.
std::string ToJson(const Standings& standings);

}  // namespace competition
