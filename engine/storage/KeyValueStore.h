#pragma once
// Key-value store of the game's settings and progress in one SQLite file. Values live in memory;
// Save writes what changed since the last Save in one transaction, so a process killed at any
// moment leaves the file as of its last completed Save. Each key holds either an int or a text:
// the last Set of either kind wins.

#include <map>
#include <optional>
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
  // the values in memory only. An unreadable or corrupt file is moved aside (renamed with a
  // ".corrupt-<time>" suffix) and the store starts empty. Returns false when no file could be used
  // at all; the store then still works, in memory. A store already open is saved and closed first.
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return open_; }
  // True while the values are backed by a file.
  bool HasFile() const { return db_ != nullptr && !memoryOnly_; }
  const std::string& path() const { return path_; }
  // Where the last corrupt file was moved to (empty when none was).
  const std::string& movedAsidePath() const { return movedAside_; }

  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the changes since the last Save in one transaction. On failure the error is logged, the
  // file keeps its previous content and the changes stay pending for the next Save.
  bool Save();
  bool HasPendingChanges() const { return clearAll_ || !pending_.empty(); }
  // How long a Save waits for another process that holds the file's write lock.
  void SetBusyTimeout(int milliseconds);

 private:
  using Value = std::variant<int, std::string>;

  enum class Outcome { Ok, Corrupt, Failed };
  // Opens the database, checks it, prepares the table and loads every value.
  Outcome Connect(const std::string& file, std::string& error);
  void CloseDb();
  bool MoveAside(const std::string& file);

  sqlite3* db_ = nullptr;
  bool open_ = false;
  bool memoryOnly_ = true;
  std::string path_;
  std::string movedAside_;
  std::map<std::string, Value, std::less<>> values_;
  // Keys changed since the last Save: the new value, or nothing for a deleted key.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  bool clearAll_ = false;  // DeleteAll since the last Save
  int busyTimeoutMs_ = 1000;
};

}  // namespace eng
