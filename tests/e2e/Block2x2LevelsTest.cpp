// The levels of the 2x2 blocks and the colour boxes (47 to 56), played by the real executable:
// each is won by the auto-player from each of three seeds, through the pointer input a person gives.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace {

struct Block2x2LevelRun {
  int level;
  int seed;
};

class Block2x2Level : public ::testing::TestWithParam<Block2x2LevelRun> {};

TEST_P(Block2x2Level, TheAutoPlayerWinsIt) {
  const auto [level, seed] = GetParam();
  const std::filesystem::path dir = test::OutputDir();
  const std::filesystem::path data = dir / "data";
  const std::string cmd = "env SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" + test::GameExecutable().string() +
                          "' --headless --level " + std::to_string(level) + " --seed " + std::to_string(seed) +
                          " --data-dir '" + data.string() + "' --frames 80000 --autoplay > '" +
                          (dir / "out.log").string() + "' 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  std::ifstream in(data / "game.log");
  const std::string log(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(log.find("autoplay: level " + std::to_string(level) + " won"), std::string::npos) << log;
}

std::vector<Block2x2LevelRun> Runs() {
  std::vector<Block2x2LevelRun> runs;
  for (int level = 47; level <= 56; ++level)
    for (int seed = 1; seed <= 3; ++seed) runs.push_back({level, seed});
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Levels, Block2x2Level, ::testing::ValuesIn(Runs()), [](const auto& info) {
  return "Level" + std::to_string(info.param.level) + "Seed" + std::to_string(info.param.seed);
});

}  // namespace
