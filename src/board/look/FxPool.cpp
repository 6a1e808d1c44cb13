/*
 * Builds the effect pools of the board and finds the right one for a game piece. BuildFxPool
 * expands the field list macros into a setup table, makes the pools of each row under one root and
 * stores them in the fields of the FxPool component. Awake then copies fields into lists ordered
 * by enum value, following tables of member pointers. The getters index these lists, so they
 * depend on Awake having run. Several enum values may share one pool, and a piece without an
 * effect yields null.
 */
#include "board/look/FxPool.h"

#include <fmt/core.h>

#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

#include "board/look/BoardArt.h"
#include "board/look/EffectTemplates.h"
#include "engine/core/Templates.h"

using eng::GameObject;
using eng::Ref;

namespace {

using PoolField = Ref<ObjectPool> FxPool::*;
using ArrayField = std::vector<Ref<ObjectPool>> FxPool::*;

// elementExplosions, index = ElementType; the two syrup layers, the two rainbow tile layers and
// the two ice thicknesses share one effect; conveyors have none.
constexpr PoolField kElementFields[] = {
    nullptr,                        // None
    &FxPool::honeyExplosion,        // Honey
    &FxPool::iceExplosion,          // Ice
    &FxPool::syrupExplosion,        // Syrup1
    &FxPool::syrupExplosion,        // Syrup2
    &FxPool::iceExplosion,          // Ice2
    &FxPool::poisonedIceExplosion,  // PoisonedIce
    nullptr,                        // TransporterClockwise
    nullptr,                        // TransporterAnticlockwise
    &FxPool::rainbowTileExplosion,  // RainbowTile1
    &FxPool::rainbowTileExplosion,  // RainbowTile2
    &FxPool::overlayerExplosion,    // Overlayer1
    &FxPool::overlayer2Explosion,   // Overlayer2
};
// The table needs one row for each member of the enum, in the enum's order. This check stops the
// build when a member is added without a row, but it compares lengths only, so the order has to be
// kept by hand. Index 5, for example, must stay the row of Ice2, which shares iceExplosion with
// index 2.
static_assert(std::size(kElementFields) == std::size(kElementTypeMembers));

// specialBlockExplosions, index = SpecialBlockType.
constexpr PoolField kSpecialBlockFields[] = {
    &FxPool::marshmallowExplosion,                      // 0 Marshmallow
    &FxPool::chocolateExplosion,                        // 1 Chocolate
    nullptr,                                            // 2 Unbreakable
    &FxPool::marshmallow2Explosion,                     // 3
    &FxPool::marshmallow3Explosion,                     // 4
    &FxPool::marshmallow4Explosion,                     // 5
    &FxPool::waterLilyExplosion,                        // 6
    &FxPool::waterLilyActiveExplosion,                  // 7
    &FxPool::lampExplosion,                             // 8
    &FxPool::lampActiveExplosion,                       // 9
    &FxPool::lampActive2Explosion,                      // 10
    &FxPool::itemsGeneratorExplosion,                   // 11
    nullptr,                                            // 12 GemGenerator
    &FxPool::honeycomb4Explosion,                       // 13 Honeycomb4
    &FxPool::honeycomb3Explosion,                       // 14 Honeycomb3
    &FxPool::honeycomb2Explosion,                       // 15 Honeycomb2
    &FxPool::honeycomb1Explosion,                       // 16 Honeycomb
    &FxPool::honeycombExplosion,                        // 17 Honeycomb2Alt
    nullptr,                                            // 18 UnbreakableCollectionRed
    nullptr,                                            // 19
    nullptr,                                            // 20
    nullptr,                                            // 21
    nullptr,                                            // 22
    nullptr,                                            // 23
    nullptr,                                            // 24 BigBombBox
    &FxPool::bonusGeneratorExplosion,                   // 25 BonusGenerator
    &FxPool::bonusGeneratorActivatedExplosion,          // 26
    &FxPool::bonusGeneratorActivated2Explosion,         // 27
    &FxPool::bonusGeneratorExplosion,                   // 28 BonusBombGenerator
    &FxPool::bonusGeneratorActivatedExplosion,          // 29
    &FxPool::bonusGeneratorActivated2Explosion,         // 30
    &FxPool::bonusGeneratorExplosion,                   // 31 BonusDoubleGenerator
    &FxPool::bonusGeneratorActivatedExplosion,          // 32
    &FxPool::bonusGeneratorActivated2Explosion,         // 33
    &FxPool::colorBoxRed,                               // 34 ColorBoxRed
    &FxPool::colorBoxAllColors,                         // 35 ColorBoxRed2
    &FxPool::colorBoxBlue,                              // 36
    &FxPool::colorBoxAllColors,                         // 37
    &FxPool::colorBoxGreen,                             // 38
    &FxPool::colorBoxAllColors,                         // 39
    &FxPool::colorBoxYellow,                            // 40
    &FxPool::colorBoxAllColors,                         // 41
    &FxPool::colorBoxPurple,                            // 42
    &FxPool::colorBoxAllColors,                         // 43
    &FxPool::colorBoxOrange,                            // 44
    &FxPool::colorBoxAllColors,                         // 45
    nullptr,                                            // 46 ColorBoxAllColors
    &FxPool::keyPath,                                   // 47
    &FxPool::keyPathKey,                                // 48
    &FxPool::connectedObs,                              // 49
    &FxPool::connectedObsActive,                        // 50
    nullptr,                                            // 51 SyrupGenerator
    &FxPool::multilayerBlockLastParticlesPool,          // 52 MultilayerBlock
    &FxPool::multilayerBlockParticles7Pool,             // 53 MultilayerBlock2
    &FxPool::multilayerBlockParticles6Pool,             // 54
    &FxPool::multilayerBlockParticles5Pool,             // 55
    &FxPool::multilayerBlockParticles4Pool,             // 56
    &FxPool::multilayerBlockParticles3Pool,             // 57
    &FxPool::multilayerBlockParticles2Pool,             // 58 MultilayerBlock7
    &FxPool::rainbowTileGeneratorExplosionPool,         // 59
    &FxPool::rainbowTileGeneratorActiveExplosionPool,   // 60
    &FxPool::rainbowTileGeneratorActive2ExplosionPool,  // 61
    nullptr,                                            // 62 RainbowTileGeneratorDisable
    &FxPool::multilayerBlockParticlesPool,              // 63 MultilayerBlock8
    nullptr,                                            // 64 NMCollectableGenerator
    nullptr,                                            // 65 LampGenerator
    &FxPool::colorGeneratorExplosionPool,               // 66
    &FxPool::colorGeneratorActiveExplosionPool,         // 67
    &FxPool::colorGeneratorActive2ExplosionPool,        // 68
    nullptr,                                            // 69 ColorGeneratorDisable
    &FxPool::linkedObsExplosion,                        // 70
    &FxPool::linkedObs2Explosion,                       // 71
    &FxPool::linkedObs3Explosion,                       // 72
    &FxPool::linkedObs4Explosion,                       // 73
    &FxPool::linkedObs5Explosion,                       // 74
    &FxPool::layeredObstacleExposion,                   // 75
    &FxPool::layeredObstacle2Exposion,                  // 76
    &FxPool::layeredObstacle3Exposion,                  // 77
    &FxPool::layeredObstacle4Exposion,                  // 78
    &FxPool::layeredObstacle5Exposion,                  // 79
    &FxPool::layeredObstacle6Exposion,                  // 80
    nullptr,                                            // 81 MultiColorBox
    &FxPool::itemsGeneratorDestroyableExplosion,        // 82
    &FxPool::keyPath2,                                  // 83
    &FxPool::keyPath2Key,                               // 84
    &FxPool::chainGeneratorParticlesPool,               // 85 ChainGenerator
    &FxPool::chainGeneratorEndParticlesPool,            // 86 ChainGeneratorEnd
    &FxPool::chainGeneratorParticlesPool,               // 87 ChainGeneratorHorizontal
    &FxPool::chainGeneratorEndParticlesPool,            // 88 ChainGeneratorEndHorizontal
};
// Numbers in the field names do not always follow the index: MultilayerBlock2 at 53 uses
// multilayerBlockParticles7Pool, MultilayerBlock7 at 58 uses multilayerBlockParticles2Pool, and
// MultilayerBlock8 sits apart at 63. In each pair of colour boxes from 34 to 45 the first has a
// pool of its own and the second shares colorBoxAllColors. A row inserted at the wrong place
// shifts the rows after it.
static_assert(std::size(kSpecialBlockFields) == std::size(kSpecialBlockTypeMembers));

// collectableExposions, index = CollectableType. The coloured drops run Red, Blue, Green, Orange,
// Purple, Yellow there, not in CandyColor order.
constexpr PoolField kCollectableFields[] = {
    &FxPool::collectableExplosion,                   // Cherry
    &FxPool::collectableExplosion,                   // Watermelon
    &FxPool::ballExplosion,                          // Ball
    &FxPool::multilayerExplosionPool,                // MultilayerCollectableLayer1
    &FxPool::multilayer2ExplosionPool,               // 2
    &FxPool::multilayer3ExplosionPool,               // 3
    &FxPool::multilayerWithDrop1ExplosionPool,       // MultilayerCollectableWithDropLayer1
    &FxPool::multilayerWithDrop2ExplosionPool,       // 2
    &FxPool::multilayerWithDrop3ExplosionPool,       // 3
    &FxPool::movableWaterLilyExplosion,              // MovableWaterlilly
    &FxPool::movableWaterLilyActiveExplosion,        // MovableWaterlillyActive
    &FxPool::newMultilayerExplosionPool,             // NewMultilayerCollectableLayer1
    &FxPool::newMultilayer2ExplosionPool,            // 2
    &FxPool::newMultilayer3ExplosionPool,            // 3
    &FxPool::movableRainbowTileGeneratorExplosion1,  // MovableRainbowTileGeneratorLayer1
    &FxPool::movableRainbowTileGeneratorExplosion2,  // 2
    &FxPool::movableRainbowTileGeneratorExplosion3,  // 3
    &FxPool::neutralColorfulDropExplosion,           // ColorfulDropNeutral
    &FxPool::redColorfulDropExplosion,               // ColorfulDropRed
    &FxPool::blueColorfulDropExplosion,              // ColorfulDropBlue
    &FxPool::greenColorfulDropExplosion,             // ColorfulDropGreen
    &FxPool::orangeColorfulDropExplosion,            // ColorfulDropOrange
    &FxPool::purpleColorfulDropExplosion,            // ColorfulDropPurple
    &FxPool::yellowColorfulDropExplosion,            // ColorfulDropYellow
    &FxPool::switchableDropChangeStateParticles,     // SwitchableDrop
    &FxPool::switchableDropActiveExplosion,          // SwitchableDropActive
};
// Index this table with a CollectableType only. Red is 18 here and 4 in the gem lists, blue is 19
// here and 0 there, so no fixed offset turns a CandyColor into a drop index.
static_assert(std::size(kCollectableFields) == std::size(kCollectableTypeMembers));

// Lookup shared by the getters that take an enum value. It returns null when the table row of that
// value is null, so callers have to expect a missing pool. The getter argument only names the
// caller in the error text.
template <class E>
ObjectPool* Entry(const std::vector<Ref<ObjectPool>>& list, E value, const char* getter) {
  // Signed, so a negative value stays negative for the test below and both bounds are compared
  // without mixing signed and unsigned numbers.
  const long long i = static_cast<long long>(value);
  // An index equal to the size is already outside: the element list has 13 entries, so 12 is the
  // last value accepted. While a list is still empty, any value throws and the message reports 0
  // pools.
  if (i < 0 || i >= static_cast<long long>(list.size()))
    throw std::out_of_range(
        fmt::format("FxPool::{}({}): outside its list of {} pools", getter, NameOf(value), list.size()));
  return list[static_cast<size_t>(i)].get();
}

}  // namespace

