// Possible moves: the swaps that make a match, the hint lines they would clear, and the re-roll of
// a board without any.

#include <algorithm>
#include <cstdint>
#include <utility>

#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "framework/PooledObject.h"

namespace {
const Candy* CandyOf(const eng::GameObject* go) { return go ? go->GetComponent<Candy>() : nullptr; }

constexpr uint8_t kNoColour = 0xFF;  // no candy: no line runs through the cell
constexpr int kMargin = 2;           // cells around the listing's grid that hold nothing
// A cell's answer in the listing's grid, asked when first needed.
constexpr uint8_t kUnknown = 0, kYes = 1, kNo = 2;

// Cell k's colour three in a row along step d, by the colours alone.
inline bool ThreeInARow(const uint8_t* colour, size_t k, size_t d) {
  const uint8_t col = colour[k];
  if (col == kNoColour) return false;
  if (colour[k - d] == col) return colour[k - 2 * d] == col || colour[k + d] == col;
  return colour[k + d] == col && colour[k + 2 * d] == col;
}
}  // namespace

void GameBoard::ReturnToPool(eng::GameObject* go) {
  if (!go) return;
  if (auto* p = go->GetComponent<PooledObject>())
    p->ReturnToPool();
  else
    eng::GameObject::Destroy(go);
}

bool GameBoard::HasLineMatch(int x, int y, int dx, int dy, std::vector<eng::GameObject*>& match) {
  match.clear();
  eng::GameObject* self = GetTile(x, y);
  const Candy* candy = CandyOf(self);
  if (!candy) return false;
  int n = 1;
  bool selfAdded = false;
  // Back along the line first, then forward; the cell's own piece follows the first neighbour.
  for (int dir : {-1, 1})
    for (int i = x + dir * dx, j = y + dir * dy;; i += dir * dx, j += dir * dy) {
      eng::GameObject* t = GetTile(i, j);
      const Candy* c = CandyOf(t);
      if (!c || c->color != candy->color || IsBlockingByOverlay(i + j * width())) break;
      ++n;
      match.push_back(t);
      if (!selfAdded) {
        match.push_back(self);
        selfAdded = true;
      }
    }
  return n > 2;
}

bool GameBoard::HasHorizontalMatch(int x, int y, std::vector<eng::GameObject*>& match) {
  return HasLineMatch(x, y, 1, 0, match);
}

bool GameBoard::HasVerticalMatch(int x, int y, std::vector<eng::GameObject*>& match) {
  return HasLineMatch(x, y, 0, 1, match);
}

bool GameBoard::HasMatch(int x, int y, std::vector<eng::GameObject*>& match) {
  if (HasHorizontalMatch(x, y, match)) return true;
  return HasVerticalMatch(x, y, match);
}

bool GameBoard::MoveGrid::SameCells(const MoveGrid& o) const {
  return width == o.width && height == o.height && piece == o.piece && colour == o.colour && candy == o.candy;
}

int GameBoard::MoveGrid::CellOf(size_t k) const {
  const int stride = width + 2 * kMargin, at = static_cast<int>(k);
  return (at % stride - kMargin) + (at / stride - kMargin) * width;
}

bool GameBoard::BlocksSwap(const eng::GameObject* own, bool candy, int cell, bool covered) const {
  // Ice or an overlay on the cell holds its piece, and a block never moves. A piece has one
  // component of the piece family, so a candy is never a special block.
  return own && (candy || own->GetComponent<Tile>()) &&
         (covered || (!candy && own->GetComponent<SpecialBlock>()) || isIce(LevelCell(cell)));
}

bool GameBoard::AnswersStand(const MoveGrid& g) const {
  for (size_t k = 0; k < g.open.size(); ++k) {
    if (g.open[k] != kUnknown && (IsBlockingByOverlay(g.CellOf(k)) ? kNo : kYes) != g.open[k]) return false;
    if (g.blocked[k] != kUnknown) {
      const int cell = g.CellOf(k);
      if ((BlocksSwap(g.piece[k], g.candy[k], cell, IsBlockingByOverlay(cell)) ? kYes : kNo) != g.blocked[k]) return false;
    }
  }
  return true;
}

