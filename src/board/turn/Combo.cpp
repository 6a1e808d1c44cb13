/*
 * Recognises a special swap and clears its pattern. ComboDetector reads the components of both
 * pieces and returns the matching Combo, whose Resolve gathers pieces from the grid, destroys them
 * and plays effects and a sound. Both pieces must still exist when Resolve starts. For the line
 * and square patterns, tileB's cell is the centre.
 */
#include "board/turn/Combo.h"

#include <algorithm>

#include "board/look/FxPool.h"
#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"

namespace {

void Play(GameBoard* board, const char* name) { board->presenter().Sound(name); }

void PlaceAt(GameBoard* board, ObjectPool* pool, eng::Vec3 position) { board->presenter().Effect(pool, position); }

template <class T>
bool Has(const Tile* t) {
  return t && t->GetComponent<T>();
}

// The cells of a row or column that hold a piece, with the line effect on each.
void ExplodeRow(GameBoard* board, FxPool* fx, std::vector<eng::GameObject*>& list, int y) {
  // Lines off the board add nothing, so callers can ask for y - 1 to y + 1 at an edge.
  if (y < 0 || y >= board->height()) return;
  for (int x = 0; x < board->width(); ++x)
    if (eng::GameObject* t = board->GetTile(x, y)) {
      // No search for duplicates is needed: different rows share no cell, and the callers run
      // their rows before their columns.
      list.push_back(t);
      PlaceAt(board, fx ? fx->horizontalStripedCandyExplosion.get() : nullptr, t->transform()->position());
    }
}

void ExplodeColumn(GameBoard* board, FxPool* fx, std::vector<eng::GameObject*>& list, int x) {
  if (x < 0 || x >= board->width()) return;
  for (int y = 0; y < board->height(); ++y)
    if (eng::GameObject* t = board->GetTile(x, y)) {
      // A piece already listed by a row is not listed again, so it is hit once: one row and one
      // column of a full 9x9 board give 9 + 8 = 17 pieces. The effect below still plays at the
      // crossing.
      if (std::find(list.begin(), list.end(), t) == list.end()) list.push_back(t);
      PlaceAt(board, fx ? fx->verticalStripedCandyExplosion.get() : nullptr, t->transform()->position());
    }
}

// Every same-coloured candy becomes a special candy, then they all go off together.
eng::Task<void> ColourToSpecials(GameBoard* board, CandyColor colour, bool wrapped) {
  eng::Random& rng = eng::Engine::Get().random();
  std::vector<eng::GameObject*> generated;
  const int w = board->width();
  // The grid is read live, from the last cell to the first. Index 22 on a board 9 wide is x = 22 %
  // 9 = 4 and y = 22 / 9 = 2. A special candy made in a cell is not met again, as the loop has
  // already passed it.
  for (int i = static_cast<int>(board->tiles.size()) - 1; i >= 0; --i) {
    eng::GameObject* t = board->tiles[static_cast<size_t>(i)];
    const Candy* c = t ? t->GetComponent<Candy>() : nullptr;
    if (!c || c->color != colour) continue;
    const int x = i % w, y = i / w;
    board->ExplodeTileNonRecursive(t);
    eng::GameObject* made = nullptr;
    // Wrapped candies all come out alike, while the stripe direction is drawn anew for each cell.
    if (wrapped)
      made = board->CreateWrappedTile(x, y, colour);
    else
      made = rng.Range(0, 2) == 1 ? board->CreateVerticalStripedTile(x, y, colour)
                                  : board->CreateHorizontalStripedTile(x, y, colour);
    if (made) generated.push_back(made);
  }
  Play(board, "ColorBomb");
  // Awaited, so the combo does not end before the task that sets off the new pieces has finished.
  co_await board->ExplodeGeneratedTilesAsync(std::move(generated));
}

}  // namespace

eng::Task<void> ColorBombCombo::Resolve(GameBoard* board, const std::vector<eng::GameObject*>&, FxPool* fxPool) {
  Tile* bomb = Has<ColorBomb>(tileA) ? tileA : tileB;
  // Either piece may be the bomb, but the effect goes to tileB's place, read before anything is
  // destroyed.
  const eng::Vec3 at = tileB->transform()->position();
  board->ExplodeTileNonRecursive(bomb->gameObject());
  PlaceAt(board, fxPool ? fxPool->colorBombExplosion.get() : nullptr, at);
  Play(board, "ColorBomb");
  // The co_return makes this a coroutine although it never waits, so the derived combos can
  // co_await it as their first step.
  co_return;
}

