#pragma once
// The heads-up display as the turn refreshes it: the same for the default and the fast presenter,
// since the display also keeps the "destroy all" goals' completion that the end check reads.

#include "board/api/BoardPresenter.h"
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
  void ElementGoalTargetChanged(ElementType element, int amount, const GameState& state);

 private:
  GameBoard& board_;
};

// A presenter of the kind Base whose display calls go to a BoardHudView.
template <class Base>
class WithBoardHud : public Base {
 public:
  explicit WithBoardHud(GameBoard& board) : hud_(board) {}

  void LevelLaidOut(const Level& level) override { hud_.LevelLaidOut(level); }
  void ScoreChanged(int score) override { hud_.ScoreChanged(score); }
  void GoalsChanged(const GameState& state) override { hud_.GoalsChanged(state); }
  void MovesChanged(int moves) override { hud_.MovesChanged(moves); }
  void BoostersChanged(BoosterType type, int held) override { hud_.BoostersChanged(type, held); }
  void ShowSkipHint(bool shown) override { hud_.ShowSkipHint(shown); }
  void ElementGoalTargetChanged(ElementType element, int amount, const GameState& state) override {
    hud_.ElementGoalTargetChanged(element, amount, state);
  }

 private:
  BoardHudView hud_;
};
