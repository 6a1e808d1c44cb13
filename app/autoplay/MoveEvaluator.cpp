/*
 * Predicts what each possible move would clear, without touching the board. CandidateMoves gathers
 * two kinds of move: swaps that line up a match, worked out by Listed on copies of the pieces and
 * colours, and pairs that combine, worked out by Combined from the pieces where they stand. Both
 * hand their cells to FollowBlasts, which spreads the effect through striped and wrapped pieces.
 * Cells are plain indices, y * width + x, throughout. The resulting MoveEffect is what the scorers
 * query through Clears, Blasts, IsBeside and After.
 */
#include "autoplay/MoveEvaluator.h"

#include <algorithm>
#include <memory>

#include "board/model/LevelTile.h"
#include "board/turn/Combo.h"
#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"

namespace autoplay {

namespace {

bool Has(const std::vector<int>& v, int idx) { return std::find(v.begin(), v.end(), idx) != v.end(); }

void AddUnique(std::vector<int>& v, int idx) {
  if (!Has(v, idx)) v.push_back(idx);
}

// A square of cells around (cx, cy), `reach` cells to each side, clipped to the board.
void AddSquare(const GameBoard& board, int cx, int cy, int reach, std::vector<int>& out) {
  for (int y = cy - reach; y <= cy + reach; ++y)
    for (int x = cx - reach; x <= cx + reach; ++x)
      if (board.cells.Contains(x, y)) AddUnique(out, board.cells.Index(x, y));
}
void AddRow(const GameBoard& board, int y, std::vector<int>& out) {
  for (int x = 0; x < board.width(); ++x)
    if (board.cells.Contains(x, y)) AddUnique(out, board.cells.Index(x, y));
}
void AddColumn(const GameBoard& board, int x, std::vector<int>& out) {
  for (int y = 0; y < board.height(); ++y)
    if (board.cells.Contains(x, y)) AddUnique(out, board.cells.Index(x, y));
}

// Returns -1 for an empty cell or a piece that is no candy; callers must rule out negative values
// before comparing, or two such cells would count as the same colour.
int ColourOf(const eng::GameObject* go) {
  const Candy* c = go ? go->GetComponent<Candy>() : nullptr;
  return c ? static_cast<int>(c->color) : -1;
}

bool IsSpecial(const eng::GameObject* go) {
  return go && (go->GetComponent<StripedCandy>() || go->GetComponent<WrappedCandy>() || go->GetComponent<ColorBomb>());
}

// Blasts of the special pieces standing in `cells`, followed through the specials they reach.
void FollowBlasts(const GameBoard& board, const std::vector<eng::GameObject*>& pieces, std::vector<int> cells,
                  MoveEffect& move) {
  // The list grows while it is walked, so it is indexed rather than iterated, and it is a copy so
  // that the caller's cells stay as they were. The walk ends because a cell is appended only when
  // it first enters move.blasted.
  for (size_t k = 0; k < cells.size(); ++k) {
    const int idx = cells[k];
    const eng::GameObject* go = pieces[static_cast<size_t>(idx)];
    // Only striped and wrapped pieces spread further; a colour bomb caught in a blast is cleared
    // but adds no area of its own.
    if (!go || !(go->GetComponent<StripedCandy>() || go->GetComponent<WrappedCandy>())) continue;
    const Tile* t = go->GetComponent<Tile>();
    std::vector<int> area;
    if (const auto* s = go->GetComponent<StripedCandy>()) {
      if (s->direction == StripeDirection::Horizontal)
        AddRow(board, idx / board.width(), area);
      else
        AddColumn(board, idx % board.width(), area);
    } else {
      AddSquare(board, t ? idx % board.width() : 0, idx / board.width(), 1, area);
    }
    for (int a : area) {
      // Keeps matched and blasted free of shared cells, which ClearedCount relies on when it adds
      // the two sizes.
      if (Has(move.matched, a) || Has(move.blasted, a)) continue;
      move.blasted.push_back(a);
      cells.push_back(a);
    }
  }
}

void AddBeside(const GameBoard& board, MoveEffect& move) {
  const int w = board.width();
  for (int idx : move.matched) {
    const int x = idx % w, y = idx / w;
    const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y + 1}, {x, y - 1}};
    for (const auto& p : around) {
      if (!board.cells.Contains(p[0], p[1])) continue;
      const int n = board.cells.Index(p[0], p[1]);
      // Needs the final matched and blasted lists, so this runs after FollowBlasts; a neighbour
      // that explodes itself must not be counted as merely beside.
      if (!move.Clears(n)) AddUnique(move.beside, n);
    }
  }
}

