/*
 * Runs the two states of a water lily. DestroyBlock swaps a closed lily for an open one, or
 * collects an open one and sends it to the goals; TurnEndUpdate closes the open ones left over.
 * The two share the JustActivated flag, which carries a lily opened this turn past this turn's
 * end.
 */
#include "mechanics/WaterLilyGameMechanic.h"

#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "board/model/LevelTile.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"
#include "engine/core/Log.h"

namespace {
eng::GameObject* Take(ObjectPool* pool, const char* what) {
  eng::GameObject* go = pool ? pool->GetObject() : nullptr;
  if (!go) eng::log::Error("No {} lily to place: its pool is missing", what);
  return go;
}
}  // namespace

bool WaterLilyGameMechanic::IsCurrentMechanic(const LevelTile* levelTile) const {
  const SpecialBlockTile* b = levelTile ? levelTile->As<SpecialBlockTile>() : nullptr;
  return b && b->type == SB::WaterLily;
}

void WaterLilyGameMechanic::DestroyBlock(Tile* tile, int blockIdx, GameBoard* board, eng::GameObject*, bool) {
  auto* lily = dynamic_cast<SpecialBlock*>(tile);
  if (!lily || !board || !board->tilePool) return;
  if (lily->type == SB::WaterLily) {
    eng::GameObject* open = Take(board->tilePool->GetSpecialBlockPool(SB::WaterLilyActive), "an open");
    if (auto* b = open ? open->GetComponent<SpecialBlock>() : nullptr) b->type = SB::WaterLilyActive;
    // Makes the coming TurnEndUpdate pass over this lily, which would otherwise close in the turn
    // it opened.
    if (auto* w = open ? open->GetComponent<WaterLily>() : nullptr) w->JustActivated = true;
    // The open lily stands in the cell, not yet counted; the closed one is counted and pooled.
    PlaceLowerLayer(board, blockIdx, *lily, open);
    ApplyBlockHit(board, lily);
    return;
  }
  // The position is read before the hit, which counts and pools the lily; the flight to the goals
  // starts from it.
  const eng::Vec3 at = lily->transform()->position();
  ApplyBlockHit(board, lily);
  board->cells.Take(blockIdx);
  if (FxPool* fx = board->fxPool.get()) board->presenter().EffectToGoals(fx->collectableWaterLilyPool.get(), at, kFlightTime);
}

eng::Task<void> WaterLilyGameMechanic::TurnEndUpdate(GameBoard* board) {
  if (!board || !board->tilePool) co_return;
  for (int idx = 0; idx < board->cells.size(); ++idx) {
    eng::GameObject* go = board->cells.At(idx);
    auto* open = go ? go->GetComponent<SpecialBlock>() : nullptr;
    if (!open || open->type != SB::WaterLilyActive) continue;
    // A lily opened in turn 5 is skipped at the end of turn 5, loses its flag below, and closes at
    // the end of turn 6.
    if (auto* w = go->GetComponent<WaterLily>(); w && w->JustActivated) continue;
    eng::GameObject* closed = Take(board->tilePool->waterLilyPool.get(), "a closed");
    // With no closed lily to place, the open one stays in its cell.
    if (!closed) continue;
    if (auto* b = closed->GetComponent<SpecialBlock>()) {
      b->type = SB::WaterLily;
      // A pooled lily may have been counted in an earlier use, so the mark is reset.
      b->countedAsDestroyed = false;
    }
    eng::Vec3 at = board->cells.Position(idx);
    closed->transform()->SetPosition(at);
    ReturnToOwnPool(go);
    board->cells.Put(idx, closed);
    at.z = 0;
    if (FxPool* fx = board->fxPool.get()) board->presenter().Effect(fx->waterLilyTurnBackParticles.get(), at);
  }
  // The flags are cleared only after the closing loop; cleared before it, they would protect
  // nothing.
  for (eng::GameObject* go : board->tiles)
    if (auto* w = go ? go->GetComponent<WaterLily>() : nullptr) w->JustActivated = false;
}
