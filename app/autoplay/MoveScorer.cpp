/*
 * Picks the auto-player's move by adding up the opinions of all registered scorers.
 * ScorerRegistration objects fill the table while the program starts; later ChooseMove takes each
 * candidate from CandidateMoves, has Value total it, and keeps the highest. OpenGoals, PieceAt and
 * Neighbours are the shared helpers through which scorers read the board.
 */
#include "autoplay/MoveScorer.h"

#include <limits>

#include "board/model/Goal.h"
#include "board/turn/GameBoard.h"

namespace autoplay {

namespace {
// A local static is built on first use, so registrations in other source files can run in any
// order at startup.
std::vector<std::unique_ptr<IMoveScorer>>& Table() {
  static std::vector<std::unique_ptr<IMoveScorer>> table;
  return table;
}

double MadeValue(SpecialMade made) {
  switch (made) {
    case SpecialMade::None: return 0;
    case SpecialMade::Striped: return 6;
    case SpecialMade::Wrapped: return 8;
    case SpecialMade::ColorBomb: return 14;
  }
  return 0;
}
}  // namespace

const std::vector<std::unique_ptr<IMoveScorer>>& Scorers() { return Table(); }

ScorerRegistration::ScorerRegistration(std::unique_ptr<IMoveScorer> scorer) { Table().push_back(std::move(scorer)); }

// The pointers are borrowed from the level's goal list and must not outlive it.
std::vector<Goal*> OpenGoals(const GameBoard& board) {
  std::vector<Goal*> open;
  if (!board.level) return open;
  for (const auto& g : board.level->goals)
    if (g && !g->IsComplete(board.gameState, *board.level)) open.push_back(g.get());
  return open;
}

eng::GameObject* PieceAt(const GameBoard& board, int idx) { return board.cells.At(idx); }

std::vector<int> Neighbours(const GameBoard& board, int idx) {
  std::vector<int> out;
  const int w = board.width();
  if (w <= 0 || !board.cells.Contains(idx)) return out;
  const int x = idx % w, y = idx / w;
  const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y + 1}, {x, y - 1}};
  // Checking x and y rather than the index keeps a cell at the right edge from taking the next
  // row's first cell as its neighbour.
  for (const auto& p : around)
    if (board.cells.Contains(p[0], p[1])) out.push_back(board.cells.Index(p[0], p[1]));
  return out;
}

double Value(const GameBoard& board, const MoveEffect& move) {
  double value = move.ClearedCount() + MadeValue(move.made);
  // Lower matches shake more of the board loose.
  int lowest = 0;
  // Rows count downwards, so the largest is the lowest. A striped-making match of four in row 6
  // starts at 4 + 6 + 0.05 * 6 = 10.3.
  for (int idx : move.matched) lowest = std::max(lowest, idx / std::max(1, board.width()));
  value += 0.05 * lowest;
  for (const auto& scorer : Scorers()) value += scorer->Score(board, move);
  return value;
}

Choice ChooseMove(GameBoard& board) {
  Choice best;
  double bestValue = -std::numeric_limits<double>::infinity();
  for (const MoveEffect& move : CandidateMoves(board)) {
    const double v = Value(board, move);
    // Strictly greater keeps the first of equal moves, and starting at minus infinity lets a move
    // with a negative total still be chosen when nothing better exists.
    if (v > bestValue) {
      bestValue = v;
      best = Choice{move.from, move.to, v};
    }
  }
  return best;
}

}  // namespace autoplay
