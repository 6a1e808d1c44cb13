/*
 * Declares the component through which the game reaches its effect pools, with two macro tables as
 * the single source of the pool fields. The class expands the tables into members, so a line added
 * to a table gives a new member. A pool is then reached by its member, by a getter that looks up
 * an enum value in a list, or by the field's name as text. The fields must be set before the
 * component wakes, because the lists and the flat collection of pools are drawn up at that moment;
 * BuildFxPool keeps that order.
 */
#pragma once
// The pools of the in-level effects: one ObjectPool per effect (an array of pools for the effects
// that come in steps or colours), each on a child object of the effect pool's object. When the
// component wakes it arranges the explosions of the numbered kinds in lists indexed by colour,
// CollectableType, ElementType and SpecialBlockType; the other pools are read by name. The lists
// never change afterwards.

#include <span>
#include <string_view>
#include <vector>

#include "board/model/Enums.h"
#include "board/look/PieceTemplates.h"
#include "engine/core/GameObject.h"
#include "framework/ObjectPool.h"

// The pool fields in declaration order, in two runs around the lists:
//   X(field, effect kind, initial size)                     one pool
//   V(field, entries, effect kind of an index, initial size) an array of pools
// The kinds are the effects:: functions and colours of EffectTemplates.h.
#define FX_POOL_FIELDS_BEFORE_LISTS(X, V)                                    \
  X(spawnParticles, Sparkle(kGold), 4)                                       \
  X(waterLilyTurnBackParticles, Burst(kLeaf), 2)                             \
  X(candyChangesToCandyFromLamp, Sparkle(kGold), 3)                          \
  X(fromLampToCandy, Trail(kGold), 3)                                        \
  X(poisonedIceSpawn, Burst(kPoison), 2)                                     \
  X(gemGeneratorEffect, Sparkle(kViolet), 2)                                 \
  X(gemGeneratorCreatingGem, Sparkle(kWhite), 3)                             \
  X(fromBonusGeneratorToCandy, Trail(kPink), 3)                              \
  X(movableWaterLilyTurnBackParticles, Burst(kLeaf), 2)                      \
  X(switchableDropChangeStateParticles, Burst(kCrystal), 2)                  \
  X(blueCandyExplosion, CandyBurst(CandyColor::Blue), 8)                     \
  X(greenCandyExplosion, CandyBurst(CandyColor::Green), 8)                   \
  X(orangeCandyExplosion, CandyBurst(CandyColor::Orange), 8)                 \
  X(purpleCandyExplosion, CandyBurst(CandyColor::Purple), 8)                 \
  X(redCandyExplosion, CandyBurst(CandyColor::Red), 8)                       \
  X(yellowCandyExplosion, CandyBurst(CandyColor::Yellow), 8)                 \
  X(blueBombGemExplosion, BigBurst(Gem(CandyColor::Blue)), 2)                \
  X(greenBombGemExplosion, BigBurst(Gem(CandyColor::Green)), 2)              \
  X(orangeBombGemExplosion, BigBurst(Gem(CandyColor::Orange)), 2)            \
  X(purpleBombGemExplosion, BigBurst(Gem(CandyColor::Purple)), 2)            \
  X(redBombGemExplosion, BigBurst(Gem(CandyColor::Red)), 2)                  \
  X(yellowBombGemExplosion, BigBurst(Gem(CandyColor::Yellow)), 2)            \
  X(blueScarabGemExplosion, Burst(Gem(CandyColor::Blue)), 2)                 \
  X(greenScarabGemExplosion, Burst(Gem(CandyColor::Green)), 2)               \
  X(orangeScarabGemExplosion, Burst(Gem(CandyColor::Orange)), 2)             \
  X(purpleScarabGemExplosion, Burst(Gem(CandyColor::Purple)), 2)             \
  X(redScarabGemExplosion, Burst(Gem(CandyColor::Red)), 2)                   \
  X(yellowScarabGemExplosion, Burst(Gem(CandyColor::Yellow)), 2)             \
  X(neutralColorfulDropExplosion, Burst(kWhite), 2)                          \
  X(blueColorfulDropExplosion, Burst(Gem(CandyColor::Blue)), 2)              \
  X(greenColorfulDropExplosion, Burst(Gem(CandyColor::Green)), 2)            \
  X(orangeColorfulDropExplosion, Burst(Gem(CandyColor::Orange)), 2)          \
  X(purpleColorfulDropExplosion, Burst(Gem(CandyColor::Purple)), 2)          \
  X(redColorfulDropExplosion, Burst(Gem(CandyColor::Red)), 2)                \
  X(yellowColorfulDropExplosion, Burst(Gem(CandyColor::Yellow)), 2)          \
  X(horizontalStripedCandyExplosion, Streak(false), 6)                       \
  X(verticalStripedCandyExplosion, Streak(true), 6)                          \
  X(wrappedCandyExplosion, BigBurst(kFire), 3)                               \
  X(colorBombExplosion, Rainbow(BigBurst(kWhite)), 2)                        \
  X(honeyExplosion, Bits(kHoney), 3)                                         \
  X(iceExplosion, Bits(kIce), 4)                                             \
  X(syrupExplosion, Bits(kSyrup), 3)                                         \
  X(poisonedIceExplosion, Bits(kPoison), 3)                                  \
  X(rainbowTileExplosion, Rainbow(Burst(kWhite)), 3)                         \
  X(marshmallowExplosion, Bits(kMarshmallow), 3)                             \
  X(marshmallow2Explosion, Bits(kMarshmallow), 2)                            \
  X(marshmallow3Explosion, Bits(kMarshmallow), 2)                            \
  X(marshmallow4Explosion, Bits(kMarshmallow), 2)                            \
  X(waterLilyExplosion, Bits(kLeaf), 2)                                      \
  X(waterLilyActiveExplosion, Bits(kFlower), 2)                              \
  X(chocolateExplosion, Bits(kChocolate), 3)                                 \
  X(lampExplosion, Bits(kGold), 2)                                           \
  X(lampActiveExplosion, Bits(kGold), 2)                                     \
  X(lampActive2Explosion, Bits(kGold), 2)                                    \
  X(itemsGeneratorExplosion, Bits(kWood), 2)                                 \
  X(itemsGeneratorDestroyableExplosion, Bits(kWood), 2)                      \
  X(honeycombExplosion, Bits(kHoney), 2)                                     \
  X(honeycomb1Explosion, Bits(kHoney), 2)                                    \
  X(honeycomb2Explosion, Bits(kHoney), 2)                                    \
  X(honeycomb3Explosion, Bits(kHoney), 2)                                    \
  X(honeycomb4Explosion, Bits(kHoney), 2)                                    \
  X(bonusGeneratorExplosion, Bits(kPink), 2)                                 \
  X(bonusGeneratorActivatedExplosion, Bits(kPink), 2)                        \
  X(bonusGeneratorActivated2Explosion, Bits(kPink), 2)                       \
  X(movableWaterLilyExplosion, Bits(kLeaf), 2)                               \
  X(movableWaterLilyActiveExplosion, Bits(kFlower), 2)                       \
  X(switchableDropActiveExplosion, Burst(kCrystal), 2)                       \
  X(lampCharged, Glow(kGold), 2)                                             \
  X(bonusGeneratorCharged, Glow(kPink), 2)                                   \
  X(collectableItemFromItemsGeneratorPool, Item("Fx/Item"), 2)               \
  X(collectableItemFromDestroyableItemsGeneratorPool, Item("Fx/Item"), 2)    \
  X(collectableExplosion, Burst(kCherry), 3)                                 \
  X(complimentTextPool, Compliment(), 2)                                     \
  X(ballExplosion, Rainbow(Burst(kWhite)), 2)                                \
  X(collectableWaterLilyPool, Item("Collectable/MovableWaterlillyActive"), 2) \
  X(bigBombExplosionPool, BigBurst(kFire), 2)                                \
  X(colorBoxRed, Bits(Gem(CandyColor::Red)), 2)                              \
  X(colorBoxBlue, Bits(Gem(CandyColor::Blue)), 2)                            \
  X(colorBoxYellow, Bits(Gem(CandyColor::Yellow)), 2)                        \
  X(colorBoxOrange, Bits(Gem(CandyColor::Orange)), 2)                        \
  X(colorBoxPurple, Bits(Gem(CandyColor::Purple)), 2)                        \
  X(colorBoxGreen, Bits(Gem(CandyColor::Green)), 2)                          \
  X(colorBoxAllColors, Rainbow(Bits(kWhite)), 2)                             \
  X(keyPath, Bits(kStone), 2)                                                \
  X(keyPathKey, Sparkle(kGold), 2)                                           \
  X(keyPath2, Bits(kStone), 2)                                               \
  X(keyPath2Key, Bits(kStone), 2)                                            \
  X(connectedObs, Bits(kViolet), 2)                                          \
  X(connectedObsActive, Bits(kCrystal), 2)

