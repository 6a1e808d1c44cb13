#pragma once
// Simulated opponents, so that one person can play a competition. Each one is drawn from a seed
// when its competition is made: a name, an avatar, a frame, a progress marker and a pace. Its score
// rises in `goal` steps at times drawn between its start and its finish; a finish after the end of
// the window means it never gets there.

#include <string>
#include <vector>

#include "server/Rules.h"

namespace competition {

struct Opponent {
  std::string id;
  std::string name;
  std::string avatar;  // decimal text, 0 to kAvatarCount - 1
  std::string frame;   // decimal text, 0 to kFrameCount - 1
  int progressAvatar = 0;
  Millis start = 0;
  Millis finish = 0;
  unsigned long long seed = 0;  // draws the times of the steps
};

// `count` opponents with distinct names for a competition made at `now` in a window ending at
// `windowEnd`.
std::vector<Opponent> MakeOpponents(unsigned long long seed, int count, Millis now, Millis windowEnd);

struct Progress {
  int score = 0;
  Millis reachedAt = 0;  // time of the step that gave the score (the start for none)
};

// Where the opponent stands at time t.
Progress OpponentProgressAt(const Opponent& opponent, int goal, Millis t);

}  // namespace competition
