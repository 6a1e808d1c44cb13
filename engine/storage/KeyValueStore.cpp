/*
 * Keeps typed settings in memory and mirrors them into an SQLite table. Reads look only at
 * values_; setters and deletes change values_ and queue the same change in pending_ (or
 * clearAll_), and Save writes the queue in one transaction. Open sorts trouble with the file into
 * three cases: a damaged file is moved aside and replaced, a locked one is tried again at each
 * save and at Close, and one that fails otherwise leaves the store in memory only. When a locked
 * file opens later, its rows are merged with the session's changes.
 */
#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {

namespace {

// These numbers are stored in the kind column of each row, so changing them would make existing
// files unreadable to ReadRows.
constexpr int kKindInt = 0;
constexpr int kKindText = 1;

// Runs SQL without results; fills `error` and returns false when it fails.
bool Exec(sqlite3* db, const char* sql, std::string& error) {
  char* msg = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
  // The message is SQLite's allocation: it is copied before being freed, and freeing null is
  // harmless.
  error = msg ? msg : sqlite3_errmsg(db);
  sqlite3_free(msg);
  return false;
}

// A prepared statement that finalises itself.
class Statement {
 public:
  // A failed prepare leaves the pointer null, so callers test the object before stepping it.
  // Finalising null does nothing.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }
  explicit operator bool() const { return stmt_ != nullptr; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

std::string TimeSuffix() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

bool IsDamage(int code) {
  // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and
  // 779 & 0xff is 11, SQLITE_CORRUPT.
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsLock(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

KeyValueStore::~KeyValueStore() { Close(); }

// Returns true when the store works as asked, also for an in-memory store or a damaged file that
// was replaced. False means the session runs from memory; reads and writes still work.
bool KeyValueStore::Open(const std::string& path) {
  // Closing first saves what is still pending for the old path; the lines below then drop that
  // state.
  Close();
  values_.clear();
  pending_.clear();
  defaults_.clear();
  warned_.clear();
  clearAll_ = false;
  waitingForFile_ = false;
  movedAside_.clear();
  path_ = path.empty() ? std::string(kInMemory) : path;
  open_ = true;
  std::string error;
  Values loaded;
  if (path_ == kInMemory) {
    memoryOnly_ = true;
    if (Connect(path_, loaded, error, 0) != Outcome::Ok) log::Error("stored settings: cannot open an in-memory store: {}", error);
    return true;
  }
  memoryOnly_ = false;
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path parent = fs::path(path_).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  const Outcome outcome = Connect(path_, loaded, error, busyTimeoutMs_);
  values_ = std::move(loaded);  // for a damaged file: what its table still gave
  if (outcome == Outcome::Ok) return true;
  if (outcome == Outcome::Corrupt && StartFreshFile(error)) return true;
  if (outcome == Outcome::Busy) {
    log::Error("stored settings: the file {} is locked by another program ({}); settings are kept in memory and "
               "the file is tried again at each save",
               path_, error);
    waitingForFile_ = true;
  } else {
    // Not damaged but unusable (no permission, no space): leave the file as it is.
    log::Error("stored settings: cannot use the file {} ({}); settings are kept in memory only", path_, error);
  }
  memoryOnly_ = true;
  // A database in memory takes the file's place, so that Save has a connection to commit to.
  Values ignored;
  std::string ignoredError;
  Connect(std::string(kInMemory), ignored, ignoredError, 0);
  return false;
}

// Opens, checks and reads a database, and replaces db_ only when all of it succeeded. On any other
// outcome the new handle is closed and the present connection stays, so a failed retry costs
// nothing. For a file that fails the integrity check, `loaded` holds the rows that could still be
// read.
KeyValueStore::Outcome KeyValueStore::Connect(const std::string& file, Values& loaded, std::string& error,
                                              int busyMs) {
  loaded.clear();
  error.clear();
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto classify = [](int code) {
    return IsDamage(code) ? Outcome::Corrupt : IsLock(code) ? Outcome::Busy : Outcome::Failed;
  };
  auto fail = [&](Outcome o) {
    // The text must be copied before the close below, as it belongs to the handle. SQLite usually
    // returns a handle even when opening failed, so it has to be closed then too.
    if (error.empty()) error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (db) sqlite3_close_v2(db);
    return o;
  };
  if (rc != SQLITE_OK) return fail(classify(rc));
  // With 0 a locked file is reported at once; otherwise SQLite keeps trying for up to this many
  // milliseconds.
  sqlite3_busy_timeout(db, busyMs);
  {
    // The whole file, indexes included: a damaged index passes a quick check and then fails
    // every save.
    Outcome verdict = Outcome::Ok;
    {
      Statement check(db, "PRAGMA integrity_check");
      const int step = check ? sqlite3_step(check.get()) : sqlite3_extended_errcode(db);
      if (step == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        // A sound database gives a single row "ok"; anything else is the first problem found and
        // becomes the error text.
        if (!text || std::string_view(text) != "ok") {
          error = text ? text : "integrity check failed";
          verdict = Outcome::Corrupt;
        }
      } else {
        error = sqlite3_errmsg(db);
        verdict = step == SQLITE_DONE ? Outcome::Corrupt : classify(step);
      }
    }
    if (verdict == Outcome::Corrupt) ReadRows(db, loaded);  // whatever the damaged file still gives
    if (verdict != Outcome::Ok) return fail(verdict);
  }
  if (!Exec(db, "PRAGMA journal_mode=WAL", error) || !Exec(db, "PRAGMA synchronous=NORMAL", error) ||
      !Exec(db,
            "CREATE TABLE IF NOT EXISTS settings("
            "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, text_value TEXT)",
            error))
    return fail(classify(sqlite3_extended_errcode(db)));

  const int step = ReadRows(db, loaded);
  if (step != SQLITE_DONE) {
    loaded.clear();
    // SQLITE_ERROR here is a table of another shape under our name: not a settings file we can read.
    return fail((step & 0xff) == SQLITE_ERROR ? Outcome::Corrupt : classify(step));
  }
  // Everything is read, so the old connection, perhaps the one in memory, can go.
  CloseDb();
  db_ = db;
  return Outcome::Ok;
}

// Returns the last step code: SQLITE_DONE when all rows were seen, otherwise the error that
// stopped it. Rows read before an error stay in `out`, which is what rescues part of a damaged
// file.
int KeyValueStore::ReadRows(sqlite3* db, Values& out) const {
  Statement select(db, "SELECT key, kind, int_value, text_value FROM settings");
  if (!select) return sqlite3_extended_errcode(db);
  int step;
  while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    if (!k) continue;
    const int kind = sqlite3_column_int(select.get(), 1);
    if (kind == kKindInt) {
      const sqlite3_int64 v = sqlite3_column_int64(select.get(), 2);
      // A number beyond int, such as 3000000000, is skipped rather than cut down, so the key
      // counts as missing and its default applies.
      if (sqlite3_column_type(select.get(), 2) != SQLITE_INTEGER || v < std::numeric_limits<int>::min() ||
          v > std::numeric_limits<int>::max()) {
        const auto* shown = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2));
        WarnOnce(k, std::string("holds ") + (shown ? shown : "nothing") + ", not a whole number the game can use");
        continue;
      }
      out[k] = static_cast<int>(v);
    } else if (kind == kKindText) {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 3));
      // Asked after the text was fetched, so it is the length of that text. Using it keeps zero
      // bytes inside the value.
      const int n = sqlite3_column_bytes(select.get(), 3);
      out[k] = std::string(t ? t : "", t ? static_cast<size_t>(n) : 0);
    } else {
      WarnOnce(k, "has an unknown kind " + std::to_string(kind));
    }
  }
  return step;
}

