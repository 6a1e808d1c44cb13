/*
 * Sets up the board's tile pools and finds them by enum value or by name. BuildTilePool makes one
 * child object with an ObjectPool per entry of TILE_POOL_FIELDS and stores each pool in its
 * TilePool field. Awake then copies the fields into lists, in the order given by tables of member
 * pointers, and the getters use the enum value as an index into those lists. Until Awake has run
 * the lists are empty and the getters throw, while PoolByName reads the fields themselves and does
 * not depend on the lists.
 */
#include "board/look/TilePool.h"

#include <fmt/core.h>

#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "board/look/BoardArt.h"
#include "engine/core/Templates.h"

using eng::GameObject;
using eng::Ref;

namespace {

using PoolField = Ref<ObjectPool> TilePool::*;

// specialBlocks, index = SpecialBlockType. The 2x2 kinds share the invisible cell pool; the
// all-colours box has no pool.
constexpr PoolField kSpecialBlockFields[] = {
    &TilePool::marshmallowPool,                  // 0 Marshmallow
    &TilePool::chocolatePool,                    // 1 Chocolate
    &TilePool::unbreakablePool,                  // 2 Unbreakable
    &TilePool::marshmallow2Pool,                 // 3
    &TilePool::marshmallow3Pool,                 // 4
    &TilePool::marshmallow4Pool,                 // 5
    &TilePool::waterLilyPool,                    // 6
    &TilePool::waterLilyActivePool,              // 7
    &TilePool::lampPool,                         // 8
    &TilePool::lampActivePool,                   // 9
    &TilePool::lampActive2Pool,                  // 10
    &TilePool::itemsGeneratorPool,               // 11
    &TilePool::gemGeneratorPool,                 // 12
    &TilePool::honeycomb4Pool,                   // 13 Honeycomb4
    &TilePool::honeycomb3Pool,                   // 14 Honeycomb3
    &TilePool::honeycomb2Pool,                   // 15 Honeycomb2
    &TilePool::honeycombPool,                    // 16 Honeycomb
    &TilePool::honeycomb2AltPool,                // 17 Honeycomb2Alt
    &TilePool::unbreakableCollection,            // 18 UnbreakableCollectionRed
    &TilePool::unbreakableCollection,            // 19
    &TilePool::unbreakableCollection,            // 20
    &TilePool::unbreakableCollection,            // 21
    &TilePool::unbreakableCollection,            // 22
    &TilePool::unbreakableCollection,            // 23 UnbreakableCollectionPurple
    &TilePool::unbreakableCollection,            // 24 BigBombBox
    &TilePool::bonusGenerator,                   // 25
    &TilePool::bonusGeneratorActivated,          // 26
    &TilePool::bonusGeneratorActivated2,         // 27
    &TilePool::bonusBombGenerator,               // 28
    &TilePool::bonusBombGeneratorActivated,      // 29
    &TilePool::bonusBombGeneratorActivated2,     // 30
    &TilePool::bonusDoubleGenerator,             // 31
    &TilePool::bonusDoubleGeneratorActivated,    // 32
    &TilePool::bonusDoubleGeneratorActivated2,   // 33
    &TilePool::coloredBoxRedPool,                // 34 ColorBoxRed
    &TilePool::coloredBoxRed2Pool,               // 35
    &TilePool::coloredBoxBluePool,               // 36
    &TilePool::coloredBoxBlue2Pool,              // 37
    &TilePool::coloredBoxGreenPool,              // 38
    &TilePool::coloredBoxGreen2Pool,             // 39
    &TilePool::coloredBoxYellowPool,             // 40
    &TilePool::coloredBoxYellow2Pool,            // 41
    &TilePool::coloredBoxPurplePool,             // 42
    &TilePool::coloredBoxPurple2Pool,            // 43
    &TilePool::coloredBoxOrangePool,             // 44
    &TilePool::coloredBoxOrange2Pool,            // 45
    nullptr,                                     // 46 ColorBoxAllColors
    &TilePool::keyPathPool,                      // 47
    &TilePool::keyPathKeyPool,                   // 48
    &TilePool::connectedObsPool,                 // 49
    &TilePool::connectedObsActivePool,           // 50
    &TilePool::unbreakableCollection,            // 51 SyrupGenerator
    &TilePool::multilayerBlockPool,              // 52 MultilayerBlock
    &TilePool::multilayerBlockPool2,             // 53
    &TilePool::multilayerBlockPool3,             // 54
    &TilePool::multilayerBlockPool4,             // 55
    &TilePool::multilayerBlockPool5,             // 56
    &TilePool::multilayerBlockPool6,             // 57
    &TilePool::multilayerBlockPool7,             // 58
    &TilePool::rainbowTileGeneratorPool,         // 59
    &TilePool::rainbowTileGeneratorActivePool,   // 60
    &TilePool::rainbowTileGeneratorActive2Pool,  // 61
    &TilePool::RainbowTileGeneratorDisablePool,  // 62
    &TilePool::multilayerBlockPool8,             // 63 MultilayerBlock8
    &TilePool::unbreakableCollection,            // 64 NMCollectableGenerator
    &TilePool::unbreakableCollection,            // 65 LampGenerator
    &TilePool::colorGeneratorPool,               // 66
    &TilePool::colorGeneratorActivePool,         // 67
    &TilePool::colorGeneratorActive2Pool,        // 68
    &TilePool::colorGeneratorDisablePool,        // 69
    &TilePool::linkedObsPool,                    // 70 LinkedObs
    &TilePool::linkedObs2Pool,                   // 71
    &TilePool::linkedObs3Pool,                   // 72
    &TilePool::linkedObs4Pool,                   // 73
    &TilePool::linkedObs5Pool,                   // 74
    &TilePool::layeredObstaclePool,              // 75 LayeredObstacle
    &TilePool::layeredObstacle2Pool,             // 76
    &TilePool::layeredObstacle3Pool,             // 77
    &TilePool::layeredObstacle4Pool,             // 78
    &TilePool::layeredObstacle5Pool,             // 79
    &TilePool::layeredObstacle6Pool,             // 80
    &TilePool::unbreakableCollection,            // 81 MultiColorBox
    &TilePool::itemsGeneratorDestroyablePool,    // 82
    &TilePool::keyPath2Pool,                     // 83
    &TilePool::keyPath2KeyPool,                  // 84
    &TilePool::chainGenerator,                   // 85
    &TilePool::chainGeneratorEnd,                // 86
    &TilePool::chainGeneratorHorizontal,         // 87
    &TilePool::chainGeneratorEndHorizontal,      // 88
};
// Stops the build when a block type is added without a row, or a row without a type. It compares
// counts only: two swapped rows still compile and make GetSpecialBlockPool hand out the wrong
// pool, so a new row must stand at the position of its enum value (the last one,
// chainGeneratorEndHorizontal, is 88 of 89 rows).
static_assert(std::size(kSpecialBlockFields) == std::size(kSpecialBlockTypeMembers));

// collectables, index = CollectableType.
constexpr PoolField kCollectableFields[] = {
    &TilePool::cherryPool,
    &TilePool::watermelonPool,
    &TilePool::ballPool,
    &TilePool::multilayerCollectablePool1,
    &TilePool::multilayerCollectablePool2,
    &TilePool::multilayerCollectablePool3,
    &TilePool::multilayerCollectableWithDropPool1,
    &TilePool::multilayerCollectableWithDropPool2,
    &TilePool::multilayerCollectableWithDropPool3,
    &TilePool::movableWaterlillyPool,
    &TilePool::movableWaterlillyActivePool,
    &TilePool::newMultilayerCollectablePool1,
    &TilePool::newMultilayerCollectablePool2,
    &TilePool::newMultilayerCollectablePool3,
    &TilePool::movableRainbowTileGeneratorPool1,
    &TilePool::movableRainbowTileGeneratorPool2,
    &TilePool::movableRainbowTileGeneratorPool3,
    &TilePool::colorfulDropNeutral,
    &TilePool::colorfulDropRed,
    &TilePool::colorfulDropBlue,
    &TilePool::colorfulDropGreen,
    &TilePool::colorfulDropOrange,
    &TilePool::colorfulDropPurple,
    &TilePool::colorfulDropYellow,
    &TilePool::switchableDropPool,
    &TilePool::switchableDropActivePool,
};
// Again only the count is checked, not the order. The order here differs from that of
// TILE_POOL_FIELDS: the newMultilayerCollectable pools follow the multilayerCollectable ones
// there, but sit at 11 to 13 here, so rows cannot be copied over from the macro.
static_assert(std::size(kCollectableFields) == std::size(kCollectableTypeMembers));

// unbreakableCollections: the colour boxes in the order of their SpecialBlockType (18 to 23), then
// the other 2x2 kinds.
constexpr PoolField kUnbreakableCollectionFields[] = {
    &TilePool::unbreakableCollectionRedPool,
    &TilePool::unbreakableCollectionGreenPool,
    &TilePool::unbreakableCollectionYellowPool,
    &TilePool::unbreakableCollectionBluePool,
    &TilePool::unbreakableCollectionOrangePool,
    &TilePool::unbreakableCollectionPurplePool,
    &TilePool::bigBombBoxPool,
    &TilePool::syrupGeneratorPool,
    &TilePool::NMCollectableGeneratorPool,
    &TilePool::lampGeneratorPool,
    &TilePool::multiColorBoxPool,
};

// Shared lookup of the getters that index straight by enum value. `getter` is used only for the
// error text, so that the exception tells which lookup failed and for which value.
template <class E>
ObjectPool* Entry(const std::vector<Ref<ObjectPool>>& list, E value, const char* getter) {
  // Both sides of the range check are signed. A negative enum value is thus caught by the first
  // test, and the size is not compared as an unsigned number, where -1 would turn into a huge
  // index.
  const long long i = static_cast<long long>(value);
  if (i < 0 || i >= static_cast<long long>(list.size()))
    throw std::out_of_range(
        fmt::format("TilePool::{}({}): outside its list of {} pools", getter, NameOf(value), list.size()));
  // Null comes back here when the entry itself is empty, as for ColorBoxAllColors (46), whose row
  // is nullptr. A missing pool and a value out of range are therefore told apart: the first
  // returns, the second throws.
  return list[static_cast<size_t>(i)].get();
}

}  // namespace

