#pragma once
// A player for test runs: it plays the running level through the same pointer input a person
// gives (press on a piece, drag onto its neighbour, release), choosing the move that does most for
// the level's unfinished goals (autoplay/MoveScorer), and quits once the level has ended with its
// popup on screen. It can also go on through the
// end popups with their own buttons: to the level map (`then` "menu": Back to menu after a win,
// Give up and Close after a loss), or to the lose popup ("giveup").

#include <string>

#include "engine/core/Engine.h"

class AutoPlayer : public eng::EngineSystem {
 public:
  // "" (quit on the end popup), "menu" or "giveup".
  std::string then;

  void BeginFrame() override;

  // How the level ended: "won", "lost" or "" while it runs.
  const char* result() const { return result_; }

 private:
  void ChooseMove();
  // Presses a button of the open popup by its name; false while there is none.
  bool Press(eng::GameObject* popup, const char* button);
  // After the level: the end popups' buttons; true once the run may end.
  bool GoOn();

  int step_ = 0;  // 0 idle; 1..3 the frames of a drag in progress
  float ax_ = 0, ay_ = 0, bx_ = 0, by_ = 0;
  int quietFrames_ = 0;
  int endedFrames_ = 0;
  int pressed_ = 0;  // end-popup buttons pressed so far
  const char* result_ = "";
};
