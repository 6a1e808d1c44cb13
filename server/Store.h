#pragma once
// The server's state in one SQLite file: players (by the hash of their token, never the token),
// competitions and their entrants. Every statement binds its values. Not thread-safe: the service
// serialises its calls.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/Opponents.h"
#include "server/Rules.h"

struct sqlite3;
struct sqlite3_stmt;

namespace competition {

struct Profile {
  std::string avatar;
  std::string frame;
  std::string name;
};

class Store {
 public:
  // Opens or creates the file (":memory:" keeps everything in memory). Throws std::runtime_error.
  explicit Store(const std::string& path);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // One transaction; rolled back unless committed.
  class Transaction {
   public:
    enum class Kind { Read, Write };
    explicit Transaction(Store& store, Kind kind = Kind::Write);
    ~Transaction();
    void Commit();

   private:
    Store& store_;
    bool done_ = false;
  };

  struct Player {
    std::string id;
    std::optional<long long> competition;  // the one joined last
  };
  std::optional<Player> FindPlayerByTokenHash(const std::string& tokenHash);
  bool PlayerExists(const std::string& id);
  void AddPlayer(const std::string& id, const std::string& tokenHash, Millis now);
  void SetProfile(const std::string& id, const Profile& profile);
  void SetPlayerCompetition(const std::string& id, long long competition);

  struct Competition {
    long long id = 0;
    Millis windowStart = 0;
    Millis windowEnd = 0;
    Millis createdAt = 0;
    int goal = 0;
  };
  std::optional<Competition> FindCompetition(long long id);
  long long AddCompetition(const Competition& competition);

  void AddPlayerEntrant(long long competition, int seat, const std::string& playerId, int progressAvatar,
                        Millis now);
  void AddOpponent(long long competition, int seat, const Opponent& opponent);

  struct EntrantRow {
    int seat = 0;
    bool simulated = false;
    std::string id;
    Profile profile;
    int progressAvatar = 0;
    int score = 0;          // players: their count of steps
    Millis reachedAt = 0;   // players: when they reached it; opponents: their start
    Millis finish = 0;      // opponents
    unsigned long long seed = 0;  // opponents
  };
  std::vector<EntrantRow> Entrants(long long competition);
  // Adds one step to the player's score unless it is at `cap`; returns whether it rose.
  bool AddStep(long long competition, const std::string& playerId, int cap, Millis now);

 private:
  void Exec(const char* sql);
  void Close();
  // Statements are prepared once and kept, by the address of their text.
  class Statement;
  Statement Prepare(const char* sql);
  sqlite3* db_ = nullptr;
  std::unordered_map<const char*, sqlite3_stmt*> statements_;
};

}  // namespace competition