// Copies the pool fields into the lists, so the fields must be set by now. A field assigned later
// changes PoolByName but not the lists, which keep the references taken here.
void TilePool::Awake() {
  pools_ = ObjectPool::AllUnder(gameObject());
  // Replaces the list's content with one entry per table row. A null member pointer still pushes
  // an empty reference: skipping it would shift the later rows down by one, and 47 would then find
  // the pool of 48.
  auto fill = [this](std::vector<Ref<ObjectPool>>& list, std::span<const PoolField> fields) {
    list.clear();
    for (PoolField f : fields) list.push_back(f ? this->*f : Ref<ObjectPool>());
  };
  // The colour tables share one order: blue, green, orange, purple, red, yellow. It has to match
  // the values of CandyColor, because GetCandyPool and the other colour getters index with that
  // value. No static_assert guards these six-entry tables, so a colour added to the enum compiles
  // and fails only when it is looked up.
  const PoolField candyFields[] = {&TilePool::blueCandyPool,   &TilePool::greenCandyPool, &TilePool::orangeCandyPool,
                                   &TilePool::purpleCandyPool, &TilePool::redCandyPool,   &TilePool::yellowCandyPool};
  const PoolField bombFields[] = {&TilePool::blueBombGemPool,   &TilePool::greenBombGemPool,
                                  &TilePool::orangeBombGemPool, &TilePool::purpleBombGemPool,
                                  &TilePool::redBombGemPool,    &TilePool::yellowBombGemPool};
  const PoolField scarabFields[] = {&TilePool::blueScarabGemPool,   &TilePool::greenScarabGemPool,
                                    &TilePool::orangeScarabGemPool, &TilePool::purpleScarabGemPool,
                                    &TilePool::redScarabGemPool,    &TilePool::yellowScarabGemPool};
  const PoolField lampFields[] = {&TilePool::blueCandyFromLampPool,   &TilePool::greenCandyFromLampPool,
                                  &TilePool::orangeCandyFromLampPool, &TilePool::purpleCandyFromLampPool,
                                  &TilePool::redCandyFromLampPool,    &TilePool::yellowCandyFromLampPool};
  const PoolField horizontalFields[] = {
      &TilePool::blueHorizontalStripedCandyPool,   &TilePool::greenHorizontalStripedCandyPool,
      &TilePool::orangeHorizontalStripedCandyPool, &TilePool::purpleHorizontalStripedCandyPool,
      &TilePool::redHorizontalStripedCandyPool,    &TilePool::yellowHorizontalStripedCandyPool};
  // Same colours at the same positions as horizontalFields, so that one colour index serves both
  // directions in GetStripedCandyPool.
  const PoolField verticalFields[] = {
      &TilePool::blueVerticalStripedCandyPool,   &TilePool::greenVerticalStripedCandyPool,
      &TilePool::orangeVerticalStripedCandyPool, &TilePool::purpleVerticalStripedCandyPool,
      &TilePool::redVerticalStripedCandyPool,    &TilePool::yellowVerticalStripedCandyPool};
  const PoolField wrappedFields[] = {&TilePool::blueWrappedCandyPool,   &TilePool::greenWrappedCandyPool,
                                     &TilePool::orangeWrappedCandyPool, &TilePool::purpleWrappedCandyPool,
                                     &TilePool::redWrappedCandyPool,    &TilePool::yellowWrappedCandyPool};
  fill(candies, candyFields);
  fill(bombGems, bombFields);
  fill(scarabsGems, scarabFields);
  fill(candiesFromLamp, lampFields);
  fill(horizontalStripedCandies, horizontalFields);
  fill(verticalStripedCandies, verticalFields);
  fill(wrappedCandies, wrappedFields);
  fill(specialBlocks, kSpecialBlockFields);
  fill(collectables, kCollectableFields);
  // This list has its own numbering, 0 to 10, which GetUnbreakableCollectionPool translates to
  // from the block type; it is not indexed by SpecialBlockType directly.
  fill(unbreakableCollections, kUnbreakableCollectionFields);
}

