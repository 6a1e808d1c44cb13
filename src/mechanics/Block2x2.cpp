/*
 * Turns the level's 2x2 squares into parent objects on the board and later removes their cells.
 * PlaceBlockParents types the cells and hands each placed parent to the calling mechanic, which
 * can then link the cells with LinkCells and keep them through CellRefs. ParentOf follows such a
 * link back, and ClearBlockCells ends the block.
 */
#include "mechanics/Block2x2.h"

#include "board/look/TilePool.h"
#include "board/model/BlockSquares.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"
#include "engine/core/Log.h"
#include "mechanics/Linker4x4.h"

void PlaceBlockParents(GameBoard* board, TypeSet kinds, bool destructable,
                       const std::function<void(const PlacedBlock&)>& each) {
  if (!board || !board->level) return;
  const Level& level = *board->level;
  const int w = level.width;
  auto is2x2 = [board](const LevelTile* cell) { return board->Is4x4LevelTile(cell); };
  // This pass sets the type of every 2x2 cell, whatever its kind, while the destructable flag is
  // touched for the caller's kinds alone.
  for (int idx = 0; idx < board->cells.size(); ++idx) {
    SpecialBlockType type{};
    if (!Block2x2Type(level.CellAt(idx), is2x2, type)) continue;
    SpecialBlock* block = board->cells.At(idx) ? board->cells.At(idx)->GetComponent<SpecialBlock>() : nullptr;
    if (!block) continue;
    block->type = type;
    if (kinds.Has(type)) block->destructable = destructable;
  }
  for (const BlockSquare& square : FindBlockSquares(level, is2x2).squares) {
    if (!kinds.Has(square.type)) continue;
    ObjectPool* pool = board->tilePool ? board->tilePool->GetUnbreakableCollectionPool(square.type) : nullptr;
    eng::GameObject* parent = pool ? pool->GetObject() : nullptr;
    if (!parent) {
      eng::log::Error("no parent for the {} block at {},{}: its pool is missing", NameOf(square.type), square.x,
                      square.y);
      continue;
    }
    const eng::Vec3 corner = board->cells.Position(square.x + square.y * w);
    // The square's position is that of its top left cell, so the centre lies half a tile right and
    // half a tile down: from (2, 5) with tiles of size 1 it is (2.5, 4.5).
    parent->transform()->SetPosition({corner.x + board->tileW * 0.5f, corner.y - board->tileH * 0.5f, 0});
    PlacedBlock placed;
    placed.type = square.type;
    placed.parent = parent;
    placed.parentBlock = parent->GetComponent<SpecialBlock>();
    if (!placed.parentBlock || placed.parentBlock->type != square.type) continue;
    // i runs 0 to 3 and gives the offsets (0,0), (1,0), (0,1), (1,1).
    for (int i = 0; i < 4; ++i) placed.cells[static_cast<size_t>(i)] = board->cells.At(square.x + i % 2, square.y + i / 2);
    each(placed);
  }
}

void LinkCells(const PlacedBlock& block) {
  for (eng::GameObject* cell : block.cells)
    if (auto* link = cell ? cell->GetComponent<Linker4x4>() : nullptr) link->LinkToParent = block.parentBlock;
}

SpecialBlock* ParentOf(const Tile* cell) {
  const Linker4x4* link = cell ? cell->GetComponent<Linker4x4>() : nullptr;
  return link ? link->LinkToParent.get() : nullptr;
}

void ClearBlockCells(GameBoard* board, const std::vector<eng::Ref<eng::GameObject>>& cells) {
  for (const auto& ref : cells) {
    eng::GameObject* cell = ref.get();
    if (!cell) continue;
    if (board) {
      // A negative index means the board no longer holds this cell; it still goes back to its
      // pool.
      const int idx = board->IndexOf(cell);
      if (idx >= 0) board->cells.Take(idx);
    }
    ReturnToOwnPool(cell);
  }
}

std::vector<eng::Ref<eng::GameObject>> CellRefs(const PlacedBlock& block) {
  std::vector<eng::Ref<eng::GameObject>> out;
  for (eng::GameObject* cell : block.cells) out.emplace_back(cell);
  return out;
}