void KeyValueStore::CloseDb() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool KeyValueStore::MoveAside(const std::string& file) {
  namespace fs = std::filesystem;
  const std::string suffix = ".corrupt-" + TimeSuffix();
  std::error_code ec;
  std::string target = file + suffix;
  // If the name is taken, "-1", "-2" and so on are added, so an earlier copy is not overwritten.
  for (int n = 1; fs::exists(target, ec); ++n) target = file + suffix + "-" + std::to_string(n);
  fs::rename(file, target, ec);
  if (ec) {
    log::Error("stored settings: cannot move {} aside: {}", file, ec.message());
    return false;
  }
  // The journal files belong to the bad file; a fresh database must not pick them up.
  for (const char* extra : {"-wal", "-shm"})
    if (fs::exists(file + extra, ec)) fs::rename(file + extra, target + extra, ec);
  movedAside_ = target;
  return true;
}

// Replaces the damaged file with one written from values_, so the caller must have put everything
// worth keeping there first. False means no usable file; true means the new one is connected, even
// if its first write failed and the values are still pending.
bool KeyValueStore::StartFreshFile(const std::string& why) {
  // The connection must be gone before the file under it is renamed.
  CloseDb();
  if (!MoveAside(path_)) return false;
  // The bad file is kept for inspection; the game goes on with everything it has in memory.
  log::Error("stored settings: the file {} is unreadable ({}); it was moved to {} and a fresh file holds the {} "
             "values in memory",
             path_, why, movedAside_, values_.size());
  Values fresh;
  std::string error;
  if (Connect(path_, fresh, error, busyTimeoutMs_) != Outcome::Ok) {
    log::Error("stored settings: cannot start a fresh file {} ({})", path_, error);
    return false;
  }
  memoryOnly_ = false;
  // The new table is empty, so the values in memory all have to be queued, not just the recent
  // changes.
  WriteEverythingNext();
  int code = 0;
  if (!Commit(error, code)) {
    log::Error("stored settings: writing the fresh file {} failed ({}); the values are kept for the next save", path_,
               error);
    return true;
  }
  pending_.clear();
  clearAll_ = false;
  return true;
}