eng::Task<void> ColorBombWithCandyCombo::Resolve(GameBoard* board, const std::vector<eng::GameObject*>& tiles,
                                                FxPool* fxPool) {
  Tile* colourPiece = Has<Candy>(tileA) ? tileA : tileB;
  // The colour is taken before the bomb goes off. The detector builds this combo only when the
  // pair has a Candy, so the component is there to read.
  const CandyColor colour = colourPiece->GetComponent<Candy>()->color;
  co_await ColorBombCombo::Resolve(board, tiles, fxPool);
  for (int i = static_cast<int>(tiles.size()) - 1; i >= 0; --i) {
    eng::GameObject* t = tiles[static_cast<size_t>(i)];
    const Candy* c = t ? t->GetComponent<Candy>() : nullptr;
    if (c && c->color == colour) board->ExplodeTileNonRecursive(t);
  }
  Play(board, "ColorBomb");
}

eng::Task<void> ColorBombWithStripedCandyCombo::Resolve(GameBoard* board, const std::vector<eng::GameObject*>& tiles,
                                                       FxPool* fxPool) {
  Tile* striped = Has<StripedCandy>(tileA) ? tileA : tileB;
  const CandyColor colour = striped->GetComponent<Candy>()->color;
  co_await ColorBombCombo::Resolve(board, tiles, fxPool);
  co_await ColourToSpecials(board, colour, false);
}

eng::Task<void> ColorBombWithWrappedCandyCombo::Resolve(GameBoard* board, const std::vector<eng::GameObject*>& tiles,
                                                       FxPool* fxPool) {
  Tile* wrapped = Has<WrappedCandy>(tileA) ? tileA : tileB;
  const CandyColor colour = wrapped->GetComponent<Candy>()->color;
  co_await ColorBombCombo::Resolve(board, tiles, fxPool);
  co_await ColourToSpecials(board, colour, true);
}

eng::Task<void> TwoColorBombCombo::Resolve(GameBoard* board, const std::vector<eng::GameObject*>& tiles,
                                          FxPool* fxPool) {
  eng::GameObject* first = board->GetTile(tileA->x, tileA->y);
  eng::GameObject* second = board->GetTile(tileB->x, tileB->y);
  // The effect starts 0.05 s later, so its position is taken now, while the piece is still in its
  // cell.
  if (first)
    board->presenter().EffectLater(0.05f, fxPool ? fxPool->bigBombExplosionPool.get() : nullptr,
                                   first->transform()->position());
  const std::vector<eng::GameObject*> cause{first, second};
  for (int i = static_cast<int>(tiles.size()) - 1; i >= 0; --i) {
    eng::GameObject* t = tiles[static_cast<size_t>(i)];
    // Only these four kinds are hit; a piece with none of these components stays.
    if (t && (t->GetComponent<Candy>() || t->GetComponent<ColorBomb>() || t->GetComponent<SpecialBlock>() ||
              t->GetComponent<Collectable>()))
      board->ExplodeTileNonRecursive(t, &cause);
  }
  Play(board, "ColorBomb");
  co_return;
}

eng::Task<void> TwoStripedCandyCombo::Resolve(GameBoard* board, const std::vector<eng::GameObject*>&, FxPool* fxPool) {
  eng::GameObject* first = board->GetTile(tileB->x, tileB->y);
  eng::GameObject* second = board->GetTile(tileA->x, tileA->y);
  const int x = tileB->x, y = tileB->y;
  std::vector<eng::GameObject*> list;
  const auto da = tileA->GetComponent<StripedCandy>()->direction;
  const auto db = tileB->GetComponent<StripedCandy>()->direction;
  // Two horizontal stripes clear three rows around tileB, two vertical ones three columns, and a
  // mixed pair one row and one column. With y = 0, row -1 is dropped and two rows remain.
  if (da == StripeDirection::Horizontal && db == StripeDirection::Horizontal) {
    for (int r = y - 1; r <= y + 1; ++r) ExplodeRow(board, fxPool, list, r);
  } else if (da == StripeDirection::Vertical && db == StripeDirection::Vertical) {
    for (int c = x - 1; c <= x + 1; ++c) ExplodeColumn(board, fxPool, list, c);
  } else {
    ExplodeRow(board, fxPool, list, y);
    ExplodeColumn(board, fxPool, list, x);
  }
  const std::vector<eng::GameObject*> cause{first, second};
  // The list is complete before the first hit, since hits change the grid it is read from.
  for (eng::GameObject* t : list) board->ExplodeTileNonRecursive(t, &cause);
  Play(board, "LineVerticalHorizontal");
  co_return;
}

