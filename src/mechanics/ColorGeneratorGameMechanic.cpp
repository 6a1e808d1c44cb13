/*
 * Adds up the candies owed by generators as hits arm them and pays them out together before the
 * turn ends. CheckBeforeTurnEnd draws the targets, fires the generators with flights to those
 * targets, waits, and then puts in candies of the level's colour. The armed list and the count
 * belong together: they grow in the same call and are emptied together.
 */
#include "mechanics/ColorGeneratorGameMechanic.h"

#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "board/model/LevelTile.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"

namespace {
constexpr float kFlightSeconds = 0.5f;
// Longer than kFlightSeconds, so the candies change after the flights have landed.
constexpr double kChangeDelay = 0.6;
}  // namespace

void ColorGeneratorGameMechanic::Reset() {
  activatedGenerators.Reset();
  createGemsFromGenerator = 0;
}

void ColorGeneratorGameMechanic::DestroyBlock(Tile* tile, int blockIdx, GameBoard* board, eng::GameObject*, bool) {
  auto* block = dynamic_cast<SpecialBlock*>(tile);
  if (!block || !board) return;
  ObjectPool* glow = board->fxPool ? board->fxPool->colorGeneratorCharged.get() : nullptr;
  // Hit is true only when it arms a generator, so charging steps and repeated hits add nothing.
  // Two armed generators owe 6 candies.
  if (activatedGenerators.Hit(board, *block, blockIdx, kStages, glow)) createGemsFromGenerator += kGemsPerGenerator;
}

eng::Task<bool> ColorGeneratorGameMechanic::CheckBeforeTurnEnd(GameBoard* board) {
  if (!board || !board->level) co_return false;
  const int cellsInLevel = static_cast<int>(board->level->tiles.size());
  std::vector<Tile*> candidates;
  // Most checks find no charged generator: nothing to look for (an empty draw takes no random numbers).
  for (eng::GameObject* go : board->tiles) {
    if (createGemsFromGenerator <= 0) break;
    if (!IsPlainCandyTarget(*board, go)) continue;
    Tile* t = go->GetComponent<Tile>();
    const int idx = t->x + t->y * board->width();
    if (idx < 0 || idx >= cellsInLevel) continue;
    const LevelTile* cell = board->LevelCell(idx);
    // Holes and cells that carry an element are left out of the draw.
    if (!cell || cell->kind() == LevelTileKind::HoleTile || cell->elementType != ElementType::None) continue;
    candidates.push_back(t);
  }
  // Drawn before the firing, because the flights need their targets.
  const std::vector<Tile*> chosen = DrawDistinct(candidates, createGemsFromGenerator);

  IBoardPresenter& show = board->presenter();
  FxPool* fx = board->fxPool.get();
  size_t next = 0;
  activatedGenerators.Fire(board, SB::ColorGenerator, [&](int, eng::Vec3 at) {
    // The index runs on from one generator to the next: with two generators and only 4 candidates,
    // the first sends 3 flights and the second 1.
    for (int i = 0; i < kGemsPerGenerator && next < chosen.size(); ++i, ++next)
      show.EffectFlight(fx ? fx->fromColorGeneratorToCandy.get() : nullptr, at, chosen[next]->transform()->position(),
                        kFlightSeconds);
  });
  // Emptied before the wait below, so these generators cannot be paid out a second time.
  activatedGenerators.Clear();
  createGemsFromGenerator = 0;
  if (chosen.empty()) co_return false;

  std::vector<eng::Ref<eng::GameObject>> pieces;
  for (Tile* t : chosen) pieces.emplace_back(t->gameObject());
  co_await board->pace().Wait(kChangeDelay, board->RunToken());
  const CandyColor colour = board->level->colorGeneratorCandyColor;
  for (const auto& ref : pieces) {
    eng::GameObject* old = ref.get();
    const Tile* t = old ? old->GetComponent<Tile>() : nullptr;
    const int idx = t ? t->x + t->y * board->width() : -1;
    // A piece that left its cell during the wait is skipped, so whatever stands there now is not
    // overwritten.
    if (!t || board->cells.At(idx) != old || !board->tilePool) continue;
    if (!PutNewPiece(board, idx, board->tilePool->GetCandyPool(colour), 0)) continue;
    show.Effect(fx ? fx->colorGeneratorCreateRainbowUnderCandy.get() : nullptr, board->cells.Position(idx));
  }
  board->RelistPossibleSwaps();
  co_return true;
}
