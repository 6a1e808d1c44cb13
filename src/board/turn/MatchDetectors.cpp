#include <algorithm>
#include <optional>

#include "board/turn/GameBoard.h"
#include "board/turn/Match.h"
#include "board/turn/Tile.h"

bool Match::Contains(const eng::GameObject* piece) const {
  return std::find(tiles.begin(), tiles.end(), piece) != tiles.end();
}

bool Match::Touches(const Match& other) const {
  for (eng::GameObject* t : tiles)
    if (other.Contains(t)) return true;
  return false;
}

namespace {

// Reads the board as the detectors see it: candy cells and their colours.
struct Grid {
  const GameBoard& board;
  std::optional<CandyColor> ColorAt(int x, int y) const {
    eng::GameObject* go = board.GetTile(x, y);
    const Candy* c = go ? go->GetComponent<Candy>() : nullptr;
    if (!c) return std::nullopt;
    return c->color;
  }
  bool Is(int x, int y, CandyColor c) const {
    auto col = ColorAt(x, y);
    return col && *col == c;
  }
  // Adds the candies of colour c from (x, y) on in direction (dx, dy) while they last.
  void Extend(Match& m, int x, int y, int dx, int dy, CandyColor c) const {
    while (Is(x, y, c)) {
      m.AddTile(board.GetTile(x, y));
      x += dx;
      y += dy;
    }
  }
};

struct Cell {
  int x, y;
};

// One test of a T or L detector: four cells relative to the anchor that must share its colour,
// the order the tiles are added in, and the extensions to make.
struct ShapeTest {
  Cell must[4];
  Cell order[5];
  struct {
    Cell from;
    int dx, dy;
  } extend[3];
  int extensions;
};

std::vector<Match> DetectShapes(const GameBoard& board, MatchType type, const ShapeTest* tests, int lastColumn) {
  Grid g{board};
  std::vector<Match> out;
  const int w = board.width(), h = board.height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < std::min(w, lastColumn >= 0 ? lastColumn : w); ++x) {
      const auto c = g.ColorAt(x, y);
      if (!c) continue;
      for (int t = 0; t < 4; ++t) {
        const ShapeTest& s = tests[t];
        bool ok = true;
        for (const Cell& m : s.must) ok = ok && g.Is(x + m.x, y + m.y, *c);
        if (!ok) continue;
        Match match;
        match.type = type;
        for (const Cell& o : s.order) match.AddTile(board.GetTile(x + o.x, y + o.y));
        for (int e = 0; e < s.extensions; ++e)
          g.Extend(match, x + s.extend[e].from.x, y + s.extend[e].from.y, s.extend[e].dx, s.extend[e].dy, *c);
        out.push_back(std::move(match));
      }
    }
  return out;
}

}  // namespace

std::vector<Match> HorizontalMatchDetector::DetectMatches(const GameBoard& board) const {
  Grid g{board};
  std::vector<Match> out;
  const int w = board.width(), h = board.height();
  for (int y = 0; y < h; ++y) {
    int x = 0;
    while (x < w - 2) {
      const auto c = g.ColorAt(x, y);
      if (c && g.Is(x + 1, y, *c) && g.Is(x + 2, y, *c)) {
        Match m;
        m.type = MatchType::Horizontal;
        g.Extend(m, x, y, 1, 0, *c);
        x += static_cast<int>(m.tiles.size());
        out.push_back(std::move(m));
      } else {
        ++x;
      }
    }
  }
  return out;
}

std::vector<Match> VerticalMatchDetector::DetectMatches(const GameBoard& board) const {
  Grid g{board};
  std::vector<Match> out;
  const int w = board.width(), h = board.height();
  for (int x = 0; x < w; ++x) {
    int y = 0;
    while (y < h - 2) {
      const auto c = g.ColorAt(x, y);
      if (c && g.Is(x, y + 1, *c) && g.Is(x, y + 2, *c)) {
        Match m;
        m.type = MatchType::Vertical;
        g.Extend(m, x, y, 0, 1, *c);
        y += static_cast<int>(m.tiles.size());
        out.push_back(std::move(m));
      } else {
        ++y;
      }
    }
  }
  return out;
}

std::vector<Match> LshapedMatchDetector::DetectMatches(const GameBoard& board) const {
  static const ShapeTest kTests[4] = {
      // right and down
      {{{1, 0}, {2, 0}, {0, 1}, {0, 2}}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}, {{{3, 0}, 1, 0}, {{0, 3}, 0, 1}}, 2},
      // right and up
      {{{1, 0}, {2, 0}, {0, -1}, {0, -2}}, {{0, 0}, {1, 0}, {2, 0}, {0, -1}, {0, -2}}, {{{3, 0}, 1, 0}, {{0, -3}, 0, -1}}, 2},
      // left and down
      {{{-1, 0}, {-2, 0}, {0, 1}, {0, 2}}, {{0, 0}, {-1, 0}, {-2, 0}, {0, 1}, {0, 2}}, {{{-3, 0}, -1, 0}, {{0, 3}, 0, 1}}, 2},
      // left and up
      {{{-1, 0}, {-2, 0}, {0, -1}, {0, -2}}, {{0, 0}, {-1, 0}, {-2, 0}, {0, -1}, {0, -2}}, {{{-3, 0}, -1, 0}, {{0, -3}, 0, -1}}, 2},
  };
  return DetectShapes(board, MatchType::LShaped, kTests, -1);
}

std::vector<Match> TshapedMatchDetector::DetectMatches(const GameBoard& board) const {
  static const ShapeTest kTests[4] = {
      // bar vertical through the anchor, stem to the right
      {{{1, 0}, {2, 0}, {0, -1}, {0, 1}}, {{0, 0}, {1, 0}, {2, 0}, {0, -1}, {0, 1}},
       {{{3, 0}, 1, 0}, {{0, -2}, 0, -1}, {{0, 2}, 0, 1}}, 3},
      // bar vertical in column x + 2, stem to the left
      {{{1, 0}, {2, 0}, {2, -1}, {2, 1}}, {{0, 0}, {1, 0}, {2, 0}, {2, -1}, {2, 1}},
       {{{-1, 0}, -1, 0}, {{2, -2}, 0, -1}, {{2, 2}, 0, 1}}, 3},
      // bar horizontal through the anchor, stem upwards
      {{{-1, 0}, {1, 0}, {0, -1}, {0, -2}}, {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, -2}},
       {{{-2, 0}, -1, 0}, {{2, 0}, 1, 0}, {{0, -3}, 0, -1}}, 3},
      // bar horizontal through the anchor, stem downwards
      {{{-1, 0}, {1, 0}, {0, 1}, {0, 2}}, {{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, 2}},
       {{{-2, 0}, -1, 0}, {{2, 0}, 1, 0}, {{0, 3}, 0, 1}}, 3},
  };
  // The last column is never an anchor.
  return DetectShapes(board, MatchType::TShaped, kTests, board.width() - 1);
}
