// The match pass: which of the detected matches are kept, their explosions, the special pieces
// they leave, and the settle pass that follows.

#include <algorithm>

#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"
#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "engine/core/Engine.h"
#include "framework/ObjectPool.h"

namespace {

// False when others is empty, so with nothing to compare against every candidate counts as
// untouched.
bool TouchesAny(const Match& m, const std::vector<Match>& others) {
  return std::any_of(others.begin(), others.end(), [&](const Match& o) { return m.Touches(o); });
}

// Moves the accepted matches out of candidates, so the caller must not read that list afterwards.
// Candidates are tested against by alone, not against each other.
void AppendUntouched(std::vector<Match>& kept, std::vector<Match>& candidates, const std::vector<Match>& by) {
  for (Match& m : candidates)
    if (!TouchesAny(m, by)) kept.push_back(std::move(m));
}

}  // namespace

// Returns false at once when nothing matched, without starting a fall. Otherwise it completes only
// after ApplyGravityAsync has settled the board, and that loop calls MatchPass(false, ...) itself
// for the cascades, so true covers the whole chain.
eng::Task<bool> GameBoard::HandleMatches(bool isPlayerMatch, eng::CancellationToken token) {
  float delay = 0;
  if (!MatchPass(isPlayerMatch, delay)) co_return false;
  co_await ApplyGravityAsync(delay, token);
  co_return true;
}

// Runs without suspending. delay is written only when the result is true, so callers start it at
// 0.
bool GameBoard::MatchPass(bool isPlayerMatch, float& delay) {
  // Detection and selection: T shapes beat L shapes, which beat plain runs.
  matches.clear();
  std::vector<Match> T = tShapedMatchDetector->DetectMatches(*this);
  std::vector<Match> L = lShapedMatchDetector->DetectMatches(*this);
  std::vector<Match> H = horizontalMatchDetector->DetectMatches(*this);
  std::vector<Match> V = verticalMatchDetector->DetectMatches(*this);
  if (!T.empty()) {
    // The elements of T are moved into matches next, which may leave them without tiles, so the
    // touch tests need this copy.
    const std::vector<Match> shapes = T;
    for (Match& m : T) matches.push_back(std::move(m));
    AppendUntouched(matches, H, shapes);
    AppendUntouched(matches, V, shapes);
  } else if (!L.empty()) {
    const std::vector<Match> shapes = L;
    for (Match& m : L) matches.push_back(std::move(m));
    AppendUntouched(matches, H, shapes);
    AppendUntouched(matches, V, shapes);
  } else {
    // With no shapes, a vertical run is kept only if it touches no horizontal one, so two crossing
    // runs are not both exploded in this pass.
    const std::vector<Match> runs = H;
    for (Match& m : H) matches.push_back(std::move(m));
    AppendUntouched(matches, V, runs);
  }
  // Leaves before the praise and the cascade counter, so a pass without matches changes neither.
  if (matches.empty()) return false;
  Praise(praise_.OnMatchPass());

  // Each match explodes and leaves its special piece right away.
  eng::Random& rng = eng::Engine::Get().random();
  const int w = width();
  bool specialSeen = false;
  // The loop walks a copy, so it stays valid if something called from it changes matches.
  const std::vector<Match> kept = matches;
  for (const Match& m : kept) {
    // Cell and colour are read before the tiles explode, while the piece is still in place. A
    // cascade puts its special piece at this random tile; a player's match uses the swapped piece
    // instead.
    eng::GameObject* randomTile = m.tiles[static_cast<size_t>(rng.Range(0, static_cast<int>(m.tiles.size())))];
    const int idx = IndexOf(randomTile);
    const Candy* candy = randomTile ? randomTile->GetComponent<Candy>() : nullptr;
    const CandyColor c = candy ? candy->color : CandyColor::Blue;
    // Must look before the explosions below. One striped or wrapped candy in any kept match sets
    // the flag for the whole pass.
    for (eng::GameObject* t : m.tiles)
      if (t && (t->GetComponent<StripedCandy>() || t->GetComponent<WrappedCandy>())) specialSeen = true;
    for (eng::GameObject* t : m.tiles) ExplodeTile(t, IsSpecialCandy(t));

    // Shape goes before size: a T or L gives a wrapped candy however many tiles it has. For runs,
    // 3 tiles leave nothing, 4 a striped candy, 5 or more a colour bomb.
    enum class Kind { None, Striped, Wrapped, Bomb } kind = Kind::None;
    if (m.type == MatchType::TShaped || m.type == MatchType::LShaped)
      kind = Kind::Wrapped;
    else if (m.tiles.size() == 4)
      kind = Kind::Striped;
    else if (m.tiles.size() >= 5)
      kind = Kind::Bomb;
    if (kind == Kind::None) continue;

    int x = -1, y = -1;
    CandyColor color = c;
    if (isPlayerMatch) {
      // The piece selected first wins if both swapped pieces are in the match. If neither is, x
      // stays -1 and no special piece is made.
      if (m.Contains(lastSelectedTile)) {
        x = lastSelectedTileX;
        y = lastSelectedTileY;
        color = lastSelectedCandyColor;
      } else if (m.Contains(lastOtherSelectedTile)) {
        x = lastOtherSelectedTileX;
        y = lastOtherSelectedTileY;
        color = lastOtherSelectedCandyColor;
      }
    } else if (idx != -1) {
      // Cells are numbered row by row: with w = 9, index 22 gives x = 4, y = 2.
      x = idx % w;
      y = idx / w;
    }
    if (x < 0) continue;
    switch (kind) {
      case Kind::Striped:
        if (swapDirection == SwapDirection::Horizontal)
          CreateHorizontalStripedTile(x, y, color);
        else
          CreateVerticalStripedTile(x, y, color);
        break;
      case Kind::Wrapped: CreateWrappedTile(x, y, color); break;
      case Kind::Bomb: CreateColorBomb(x, y); break;
      case Kind::None: break;
    }
  }
  // The next pass waits for the stripes and rings to go off, and for the slowest mechanic.
  consecutiveCascades = isPlayerMatch ? 0 : consecutiveCascades + 1;
  // The longer wait wins: a gravityFallDelay of 0.2 against a mechanic's 0.5 gives 0.5.
  delay = specialSeen ? gameConfig->gravityFallDelay : 0.f;
  delay = std::max(delay, LargestDelayAfterDestroy());
  return true;
}

