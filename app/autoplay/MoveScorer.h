#pragma once
// The auto-player's judgement: a table of scorers, each for one family of goals (or threats, such
// as bomb gems about to go off), adds what a candidate move does for the level's unfinished goals.
// A mechanic's goal family adds its scorer in a file of its own with a registration object:
//
//   namespace { const autoplay::ScorerRegistration kLamps{std::make_unique<LampScorer>()}; }
//
// The core (the move evaluator and ChooseMove) does not change for it.

#include <memory>
#include <vector>

#include "autoplay/MoveEvaluator.h"

class GameBoard;
class Goal;

namespace autoplay {

class IMoveScorer {
 public:
  virtual ~IMoveScorer() = default;
  // What the move does for the goals (or against the threats) of this family; 0 when the level has
  // none of them. Larger is better; a negative value warns against the move.
  virtual double Score(const GameBoard& board, const MoveEffect& move) const = 0;
  virtual const char* name() const = 0;
};

// The registered scorers, in registration order.
const std::vector<std::unique_ptr<IMoveScorer>>& Scorers();

struct ScorerRegistration {
  explicit ScorerRegistration(std::unique_ptr<IMoveScorer> scorer);
};

// The level's goals that the tally has not met yet.
std::vector<Goal*> OpenGoals(const GameBoard& board);
// The pieces and cells the scorers look at.
eng::GameObject* PieceAt(const GameBoard& board, int idx);
// The cells of the board next to idx (left, right, below, above) that lie on it.
std::vector<int> Neighbours(const GameBoard& board, int idx);

struct Choice {
  eng::GameObject* from = nullptr;
  eng::GameObject* to = nullptr;
  double value = 0;
  explicit operator bool() const { return from && to; }
};

// The value of a move: a small base for what it clears and makes, plus every scorer's share.
double Value(const GameBoard& board, const MoveEffect& move);
// The best candidate move (the first of equal ones), or none when the board offers no move.
Choice ChooseMove(GameBoard& board);

}  // namespace autoplay