std::vector<GameBoard::Swap> GameBoard::DetectPossibleSwaps(SwapLines& tempMatches) {
  tempMatches.clear();
  std::vector<Swap> result;
  const int w = width(), h = height(), n = w * h;
  if (n <= 0 || cells.size() != n) return result;
  // One look at every cell for its piece and the piece's candy colour. What the mechanics answer
  // (an overlay keeps lines from running through the cell; a swap of its piece is blocked) is
  // asked once for a cell, when a trial exchange first needs it. The trials read only this grid,
  // as the line test on the board (HasMatch) and isSwapBlocked read the cells.
  const int stride = w + 2 * kMargin;
  const size_t size = static_cast<size_t>(stride) * static_cast<size_t>(h + 2 * kMargin);
  MoveGrid& g = moveGrid_;
  g.width = w;
  g.height = h;
  g.piece.assign(size, nullptr);
  g.colour.assign(size, kNoColour);
  g.candy.assign(size, 0);
  g.open.assign(size, kUnknown);
  g.blocked.assign(size, kUnknown);
  auto gridIndex = [stride](int x, int y) { return static_cast<size_t>(x + kMargin + (y + kMargin) * stride); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t k = gridIndex(x, y);
      eng::GameObject* go = cells.At(x + y * w);
      g.piece[k] = go;
      if (const Candy* c = CandyOf(go)) {
        g.candy[k] = 1;
        const int colour = static_cast<int>(c->color);
        if (colour >= 0 && colour < kNoColour) g.colour[k] = static_cast<uint8_t>(colour);
      }
    }
  // A board listed last time, whose every answer the listing used still holds, lists the same:
  // the listing reads nothing else.
  MoveListing& last = listed_;
  if (last.valid && g.SameCells(last.grid) && AnswersStand(last.grid)) {
    tempMatches.reserve(last.lineEnds.size());
    size_t from = 0;
    for (size_t end : last.lineEnds) {
      tempMatches.emplace_back(last.linePieces.begin() + static_cast<std::ptrdiff_t>(from),
                               last.linePieces.begin() + static_cast<std::ptrdiff_t>(end));
      from = end;
    }
    return last.swaps;
  }
  result.reserve(static_cast<size_t>(n) / 2);
  tempMatches.reserve(static_cast<size_t>(n) / 2);

  eng::GameObject** piece = g.piece.data();
  uint8_t* colour = g.colour.data();
  auto covered = [&](size_t k) {
    if (g.open[k] == kUnknown) g.open[k] = IsBlockingByOverlay(g.CellOf(k)) ? kNo : kYes;
    return g.open[k] == kNo;
  };
  // A swap touching the cell is blocked (isSwapBlocked) by the cell's own piece there.
  auto blocked = [&](size_t k, const eng::GameObject* own) {
    if (g.blocked[k] == kUnknown) g.blocked[k] = BlocksSwap(own, g.candy[k], g.CellOf(k), covered(k)) ? kYes : kNo;
    return g.blocked[k] == kYes;
  };
  const size_t across = 1, down = static_cast<size_t>(stride);
  // Cells outside the board hold no colour, so no look needs a bounds check.
  auto same = [&](size_t k, uint8_t col) { return colour[k] == col && !covered(k); };
  // A line of three or more through cell k along step d: two cells each way decide it. The
  // colours alone must make three in a row first; most trials end there.
  auto lineAt = [&](size_t k, size_t d) {
    if (!ThreeInARow(colour, k, d)) return false;
    const uint8_t col = colour[k];
    const int back = same(k - d, col) ? (same(k - 2 * d, col) ? 2 : 1) : 0;
    if (back == 2) return true;
    const int ahead = same(k + d, col) ? (same(k + 2 * d, col) ? 2 : 1) : 0;
    return back + ahead >= 2;
  };
  // The pieces of that line, as the line test lists them: back first, then forward, the cell's
  // own piece after the first neighbour.
  auto lineOf = [&](size_t k, size_t d, std::vector<eng::GameObject*>& match) {
    const uint8_t col = colour[k];
    size_t back = 0, ahead = 0;
    while (same(k - (back + 1) * d, col)) ++back;
    while (same(k + (ahead + 1) * d, col)) ++ahead;
    match.reserve(back + ahead + 1);
    for (size_t s = 1; s <= back; ++s) {
      match.push_back(piece[k - s * d]);
      if (s == 1) match.push_back(piece[k]);
    }
    for (size_t s = 1; s <= ahead; ++s) {
      match.push_back(piece[k + s * d]);
      if (s == 1 && back == 0) match.push_back(piece[k]);
    }
  };
  auto tryPair = [&](size_t here, size_t there) {
    std::swap(colour[here], colour[there]);
    const bool maybe = ThreeInARow(colour, here, across) || ThreeInARow(colour, here, down) ||
                       ThreeInARow(colour, there, across) || ThreeInARow(colour, there, down);
    if (maybe) {
      eng::GameObject* t = piece[here];
      eng::GameObject* r = piece[there];
      std::swap(piece[here], piece[there]);
      const bool a = lineAt(here, across) || lineAt(here, down);
      const bool b = lineAt(there, across) || lineAt(there, down);
      if (a || b) {
        result.push_back(Swap{t, r});
        if (!blocked(here, t) && !blocked(there, r)) {
          // The line of the piece moved into `here` when it makes one, else the other's; across first.
          const size_t k = a ? here : there;
          lineOf(k, lineAt(k, across) ? across : down, tempMatches.emplace_back());
        }
      }
      std::swap(piece[here], piece[there]);
    }
    std::swap(colour[here], colour[there]);
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t k = gridIndex(x, y);
      if (!piece[k]) continue;
      if (x < w - 1 && piece[k + across]) tryPair(k, k + across);
      if (y < h - 1 && piece[k + down]) tryPair(k, k + down);
    }
  // Kept with the grid and the answers it was made from; the old grid's buffers serve the next call.
  std::swap(last.grid, g);
  last.swaps = result;
  last.linePieces.clear();
  last.lineEnds.clear();
  for (const auto& line : tempMatches) {
    last.linePieces.insert(last.linePieces.end(), line.begin(), line.end());
    last.lineEnds.push_back(last.linePieces.size());
  }
  last.valid = true;
  return result;
}

