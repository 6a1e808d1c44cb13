#pragma once
// Key-value store of the game's settings and progress in one SQLite file. Values live in memory;
// Save writes what changed since the last Save in one transaction, so a process killed at any
// moment leaves the file as of its last completed Save. Each key holds either an int or a text:
// the last Set of either kind wins.
//
// The values in memory are never given up for a file's trouble: a file found damaged (at open or
// when a save fails on it) is moved aside and a fresh file gets every value that is in memory; a
// file that another process holds locked at open is tried again at each save, and once it opens
// the session's values are written into it.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace eng {

class KeyValueStore {
 public:
  // Path that keeps nothing on disk.
  static constexpr std::string_view kInMemory = ":memory:";

  KeyValueStore() = default;
  ~KeyValueStore();  // saves what is pending
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // Opens (creating it and its folder when missing) the file at `path`; empty or kInMemory keeps
  // the values in memory only. The whole file is checked first. A damaged file is moved aside
  // (renamed with a ".corrupt-<time>" suffix); the values that could still be read go into a fresh
  // file. Returns false when no file could be used: the store then works in memory, and when the
  // file was only locked by another process it is tried again at each Save. A store already open is
  // saved and closed first.
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return open_; }
  // True while the values are backed by a file.
  bool HasFile() const { return db_ != nullptr && !memoryOnly_; }
  // True while the file was locked at open and is tried again at each Save.
  bool WaitingForFile() const { return waitingForFile_; }
  const std::string& path() const { return path_; }
  // Where the last damaged file was moved to (empty when none was).
  const std::string& movedAsidePath() const { return movedAside_; }

  // A value of the other kind reads as the default, as does a missing key; such a read is logged
  // once per key.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  // A first-run value: set only when the key is missing. When the file opens late, its own value
  // of the key wins over this one.
  void SetDefaultInt(std::string_view key, int value);
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the changes since the last Save in one transaction. On failure the error is logged and
  // the changes stay pending for the next Save; a failure that shows the file damaged moves it
  // aside and writes everything into a fresh file.
  bool Save();
  bool HasPendingChanges() const { return clearAll_ || !pending_.empty(); }
  // How long opening and saving wait for another process that holds the file's lock.
  void SetBusyTimeout(int milliseconds);
  // For keys that both a late-opened file and this session hold as numbers: true keeps the larger
  // of the two (counters of progress, which only grow), false lets the session's value win.
  void SetKeepLarger(std::function<bool(std::string_view key)> rule) { keepLarger_ = std::move(rule); }

 private:
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  enum class Outcome { Ok, Corrupt, Busy, Failed };
  // Opens the database, checks the whole file, prepares the table and loads every value into
  // `loaded`. A damaged file still fills `loaded` with what its table gives.
  Outcome Connect(const std::string& file, Values& loaded, std::string& error, int busyMs);
  // Reads every row the table gives into `out`; the last step's result code (SQLITE_DONE when all).
  int ReadRows(sqlite3* db, Values& out) const;
  void CloseDb();
  bool MoveAside(const std::string& file);
  // Moves the damaged file aside and opens a fresh one holding every value in memory.
  bool StartFreshFile(const std::string& why);
  // Tries the file that was locked at open; merges its values with the session's on success.
  void TryFileAgain(int busyMs);
  bool Commit(std::string& error, int& code);
  void WriteEverythingNext();
  void WarnOnce(std::string_view key, const std::string& what) const;

  sqlite3* db_ = nullptr;
  bool open_ = false;
  bool memoryOnly_ = true;
  bool waitingForFile_ = false;
  std::string path_;
  std::string movedAside_;
  Values values_;
  // Keys changed since the last Save: the new value, or nothing for a deleted key.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  // Keys whose value is a first-run default nobody has changed since.
  std::set<std::string, std::less<>> defaults_;
  bool clearAll_ = false;  // DeleteAll since the last Save
  int busyTimeoutMs_ = 1000;
  std::function<bool(std::string_view)> keepLarger_;
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace eng