// The second run takes the same X and V as the first, so one pair of definitions serves both.
// `V(syrupGeneratorParticlesPool, 4, SyrupGeneratorStep, 2)` stands for four pools, at indices 0
// to 3, each with the effect of its own index; multicolorBoxParticlesPool runs from 0 to 5. Each
// line but the last needs its closing backslash, and a `//` comment inside the run would swallow
// the entries after it, since lines are joined before comments are removed.
#define FX_POOL_FIELDS_AFTER_LISTS(X, V)                                     \
  X(multilayerExplosionPool, Bits(kShell), 2)                                \
  X(multilayer2ExplosionPool, Bits(kShell), 2)                               \
  X(multilayer3ExplosionPool, Bits(kShell), 2)                               \
  X(multilayerWithDrop1ExplosionPool, Bits(kTeal), 2)                        \
  X(multilayerWithDrop2ExplosionPool, Bits(kTeal), 2)                        \
  X(multilayerWithDrop3ExplosionPool, Bits(kTeal), 2)                        \
  X(newMultilayerExplosionPool, Bits(kViolet), 2)                            \
  X(newMultilayer2ExplosionPool, Bits(kViolet), 2)                           \
  X(newMultilayer3ExplosionPool, Bits(kViolet), 2)                           \
  X(bigBombPieceParticlesPool, Sparkle(kFire), 2)                            \
  X(bigBombPreExplosionEffect, Burst(kFire), 2)                              \
  V(syrupGeneratorParticlesPool, 4, SyrupGeneratorStep, 2)                   \
  X(syrupGeneratorActivationParticlesPool, BigBurst(kSyrup), 2)              \
  V(NMCollectableGeneratorParticlesPool, 4, NMCollectableGeneratorStep, 2)   \
  X(NMCollectableGeneratorActivationParticlesPool, BigBurst(kTeal), 2)       \
  X(fromNMCollectableGeneratorToCandy, Trail(kTeal), 3)                      \
  X(candyChangeToNMCollectableParticlesPool, Burst(kViolet), 3)              \
  V(LampGeneratorParticlesPool, 4, LampGeneratorStep, 2)                     \
  X(LampGeneratorActivationParticlesPool, BigBurst(kCherry), 2)              \
  X(fromLampGeneratorToCandy, Trail(kCherry), 3)                             \
  X(candyChangeToLampParticlesPool, Burst(kCherry), 3)                       \
  X(keyPathActivatePool, Sparkle(kGold), 2)                                  \
  X(multilayerBlockParticlesPool, Bits(kTeal), 2)                            \
  X(multilayerBlockParticles2Pool, Bits(kTeal), 2)                           \
  X(multilayerBlockParticles3Pool, Bits(kTeal), 2)                           \
  X(multilayerBlockParticles4Pool, Bits(kTeal), 2)                           \
  X(multilayerBlockParticles5Pool, Bits(kTeal), 2)                           \
  X(multilayerBlockParticles6Pool, Bits(kTeal), 2)                           \
  X(multilayerBlockParticles7Pool, Bits(kTeal), 2)                           \
  X(multilayerBlockLastParticlesPool, Bits(kTeal), 2)                        \
  X(rainbowTileGeneratorExplosionPool, Rainbow(Bits(kWhite)), 2)             \
  X(rainbowTileGeneratorActiveExplosionPool, Rainbow(Bits(kWhite)), 2)       \
  X(rainbowTileGeneratorActive2ExplosionPool, Rainbow(Bits(kWhite)), 2)      \
  X(rainbowTileGeneratorCharged, Rainbow(Glow(kWhite)), 2)                   \
  X(fromRainbowTileGeneratorToCandy, Rainbow(Trail(kWhite)), 3)              \
  X(rainbowTileGeneratorCreateRainbowUnderCandy, Rainbow(Sparkle(kWhite)), 3) \
  X(colorGeneratorExplosionPool, Rainbow(Bits(kWhite)), 2)                   \
  X(colorGeneratorActiveExplosionPool, Rainbow(Bits(kWhite)), 2)             \
  X(colorGeneratorActive2ExplosionPool, Rainbow(Bits(kWhite)), 2)            \
  X(colorGeneratorCharged, Glow(kFire), 2)                                   \
  X(fromColorGeneratorToCandy, Rainbow(Trail(kWhite)), 3)                    \
  X(colorGeneratorCreateRainbowUnderCandy, Rainbow(Sparkle(kWhite)), 3)      \
  X(linkedObsExplosion, Bits(kViolet), 2)                                    \
  X(linkedObs2Explosion, Bits(kViolet), 2)                                   \
  X(linkedObs3Explosion, Bits(kViolet), 2)                                   \
  X(linkedObs4Explosion, Bits(kViolet), 2)                                   \
  X(linkedObs5Explosion, Bits(kViolet), 2)                                   \
  X(layeredObstacleExposion, Bits(kWood), 2)                                 \
  X(layeredObstacle2Exposion, Bits(kWood), 2)                                \
  X(layeredObstacle3Exposion, Bits(kWood), 2)                                \
  X(layeredObstacle4Exposion, Bits(kWood), 2)                                \
  X(layeredObstacle5Exposion, Bits(kWood), 2)                                \
  X(layeredObstacle6Exposion, Bits(kWood), 2)                                \
  X(bombGemTimerExposion, BigBurst(kFire), 2)                                \
  X(movableRainbowTileGeneratorExplosion1, Rainbow(Bits(kWhite)), 2)         \
  X(movableRainbowTileGeneratorExplosion2, Rainbow(Bits(kWhite)), 2)         \
  X(movableRainbowTileGeneratorExplosion3, Rainbow(Bits(kWhite)), 2)         \
  V(multicolorBoxParticlesPool, 6, MultiColorBoxPart, 2)                     \
  X(multicolorBoxDestroyingPool, Rainbow(BigBurst(kWhite)), 2)               \
  X(overlayerExplosion, Bits(kIce), 2)                                       \
  X(overlayer2Explosion, Bits(kIce), 2)                                      \
  X(chainGeneratorParticlesPool, Bits(kSteel), 2)                            \
  X(chainGeneratorEndParticlesPool, Bits(kSteel), 2)                         \
  X(chainGeneratorGenerationParticlesPool, Sparkle(kSteel), 2)               \
  X(lollipopActivationExplosion, BigBurst(kPink), 2)                         \
  X(verticalProjectileExplosion, Streak(true, kGold), 2)                     \
  X(horizontalProjectileExplosion, Streak(false, kGold), 2)                  \
  X(bonusRushCounterParticles, Sparkle(kGold), 3)                            \
  X(itemsGeneratorDestroyableActivation, Burst(kGold), 2)

