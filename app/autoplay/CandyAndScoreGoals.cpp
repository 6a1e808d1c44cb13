// Candy colour goals and score goals: clear the colours still asked for, and clear much.

#include <algorithm>
#include <map>

#include "autoplay/MoveScorer.h"
#include "board/model/Goal.h"
#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"

namespace autoplay {
namespace {

// Rates a move by the candies it clears in colours the level still wants, and by how many cells it
// clears while a score goal is open. Both scorers start from OpenGoals, keep no state and return 0
// when their kind of goal is absent. The two constants at the end register them, after which Value
// adds their shares to the others.
class CandyGoalScorer final : public IMoveScorer {
 public:
  double Score(const GameBoard& board, const MoveEffect& move) const override {
    std::map<CandyColor, int> wanted;
    for (Goal* g : OpenGoals(board))
      if (auto* c = g->As<CollectCandyGoal>())
        wanted[c->candyType] += std::max(0, c->GetCount(*board.level) - c->Collected(board.gameState));
    if (wanted.empty()) return 0;
    std::map<CandyColor, int> cleared;
    for (const auto* cells : {&move.matched, &move.blasted})
      for (int idx : *cells)
        if (eng::GameObject* go = move.After(board, idx))
          if (const Candy* c = go->GetComponent<Candy>()) ++cleared[c->color];
    double value = 0;
    // Clearing beyond the need earns nothing: 6 reds with 4 still wanted give 10 * 4 = 40.
    for (auto [colour, n] : cleared)
      if (auto it = wanted.find(colour); it != wanted.end()) value += 10.0 * std::min(n, it->second);
    return value;
  }
  const char* name() const override { return "candy goals"; }
};

class ScoreGoalScorer final : public IMoveScorer {
 public:
  double Score(const GameBoard& board, const MoveEffect& move) const override {
    // The first open score goal decides, so a second one doesn't double the 2 points per cell.
    for (Goal* g : OpenGoals(board))
      if (g->Is<ReachScoreGoal>()) return 2.0 * move.ClearedCount();
    return 0;
  }
  const char* name() const override { return "score goals"; }
};

const ScorerRegistration kCandy{std::make_unique<CandyGoalScorer>()};
const ScorerRegistration kScore{std::make_unique<ScoreGoalScorer>()};

}  // namespace
}  // namespace autoplay
