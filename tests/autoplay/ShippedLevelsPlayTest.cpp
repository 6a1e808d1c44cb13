// Every shipped level, played in the game's level scene by the auto-player through the pointer: it
// loads, starts without more than one re-roll and is won within a few seeds. The level tool plays
// each one over fifty seeds; this keeps to the first seeds that win.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "levels/LevelRun.h"

namespace {

// Every level file present, beyond a gap in the numbers too (which the test of the level files
// reports on its own).
std::vector<int> ShippedLevels() {
  std::vector<int> levels;
  const std::filesystem::path dir = test::SourceDir() / "resources" / "Levels";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".json" && !stem.empty() && stem.find_first_not_of("0123456789") == std::string::npos)
      levels.push_back(std::stoi(stem));
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

// Enough for a level at the lowest win rate the tool lets pass to be won here all the same.
constexpr int kSeeds = 12;

class ShippedLevelPlay : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevelPlay, TheAutoPlayerWinsItWithinItsSeeds) {
  const int level = GetParam();
  const std::string resources = (test::SourceDir() / "resources").string();
  const levels::LevelSummary summary = levels::Summarise(level, resources);
  ASSERT_TRUE(summary.error.empty()) << summary.error;
  ASSERT_FALSE(summary.goalFamilies.empty());
  int wonWith = 0;
  for (int seed = 1; seed <= kSeeds && !wonWith; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    levels::RunOptions o;
    o.level = level;
    o.seed = static_cast<uint64_t>(seed);
    o.resourcesDir = resources;
    const levels::RunResult r = levels::PlayLevel(o);
    ASSERT_TRUE(r.started) << r.error;
    EXPECT_TRUE(r.error.empty()) << r.error;
    EXPECT_LE(r.rerollsAtSetUp, 1) << "a start that needs more than one re-roll is a layout to mend";
    EXPECT_EQ(r.limit, summary.limit);
    if (r.won) {
      wonWith = seed;
      EXPECT_GT(r.movesLeft, -1);
      EXPECT_GE(r.score, summary.score1) << "a win earns at least one star";
    }
  }
  EXPECT_GT(wonWith, 0) << "level " << level << " was not won with seeds 1 to " << kSeeds;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelPlay, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
