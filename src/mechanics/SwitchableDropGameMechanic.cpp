/*
 * Collects active drops when they are hit and swaps every drop for its counterpart at the end of
 * the turn. DestroyCollectable removes and scores an active drop, while an inactive one stays on
 * the board. TurnEndUpdate exchanges whole objects, because each state has its own pool.
 */
#include "mechanics/SwitchableDropGameMechanic.h"

#include <vector>

#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"
#include "engine/core/Log.h"
#include "framework/ObjectPool.h"

void SwitchableDropGameMechanic::DestroyCollectable(Tile* tile, int blockIdx, GameBoard* board, eng::GameObject*,
                                                    bool) {
  auto* drop = dynamic_cast<Collectable*>(tile);
  if (!drop || !board) return;
  if (drop->type == C::SwitchableDropActive) {
    board->cells.Take(blockIdx);
    // Credited as SwitchableDrop although only active drops get here, so the tally uses one type
    // for both states.
    board->gameState.AddCollectable(C::SwitchableDrop);
    board->UpdateScore(board->TileScore(drop->gameObject()));
    if (FxPool* fx = board->fxPool.get())
      board->presenter().Effect(fx->GetCollectableExplosionPool(C::SwitchableDropActive), drop->transform()->position());
    drop->Explode();
    ReturnToOwnPool(drop->gameObject());
  }
  // Reached by both states: for an inactive drop the sound is the only response to the hit.
  PlayMechanicSound(board, "Ball");
}

eng::Task<void> SwitchableDropGameMechanic::TurnEndUpdate(GameBoard* gameBoard) {
  eng::Ref<GameBoard> board(gameBoard);
  if (!board || !board->tilePool) co_return;
  // Both lists are complete before the first flip; otherwise a drop switched off by the first loop
  // could be switched straight back on by the second.
  std::vector<int> on, off;
  for (int idx = 0; idx < board->cells.size(); ++idx) {
    eng::GameObject* go = board->cells.At(idx);
    auto* d = go ? go->GetComponent<MovableWaterlilly>() : nullptr;
    if (d && d->type == C::SwitchableDropActive) on.push_back(idx);
    if (d && d->type == C::SwitchableDrop) off.push_back(idx);
  }
  auto flip = [&board](int idx, C to, ObjectPool* pool) {
    eng::GameObject* old = board->cells.At(idx);
    eng::GameObject* fresh = pool ? pool->GetObject() : nullptr;
    // Checked before the old drop is given back, so with no replacement it keeps its cell and its
    // state.
    if (!fresh) {
      eng::log::Error("No {} drop to switch to: its pool is missing", eng::NameOf(to));
      return;
    }
    if (auto* c = fresh->GetComponent<Collectable>()) c->type = to;
    eng::Vec3 at = board->cells.Position(idx);
    fresh->transform()->SetPosition(at);
    ReturnToOwnPool(old);
    board->cells.Put(idx, fresh);
    // Only the effect is drawn at z = 0; the new drop has already been placed at the cell's own
    // depth.
    at.z = 0;
    if (FxPool* fx = board->fxPool.get()) board->presenter().Effect(fx->switchableDropChangeStateParticles.get(), at);
  };
  for (int idx : on) flip(idx, C::SwitchableDrop, board->tilePool->switchableDropPool.get());
  for (int idx : off) flip(idx, C::SwitchableDropActive, board->tilePool->switchableDropActivePool.get());
  if (!on.empty() || !off.empty()) co_await board->pace().Wait(kSwitchTime, board->RunToken());
}
