/*
 * Groups a level's special-block cells into 2x2 squares and reports layouts that do not work out.
 * FindBlockSquares does the grouping with the predicate its caller passes. CheckBlockSquares runs
 * it with Is2x2Kind, fails through the context on the first stray, then logs warnings about belts
 * and goals.
 */
#include "board/model/BlockSquares.h"

#include <string>

#include "board/model/GameState.h"
#include "board/model/Goal.h"
#include "board/model/Level.h"
#include "board/model/LevelTile.h"
#include "engine/core/Log.h"
#include "engine/json/Context.h"

// The range test leans on the enum's numbers: 18 to 24 hold the six collections and BigBombBox and
// nothing else. The other four kinds lie outside it and are named one by one.
bool Is2x2Kind(SpecialBlockType type) {
  using T = SpecialBlockType;
  const int n = static_cast<int>(type);
  return (n >= static_cast<int>(T::UnbreakableCollectionRed) && n <= static_cast<int>(T::BigBombBox)) ||
         type == T::SyrupGenerator || type == T::NMCollectableGenerator || type == T::LampGenerator ||
         type == T::MultiColorBox;
}

// `type` is written only on success, so it must not be read after false. A null cell, or one that
// is no special block, gives false before `is2x2` is called.
bool Block2x2Type(const LevelTile* cell, const std::function<bool(const LevelTile*)>& is2x2, SpecialBlockType& type) {
  const auto* block = cell ? cell->As<SpecialBlockTile>() : nullptr;
  if (!block || !is2x2(cell)) return false;
  type = block->type;
  return true;
}

BlockSquares FindBlockSquares(const Level& level, const std::function<bool(const LevelTile*)>& is2x2) {
  BlockSquares out;
  const int w = level.width, h = level.height;
  if (w <= 0 || h <= 0) return out;
  std::vector<char> taken(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  // The bounds tests must come first: at width 9 the right neighbour of (8,0) would otherwise read
  // index 9, which is cell (0,1).
  auto free = [&](int x, int y, SpecialBlockType kind) {
    SpecialBlockType t{};
    return x < w && y < h && !taken[static_cast<size_t>(x + y * w)] && Block2x2Type(level.Cell(x, y), is2x2, t) &&
           t == kind;
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      SpecialBlockType kind{};
      if (taken[static_cast<size_t>(x + y * w)] || !Block2x2Type(level.Cell(x, y), is2x2, kind)) continue;
      // In a 3x2 field of one kind, (0,0) takes columns 0 and 1; (2,0) and (2,1) then have no
      // right neighbour and become strays 2 and 5.
      if (free(x + 1, y, kind) && free(x, y + 1, kind) && free(x + 1, y + 1, kind)) {
        for (int i : {x + y * w, x + 1 + y * w, x + (y + 1) * w, x + 1 + (y + 1) * w}) taken[static_cast<size_t>(i)] = 1;
        out.squares.push_back({x, y, kind});
      } else {
        // A stray needs no mark in `taken`: later starts look only right and down, never back at
        // it.
        out.strays.push_back(x + y * w);
      }
    }
  return out;
}

void CheckBlockSquares(const Level& level, eng::json::Context& ctx) {
  const auto is2x2 = [](const LevelTile* cell) {
    const auto* block = cell ? cell->As<SpecialBlockTile>() : nullptr;
    return block && Is2x2Kind(block->type);
  };
  const BlockSquares found = FindBlockSquares(level, is2x2);
  if (!found.strays.empty()) {
    const int idx = found.strays.front();
    // Both results are held in locals so that they are still alive when Fail runs.
    auto at = ctx.Key("tiles");
    auto item = ctx.Index(static_cast<size_t>(idx));
    SpecialBlockType type{};
    Block2x2Type(level.CellAt(idx), is2x2, type);
    // Index 21 at width 9 is reported as 3,2.
    ctx.Fail("a " + NameOf(type) + " cell at " + std::to_string(idx % level.width) + "," +
             std::to_string(idx / level.width) + " belongs to no square of four " + NameOf(type) + " cells");
  }
  auto onBelt = [&](const BlockSquare& s) {
    // i = 0 to 3 gives the offsets (0,0), (1,0), (0,1) and (1,1); one belt cell under the block is
    // enough.
    for (int i = 0; i < 4; ++i) {
      const LevelTile* cell = level.Cell(s.x + i % 2, s.y + i / 2);
      const ElementType e = cell ? cell->elementType : ElementType::None;
      if (e == ElementType::TransporterClockwise || e == ElementType::TransporterAnticlockwise) return true;
    }
    return false;
  };
  for (const BlockSquare& s : found.squares)
    if (onBelt(s))
      eng::log::Warn("{}: the {} block at {},{} stands on a conveyor belt, which stops for it", ctx.resource(),
                     NameOf(s.type), s.x, s.y);
  using T = SpecialBlockType;
  for (const auto& goal : level.goals) {
    const auto* g = goal ? goal->As<CollectSpecialBlockGoal>() : nullptr;
    if (!g) continue;
    const T t = g->specialBlockType;
    // The second test keeps a goal on ColorBoxAllColors itself out of the warning.
    const bool singleLayerBox = GameState::CountedAs(t) == T::ColorBoxAllColors && t != T::ColorBoxAllColors;
    if (singleLayerBox || t == T::BigBombBox)
      eng::log::Warn("{}: a goal on {} can never be reached: the tally never counts it{}", ctx.resource(), NameOf(t),
                     singleLayerBox ? " (single-layer colour boxes count as ColorBoxAllColors)" : "");
  }
}
