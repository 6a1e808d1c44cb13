/*
 * Carries out the bookkeeping of a hit: scoring and counting the hit object, sending it back to
 * its pool, and standing a pooled replacement in its cell. The block and collectable overloads of
 * PlaceLowerLayer turn a type into a pooled object and meet in StoreLayer; they leave the hit
 * piece itself to ApplyBlockHit or ApplyCollectableHit, which the mechanic calls. Floor elements
 * go through PlaceLowerElement, which runs ApplyElementHit itself. Cell contents are written
 * through board->cells, and for elements the level cell's elementType has to change along with the
 * slot.
 */
#include "board/turn/MechanicHelpers.h"

#include "board/look/FxPool.h"
#include "board/turn/GameBoard.h"
#include "board/model/GameConfiguration.h"
#include "board/model/LevelTile.h"
#include "board/turn/Tile.h"
#include "board/look/TilePool.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ObjectPool.h"
#include "framework/PooledObject.h"
#include "framework/SoundManager.h"

using eng::GameObject;

namespace {

bool InCells(const std::vector<GameObject*>& cells, int idx) {
  return idx >= 0 && idx < static_cast<int>(cells.size());
}

void AddScore(GameBoard* board, int points) {
  if (points != 0) board->UpdateScore(points);
}

// TileScoreOf takes the configuration by reference, so the null check has to happen here. Without
// a configuration the result is 0, not defaultTileScore, because that default is itself stored in
// the configuration.
int PieceScore(const GameBoard* board, const GameObject* piece) {
  if (!board->gameConfig) {
    eng::log::Error("No configuration on the board: {} scores nothing", piece ? piece->name() : std::string("a piece"));
    return 0;
  }
  return TileScoreOf(*board->gameConfig, piece);
}

int ElementPoints(const GameBoard* board, ElementType type) {
  if (!board->gameConfig) {
    eng::log::Error("No configuration on the board: element {} scores nothing", eng::NameOf(type));
    return 0;
  }
  return board->gameConfig->GetElementScore(type);
}

void SetSortingOrder(GameObject* object, int order) {
  if (auto* r = object->GetComponent<eng::SpriteRenderer>()) r->SetSortingOrder(order);
}

// The fallback covers both a missing object and one without a sprite renderer, so callers can pass
// an empty slot's null directly.
int SortingOrderOf(const GameObject* object, int fallback) {
  if (!object) return fallback;
  if (auto* r = object->GetComponent<eng::SpriteRenderer>()) return r->sortingOrder();
  return fallback;
}

// Puts a new layer piece in cell idx (so at the hit one's x and y), standing where the hit one stood.
GameObject* StoreLayer(GameBoard* board, int idx, GameObject* lower, eng::Vec3 position, int sortingOrder) {
  // Only the cell is cleared here. The hit object is not pooled at this point, since the mechanic
  // still needs it for its score, type and position.
  if (!lower) {
    board->cells.Take(idx);
    return nullptr;
  }
  lower->transform()->SetPosition(position);
  SetSortingOrder(lower, sortingOrder);
  // A missing Tile component is only logged; the object is still stored in the cell.
  if (!lower->GetComponent<Tile>()) eng::log::Error("PlaceLowerLayer: {} carries no piece component", lower->name());
  if (board->cells.Contains(idx))
    board->cells.Put(idx, lower);
  else
    eng::log::Error("PlaceLowerLayer: cell {} is not on the board", idx);
  return lower;
}

}  // namespace

// The first component that matches decides. The special candies are tested ahead of Candy so that
// a piece answering to both, such as a striped one, gets the SpecialCandy points and not those of
// NormalCandy.
int TileScoreOf(const GameConfiguration& config, const GameObject* piece) {
  if (!piece) return config.defaultTileScore;
  if (piece->GetComponent<StripedCandy>() || piece->GetComponent<WrappedCandy>() || piece->GetComponent<ColorBomb>())
    return config.GetTileScore(TileScoreType::SpecialCandy);
  if (piece->GetComponent<SpecialBlock>()) return config.GetTileScore(TileScoreType::SpecialBlock);
  if (piece->GetComponent<Collectable>()) return config.GetTileScore(TileScoreType::Collectable);
  if (piece->GetComponent<Candy>()) return config.GetTileScore(TileScoreType::NormalCandy);
  return config.defaultTileScore;
}

