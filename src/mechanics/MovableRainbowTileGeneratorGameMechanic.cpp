/*
 * Spends a finished generator: its cell is emptied, the window around it is gone through cell by
 * cell, and the tiles laid are added to the goal. KeepsPaintOff judges a cell by the piece on it,
 * while AfterLastLayer itself checks the floor. Only successful paints are counted, so the goal
 * grows by exactly what was laid.
 */
#include "mechanics/MovableRainbowTileGeneratorGameMechanic.h"

#include <algorithm>

#include "board/model/Goal.h"
#include "board/model/LevelTile.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"

namespace {
constexpr int kTileOrder = -1;
}

bool MovableRainbowTileGeneratorGameMechanic::KeepsPaintOff(const eng::GameObject* piece) {
  // An empty cell, or a piece that is no special block, does not keep paint off.
  const SpecialBlock* block = piece ? piece->GetComponent<SpecialBlock>() : nullptr;
  if (!block) return false;
  const int t = static_cast<int>(block->type);
  const bool charging = (t >= 8 && t <= 12) || (t >= 25 && t <= 33) || (t >= 59 && t <= 62) || t == 65 ||
                        (t >= 66 && t <= 69);
  return charging || !SpecialBlock::IsDestructableKind(block->type);
}

void MovableRainbowTileGeneratorGameMechanic::AfterLastLayer(GameBoard* board, int blockIdx, const Collectable& hit) {
  board->cells.Take(blockIdx);
  // The first matching goal is used; without one the tiles are still painted.
  CollectElementGoal* goal = nullptr;
  for (auto& g : board->level->goals)
    if (auto* e = g ? g->As<CollectElementGoal>() : nullptr; e && e->elementType == ElementType::RainbowTile1) {
      goal = e;
      break;
    }
  const int w = board->width(), h = board->height();
  // Shifted inwards at the left and top edges, cut off at the right and bottom ones.
  const int left = std::max(hit.x - 2, 0), top = std::max(hit.y - 2, 0);
  int painted = 0;
  // On a board nine columns wide, a hit at column 0 covers columns 0 to 4, while one at column 8
  // covers only 6 to 8.
  for (int x = left; x < left + kWindow && x < w; ++x)
    for (int y = top; y < top + kWindow && y < h; ++y) {
      const int idx = x + y * w;
      const LevelTile* cell = board->LevelCell(idx);
      if (!cell || cell->elementType != ElementType::None || cell->kind() == LevelTileKind::HoleTile) continue;
      if (KeepsPaintOff(board->cells.At(idx))) continue;
      if (PaintElement(board, idx, ElementType::RainbowTile1, kTileOrder)) ++painted;
    }
  if (goal && painted > 0) {
    goal->amount += painted;
    board->presenter().ElementGoalTargetChanged(ElementType::RainbowTile1, goal->amount, board->gameState);
  }
}
