/*
 * Exercises the SQLite settings store on real files: typed reads with defaults, saving, recovery
 * from damaged, locked or unusable files, and a writer killed in the middle of its work. Most
 * tests change values in one store, save or close it, then open the same file with a second store
 * to see what reached the disk. Separate SQLite connections play the part of other programs that
 * lock or alter the file, and captured logs show which recovery was taken.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
class TempDir {
 public:
  // mkdtemp writes the final name over the Xs in place, so it needs a writable string of its own.
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "kvstore-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
  }
  ~TempDir() {
    // The error_code form does not throw on a file system error; an exception leaving a destructor
    // would end the whole test program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (fs::path(path_) / name).string(); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(KeyValueStore, ValuesByKindHasAndDelete) {
  KeyValueStore s;
  // An empty path opens a store that has no file and lives in memory.
  ASSERT_TRUE(s.Open(""));
  EXPECT_FALSE(s.HasFile());

  EXPECT_EQ(s.GetInt("missing"), 0);
  EXPECT_EQ(s.GetInt("missing", 7), 7);
  EXPECT_EQ(s.GetString("missing"), "");
  EXPECT_EQ(s.GetString("missing", "x"), "x");
  EXPECT_FALSE(s.HasKey("missing"));

  s.SetInt("num_coins", -12);
  s.SetString("name", "Zoë \"quoted\"");
  EXPECT_EQ(s.GetInt("num_coins"), -12);
  EXPECT_EQ(s.GetString("name"), "Zoë \"quoted\"");

  // The other kind reads as its default; the last Set of either kind wins.
  EXPECT_EQ(s.GetString("num_coins", "d"), "d");
  EXPECT_EQ(s.GetInt("name", 3), 3);
  // Digits stored as text stay text: GetInt does not parse them and gives its default.
  s.SetString("num_coins", "637000000000000000");
  EXPECT_EQ(s.GetInt("num_coins", 5), 5);
  EXPECT_EQ(s.GetString("num_coins"), "637000000000000000");
  EXPECT_TRUE(s.HasKey("num_coins"));

  s.DeleteKey("num_coins");
  // Deleting a key that was never set is allowed and does nothing.
  s.DeleteKey("never_there");
  EXPECT_FALSE(s.HasKey("num_coins"));
  EXPECT_TRUE(s.HasKey("name"));
  s.DeleteAll();
  EXPECT_FALSE(s.HasKey("name"));
  // With no file to write to, Save still counts as a success.
  EXPECT_TRUE(s.Save());
}

TEST(KeyValueStore, SavedValuesSurviveReopenAndCloseSavesTheRest) {
  TempDir dir;
  // Neither folder exists yet, so Open has to create them both.
  const std::string file = dir.File("nested/folder/settings.db");
  {
    KeyValueStore s;
    ASSERT_TRUE(s.Open(file));
    EXPECT_TRUE(s.HasFile());
    s.SetInt("a", 1);
    s.SetInt("b", 2);
    // The length is given because the text holds a zero byte: 4 letters, the zero and 3 more make
    // 8. Without it the string would end at "with".
    s.SetString("t", std::string("with\0nul", 8));
    s.SetInt("gone", 9);
    ASSERT_TRUE(s.Save());
    s.DeleteKey("gone");
    s.SetInt("a", 10);
  }  // closing saves the delete and the new value
  {
    KeyValueStore s;
    ASSERT_TRUE(s.Open(file));
    EXPECT_EQ(s.GetInt("a"), 10);
    EXPECT_EQ(s.GetInt("b"), 2);
    EXPECT_EQ(s.GetString("t"), std::string("with\0nul", 8));
    EXPECT_FALSE(s.HasKey("gone"));
    // The clearing and the new value go into the same Save and must take effect in this order, or
    // after_clear would be lost with the rest.
    s.DeleteAll();
    s.SetInt("after_clear", 1);
    ASSERT_TRUE(s.Save());
  }
  KeyValueStore s;
  ASSERT_TRUE(s.Open(file));
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_FALSE(s.HasKey("t"));
  EXPECT_EQ(s.GetInt("after_clear"), 1);
}

TEST(KeyValueStore, CorruptFileIsMovedAsideKeptAndTheStoreStartsEmpty) {
  TempDir dir;
  const std::string file = dir.File("settings.db");
  std::string garbage;
  // A fixed pattern that starts 13, 151 and is the same in every run, so the file moved aside can
  // be compared byte for byte.
  for (int i = 0; i < 5000; ++i) garbage.push_back(static_cast<char>((i * 7919 + 13) % 251));
  std::ofstream(file, std::ios::binary) << garbage;

  log::LogCapture logs;
  KeyValueStore s;
  // Open reports success, because a fresh file has taken the place of the bad one.
  EXPECT_TRUE(s.Open(file));
  EXPECT_TRUE(logs.Contains("unreadable"));
  EXPECT_TRUE(s.HasFile());
  EXPECT_FALSE(s.HasKey("anything"));
  ASSERT_FALSE(s.movedAsidePath().empty());
  EXPECT_EQ(ReadAll(s.movedAsidePath()), garbage);

  // The fresh file works as usual.
  s.SetInt("num_lives", 5);
  ASSERT_TRUE(s.Save());
  s.Close();
  KeyValueStore again;
  ASSERT_TRUE(again.Open(file));
  EXPECT_EQ(again.GetInt("num_lives"), 5);
  // The path tells what happened in this store's own session, so a clean open leaves it empty.
  EXPECT_TRUE(again.movedAsidePath().empty());
}

TEST(KeyValueStore, UnusableLocationFallsBackToMemory) {
  TempDir dir;
  const std::string blocker = dir.File("not_a_folder");
  std::ofstream(blocker) << "x";
  log::LogCapture logs;
  KeyValueStore s;
  // The path leads through a plain file, so no folder can be made there. Open returns false, yet
  // the store stays usable.
  EXPECT_FALSE(s.Open(blocker + "/settings.db"));
  EXPECT_TRUE(logs.Contains("in memory only"));
  s.SetInt("k", 3);
  EXPECT_EQ(s.GetInt("k"), 3);
  // Save succeeds here since no file is awaited; a store waiting for a locked file returns false
  // instead.
  EXPECT_TRUE(s.Save());
}

TEST(KeyValueStore, FailedSaveKeepsTheChangesForTheNextSave) {
  TempDir dir;
  const std::string file = dir.File("settings.db");
  KeyValueStore s;
  ASSERT_TRUE(s.Open(file));
  // Keeps the failing save below short.
  s.SetBusyTimeout(20);
  s.SetInt("kept", 1);
  ASSERT_TRUE(s.Save());

  // Another connection holds the write lock, so this save cannot commit.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  s.SetInt("kept", 2);
  s.SetString("new", "n");
  {
    log::LogCapture logs;
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(logs.Contains("saving to"));
  }
  EXPECT_TRUE(s.HasPendingChanges());
  EXPECT_EQ(s.GetInt("kept"), 2);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_TRUE(s.Save());
  EXPECT_FALSE(s.HasPendingChanges());
  s.Close();
  KeyValueStore again;
  ASSERT_TRUE(again.Open(file));
  EXPECT_EQ(again.GetInt("kept"), 2);
  EXPECT_EQ(again.GetString("new"), "n");
}

// Runs SQL on the file through a connection of its own (another program, as the store sees it).
void Sql(const std::string& file, const char* sql) {
  sqlite3* db = nullptr;
  // A fatal assertion leaves only this helper; the calling test goes on.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  // The message is allocated by SQLite and must be freed by it; freeing null does nothing.
  sqlite3_free(error);
  sqlite3_close(db);
}

// The fixture's table holds nine values; its key index has a record that cannot be decoded. A quick
// check passes, and every save on it fails with "database disk image is malformed".
TEST(KeyValueStore, ADamagedIndexIsFoundAtOpenAndTheValuesStillReadGoIntoAFreshFile) {
  TempDir dir;
  const std::string file = dir.File("settings.db");
  // Works on a copy, since recovery moves the damaged file away.
  fs::copy_file(::test::SourceDir() / "tests/engine/storage/fixtures/damaged-index.db", file);
  log::LogCapture logs;
  KeyValueStore s;
  EXPECT_TRUE(s.Open(file));
  EXPECT_TRUE(logs.Contains("unreadable"));
  ASSERT_FALSE(s.movedAsidePath().empty());
  EXPECT_TRUE(fs::exists(s.movedAsidePath()));
  EXPECT_EQ(s.GetInt("next_level"), 5);
  EXPECT_EQ(s.GetInt("level_stars_1"), 3);
  EXPECT_EQ(s.GetString("player_name"), "Ana");
  s.SetInt("next_level", 6);
  EXPECT_TRUE(s.Save());
  s.Close();

  // Drops the messages of the first open, so the check below speaks for the second alone.
  logs.Clear();
  KeyValueStore again;
  ASSERT_TRUE(again.Open(file));
  EXPECT_TRUE(again.movedAsidePath().empty()) << "the fresh file is sound";
  EXPECT_FALSE(logs.Contains("unreadable"));
  // The default of -1 in the check tells a missing key from a stored 0, as music_enabled has.
  for (auto [key, value] : {std::pair{"next_level", 6}, {"last_played_level", 5}, {"level_stars_2", 2},
                            {"level_score_1", 4200}, {"num_coins", 750}, {"sound_enabled", 1}, {"music_enabled", 0}})
    EXPECT_EQ(again.GetInt(key, -1), value) << key;
  EXPECT_EQ(again.GetString("player_name"), "Ana");
}

TEST(KeyValueStore, DamageFoundWhenSavingMovesTheFileAsideAndKeepsEveryValue) {
  TempDir dir;
  const std::string file = dir.File("settings.db");
  KeyValueStore s;
  ASSERT_TRUE(s.Open(file));
  s.SetInt("next_level", 4);
  s.SetString("player_name", "Ana");
  ASSERT_TRUE(s.Save());
  // Another program points the key index at the table's page: the next write finds it malformed.
  Sql(file,
      "PRAGMA writable_schema=ON; UPDATE sqlite_master SET rootpage=2 WHERE name='sqlite_autoindex_settings_1';"
      "PRAGMA schema_version=99;");
  // The changed schema version makes the open connection read the schema again, so this value is
  // the one that meets the damaged index.
  s.SetInt("next_level", 5);
  {
    log::LogCapture logs;
    // Recovery happens inside Save, which still returns true: the pending 5 and the name saved
    // earlier both have to reach the fresh file.
    EXPECT_TRUE(s.Save());
    EXPECT_TRUE(logs.Contains("unreadable"));
  }
  EXPECT_FALSE(s.movedAsidePath().empty());
  EXPECT_FALSE(s.HasPendingChanges());
  s.SetInt("num_coins", 10);
  EXPECT_TRUE(s.Save());
  s.Close();

  KeyValueStore again;
  ASSERT_TRUE(again.Open(file));
  EXPECT_TRUE(again.movedAsidePath().empty());
  EXPECT_EQ(again.GetInt("next_level"), 5);
  EXPECT_EQ(again.GetString("player_name"), "Ana");
  EXPECT_EQ(again.GetInt("num_coins"), 10);
}

TEST(KeyValueStore, AFileLockedAtOpenIsTriedAtEachSaveAndTakesTheSessionsValuesOnceItOpens) {
  TempDir dir;
  const std::string file = dir.File("settings.db");
  {
    KeyValueStore before;
    ASSERT_TRUE(before.Open(file));
    for (auto [key, value] : {std::pair{"next_level", 7}, {"last_played_level", 7}, {"num_coins", 3000},
                              {"level_stars_3", 3}, {"level_stars_1", 1}})
      before.SetInt(key, value);
    // No Save follows; closing the store at the end of the block writes these values.
    before.SetString("player_name", "Ana");
  }
  // Another program holds the whole file, longer than the store waits at open.
  sqlite3* locker = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &locker), SQLITE_OK);
  // In exclusive locking mode the lock stays after COMMIT until the connection closes, so the file
  // is shut to others even with no transaction open.
  ASSERT_EQ(sqlite3_exec(locker, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, nullptr),
            SQLITE_OK);

  KeyValueStore s;
  // Set before Open, because Open itself waits for the lock.
  s.SetBusyTimeout(20);
  // Names the keys for which the larger number wins when the session's values meet the stored
  // ones: next_level 2 against 7 gives 7, level_stars_1 3 against 1 gives 3. For other keys a
  // value set in the session wins, so "Bo" replaces "Ana".
  s.SetKeepLarger([](std::string_view key) { return key == "next_level" || key.rfind("level_stars_", 0) == 0; });
  {
    log::LogCapture logs;
    EXPECT_FALSE(s.Open(file));
    EXPECT_TRUE(logs.Contains("locked"));
  }
  EXPECT_TRUE(s.WaitingForFile());
  EXPECT_FALSE(s.HasFile());
  // The session starts as a first run would: defaults, then level 1 won.
  s.SetDefaultInt("num_coins", 500);
  s.SetInt("next_level", 2);
  s.SetInt("level_stars_1", 3);
  s.SetString("player_name", "Bo");
  EXPECT_FALSE(s.Save());
  EXPECT_TRUE(s.WaitingForFile());

  // Closing the connection releases the lock, so the next Save can open the file and merge.
  sqlite3_close(locker);
  s.SetInt("sound_enabled", 0);
  EXPECT_TRUE(s.Save());
  EXPECT_FALSE(s.WaitingForFile());
  EXPECT_TRUE(s.HasFile());
  // The merged value shows in the running session too, not just in the file.
  EXPECT_EQ(s.GetInt("next_level"), 7);
  s.Close();

  KeyValueStore again;
  ASSERT_TRUE(again.Open(file));
  for (auto [key, value] : {std::pair{"next_level", 7},  // progress never goes back
                            {"last_played_level", 7}, {"num_coins", 3000},  // a default never replaces a value
                            {"level_stars_3", 3}, {"level_stars_1", 3}, {"sound_enabled", 0}})
    EXPECT_EQ(again.GetInt(key, -1), value) << key;
  EXPECT_EQ(again.GetString("player_name"), "Bo");
}

TEST(KeyValueStore, StoredValuesOfTheWrongKindOrOutOfRangeCountAsMissingAndAreLoggedOnce) {
  TempDir dir;
  const std::string file = dir.File("settings.db");
  { KeyValueStore create; ASSERT_TRUE(create.Open(file)); }
  // The columns are key, kind (0 number, 1 text), number and text. The first number is 2 to the
  // 40th, too large for an int; the second row has a word in the number column; the third is a
  // proper text under a key read as a number. num_lives is sound and must not suffer from its
  // neighbours.
  Sql(file,
      "INSERT INTO settings VALUES('next_level', 0, 1099511627776, NULL), ('last_played_level', 0, 'five', NULL),"
      "('num_coins', 1, NULL, '900'), ('num_lives', 0, 3, NULL)");
  log::LogCapture logs;
  KeyValueStore s;
  ASSERT_TRUE(s.Open(file));
  EXPECT_FALSE(s.HasKey("next_level"));
  EXPECT_FALSE(s.HasKey("last_played_level"));
  EXPECT_EQ(s.GetInt("next_level", -1), -1);
  EXPECT_EQ(s.GetInt("num_coins", -1), -1);
  // Asked twice on purpose: the count below must still be 1.
  EXPECT_EQ(s.GetInt("num_coins", -1), -1);
  EXPECT_EQ(s.GetInt("num_lives"), 3);
  EXPECT_EQ(logs.Count("'next_level' holds 1099511627776"), 1);
  EXPECT_EQ(logs.Count("'last_played_level' holds five"), 1);
  EXPECT_EQ(logs.Count("'num_coins' holds a text where a number is expected; it counts as missing"), 1);
  // A new value replaces the bad one for good.
  s.SetInt("next_level", 2);
  ASSERT_TRUE(s.Save());
  s.Close();
  KeyValueStore again;
  ASSERT_TRUE(again.Open(file));
  EXPECT_EQ(again.GetInt("next_level"), 2);
}

// A child process writes and saves in a loop, reporting each completed Save through a pipe, and is
// killed with SIGKILL at varying points after a report, so that most kills land inside a Save.
// Every reported Save must be in the file, and each Save is all or nothing.
TEST(KeyValueStore, WriterKilledMidWriteLosesNothingThatWasSaved) {
  TempDir dir;
  const std::string file = dir.File("settings.db");
  // These keys all get the same number in a round of the writer's loop, so a Save applied in part
  // would show as a mix of old and new values.
  constexpr int kBulk = 40;
  int next = 0;
  // Each pair holds the number of reports to wait for and the delay in microseconds before the
  // kill.
  const std::pair<int, int> rounds[] = {{25, 0}, {40, 70}, {30, 150}, {60, 260}, {20, 420}, {45, 700}, {35, 1100}};
  for (auto [reportsBeforeKill, delayMicros] : rounds) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      // The child opens its own store after the fork, as a SQLite connection must not be carried
      // across one. The parent's store closes at the end of each round, before the next fork.
      KeyValueStore s;
      s.Open(file);
      for (int i = next;; ++i) {
        s.SetInt("counter", i);
        s.SetString("key_" + std::to_string(i), "value " + std::to_string(i));
        for (int b = 0; b < kBulk; ++b) s.SetInt("bulk_" + std::to_string(b), i);
        // _exit skips the cleanup that the child inherited from the test program. The loop has no
        // other way out, so the child never runs on into the parent's code.
        if (!s.Save()) _exit(2);
        if (write(fds[1], &i, sizeof i) != sizeof i) _exit(3);
      }
    }
    // The parent must close its copy of the writing end, or the draining read after the kill would
    // never see the end of the pipe and would block.
    close(fds[1]);
    int reported = -1, got = 0, value = 0;
    while (got < reportsBeforeKill && read(fds[0], &value, sizeof value) == sizeof value) {
      reported = value;
      ++got;
    }
    usleep(static_cast<useconds_t>(delayMicros));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // Exit codes 2 and 3 mean that a Save or a report failed in the child; such a round proves
    // nothing about the kill.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
    while (read(fds[0], &value, sizeof value) == sizeof value) reported = value;
    close(fds[0]);
    // At least one Save of this round must have been reported, since numbering starts at `next`.
    ASSERT_GE(reported, next);

    log::LogCapture logs;
    KeyValueStore s;
    ASSERT_TRUE(s.Open(file));
    EXPECT_FALSE(logs.Contains("unreadable"));
    const int counter = s.GetInt("counter", -1);
    // The Save under way when the kill came may or may not have committed.
    EXPECT_GE(counter, reported);
    // A report follows each Save, so at most one committed Save can lack its report: after report
    // 57 the file holds 57 or 58.
    EXPECT_LE(counter, reported + 1);
    // Counting from 0 checks the keys of earlier rounds as well, so a later kill must not harm
    // older data.
    for (int j = 0; j <= counter; ++j) ASSERT_EQ(s.GetString("key_" + std::to_string(j)), "value " + std::to_string(j));
    EXPECT_FALSE(s.HasKey("key_" + std::to_string(counter + 1)));
    for (int b = 0; b < kBulk; ++b) ASSERT_EQ(s.GetInt("bulk_" + std::to_string(b)), counter);
    // The next writer goes on after the last committed number, which may be one past the last
    // reported.
    next = counter + 1;
  }
}

}  // namespace
