#pragma once
// The tap boosters: a small object made for one use that applies its blast to the chosen piece.
// The lollipop, bomb and cross take pieces through the booster hit (which also sets off a special
// candy's own area); the colour bomb explodes the piece the ordinary way and leaves a colour bomb.

#include <memory>

#include "board/model/Enums.h"
#include "engine/core/GameObject.h"

class GameBoard;

class Booster {
 public:
  virtual ~Booster() = default;
  virtual void Resolve(GameBoard* board, eng::GameObject* tile) = 0;

  // The booster object of a tap booster type; null for the switch, which is no tap booster.
  static std::unique_ptr<Booster> Create(BoosterType type);
};

// The chosen piece alone.
class LollipopBooster final : public Booster {
 public:
  void Resolve(GameBoard* board, eng::GameObject* tile) override;
};

// The 3x3 block around the chosen piece, row by row.
class BombBooster final : public Booster {
 public:
  void Resolve(GameBoard* board, eng::GameObject* tile) override;
};

// The chosen piece's row, then its column, then the piece itself: every cell once.
class CrossBooster final : public Booster {
 public:
  void Resolve(GameBoard* board, eng::GameObject* tile) override;
};

// The piece and its own area, then a colour bomb in its cell.
class ColorBombBooster final : public Booster {
 public:
  void Resolve(GameBoard* board, eng::GameObject* tile) override;
};