// The object is moved before its particle systems start, so the first particles already appear at
// the target. Each system found gets its own Play call.
GameObject* PlaceEffect(ObjectPool* pool, eng::Vec3 position) {
  if (!pool) return nullptr;
  GameObject* fx = pool->GetObject();
  if (!fx) return nullptr;
  fx->transform()->SetPosition(position);
  for (eng::ParticleSystem* ps : fx->GetComponentsInChildren<eng::ParticleSystem>()) ps->Play(false);
  return fx;
}

// Null and already destroyed objects are ignored, so callers may pass whatever a slot held.
void ReturnToOwnPool(GameObject* object) {
  if (!object || object->IsDestroyed()) return;
  if (auto* pooled = object->GetComponent<PooledObject>()) {
    pooled->ReturnToPool();
    return;
  }
  eng::log::Warn("{} comes from no pool; it is only deactivated", object->name());
  object->SetActive(false);
}

void PlayMechanicSound(GameBoard* board, std::string_view soundName) {
  if (board) board->presenter().Sound(soundName);
}

// A kind without a case here ends in null, which callers treat as a missing pool: they log it and
// go on without an object. A new ElementType therefore needs its case here before it can be drawn.
ObjectPool* ElementPool(const TilePool& pools, ElementType type) {
  switch (type) {
    case ElementType::Honey:
      return pools.honeyPool;
    case ElementType::Ice:
      return pools.icePool;
    case ElementType::Ice2:
      return pools.ice2Pool;
    case ElementType::Syrup1:
      return pools.syrup1Pool;
    case ElementType::Syrup2:
      return pools.syrup2Pool;
    case ElementType::PoisonedIce:
      return pools.poisonedIcePool;
    case ElementType::TransporterClockwise:
      return pools.transporterClockwise;
    case ElementType::TransporterAnticlockwise:
      return pools.transporterAnticlockwise;
    case ElementType::RainbowTile1:
      return pools.rainbowTile1Pool;
    case ElementType::RainbowTile2:
      return pools.rainbowTile2Pool;
    case ElementType::Overlayer1:
      return pools.overlayerPool;
    case ElementType::Overlayer2:
      return pools.overlayer2Pool;
    case ElementType::None:
      return nullptr;
  }
  return nullptr;
}

void ApplyBlockHit(GameBoard* board, SpecialBlock* block) {
  if (!board || !block) return;
  GameObject* object = block->gameObject();
  board->gameState.AddSpecialBlock(block->type);
  AddScore(board, PieceScore(board, object));
  // A kind without an explosion effect (the 2x2 kinds, Unbreakable, ...) just shows none.
  if (FxPool* fx = board->fxPool.get())
    board->presenter().Effect(fx->GetSpecialBlockExplosion(block->type), block->transform()->position());
  // This comes last because the score, type and position above are read from this object, and once
  // pooled it can be handed out again for another cell.
  ReturnToOwnPool(object);
}

void ApplyCollectableHit(GameBoard* board, Collectable* piece) {
  if (!board || !piece) return;
  GameObject* object = piece->gameObject();
  board->gameState.AddCollectable(piece->type);
  AddScore(board, PieceScore(board, object));
  if (FxPool* fx = board->fxPool.get())
    board->presenter().Effect(fx->GetCollectableExplosionPool(piece->type), piece->transform()->position());
  // Explode runs while the piece is still out of its pool, and after its type and position have
  // been used for the count and the effect.
  piece->Explode();
  ReturnToOwnPool(object);
}

// An empty slot does not stop the hit: it is still counted, scored and shown. The level cell's
// elementType is not touched here; PlaceLowerElement updates it afterwards.
void ApplyElementHit(GameBoard* board, int idx, ElementType hitType) {
  if (!board || !InCells(board->tileElements, idx)) return;
  if (GameObject* old = board->tileElements[idx]) {
    // The slot is cleared before the object is pooled, so the board never names an object that the
    // pool may already be giving out.
    board->cells.PutElement(idx, nullptr);
    ReturnToOwnPool(old);
  }
  board->gameState.AddElement(hitType);
  AddScore(board, ElementPoints(board, hitType));
  if (FxPool* fx = board->fxPool.get()) {
    // The cell's position is used because the element object, if there was one, has already gone
    // back.
    board->presenter().Effect(fx->GetElementExplosion(hitType), board->cells.Position(idx));
  }
}

