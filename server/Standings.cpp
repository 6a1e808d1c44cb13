/*
 * Orders the entrants of a competition and writes the result as JSON. Rank limits scores to the
 * goal before sorting, so entrants beyond it tie and the earlier time decides. Places are
 * positions in the sorted list, so two entrants never share one.
 */
#include "server/Standings.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace competition {

Standings Rank(std::vector<Entrant> entrants, Millis windowStart, int goal) {
  for (Entrant& e : entrants) e.score = std::clamp(e.score, 0, goal);
  std::stable_sort(entrants.begin(), entrants.end(), [](const Entrant& a, const Entrant& b) {
    if (a.score != b.score) return a.score > b.score;
    if (a.reachedAt != b.reachedAt) return a.reachedAt < b.reachedAt;
    return a.seat < b.seat;
  });
  Standings s;
  s.playersCount = static_cast<int>(entrants.size());
  s.timestamp = static_cast<double>(windowStart) / 1000.0;
  for (size_t i = 0; i < entrants.size(); ++i) {
    Entrant& e = entrants[i];
    // The highest score reached so far, not the goal: scores 2, 1 and 0 give 2.
    s.maximumProgress = std::max(s.maximumProgress, e.score);
    s.players.push_back({e.score, std::move(e.id), std::move(e.name), std::move(e.avatar), std::move(e.frame),
                         static_cast<int>(i) + 1, e.progressAvatar});
  }
  return s;
}

std::string ToJson(const Standings& s) {
  using nlohmann::ordered_json;
  ordered_json players = ordered_json::array();
  for (const RankedPlayer& p : s.players) {
    ordered_json j;
    j["Score"] = p.score;
    j["Id"] = p.id;
    j["Name"] = p.name;
    j["Avatar"] = p.avatar;
    j["Frame"] = p.frame;
    j["Place"] = p.place;
    // A missing marker is written as null, so the key is present for every player.
    j["ProgressAvatar"] = p.progressAvatar ? ordered_json(*p.progressAvatar) : ordered_json(nullptr);
    players.push_back(std::move(j));
  }
  ordered_json j;
  j["PlayersCount"] = s.playersCount;
  j["Timestamp"] = s.timestamp;
  j["MaximumProgress"] = s.maximumProgress;
  j["Players"] = std::move(players);
  // Names come from players, and dump would throw on invalid UTF-8 by default; here the bad bytes
  // become U+FFFD.
  return j.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace competition