// The run of one colour through (x, y) along (dx, dy) on the trial colours.
std::vector<int> Run(const GameBoard& board, const std::vector<int>& colour, int x, int y, int dx, int dy) {
  std::vector<int> run;
  const int c = colour[static_cast<size_t>(board.cells.Index(x, y))];
  // Stops colourless cells from forming a run of -1 values.
  if (c < 0) return run;
  auto same = [&](int i, int j) {
    return board.cells.Contains(i, j) && colour[static_cast<size_t>(board.cells.Index(i, j))] == c;
  };
  // Steps back to the start of the run, then collects forward. With one colour at x = 2, 3 and 4
  // and a call for x = 3, i goes back to 2 and the run is the cells at 2, 3, 4. The start cell is
  // part of the result, so a lone candy gives a run of one.
  int i = x, j = y;
  while (same(i - dx, j - dy)) i -= dx, j -= dy;
  for (; same(i, j); i += dx, j += dy) run.push_back(board.cells.Index(i, j));
  return run;
}

// Works out a swap that makes a plain match. Both swapped cells are checked, as either piece, or
// both, may complete a line in its new place.
MoveEffect Listed(const GameBoard& board, eng::GameObject* a, eng::GameObject* b) {
  MoveEffect move;
  move.from = a;
  move.to = b;
  const int n = board.cells.size();
  std::vector<eng::GameObject*> pieces(board.tiles.begin(), board.tiles.end());
  std::vector<int> colour(static_cast<size_t>(n), -1);
  // Cells blocked by an overlay keep -1, so they break a run even when a candy lies beneath.
  for (int i = 0; i < n; ++i)
    if (!board.IsBlockingByOverlay(i)) colour[static_cast<size_t>(i)] = ColourOf(pieces[static_cast<size_t>(i)]);
  const int ia = board.IndexOf(a), ib = board.IndexOf(b);
  // Pieces and colours trade places together: the runs are read from the colours, while the blasts
  // start from the pieces, so a striped candy fires along the row or column of the cell it lands
  // in.
  std::swap(pieces[static_cast<size_t>(ia)], pieces[static_cast<size_t>(ib)]);
  std::swap(colour[static_cast<size_t>(ia)], colour[static_cast<size_t>(ib)]);
  const int w = board.width();
  size_t longest = 0;
  for (int idx : {ia, ib}) {
    const std::vector<int> h = Run(board, colour, idx % w, idx / w, 1, 0);
    const std::vector<int> v = Run(board, colour, idx % w, idx / w, 0, 1);
    const bool hm = h.size() >= 3, vm = v.size() >= 3;
    if (hm)
      for (int c : h) AddUnique(move.matched, c);
    if (vm)
      for (int c : v) AddUnique(move.matched, c);
    if (hm) longest = std::max(longest, h.size());
    if (vm) longest = std::max(longest, v.size());
    // Lines in both directions through one swapped cell make a wrapped candy, for instance three
    // across and three down.
    if (hm && vm && move.made != SpecialMade::ColorBomb) move.made = SpecialMade::Wrapped;
  }
  // Length five outranks the crossing found above, while length four yields to it: a crossing of 4
  // and 3 stays Wrapped, one of 5 and 3 becomes ColorBomb.
  if (longest >= 5)
    move.made = SpecialMade::ColorBomb;
  else if (longest == 4 && move.made == SpecialMade::None)
    move.made = SpecialMade::Striped;
  FollowBlasts(board, pieces, move.matched, move);
  AddBeside(board, move);
  return move;
}

