#pragma once
// The heads-up display as the turn refreshes it: the same for the default and the fast presenter,
// since the display also keeps the "destroy all" goals' completion that the end check reads.

#include "board/model/Enums.h"

class GameBoard;
class GameState;
class Level;

class BoardHudView {
 public:
  explicit BoardHudView(GameBoard& board) : board_(board) {}

  void LevelLaidOut(const Level& level);
  void ScoreChanged(int score);
  void GoalsChanged(const GameState& state);
  void MovesChanged(int moves);
  // Every booster button of the type shows the count.
  void BoostersChanged(BoosterType type, int held);
  void ShowSkipHint(bool shown);

 private:
  GameBoard& board_;
};
