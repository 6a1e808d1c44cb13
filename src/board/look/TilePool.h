/*
 * Declares the component that holds the piece pools, together with the macro table that drives it.
 * TILE_POOL_FIELDS is expanded three times: here into the member fields, in Fields() into their
 * names, and in BuildTilePool into the child objects with their templates and initial sizes. A new
 * pool therefore starts with one entry in the macro. If its kind is numbered by an enum, it also
 * needs a row in the matching table of TilePool.cpp, or its getter will not find it. BuildTilePool
 * sets the fields, Awake derives the lists from them, and only then do the getters work.
 */
#pragma once
// The pools of the board's pieces: one ObjectPool per piece kind and colour, each on a child object
// of the tile pool's object. When the component wakes it arranges the pools of the numbered kinds
// in lists indexed by colour, SpecialBlockType and CollectableType; the other pools are read by
// name. The lists never change afterwards.

#include <span>
#include <string_view>
#include <vector>

#include "board/model/Enums.h"
#include "board/look/PieceTemplates.h"
#include "engine/core/GameObject.h"
#include "framework/ObjectPool.h"

// Every pool field, in declaration order: X(field, piece kind, initial size). The kinds are the
// pieces:: functions of PieceTemplates.h; the set-up builds each pool from its entry.
#define TILE_POOL_FIELDS(X)                                                         \
  X(blueCandyPool, Candy(CandyColor::Blue), 20)                                     \
  X(greenCandyPool, Candy(CandyColor::Green), 20)                                   \
  X(orangeCandyPool, Candy(CandyColor::Orange), 20)                                 \
  X(purpleCandyPool, Candy(CandyColor::Purple), 20)                                 \
  X(redCandyPool, Candy(CandyColor::Red), 20)                                       \
  X(yellowCandyPool, Candy(CandyColor::Yellow), 20)                                 \
  X(blueBombGemPool, BombGem(CandyColor::Blue), 1)                                  \
  X(greenBombGemPool, BombGem(CandyColor::Green), 1)                                \
  X(orangeBombGemPool, BombGem(CandyColor::Orange), 1)                              \
  X(purpleBombGemPool, BombGem(CandyColor::Purple), 1)                              \
  X(redBombGemPool, BombGem(CandyColor::Red), 1)                                    \
  X(yellowBombGemPool, BombGem(CandyColor::Yellow), 1)                              \
  X(blueScarabGemPool, Scarab(CandyColor::Blue), 1)                                 \
  X(greenScarabGemPool, Scarab(CandyColor::Green), 1)                               \
  X(orangeScarabGemPool, Scarab(CandyColor::Orange), 1)                             \
  X(purpleScarabGemPool, Scarab(CandyColor::Purple), 1)                             \
  X(redScarabGemPool, Scarab(CandyColor::Red), 1)                                   \
  X(yellowScarabGemPool, Scarab(CandyColor::Yellow), 1)                             \
  X(blueCandyFromLampPool, CandyFromLamp(CandyColor::Blue), 1)                      \
  X(greenCandyFromLampPool, CandyFromLamp(CandyColor::Green), 1)                    \
  X(orangeCandyFromLampPool, CandyFromLamp(CandyColor::Orange), 1)                  \
  X(purpleCandyFromLampPool, CandyFromLamp(CandyColor::Purple), 1)                  \
  X(redCandyFromLampPool, CandyFromLamp(CandyColor::Red), 1)                        \
  X(yellowCandyFromLampPool, CandyFromLamp(CandyColor::Yellow), 1)                  \
  X(blueHorizontalStripedCandyPool, Striped(StripeDirection::Horizontal, CandyColor::Blue), 3)     \
  X(greenHorizontalStripedCandyPool, Striped(StripeDirection::Horizontal, CandyColor::Green), 3)   \
  X(orangeHorizontalStripedCandyPool, Striped(StripeDirection::Horizontal, CandyColor::Orange), 3) \
  X(purpleHorizontalStripedCandyPool, Striped(StripeDirection::Horizontal, CandyColor::Purple), 3) \
  X(redHorizontalStripedCandyPool, Striped(StripeDirection::Horizontal, CandyColor::Red), 3)       \
  X(yellowHorizontalStripedCandyPool, Striped(StripeDirection::Horizontal, CandyColor::Yellow), 3) \
  X(blueVerticalStripedCandyPool, Striped(StripeDirection::Vertical, CandyColor::Blue), 3)         \
  X(greenVerticalStripedCandyPool, Striped(StripeDirection::Vertical, CandyColor::Green), 3)       \
  X(orangeVerticalStripedCandyPool, Striped(StripeDirection::Vertical, CandyColor::Orange), 3)     \
  X(purpleVerticalStripedCandyPool, Striped(StripeDirection::Vertical, CandyColor::Purple), 3)     \
  X(redVerticalStripedCandyPool, Striped(StripeDirection::Vertical, CandyColor::Red), 3)           \
  X(yellowVerticalStripedCandyPool, Striped(StripeDirection::Vertical, CandyColor::Yellow), 3)     \
  X(blueWrappedCandyPool, Wrapped(CandyColor::Blue), 2)                             \
  X(greenWrappedCandyPool, Wrapped(CandyColor::Green), 2)                           \
  X(orangeWrappedCandyPool, Wrapped(CandyColor::Orange), 2)                         \
  X(purpleWrappedCandyPool, Wrapped(CandyColor::Purple), 2)                         \
  X(redWrappedCandyPool, Wrapped(CandyColor::Red), 2)                               \
  X(yellowWrappedCandyPool, Wrapped(CandyColor::Yellow), 2)                         \
  X(marshmallowPool, Block(SpecialBlockType::Marshmallow), 4)                       \
  X(marshmallow2Pool, Block(SpecialBlockType::Marshmallow2), 2)                     \
  X(marshmallow3Pool, Block(SpecialBlockType::Marshmallow3), 2)                     \
  X(marshmallow4Pool, Block(SpecialBlockType::Marshmallow4), 2)                     \
  X(linkedObsPool, Block(SpecialBlockType::LinkedObs), 2)                           \
  X(linkedObs2Pool, Block(SpecialBlockType::LinkedObsLayer2), 1)                    \
  X(linkedObs3Pool, Block(SpecialBlockType::LinkedObsLayer3), 1)                    \
  X(linkedObs4Pool, Block(SpecialBlockType::LinkedObsLayer4), 1)                    \
  X(linkedObs5Pool, Block(SpecialBlockType::LinkedObsLayer5), 1)                    \
  X(lampPool, Block(SpecialBlockType::Lamp), 1)                                     \
  X(lampActivePool, Block(SpecialBlockType::LampActive), 1)                         \
  X(lampActive2Pool, Block(SpecialBlockType::LampActive2), 1)                       \
  X(waterLilyPool, Block(SpecialBlockType::WaterLily), 2)                           \
  X(waterLilyActivePool, Block(SpecialBlockType::WaterLilyActive), 2)               \
  X(unbreakableCollection, BlockCell(), 4)                                          \
  X(unbreakableCollectionBluePool, BlockParent(SpecialBlockType::UnbreakableCollectionBlue), 0)     \
  X(unbreakableCollectionGreenPool, BlockParent(SpecialBlockType::UnbreakableCollectionGreen), 0)   \
  X(unbreakableCollectionOrangePool, BlockParent(SpecialBlockType::UnbreakableCollectionOrange), 0) \
  X(unbreakableCollectionPurplePool, BlockParent(SpecialBlockType::UnbreakableCollectionPurple), 0) \
  X(unbreakableCollectionRedPool, BlockParent(SpecialBlockType::UnbreakableCollectionRed), 0)       \
  X(unbreakableCollectionYellowPool, BlockParent(SpecialBlockType::UnbreakableCollectionYellow), 0) \
  X(bonusGenerator, Block(SpecialBlockType::BonusGenerator), 1)                     \
  X(bonusGeneratorActivated, Block(SpecialBlockType::BonusGeneratorActivated), 1)   \
  X(bonusGeneratorActivated2, Block(SpecialBlockType::BonusGeneratorActivated2), 1) \
  X(bonusBombGenerator, Block(SpecialBlockType::BonusBombGenerator), 1)             \
  X(bonusBombGeneratorActivated, Block(SpecialBlockType::BonusBombGeneratorActivated), 1)       \
  X(bonusBombGeneratorActivated2, Block(SpecialBlockType::BonusBombGeneratorActivated2), 1)     \
  X(bonusDoubleGenerator, Block(SpecialBlockType::BonusDoubleGenerator), 1)                     \
  X(bonusDoubleGeneratorActivated, Block(SpecialBlockType::BonusDoubleGeneratorActivated), 1)   \
  X(bonusDoubleGeneratorActivated2, Block(SpecialBlockType::BonusDoubleGeneratorActivated2), 1) \
  X(coloredBoxRedPool, Block(SpecialBlockType::ColorBoxRed), 1)                     \
  X(coloredBoxRed2Pool, Block(SpecialBlockType::ColorBoxRed2), 1)                   \
  X(coloredBoxBluePool, Block(SpecialBlockType::ColorBoxBlue), 1)                   \
  X(coloredBoxBlue2Pool, Block(SpecialBlockType::ColorBoxBlue2), 1)                 \
  X(coloredBoxGreenPool, Block(SpecialBlockType::ColorBoxGreen), 1)                 \
  X(coloredBoxGreen2Pool, Block(SpecialBlockType::ColorBoxGreen2), 1)               \
  X(coloredBoxYellowPool, Block(SpecialBlockType::ColorBoxYellow), 1)               \
  X(coloredBoxYellow2Pool, Block(SpecialBlockType::ColorBoxYellow2), 1)             \
  X(coloredBoxPurplePool, Block(SpecialBlockType::ColorBoxPurple), 1)               \
  X(coloredBoxPurple2Pool, Block(SpecialBlockType::ColorBoxPurple2), 1)             \
  X(coloredBoxOrangePool, Block(SpecialBlockType::ColorBoxOrange), 1)               \
  X(coloredBoxOrange2Pool, Block(SpecialBlockType::ColorBoxOrange2), 1)             \
  X(keyPathPool, Block(SpecialBlockType::KeyPath), 2)                               \
  X(keyPathKeyPool, Block(SpecialBlockType::KeyPathKey), 1)                         \
  X(keyPath2Pool, Block(SpecialBlockType::KeyPath2), 1)                             \
  X(keyPath2KeyPool, Block(SpecialBlockType::KeyPath2Key), 1)                       \
  X(connectedObsPool, Block(SpecialBlockType::ConnectedObs), 2)                     \
  X(connectedObsActivePool, Block(SpecialBlockType::ConnectedObsActive), 2)         \
  X(honeycombPool, Block(SpecialBlockType::Honeycomb), 2)                           \
  X(honeycomb2Pool, Block(SpecialBlockType::Honeycomb2), 1)                         \
  X(honeycomb3Pool, Block(SpecialBlockType::Honeycomb3), 1)                         \
  X(honeycomb4Pool, Block(SpecialBlockType::Honeycomb4), 1)                         \
  X(honeycomb2AltPool, Block(SpecialBlockType::Honeycomb2Alt), 1)                   \
  X(multilayerCollectablePool1, Collectable(CollectableType::MultilayerCollectableLayer1), 1)               \
  X(multilayerCollectablePool2, Collectable(CollectableType::MultilayerCollectableLayer2), 1)               \
  X(multilayerCollectablePool3, Collectable(CollectableType::MultilayerCollectableLayer3), 1)               \
  X(newMultilayerCollectablePool1, Collectable(CollectableType::NewMultilayerCollectableLayer1), 1)         \
  X(newMultilayerCollectablePool2, Collectable(CollectableType::NewMultilayerCollectableLayer2), 1)         \
  X(newMultilayerCollectablePool3, Collectable(CollectableType::NewMultilayerCollectableLayer3), 1)         \
  X(multilayerCollectableWithDropPool1, Collectable(CollectableType::MultilayerCollectableWithDropLayer1), 1) \
  X(multilayerCollectableWithDropPool2, Collectable(CollectableType::MultilayerCollectableWithDropLayer2), 1) \
  X(multilayerCollectableWithDropPool3, Collectable(CollectableType::MultilayerCollectableWithDropLayer3), 1) \
  X(movableRainbowTileGeneratorPool1, Collectable(CollectableType::MovableRainbowTileGeneratorLayer1), 1)   \
  X(movableRainbowTileGeneratorPool2, Collectable(CollectableType::MovableRainbowTileGeneratorLayer2), 1)   \
  X(movableRainbowTileGeneratorPool3, Collectable(CollectableType::MovableRainbowTileGeneratorLayer3), 1)   \
  X(multilayerBlockPool, Block(SpecialBlockType::MultilayerBlock), 1)               \
  X(multilayerBlockPool2, Block(SpecialBlockType::MultilayerBlock2), 1)             \
  X(multilayerBlockPool3, Block(SpecialBlockType::MultilayerBlock3), 1)             \
  X(multilayerBlockPool4, Block(SpecialBlockType::MultilayerBlock4), 1)             \
  X(multilayerBlockPool5, Block(SpecialBlockType::MultilayerBlock5), 1)             \
  X(multilayerBlockPool6, Block(SpecialBlockType::MultilayerBlock6), 1)             \
  X(multilayerBlockPool7, Block(SpecialBlockType::MultilayerBlock7), 1)             \
  X(multilayerBlockPool8, Block(SpecialBlockType::MultilayerBlock8), 1)             \
  X(rainbowTileGeneratorPool, Block(SpecialBlockType::RainbowTileGenerator), 1)                 \
  X(rainbowTileGeneratorActivePool, Block(SpecialBlockType::RainbowTileGeneratorActive), 1)     \
  X(rainbowTileGeneratorActive2Pool, Block(SpecialBlockType::RainbowTileGeneratorActive2), 1)   \
  X(RainbowTileGeneratorDisablePool, Block(SpecialBlockType::RainbowTileGeneratorDisable), 1)   \
  X(movableWaterlillyPool, Collectable(CollectableType::MovableWaterlilly), 1)                  \
  X(movableWaterlillyActivePool, Collectable(CollectableType::MovableWaterlillyActive), 1)      \
  X(switchableDropPool, Collectable(CollectableType::SwitchableDrop), 1)                        \
  X(switchableDropActivePool, Collectable(CollectableType::SwitchableDropActive), 1)            \
  X(rainbowTile1Pool, Element(ElementType::RainbowTile1), 2)                        \
  X(rainbowTile2Pool, Element(ElementType::RainbowTile2), 2)                        \
  X(colorGeneratorPool, Block(SpecialBlockType::ColorGenerator), 1)                 \
  X(colorGeneratorActivePool, Block(SpecialBlockType::ColorGeneratorActive), 1)     \
  X(colorGeneratorActive2Pool, Block(SpecialBlockType::ColorGeneratorActive2), 1)   \
  X(colorGeneratorDisablePool, Block(SpecialBlockType::ColorGeneratorDisable), 1)   \
  X(icePool, Element(ElementType::Ice), 4)                                          \
  X(ice2Pool, Element(ElementType::Ice2), 4)                                        \
  X(syrup1Pool, Element(ElementType::Syrup1), 2)                                    \
  X(syrup2Pool, Element(ElementType::Syrup2), 2)                                    \
  X(transporterClockwise, Element(ElementType::TransporterClockwise), 2)            \
  X(transporterAnticlockwise, Element(ElementType::TransporterAnticlockwise), 2)    \
  X(layeredObstaclePool, Block(SpecialBlockType::LayeredObstacle), 1)               \
  X(layeredObstacle2Pool, Block(SpecialBlockType::LayeredObstacle2), 1)             \
  X(layeredObstacle3Pool, Block(SpecialBlockType::LayeredObstacle3), 1)             \
  X(layeredObstacle4Pool, Block(SpecialBlockType::LayeredObstacle4), 1)             \
  X(layeredObstacle5Pool, Block(SpecialBlockType::LayeredObstacle5), 1)             \
  X(layeredObstacle6Pool, Block(SpecialBlockType::LayeredObstacle6), 1)             \
  X(chocolatePool, Block(SpecialBlockType::Chocolate), 4)                           \
  X(unbreakablePool, Block(SpecialBlockType::Unbreakable), 2)                       \
  X(itemsGeneratorPool, Block(SpecialBlockType::ItemsGenerator), 1)                 \
  X(gemGeneratorPool, Block(SpecialBlockType::GemGenerator), 1)                     \
  X(bigBombBoxPool, BlockParent(SpecialBlockType::BigBombBox), 0)                   \
  X(itemsGeneratorDestroyablePool, Block(SpecialBlockType::ItemsGeneratorDestroyable), 1)       \
  X(syrupGeneratorPool, BlockParent(SpecialBlockType::SyrupGenerator), 0)           \
  X(NMCollectableGeneratorPool, BlockParent(SpecialBlockType::NMCollectableGenerator), 0)       \
  X(lampGeneratorPool, BlockParent(SpecialBlockType::LampGenerator), 0)             \
  X(cherryPool, Collectable(CollectableType::Cherry), 2)                            \
  X(watermelonPool, Collectable(CollectableType::Watermelon), 2)                    \
  X(ballPool, Collectable(CollectableType::Ball), 2)                                \
  X(lightBgTilePool, Background(true), 41)                                          \
  X(darkBgTilePool, Background(false), 41)                                          \
  X(colorBombCandyPool, ColorBomb(), 2)                                             \
  X(honeyPool, Element(ElementType::Honey), 2)                                      \
  X(poisonedIcePool, Element(ElementType::PoisonedIce), 2)                          \
  X(multiColorBoxPool, BlockParent(SpecialBlockType::MultiColorBox), 0)             \
  X(overlayerPool, Element(ElementType::Overlayer1), 2)                             \
  X(overlayer2Pool, Element(ElementType::Overlayer2), 2)                            \
  X(colorfulDropNeutral, Collectable(CollectableType::ColorfulDropNeutral), 1)      \
  X(colorfulDropRed, Collectable(CollectableType::ColorfulDropRed), 1)              \
  X(colorfulDropBlue, Collectable(CollectableType::ColorfulDropBlue), 1)            \
  X(colorfulDropGreen, Collectable(CollectableType::ColorfulDropGreen), 1)          \
  X(colorfulDropOrange, Collectable(CollectableType::ColorfulDropOrange), 1)        \
  X(colorfulDropPurple, Collectable(CollectableType::ColorfulDropPurple), 1)        \
  X(colorfulDropYellow, Collectable(CollectableType::ColorfulDropYellow), 1)        \
  X(chainGenerator, Block(SpecialBlockType::ChainGenerator), 1)                     \
  X(chainGeneratorEnd, Block(SpecialBlockType::ChainGeneratorEnd), 1)               \
  X(chainGeneratorHorizontal, Block(SpecialBlockType::ChainGeneratorHorizontal), 1) \
  X(chainGeneratorEndHorizontal, Block(SpecialBlockType::ChainGeneratorEndHorizontal), 1)