ObjectPool* TilePool::GetCandyPool(CandyColor color) const { return Entry(candies, color, "GetCandyPool"); }
ObjectPool* TilePool::GetBombGemPool(CandyColor color) const { return Entry(bombGems, color, "GetBombGemPool"); }
ObjectPool* TilePool::GetScarabGemPool(CandyColor color) const { return Entry(scarabsGems, color, "GetScarabGemPool"); }
ObjectPool* TilePool::GetCandyFromLampPool(CandyColor color) const {
  return Entry(candiesFromLamp, color, "GetCandyFromLampPool");
}
ObjectPool* TilePool::GetWrappedCandyPool(CandyColor color) const {
  return Entry(wrappedCandies, color, "GetWrappedCandyPool");
}

// The direction picks the list and the colour picks the entry in it. The reference avoids copying
// the vector on each call.
ObjectPool* TilePool::GetStripedCandyPool(StripeDirection direction, CandyColor color) const {
  const auto& list = direction == StripeDirection::Horizontal ? horizontalStripedCandies : verticalStripedCandies;
  return Entry(list, color, "GetStripedCandyPool");
}

// For the eleven 2x2 kinds this gives the shared pool of invisible cells, not the picture:
// SyrupGenerator (51) and LampGenerator (65) both return unbreakableCollection. The picture comes
// from GetUnbreakableCollectionPool.
ObjectPool* TilePool::GetSpecialBlockPool(SpecialBlockType type) const {
  return Entry(specialBlocks, type, "GetSpecialBlockPool");
}

