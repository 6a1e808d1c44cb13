/*
 * Turns hits on generators into rainbow tiles painted under candies at the end of the turn.
 * DestroyBlock passes each hit to the armed list and, when a generator becomes armed, adds its
 * share to createRainbowTileFromGenerator. TurnEndUpdate draws candies for that debt, shows the
 * flights, clears the list and the debt, waits, and then paints. Its running total, kept until
 * Reset, limits later draws and decides when the generators are replaced by disabled ones.
 */
#include "mechanics/RainbowTileGeneratorGameMechanic.h"

#include <algorithm>

#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "board/model/Goal.h"
#include "board/model/LevelTile.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"
#include "engine/core/Log.h"

namespace {
constexpr float kFlightSeconds = 0.5f;
constexpr double kPaintDelay = 0.6;
constexpr int kTileOrder = -1;  // under the candy

// Returns the first goal that asks for RainbowTile1. Without such a goal the caller neither caps
// the number of tiles nor disables the generators.
CollectElementGoal* RainbowTileGoal(const GameBoard& board) {
  if (!board.level) return nullptr;
  for (auto& g : board.level->goals)
    if (auto* e = g ? g->As<CollectElementGoal>() : nullptr; e && e->elementType == ElementType::RainbowTile1) return e;
  return nullptr;
}
}  // namespace

void RainbowTileGeneratorGameMechanic::Reset() {
  activatedRainbowTileGenerators.Reset();
  createRainbowTileFromGenerator = 0;
  totalGeneratedCount = 0;
}

void RainbowTileGeneratorGameMechanic::DestroyBlock(Tile* tile, int blockIdx, GameBoard* board, eng::GameObject*,
                                                    bool) {
  auto* block = dynamic_cast<SpecialBlock*>(tile);
  if (!block || !board) return;
  ObjectPool* glow = board->fxPool ? board->fxPool->rainbowTileGeneratorCharged.get() : nullptr;
  // The debt adds up over the turn: two generators armed in one turn make it 6.
  if (activatedRainbowTileGenerators.Hit(board, *block, blockIdx, kStages, glow))
    createRainbowTileFromGenerator += kTilesPerGenerator;
}

eng::Task<void> RainbowTileGeneratorGameMechanic::TurnEndUpdate(GameBoard* board) {
  if (!board || !board->level) co_return;
  const CollectElementGoal* goal = RainbowTileGoal(*board);
  const int cellsInLevel = static_cast<int>(board->level->tiles.size());
  std::vector<Tile*> candidates;
  for (eng::GameObject* go : board->tiles) {
    Candy* candy = go ? go->GetComponent<Candy>() : nullptr;
    if (!candy) continue;
    const int idx = candy->x + candy->y * board->width();
    if (idx < 0 || idx >= cellsInLevel) continue;
    const LevelTile* cell = board->LevelCell(idx);
    // A cell that already has a floor element is no candidate, so painting cannot replace ice or
    // syrup.
    if (!cell || cell->kind() == LevelTileKind::HoleTile || cell->elementType != ElementType::None) continue;
    candidates.push_back(candy);
  }
  int wanted = createRainbowTileFromGenerator;
  // Caps the debt at what the goal still lacks. With an amount of 10, 8 tiles generated and a debt
  // of 6, only 2 are wanted; the inner max keeps the number from going negative.
  if (goal) wanted = std::min(wanted, std::max(0, goal->amount - totalGeneratedCount));
  const std::vector<Tile*> chosen = DrawDistinct(candidates, wanted);
  eng::log::Info("Start replacing candies");

  IBoardPresenter& show = board->presenter();
  FxPool* fx = board->fxPool.get();
  size_t next = 0;  // one running index over the chosen candies for all generators
  activatedRainbowTileGenerators.Fire(board, SB::RainbowTileGenerator, [&](int, eng::Vec3 at) {
    // The shared index gives each chosen candy one flight. With 4 chosen and two generators, the
    // first sends 3 and the second sends 1.
    for (int i = 0; i < kTilesPerGenerator && next < chosen.size(); ++i, ++next)
      show.EffectFlight(fx ? fx->fromRainbowTileGeneratorToCandy.get() : nullptr, at,
                        chosen[next]->transform()->position(), kFlightSeconds);
  });
  activatedRainbowTileGenerators.Clear();
  // The debt is dropped even when candidates were too few, so nothing is carried into the next
  // turn.
  createRainbowTileFromGenerator = 0;

  int painted = 0;
  if (!chosen.empty()) {
    std::vector<int> cells;
    // Cell indices are noted before the wait, so the painting does not depend on the candies still
    // being there afterwards.
    for (Tile* t : chosen) cells.push_back(t->x + t->y * board->width());
    co_await board->pace().Wait(kPaintDelay, board->RunToken());
    for (int idx : cells) {
      const LevelTile* cell = board->LevelCell(idx);
      // Checked again because the floor may have changed during the wait; a cell taken meanwhile
      // is skipped and not counted.
      if (!cell || cell->elementType != ElementType::None) continue;
      if (!PaintElement(board, idx, ElementType::RainbowTile1, kTileOrder)) continue;
      show.Effect(fx ? fx->rainbowTileGeneratorCreateRainbowUnderCandy.get() : nullptr, board->cells.Position(idx));
      ++painted;
    }
    board->RelistPossibleSwaps();
  }
  // The tiles painted, not the tiles promised: a turn short of candidates must not end the
  // generators before the goal can be met.
  totalGeneratedCount += painted;

  if (goal && totalGeneratedCount >= goal->amount) {
    ObjectPool* disabled = board->tilePool ? board->tilePool->RainbowTileGeneratorDisablePool.get() : nullptr;
    for (int idx = 0; idx < board->cells.size(); ++idx) {
      eng::GameObject* go = board->cells.At(idx);
      const SpecialBlock* block = go ? go->GetComponent<SpecialBlock>() : nullptr;
      if (!block || !kStages.Has(block->type)) continue;
      if (eng::GameObject* off = PutNewPiece(board, idx, disabled, 0))
        if (auto* b = off->GetComponent<SpecialBlock>()) b->countedAsDestroyed = false;
    }
  }
}
