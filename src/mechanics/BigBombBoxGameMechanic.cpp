#include "mechanics/BigBombBoxGameMechanic.h"

#include <vector>

#include "board/look/FxPool.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"
#include "mechanics/BigBomb.h"
#include "mechanics/Block2x2.h"

namespace {
constexpr float kExplosionDelay = 0.05f;
}  // namespace

// Runs in every level, with or without a big bomb box: a step-counting block marks its parent
// counted when it takes its step, so clearing the marks lets each block take one step per turn.
eng::Task<void> BigBombBoxGameMechanic::TurnEndUpdate(GameBoard*) {
  for (BigBomb* parent : blockParents().Parents()) {
    if (!parent->gameObject()->activeInHierarchy()) continue;
    if (SpecialBlock* block = parent->Block()) block->countedAsDestroyed = false;
  }
  co_return;
}

ObjectPool* BigBombBoxGameMechanic::StepEffect(const FxPool& fx, int, bool) const {
  // Every step sparks, the last one too, together with the box's pre-explosion.
  return fx.bigBombPieceParticlesPool.get();
}

void BigBombBoxGameMechanic::Release(GameBoard* board, BigBomb& parent, Tile* hitCell) {
  IBoardPresenter& show = board->presenter();
  const FxPool* fx = board->fxPool.get();
  const eng::Vec3 centre = parent.transform()->position();
  show.Effect(fx ? fx->bigBombPreExplosionEffect.get() : nullptr, centre);
  show.EffectLater(kExplosionDelay, fx ? fx->bigBombExplosionPool.get() : nullptr, centre);
  ClearBlockCells(board, parent.Tiles);
  // Every piece of the board goes off, the last cell first; each cell is read when its turn comes,
  // so a piece an earlier explosion took or put is seen as it is then. The box's cell is the
  // cause every hit reports.
  const std::vector<eng::GameObject*> cause{hitCell->gameObject()};
  for (int idx = board->cells.size() - 1; idx >= 0; --idx)
    if (eng::GameObject* piece = board->cells.At(idx)) board->ExplodeTileNonRecursive(piece, &cause);
  ReturnToOwnPool(parent.gameObject());
  MarkReleased(board);
}