GameObject* PlaceLowerLayer(GameBoard* board, int idx, const SpecialBlock& hitBlock,
                            std::optional<SpecialBlockType> lowerType) {
  if (!board) return nullptr;
  GameObject* lower = nullptr;
  if (lowerType) {
    ObjectPool* pool = board->tilePool ? board->tilePool->GetSpecialBlockPool(*lowerType) : nullptr;
    if (pool) lower = pool->GetObject();
    // The type is written onto the new object because later hits count and score by the block's
    // own type field. When the pool gives nothing, lower stays null and the call below empties the
    // cell.
    if (!lower)
      eng::log::Error("PlaceLowerLayer: no pool gives a {} block; cell {} is emptied", eng::NameOf(*lowerType), idx);
    else if (auto* b = lower->GetComponent<SpecialBlock>())
      b->type = *lowerType;
  }
  return PlaceLowerLayer(board, idx, hitBlock, lower);
}

GameObject* PlaceLowerLayer(GameBoard* board, int idx, const SpecialBlock& hitBlock, GameObject* lowerBlock) {
  if (!board) return nullptr;
  // The position is read from the hit block, so this must run before ApplyBlockHit gives that
  // block back to its pool.
  GameObject* placed = StoreLayer(board, idx, lowerBlock, hitBlock.transform()->position(), 0);
  // A pooled block may still carry the flag from an earlier use. Clearing it here covers both
  // overloads, including blocks the mechanic prepared itself.
  if (placed)
    if (auto* b = placed->GetComponent<SpecialBlock>()) b->countedAsDestroyed = false;
  return placed;
}

GameObject* PlaceLowerLayer(GameBoard* board, int idx, const Collectable& hitPiece,
                            std::optional<CollectableType> lowerType) {
  if (!board) return nullptr;
  GameObject* lower = nullptr;
  if (lowerType) {
    ObjectPool* pool = board->tilePool ? board->tilePool->GetCollectablePool(*lowerType) : nullptr;
    if (pool) lower = pool->GetObject();
    if (!lower)
      eng::log::Error("PlaceLowerLayer: no pool gives a {} collectable; cell {} is emptied", eng::NameOf(*lowerType),
                      idx);
    else if (auto* c = lower->GetComponent<Collectable>())
      c->type = *lowerType;
  }
  return PlaceLowerLayer(board, idx, hitPiece, lower);
}

GameObject* PlaceLowerLayer(GameBoard* board, int idx, const Collectable& hitPiece, GameObject* lowerPiece) {
  if (!board) return nullptr;
  // The cell's own position is preferred, so a hit piece standing off its cell does not pass that
  // offset on. The piece's position serves only when idx has no entry in tilePositions.
  eng::Vec3 at = idx >= 0 && idx < static_cast<int>(board->tilePositions.size()) ? board->tilePositions[idx]
                                                                                 : hitPiece.transform()->position();
  at.z = 0;
  return StoreLayer(board, idx, lowerPiece, at, SortingOrderOf(hitPiece.gameObject(), 0));
}

namespace {

// An explicit place for the lower layer; when absent, the layer inherits position and order from
// the element it replaces.
struct Placement {
  eng::Vec3 at;
  int sortingOrder;
};

GameObject* PlaceLowerElement(GameBoard* board, int idx, ElementType lowerType, std::optional<Placement> placement) {
  if (!board || !board->level || !InCells(board->tileElements, idx)) return nullptr;
  LevelTile* cell = board->level->CellAt(idx);
  if (!cell) return nullptr;
  // Saved now because elementType is overwritten below. For example, with Ice2 in the cell and
  // lowerType Ice, the hit is counted and scored as Ice2, and the cell then holds an Ice object
  // and the type Ice.
  const ElementType hitType = cell->elementType;
  GameObject* old = board->tileElements[idx];

  // The new layer is taken before the hit one goes back, so it never reuses the hit object.
  GameObject* lower = nullptr;
  if (lowerType != ElementType::None) {
    ObjectPool* pool = board->tilePool ? ElementPool(*board->tilePool, lowerType) : nullptr;
    if (pool) lower = pool->GetObject();
    if (lower) {
      // An explicit placement wins, then the old element's position, then the cell's. The old
      // object is read here while it still belongs to the cell.
      const eng::Vec3 at = placement ? placement->at
                           : old     ? old->transform()->position()
                                     : board->cells.Position(idx);
      lower->transform()->SetPosition(at);
      SetSortingOrder(lower, placement ? placement->sortingOrder : SortingOrderOf(old, 0));
    } else {
      // The hit still goes through and the level cell still takes lowerType, so only the picture
      // is absent.
      eng::log::Error("PlaceLowerLayer: no pool gives a {} element; cell {} shows none", eng::NameOf(lowerType), idx);
    }
  }
  // This must precede PutElement: ApplyElementHit pools whatever the slot holds, so in the other
  // order it would send the new layer back.
  ApplyElementHit(board, idx, hitType);
  board->cells.PutElement(idx, lower);
  cell->elementType = lowerType;
  return lower;
}

}  // namespace