void GameBoard::RelistPossibleSwaps() {
  SwapLines lines;
  possibleSwaps = DetectPossibleSwaps(lines);
  onSwapAvailablesChanged.OnNext(lines);
}

bool GameBoard::isSwapBlocked(const Swap& swap) const {
  for (eng::GameObject* go : {swap.tileA, swap.tileB}) {
    const Tile* t = go ? go->GetComponent<Tile>() : nullptr;
    if (!t) continue;
    const int idx = t->x + t->y * width();
    if (BlocksSwap(go, false, idx, IsBlockingByOverlay(idx))) return true;
  }
  return false;
}

bool GameBoard::getHasPlayableColorBomb(std::vector<eng::GameObject*>& bonuses) const {
  bonuses.clear();
  const int w = width(), h = height();
  auto notIce = [this, w](int x, int y) { return !isIce(LevelCell(x + y * w)); };
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      eng::GameObject* bomb = GetTile(x, y);
      if (!bomb || !bomb->GetComponent<ColorBomb>() || !notIce(x, y)) continue;
      const int nx[4] = {x - 1, x + 1, x, x};
      const int ny[4] = {y, y, y - 1, y + 1};
      for (int k = 0; k < 4; ++k) {
        eng::GameObject* nb = GetTile(nx[k], ny[k]);
        if (CandyOf(nb) && notIce(nx[k], ny[k])) {
          bonuses = {bomb, nb};
          return true;
        }
      }
    }
  return false;
}

bool GameBoard::getHasBonusMatch(std::vector<eng::GameObject*>& bonuses) const {
  bonuses.clear();
  const int w = width(), h = height();
  auto special = [this, w](int x, int y) {
    eng::GameObject* t = GetTile(x, y);
    return t && IsSpecialCandy(t) && !isIce(LevelCell(x + y * w));
  };
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      if (!special(x, y)) continue;
      const int nx[4] = {x - 1, x + 1, x, x};
      const int ny[4] = {y, y, y - 1, y + 1};
      int found = -1;
      for (int k = 0; k < 4 && found < 0; ++k)
        if (special(nx[k], ny[k])) found = k;
      if (found < 0) continue;
      bonuses.push_back(GetTile(x, y));
      bonuses.push_back(GetTile(nx[found], ny[found]));
      break;  // at most one pair per column
    }
  return !bonuses.empty();
}

void GameBoard::RegenerateLevel() {
  const int w = width(), h = height();
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      eng::GameObject* old = GetTile(x, y);
      if (!old || !old->GetComponent<Candy>() || old->GetComponent<StripedCandy>() ||
          old->GetComponent<WrappedCandy>() || old->GetComponent<ScarabGem>())
        continue;
      eng::GameObject* piece = CreateTile(x, y, false, false);
      piece->transform()->SetPosition(old->transform()->position());
      ReturnToPool(old);
      SetTile(piece, x, y);
    }
}

bool GameBoard::IsNormalCandy(const eng::GameObject* tile) const {
  return tile && tile->GetComponent<Candy>() && !tile->GetComponent<StripedCandy>() && !tile->GetComponent<WrappedCandy>();
}

CandyColor GameBoard::GetRandomCandyColor() {
  const auto& colors = level->availableColors;
  return colors[static_cast<size_t>(eng::Engine::Get().random().Range(0, static_cast<int>(colors.size())))];
}