ObjectPool* TilePool::GetCollectablePool(CollectableType type) const {
  return Entry(collectables, type, "GetCollectablePool");
}

ObjectPool* TilePool::GetUnbreakableCollectionPool(SpecialBlockType type) const {
  // Index by type - 18 holds only for the colour boxes and the big bomb box: other types would land
  // on the pictures of unrelated blocks (a bonus generator on the syrup generator's), so they fail.
  using T = SpecialBlockType;
  // Stays -1 unless a case below recognises the type, which is how other block types are told from
  // the 2x2 ones.
  int index = -1;
  // The four named kinds lie scattered in the enum (51, 64, 65, 81), so each gets its position in
  // kUnbreakableCollectionFields by hand; the numbers must follow any change to that table. The
  // default branch handles the unbroken run 18 to 24: UnbreakableCollectionPurple is 23 - 18 = 5,
  // BigBombBox 24 - 18 = 6.
  switch (type) {
    case T::SyrupGenerator: index = 7; break;
    case T::NMCollectableGenerator: index = 8; break;
    case T::LampGenerator: index = 9; break;
    case T::MultiColorBox: index = 10; break;
    default: {
      const int v = static_cast<int>(type);
      if (v >= static_cast<int>(T::UnbreakableCollectionRed) && v <= static_cast<int>(T::BigBombBox))
        index = v - static_cast<int>(T::UnbreakableCollectionRed);
    }
  }
  if (index < 0)
    throw std::out_of_range(fmt::format("TilePool::GetUnbreakableCollectionPool({}): not a 2x2 block", NameOf(type)));
  // Reached by a valid 2x2 kind when the list is too short, above all before Awake has filled it.
  // The separate message keeps that case apart from a wrong type.
  if (index >= static_cast<int>(unbreakableCollections.size()))
    throw std::out_of_range(fmt::format("TilePool::GetUnbreakableCollectionPool({}): outside its list of {} pools",
                                        NameOf(type), unbreakableCollections.size()));
  return unbreakableCollections[static_cast<size_t>(index)].get();
}