// Tries the file that was locked at Open. On success it only connects, merges and queues the
// result; the caller still has to commit it.
void KeyValueStore::TryFileAgain(int busyMs) {
  Values fromFile;
  std::string error;
  const Outcome outcome = Connect(path_, fromFile, error, busyMs);
  if (outcome == Outcome::Busy || outcome == Outcome::Failed) return;  // still not ours: next save
  // The file's values, with this session's changes over them.
  Values merged = clearAll_ ? Values{} : fromFile;
  // Replays the session over the file's rows: an entry without a value is a delete, a key the file
  // lacks is added, and one it has is settled by the cases below.
  for (const auto& [key, value] : pending_) {
    if (!value) {
      merged.erase(key);
      continue;
    }
    auto it = merged.find(key);
    if (it == merged.end()) {
      merged.emplace(key, *value);
    } else if (defaults_.count(key)) {
      // A first-run default never replaces what the file already holds.
    } else if (keepLarger_ && keepLarger_(key) && std::holds_alternative<int>(it->second) &&
               std::holds_alternative<int>(*value)) {
      // For such keys the higher number survives: 7 in the file and 5 from this session gives 7.
      it->second = std::max(std::get<int>(it->second), std::get<int>(*value));
    } else {
      it->second = *value;
    }
  }
  values_ = std::move(merged);
  waitingForFile_ = false;
  if (outcome == Outcome::Corrupt) {
    memoryOnly_ = true;
    // values_ already holds the merge, so the fresh file gets both sides. If it cannot be made,
    // the next save tries again.
    if (!StartFreshFile(error)) waitingForFile_ = true;
    return;
  }
  memoryOnly_ = false;
  log::Info("stored settings: the file {} can be used again; this session's values go into it", path_);
  WriteEverythingNext();
}

// Queues a full rewrite: the table is emptied, then every value in memory is inserted, so the file
// ends up equal to values_. It replaces whatever was queued, so values_ must be final by now.
void KeyValueStore::WriteEverythingNext() {
  clearAll_ = true;
  pending_.clear();
  for (const auto& [key, value] : values_) pending_[key] = value;
}

void KeyValueStore::SetBusyTimeout(int milliseconds) {
  busyTimeoutMs_ = milliseconds;
  // Applies to the open connection as well as to later ones.
  if (db_) sqlite3_busy_timeout(db_, milliseconds);
}

void KeyValueStore::Close() {
  if (!open_) return;
  // The last chance for a locked file, so this waits up to the busy timeout, where Save does not
  // wait. If it opens, the merged values are written by the Save below.
  if (waitingForFile_ && HasPendingChanges()) TryFileAgain(busyTimeoutMs_);
  if (waitingForFile_ && HasPendingChanges())
    log::Error("stored settings: the file {} is still locked; {} changes of this session could not be saved", path_,
               pending_.size());
  else if (HasPendingChanges())
    Save();
  CloseDb();
  open_ = false;
  waitingForFile_ = false;
}

void KeyValueStore::WarnOnce(std::string_view key, const std::string& what) const {
  // One warning per key until the next Open, whatever the message, so a value read every frame
  // does not flood the log.
  if (warned_.insert(std::string(key)).second) log::Warn("stored settings: '{}' {}; it counts as missing", key, what);
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // A value of the other type is not converted: the text "5" gives the default, not 5.
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  WarnOnce(key, "holds a text where a number is expected");
  return defaultValue;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  values_[std::string(key)] = value;
  pending_[std::string(key)] = Value(value);
  // Set explicitly, the key is no longer a mere default and may replace the file's value in a
  // later merge.
  defaults_.erase(std::string(key));
}

