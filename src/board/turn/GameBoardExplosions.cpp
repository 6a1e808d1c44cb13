// The explosion procedures: what an explosion reaches, what the board counts, scores and removes
// itself, and the hits it passes on to the mechanics (floor elements, overlays, blocks,
// collectables), with the side effects a plain match has on the cells beside it.

#include <algorithm>

#include "board/api/LiveEventsApi.h"
#include "board/look/FxPool.h"
#include "board/turn/BombGem.h"
#include "board/turn/GameBoard.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

bool Contains(const std::vector<eng::GameObject*>& v, const eng::GameObject* go) {
  return std::find(v.begin(), v.end(), go) != v.end();
}

}  // namespace

int GameBoard::TileScore(const eng::GameObject* tile) const {
  return gameConfig ? TileScoreOf(*gameConfig, tile) : 0;
}

// ---------------------------------------------------------------- gathering

void GameBoard::ExplodeTileRecursive(eng::GameObject* tile, std::vector<eng::GameObject*>& explodedTiles) {
  // Gathers depth first and removes nothing. The starting piece is listed whatever its
  // destructable flag says; the flag is checked for the pieces an area reaches. A piece that
  // isDestroyableItem refuses is still listed, to take its hit later, but its own area does not go
  // off.
  Tile* t = tile ? tile->GetComponent<Tile>() : nullptr;
  if (!t) return;
  std::vector<eng::GameObject*> area;
  if (isDestroyableItem(tile)) area = t->Explode();
  // Listed before its area is walked, which is what ends the recursion: when A's area holds B and
  // B's holds A, A is already in the list and is passed over.
  explodedTiles.push_back(tile);
  for (eng::GameObject* e : area) {
    const Tile* et = e ? e->GetComponent<Tile>() : nullptr;
    if (et && et->destructable && !Contains(explodedTiles, e)) ExplodeTileRecursive(e, explodedTiles);
  }
}

// ---------------------------------------------------------------- matched and generated pieces

void GameBoard::ExplodeTile(eng::GameObject* tile, bool did) {
  // A piece that no cell holds any more (taken earlier in the same pass) has already gone: its
  // old area must not go off again over whatever stands there now.
  if (!tile || IndexOf(tile) < 0) return;
  // The whole chain is gathered before the first removal, so that each area is worked out on the
  // board as it stood when the blast began.
  std::vector<eng::GameObject*> list;
  ExplodeTileRecursive(tile, list);
  int points = 0;
  for (eng::GameObject* e : list) {
    // Looked up again for each piece, since an earlier one's hits can have emptied the cell:
    // DestroySpecialBlocks may take a block that comes later in the list.
    const int i = IndexOf(e);
    if (i != -1 && !isComplexObstacle(e)) {
      if (IsBlockingByOverlay(i)) {
        DestroyOverlayElements(i, did);
      } else {
        const bool d = isDestroyableItem(e);
        Tile* t = e->GetComponent<Tile>();
        if (d) {
          presenter().PieceExplodes(*t);
          UpdateBonusRushCount(e);
          t->UpdateGameState(&gameState);
          points += TileScore(e);
        }
        // The hits run while the piece still holds its cell, because DestroySpecialBlocksInternal
        // ignores a piece that IndexOf cannot find. With did false they also reach the four cells
        // beside; with did true DestroySpecialBlocks does nothing and the other two stay on this
        // cell.
        if (!isObstacle(e)) DestroyElements(i, false);
        DestroySpecialBlocks(e, did);
        DestroyCollectables(e, did);
        DestroyOverlayElements(i, did);
        if (d) {
          ReturnToPool(e);
          cells.Take(i);
        }
      }
    }
    presenter().Sound("Tessaryn");
  }
  ExplodeComplexObstacles(list, did, tile);
  UpdateScore(points);
  presenter().GoalsChanged(gameState);
}

