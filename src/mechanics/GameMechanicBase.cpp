/*
 * Answers whether a level cell or a piece belongs to a mechanic by comparing it with the claims
 * given at construction. The factories choose a family and its kinds, and the modifiers add the
 * remaining traits to a copy. Level cells are told apart by their tile data and pieces by their
 * class, so the two lookups are separate but read the same set of kinds.
 */
#include "mechanics/GameMechanicBase.h"

#include "board/turn/BombGem.h"
#include "board/model/LevelTile.h"
#include "board/turn/Tile.h"

namespace {

MechanicClaims Of(MechanicClaims::Family family, TypeSet kinds = {}) {
  MechanicClaims c;
  c.family = family;
  c.types = kinds;
  return c;
}

// The kind number of a piece of the family, or -1 when the piece is of another family.
int PieceKind(MechanicClaims::Family family, const Tile* tile) {
  if (!tile) return -1;
  switch (family) {
    case MechanicClaims::Family::SpecialBlock:
      if (auto* b = dynamic_cast<const SpecialBlock*>(tile)) return static_cast<int>(b->type);
      return -1;
    case MechanicClaims::Family::Collectable:
      if (auto* c = dynamic_cast<const Collectable*>(tile)) return static_cast<int>(c->type);
      return -1;
    default:
      return -1;
  }
}

}  // namespace

MechanicClaims MechanicClaims::Blocks(TypeSet kinds) { return Of(Family::SpecialBlock, kinds); }
MechanicClaims MechanicClaims::Collectables(TypeSet kinds) { return Of(Family::Collectable, kinds); }
MechanicClaims MechanicClaims::Elements(TypeSet kinds) { return Of(Family::Element, kinds); }
MechanicClaims MechanicClaims::BombGems() { return Of(Family::BombGem); }
MechanicClaims MechanicClaims::Scarabs() { return Of(Family::Scarab); }
MechanicClaims MechanicClaims::Nothing() { return Of(Family::None); }

// Works on a copy, so a call whose result is dropped has no effect. The given kinds replace an
// earlier complex set instead of joining it.
MechanicClaims MechanicClaims::Complex(TypeSet kinds) const {
  MechanicClaims c = *this;
  c.complex = kinds;
  return c;
}
MechanicClaims MechanicClaims::Ice() const {
  MechanicClaims c = *this;
  c.ice = true;
  return c;
}
MechanicClaims MechanicClaims::Obstacle() const {
  MechanicClaims c = *this;
  c.obstacle = true;
  return c;
}

// PieceKind knows kinds for special blocks and collectables; for the other families it gives -1,
// and the answer is false whatever the complex set holds.
bool GameMechanicBase::IsComplexObstacle(const Tile* tile) const {
  const int kind = PieceKind(claims_.family, tile);
  return kind >= 0 && claims_.complex.Has(kind);
}

bool GameMechanicBase::IsCurrentMechanic(const LevelTile* levelTile) const {
  if (!levelTile) return false;
  switch (claims_.family) {
    case MechanicClaims::Family::SpecialBlock:
      if (auto* b = levelTile->As<SpecialBlockTile>()) return claims_.types.Has(b->type);
      return false;
    case MechanicClaims::Family::Collectable:
      if (auto* c = levelTile->As<CollectableTile>()) return claims_.types.Has(c->type);
      return false;
    case MechanicClaims::Family::Element:
      // A floor element is a field of the cell, not a cell class, so it is compared whatever kind
      // of cell carries it.
      return claims_.types.Has(levelTile->elementType);
    case MechanicClaims::Family::BombGem:
      return levelTile->Is<BombGemTile>();
    case MechanicClaims::Family::Scarab:
      return levelTile->Is<ScarabTile>();
    case MechanicClaims::Family::None:
      return false;
  }
  return false;
}

bool GameMechanicBase::IsCurrentMechanic(const Tile* tile) const {
  if (!tile) return false;
  switch (claims_.family) {
    case MechanicClaims::Family::SpecialBlock:
    case MechanicClaims::Family::Collectable: {
      const int kind = PieceKind(claims_.family, tile);
      // The -1 of a piece from another family is stopped here, before it can reach the set as a
      // kind number.
      return kind >= 0 && claims_.types.Has(kind);
    }
    case MechanicClaims::Family::BombGem:
      // Bomb gems and scarabs have no kinds to compare: the class alone decides, and the claimed
      // set stays empty.
      return dynamic_cast<const BombGem*>(tile) != nullptr;
    case MechanicClaims::Family::Scarab:
      return dynamic_cast<const ScarabGem*>(tile) != nullptr;
    case MechanicClaims::Family::Element:  // floor elements are no pieces
    case MechanicClaims::Family::None:
      return false;
  }
  return false;
}

// Reads the Unbreakable component, not SpecialBlock, so an object without that component is
// refused even if its kind would match.
bool MultiCellKinds::Object(const eng::GameObject* object) const {
  if (!object) return false;
  const Unbreakable* u = object->GetComponent<Unbreakable>();
  return u && kinds_.Has(u->type);
}

bool MultiCellKinds::Cell(const LevelTile* levelTile) const {
  if (!levelTile) return false;
  const SpecialBlockTile* b = levelTile->As<SpecialBlockTile>();
  return b && kinds_.Has(b->type);
}
