#pragma once
// The competition server's answer, which the game also keeps as its competition record: the field
// of players with their scores and places, when the competition started and the best progress in it.
//
// Reading matches keys without regard to case, ignores unknown keys, leaves missing ones at their
// defaults and reads a null progress picture as none; any other value of the wrong type fails the
// whole record. Writing gives every field, in the order below, on one line, UTF-8 unescaped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PlayerCompetitionData {
  int Score = 0;
  std::string Id;  // the player's cloud id; the own player's equals the signed-in id
  std::string Name;
  std::string Avatar;  // picture indexes as decimal text
  std::string Frame;
  int Place = 0;  // 1 for the first
  std::optional<int> ProgressAvatar;

  bool operator==(const PlayerCompetitionData&) const = default;
};

struct CompetitionResponse {
  int PlayersCount = 0;
  double Timestamp = 0;  // the competition's start, seconds since 1970-01-01 00:00 UTC
  int MaximumProgress = 0;
  std::vector<PlayerCompetitionData> Players;

  bool operator==(const CompetitionResponse&) const = default;
};

// Nothing (and the reason in `error`) for a text that is not such a record.
std::optional<CompetitionResponse> ParseCompetitionResponse(std::string_view text, std::string* error = nullptr);
std::string ToJson(const CompetitionResponse& record);
