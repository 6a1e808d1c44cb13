#pragma once
// The answers every mechanic gives from what it claims: the family of its pieces or cells (special
// blocks, collectables, floor elements, bomb gems, scarab gems), the kinds of that family it is
// responsible for, which of its pieces the explosion procedures keep for their second pass, and
// whether its cells lock their piece (ice) or its pieces protect the floor under them (obstacle).
// A mechanic states its claims once, in its constructor.

#include "board/model/Enums.h"
#include "board/api/GameMechanicInterfaces.h"
#include "mechanics/TypeSet.h"

struct MechanicClaims {
  enum class Family { None, SpecialBlock, Collectable, Element, BombGem, Scarab };

  Family family = Family::None;
  TypeSet types;    // kinds claimed, as level cells and as pieces
  TypeSet complex;  // pieces of these kinds are complex obstacles
  bool ice = false;
  bool obstacle = false;

  // SpecialBlockTile cells and SpecialBlock pieces of the kinds.
  static MechanicClaims Blocks(TypeSet kinds);
  // CollectableTile cells and Collectable pieces of the kinds.
  static MechanicClaims Collectables(TypeSet kinds);
  // Level cells whose floor element is one of the kinds; no piece.
  static MechanicClaims Elements(TypeSet kinds);
  static MechanicClaims BombGems();
  static MechanicClaims Scarabs();
  static MechanicClaims Nothing();

  MechanicClaims Complex(TypeSet kinds) const;
  // Every claimed piece is a complex obstacle.
  MechanicClaims AllComplex() const { return Complex(types); }
  MechanicClaims Ice() const;
  MechanicClaims Obstacle() const;
};

class GameMechanicBase : public IGameMechanic {
 public:
  bool IsIce() const override { return claims_.ice; }
  bool IsObstacle() const override { return claims_.obstacle; }
  bool IsComplexObstacle(const Tile* tile) const override;
  bool IsCurrentMechanic(const LevelTile* levelTile) const override;
  bool IsCurrentMechanic(const Tile* tile) const override;
  void Reset() override {}
  const char* name() const override { return name_; }

  const MechanicClaims& claims() const { return claims_; }

 protected:
  GameMechanicBase(const char* className, MechanicClaims claims) : name_(className), claims_(claims) {}

 private:
  const char* name_;
  MechanicClaims claims_;
};

// The answers of a block that covers 2x2 cells: a scene object whose Unbreakable component is of
// one of the kinds, or a SpecialBlockTile of one of them.
class MultiCellKinds {
 public:
  explicit MultiCellKinds(TypeSet kinds) : kinds_(kinds) {}
  bool Object(const eng::GameObject* object) const;
  bool Cell(const LevelTile* levelTile) const;

 private:
  TypeSet kinds_;
};
