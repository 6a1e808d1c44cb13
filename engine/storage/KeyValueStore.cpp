#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr int kKindInt = 0;
constexpr int kKindText = 1;

// Runs SQL without results; fills `error` and returns false when it fails.
bool Exec(sqlite3* db, const char* sql, std::string& error) {
  char* msg = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
  error = msg ? msg : sqlite3_errmsg(db);
  sqlite3_free(msg);
  return false;
}

// A prepared statement that finalises itself.
class Statement {
 public:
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

}  // namespace

KeyValueStore::~KeyValueStore() { Close(); }

bool KeyValueStore::Open(const std::string& path) {
  Close();
  values_.clear();
  pending_.clear();
  clearAll_ = false;
  movedAside_.clear();
  path_ = path.empty() ? std::string(kInMemory) : path;
  open_ = true;
  std::string error;
  if (path_ == kInMemory) {
    memoryOnly_ = true;
    if (Connect(path_, error) != Outcome::Ok) log::Error("stored settings: cannot open an in-memory store: {}", error);
    return true;
  }
  memoryOnly_ = false;
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path parent = fs::path(path_).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  Outcome outcome = Connect(path_, error);
  if (outcome == Outcome::Ok) return true;
  if (outcome == Outcome::Corrupt && MoveAside(path_)) {
    // The bad file is kept for inspection or recovery; the game goes on with fresh settings.
    log::Error("stored settings: the file {} is unreadable ({}); it was moved to {} and the settings start empty",
               path_, error, movedAside_);
    outcome = Connect(path_, error);
    if (outcome == Outcome::Ok) return true;
  }
  // Not damaged but unusable (locked, no permission, no space): leave the file as it is.
  log::Error("stored settings: cannot use the file {} ({}); settings are kept in memory only", path_, error);
  memoryOnly_ = true;
  std::string ignored;
  Connect(std::string(kInMemory), ignored);
  return false;
}

KeyValueStore::Outcome KeyValueStore::Connect(const std::string& file, std::string& error) {
  values_.clear();
  const int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](Outcome o) {
    if (error.empty()) error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    CloseDb();
    values_.clear();
    return o;
  };
  auto classify = [&](int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Outcome::Corrupt : Outcome::Failed;
  };
  error.clear();
  if (rc != SQLITE_OK) return fail(classify(rc));
  sqlite3_busy_timeout(db_, busyTimeoutMs_);
  {
    // quick_check reads every page, so damage anywhere shows now rather than at a later read.
    Statement check(db_, "PRAGMA quick_check");
    if (!check) return fail(classify(sqlite3_extended_errcode(db_)));
    const int step = sqlite3_step(check.get());
    if (step != SQLITE_ROW) return fail(classify(step));
    const unsigned char* verdict = sqlite3_column_text(check.get(), 0);
    if (!verdict || std::string_view(reinterpret_cast<const char*>(verdict)) != "ok") {
      error = verdict ? reinterpret_cast<const char*>(verdict) : "integrity check failed";
      return fail(Outcome::Corrupt);
    }
  }
  if (!Exec(db_, "PRAGMA journal_mode=WAL", error) || !Exec(db_, "PRAGMA synchronous=NORMAL", error) ||
      !Exec(db_,
            "CREATE TABLE IF NOT EXISTS settings("
            "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, text_value TEXT)",
            error))
    return fail(classify(sqlite3_extended_errcode(db_)));

  Statement select(db_, "SELECT key, kind, int_value, text_value FROM settings");
  if (!select) {
    // SQLITE_ERROR here is a table of another shape under our name: not a settings file we can read.
    const int code = sqlite3_extended_errcode(db_) & 0xff;
    return fail(code == SQLITE_ERROR ? Outcome::Corrupt : classify(code));
  }
  int step;
  while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    if (!k) continue;
    const int kind = sqlite3_column_int(select.get(), 1);
    if (kind == kKindInt) {
      values_[k] = static_cast<int>(sqlite3_column_int64(select.get(), 2));
    } else if (kind == kKindText) {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 3));
      const int n = sqlite3_column_bytes(select.get(), 3);
      values_[k] = std::string(t ? t : "", t ? static_cast<size_t>(n) : 0);
    } else {
      log::Warn("stored settings: key '{}' has an unknown kind {}; ignored", k, kind);
    }
  }
  if (step != SQLITE_DONE) return fail(classify(step));
  return Outcome::Ok;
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

void KeyValueStore::SetBusyTimeout(int milliseconds) {
  busyTimeoutMs_ = milliseconds;
  if (db_) sqlite3_busy_timeout(db_, milliseconds);
}

void KeyValueStore::Close() {
  if (!open_) return;
  if (HasPendingChanges()) Save();
  CloseDb();
  open_ = false;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  return defaultValue;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  values_[std::string(key)] = value;
  pending_[std::string(key)] = Value(value);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(defaultValue);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
  pending_[std::string(key)] = Value(std::string(value));
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  pending_[std::string(key)] = std::nullopt;
}

void KeyValueStore::DeleteAll() {
  values_.clear();
  pending_.clear();
  clearAll_ = true;
}

bool KeyValueStore::Save() {
  if (!HasPendingChanges()) return true;
  if (!db_) {
    // Nothing to write to (the store was never opened, or even memory failed): values stay in memory.
    pending_.clear();
    clearAll_ = false;
    return !open_ || memoryOnly_;
  }
  std::string error;
  bool ok = Exec(db_, "BEGIN IMMEDIATE", error);
  if (ok && clearAll_) ok = Exec(db_, "DELETE FROM settings", error);
  if (ok && !pending_.empty()) {
    Statement upsert(db_, "INSERT OR REPLACE INTO settings(key, kind, int_value, text_value) VALUES(?, ?, ?, ?)");
    Statement remove(db_, "DELETE FROM settings WHERE key = ?");
    ok = upsert && remove;
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
      const auto& [key, value] = *it;
      sqlite3_stmt* s = value ? upsert.get() : remove.get();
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
  if (!ok) {
    std::string ignored;
    Exec(db_, "ROLLBACK", ignored);
    log::Error("stored settings: saving to {} failed ({}); the changes are kept for the next save", path_, error);
    return false;
  }
  pending_.clear();
  clearAll_ = false;
  return true;
}

}  // namespace eng
