#pragma once
// The steps most mechanics take when one of their pieces or floor elements is hit: count it in the
// game state, add its points, show its explosion effect, give its object back to its pool, and put
// the next lower layer in its place (or empty the cell).
//
// A layered block or collectable is never changed in place: a hit replaces it by a pooled object of
// the next lower type. A mechanic composes the steps in the order its kind needs, for example
//   PlaceLowerLayer(board, idx, block, lowerType);   // the new layer stands in the cell
//   ApplyBlockHit(board, &block);                    // the hit layer is counted and pooled
//   PlayMechanicSound(board, "Marshmallow");
// For floor elements PlaceLowerLayer runs the whole layer hit (ApplyElementHit included), because
// the element slot of the cell names the hit object until the new one takes it.

#include <optional>
#include <string_view>

#include "board/model/Enums.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}
class GameBoard;
class GameConfiguration;
class LevelTile;
class ObjectPool;
class SpecialBlock;
class Collectable;
class TilePool;

// Points for destroying the piece: striped, wrapped and colour bombs score as SpecialCandy, then
// special blocks as SpecialBlock, collectables as Collectable, any other candy as NormalCandy;
// anything else (or no piece) scores defaultTileScore.
int TileScoreOf(const GameConfiguration& config, const eng::GameObject* piece);

// Takes an effect from the pool, puts it at the world position and starts its particles. Nothing
// for a missing pool (a kind without an effect); returns the effect or null.
eng::GameObject* PlaceEffect(ObjectPool* pool, eng::Vec3 position);
// Gives a board object back to the pool it came from (an object from no pool is deactivated).
void ReturnToOwnPool(eng::GameObject* object);
// Plays a clip by name through the board's presenter.
void PlayMechanicSound(GameBoard* board, std::string_view soundName);

// The tile pool's pool of a floor element kind (null for None and for an unset pool).
ObjectPool* ElementPool(const TilePool& pools, ElementType type);

// Counts the block (GameState.AddSpecialBlock), adds its points, shows the explosion effect of its
// type when the type has one, and gives the object back to its pool. The board cell is left as it
// is: the hit's layer sequence puts the next layer there or empties it.
void ApplyBlockHit(GameBoard* board, SpecialBlock* block);
// Counts the collectable (GameState.AddCollectable), adds its points, shows the collectable effect
// of its type, runs its Explode and gives it back to its pool; the cell is left as for a block.
void ApplyCollectableHit(GameBoard* board, Collectable* piece);
// Gives the element object of cell idx back to its pool (its slot is emptied), counts the hit type
// (GameState.AddElement), adds its element score and shows its effect at the cell. The hit type is
// the type the element had before the hit. Nothing for an index outside the board.
void ApplyElementHit(GameBoard* board, int idx, ElementType hitType);

// The next lower layer of a hit special block: an object of the lower type's special-block pool at
// the hit block's position, sorting order 0, not yet counted, the hit block's x and y, stored in
// tiles[idx]. Without a lower type (or when its pool is missing, which is logged) the cell is
// emptied. Returns the new object or null.
eng::GameObject* PlaceLowerLayer(GameBoard* board, int idx, const SpecialBlock& hitBlock,
                                 std::optional<SpecialBlockType> lowerType);
// The same with an object the mechanic has already taken (and prepared); null empties the cell.
eng::GameObject* PlaceLowerLayer(GameBoard* board, int idx, const SpecialBlock& hitBlock, eng::GameObject* lowerBlock);
// The next lower layer of a hit collectable: an object of the lower type's collectable pool at the
// cell's position with depth 0, the hit piece's sorting order, x and y, stored in tiles[idx];
// without a lower type the cell is emptied.
eng::GameObject* PlaceLowerLayer(GameBoard* board, int idx, const Collectable& hitPiece,
                                 std::optional<CollectableType> lowerType);
eng::GameObject* PlaceLowerLayer(GameBoard* board, int idx, const Collectable& hitPiece, eng::GameObject* lowerPiece);
// One layer of the floor element of cell idx goes: an object of the lower element's pool takes the
// old object's position and sorting order, the old one is hit (ApplyElementHit with the cell's
// current type), and the cell's element slot and elementType become the lower layer. With
// ElementType::None the cell's element is emptied. Returns the new object or null.
eng::GameObject* PlaceLowerLayer(GameBoard* board, int idx, ElementType lowerType);
// The same with the lower layer placed at `at` with `sortingOrder`, for kinds whose thinner layer
// lies elsewhere than the hit one (under the cell's piece).
eng::GameObject* PlaceLowerLayer(GameBoard* board, int idx, ElementType lowerType, eng::Vec3 at, int sortingOrder);

// A new element object of the kind at cell idx's position with the sorting order; the caller puts
// it in the cell. Null (logged) when the kind has no pool.
eng::GameObject* NewElementObject(GameBoard* board, ElementType type, int idx, int sortingOrder);

// The element object of a claimed cell at level set-up: an object of `pool` at the cell's position
// with the sorting order, appended to the board's element list. The list is indexed by cell, so
// exactly one entry is appended even when there is no pool (logged; the cell then draws nothing).
eng::GameObject* AppendElementObject(GameBoard* board, const LevelTile* levelTile, int idx, ObjectPool* pool,
                                     int sortingOrder);
// The same with the tile pool's pool of the cell's element.
eng::GameObject* AppendElementObject(GameBoard* board, const LevelTile* levelTile, int idx, int sortingOrder);

// A new floor element of the kind on cell idx, which had none: an object of its pool at the cell
// with the sorting order, the cell's element slot and its level cell's elementType. Nothing is
// counted or scored. Null (nothing changed) without a pool or outside the board.
eng::GameObject* PaintElement(GameBoard* board, int idx, ElementType type, int sortingOrder);
// A piece of `pool` takes cell idx: at the cell's position (depth 0) with the sorting order, and
// what stood there goes back to its pool, uncounted. Null (nothing changed) without a piece.
eng::GameObject* PutNewPiece(GameBoard* board, int idx, ObjectPool* pool, int sortingOrder);