// Holds the same pools in three forms: one named field per pool, lists indexed by enum value, and
// pools_ with everything found in the object tree. The fields are the source of the lists; pools_
// is gathered separately from the tree. Pieces themselves are not handled here: the getters return
// the ObjectPool, and the caller takes objects from it.
class TilePool : public eng::Component {
 public:
// Uses only the field name of each entry; the piece kind and the size matter to BuildTilePool
// alone. The kind may contain commas, as in Striped(StripeDirection::Horizontal,
// CandyColor::Blue), because its brackets keep it a single macro argument.
#define TILE_POOL_DECLARE(field, kind, size) eng::Ref<ObjectPool> field;
  // Expands to one public reference per entry, in macro order. Some of these pools appear in no
  // list and are reached through the field or PoolByName: the two background shades, the colour
  // bomb and the floor elements such as icePool, honeyPool and syrup1Pool. Renaming an entry also
  // changes the name PoolByName accepts and the name of the child object, while the tables in
  // TilePool.cpp stop compiling until they follow.
  TILE_POOL_FIELDS(TILE_POOL_DECLARE)
#undef TILE_POOL_DECLARE

  // Filled when the component wakes.
  std::vector<eng::Ref<ObjectPool>> candies;
  // One entry per colour, in the same order as candies: blue at 0, green 1, orange 2, purple 3,
  // red 4, yellow 5. The other lists read by colour follow this order too, so a colour has the
  // same index in each of them.
  std::vector<eng::Ref<ObjectPool>> candiesFromLamp;
  // Read by GetStripedCandyPool when the direction is Horizontal. It runs parallel to
  // verticalStripedCandies: index 4 is the red candy in both, and only the stripes differ.
  std::vector<eng::Ref<ObjectPool>> horizontalStripedCandies;
  std::vector<eng::Ref<ObjectPool>> verticalStripedCandies;
  std::vector<eng::Ref<ObjectPool>> wrappedCandies;
  // Pictures of the 2x2 blocks, eleven entries with a numbering of their own: 0 to 5 the coloured
  // collections, 6 the big bomb box, 7 the syrup generator, 8 the NMCollectable generator, 9 the
  // lamp generator, 10 the multi-colour box. Do not index it with a SpecialBlockType:
  // LampGenerator is 65 there but 9 here. GetUnbreakableCollectionPool does the translation. The
  // similarly named field unbreakableCollection is something else, the pool of the invisible
  // cells.
  std::vector<eng::Ref<ObjectPool>> unbreakableCollections;
  // Indexed by CandyColor, like candies. Its pools start with a size of 1, against 20 for the
  // plain candies.
  std::vector<eng::Ref<ObjectPool>> bombGems;
  std::vector<eng::Ref<ObjectPool>> scarabsGems;
  // Indexed by SpecialBlockType, 89 entries. Values do not map one to one to pools: the eleven 2x2
  // kinds all refer to unbreakableCollection, and entry 46 (ColorBoxAllColors) is empty. Code that
  // walks this list must expect both the repeats and the gap; to visit each pool once, use
  // Fields() or pools().
  std::vector<eng::Ref<ObjectPool>> specialBlocks;
  // Indexed by CollectableType, 26 entries, each with a pool of its own. The coloured drops have
  // their own order here, neutral, red, blue, green, orange, purple, yellow at 17 to 23, so a
  // CandyColor cannot be added to 17 to find one: blue is 0 as a candy colour but 19 in this list.
  std::vector<eng::Ref<ObjectPool>> collectables;

