#pragma once
// Swap combos: two special pieces (or a colour bomb and a candy) swapped together clear a large
// pattern at once instead of going through match detection.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"

class GameBoard;
class FxPool;
class Tile;

class Combo {
 public:
  Combo(Tile* a, Tile* b) : tileA(a), tileB(b) {}
  virtual ~Combo() = default;
  Tile* tileA;
  Tile* tileB;
  virtual eng::Task<void> Resolve(GameBoard* board, const std::vector<eng::GameObject*>& tiles, FxPool* fxPool) = 0;
};

// Destroys the colour bomb of the pair (the first step of three colour-bomb combos).
class ColorBombCombo : public Combo {
 public:
  using Combo::Combo;
  eng::Task<void> Resolve(GameBoard* board, const std::vector<eng::GameObject*>& tiles, FxPool* fxPool) override;
};

class ColorBombWithCandyCombo final : public ColorBombCombo {
 public:
  using ColorBombCombo::ColorBombCombo;
  eng::Task<void> Resolve(GameBoard* board, const std::vector<eng::GameObject*>& tiles, FxPool* fxPool) override;
};

class ColorBombWithStripedCandyCombo final : public ColorBombCombo {
 public:
  using ColorBombCombo::ColorBombCombo;
  eng::Task<void> Resolve(GameBoard* board, const std::vector<eng::GameObject*>& tiles, FxPool* fxPool) override;
};

class ColorBombWithWrappedCandyCombo final : public ColorBombCombo {
 public:
  using ColorBombCombo::ColorBombCombo;
  eng::Task<void> Resolve(GameBoard* board, const std::vector<eng::GameObject*>& tiles, FxPool* fxPool) override;
};

class TwoColorBombCombo final : public ColorBombCombo {
 public:
  using ColorBombCombo::ColorBombCombo;
  eng::Task<void> Resolve(GameBoard* board, const std::vector<eng::GameObject*>& tiles, FxPool* fxPool) override;
};

class TwoStripedCandyCombo final : public Combo {
 public:
  using Combo::Combo;
  eng::Task<void> Resolve(GameBoard* board, const std::vector<eng::GameObject*>& tiles, FxPool* fxPool) override;
};

class TwoWrappedCandyCombo final : public Combo {
 public:
  using Combo::Combo;
  eng::Task<void> Resolve(GameBoard* board, const std::vector<eng::GameObject*>& tiles, FxPool* fxPool) override;
};

class WrappedWithStripedCandyCombo final : public Combo {
 public:
  using Combo::Combo;
  eng::Task<void> Resolve(GameBoard* board, const std::vector<eng::GameObject*>& tiles, FxPool* fxPool) override;
};

class ComboDetector {
 public:
  // The combo the pair forms, holding the two pieces as given, or null.
  std::unique_ptr<Combo> GetCombo(Tile* tileA, Tile* tileB) const;
};
