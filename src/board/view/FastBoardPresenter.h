#pragma once
// The fast presenter of bots, the level tool and table tests: no waits, no tweens, no sounds or
// effects; every piece is set where the rules put it at once, and the heads-up display is kept up
// to date. The same level, seed and moves play the same game as with the default presenter.

#include "board/turn/SilentPresenter.h"
#include "board/view/BoardHudView.h"

class GameBoard;

class FastBoardPresenter final : public SilentPresenter {
 public:
  explicit FastBoardPresenter(GameBoard& board) : hud_(board) {}

  void LevelLaidOut(const Level& level) override { hud_.LevelLaidOut(level); }
  void ScoreChanged(int score) override { hud_.ScoreChanged(score); }
  void GoalsChanged(const GameState& state) override { hud_.GoalsChanged(state); }
  void MovesChanged(int moves) override { hud_.MovesChanged(moves); }
  void BoostersChanged(BoosterType type, int held) override { hud_.BoostersChanged(type, held); }
  void ShowSkipHint(bool shown) override { hud_.ShowSkipHint(shown); }

  void Move(eng::GameObject* piece, eng::Vec3 to, float) override { Place(piece, to); }
  void Fall(eng::GameObject* piece, eng::Vec3 to, float) override { Place(piece, to); }
  void DropIn(eng::GameObject* piece, eng::Vec3, eng::Vec3 to, float) override { Place(piece, to); }
  void Ride(eng::GameObject* piece, eng::Vec3 to, float) override { Place(piece, to); }
  void JumpAlong(eng::GameObject* piece, eng::Vec3 to, float) override { Place(piece, to); }
  void BonusLands(eng::GameObject* piece, eng::Vec3 at) override { Place(piece, at); }

 private:
  static void Place(eng::GameObject* piece, eng::Vec3 at) {
    if (piece) piece->transform()->SetPosition(at);
  }
  BoardHudView hud_;
};
