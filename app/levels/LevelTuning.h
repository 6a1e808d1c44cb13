#pragma once
// What the level tool makes of a level's runs: the measured numbers, the problems they show, and,
// when tuning, the move limit that gives the level its place in the difficulty waves and the star
// thresholds that follow from the winning scores.

#include <map>
#include <string>
#include <vector>

#include "levels/LevelRun.h"

namespace levels {

// The limit the tool measures the moves a level needs with: far more than any level gives.
inline constexpr int kMeasureLimit = 150;
inline constexpr int kMinLimit = 15;
// Plain boards stay short; a level with mechanics may ask for a few moves more.
inline constexpr int kMaxPlainLimit = 35;
inline constexpr int kMaxLimit = 40;
// No level may be won by the auto-player less often than this.
inline constexpr double kLowestWinRate = 0.2;

struct Measured {
  int runs = 0;
  int wins = 0;
  double winRate = 0;
  double medianMovesLeft = 0;  // over the wins
  double medianScore = 0;      // over the wins
  int maxRerollsAtSetUp = 0;
  int specialsMade[3] = {0, 0, 0};
  std::vector<std::string> errors;  // each different error once, with how many runs had it
};
Measured Measure(const std::vector<RunResult>& runs);

// The win rate a level is tuned to: the first levels and a level that brings a mechanic are easy;
// the others rise in waves of ten, each ending on a hard level and followed by an easy one.
double TargetWinRate(int level, bool bringsAMechanic);

struct LimitChoice {
  int limit = 0;
  double target = 0;
  std::string note;  // why the limit could not give the target
};
// From the moves each seed needed with kMeasureLimit (runs that were not won count as never): the
// smallest limit at which the target share of seeds wins, kept within the limits' bounds.
// `summaries` holds the levels up to `level` at least, for which mechanics came earlier.
LimitChoice ChooseLimit(int level, const std::map<int, LevelSummary>& summaries, const std::vector<RunResult>& needed);

struct Thresholds {
  int score1 = 0, score2 = 0, score3 = 0;
};
// From the winning scores at the level's limit: one star for every win (and at most the score a
// score goal asks for), two for the median win, three for the top fifth.
Thresholds ChooseThresholds(const LevelSummary& level, const std::vector<RunResult>& runs);

// Sets "limit" and "score1".."score3" in the level's file, leaving the rest of the text as it is.
bool WriteTuning(const std::string& file, int limit, const Thresholds& t, std::string& error);

// What makes a level unfit to ship: never won, won too rarely, re-rolled more than once at its
// set-up, runs that could not be played, thresholds that do not ascend.
std::vector<std::string> Problems(const LevelSummary& level, const Measured& m);

// Where each mechanic of the level files is met: the level that brings it and the later levels
// that use it again.
struct MechanicUse {
  std::string mechanic;
  int first = 0;
  std::vector<int> later;
};
// In the order the mechanics arrive.
std::vector<MechanicUse> MechanicUses(const std::map<int, LevelSummary>& summaries);

}  // namespace levels