// The table is built from TILE_POOL_FIELDS, with the field's own spelling turned into its name, so
// names and members cannot drift apart.
std::span<const TilePool::Field> TilePool::Fields() {
  static const Field fields[] = {
#define TILE_POOL_NAME(field, kind, size) {#field, &TilePool::field},
      TILE_POOL_FIELDS(TILE_POOL_NAME)
#undef TILE_POOL_NAME
  };
  // The array is static, so the returned span stays valid after the call.
  return fields;
}

// Compares names one by one, exactly and with case: "RainbowTileGeneratorDisablePool" needs its
// capital R. The brackets around this->*f.pool are needed, since .get() would otherwise bind to
// the member pointer rather than to the pool reference.
ObjectPool* TilePool::PoolByName(std::string_view name) const {
  for (const Field& f : Fields())
    if (f.name == name) return (this->*f.pool).get();
  return nullptr;
}

// Makes the pools first and the TilePool component last, then connects the two.
TilePool* BuildTilePool(GameObject* parent) {
  struct Setup {
    PoolField field;
    const char* name;
    pieces::Kind kind;
    int size;
  };
  // The macro puts pieces:: in front of each entry's kind, so Candy(CandyColor::Blue) becomes
  // pieces::Candy(CandyColor::Blue). Entries must therefore be written without the namespace.
  static const Setup setups[] = {
#define TILE_POOL_SETUP(field, kind, size) {&TilePool::field, #field, pieces::kind, size},
      TILE_POOL_FIELDS(TILE_POOL_SETUP)
#undef TILE_POOL_SETUP
  };
  RegisterBoardArt();
  RegisterPieceAnimations();
  // Lives until the function returns, and so spans both the creation of the objects and the
  // setting of the fields.
  eng::BuildScope scope;
  GameObject* root = GameObject::Create("TilePool", parent);
  // Remembers which field each pool belongs to, because the TilePool that will hold them does not
  // exist yet.
  std::vector<std::pair<PoolField, ObjectPool*>> made;
  made.reserve(std::size(setups));
  for (const Setup& s : setups) {
    auto* pool = GameObject::Create(s.name, root)->AddComponent<ObjectPool>();
    pool->objectTemplate = PieceTemplate(s.kind);
    pool->initialSize = s.size;
    made.emplace_back(s.field, pool);
  }
  auto* tiles = root->AddComponent<TilePool>();
  // Must be done before the component wakes: Awake reads the fields just once, and fields still
  // unset at that moment would leave the lists full of empty references.
  for (auto& [field, pool] : made) tiles->*field = pool;
  return tiles;
}