eng::Task<void> WrappedWithStripedCandyCombo::Resolve(GameBoard* board, const std::vector<eng::GameObject*>&,
                                                     FxPool* fxPool) {
  eng::GameObject* first = board->GetTile(tileB->x, tileB->y);
  eng::GameObject* second = board->GetTile(tileA->x, tileA->y);
  const int x = tileB->x, y = tileB->y;
  std::vector<eng::GameObject*> list;
  // Three rows and three columns, whatever the stripe's direction: away from the edges of a full
  // 9x9 board that is 27 + 27 - 9 = 45 pieces.
  for (int r = y - 1; r <= y + 1; ++r) ExplodeRow(board, fxPool, list, r);
  for (int c = x - 1; c <= x + 1; ++c) ExplodeColumn(board, fxPool, list, c);
  const std::vector<eng::GameObject*> cause{first, second};
  for (eng::GameObject* t : list) board->ExplodeTileNonRecursive(t, &cause);
  Play(board, "LineVerticalHorizontal");
  co_return;
}

eng::Task<void> TwoWrappedCandyCombo::Resolve(GameBoard* board, const std::vector<eng::GameObject*>&, FxPool* fxPool) {
  eng::GameObject* first = board->GetTile(tileB->x, tileB->y);
  eng::GameObject* second = board->GetTile(tileA->x, tileA->y);
  const int x = tileB->x, y = tileB->y;
  std::vector<eng::GameObject*> square;
  // Two cells each way from tileB make a 5x5 block of 25 cells.
  for (int r = y - 2; r <= y + 2; ++r)
    for (int c = x - 2; c <= x + 2; ++c) square.push_back(board->GetTile(c, r));
  const eng::Vec3 at = tileB->transform()->position();
  const std::vector<eng::GameObject*> cause{first, second};
  for (eng::GameObject* t : square) board->ExplodeTileNonRecursive(t, &cause);
  PlaceAt(board, fxPool ? fxPool->wrappedCandyExplosion.get() : nullptr, at);
  Play(board, "CandyWrap");
  co_return;
}

// The order of the tests matters. Wrapped and striped pieces also answer as Candy (the combos
// above read their colour that way), so the plain candy test comes after theirs; otherwise a bomb
// with a striped candy would get the plain candy combo. Each mixed test accepts the pair either
// way round. Two plain candies, or a plain one with a wrapped or striped one, give null.
std::unique_ptr<Combo> ComboDetector::GetCombo(Tile* a, Tile* b) const {
  if (!a || !b) return nullptr;
  const bool aBomb = Has<ColorBomb>(a), bBomb = Has<ColorBomb>(b);
  const bool aWrapped = Has<WrappedCandy>(a), bWrapped = Has<WrappedCandy>(b);
  const bool aStriped = Has<StripedCandy>(a), bStriped = Has<StripedCandy>(b);
  const bool aCandy = Has<Candy>(a), bCandy = Has<Candy>(b);
  if (aBomb && bBomb) return std::make_unique<TwoColorBombCombo>(a, b);
  if ((aBomb && bWrapped) || (aWrapped && bBomb)) return std::make_unique<ColorBombWithWrappedCandyCombo>(a, b);
  if ((aBomb && bStriped) || (aStriped && bBomb)) return std::make_unique<ColorBombWithStripedCandyCombo>(a, b);
  if ((aBomb && bCandy) || (aCandy && bBomb)) return std::make_unique<ColorBombWithCandyCombo>(a, b);
  if (aWrapped && bWrapped) return std::make_unique<TwoWrappedCandyCombo>(a, b);
  if ((aWrapped && bStriped) || (aStriped && bWrapped)) return std::make_unique<WrappedWithStripedCandyCombo>(a, b);
  if (aStriped && bStriped) return std::make_unique<TwoStripedCandyCombo>(a, b);
  return nullptr;
}