// The pools are components on child objects, and this class only refers to them. A field, a list
// entry and an entry of pools() can all refer to one and the same pool. Setting a field after the
// component has woken leaves the lists and pools() with the earlier pool, so treat the fields as
// fixed from then on.
class FxPool : public eng::Component {
 public:
// Only the field name survives the expansion: `X(spawnParticles, Sparkle(kGold), 4)` becomes
// `eng::Ref<ObjectPool> spawnParticles;`. The header therefore compiles without the effect
// functions and colours being declared, while an X that uses the kind needs them in scope.
#define FX_POOL_DECLARE(field, kind, size) eng::Ref<ObjectPool> field;
// The entry count is dropped as well, so the vector starts empty and its type does not hold it to
// the 4 or 6 of the table. Whoever fills it must add the pools in index order, as an entry's place
// selects its effect.
#define FX_POOL_DECLARE_ARRAY(field, entries, kindOf, size) std::vector<eng::Ref<ObjectPool>> field;
  // This run has no V line, but the second macro must still be passed because the table takes two
  // parameters.
  FX_POOL_FIELDS_BEFORE_LISTS(FX_POOL_DECLARE, FX_POOL_DECLARE_ARRAY)

  // Filled when the component wakes.
  std::vector<eng::Ref<ObjectPool>> candyExplosions;
  // Indexed by the number of the CollectableType. A kind without an effect keeps its place as a
  // null entry; leaving it out would shift every later kind to its neighbour's effect.
  std::vector<eng::Ref<ObjectPool>> collectableExposions;
  // Indexed by the number of the ElementType. A kind added to the enum needs an entry here, even a
  // null one, or GetElementExplosion throws for it.
  std::vector<eng::Ref<ObjectPool>> elementExplosions;
  // Indexed by the number of the SpecialBlockType. Building the pieces tells block numbers up to
  // 84 apart, so it takes at least 85 entries to answer for all of those.
  std::vector<eng::Ref<ObjectPool>> specialBlockExplosions;
  // Indexed by the number of the CandyColor. The table names the colours alphabetically, blue to
  // yellow, but the enum decides the index, whatever order the fields have.
  std::vector<eng::Ref<ObjectPool>> gemBombExplosions;
  // Indexed by colour too. These pools use Burst where the bomb gems use BigBurst in the same Gem
  // colour, so mixing up the two lists would show the right colour with the wrong burst.
  std::vector<eng::Ref<ObjectPool>> gemScarabsExplosions;

