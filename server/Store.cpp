/*
 * Keeps players, competitions and entrants in an SQLite database over one connection. Methods get
 * a Statement from Prepare, bind values, step through the rows and let its destructor make it
 * ready for the next use. The methods open no transaction themselves: a caller that needs several
 * calls to succeed or fail together holds a Transaction around them. SQLite errors are thrown as
 * std::runtime_error, except during cleanup, where they are ignored.
 */
#include "server/Store.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string_view>

namespace competition {

// A statement from the store's cache with its values bound by position, from 1; reset for its
// next use when it goes.
class Store::Statement {
 public:
  Statement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
  ~Statement() {
    // A SELECT is often left after its first row; without the reset it would stay active and
    // binding to it again would fail. Clearing the bindings keeps old values out of the next use.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int i, std::string_view v) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go before the
    // statement runs.
    Check(sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& Bind(int i, long long v) {
    Check(sqlite3_bind_int64(stmt_, i, v));
    return *this;
  }
  Statement& Bind(int i, int v) { return Bind(i, static_cast<long long>(v)); }

  // True while a row is there.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    // Every other result is an error, including a database still locked when the busy timeout has
    // passed.
    if (rc != SQLITE_DONE) Fail();
    return false;
  }
  void Run() {
    while (Step()) {
    }
  }
  long long Int(int col) const { return sqlite3_column_int64(stmt_, col); }
  bool IsNull(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }
  std::string Text(int col) const {
    // The text is fetched before its length, because fetching may convert the value and change the
    // byte count. NULL becomes an empty string; use IsNull where the difference matters.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, col))) : std::string();
  }

 private:
  void Check(int rc) {
    if (rc != SQLITE_OK) Fail();
  }
  [[noreturn]] void Fail() { throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db_)); }
  sqlite3* db_;
  sqlite3_stmt* stmt_;
};

namespace {

// Runs on every start, so each statement must do no harm to existing tables. An entrant row is
// either a player, with player_id set and the opponent columns NULL, or an opponent, the other way
// round. The unique index allows one row per player in a competition but any number of opponents,
// since SQLite treats NULLs as distinct.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS competitions(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  window_start INTEGER NOT NULL,
  window_end INTEGER NOT NULL,
  created_at INTEGER NOT NULL,
  goal INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS players(
  id TEXT PRIMARY KEY,
  token_hash TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL DEFAULT '',
  avatar TEXT NOT NULL DEFAULT '-1',
  frame TEXT NOT NULL DEFAULT '-1',
  registered_at INTEGER NOT NULL,
  competition_id INTEGER REFERENCES competitions(id));
CREATE TABLE IF NOT EXISTS entrants(
  competition_id INTEGER NOT NULL REFERENCES competitions(id),
  seat INTEGER NOT NULL,
  player_id TEXT REFERENCES players(id),
  opponent_id TEXT,
  name TEXT,
  avatar TEXT,
  frame TEXT,
  progress_avatar INTEGER NOT NULL,
  score INTEGER NOT NULL DEFAULT 0,
  reached_at INTEGER NOT NULL,
  finish INTEGER,
  seed INTEGER,
  PRIMARY KEY(competition_id, seat));
CREATE UNIQUE INDEX IF NOT EXISTS entrants_by_player ON entrants(competition_id, player_id);
PRAGMA user_version = 1;
)sql";

}  // namespace

Store::Store(const std::string& path) {
  // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use the
  // store at once; Service ensures this with its mutex.
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    // A failed open can still leave a handle, which has to be closed. The message belongs to that
    // handle and is copied first.
    const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("database " + path + ": " + why);
  }
  // The destructor does not run for an object whose constructor throws, so the connection is
  // closed here.
  try {
    // Waits up to five seconds for another connection's lock before giving up.
    sqlite3_busy_timeout(db_, 5000);
    Exec("PRAGMA journal_mode = WAL");
    Exec("PRAGMA synchronous = NORMAL");  // with WAL: a killed process loses nothing
    // SQLite sets this per connection, so the REFERENCES clauses count only if it is turned on at
    // each open.
    Exec("PRAGMA foreign_keys = ON");
    Statement version = Prepare("PRAGMA user_version");
    // Checked before the schema runs, because the schema sets user_version to 1 and would
    // overwrite a higher number.
    const bool newer = version.Step() && version.Int(0) > 1;
    if (newer) throw std::runtime_error("database " + path + " was written by a newer server");
    Exec(kSchema);
  } catch (...) {
    Close();
    throw;
  }
}

