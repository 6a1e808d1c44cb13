/*
 * Pours thin syrup when a syrup generator fills up. Release reads the block's extent from its
 * parent, clears the cells, paints the block's own area and the ring around it, and raises the
 * syrup goal by one for each painted cell. Only then does it return the parent to its pool,
 * request the board's delay and credit the generator.
 */
#include "mechanics/SyrupGeneratorGameMechanic.h"

#include <algorithm>
#include <climits>

#include "board/look/FxPool.h"
#include "board/model/Goal.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"
#include "mechanics/BigBomb.h"
#include "mechanics/Block2x2.h"
#include "mechanics/MechanicPools.h"

namespace {

constexpr float kActivationDelay = 0.05f;
// Syrup lies on the floor, under the piece and under the elements laid out with the level.
constexpr int kSyrupOrder = -1;

// Lays thin syrup on a cell without a floor element: the element object of its pool at the cell,
// and the level cell's elementType. False (nothing changed) without a pool.
bool PaintSyrup(GameBoard* board, int idx, LevelTile& cell) {
  eng::GameObject* syrup = NewElementObject(board, ElementType::Syrup1, idx, kSyrupOrder);
  if (!syrup) return false;
  board->cells.PutElement(idx, syrup);
  cell.elementType = ElementType::Syrup1;
  return true;
}

}  // namespace

// Compares raw enum values, so inserting or reordering members of SpecialBlockType silently
// changes which pieces keep syrup off.
bool SyrupGeneratorGameMechanic::KeepsSyrupOff(SpecialBlockType type) {
  const int t = static_cast<int>(type);
  return (t >= 8 && t <= 12) || (t >= 25 && t <= 33) || t == 59 || t == 65 || (t >= 66 && t <= 68);
}

// The last step has no step effect, because Release plays the activation effect instead.
ObjectPool* SyrupGeneratorGameMechanic::StepEffect(const FxPool& fx, int step, bool full) const {
  return full ? nullptr : PoolAt(fx.syrupGeneratorParticlesPool, step);
}

void SyrupGeneratorGameMechanic::Release(GameBoard* board, BigBomb& parent, Tile*) {
  IBoardPresenter& show = board->presenter();
  const eng::Vec3 centre = parent.transform()->position();
  show.EffectLater(kActivationDelay, board->fxPool ? board->fxPool->syrupGeneratorActivationParticlesPool.get() : nullptr,
                   centre);
  // These start values leave minX above maxX when no cell yields a Tile, and the painting is then
  // skipped.
  int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
  for (const auto& cell : parent.Tiles)
    if (const Tile* t = cell ? cell->GetComponent<Tile>() : nullptr) {
      minX = std::min(minX, t->x);
      maxX = std::max(maxX, t->x);
      minY = std::min(minY, t->y);
      maxY = std::max(maxY, t->y);
    }
  // The extent has to be measured before this call, while the cells still hold their pieces.
  ClearBlockCells(board, parent.Tiles);

  CollectElementGoal* goal = nullptr;
  for (auto& g : board->level->goals)
    if (auto* e = g ? g->As<CollectElementGoal>() : nullptr; e && e->elementType == ElementType::Syrup1) {
      goal = e;
      break;
    }
  const int w = board->width(), h = board->height();
  // A block on columns 3-4 and rows 5-6 covers columns 2-5 and rows 4-7, sixteen cells. In the top
  // left corner the bounds check leaves nine.
  if (minX <= maxX)
    for (int x = minX - 1; x <= maxX + 1; ++x)
      for (int y = minY - 1; y <= maxY + 1; ++y) {
        if (x < 0 || y < 0 || x >= w || y >= h) continue;
        const int idx = x + y * w;
        LevelTile* cell = board->LevelCell(idx);
        // Cells already syruped are passed over here, so overlapping pours do not raise the goal
        // twice for one cell.
        if (!cell || cell->elementType != ElementType::None || cell->kind() == LevelTileKind::HoleTile) continue;
        const eng::GameObject* piece = board->cells.At(idx);
        const SpecialBlock* block = piece ? piece->GetComponent<SpecialBlock>() : nullptr;
        if (block && KeepsSyrupOff(block->type)) continue;
        if (!PaintSyrup(board, idx, *cell)) continue;
        // Without a syrup goal the floor is still painted. With a goal of 10 and 12 cells painted,
        // the target becomes 22.
        if (goal) ++goal->amount;
      }
  if (goal) show.ElementGoalTargetChanged(ElementType::Syrup1, goal->amount, board->gameState);

  ReturnToOwnPool(parent.gameObject());
  MarkReleased(board);
  board->gameState.AddSpecialBlock(SpecialBlockType::SyrupGenerator);
  show.GoalsChanged(board->gameState);
}