// Works out a pair that goes off together, centred on b's cell. There is no plain match, so
// matched and beside stay empty and everything reached is in blasted.
MoveEffect Combined(const GameBoard& board, eng::GameObject* a, eng::GameObject* b) {
  MoveEffect move;
  move.from = a;
  move.to = b;
  move.combo = true;
  const int w = board.width();
  const int ib = board.IndexOf(b);
  const int bx = ib % w, by = ib / w;
  const bool bombA = a->GetComponent<ColorBomb>() != nullptr, bombB = b->GetComponent<ColorBomb>() != nullptr;
  std::vector<int> area;
  if (bombA && bombB) {
    for (int i = 0; i < board.cells.size(); ++i) area.push_back(i);
  } else if (bombA || bombB) {
    eng::GameObject* other = bombA ? b : a;
    // A bomb paired with a candy takes every candy of that colour. If the partner is striped or
    // wrapped, each of those cells also brings its row or its 3 by 3 square.
    const int colour = ColourOf(other);
    for (int i = 0; i < board.cells.size(); ++i) {
      // Without the test for a negative colour, a partner that is no candy would match every empty
      // or colourless cell.
      if (ColourOf(board.tiles[static_cast<size_t>(i)]) != colour || colour < 0) continue;
      AddUnique(area, i);
      if (other->GetComponent<StripedCandy>()) AddRow(board, i / w, area);
      if (other->GetComponent<WrappedCandy>()) AddSquare(board, i % w, i / w, 1, area);
    }
    AddUnique(area, board.IndexOf(bombA ? a : b));
  } else {
    const bool wa = a->GetComponent<WrappedCandy>() != nullptr, wb = b->GetComponent<WrappedCandy>() != nullptr;
    if (wa && wb) {
      // Reach 2 gives a 5 by 5 square, cut off at the board's edge.
      AddSquare(board, bx, by, 2, area);
    } else if (wa || wb) {
      // Three rows and three columns around b; those off the board add nothing, because AddRow and
      // AddColumn check each cell.
      for (int d = -1; d <= 1; ++d) {
        AddRow(board, by + d, area);
        AddColumn(board, bx + d, area);
      }
    } else {
      AddRow(board, by, area);
      AddColumn(board, bx, area);
    }
  }
  // Set before FollowBlasts, so cells of the area aren't added twice; all of them are still passed
  // as starting cells, so that special pieces among them fire too.
  move.blasted = area;
  std::vector<eng::GameObject*> pieces(board.tiles.begin(), board.tiles.end());
  FollowBlasts(board, pieces, area, move);
  return move;
}

}  // namespace

eng::GameObject* MoveEffect::After(const GameBoard& board, int idx) const {
  // A match is read after the swap, so the two cells answer with each other's piece; a combo
  // leaves them in place.
  if (!combo) {
    if (idx == board.IndexOf(from)) return to;
    if (idx == board.IndexOf(to)) return from;
  }
  return board.cells.At(idx);
}

bool MoveEffect::Clears(int idx) const { return Has(matched, idx) || Has(blasted, idx); }
bool MoveEffect::Blasts(int idx) const { return Has(blasted, idx); }
bool MoveEffect::IsBeside(int idx) const { return Has(beside, idx); }

std::vector<int> BlastArea(const GameBoard& board, int idx) {
  MoveEffect m;
  std::vector<eng::GameObject*> pieces(board.tiles.begin(), board.tiles.end());
  // Must come before FollowBlasts, which uses the index on the pieces unchecked.
  if (!board.cells.Contains(idx)) return {};
  FollowBlasts(board, pieces, {idx}, m);
  return m.blasted;
}

std::vector<MoveEffect> CandidateMoves(GameBoard& board) {
  std::vector<MoveEffect> moves;
  // The index arithmetic below relies on a full grid of width times height cells.
  if (!board.level || board.cells.size() != board.width() * board.height()) return moves;
  GameBoard::SwapLines lines;
  for (const GameBoard::Swap& s : board.DetectPossibleSwaps(lines)) {
    if (board.isSwapBlocked(s) || !s.tileA || !s.tileB) continue;
    // A pair that combines goes off as a combo, whatever line it also makes.
    if (IsSpecial(s.tileA) && IsSpecial(s.tileB)) continue;
    // Colour bomb pairs are left to the neighbour scan below, where Combined gives them their real
    // reach.
    if (s.tileA->GetComponent<ColorBomb>() || s.tileB->GetComponent<ColorBomb>()) continue;
    moves.push_back(Listed(board, s.tileA, s.tileB));
  }
  if (!board.comboDetector) return moves;
  const int w = board.width(), h = board.height();
  // The scan below doesn't ask isSwapBlocked, so iced and overlaid cells are ruled out here.
  auto locked = [&](int idx) { return board.isIce(board.LevelCell(idx)) || board.IsBlockingByOverlay(idx); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int i = board.cells.Index(x, y);
      eng::GameObject* a = board.cells.At(i);
      if (!a || locked(i)) continue;
      // Looking only right and down meets each pair of neighbours once; a is the left or upper
      // piece, and b's cell becomes the centre of the combo.
      for (const auto& d : {std::pair{1, 0}, std::pair{0, 1}}) {
        if (!board.cells.Contains(x + d.first, y + d.second)) continue;
        const int j = board.cells.Index(x + d.first, y + d.second);
        eng::GameObject* b = board.cells.At(j);
        if (!b || locked(j)) continue;
        Tile* ta = a->GetComponent<Tile>();
        Tile* tb = b->GetComponent<Tile>();
        if (!ta || !tb || a->GetComponent<SpecialBlock>() || b->GetComponent<SpecialBlock>()) continue;
        if (!IsSpecial(a) && !IsSpecial(b)) continue;
        if (board.comboDetector->GetCombo(ta, tb)) moves.push_back(Combined(board, a, b));
      }
    }
  return moves;
}

}  // namespace autoplay
