#pragma once
// One level played to its end by the auto-player, headless, in the level scene the game builds
// (goals popup, tutorials, pre-level placements, the booster bar, the end-of-level bonus and the win
// popup) with the fast presenter: each move is pressed, dragged and released through the engine's
// pointer input one frame apart, and the real settle loop resolves it. The level tool, the shipped
// level test and the benchmark play levels through it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {
struct EngineOptions;
}

namespace levels {

// A headless 1080x1920 engine with the seed and resources given, on a fixed date, so the live
// events and offers find the same calendar on every run; empty `resourcesDir`: the game's own.
void FixedRunEngineOptions(eng::EngineOptions& e, uint64_t seed, const std::string& resourcesDir);

struct RunOptions {
  int level = 1;
  uint64_t seed = 1;
  // Plays the level with this move limit in place of the file's (the tool measures the moves a
  // level needs with a generous one).
  std::optional<int> limit;
  std::string resourcesDir;  // empty: the game's own resources
  // A level file to play as "Levels/<level>" in place of the resources' own (a level not shipped
  // yet); empty: the resources' file.
  std::string levelFile;
  int maxFrames = 200000;
};

struct RunResult {
  bool started = false;  // the board took the first move
  bool won = false;
  std::string error;       // why the level could not be played to an end
  int limit = 0;           // the move limit played with
  int movesMade = 0;       // moves made when the level ended
  int movesLeft = 0;       // moves left when the goals were met (0 on a loss)
  int score = 0;           // the final score (after the end-of-level bonus on a win)
  int rerollsAtSetUp = 0;  // re-rolls the board needed before the first move
  int rerollsInPlay = 0;
  int specialsMade[3] = {0, 0, 0};  // striped, wrapped and colour bombs the auto-player's moves made
};

RunResult PlayLevel(const RunOptions& options);

// What a level file holds, for the tool's table.
struct LevelSummary {
  int id = 0;
  int width = 0;
  int height = 0;
  int limit = 0;
  int score1 = 0, score2 = 0, score3 = 0;
  int scoreGoal = 0;  // the score a score goal asks for, 0 without one
  std::vector<std::string> mechanics;    // the mechanics of its cells, in the board's list order
  std::vector<std::string> goalFamilies;  // its goals' kinds, in file order, each once
  bool conveyor = false;
  std::string error;
};

// Reads "Levels/<n>" from the resources (the game's own when the folder is empty).
LevelSummary Summarise(int level, const std::string& resourcesDir = {}, const std::string& levelFile = {});
// The numbers of the level files present ("Levels/<n>.json"), in order. The game plays 1, 2, ...
// up to the first number without a file; the tools look at every file, beyond a gap too.
std::vector<int> LevelsPresent(const std::string& resourcesDir = {}, const std::string& folder = "Levels");
// The resources folder the game reads (resourcesDir when it is given).
std::string ResourcesRoot(const std::string& resourcesDir = {});

}  // namespace levels
