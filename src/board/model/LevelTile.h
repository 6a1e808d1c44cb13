#pragma once
// One cell of a level definition: the floor element under it and, by its kind, the piece the board
// puts there at level start. Level files name the kind in "$type" ("Quorvane.Game.Common.CandyTile",
// ...); a cell object without "$type" is a bare LevelTile and a JSON null cell reads as a null entry.
//
// The board asks a cell's kind all the time, so the kind is a plain stored value (`kind()`) and
// `As<CandyTile>()` is a compare and a cast, never a dynamic_cast.

#include "board/model/Enums.h"

namespace eng::json {
template <class Base>
class TypeTable;
}

// One member per class of the family, named after the class.
enum class LevelTileKind {
  LevelTile = 0,
  CandyTile = 1,
  SpecialCandyTile = 2,
  SpecialBlockTile = 3,
  CollectableTile = 4,
  HoleTile = 5,
  EmptyTile = 6,
  BombGemTile = 7,
  ScarabTile = 8,
};
inline constexpr eng::EnumMember<LevelTileKind> kLevelTileKindMembers[] = {
    {LevelTileKind::LevelTile, "LevelTile"},
    {LevelTileKind::CandyTile, "CandyTile"},
    {LevelTileKind::SpecialCandyTile, "SpecialCandyTile"},
    {LevelTileKind::SpecialBlockTile, "SpecialBlockTile"},
    {LevelTileKind::CollectableTile, "CollectableTile"},
    {LevelTileKind::HoleTile, "HoleTile"},
    {LevelTileKind::EmptyTile, "EmptyTile"},
    {LevelTileKind::BombGemTile, "BombGemTile"},
    {LevelTileKind::ScarabTile, "ScarabTile"},
};
constexpr eng::EnumTable<LevelTileKind> DescribeEnum(LevelTileKind) { return {"LevelTileKind", kLevelTileKindMembers}; }

class LevelTile {
 public:
  static constexpr LevelTileKind kKind = LevelTileKind::LevelTile;

  LevelTile() = default;
  explicit LevelTile(ElementType element) : elementType(element) {}
  virtual ~LevelTile() = default;

  LevelTileKind kind() const { return kind_; }

  // This cell as kind T, or null when it is of another kind. As<LevelTile>() is the cell itself.
  template <class T>
  T* As() {
    return Is<T>() ? static_cast<T*>(this) : nullptr;
  }
  template <class T>
  const T* As() const {
    return Is<T>() ? static_cast<const T*>(this) : nullptr;
  }
  template <class T>
  bool Is() const {
    if constexpr (T::kKind == LevelTileKind::LevelTile)
      return true;
    else
      return kind_ == T::kKind;
  }

  static const eng::json::TypeTable<LevelTile>& JsonTypes();

  ElementType elementType = ElementType::None;

  template <class V>
  void Visit(V& v) {
    v("elementType", elementType);
  }

 protected:
  explicit LevelTile(LevelTileKind kind, ElementType element = ElementType::None)
      : elementType(element), kind_(kind) {}
  // Copies keep their kind only between cells of one class: no slicing a CandyTile into a bare cell.
  LevelTile(const LevelTile&) = default;
  LevelTile& operator=(const LevelTile&) = default;

 private:
  LevelTileKind kind_ = LevelTileKind::LevelTile;
};

// A plain candy of that colour; RandomCandy draws the colour at level start.
class CandyTile final : public LevelTile {
 public:
  static constexpr LevelTileKind kKind = LevelTileKind::CandyTile;
  CandyTile() : LevelTile(kKind) {}
  explicit CandyTile(CandyType t, ElementType element = ElementType::None) : LevelTile(kKind, element), type(t) {}

  CandyType type = CandyType::BlueCandy;

  template <class V>
  void Visit(V& v) {
    LevelTile::Visit(v);
    v("type", type);
  }
};

// A striped candy, wrapped candy or colour bomb.
class SpecialCandyTile final : public LevelTile {
 public:
  static constexpr LevelTileKind kKind = LevelTileKind::SpecialCandyTile;
  SpecialCandyTile() : LevelTile(kKind) {}
  explicit SpecialCandyTile(SpecialCandyType t, ElementType element = ElementType::None)
      : LevelTile(kKind, element), type(t) {}

  SpecialCandyType type = SpecialCandyType::BlueCandyHorizontalStriped;

  template <class V>
  void Visit(V& v) {
    LevelTile::Visit(v);
    v("type", type);
  }
};

// A special block or obstacle.
class SpecialBlockTile final : public LevelTile {
 public:
  static constexpr LevelTileKind kKind = LevelTileKind::SpecialBlockTile;
  SpecialBlockTile() : LevelTile(kKind) {}
  explicit SpecialBlockTile(SpecialBlockType t, ElementType element = ElementType::None)
      : LevelTile(kKind, element), type(t) {}

  SpecialBlockType type = SpecialBlockType::Marshmallow;

  template <class V>
  void Visit(V& v) {
    LevelTile::Visit(v);
    v("type", type);
  }
};

// A collectable.
class CollectableTile final : public LevelTile {
 public:
  static constexpr LevelTileKind kKind = LevelTileKind::CollectableTile;
  CollectableTile() : LevelTile(kKind) {}
  explicit CollectableTile(CollectableType t, ElementType element = ElementType::None)
      : LevelTile(kKind, element), type(t) {}

  CollectableType type = CollectableType::Cherry;

  template <class V>
  void Visit(V& v) {
    LevelTile::Visit(v);
    v("type", type);
  }
};

// Not part of the board: no background, no piece; falling pieces pass it.
class HoleTile final : public LevelTile {
 public:
  static constexpr LevelTileKind kKind = LevelTileKind::HoleTile;
  HoleTile() : LevelTile(kKind) {}
  explicit HoleTile(ElementType element) : LevelTile(kKind, element) {}
};

// Part of the board, starts without a piece.
class EmptyTile final : public LevelTile {
 public:
  static constexpr LevelTileKind kKind = LevelTileKind::EmptyTile;
  EmptyTile() : LevelTile(kKind) {}
  explicit EmptyTile(ElementType element) : LevelTile(kKind, element) {}
};

// A bomb gem of that colour (RandomCandy: drawn at level start).
class BombGemTile final : public LevelTile {
 public:
  static constexpr LevelTileKind kKind = LevelTileKind::BombGemTile;
  BombGemTile() : LevelTile(kKind) {}
  explicit BombGemTile(CandyType t, ElementType element = ElementType::None) : LevelTile(kKind, element), type(t) {}

  CandyType type = CandyType::BlueCandy;

  template <class V>
  void Visit(V& v) {
    LevelTile::Visit(v);
    v("type", type);
  }
};

// A scarab gem of that colour (RandomCandy: drawn at level start).
class ScarabTile final : public LevelTile {
 public:
  static constexpr LevelTileKind kKind = LevelTileKind::ScarabTile;
  ScarabTile() : LevelTile(kKind) {}
  explicit ScarabTile(CandyType t, ElementType element = ElementType::None) : LevelTile(kKind, element), type(t) {}

  CandyType type = CandyType::BlueCandy;

  template <class V>
  void Visit(V& v) {
    LevelTile::Visit(v);
    v("type", type);
  }
};
