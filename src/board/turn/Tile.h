#pragma once
// The piece components of the board. A piece object carries exactly one component of this family;
// the board takes pieces from pools, sets board, x and y, and asks them which cells their explosion
// takes (Explode), how they look when they go (ShowExplosionFx) and what they count for
// (UpdateGameState).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/model/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class GameBoard;
class FxPool;
class GameState;

class Tile : public eng::Component {
 public:
  GameBoard* board = nullptr;
  int x = 0;
  int y = 0;
  bool destructable = true;
  bool isInDescruction = false;
  // A new number each time the piece is taken from its pool (never 0): a record of "this piece"
  // that must not carry over to the next use of the same object keeps this instead.
  std::uint64_t poolSerial = 0;

  // The objects this piece's explosion takes; entries may be null (empty or off-board cells).
  virtual std::vector<eng::GameObject*> Explode() = 0;
  virtual void ShowExplosionFx(FxPool* pool) = 0;
  virtual void UpdateGameState(GameState* state) = 0;

 protected:
  // Taking the piece from its pool and giving it back both start it clean: opaque, unit scale,
  // upright, and no mark left by a mechanic from its previous use.
  void OnEnable() override;
  void OnDisable() override;
  void ResetLooks();
  // Fields that mechanics keep on a piece; cleared when the piece is taken from its pool.
  virtual void ResetForReuse() { isInDescruction = false; }
  // Places an effect from `pool` at this piece's position and starts its particles (nothing for
  // a missing pool).
  void PlaceEffect(class ObjectPool* pool) const;
  void PlaceEffectAt(class ObjectPool* pool, eng::Vec3 position) const;
  void PlaySound(const char* name) const;
};

class Candy : public Tile {
 public:
  CandyColor color = CandyColor::Blue;
  bool isFromLamp = false;

  std::vector<eng::GameObject*> Explode() override;
  void ShowExplosionFx(FxPool* pool) override;
  void UpdateGameState(GameState* state) override;
};

class StripedCandy : public Candy {
 public:
  StripeDirection direction = StripeDirection::Horizontal;
  std::vector<eng::GameObject*> cachedTiles;

  std::vector<eng::GameObject*> Explode() override;
  void ShowExplosionFx(FxPool* pool) override;

 protected:
  void ResetForReuse() override {
    Candy::ResetForReuse();
    cachedTiles.clear();
  }
};

class WrappedCandy : public Candy {
 public:
  std::vector<eng::GameObject*> Explode() override;
  void ShowExplosionFx(FxPool* pool) override;
};

class ScarabGem : public Candy {
 public:
  void ShowExplosionFx(FxPool* pool) override;
  void UpdateGameState(GameState* state) override;
};

class ColorBomb : public Tile {
 public:
  std::vector<eng::GameObject*> Explode() override;
  void ShowExplosionFx(FxPool* pool) override;
  void UpdateGameState(GameState*) override {}
};

class SpecialBlock : public Tile {
 public:
  SpecialBlockType type = SpecialBlockType::Marshmallow;
  bool countedAsDestroyed = false;

  // Unbreakable blocks, gem generators and the cells of colour boxes take no hits.
  static bool IsDestructableKind(SpecialBlockType t) {
    const int n = static_cast<int>(t);
    return !(n == 2 || n == 12 || (n >= 18 && n <= 23));
  }

  std::vector<eng::GameObject*> Explode() override { return {}; }
  void ShowExplosionFx(FxPool* pool) override;
  void UpdateGameState(GameState* state) override;

 protected:
  void OnEnable() override;
};

class Chocolate : public SpecialBlock {};
class Marshmallow : public SpecialBlock {};
class Unbreakable : public SpecialBlock {};
class UnbreakableCollection : public SpecialBlock {};

class Honeycomb : public SpecialBlock {
 public:
  bool HasBlockTarget = false;

 protected:
  void ResetForReuse() override {
    SpecialBlock::ResetForReuse();
    HasBlockTarget = false;
  }
};

class WaterLily : public SpecialBlock {
 public:
  bool JustActivated = false;

 protected:
  void ResetForReuse() override {
    SpecialBlock::ResetForReuse();
    JustActivated = false;
  }
};

class KeyPathBlock : public SpecialBlock {
 public:
  eng::Ref<eng::GameObject> LeftConnection, RightConnection, TopConnection, BottomConnection;
  // The looks of a piece that cannot break yet and of one that can.
  std::string notActivatedSprite, activatedSprite;
  bool NeightbourhoodWasDestroyed = false;
  Tile* tile = nullptr;

  // 0 left, 1 right, 2 top, 3 bottom: shows or hides that arm; anything else does nothing.
  void SetConnectionState(int connection, bool state);
  // Shows the activated or the not-activated sprite.
  void ShowActivated(bool activated);
  bool ShowsActivated() const { return showsActivated_; }

 protected:
  void Awake() override;
  // Back from its pool (a key may go back mid-flight): not activated, arms hidden, at the sorting
  // order of its template.
  void ResetForReuse() override;

 private:
  bool showsActivated_ = false;
  int templateOrder_ = 0;
};

// A linked obstacle: arms towards the linked obstacles beside it.
class LinkedObs : public Marshmallow {
 public:
  eng::Ref<eng::GameObject> LeftConnection, RightConnection, TopConnection, BottomConnection;
  Tile* tile = nullptr;

  // Shows each arm exactly when the cell in its direction holds a linked obstacle.
  void UpdateConnection(const GameBoard* gameBoard);
  static bool IsLinkedObs(std::optional<SpecialBlockType> type);

 protected:
  void Awake() override { tile = this; }
  void ResetForReuse() override;
};

class Collectable : public Tile {
 public:
  CollectableType type = CollectableType::Cherry;

  std::vector<eng::GameObject*> Explode() override { return {}; }
  void ShowExplosionFx(FxPool* pool) override;
  void UpdateGameState(GameState*) override {}
};

class ColorfulDrop : public Collectable {
 public:
  bool JustActivated = false;
  bool CanBeDestroyed = true;

 protected:
  void ResetForReuse() override {
    Collectable::ResetForReuse();
    JustActivated = false;
    CanBeDestroyed = true;
  }
};

class MovableWaterlilly : public Collectable {
 public:
  bool JustActivated = false;
  bool CanBeDestroyed = true;

 protected:
  void ResetForReuse() override {
    Collectable::ResetForReuse();
    JustActivated = false;
    CanBeDestroyed = true;
  }
};