  // The two helper macros are undefined right after this, while the field tables stay defined for
  // files that include this header and need an expansion of their own.
  FX_POOL_FIELDS_AFTER_LISTS(FX_POOL_DECLARE, FX_POOL_DECLARE_ARRAY)
#undef FX_POOL_DECLARE
#undef FX_POOL_DECLARE_ARRAY

  // Each getter throws std::out_of_range, naming itself and the value, for a value outside its
  // list; an entry that has no effect gives null.
  ObjectPool* GetCandyExplosionPool(CandyColor color) const;
  // Before the component has woken the list is still empty, so every colour counts as outside it
  // and throws.
  ObjectPool* GetBombGemExplosionPool(CandyColor color) const;
  // The pool stays with its object in the tree: a caller may use the pointer while that object
  // lives, but must not delete it.
  ObjectPool* GetScarabGemExplosionPool(CandyColor color) const;
  // Horizontal takes the horizontal streak; any other direction the vertical one.
  ObjectPool* GetStripedCandyExplosionPool(StripeDirection direction) const;
  // Null is a normal answer here, so test the pointer before using it. With a list of 26 entries,
  // for example, 0 to 25 are answered, perhaps with null, and 26 throws.
  ObjectPool* GetCollectableExplosionPool(CollectableType type) const;
  ObjectPool* GetElementExplosion(ElementType type) const;
  // Stages such as LampActive2 are types of their own, so pass the type the block had when it was
  // hit; once it has changed stage, the same call picks another entry.
  ObjectPool* GetSpecialBlockExplosion(SpecialBlockType type) const;

