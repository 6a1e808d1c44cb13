// The goal families whose pieces go by their order or their state: key paths broken from their
// ends, linked groups taken by a last layer, lilies collected once open, drops collected by their
// colour or while switched on, and scarabs matched before they climb out.

#include <algorithm>

#include "autoplay/MoveScorer.h"
#include "board/model/Goal.h"
#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"

namespace autoplay {
namespace {

// Rates moves for goals whose pieces count only in a certain state, place or colour. Each scorer
// first asks Open whether its goal is still unfinished and returns 0 if not, then walks the cells
// and adds multiples of kGoalHit for the useful hits. Blocks and collectables are tested with Hit
// or with the neighbours' colours, scarabs with Clears, since they must explode themselves. The
// scorers hold no state; the constants at the end register them.
constexpr double kGoalHit = 15;
using SB = SpecialBlockType;
using C = CollectableType;

// A covered piece takes no hit. Beside counts only for a plain match, as a combo leaves that list
// empty.
bool Hit(const GameBoard& board, const MoveEffect& move, int idx) {
  if (board.IsBlockingByOverlay(idx)) return false;
  return move.IsBeside(idx) || move.Blasts(idx);
}

// True once one unfinished goal of type G passes the test; goals of other types give a null
// pointer from As and are skipped.
template <class G, class Test>
bool Open(const GameBoard& board, Test test) {
  for (Goal* g : OpenGoals(board))
    if (const auto* goal = g->As<G>(); goal && test(*goal)) return true;
  return false;
}

const SpecialBlock* BlockAt(const GameBoard& board, int idx) {
  eng::GameObject* go = PieceAt(board, idx);
  return go ? go->GetComponent<SpecialBlock>() : nullptr;
}

bool IsKeyPath(const SpecialBlock* b) {
  return b && (b->type == SB::KeyPath || b->type == SB::KeyPathKey || b->type == SB::KeyPath2 || b->type == SB::KeyPath2Key);
}

// Favours breaking a path from its ends, judging each hit piece by how many of its four neighbours
// belong to a path.
class KeyPathScorer final : public IMoveScorer {
 public:
  double Score(const GameBoard& board, const MoveEffect& move) const override {
    if (!Open<CollectSpecialBlockGoal>(board, [](const auto& g) { return g.specialBlockType == SB::KeyPathKey; }))
      return 0;
    double value = 0;
    for (int idx = 0; idx < board.cells.size(); ++idx) {
      const SpecialBlock* b = BlockAt(board, idx);
      if (!IsKeyPath(b) || !Hit(board, move, idx)) continue;
      // With a path of three in a row, the middle piece has two path neighbours and earns nothing,
      // while a KeyPath piece at the end has one and earns 15. The key pays 30, but only once no
      // path piece touches it. The KeyPath2 kinds pay 9 wherever they lie.
      int around = 0;
      for (int n : Neighbours(board, idx)) around += IsKeyPath(BlockAt(board, n));
      if (b->type == SB::KeyPath2 || b->type == SB::KeyPath2Key) value += 0.6 * kGoalHit;
      else if (b->type == SB::KeyPath && around <= 1) value += kGoalHit;
      else if (b->type == SB::KeyPathKey && around == 0) value += 2 * kGoalHit;
    }
    return value;
  }
  const char* name() const override { return "key paths"; }
};

// A hit on a last layer takes its whole group with it.
class LinkedGroupScorer final : public IMoveScorer {
 public:
  double Score(const GameBoard& board, const MoveEffect& move) const override {
    if (!Open<CollectSpecialBlockGoal>(board, [](const auto& g) {
          return GoalHelper::IsTheSameSpecialType(SB::LinkedObs, g.specialBlockType);
        }))
      return 0;
    double value = 0;
    for (int idx = 0; idx < board.cells.size(); ++idx) {
      const SpecialBlock* b = BlockAt(board, idx);
      if (!b || b->type != SB::LinkedObs || !Hit(board, move, idx)) continue;
      // Paid for each linked cell hit, so two of them give 30, on top of whatever other scorers
      // add for the same blocks.
      value += kGoalHit;
    }
    return value;
  }
  const char* name() const override { return "linked groups"; }
};

// Rewards hits on collectables in the state that counts: open lilies, switched-on drops, and
// coloured drops struck by their own colour.
class StatefulCollectableScorer final : public IMoveScorer {
 public:
  double Score(const GameBoard& board, const MoveEffect& move) const override {
    const bool lilies =
        Open<CollectCollectableGoal>(board, [](const auto& g) { return g.collectableType == C::MovableWaterlilly; });
    const bool drops =
        Open<CollectCollectableGoal>(board, [](const auto& g) { return g.collectableType == C::ColorfulDropNeutral; });
    const bool switching = Open<CollectCollectableGoal>(board, [](const auto& g) {
      return g.collectableType == C::SwitchableDrop || g.collectableType == C::SwitchableDropActive;
    });
    if (!lilies && !drops && !switching) return 0;
    double value = 0;
    for (int idx = 0; idx < board.cells.size(); ++idx) {
      eng::GameObject* go = PieceAt(board, idx);
      const Collectable* c = go ? go->GetComponent<Collectable>() : nullptr;
      if (!c || board.IsBlockingByOverlay(idx)) continue;
      const int t = static_cast<int>(c->type);
      if (lilies && c->type == C::MovableWaterlillyActive && Hit(board, move, idx)) value += 2 * kGoalHit;
      if (switching && c->type == C::SwitchableDropActive && Hit(board, move, idx)) value += 2 * kGoalHit;
      // A hit on a drop that is switched off costs 15, so a move striking one active and one
      // inactive drop nets 30 - 15 = 15.
      if (switching && c->type == C::SwitchableDrop && Hit(board, move, idx)) value -= kGoalHit;
      if (drops && t >= static_cast<int>(C::ColorfulDropRed) && t <= static_cast<int>(C::ColorfulDropYellow)) {
        // Indexed by the distance from ColorfulDropRed, so the order here has to follow the order
        // of the drop types, and the range test above keeps the index within the table.
        static constexpr CandyColor kColour[] = {CandyColor::Red,    CandyColor::Blue,   CandyColor::Green,
                                                 CandyColor::Orange, CandyColor::Purple, CandyColor::Yellow};
        const CandyColor own = kColour[t - static_cast<int>(C::ColorfulDropRed)];
        // A blast collects the drop whatever its colour. Otherwise a neighbour must be cleared by
        // the plain match itself and hold a candy of the drop's colour.
        bool collected = move.Blasts(idx);
        for (int n : Neighbours(board, idx)) {
          if (!move.Clears(n) || move.Blasts(n)) continue;
          // Asks for the piece after the swap, as the candy that completes the match may only just
          // have moved into this cell.
          eng::GameObject* hitter = move.After(board, n);
          const Candy* candy = hitter ? hitter->GetComponent<Candy>() : nullptr;
          collected = collected || (candy && candy->color == own);
        }
        // Paid once per drop, however many matching neighbours it has.
        if (collected) value += 2 * kGoalHit;
      }
    }
    return value;
  }
  const char* name() const override { return "lilies and drops"; }
};

// Only a matched scarab counts; one near the top is about to climb out.
class ScarabScorer final : public IMoveScorer {
 public:
  double Score(const GameBoard& board, const MoveEffect& move) const override {
    if (!Open<CollectScarabsGoal>(board, [](const auto&) { return true; })) return 0;
    double value = 0;
    const int w = std::max(1, board.width()), h = board.height();
    for (int idx = 0; idx < board.cells.size(); ++idx) {
      eng::GameObject* go = PieceAt(board, idx);
      if (!go || !go->GetComponent<ScarabGem>()) continue;
      // A scarab being swapped is judged in the cell it moves to, because matched lists the cells
      // as they are after the swap.
      const int at = go == move.from ? board.IndexOf(move.to) : go == move.to ? board.IndexOf(move.from) : idx;
      // The nearer the top, the more it pays: on a board 9 high, 30 + 9 = 39 in row 0 and 30 + 1 =
      // 31 in row 8.
      if (move.Clears(at)) value += 2 * kGoalHit + (h - at / w);
    }
    return value;
  }
  const char* name() const override { return "scarabs"; }
};

const ScorerRegistration kKeyPaths{std::make_unique<KeyPathScorer>()};
const ScorerRegistration kLinked{std::make_unique<LinkedGroupScorer>()};
const ScorerRegistration kStateful{std::make_unique<StatefulCollectableScorer>()};
const ScorerRegistration kScarabs{std::make_unique<ScarabScorer>()};

}  // namespace
}  // namespace autoplay