// The pool fields must be assigned before this runs. The lists receive copies of the references,
// so a field changed later is not seen by the getters that use the lists.
void FxPool::Awake() {
  pools_ = ObjectPool::AllUnder(gameObject());
  // Clearing first keeps a second run from doubling the entries. A null row still adds an empty
  // reference, which holds the later entries at their enum index; skipping it would move honey
  // from 1 to 0 in the element list.
  auto fill = [this](std::vector<Ref<ObjectPool>>& list, std::span<const PoolField> fields) {
    list.clear();
    for (PoolField f : fields) list.push_back(f ? this->*f : Ref<ObjectPool>());
  };
  // The three gem tables follow the order of CandyColor: blue, green, orange, purple, red, yellow.
  // No static_assert covers them, so a new colour needs a row in each one; without it the matching
  // getter throws.
  const PoolField candyFields[] = {&FxPool::blueCandyExplosion,   &FxPool::greenCandyExplosion,
                                   &FxPool::orangeCandyExplosion, &FxPool::purpleCandyExplosion,
                                   &FxPool::redCandyExplosion,    &FxPool::yellowCandyExplosion};
  const PoolField bombFields[] = {&FxPool::blueBombGemExplosion,   &FxPool::greenBombGemExplosion,
                                  &FxPool::orangeBombGemExplosion, &FxPool::purpleBombGemExplosion,
                                  &FxPool::redBombGemExplosion,    &FxPool::yellowBombGemExplosion};
  const PoolField scarabFields[] = {&FxPool::blueScarabGemExplosion,   &FxPool::greenScarabGemExplosion,
                                    &FxPool::orangeScarabGemExplosion, &FxPool::purpleScarabGemExplosion,
                                    &FxPool::redScarabGemExplosion,    &FxPool::yellowScarabGemExplosion};
  fill(candyExplosions, candyFields);
  fill(gemBombExplosions, bombFields);
  fill(gemScarabsExplosions, scarabFields);
  // A list may refer to the same pool more than once. Cherry and Watermelon both lead to
  // collectableExplosion, so they draw on the same supply of objects.
  fill(collectableExposions, kCollectableFields);
  fill(elementExplosions, kElementFields);
  fill(specialBlockExplosions, kSpecialBlockFields);
}