  // The pool fields by name, in declaration order; an array field has `pools` set instead.
  struct Field {
    // The identifier exactly as the table spells it, so layeredObstacleExposion is looked up in
    // that spelling. BuildFxPool names the child object after the field too, so a rename changes
    // both the lookup text and the object.
    std::string_view name;
    // A pointer to member holds no pool itself: one entry serves every FxPool, and
    // `fx.*field.pool` reads the pool of a given one. Test it first, since applying a null member
    // pointer is undefined behaviour.
    eng::Ref<ObjectPool> FxPool::*pool = nullptr;
    // Set for the four array fields, which stand for 4 + 4 + 4 + 6 = 18 pools by the table. A loop
    // that looks only at `pool` passes over all of them.
    std::vector<eng::Ref<ObjectPool>> FxPool::*pools = nullptr;
  };
  // Static, so the table can be walked before any FxPool exists. The span does not own the entries
  // it shows.
  static std::span<const Field> Fields();
  // The pool of the single-pool field of that name; null when there is none or it is not set.
  ObjectPool* PoolByName(std::string_view name) const;

  // Every pool under this object, in the order of the object tree, found when the component
  // wakes: the pools never change afterwards.
  const std::vector<eng::Ref<ObjectPool>>& pools() const { return pools_; }

 protected:
  // Every field and child pool must be in place by now, because the lists and pools_ are drawn up
  // here and not again.
  void Awake() override;

 private:
  // Gathered from the object tree and not from the fields, so it includes the child pools of the
  // array fields, and would also include a pool under this object that no field refers to.
  std::vector<eng::Ref<ObjectPool>> pools_;
};

// Builds the effect pools: an object "FxPool" under `parent` (the scene root when null) with one
// child object per field, named after it, carrying an ObjectPool of that effect (an array field's
// object holds one child pool per entry: "<field>0", "<field>1", ...), and the FxPool component on
// it with every field set before it wakes. The pools are not initialised.
FxPool* BuildFxPool(eng::GameObject* parent = nullptr);