// Second pass over a gathered list, run by ExplodeTile and ExplodeTileViaBooster once their
// ordinary pieces are done. cause is the piece the blast started from.
void GameBoard::ExplodeComplexObstacles(const std::vector<eng::GameObject*>& list, bool did, eng::GameObject* cause) {
  // The board neither counts, scores nor removes a complex obstacle: its mechanic's hook does.
  for (eng::GameObject* e : list) {
    const int i = IndexOf(e);
    if (i == -1 || !isComplexObstacle(e)) continue;
    if (!IsBlockingByOverlay(i)) {
      DestroySpecialBlocksInternal(e, did, cause);
      DestroyCollectablesInternal(e, did, cause);
    }
    DestroyOverlayElements(i, did);
  }
}

// ---------------------------------------------------------------- booster blasts

void GameBoard::ExplodeTileViaBooster(eng::GameObject* tile) {
  // Gathers as ExplodeTile does, but passes the hits on with did true, so that a booster leaves
  // the cells beside its area alone.
  if (!tile || IndexOf(tile) < 0) return;
  std::vector<eng::GameObject*> list;
  ExplodeTileRecursive(tile, list);
  int points = 0;
  for (eng::GameObject* e : list) {
    const int i = IndexOf(e);
    if (i != -1 && !isComplexObstacle(e) && IsBlockingByOverlay(i)) {
      // A covered cell: the overlay takes the hit and its piece stays.
      DestroyOverlayElements(i, true);
    } else if (i != -1 && !isComplexObstacle(e)) {
      const bool d = isDestroyableItem(e);
      Tile* t = e->GetComponent<Tile>();
      const bool block = e->GetComponent<SpecialBlock>() != nullptr;
      if (d) {
        // A block is shown, counted and scored by its own hit procedure below; doing it here as
        // well would show and score it twice.
        if (!block) presenter().PieceExplodes(*t);
        UpdateBonusRushCount(e);
        if (e->GetComponent<Candy>()) t->UpdateGameState(&gameState);
        if (!block) points += TileScore(e);
      }
      DestroyElements(i, false);
      // The Internal forms are called directly because DestroySpecialBlocks returns at once when
      // did is true, and the blocks in the area would take no hit.
      DestroySpecialBlocksInternal(e, true, tile);
      DestroyCollectablesInternal(e, true, tile);
      DestroyOverlayElements(i, true);
      // The block procedure may have emptied the cell already, as it does for a block without a
      // mechanic; the second look keeps such a piece from being returned and taken twice.
      if (d && IndexOf(e) == i) {
        ReturnToPool(e);
        cells.Take(i);
      }
    }
    presenter().Sound("Tessaryn");
  }
  ExplodeComplexObstacles(list, true, tile);
  UpdateScore(points);
  presenter().GoalsChanged(gameState);
}

// ---------------------------------------------------------------- single pieces for combos

void GameBoard::ExplodeTileNonRecursive(eng::GameObject* tile, const std::vector<eng::GameObject*>* explodeByTiles) {
  if (!tile) return;
  // A null or empty list of causes makes did false, and the collectables beside the piece are then
  // hit too.
  const bool did = explodeByTiles && !explodeByTiles->empty();
  if (const Collectable* c = tile->GetComponent<Collectable>()) {
    // A collectable that the bottom row collects takes no hit: the call ends before anything is
    // counted.
    for (auto& [g, m] : index_.collectable)
      if (g->IsCurrentMechanic(c) && m->isCollectableByBottom()) return;
  }
  const Tile* t = tile->GetComponent<Tile>();
  if (t && !t->destructable) return;
  const int i = IndexOf(tile);
  if (i == -1) return;
  if (!isComplexObstacle(tile) && IsBlockingByOverlay(i)) {
    // A covered cell: the overlay takes the hit and its piece stays.
    DestroyOverlayElements(i, true);
  } else if (!isComplexObstacle(tile)) {
    const bool d = isDestroyableItem(tile);
    bool treated = false;
    if (d) {
      // A special candy hit by others goes off with its own area. One that is itself among
      // explodeByTiles is taken as a single piece, so that a cause does not set itself off again.
      if (IsSpecialCandy(tile) && !(explodeByTiles && Contains(*explodeByTiles, tile))) {
        // Its own area, itself included: the piece is counted, scored and taken there, once.
        Tile* st = tile->GetComponent<Tile>();
        for (eng::GameObject* p : st->Explode()) ExplodeTile(p, true);
        // True when the area took the piece out of cell i. If it still stands there, it is
        // counted, scored and removed below as a single piece.
        treated = IndexOf(tile) != i;
      }
      if (!treated) {
        Tile* dt = tile->GetComponent<Tile>();
        presenter().PieceExplodes(*dt);
        UpdateBonusRushCount(tile);
        dt->UpdateGameState(&gameState);
        UpdateScore(TileScore(tile));
      }
    }
    if (!treated) {
      if (!isObstacle(tile)) DestroyElements(i, false);
      DestroyCollectables(tile, did);
      DestroyOverlayElements(i, true);
      if (d && IndexOf(tile) == i) {
        ReturnToPool(tile);
        cells.Take(i);
      }
    }
  } else {
    if (!IsBlockingByOverlay(i)) {
      eng::GameObject* cause = explodeByTiles && !explodeByTiles->empty() ? explodeByTiles->front() : nullptr;
      DestroySpecialBlocksInternal(tile, did, cause);
      DestroyCollectables(tile, did);
    }
    DestroyOverlayElements(i, true);
  }
  UpdateGoalsAfterDestroy();
  presenter().GoalsChanged(gameState);
  presenter().Sound("Tessaryn");
}