Store::~Store() { Close(); }

void Store::Close() {
  // Statements go first: sqlite3_close refuses to close a connection that still has some.
  for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
  statements_.clear();
  sqlite3_close(db_);
}

// Compiles an SQL text on first use and hands out the cached handle afterwards. Two live
// Statements with the same text would share one handle and disturb each other's rows and bindings,
// so let one go before preparing the same text again.
Store::Statement Store::Prepare(const char* sql) {
  sqlite3_stmt*& stmt = statements_[sql];
  if (!stmt && sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
    // Removes the empty entry that the lookup above created.
    statements_.erase(sql);
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db_));
  }
  return Statement(db_, stmt);
}

void Store::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    // SQLite allocates the message, so it is copied before being freed.
    const std::string why = error ? error : sqlite3_errmsg(db_);
    sqlite3_free(error);
    throw std::runtime_error("database: " + why);
  }
}

Store::Transaction::Transaction(Store& store, Kind kind) : store_(store) {
  // A write transaction takes the write lock at once. Begun as a plain read, it could fail
  // halfway, at its first write, if another connection had written in between.
  store_.Exec(kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

Store::Transaction::~Transaction() {
  // Calls SQLite directly because Exec can throw, which must not happen in a destructor.
  if (!done_) sqlite3_exec(store_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Store::Transaction::Commit() {
  store_.Exec("COMMIT");
  // Set only after COMMIT succeeded; if it throws, the destructor still rolls back.
  done_ = true;
}

std::optional<Store::Player> Store::FindPlayerByTokenHash(const std::string& tokenHash) {
  Statement s = Prepare("SELECT id, competition_id FROM players WHERE token_hash = ?1");
  s.Bind(1, tokenHash);
  if (!s.Step()) return std::nullopt;
  Player p;
  p.id = s.Text(0);
  // Stays empty for a player who has registered but never joined a competition.
  if (!s.IsNull(1)) p.competition = s.Int(1);
  return p;
}

bool Store::PlayerExists(const std::string& id) {
  Statement s = Prepare("SELECT 1 FROM players WHERE id = ?1");
  s.Bind(1, id);
  return s.Step();
}

void Store::AddPlayer(const std::string& id, const std::string& tokenHash, Millis now) {
  Statement s = Prepare("INSERT INTO players(id, token_hash, registered_at) VALUES(?1, ?2, ?3)");
  // An id or token hash already in the table breaks a constraint and throws.
  s.Bind(1, id).Bind(2, tokenHash).Bind(3, now).Run();
}

void Store::SetProfile(const std::string& id, const Profile& profile) {
  Statement s = Prepare("UPDATE players SET avatar = ?2, frame = ?3, name = ?4 WHERE id = ?1");
  s.Bind(1, id).Bind(2, profile.avatar).Bind(3, profile.frame).Bind(4, profile.name).Run();
}

void Store::SetPlayerCompetition(const std::string& id, long long competition) {
  Statement s = Prepare("UPDATE players SET competition_id = ?2 WHERE id = ?1");
  s.Bind(1, id).Bind(2, competition).Run();
}

std::optional<Store::Competition> Store::FindCompetition(long long id) {
  Statement s = Prepare("SELECT window_start, window_end, created_at, goal FROM competitions WHERE id = ?1");
  s.Bind(1, id);
  if (!s.Step()) return std::nullopt;
  return Competition{id, s.Int(0), s.Int(1), s.Int(2), static_cast<int>(s.Int(3))};
}

long long Store::AddCompetition(const Competition& c) {
  Statement s = Prepare("INSERT INTO competitions(window_start, window_end, created_at, goal) VALUES(?1, ?2, ?3, ?4)");
  s.Bind(1, c.windowStart).Bind(2, c.windowEnd).Bind(3, c.createdAt).Bind(4, c.goal).Run();
  // An INTEGER PRIMARY KEY is the rowid itself, so this is the new competition's id; the id in c
  // is not used.
  return sqlite3_last_insert_rowid(db_);
}

void Store::AddPlayerEntrant(long long competition, int seat, const std::string& playerId, int progressAvatar,
                             Millis now) {
  // Name, avatar and frame stay NULL, because Entrants reads them from the players table. A
  // changed profile therefore shows in competitions joined earlier too.
  Statement s = Prepare("INSERT INTO entrants(competition_id, seat, player_id, progress_avatar, score, reached_at) "
              "VALUES(?1, ?2, ?3, ?4, 0, ?5)");
  s.Bind(1, competition).Bind(2, seat).Bind(3, playerId).Bind(4, progressAvatar).Bind(5, now).Run();
}

void Store::AddOpponent(long long competition, int seat, const Opponent& o) {
  Statement s = Prepare("INSERT INTO entrants(competition_id, seat, opponent_id, name, avatar, frame, progress_avatar, "
              "reached_at, finish, seed) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
  s.Bind(1, competition).Bind(2, seat).Bind(3, o.id).Bind(4, o.name).Bind(5, o.avatar).Bind(6, o.frame);
  // SQLite integers are signed, so a seed in the upper half of the range is stored as a negative
  // number, the largest one as -1. Entrants casts it back to the same value.
  s.Bind(7, o.progressAvatar).Bind(8, o.start).Bind(9, o.finish).Bind(10, static_cast<long long>(o.seed)).Run();
}

std::vector<Store::EntrantRow> Store::Entrants(long long competition) {
  // The LEFT JOIN keeps opponents, who have no row in players; COALESCE then falls back to the
  // values in their entrant row. Players have no finish or seed and get 0 for both.
  Statement s = Prepare("SELECT e.seat, e.player_id IS NULL, COALESCE(e.player_id, e.opponent_id), "
              "COALESCE(p.avatar, e.avatar), COALESCE(p.frame, e.frame), COALESCE(p.name, e.name), "
              "e.progress_avatar, e.score, e.reached_at, COALESCE(e.finish, 0), COALESCE(e.seed, 0) "
              "FROM entrants e LEFT JOIN players p ON p.id = e.player_id "
              "WHERE e.competition_id = ?1 ORDER BY e.seat");
  s.Bind(1, competition);
  std::vector<EntrantRow> out;
  while (s.Step()) {
    EntrantRow r;
    r.seat = static_cast<int>(s.Int(0));
    r.simulated = s.Int(1) != 0;
    r.id = s.Text(2);
    r.profile = {s.Text(3), s.Text(4), s.Text(5)};
    r.progressAvatar = static_cast<int>(s.Int(6));
    r.score = static_cast<int>(s.Int(7));
    r.reachedAt = s.Int(8);
    r.finish = s.Int(9);
    r.seed = static_cast<unsigned long long>(s.Int(10));
    out.push_back(std::move(r));
  }
  return out;
}

bool Store::AddStep(long long competition, const std::string& playerId, int cap, Millis now) {
  // The limit is part of the UPDATE: at the cap no row matches, so the score stops and reached_at
  // keeps the time of the last real step, which decides ties in the ranking.
  Statement s = Prepare("UPDATE entrants SET score = score + 1, reached_at = ?4 "
              "WHERE competition_id = ?1 AND player_id = ?2 AND score < ?3");
  s.Bind(1, competition).Bind(2, playerId).Bind(3, cap).Bind(4, now).Run();
  // False when nothing changed: the player is at the cap or not in this competition.
  return sqlite3_changes(db_) > 0;
}

}  // namespace competition