ObjectPool* FxPool::GetCandyExplosionPool(CandyColor color) const {
  return Entry(candyExplosions, color, "GetCandyExplosionPool");
}
ObjectPool* FxPool::GetBombGemExplosionPool(CandyColor color) const {
  return Entry(gemBombExplosions, color, "GetBombGemExplosionPool");
}
ObjectPool* FxPool::GetScarabGemExplosionPool(CandyColor color) const {
  return Entry(gemScarabsExplosions, color, "GetScarabGemExplosionPool");
}
// Uses two plain fields instead of a list, so nothing is thrown here: any direction other than
// Horizontal gets the vertical pool.
ObjectPool* FxPool::GetStripedCandyExplosionPool(StripeDirection direction) const {
  return (direction == StripeDirection::Horizontal ? horizontalStripedCandyExplosion : verticalStripedCandyExplosion)
      .get();
}
ObjectPool* FxPool::GetCollectableExplosionPool(CollectableType type) const {
  return Entry(collectableExposions, type, "GetCollectableExplosionPool");
}
// Null for None and for both transporter types, whose table rows are empty.
ObjectPool* FxPool::GetElementExplosion(ElementType type) const {
  return Entry(elementExplosions, type, "GetElementExplosion");
}
// Null for kinds such as Unbreakable, GemGenerator or MultiColorBox, so test the result before
// taking an effect from it.
ObjectPool* FxPool::GetSpecialBlockExplosion(SpecialBlockType type) const {
  return Entry(specialBlockExplosions, type, "GetSpecialBlockExplosion");
}

