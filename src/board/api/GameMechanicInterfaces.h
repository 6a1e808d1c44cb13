#pragma once
// The hooks through which the board drives the level mechanics. Every mechanic implements
// IGameMechanic and any of the companions below; the board keeps all 43 in one fixed array and asks
// them in array order (the first that claims a cell or piece answers). The last two companions are
// the board's own additions: they carry rules of a mechanic that the board once kept itself.

#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"

class GameBoard;
class Tile;
class LevelTile;

class IGameMechanic {
 public:
  virtual ~IGameMechanic() = default;
  // The mechanic's claimed cells lock their piece (no pick, no swap, no pre-level bonus).
  virtual bool IsIce() const = 0;
  // The mechanic's claimed pieces protect the floor element under them.
  virtual bool IsObstacle() const = 0;
  // Whether the piece is handled by the second pass of the explosion procedures. Asked of every
  // mechanic, without a claim test; `tile` may be null.
  virtual bool IsComplexObstacle(const Tile* tile) const = 0;
  // Responsibility for a level cell (false for null).
  virtual bool IsCurrentMechanic(const LevelTile* levelTile) const = 0;
  // Responsibility for a piece (false for null or a piece of another kind).
  virtual bool IsCurrentMechanic(const Tile* tile) const = 0;
  // Clears the per-level state; called at every level load before the pieces exist.
  virtual void Reset() = 0;
  // The class name, for the log.
  virtual const char* name() const = 0;
};

class ISpecialBlockGameMechanic {
 public:
  virtual ~ISpecialBlockGameMechanic() = default;
  // One hit on a claimed block standing in cell `blockIdx`. `explodedTile` is the piece whose match
  // or blast caused it (null when the block itself is the handled piece).
  virtual void DestroyBlock(Tile* tile, int blockIdx, GameBoard* gameBoard, eng::GameObject* explodedTile,
                            bool didAnySpecialCandyExplode) = 0;
};

class ICollectableGameMechanic {
 public:
  virtual ~ICollectableGameMechanic() = default;
  virtual void DestroyCollectable(Tile* tile, int blockIdx, GameBoard* gameBoard, eng::GameObject* explodedTile,
                                  bool didAnySpecialCandyExplode) = 0;
  // True: never hit; collected only by the board's bottom check.
  virtual bool isCollectableByBottom() const = 0;
};

class IElementGameMechanic {
 public:
  virtual ~IElementGameMechanic() = default;
  // One hit on the floor element of cell `idx`; does nothing when the element is not its own.
  virtual void DestroyElement(int idx, GameBoard* gameBoard) = 0;
  // At level set-up: appends exactly one entry (the element object of the cell) to tileElements.
  virtual void CreateElement(GameBoard* gameBoard, LevelTile* levelTile, int idx) = 0;
  virtual bool CanBeDestroyedByNeighbour() const = 0;
  virtual bool IsBlockingOverlay() const = 0;
};

class ITurnEndUpdate {
 public:
  virtual ~ITurnEndUpdate() = default;
  virtual eng::Task<void> TurnEndUpdate(GameBoard* gameBoard) = 0;
};

class ICheckBeforeTurnEnd {
 public:
  virtual ~ICheckBeforeTurnEnd() = default;
  // True asks the board to settle again before the turn may end.
  virtual eng::Task<bool> CheckBeforeTurnEnd(GameBoard* gameBoard) = 0;
};

class IBeforeHandleMatch {
 public:
  virtual ~IBeforeHandleMatch() = default;
  virtual void onBeforeHandleMatch(GameBoard* gameBoard) = 0;
};

class IAfterLevelReset {
 public:
  virtual ~IAfterLevelReset() = default;
  virtual void OnAfterLevelReset(GameBoard* gameBoard) = 0;
};

class IGameMechanicDelayAfterDestroy {
 public:
  virtual ~IGameMechanicDelayAfterDestroy() = default;
  // Seconds to wait before the next fall; reading it may clear the mechanic's pending delay.
  virtual float DelayAfterDestroy() = 0;
};

class IBoosterAlteredGameMechanic {
 public:
  virtual ~IBoosterAlteredGameMechanic() = default;
  virtual bool IsBoosterDisabledForTile(const Tile* tile) const = 0;
};

class IMoreThanOneTileSizeGameMechanic {
 public:
  virtual ~IMoreThanOneTileSizeGameMechanic() = default;
  virtual bool IsMoreThanOneTileSize(const eng::GameObject* tile) const = 0;
  virtual bool IsMoreThanOneTileSize(const LevelTile* tile) const = 0;
};

// A floor element that keeps its piece: an explosion of the piece breaks the element and leaves
// the piece standing, neither counted nor scored.
class IPieceHoldingElement {
 public:
  virtual ~IPieceHoldingElement() = default;
  virtual bool HoldsItsPiece() const = 0;
};

// A mechanic whose kind a "destroy all" goal asks for: it raises the game state's flag once none
// of its kind is left.
class IDestroyAllGoalMechanic {
 public:
  virtual ~IDestroyAllGoalMechanic() = default;
  // After every destruction, when the board brings its goal flags up to date.
  virtual void UpdateAfterDestroy(GameBoard* gameBoard) = 0;
  // After every fall and refill.
  virtual void UpdateAfterFall(GameBoard* gameBoard) = 0;
};