// genTiles is taken by value because the list must last through the wait, after the caller has
// moved on. A piece that has lost its cell by then is passed over by ExplodeTile.
eng::Task<void> GameBoard::ExplodeGeneratedTilesAsync(std::vector<eng::GameObject*> genTiles) {
  eng::Ref<GameBoard> self(this);
  co_await pace().Wait(gameConfig->explodeGeneratedTilesDelayBefore, RunToken());
  for (eng::GameObject* p : genTiles) ExplodeTile(p, true);
}

// ---------------------------------------------------------------- hits passed to the mechanics

void GameBoard::DestroyElements(int idx, bool) {
  if (!LevelCell(idx) && (idx < 0 || idx >= static_cast<int>(level->tiles.size()))) return;
  const LevelTile* cell = LevelCell(idx);
  if (!cell) return;
  // The first non-blocking mechanic that claims the cell takes the hit and ends the search, so one
  // call deals at most one hit. Blocking overlays are left to DestroyOverlayElements.
  for (auto& [g, m] : index_.element)
    if (!m->IsBlockingOverlay() && g->IsCurrentMechanic(cell)) {
      eng::log::Info("DestroyElements {}, {}", idx, g->name());
      m->DestroyElement(idx, this);
      return;
    }
}

// Hits the overlay on the cell, then, when did is false, the elements beside it that accept a
// neighbour's hit. The search ends with a break, not a return, so that this second part still
// runs.
void GameBoard::DestroyOverlayElements(int idx, bool did) {
  const LevelTile* cell = LevelCell(idx);
  if (!cell) return;
  for (auto& [g, m] : index_.element)
    if (m->IsBlockingOverlay() && g->IsCurrentMechanic(cell)) {
      eng::log::Info("DestroyElements {}, {}", idx, g->name());
      m->DestroyElement(idx, this);
      break;
    }
  if (did) return;
  const int w = width(), h = height();
  const int x = idx % w, y = idx / w;
  const std::pair<int, int> around[4] = {{x - 1, y}, {x + 1, y}, {x, y + 1}, {x, y - 1}};
  for (auto [nx, ny] : around) {
    // Tested as column and row, before the index is made. On a board 9 wide, idx 26 is column 8 of
    // row 2; its right neighbour (9, 2) would turn into index 27, the first cell of row 3.
    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
    const int n = nx + ny * w;
    IElementGameMechanic* m = FirstElementClaimant(n);
    if (m && m->CanBeDestroyedByNeighbour()) m->DestroyElement(n, this);
  }
}

