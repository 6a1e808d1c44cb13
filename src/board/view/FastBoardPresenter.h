#pragma once
// The fast presenter of bots, the level tool and table tests: no waits, no tweens, no sounds or
// effects; every piece is set where the rules put it at once, and the heads-up display is kept up
// to date. The same level, seed and moves play the same game as with the default presenter.

#include "board/turn/SilentPresenter.h"
#include "board/view/BoardHudView.h"

class GameBoard;

class FastBoardPresenter : public WithBoardHud<SilentPresenter> {
 public:
  explicit FastBoardPresenter(GameBoard& board) : WithBoardHud(board) {}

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
};
