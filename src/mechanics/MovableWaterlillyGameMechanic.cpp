/*
 * Swaps lilies between a closed and an open piece, each taken from its own pool.
 * DestroyCollectable opens a closed lily or removes an open one, and TurnEndUpdate swaps back the
 * open ones left over. The two share the JustActivated flag: it is raised on opening, spares the
 * lily at that turn's end and is cleared there. A lily opened in turn 3 and not hit again thus
 * closes at the end of turn 4.
 */
#include "mechanics/MovableWaterlillyGameMechanic.h"

#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"
#include "engine/core/Log.h"
#include "framework/ObjectPool.h"

namespace {

// Gives null, with a logged error, when there is no pool or the pool yields nothing.
eng::GameObject* TakeLily(ObjectPool* pool, CollectableType type) {
  eng::GameObject* go = pool ? pool->GetObject() : nullptr;
  if (!go) {
    eng::log::Error("No {} lily to place: its pool is missing", eng::NameOf(type));
    return nullptr;
  }
  if (auto* c = go->GetComponent<Collectable>()) c->type = type;
  return go;
}

}  // namespace

void MovableWaterlillyGameMechanic::CreateWaterLilyTurnBackParticles(GameBoard* board, eng::Vec3 position) {
  position.z = 0;
  if (FxPool* fx = board ? board->fxPool.get() : nullptr)
    board->presenter().Effect(fx->movableWaterLilyTurnBackParticles.get(), position);
}

void MovableWaterlillyGameMechanic::DestroyCollectable(Tile* tile, int blockIdx, GameBoard* board, eng::GameObject*,
                                                       bool) {
  auto* lily = dynamic_cast<Collectable*>(tile);
  if (!lily || !board || !board->tilePool) return;
  FxPool* fx = board->fxPool.get();
  const eng::Vec3 at = lily->transform()->position();
  if (lily->type == C::MovableWaterlilly) {
    // Opening scores but counts nothing: the goal counts the lily once, when it is collected.
    eng::GameObject* open = TakeLily(board->tilePool->movableWaterlillyActivePool.get(), C::MovableWaterlillyActive);
    if (auto* m = open ? open->GetComponent<MovableWaterlilly>() : nullptr) {
      m->JustActivated = true;
      m->CanBeDestroyed = false;
    }
    PlaceLowerLayer(board, blockIdx, *lily, open);
    board->UpdateScore(board->TileScore(lily->gameObject()));
    if (fx) board->presenter().Effect(fx->GetCollectableExplosionPool(C::MovableWaterlilly), at);
    // The lily goes back to its pool only after its score has been read from it.
    ReturnToOwnPool(lily->gameObject());
  } else if (lily->type == C::MovableWaterlillyActive) {
    board->cells.Take(blockIdx);
    // The open lily is counted under the closed kind.
    board->gameState.AddCollectable(C::MovableWaterlilly);
    board->UpdateScore(board->TileScore(lily->gameObject()));
    if (fx) board->presenter().Effect(fx->GetCollectableExplosionPool(C::MovableWaterlillyActive), at);
    ReturnToOwnPool(lily->gameObject());
  }
  PlayMechanicSound(board, "Ball");
}

eng::Task<void> MovableWaterlillyGameMechanic::TurnEndUpdate(GameBoard* board) {
  if (!board || !board->tilePool) co_return;
  for (int idx = 0; idx < board->cells.size(); ++idx) {
    eng::GameObject* go = board->cells.At(idx);
    auto* open = go ? go->GetComponent<MovableWaterlilly>() : nullptr;
    if (!open || open->type != C::MovableWaterlillyActive || open->JustActivated) continue;
    eng::GameObject* closed = TakeLily(board->tilePool->movableWaterlillyPool.get(), C::MovableWaterlilly);
    // With no closed lily to place, the open one stays in its cell and is tried again at the next
    // turn end.
    if (!closed) continue;
    const eng::Vec3 at = board->cells.Position(idx);
    closed->transform()->SetPosition(at);
    ReturnToOwnPool(go);
    board->cells.Put(idx, closed);
    CreateWaterLilyTurnBackParticles(board, at);
  }
  // Switchable drops carry the same flags.
  for (eng::GameObject* go : board->tiles)
    if (auto* m = go ? go->GetComponent<MovableWaterlilly>() : nullptr) {
      // Cleared only after the closing loop has read it; clearing it earlier would close the
      // lilies opened in this turn.
      m->JustActivated = false;
      m->CanBeDestroyed = true;
    }
}
