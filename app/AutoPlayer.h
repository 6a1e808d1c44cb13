#pragma once
// A player for test runs: it plays the running level through the same pointer input a person
// gives (press on a piece, drag onto its neighbour, release), choosing the move that does most for
// the level's unfinished goals (autoplay/MoveScorer), and quits once the level has ended with its
// popup on screen.

#include "engine/core/Engine.h"

class AutoPlayer : public eng::EngineSystem {
 public:
  void BeginFrame() override;

  // How the level ended: "won", "lost" or "" while it runs.
  const char* result() const { return result_; }

 private:
  void ChooseMove();

  int step_ = 0;  // 0 idle; 1..3 the frames of a drag in progress
  float ax_ = 0, ay_ = 0, bx_ = 0, by_ = 0;
  int quietFrames_ = 0;
  int endedFrames_ = 0;
  const char* result_ = "";
};