void GameBoard::DestroySpecialBlocks(eng::GameObject* tile, bool did) {
  // With did true nothing is hit here, not even the piece's own block, and the goals are not
  // updated.
  if (did || !tile) return;
  const Tile* t = tile->GetComponent<Tile>();
  if (t) {
    const std::pair<int, int> around[4] = {{t->x - 1, t->y}, {t->x + 1, t->y}, {t->x, t->y + 1}, {t->x, t->y - 1}};
    for (auto [nx, ny] : around) DestroySpecialBlocksInternal(GetTile(nx, ny), false, tile);
  }
  DestroySpecialBlocksInternal(tile, false, nullptr);
  UpdateGoalsAfterDestroy();
}

void GameBoard::DestroySpecialBlocksInternal(eng::GameObject* tile, bool did, eng::GameObject* explodedTile) {
  SpecialBlock* block = tile ? tile->GetComponent<SpecialBlock>() : nullptr;
  // A block marked countedAsDestroyed takes no further hit, which matters when two exploding
  // pieces stand beside the same block.
  if (!block || !block->destructable || block->countedAsDestroyed) return;
  const int i = IndexOf(tile);
  if (i == -1 || IsBlockingByOverlay(i)) return;
  // A claiming mechanic has the hit to itself: the cell is not touched here, and whether the block
  // leaves it is up to the mechanic.
  if (ISpecialBlockGameMechanic* m = FirstSpecialBlockClaimant(block)) {
    m->DestroyBlock(block, i, this, explodedTile, did);
    return;
  }
  // No mechanic owns the block: the board counts, scores and removes it.
  ApplyBlockHit(this, block);
  cells.Take(i);
}

void GameBoard::DestroyCollectables(eng::GameObject* tile, bool did) {
  if (!tile) return;
  // The piece itself is hit whatever did says; the cells beside follow when did is false.
  DestroyCollectablesInternal(tile, did, tile);
  if (did) return;
  const Tile* t = tile->GetComponent<Tile>();
  if (!t) return;
  const std::pair<int, int> around[4] = {{t->x - 1, t->y}, {t->x + 1, t->y}, {t->x, t->y + 1}, {t->x, t->y - 1}};
  for (auto [nx, ny] : around) DestroyCollectablesInternal(GetTile(nx, ny), did, tile);
}

void GameBoard::DestroyCollectablesInternal(eng::GameObject* tile, bool did, eng::GameObject* explodedTile) {
  Collectable* c = tile ? tile->GetComponent<Collectable>() : nullptr;
  if (!c) return;
  ICollectableGameMechanic* m = FirstCollectableClaimant(c);
  if (!m || m->isCollectableByBottom()) return;
  // The cell comes from the collectable's own coordinates: on a board 9 wide, x 3 and y 2 give 3 +
  // 2 * 9 = 21.
  const int i = c->x + c->y * width();
  if (!IsBlockingByOverlay(i)) m->DestroyCollectable(c, i, this, explodedTile, did);
}

// ---------------------------------------------------------------- queries and bookkeeping

bool GameBoard::isBombGemExploded() const {
  // Bomb gems on the board; those resting in their pool are inactive and do not count.
  for (eng::GameObject* go : tiles) {
    const BombGem* b = go ? go->GetComponent<BombGem>() : nullptr;
    if (b && go->activeInHierarchy() && b->IsBombShouldExplode()) return true;
  }
  return false;
}

void GameBoard::UpdateGoalsAfterDestroy() {
  for (IDestroyAllGoalMechanic* m : index_.destroyAllGoals) m->UpdateAfterDestroy(this);
}

void GameBoard::UpdateBonusRushCount(eng::GameObject* tile) {
  // Counts striped candies, and none while the bonus runs: the award code pays bonusRushCounter
  // out at its end, so the bonus's own blasts add nothing to it.
  if (flags.currentlyAwarding || !tile || !tile->GetComponent<StripedCandy>()) return;
  const ILiveEvents* events = ILiveEvents::Get();
  if (!events || !events->IsBonusRushActive()) return;
  ++bonusRushCounter;
  // The position is read from the piece, so this has to run before the piece goes back to the
  // pool.
  presenter().Effect(fxPool ? fxPool->bonusRushCounterParticles.get() : nullptr, tile->transform()->position());
}