  // Each getter throws std::out_of_range, naming itself and the value, for a value outside its
  // list; an entry that has no pool gives null.
  ObjectPool* GetCandyPool(CandyColor color) const;
  // Like the other colour getters, a plain lookup in its list by the colour's value, without
  // creating or taking a piece. Calling it before the component wakes throws for every colour,
  // since the list is still empty then.
  ObjectPool* GetBombGemPool(CandyColor color) const;
  ObjectPool* GetScarabGemPool(CandyColor color) const;
  ObjectPool* GetCandyFromLampPool(CandyColor color) const;
  // Wrapped candies have one pool per colour and no direction, unlike the striped ones below,
  // which need both to find their pool.
  ObjectPool* GetWrappedCandyPool(CandyColor color) const;
  // Horizontal takes the horizontal pools; any other direction the vertical ones.
  ObjectPool* GetStripedCandyPool(StripeDirection direction, CandyColor color) const;
  // Callers must be ready for null, which ColorBoxAllColors gives. For a 2x2 kind the result is
  // the pool of its invisible one-cell pieces, and a whole block takes two lookups: four cells
  // from this pool and one picture from GetUnbreakableCollectionPool. For UnbreakableCollectionRed
  // that means unbreakableCollection here and unbreakableCollectionRedPool there.
  ObjectPool* GetSpecialBlockPool(SpecialBlockType type) const;
  // Each layer or state of a collectable is a type of its own with its own pool: SwitchableDrop
  // leads to switchableDropPool and SwitchableDropActive to switchableDropActivePool. Moving a
  // piece to its next state thus means asking for another pool.
  ObjectPool* GetCollectablePool(CollectableType type) const;
  // The picture of a 2x2 block: only the eleven 2x2 kinds have one; any other type throws.
  ObjectPool* GetUnbreakableCollectionPool(SpecialBlockType type) const;

