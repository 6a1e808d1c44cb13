// The goal families of floor elements, blocks and collectables, the destroy-all goals, and the
// threat of bomb gems: what a move hits of what the level still asks for.

#include <algorithm>

#include "autoplay/MoveScorer.h"
#include "board/api/GameMechanicInterfaces.h"
#include "board/model/Goal.h"
#include "board/model/LevelTile.h"
#include "board/turn/BombGem.h"
#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"

namespace autoplay {
namespace {

constexpr double kGoalHit = 15;

// A piece in the cell takes a hit from the move: a plain match beside it or a blast over it, and
// no overlay covering it.
bool PieceHit(const GameBoard& board, const MoveEffect& move, int idx) {
  if (board.IsBlockingByOverlay(idx)) return false;
  return move.IsBeside(idx) || move.Blasts(idx);
}

// The floor element of the cell takes a hit: its piece explodes (and is no obstacle), or, for an
// overlay, a plain match beside it or a blast over it.
bool ElementHit(const GameBoard& board, const MoveEffect& move, int idx) {
  if (board.IsBlockingByOverlay(idx)) return move.IsBeside(idx) || move.Blasts(idx);
  if (!move.Clears(idx)) return false;
  eng::GameObject* go = move.After(board, idx);
  return !go || !board.isObstacle(go) || move.Blasts(idx);
}

int Remaining(const GameBoard& board, Goal& goal) {
  return std::max(0, goal.GetCount(*board.level) - goal.Collected(board.gameState));
}

class ElementGoalScorer final : public IMoveScorer {
 public:
  double Score(const GameBoard& board, const MoveEffect& move) const override {
    double value = 0;
    for (Goal* g : OpenGoals(board)) {
      const auto* goal = g->As<CollectElementGoal>();
      const bool poison = g->Is<DestroyAllPoisonedIceGoal>();
      if (!goal && !poison) continue;
      int hits = 0;
      for (int idx = 0; idx < board.cells.size(); ++idx) {
        const LevelTile* cell = board.LevelCell(idx);
        if (!cell || cell->elementType == ElementType::None) continue;
        const bool wanted = poison ? cell->elementType == ElementType::PoisonedIce
                                   : CollectElementGoal::IsTheSameElementType(cell->elementType, goal->elementType);
        if (wanted && ElementHit(board, move, idx)) ++hits;
      }
      // A two-layer cell takes two hits before the tally counts it.
      const int cap = poison ? hits : 2 * Remaining(board, *g);
      value += kGoalHit * std::min(hits, cap);
    }
    return value;
  }
  const char* name() const override { return "floor element goals"; }
};

class BlockGoalScorer final : public IMoveScorer {
 public:
  double Score(const GameBoard& board, const MoveEffect& move) const override {
    double value = 0;
    const std::vector<Goal*> open = OpenGoals(board);
    bool chocolateGoal = false;
    for (Goal* g : open) chocolateGoal = chocolateGoal || g->Is<DestroyAllChocolateGoal>();
    for (int idx = 0; idx < board.cells.size(); ++idx) {
      eng::GameObject* go = PieceAt(board, idx);
      const SpecialBlock* block = go ? go->GetComponent<SpecialBlock>() : nullptr;
      if (!block || !block->destructable || !PieceHit(board, move, idx)) continue;
      if (block->type == SpecialBlockType::Chocolate) value += chocolateGoal ? kGoalHit : 3;
      for (Goal* g : open) {
        const auto* goal = g->As<CollectSpecialBlockGoal>();
        if (!goal || !GoalHelper::IsTheSameSpecialType(block->type, goal->specialBlockType)) continue;
        // An open lily is collected by this hit; a closed one only opens.
        if (block->type == SpecialBlockType::WaterLilyActive)
          value += 2 * kGoalHit;
        else
          value += kGoalHit;
      }
    }
    return value;
  }
  const char* name() const override { return "block goals"; }
};

class CollectableGoalScorer final : public IMoveScorer {
 public:
  double Score(const GameBoard& board, const MoveEffect& move) const override {
    double value = 0;
    const std::vector<Goal*> open = OpenGoals(board);
    const int w = board.width(), h = board.height();
    for (int idx = 0; idx < board.cells.size(); ++idx) {
      eng::GameObject* go = PieceAt(board, idx);
      const Collectable* c = go ? go->GetComponent<Collectable>() : nullptr;
      if (!c) continue;
      bool wanted = false;
      for (Goal* g : open)
        if (const auto* goal = g->As<CollectCollectableGoal>())
          wanted = wanted || CollectCollectableGoal::IsTheSameCollectableType(c->type, goal->collectableType);
      if (!wanted) continue;
      const ICollectableGameMechanic* m = board.FirstCollectableClaimant(c);
      if (m && m->isCollectableByBottom()) {
        // It falls by the cells cleared under it; reaching the bottom collects it.
        const int x = idx % w, y = idx / w;
        int under = 0, cleared = 0;
        for (int j = y + 1; j < h; ++j) {
          const int below = x + j * w;
          if (!PieceAt(board, below)) continue;
          ++under;
          if (move.Clears(below)) ++cleared;
        }
        value += 6.0 * cleared + (under > 0 && cleared == under ? 2 * kGoalHit : 0);
      } else if (m && PieceHit(board, move, idx)) {
        value += kGoalHit;
      }
    }
    return value;
  }
  const char* name() const override { return "collectable goals"; }
};

// The cells the move clears under the cell, in its column, and beside it in its row: what it
// brings new pieces to the cell's surroundings with.
int Stirred(const GameBoard& board, const MoveEffect& move, int idx) {
  const int w = board.width(), h = board.height();
  const int x = idx % w, y = idx / w;
  int n = 0;
  for (int j = y + 1; j < h; ++j) n += move.Clears(x + j * w);
  for (int i = std::max(0, x - 2); i <= std::min(w - 1, x + 2); ++i) n += i != x && move.Clears(i + y * w);
  return n;
}

// Bomb gems are no goal but lose the level at 0: the lower the counter, the more clearing one is
// worth, and a move that leaves a bomb at 1 standing is a move that loses.
class BombGemScorer final : public IMoveScorer {
 public:
  double Score(const GameBoard& board, const MoveEffect& move) const override {
    double value = 0;
    for (int idx = 0; idx < board.cells.size(); ++idx) {
      eng::GameObject* go = PieceAt(board, idx);
      const BombGem* bomb = go ? go->GetComponent<BombGem>() : nullptr;
      if (!bomb) continue;
      const int left = std::max(1, bomb->_timerValue);
      // The bomb may have been swapped into the line: it stands in the other cell then.
      const int at = go == move.from ? board.IndexOf(move.to) : go == move.to ? board.IndexOf(move.from) : idx;
      if (move.Clears(at))
        value += 40.0 * (8 - std::min(left, 7));
      else if (left <= 1)
        value -= 400;
      else if (left == 2)
        value -= 40;
      // A bomb no move reaches yet: shake its surroundings, so that new pieces line up with it.
      if (!move.Clears(at)) value += 3.0 * (8 - std::min(left, 7)) * Stirred(board, move, at);
    }
    return value;
  }
  const char* name() const override { return "bomb gems"; }
};

const ScorerRegistration kElements{std::make_unique<ElementGoalScorer>()};
const ScorerRegistration kBlocks{std::make_unique<BlockGoalScorer>()};
const ScorerRegistration kCollectables{std::make_unique<CollectableGoalScorer>()};
const ScorerRegistration kBombs{std::make_unique<BombGemScorer>()};

}  // namespace
}  // namespace autoplay