namespace {
// Replaces whatever is in the cell. The old piece goes back before the new one is requested, so a
// null result inside the board leaves the cell empty.
eng::GameObject* PutSpecial(GameBoard& board, ObjectPool* pool, int x, int y) {
  if (!board.cells.Contains(x, y)) return nullptr;
  const int index = board.cells.Index(x, y);
  if (eng::GameObject* old = board.cells.Take(index)) GameBoard::ReturnToPool(old);
  eng::GameObject* piece = pool ? pool->GetObject() : nullptr;
  if (!piece) return nullptr;
  piece->transform()->SetPosition(board.tilePositions[static_cast<size_t>(index)]);
  board.cells.Put(index, piece);
  const eng::Vec3 p = piece->transform()->position();
  board.presenter().Effect(board.fxPool ? board.fxPool->spawnParticles.get() : nullptr, {p.x, p.y, 0});
  return piece;
}
}  // namespace

eng::GameObject* GameBoard::CreateColorBomb(int x, int y) {
  return PutSpecial(*this, tilePool->colorBombCandyPool.get(), x, y);
}
eng::GameObject* GameBoard::CreateHorizontalStripedTile(int x, int y, CandyColor color) {
  return PutSpecial(*this, tilePool->GetStripedCandyPool(StripeDirection::Horizontal, color), x, y);
}
eng::GameObject* GameBoard::CreateVerticalStripedTile(int x, int y, CandyColor color) {
  return PutSpecial(*this, tilePool->GetStripedCandyPool(StripeDirection::Vertical, color), x, y);
}
eng::GameObject* GameBoard::CreateWrappedTile(int x, int y, CandyColor color) {
  return PutSpecial(*this, tilePool->GetWrappedCandyPool(color), x, y);
}