// Generated from the same macro lists as the setup table in BuildFxPool, so a field added there
// appears in both. The array is static, which is why a span over it can be returned.
std::span<const FxPool::Field> FxPool::Fields() {
// The preprocessor makes both the text and the member pointer from one field name. Each entry sets
// one of the two pointers and leaves the other null, which tells single pools from lists.
#define FX_POOL_NAME(field, kind, size) {#field, &FxPool::field, nullptr},
#define FX_POOL_NAME_ARRAY(field, entries, kindOf, size) {#field, nullptr, &FxPool::field},
  static const Field fields[] = {FX_POOL_FIELDS_BEFORE_LISTS(FX_POOL_NAME, FX_POOL_NAME_ARRAY)
                                     FX_POOL_FIELDS_AFTER_LISTS(FX_POOL_NAME, FX_POOL_NAME_ARRAY)};
#undef FX_POOL_NAME
#undef FX_POOL_NAME_ARRAY
  return fields;
}

// Searches the fields one by one for an exact match. Null can mean an unknown name, the name of a
// list field, which is skipped here, or a field that holds no pool.
ObjectPool* FxPool::PoolByName(std::string_view name) const {
  for (const Field& f : Fields())
    if (f.name == name && f.pool) return (this->*f.pool).get();
  return nullptr;
}