void KeyValueStore::SetDefaultInt(std::string_view key, int value) {
  if (HasKey(key)) return;
  SetInt(key, value);
  // After SetInt, which takes the key off this list.
  defaults_.insert(std::string(key));
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  WarnOnce(key, "holds a number where a text is expected");
  return std::string(defaultValue);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
  pending_[std::string(key)] = Value(std::string(value));
  defaults_.erase(std::string(key));
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::DeleteKey(std::string_view key) {
  defaults_.erase(std::string(key));
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  // The empty value is a queued delete; dropping the entry would leave the old row in the file.
  pending_[std::string(key)] = std::nullopt;
}

void KeyValueStore::DeleteAll() {
  values_.clear();
  // Earlier changes are moot once the table is emptied. Values set after this are queued again and
  // written after the delete.
  pending_.clear();
  defaults_.clear();
  clearAll_ = true;
}

// Writes the queue as one transaction, all or nothing. It leaves pending_ and clearAll_ alone, so
// the caller clears them on success and can retry after a failure.
bool KeyValueStore::Commit(std::string& error, int& code) {
  // IMMEDIATE takes the write lock right away, so another writer makes this fail here, before
  // anything has changed.
  bool ok = Exec(db_, "BEGIN IMMEDIATE", error);
  // Must come before the inserts, or it would remove them.
  if (ok && clearAll_) ok = Exec(db_, "DELETE FROM settings", error);
  if (ok && !pending_.empty()) {
    // Both statements live in this block, so they are finalised before COMMIT.
    Statement upsert(db_, "INSERT OR REPLACE INTO settings(key, kind, int_value, text_value) VALUES(?, ?, ?, ?)");
    Statement remove(db_, "DELETE FROM settings WHERE key = ?");
    ok = upsert && remove;
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
      const auto& [key, value] = *it;
      sqlite3_stmt* s = value ? upsert.get() : remove.get();
      // A statement that has been stepped must be reset before it accepts new bindings; clearing
      // them keeps the previous row's values out of this one.
      sqlite3_reset(s);
      sqlite3_clear_bindings(s);
      sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      if (value) {
        if (const int* i = std::get_if<int>(&*value)) {
          sqlite3_bind_int(s, 2, kKindInt);
          sqlite3_bind_int64(s, 3, *i);
          sqlite3_bind_null(s, 4);
        } else {
          const std::string& t = std::get<std::string>(*value);
          sqlite3_bind_int(s, 2, kKindText);
          sqlite3_bind_null(s, 3);
          sqlite3_bind_text(s, 4, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
        }
      }
      ok = sqlite3_step(s) == SQLITE_DONE;
    }
    if (!ok) error = sqlite3_errmsg(db_);
  }
  if (ok) ok = Exec(db_, "COMMIT", error);
  if (ok) return true;
  // Read before the rollback, which would overwrite it. Save needs the code to tell damage from
  // other failures.
  code = sqlite3_extended_errcode(db_);
  std::string ignored;
  Exec(db_, "ROLLBACK", ignored);
  return false;
}

bool KeyValueStore::Save() {
  if (waitingForFile_) {
    // Does not wait for the lock. If the file opens, the whole merged set is queued and committed
    // further down.
    TryFileAgain(0);
    if (waitingForFile_) return false;  // the session's changes stay pending until the file opens
  }
  if (!HasPendingChanges()) return true;
  if (!db_) {
    // Nothing to write to (the store was never opened, or even memory failed): values stay in memory.
    pending_.clear();
    clearAll_ = false;
    return !open_ || memoryOnly_;
  }
  std::string error;
  int code = 0;
  // The queue is emptied only after COMMIT; if the file is merely locked, the same changes go out
  // with the next save.
  if (Commit(error, code)) {
    pending_.clear();
    clearAll_ = false;
    return true;
  }
  if (!memoryOnly_ && IsDamage(code)) {
    // Damage found only now (the file was sound at open): the values in memory are whole.
    if (StartFreshFile(error)) return !HasPendingChanges();
    memoryOnly_ = true;
  }
  log::Error("stored settings: saving to {} failed ({}); the changes are kept for the next save", path_, error);
  return false;
}

}  // namespace eng
