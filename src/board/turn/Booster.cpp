/*
 * Applies a tap booster to one chosen piece. The bomb and the cross play their effects, gather the
 * pieces of their shape and hand them to BlastEach, while the lollipop and the colour bomb act on
 * the piece directly. Positions and cells are read before the first blast, because a blast can
 * take the piece off the board.
 */
#include "board/turn/Booster.h"

#include <vector>

#include "board/look/FxPool.h"
#include "board/turn/GameBoard.h"
#include "board/turn/Tile.h"

namespace {

ObjectPool* Pool(GameBoard* board, eng::Ref<ObjectPool> FxPool::*member) {
  FxPool* fx = board->fxPool.get();
  return fx ? (fx->*member).get() : nullptr;
}

// The cells are read before the first blast: a piece that an earlier blast removed (or a layer a
// mechanic put in its place) is not hit a second time.
void BlastEach(GameBoard* board, const std::vector<eng::GameObject*>& pieces) {
  for (eng::GameObject* p : pieces) {
    // The component and its flag are read at the piece's own turn, so changes made by earlier
    // blasts count. Null entries are skipped, which lets callers push GetTile's answer unchecked.
    const Tile* t = p ? p->GetComponent<Tile>() : nullptr;
    if (t && t->destructable) board->ExplodeTileViaBooster(p);
  }
}

}  // namespace

std::unique_ptr<Booster> Booster::Create(BoosterType type) {
  switch (type) {
    case BoosterType::Lollipop: return std::make_unique<LollipopBooster>();
    case BoosterType::Bomb: return std::make_unique<BombBooster>();
    case BoosterType::ColorBomb: return std::make_unique<ColorBombBooster>();
    case BoosterType::Cross: return std::make_unique<CrossBooster>();
    case BoosterType::Switch: break;
  }
  return nullptr;
}

void LollipopBooster::Resolve(GameBoard* board, eng::GameObject* tile) {
  if (!board || !tile) return;
  board->presenter().Effect(Pool(board, &FxPool::lollipopActivationExplosion), tile->transform()->position());
  board->ExplodeTileViaBooster(tile);
}

void BombBooster::Resolve(GameBoard* board, eng::GameObject* tile) {
  const Tile* t = tile ? tile->GetComponent<Tile>() : nullptr;
  if (!board || !t) return;
  board->presenter().Effect(Pool(board, &FxPool::wrappedCandyExplosion), tile->transform()->position());
  const int x = t->x, y = t->y;
  std::vector<eng::GameObject*> pieces;
  // A tap at (4, 2) covers columns 3 to 5 and rows 1 to 3. The centre entry is the tapped object
  // itself, not a grid lookup.
  for (int r = y - 1; r <= y + 1; ++r)
    for (int c = x - 1; c <= x + 1; ++c) pieces.push_back(c == x && r == y ? tile : board->GetTile(c, r));
  BlastEach(board, pieces);
}

void CrossBooster::Resolve(GameBoard* board, eng::GameObject* tile) {
  const Tile* t = tile ? tile->GetComponent<Tile>() : nullptr;
  if (!board || !t) return;
  const eng::Vec3 at = tile->transform()->position();
  board->presenter().Effect(Pool(board, &FxPool::verticalProjectileExplosion), at);
  board->presenter().Effect(Pool(board, &FxPool::horizontalProjectileExplosion), at);
  const int x = t->x, y = t->y;
  std::vector<eng::GameObject*> pieces;
  // The tapped cell is left out of both lines and added once at the end: a full 9x9 board gives 8
  // + 8 + 1 = 17 pieces.
  for (int c = 0; c < board->width(); ++c)
    if (c != x) pieces.push_back(board->GetTile(c, y));
  for (int r = 0; r < board->height(); ++r)
    if (r != y) pieces.push_back(board->GetTile(x, r));
  pieces.push_back(tile);
  BlastEach(board, pieces);
}

void ColorBombBooster::Resolve(GameBoard* board, eng::GameObject* tile) {
  const Tile* t = tile ? tile->GetComponent<Tile>() : nullptr;
  if (!board || !t) return;
  // The cell is copied first, since the new colour bomb needs it after the piece has exploded.
  const int x = t->x, y = t->y;
  board->ExplodeTile(tile, false);
  board->CreateColorBomb(x, y);
}