// Creates the root under parent with one child per field and returns the component on the root.
// List entries are appended in index order, so entry i was built from kindOf(i).
FxPool* BuildFxPool(GameObject* parent) {
  using namespace effects;
  // One row per field, with either pool or pools set and the other null. The size is the initial
  // size of each pool, while entries is the number of pools in a list field.
  struct Setup {
    const char* name;
    PoolField pool;
    ArrayField pools;
    int entries;
    std::function<effects::Kind(int)> kindOf;
    int size;
  };
// The kind expression sits inside a lambda, so it is evaluated when the pool is made and not when
// the static table is filled. The index is ignored because a single pool has only entry 0.
#define FX_POOL_SETUP(field, kind, size) {#field, &FxPool::field, nullptr, 1, [](int) { return kind; }, size},
// Here kindOf is called with each index from 0 to entries - 1, so the pools of one list can
// differ, as the colours of MultiColorBoxPart do.
#define FX_POOL_SETUP_ARRAY(field, entries, kindOf, size) {#field, nullptr, &FxPool::field, entries, kindOf, size},
  static const Setup setups[] = {FX_POOL_FIELDS_BEFORE_LISTS(FX_POOL_SETUP, FX_POOL_SETUP_ARRAY)
                                     FX_POOL_FIELDS_AFTER_LISTS(FX_POOL_SETUP, FX_POOL_SETUP_ARRAY)};
#undef FX_POOL_SETUP
#undef FX_POOL_SETUP_ARRAY

  RegisterBoardArt();
  // Stays open until the function returns. The component is added before its fields are assigned,
  // and Awake copies those fields, so Awake must not run in between.
  eng::BuildScope scope;
  GameObject* root = GameObject::Create("FxPool", parent);
  auto makePool = [](GameObject* host, const effects::Kind& kind, int size) {
    auto* pool = host->AddComponent<ObjectPool>();
    // The template keeps its own copy of the kind, so the temporary returned by kindOf may end
    // with the call.
    pool->objectTemplate = EffectTemplate(kind);
    pool->initialSize = size;
    return pool;
  };
  // Remembers which pools belong to which row until the FxPool component exists and can take them.
  // The setup pointer stays valid because the table is static.
  struct Made {
    const Setup* setup;
    std::vector<ObjectPool*> pools;
  };
  std::vector<Made> made;
  made.reserve(std::size(setups));
  for (const Setup& s : setups) {
    GameObject* host = GameObject::Create(s.name, root);
    Made m{&s, {}};
    // A single pool sits on the field's own object. The pools of a list sit on numbered children:
    // three entries under the name X give X0, X1 and X2. With zero entries the field's object has
    // no children and the list stays empty.
    if (s.pool) {
      m.pools.push_back(makePool(host, s.kindOf(0), s.size));
    } else {
      for (int i = 0; i < s.entries; ++i)
        m.pools.push_back(makePool(GameObject::Create(s.name + std::to_string(i), host), s.kindOf(i), s.size));
    }
    made.push_back(std::move(m));
  }
  auto* fx = root->AddComponent<FxPool>();
  for (const Made& m : made) {
    // A row with pool set always has exactly one pool, so front() is valid. The lists of the new
    // component are appended to, which keeps them in the order of creation.
    if (m.setup->pool)
      fx->*(m.setup->pool) = m.pools.front();
    else
      for (ObjectPool* p : m.pools) (fx->*(m.setup->pools)).emplace_back(p);
  }
  return fx;
}