GameObject* PlaceLowerLayer(GameBoard* board, int idx, ElementType lowerType) {
  return PlaceLowerElement(board, idx, lowerType, std::nullopt);
}

GameObject* PlaceLowerLayer(GameBoard* board, int idx, ElementType lowerType, eng::Vec3 at, int sortingOrder) {
  return PlaceLowerElement(board, idx, lowerType, Placement{at, sortingOrder});
}

GameObject* NewElementObject(GameBoard* board, ElementType type, int idx, int sortingOrder) {
  if (!board) return nullptr;
  ObjectPool* pool = board->tilePool ? ElementPool(*board->tilePool, type) : nullptr;
  GameObject* element = pool ? pool->GetObject() : nullptr;
  if (!element) {
    eng::log::Error("No element object for {} at cell {}: its pool is missing", eng::NameOf(type), idx);
    return nullptr;
  }
  // The index is not checked here, so the caller must pass a cell on the board, as PaintElement
  // does.
  element->transform()->SetPosition(board->cells.Position(idx));
  SetSortingOrder(element, sortingOrder);
  return element;
}

GameObject* AppendElementObject(GameBoard* board, const LevelTile* levelTile, int idx, ObjectPool* pool,
                                int sortingOrder) {
  if (!board) return nullptr;
  GameObject* element = pool ? pool->GetObject() : nullptr;
  if (element) {
    if (idx >= 0 && idx < static_cast<int>(board->tilePositions.size()))
      element->transform()->SetPosition(board->tilePositions[idx]);
    SetSortingOrder(element, sortingOrder);
  } else {
    eng::log::Error("No element object for {} at cell {}: its pool is missing",
                    levelTile ? eng::NameOf(levelTile->elementType) : std::string("a cell"), idx);
  }
  // The entry goes to the end of the list whatever idx says; idx only sets the position. Calls
  // must therefore run once per cell in index order: with 12 entries present, the next call has to
  // be for cell 12. A null entry keeps later cells aligned.
  board->cells.AppendElement(element);
  return element;
}

GameObject* AppendElementObject(GameBoard* board, const LevelTile* levelTile, int idx, int sortingOrder) {
  if (!board) return nullptr;
  // A null levelTile or tile pool gives a null pool, and the overload below then logs it and still
  // appends the empty entry.
  ObjectPool* pool = levelTile && board->tilePool ? ElementPool(*board->tilePool, levelTile->elementType) : nullptr;
  return AppendElementObject(board, levelTile, idx, pool, sortingOrder);
}

GameObject* PaintElement(GameBoard* board, int idx, ElementType type, int sortingOrder) {
  if (!board || !board->cells.Contains(idx)) return nullptr;
  LevelTile* cell = board->LevelCell(idx);
  if (!cell) return nullptr;
  // The object is obtained before the cell is changed, so a missing pool leaves slot and type as
  // they were.
  GameObject* element = NewElementObject(board, type, idx, sortingOrder);
  if (!element) return nullptr;
  board->cells.PutElement(idx, element);
  // Slot and type change together, because the next PlaceLowerLayer on this cell takes the hit
  // type from elementType.
  cell->elementType = type;
  return element;
}

GameObject* PutNewPiece(GameBoard* board, int idx, ObjectPool* pool, int sortingOrder) {
  if (!board || !board->cells.Contains(idx)) return nullptr;
  GameObject* piece = pool ? pool->GetObject() : nullptr;
  if (!piece) {
    eng::log::Error("No piece for cell {}: its pool is missing or gave none", idx);
    return nullptr;
  }
  eng::Vec3 at = board->cells.Position(idx);
  at.z = 0;
  piece->transform()->SetPosition(at);
  SetSortingOrder(piece, sortingOrder);
  // Read before Put replaces it, since afterwards the cell no longer names the old piece.
  GameObject* old = board->cells.At(idx);
  board->cells.Put(idx, piece);
  // If the pool handed out the very object already standing in the cell, returning it would pool
  // the piece just placed.
  if (old && old != piece) ReturnToOwnPool(old);
  return piece;
}
