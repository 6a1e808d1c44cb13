#pragma once
// The competitions themselves, apart from HTTP: who a token is, joining, one step of progress, the
// standings. Thread-safe: one call at a time, each in one transaction.
//
// A player's id is named by the token: the text before its first '.' when that is 1 to 64 letters,
// digits, '_' or '-' (a token "<player id>.<secret>"), otherwise an id derived from the whole token.
// An unknown token registers on a start; on the other calls it is refused. A token that names the id
// of a player registered with another token is refused too.
//
// Each start inside a window joins the player's competition of that window while it is still open
// for them; once they reached the goal or three others did, the next start makes a new one. A
// competition is the player and `fieldSize - 1` simulated opponents.

#include <mutex>
#include <random>
#include <string>
#include <string_view>

#include "server/Rules.h"
#include "server/Standings.h"
#include "server/Store.h"

namespace competition {

enum class Outcome {
  Ok,
  Unauthorized,  // unknown token (outside a start), or a token for another player's id
  NotJoined,     // known player without a competition
  NoWindow,      // a start while no competition window runs
};

struct Reply {
  Outcome outcome = Outcome::Ok;
  Standings standings;
};

class Service {
 public:
  Service(Store& store, Rules rules, unsigned long long seed);

  Reply Start(std::string_view token, const Profile& profile, Millis now);
  Reply Update(std::string_view token, Millis now);
  Reply Get(std::string_view token, Millis now);

  const Rules& rules() const { return rules_; }

  static std::string PlayerIdFor(std::string_view token);

 private:
  Standings StandingsOf(const Store::Competition& c, Millis at);
  std::optional<Store::Player> Find(std::string_view token);

  std::mutex mutex_;
  Store& store_;
  Rules rules_;
  std::mt19937_64 random_;
};

// Lower-case hex SHA-256.
std::string Sha256Hex(std::string_view text);

}  // namespace competition