  // The pool fields by name, in declaration order.
  struct Field {
    // Points at a string literal made from the field's identifier, so it stays valid for the whole
    // run. It is also the name BuildTilePool gives the child object that carries the pool.
    std::string_view name;
    // A pointer to the member, not to a pool: it says which field is meant and yields a pool only
    // together with a TilePool object, as in tiles->*field.pool. That is why a single table serves
    // every TilePool, and why the reference it leads to can still be empty.
    eng::Ref<ObjectPool> TilePool::*pool;
  };
  // Needs no TilePool object, since the table describes the class rather than one instance. The
  // lists, such as candies, are not part of it, so PoolByName finds "unbreakableCollection" but
  // not "unbreakableCollections".
  static std::span<const Field> Fields();
  // The pool of the field of that name; null when no field has that name or it is not set.
  ObjectPool* PoolByName(std::string_view name) const;

  // Every pool under this object, in the order of the object tree, found when the component
  // wakes: the pools never change afterwards.
  const std::vector<eng::Ref<ObjectPool>>& pools() const { return pools_; }

 protected:
  // Fills the ten lists from the fields and pools_ from the object tree. It clears each list
  // before filling it, so running it again would rebuild the lists rather than append to them. An
  // override in a derived class has to call this one, or the lists stay empty and the getters that
  // read them throw.
  void Awake() override;

 private:
  // Assigned only in Awake, from the pools under this component's object. A pool attached to the
  // tree afterwards is not in it, and before waking it is empty. It comes from the tree and not
  // from the fields, so a pool placed under the object without a field of its own is included as
  // well. Being private, it can be read from outside only through pools(), which returns a const
  // reference and makes no copy.
  std::vector<eng::Ref<ObjectPool>> pools_;
};

// Builds the tile pools: an object "TilePool" under `parent` (the scene root when null) with one
// child object per field, named after it, carrying an ObjectPool of that kind of piece, and the
// TilePool component on it with every field set before it wakes. The pools are not initialised.
TilePool* BuildTilePool(eng::GameObject* parent = nullptr);
