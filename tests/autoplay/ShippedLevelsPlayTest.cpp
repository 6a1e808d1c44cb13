// Every shipped level, played in the game's level scene by the auto-player through the pointer: it
// loads, starts without more than one re-roll and is won within a few seeds. The level tool plays
// each one over fifty seeds; this keeps to the first seeds that win. The levels that wait for
// the ones before them (resources/LevelsPending) are played as they will be.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "levels/LevelRun.h"
#include "levels/LevelTuning.h"

namespace {

struct LevelFile {
  int level;
  std::filesystem::path file;
  bool pending;  // waits for the levels before it to ship
};

// Every level file present in a folder, beyond a gap in the numbers too (the test of the level
// files reports a gap on its own).
std::vector<LevelFile> LevelFiles(const char* folder, bool pending) {
  std::vector<LevelFile> files;
  const std::filesystem::path dir = test::SourceDir() / "resources" / folder;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".json" && !stem.empty() && stem.find_first_not_of("0123456789") == std::string::npos)
      files.push_back({std::stoi(stem), entry.path(), pending});
  }
  std::sort(files.begin(), files.end(), [](const LevelFile& a, const LevelFile& b) { return a.level < b.level; });
  return files;
}

std::vector<LevelFile> AllLevelFiles() {
  std::vector<LevelFile> all = LevelFiles("Levels", false);
  for (const LevelFile& f : LevelFiles("LevelsPending", true)) all.push_back(f);
  return all;
}

// Enough for a level at the lowest win rate the tool lets pass to be won here all the same.
constexpr int kSeeds = 12;

class ShippedLevelPlay : public ::testing::TestWithParam<LevelFile> {};

TEST_P(ShippedLevelPlay, TheAutoPlayerWinsItWithinItsSeeds) {
  const LevelFile& level = GetParam();
  const std::string resources = (test::SourceDir() / "resources").string();
  const std::string file = level.pending ? level.file.string() : std::string();
  const levels::LevelSummary summary = levels::Summarise(level.level, resources, file);
  ASSERT_TRUE(summary.error.empty()) << summary.error;
  ASSERT_FALSE(summary.goalFamilies.empty());
  int wonWith = 0;
  for (int seed = 1; seed <= kSeeds && !wonWith; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    levels::RunOptions o;
    o.level = level.level;
    o.seed = static_cast<uint64_t>(seed);
    o.resourcesDir = resources;
    o.levelFile = file;
    const levels::RunResult r = levels::PlayLevel(o);
    ASSERT_TRUE(r.started) << r.error;
    EXPECT_TRUE(r.error.empty()) << r.error;
    EXPECT_LE(r.rerollsAtSetUp, 1) << "a start that needs more than one re-roll is a layout to mend";
    EXPECT_EQ(r.limit, summary.limit);
    if (r.won) {
      wonWith = seed;
      EXPECT_GE(r.movesLeft, 0);
      EXPECT_GE(r.score, summary.score1) << "a win earns at least one star";
    }
  }
  EXPECT_GT(wonWith, 0) << "level " << level.level << " was not won with seeds 1 to " << kSeeds;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelPlay, ::testing::ValuesIn(AllLevelFiles()), [](const auto& info) {
  return std::string(info.param.pending ? "Pending" : "") + "Level" + std::to_string(info.param.level);
});

// Each mechanic comes back after the level that brings it, in two later levels at least, so a
// player uses it again beside others.
TEST(ShippedLevelMechanics, EachMechanicIsUsedAgainInTwoLaterLevels) {
  const std::string resources = (test::SourceDir() / "resources").string();
  std::map<int, levels::LevelSummary> summaries;
  for (const LevelFile& f : AllLevelFiles())
    summaries[f.level] = levels::Summarise(f.level, resources, f.pending ? f.file.string() : std::string());
  const std::vector<levels::MechanicUse> uses = levels::MechanicUses(summaries);
  EXPECT_GE(uses.size(), 40u) << "the mechanics found in the level files";
  for (const levels::MechanicUse& use : uses)
    EXPECT_GE(use.later.size(), 2u) << use.mechanic << ", brought by level " << use.first;
}

}  // namespace
