// Possible moves: the swaps that make a match, the hint lines they would clear, and the re-roll of
// a board without any.

#include <algorithm>

#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "framework/PooledObject.h"

namespace {
const Candy* CandyOf(const eng::GameObject* go) { return go ? go->GetComponent<Candy>() : nullptr; }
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

std::vector<GameBoard::Swap> GameBoard::DetectPossibleSwaps(SwapLines& tempMatches) {
  tempMatches.clear();
  std::vector<Swap> result;
  const int w = width(), h = height(), n = w * h;
  if (cells.size() != n) return result;
  // One look at every cell first: its piece, the piece's candy colour (-1 for none), whether an
  // overlay covers the cell, and whether a swap touching it is blocked. The trial exchanges below
  // then work on these lists, as the line test on the board would (HasMatch, isSwapBlocked).
  std::vector<eng::GameObject*> piece(static_cast<size_t>(n));
  std::vector<int> colour(static_cast<size_t>(n), -1);
  std::vector<char> covered(static_cast<size_t>(n)), blocked(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const size_t k = static_cast<size_t>(i);
    piece[k] = cells.At(i);
    if (const Candy* c = CandyOf(piece[k])) colour[k] = static_cast<int>(c->color);
    covered[k] = IsBlockingByOverlay(i);
    const bool isPiece = piece[k] && piece[k]->GetComponent<Tile>();
    blocked[k] = isPiece && (isIce(LevelCell(i)) || piece[k]->GetComponent<SpecialBlock>() || covered[k]);
  }
  // The line through (x, y) along (dx, dy): back first, then forward, the cell's own piece after
  // the first neighbour. The list is only made for a line of three or more, the only one used.
  auto line = [&](int x, int y, int dx, int dy, std::vector<eng::GameObject*>& match) {
    match.clear();
    const size_t self = static_cast<size_t>(x + y * w);
    const int col = colour[self];
    if (col < 0) return false;
    auto same = [&](int i, int j) {
      if (i < 0 || j < 0 || i >= w || j >= h) return false;
      const size_t k = static_cast<size_t>(i + j * w);
      return colour[k] == col && !covered[k];
    };
    int back = 0, ahead = 0;
    while (same(x - (back + 1) * dx, y - (back + 1) * dy)) ++back;
    while (same(x + (ahead + 1) * dx, y + (ahead + 1) * dy)) ++ahead;
    if (1 + back + ahead <= 2) return false;
    auto at = [&](int step) { return piece[static_cast<size_t>(x + step * dx + (y + step * dy) * w)]; };
    for (int s = 1; s <= back; ++s) {
      match.push_back(at(-s));
      if (s == 1) match.push_back(piece[self]);
    }
    for (int s = 1; s <= ahead; ++s) {
      match.push_back(at(s));
      if (s == 1 && back == 0) match.push_back(piece[self]);
    }
    return true;
  };
  auto hasMatch = [&](int x, int y, std::vector<eng::GameObject*>& match) {
    return line(x, y, 1, 0, match) || line(x, y, 0, 1, match);
  };
  std::vector<eng::GameObject*> m1, m2;
  auto tryPair = [&](int x, int y, int x2, int y2) {
    const size_t here = static_cast<size_t>(x + y * w), there = static_cast<size_t>(x2 + y2 * w);
    eng::GameObject* t = piece[here];
    eng::GameObject* r = piece[there];
    if (!r) return;
    std::swap(piece[here], piece[there]);
    std::swap(colour[here], colour[there]);
    const bool a = hasMatch(x, y, m1);
    const bool b = hasMatch(x2, y2, m2);
    if (a || b) {
      result.push_back(Swap{t, r});
      if (!blocked[here] && !blocked[there]) {
        if (a && !m1.empty())
          tempMatches.push_back(m1);
        else if (b && !m2.empty())
          tempMatches.push_back(m2);
      }
    }
    std::swap(piece[here], piece[there]);
    std::swap(colour[here], colour[there]);
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!piece[static_cast<size_t>(x + y * w)]) continue;
      if (x < w - 1) tryPair(x, y, x + 1, y);
      if (y < h - 1) tryPair(x, y, x, y + 1);
    }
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
    if (isIce(LevelCell(idx))) return true;
    if (go->GetComponent<SpecialBlock>()) return true;
    if (IsBlockingByOverlay(idx)) return true;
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
