/*
 * Gives the board, shop and analytics code one numbering and one spelling for their kinds. Each
 * enum is followed by an array that pairs its members with their names, and by a DescribeEnum
 * overload that hands out the type name together with that array. The `using` lets including files
 * call NameOf without the namespace, as the 2x2 block check does in its messages. The compiler
 * does not compare an enum with its array, so a new member needs its row added by hand. Numbers
 * and names that data already uses must stay as they are.
 */
#pragma once
// The game's shared enums. Their numbers are the ones used in level files, stored keys and
// analytics; resources write them by member name. Each enum carries its name table for the record
// reader and for NameOf (logs, analytics).

#include "engine/json/EnumNames.h"

using eng::NameOf;

// The six gem colours.
enum class CandyColor { Blue = 0, Green = 1, Orange = 2, Purple = 3, Red = 4, Yellow = 5 };
// `inline` makes all files that include this header share one array instead of holding a copy
// each. The names are plain strings, so renaming an enumerator does not change them, and changing
// a string changes what resources have to write.
inline constexpr eng::EnumMember<CandyColor> kCandyColorMembers[] = {
    {CandyColor::Blue, "Blue"},
    {CandyColor::Green, "Green"},
    {CandyColor::Orange, "Orange"},
    {CandyColor::Purple, "Purple"},
    {CandyColor::Red, "Red"},
    {CandyColor::Yellow, "Yellow"},
};
// The parameter has no name because only its type matters: it selects the overload, and
// CandyColor::Red and CandyColor::Blue get the same table. The type name is written out by hand
// and has to follow a rename of the enum.
constexpr eng::EnumTable<CandyColor> DescribeEnum(CandyColor) { return {"CandyColor", kCandyColorMembers}; }

// A plain candy cell of a level; 0 to 5 equal the CandyColor of the same number, RandomCandy draws
// the colour at level start.
enum class CandyType {
  BlueCandy = 0,
  GreenCandy = 1,
  OrangeCandy = 2,
  PurpleCandy = 3,
  RedCandy = 4,
  YellowCandy = 5,
  // The one value without a CandyColor of the same number: casting 6 to CandyColor gives a value
  // that none of its members has, so the colour must be drawn before any such cast.
  RandomCandy = 6,
};
// These names carry the "Candy" suffix that the CandyColor names lack, so "Blue" and "BlueCandy"
// are not interchangeable in a resource even though both stand for number 0.
inline constexpr eng::EnumMember<CandyType> kCandyTypeMembers[] = {
    {CandyType::BlueCandy, "BlueCandy"},
    {CandyType::GreenCandy, "GreenCandy"},
    {CandyType::OrangeCandy, "OrangeCandy"},
    {CandyType::PurpleCandy, "PurpleCandy"},
    {CandyType::RedCandy, "RedCandy"},
    {CandyType::YellowCandy, "YellowCandy"},
    {CandyType::RandomCandy, "RandomCandy"},
};
constexpr eng::EnumTable<CandyType> DescribeEnum(CandyType) { return {"CandyType", kCandyTypeMembers}; }

// Striped (horizontal c, vertical 6 + c) and wrapped (12 + c) candies of colour c, and the colour
// bomb. The colour of a member below 18 is its number modulo 6.
enum class SpecialCandyType {
  // The first block of six, in CandyColor order. Dividing by 6 tells the shape and the remainder
  // the colour: 4 / 6 = 0 is horizontal and 4 % 6 = 4 is Red.
  BlueCandyHorizontalStriped = 0,
  GreenCandyHorizontalStriped = 1,
  OrangeCandyHorizontalStriped = 2,
  PurpleCandyHorizontalStriped = 3,
  RedCandyHorizontalStriped = 4,
  YellowCandyHorizontalStriped = 5,
  // Second block: 9 / 6 = 1 is vertical and 9 % 6 = 3 is Purple. A seventh colour could not be
  // added without renumbering this block and the next.
  BlueCandyVerticalStriped = 6,
  GreenCandyVerticalStriped = 7,
  OrangeCandyVerticalStriped = 8,
  PurpleCandyVerticalStriped = 9,
  RedCandyVerticalStriped = 10,
  YellowCandyVerticalStriped = 11,
  // Third block: 16 / 6 = 2 is wrapped and 16 % 6 = 4 is Red.
  BlueCandyWrapped = 12,
  GreenCandyWrapped = 13,
  OrangeCandyWrapped = 14,
  PurpleCandyWrapped = 15,
  RedCandyWrapped = 16,
  YellowCandyWrapped = 17,
  // Has no colour and must be tested for before the modulo is taken: 18 % 6 = 0 would pass for
  // Blue.
  ColorBomb = 18,
};
// The names spell out colour and shape in full, so a resource names a striped candy by one word
// such as "RedCandyVerticalStriped", not by a colour and a direction.
inline constexpr eng::EnumMember<SpecialCandyType> kSpecialCandyTypeMembers[] = {
    {SpecialCandyType::BlueCandyHorizontalStriped, "BlueCandyHorizontalStriped"},
    {SpecialCandyType::GreenCandyHorizontalStriped, "GreenCandyHorizontalStriped"},
    {SpecialCandyType::OrangeCandyHorizontalStriped, "OrangeCandyHorizontalStriped"},
    {SpecialCandyType::PurpleCandyHorizontalStriped, "PurpleCandyHorizontalStriped"},
    {SpecialCandyType::RedCandyHorizontalStriped, "RedCandyHorizontalStriped"},
    {SpecialCandyType::YellowCandyHorizontalStriped, "YellowCandyHorizontalStriped"},
    {SpecialCandyType::BlueCandyVerticalStriped, "BlueCandyVerticalStriped"},
    {SpecialCandyType::GreenCandyVerticalStriped, "GreenCandyVerticalStriped"},
    {SpecialCandyType::OrangeCandyVerticalStriped, "OrangeCandyVerticalStriped"},
    {SpecialCandyType::PurpleCandyVerticalStriped, "PurpleCandyVerticalStriped"},
    {SpecialCandyType::RedCandyVerticalStriped, "RedCandyVerticalStriped"},
    {SpecialCandyType::YellowCandyVerticalStriped, "YellowCandyVerticalStriped"},
    {SpecialCandyType::BlueCandyWrapped, "BlueCandyWrapped"},
    {SpecialCandyType::GreenCandyWrapped, "GreenCandyWrapped"},
    {SpecialCandyType::OrangeCandyWrapped, "OrangeCandyWrapped"},
    {SpecialCandyType::PurpleCandyWrapped, "PurpleCandyWrapped"},
    {SpecialCandyType::RedCandyWrapped, "RedCandyWrapped"},
    {SpecialCandyType::YellowCandyWrapped, "YellowCandyWrapped"},
    {SpecialCandyType::ColorBomb, "ColorBomb"},
};
constexpr eng::EnumTable<SpecialCandyType> DescribeEnum(SpecialCandyType) { return {"SpecialCandyType", kSpecialCandyTypeMembers}; }

// Blocks and obstacles of the board. The unbreakable collections run Red, Green, Yellow, Blue,
// Orange, Purple (not CandyColor order); MultilayerBlock8 stands after the rainbow generators.
enum class SpecialBlockType {
  // Number 0 is also what `SpecialBlockType type{}` starts with, as in the 2x2 block code, so a
  // Marshmallow there means something only after Block2x2Type has returned true.
  Marshmallow = 0,
  Chocolate = 1,
  // BlockSquare starts with this kind as its default, although 2 lies outside the kinds that
  // Is2x2Kind accepts; a found square always has its type set from the cell.
  Unbreakable = 2,
  // The numbered marshmallows do not follow on from Marshmallow, since Chocolate and Unbreakable
  // stand between: from here on the number is the suffix plus one, so Marshmallow4 is 5.
  Marshmallow2 = 3,
  Marshmallow3 = 4,
  Marshmallow4 = 5,
  // Here the active form directly follows the resting one, and the lamp below has two active
  // forms, 9 and 10.
  WaterLily = 6,
  WaterLilyActive = 7,
  Lamp = 8,
  LampActive = 9,
  LampActive2 = 10,
  // Its destroyable counterpart is not a neighbour but stands at 82, so a test for item generators
  // has to name both.
  ItemsGenerator = 11,
  GemGenerator = 12,
  // The honeycombs run the other way from the marshmallows: the suffix falls as the number rises.
  // 17 minus the number gives it, so 13 is Honeycomb4 and 16 the plain Honeycomb.
  Honeycomb4 = 13,
  Honeycomb3 = 14,
  Honeycomb2 = 15,
  Honeycomb = 16,
  // Breaks the countdown: 17 - 17 = 0, though the name says 2. It needs a case of its own wherever
  // the suffix is worked out from the number.
  Honeycomb2Alt = 17,
  // Start of the range that Is2x2Kind tests. Subtracting 18 does not give a CandyColor: Red comes
  // out as 0, which is Blue there, and Purple as 5, which is Yellow. Only Green, 19 - 18 = 1,
  // agrees.
  UnbreakableCollectionRed = 18,
  UnbreakableCollectionGreen = 19,
  UnbreakableCollectionYellow = 20,
  UnbreakableCollectionBlue = 21,
  UnbreakableCollectionOrange = 22,
  UnbreakableCollectionPurple = 23,
  // Upper end of the Is2x2Kind range, so it must stay directly after the collections. It is also
  // the kind for which a collect goal is logged as one that can never be reached.
  BigBombBox = 24,
  // Three generators with three states each, up to 33. With n = number - 25, n / 3 is the
  // generator and n % 3 the state: 32 gives 7, so 7 / 3 = 2 is BonusDouble and 7 % 3 = 1 is
  // Activated.
  BonusGenerator = 25,
  BonusGeneratorActivated = 26,
  BonusGeneratorActivated2 = 27,
  BonusBombGenerator = 28,
  BonusBombGeneratorActivated = 29,
  BonusBombGeneratorActivated2 = 30,
  BonusDoubleGenerator = 31,
  BonusDoubleGeneratorActivated = 32,
  BonusDoubleGeneratorActivated2 = 33,
  // Pairs from 34 to 45: the even number is the plain box and the odd one after it the box with
  // suffix 2. The colours run Red, Blue, Green, Yellow, Purple, Orange, an order that matches
  // neither CandyColor nor the collections above.
  ColorBoxRed = 34,
  ColorBoxRed2 = 35,
  ColorBoxBlue = 36,
  ColorBoxBlue2 = 37,
  ColorBoxGreen = 38,
  ColorBoxGreen2 = 39,
  ColorBoxYellow = 40,
  ColorBoxYellow2 = 41,
  ColorBoxPurple = 42,
  ColorBoxPurple2 = 43,
  ColorBoxOrange = 44,
  ColorBoxOrange2 = 45,
  // The kind to use in a goal on these boxes: CheckBlockSquares warns about a goal on another kind
  // that GameState::CountedAs turns into this one.
  ColorBoxAllColors = 46,
  // The second key path is not next to this one but at 83 and 84; in both pairs the key's number
  // is the path's plus one.
  KeyPath = 47,
  KeyPathKey = 48,
  ConnectedObs = 49,
  ConnectedObsActive = 50,
  // Lies outside the 18 to 24 range, so Is2x2Kind names it separately, as it does 64, 65 and 81.
  SyrupGenerator = 51,
  // From suffix 2 to 7 the number is 51 plus the suffix: MultilayerBlock7 is 58. The rule ends
  // there, because 59 belongs to the rainbow generator.
  MultilayerBlock = 52,
  MultilayerBlock2 = 53,
  MultilayerBlock3 = 54,
  MultilayerBlock4 = 55,
  MultilayerBlock5 = 56,
  MultilayerBlock6 = 57,
  MultilayerBlock7 = 58,
  // Four states in a row: resting, Active, Active2, Disable. The colour generator at 66 repeats
  // the same order, seven numbers higher.
  RainbowTileGenerator = 59,
  RainbowTileGeneratorActive = 60,
  RainbowTileGeneratorActive2 = 61,
  RainbowTileGeneratorDisable = 62,
  // A range test from 52 to 58 misses this member, and one from 52 to 63 takes in the four rainbow
  // generators, so it has to be named on its own.
  MultilayerBlock8 = 63,
  // This and LampGenerator cover 2x2 cells, while their neighbours 63 and 66 do not. Both are
  // listed by name in Is2x2Kind, so numbers placed around them do not become 2x2 kinds by
  // accident.
  NMCollectableGenerator = 64,
  LampGenerator = 65,
  ColorGenerator = 66,
  ColorGeneratorActive = 67,
  ColorGeneratorActive2 = 68,
  ColorGeneratorDisable = 69,
  // The first layer has no suffix; from LinkedObsLayer2 on, the number is 69 plus the layer, so
  // layer 5 is 74.
  LinkedObs = 70,
  LinkedObsLayer2 = 71,
  LinkedObsLayer3 = 72,
  LinkedObsLayer4 = 73,
  LinkedObsLayer5 = 74,
  // Same scheme without the word Layer: 74 plus the suffix, so LayeredObstacle6 is 80, and the
  // plain name stands for the first.
  LayeredObstacle = 75,
  LayeredObstacle2 = 76,
  LayeredObstacle3 = 77,
  LayeredObstacle4 = 78,
  LayeredObstacle5 = 79,
  LayeredObstacle6 = 80,
  // The highest-numbered of the 2x2 kinds. Despite the similar name it is not one of the ColorBox
  // members 34 to 46.
  MultiColorBox = 81,
  ItemsGeneratorDestroyable = 82,
  KeyPath2 = 83,
  KeyPath2Key = 84,
  // Adding 2 turns a chain member into its Horizontal form: 85 becomes 87, and the End piece 86
  // becomes 88.
  ChainGenerator = 85,
  ChainGeneratorEnd = 86,
  ChainGeneratorHorizontal = 87,
  ChainGeneratorEndHorizontal = 88,
};
// Rows stand in number order, 0 to 88 without a gap, which makes a forgotten one easy to spot.
// These are the names that the 2x2 check prints when it fails a level or warns about it.
inline constexpr eng::EnumMember<SpecialBlockType> kSpecialBlockTypeMembers[] = {
    {SpecialBlockType::Marshmallow, "Marshmallow"},
    {SpecialBlockType::Chocolate, "Chocolate"},
    {SpecialBlockType::Unbreakable, "Unbreakable"},
    {SpecialBlockType::Marshmallow2, "Marshmallow2"},
    {SpecialBlockType::Marshmallow3, "Marshmallow3"},
    {SpecialBlockType::Marshmallow4, "Marshmallow4"},
    {SpecialBlockType::WaterLily, "WaterLily"},
    {SpecialBlockType::WaterLilyActive, "WaterLilyActive"},
    {SpecialBlockType::Lamp, "Lamp"},
    {SpecialBlockType::LampActive, "LampActive"},
    {SpecialBlockType::LampActive2, "LampActive2"},
    {SpecialBlockType::ItemsGenerator, "ItemsGenerator"},
    {SpecialBlockType::GemGenerator, "GemGenerator"},
    {SpecialBlockType::Honeycomb4, "Honeycomb4"},
    {SpecialBlockType::Honeycomb3, "Honeycomb3"},
    {SpecialBlockType::Honeycomb2, "Honeycomb2"},
    {SpecialBlockType::Honeycomb, "Honeycomb"},
    {SpecialBlockType::Honeycomb2Alt, "Honeycomb2Alt"},
    {SpecialBlockType::UnbreakableCollectionRed, "UnbreakableCollectionRed"},
    {SpecialBlockType::UnbreakableCollectionGreen, "UnbreakableCollectionGreen"},
    {SpecialBlockType::UnbreakableCollectionYellow, "UnbreakableCollectionYellow"},
    {SpecialBlockType::UnbreakableCollectionBlue, "UnbreakableCollectionBlue"},
    {SpecialBlockType::UnbreakableCollectionOrange, "UnbreakableCollectionOrange"},
    {SpecialBlockType::UnbreakableCollectionPurple, "UnbreakableCollectionPurple"},
    {SpecialBlockType::BigBombBox, "BigBombBox"},
    {SpecialBlockType::BonusGenerator, "BonusGenerator"},
    {SpecialBlockType::BonusGeneratorActivated, "BonusGeneratorActivated"},
    {SpecialBlockType::BonusGeneratorActivated2, "BonusGeneratorActivated2"},
    {SpecialBlockType::BonusBombGenerator, "BonusBombGenerator"},
    {SpecialBlockType::BonusBombGeneratorActivated, "BonusBombGeneratorActivated"},
    {SpecialBlockType::BonusBombGeneratorActivated2, "BonusBombGeneratorActivated2"},
    {SpecialBlockType::BonusDoubleGenerator, "BonusDoubleGenerator"},
    {SpecialBlockType::BonusDoubleGeneratorActivated, "BonusDoubleGeneratorActivated"},
    {SpecialBlockType::BonusDoubleGeneratorActivated2, "BonusDoubleGeneratorActivated2"},
    {SpecialBlockType::ColorBoxRed, "ColorBoxRed"},
    {SpecialBlockType::ColorBoxRed2, "ColorBoxRed2"},
    {SpecialBlockType::ColorBoxBlue, "ColorBoxBlue"},
    {SpecialBlockType::ColorBoxBlue2, "ColorBoxBlue2"},
    {SpecialBlockType::ColorBoxGreen, "ColorBoxGreen"},
    {SpecialBlockType::ColorBoxGreen2, "ColorBoxGreen2"},
    {SpecialBlockType::ColorBoxYellow, "ColorBoxYellow"},
    {SpecialBlockType::ColorBoxYellow2, "ColorBoxYellow2"},
    {SpecialBlockType::ColorBoxPurple, "ColorBoxPurple"},
    {SpecialBlockType::ColorBoxPurple2, "ColorBoxPurple2"},
    {SpecialBlockType::ColorBoxOrange, "ColorBoxOrange"},
    {SpecialBlockType::ColorBoxOrange2, "ColorBoxOrange2"},
    {SpecialBlockType::ColorBoxAllColors, "ColorBoxAllColors"},
    {SpecialBlockType::KeyPath, "KeyPath"},
    {SpecialBlockType::KeyPathKey, "KeyPathKey"},
    {SpecialBlockType::ConnectedObs, "ConnectedObs"},
    {SpecialBlockType::ConnectedObsActive, "ConnectedObsActive"},
    {SpecialBlockType::SyrupGenerator, "SyrupGenerator"},
    {SpecialBlockType::MultilayerBlock, "MultilayerBlock"},
    {SpecialBlockType::MultilayerBlock2, "MultilayerBlock2"},
    {SpecialBlockType::MultilayerBlock3, "MultilayerBlock3"},
    {SpecialBlockType::MultilayerBlock4, "MultilayerBlock4"},
    {SpecialBlockType::MultilayerBlock5, "MultilayerBlock5"},
    {SpecialBlockType::MultilayerBlock6, "MultilayerBlock6"},
    {SpecialBlockType::MultilayerBlock7, "MultilayerBlock7"},
    {SpecialBlockType::RainbowTileGenerator, "RainbowTileGenerator"},
    {SpecialBlockType::RainbowTileGeneratorActive, "RainbowTileGeneratorActive"},
    {SpecialBlockType::RainbowTileGeneratorActive2, "RainbowTileGeneratorActive2"},
    {SpecialBlockType::RainbowTileGeneratorDisable, "RainbowTileGeneratorDisable"},
    {SpecialBlockType::MultilayerBlock8, "MultilayerBlock8"},
    {SpecialBlockType::NMCollectableGenerator, "NMCollectableGenerator"},
    {SpecialBlockType::LampGenerator, "LampGenerator"},
    {SpecialBlockType::ColorGenerator, "ColorGenerator"},
    {SpecialBlockType::ColorGeneratorActive, "ColorGeneratorActive"},
    {SpecialBlockType::ColorGeneratorActive2, "ColorGeneratorActive2"},
    {SpecialBlockType::ColorGeneratorDisable, "ColorGeneratorDisable"},
    {SpecialBlockType::LinkedObs, "LinkedObs"},
    {SpecialBlockType::LinkedObsLayer2, "LinkedObsLayer2"},
    {SpecialBlockType::LinkedObsLayer3, "LinkedObsLayer3"},
    {SpecialBlockType::LinkedObsLayer4, "LinkedObsLayer4"},
    {SpecialBlockType::LinkedObsLayer5, "LinkedObsLayer5"},
    {SpecialBlockType::LayeredObstacle, "LayeredObstacle"},
    {SpecialBlockType::LayeredObstacle2, "LayeredObstacle2"},
    {SpecialBlockType::LayeredObstacle3, "LayeredObstacle3"},
    {SpecialBlockType::LayeredObstacle4, "LayeredObstacle4"},
    {SpecialBlockType::LayeredObstacle5, "LayeredObstacle5"},
    {SpecialBlockType::LayeredObstacle6, "LayeredObstacle6"},
    {SpecialBlockType::MultiColorBox, "MultiColorBox"},
    {SpecialBlockType::ItemsGeneratorDestroyable, "ItemsGeneratorDestroyable"},
    {SpecialBlockType::KeyPath2, "KeyPath2"},
    {SpecialBlockType::KeyPath2Key, "KeyPath2Key"},
    {SpecialBlockType::ChainGenerator, "ChainGenerator"},
    {SpecialBlockType::ChainGeneratorEnd, "ChainGeneratorEnd"},
    {SpecialBlockType::ChainGeneratorHorizontal, "ChainGeneratorHorizontal"},
    {SpecialBlockType::ChainGeneratorEndHorizontal, "ChainGeneratorEndHorizontal"},
};
// A new block kind touches more than the enum and the array above: if it covers 2x2 cells,
// Is2x2Kind must list it as well, or its cells are passed over by the check on loading.
constexpr eng::EnumTable<SpecialBlockType> DescribeEnum(SpecialBlockType) { return {"SpecialBlockType", kSpecialBlockTypeMembers}; }

// Collectables: pieces brought to the bottom or collected by hits.
enum class CollectableType {
  // Cherry, Watermelon and Ball have a single form; most of the later members are one layer or
  // state of a piece.
  Cherry = 0,
  Watermelon = 1,
  Ball = 2,
  // Three families share the layer scheme: the number is 2 plus the layer here, 5 plus the layer
  // for WithDrop and 10 plus the layer for NewMultilayer. NewMultilayerCollectableLayer3 is thus
  // 13.
  MultilayerCollectableLayer1 = 3,
  MultilayerCollectableLayer2 = 4,
  MultilayerCollectableLayer3 = 5,
  MultilayerCollectableWithDropLayer1 = 6,
  MultilayerCollectableWithDropLayer2 = 7,
  MultilayerCollectableWithDropLayer3 = 8,
  // Separate from the WaterLily blocks of SpecialBlockType, and spelled differently: resources
  // must write "MovableWaterlilly", with a small l and a double l.
  MovableWaterlilly = 9,
  MovableWaterlillyActive = 10,
  NewMultilayerCollectableLayer1 = 11,
  NewMultilayerCollectableLayer2 = 12,
  NewMultilayerCollectableLayer3 = 13,
  // The layer is part of the name here, number = 13 + layer, whereas the fixed
  // RainbowTileGenerator blocks use Active and Disable states.
  MovableRainbowTileGeneratorLayer1 = 14,
  MovableRainbowTileGeneratorLayer2 = 15,
  MovableRainbowTileGeneratorLayer3 = 16,
  // The colourless drop comes before the coloured ones, so a test for a drop with a colour starts
  // at 18, not at 17.
  ColorfulDropNeutral = 17,
  // Yet another colour order: Red, Blue, Green, Orange, Purple, Yellow. Subtracting 18 gives a
  // CandyColor number only for Yellow, 23 - 18 = 5; Red gives 0, which is Blue there. Map the
  // colours one by one.
  ColorfulDropRed = 18,
  ColorfulDropBlue = 19,
  ColorfulDropGreen = 20,
  ColorfulDropOrange = 21,
  ColorfulDropPurple = 22,
  ColorfulDropYellow = 23,
  // The two states are separate kinds, so code that looks for this piece has to accept 24 and 25.
  SwitchableDrop = 24,
  SwitchableDropActive = 25,
};
// The names include the layer, so each layer of a collectable is a name of its own in resources;
// there is no name for a piece whatever its layer.
inline constexpr eng::EnumMember<CollectableType> kCollectableTypeMembers[] = {
    {CollectableType::Cherry, "Cherry"},
    {CollectableType::Watermelon, "Watermelon"},
    {CollectableType::Ball, "Ball"},
    {CollectableType::MultilayerCollectableLayer1, "MultilayerCollectableLayer1"},
    {CollectableType::MultilayerCollectableLayer2, "MultilayerCollectableLayer2"},
    {CollectableType::MultilayerCollectableLayer3, "MultilayerCollectableLayer3"},
    {CollectableType::MultilayerCollectableWithDropLayer1, "MultilayerCollectableWithDropLayer1"},
    {CollectableType::MultilayerCollectableWithDropLayer2, "MultilayerCollectableWithDropLayer2"},
    {CollectableType::MultilayerCollectableWithDropLayer3, "MultilayerCollectableWithDropLayer3"},
    {CollectableType::MovableWaterlilly, "MovableWaterlilly"},
    {CollectableType::MovableWaterlillyActive, "MovableWaterlillyActive"},
    {CollectableType::NewMultilayerCollectableLayer1, "NewMultilayerCollectableLayer1"},
    {CollectableType::NewMultilayerCollectableLayer2, "NewMultilayerCollectableLayer2"},
    {CollectableType::NewMultilayerCollectableLayer3, "NewMultilayerCollectableLayer3"},
    {CollectableType::MovableRainbowTileGeneratorLayer1, "MovableRainbowTileGeneratorLayer1"},
    {CollectableType::MovableRainbowTileGeneratorLayer2, "MovableRainbowTileGeneratorLayer2"},
    {CollectableType::MovableRainbowTileGeneratorLayer3, "MovableRainbowTileGeneratorLayer3"},
    {CollectableType::ColorfulDropNeutral, "ColorfulDropNeutral"},
    {CollectableType::ColorfulDropRed, "ColorfulDropRed"},
    {CollectableType::ColorfulDropBlue, "ColorfulDropBlue"},
    {CollectableType::ColorfulDropGreen, "ColorfulDropGreen"},
    {CollectableType::ColorfulDropOrange, "ColorfulDropOrange"},
    {CollectableType::ColorfulDropPurple, "ColorfulDropPurple"},
    {CollectableType::ColorfulDropYellow, "ColorfulDropYellow"},
    {CollectableType::SwitchableDrop, "SwitchableDrop"},
    {CollectableType::SwitchableDropActive, "SwitchableDropActive"},
};
constexpr eng::EnumTable<CollectableType> DescribeEnum(CollectableType) { return {"CollectableType", kCollectableTypeMembers}; }

// Floor elements under a cell's piece.
enum class ElementType {
  // Zero means a bare floor. CheckBlockSquares also uses it for a null cell, so that such a cell
  // does not count as a belt.
  None = 0,
  Honey = 1,
  // Ice and Ice2 are not neighbours: the two syrup members stand between them, so Ice2 is 5 and
  // adding 1 to Ice gives Syrup1.
  Ice = 2,
  Syrup1 = 3,
  Syrup2 = 4,
  Ice2 = 5,
  PoisonedIce = 6,
  // The two belt directions, 7 and 8, are the elements that CheckBlockSquares looks for under the
  // four cells of each 2x2 block. A further belt kind would have to be added to that test too.
  TransporterClockwise = 7,
  TransporterAnticlockwise = 8,
  // RainbowTile and Overlayer number their members from 1, unlike Ice, whose first member has no
  // digit.
  RainbowTile1 = 9,
  RainbowTile2 = 10,
  Overlayer1 = 11,
  Overlayer2 = 12,
};
inline constexpr eng::EnumMember<ElementType> kElementTypeMembers[] = {
    {ElementType::None, "None"},
    {ElementType::Honey, "Honey"},
    {ElementType::Ice, "Ice"},
    {ElementType::Syrup1, "Syrup1"},
    {ElementType::Syrup2, "Syrup2"},
    {ElementType::Ice2, "Ice2"},
    {ElementType::PoisonedIce, "PoisonedIce"},
    {ElementType::TransporterClockwise, "TransporterClockwise"},
    {ElementType::TransporterAnticlockwise, "TransporterAnticlockwise"},
    {ElementType::RainbowTile1, "RainbowTile1"},
    {ElementType::RainbowTile2, "RainbowTile2"},
    {ElementType::Overlayer1, "Overlayer1"},
    {ElementType::Overlayer2, "Overlayer2"},
};
constexpr eng::EnumTable<ElementType> DescribeEnum(ElementType) { return {"ElementType", kElementTypeMembers}; }

// The kind of a level's limit.
enum class LimitType { Moves = 0, Time = 1 };
// Moves is 0, so a value-initialised LimitType reads as a moves limit.
inline constexpr eng::EnumMember<LimitType> kLimitTypeMembers[] = {
    {LimitType::Moves, "Moves"},
    {LimitType::Time, "Time"},
};
constexpr eng::EnumTable<LimitType> DescribeEnum(LimitType) { return {"LimitType", kLimitTypeMembers}; }

// What the end-of-level bonus makes of each move left.
enum class AwardedSpecialCandyType { Striped = 0, Wrapped = 1 };
// Striped says nothing about direction or colour; a concrete SpecialCandyType needs both, for
// instance Vertical and Red for number 10.
inline constexpr eng::EnumMember<AwardedSpecialCandyType> kAwardedSpecialCandyTypeMembers[] = {
    {AwardedSpecialCandyType::Striped, "Striped"},
    {AwardedSpecialCandyType::Wrapped, "Wrapped"},
};
constexpr eng::EnumTable<AwardedSpecialCandyType> DescribeEnum(AwardedSpecialCandyType) { return {"AwardedSpecialCandyType", kAwardedSpecialCandyTypeMembers}; }

// In-level boosters.
enum class BoosterType { Lollipop = 0, Bomb = 1, Switch = 2, ColorBomb = 3, Cross = 4 };
// ColorBomb and Bomb are also members of BonusType, under ColorBomb = 2 and Bomb = 1. The enums
// are scoped, so mixing them up without a cast does not compile, but stored numbers carry no such
// protection.
inline constexpr eng::EnumMember<BoosterType> kBoosterTypeMembers[] = {
    {BoosterType::Lollipop, "Lollipop"},
    {BoosterType::Bomb, "Bomb"},
    {BoosterType::Switch, "Switch"},
    {BoosterType::ColorBomb, "ColorBomb"},
    {BoosterType::Cross, "Cross"},
};
constexpr eng::EnumTable<BoosterType> DescribeEnum(BoosterType) { return {"BoosterType", kBoosterTypeMembers}; }

// Pre-level bonuses.
enum class BonusType { Line = 0, Bomb = 1, ColorBomb = 2 };
// Adding 27 gives the matching DailyBonusType: Line becomes LineBonus 27, Bomb BombBonus 28 and
// ColorBomb ColorBombBonus 29.
inline constexpr eng::EnumMember<BonusType> kBonusTypeMembers[] = {
    {BonusType::Line, "Line"},
    {BonusType::Bomb, "Bomb"},
    {BonusType::ColorBomb, "ColorBomb"},
};
constexpr eng::EnumTable<BonusType> DescribeEnum(BonusType) { return {"BonusType", kBonusTypeMembers}; }

// Kinds of reward and shop item shared by rewards, offers and analytics. Coins1 to Coins6 are all
// coins (they differ only in the picture); the boosters and pre-level bonuses have their own members.
enum class DailyBonusType {
  // The coin kinds are the unbroken run 0 to 5, so a comparison with Coins6 covers them.
  // RewardItem and DailyBonusItem start with this kind and an amount of 0.
  Coins1 = 0,
  Coins2 = 1,
  Coins3 = 2,
  Coins4 = 3,
  Coins5 = 4,
  Coins6 = 5,
  Lives = 6,
  // 7 plus a BoosterType number gives the reward for the first four boosters: Switch, 2, becomes
  // 9. Cross, 4, does not fit, since 7 + 4 = 11 is Offer.
  Lollipop = 7,
  Bomb = 8,
  Switch = 9,
  ColorBomb = 10,
  Offer = 11,
  CoinBox = 12,
  DontGiveUpOffer = 13,
  BundleBasic = 14,
  BundlePrestige = 15,
  BundlePremium = 16,
  BundleLuxury = 17,
  BundleExtra = 18,
  AdvancedOffer = 19,
  WinterOffer = 20,
  SpringOffer = 21,
  Pass = 22,
  Sales1 = 23,
  Sales2 = 24,
  Sales3 = 25,
  // Stands apart from the other boosters, so a range test from 7 to 10 leaves it out and it needs
  // a case of its own.
  Cross = 26,
  // The pre-level bonuses end in "Bonus" to keep them apart from the boosters: Bomb 8 is a
  // booster, BombBonus 28 a bonus.
  LineBonus = 27,
  BombBonus = 28,
  ColorBombBonus = 29,
};
// The string decides what a resource gets, so "ColorBomb" and "ColorBombBonus" in a reward hand
// out different things although they differ by one word.
inline constexpr eng::EnumMember<DailyBonusType> kDailyBonusTypeMembers[] = {
    {DailyBonusType::Coins1, "Coins1"},
    {DailyBonusType::Coins2, "Coins2"},
    {DailyBonusType::Coins3, "Coins3"},
    {DailyBonusType::Coins4, "Coins4"},
    {DailyBonusType::Coins5, "Coins5"},
    {DailyBonusType::Coins6, "Coins6"},
    {DailyBonusType::Lives, "Lives"},
    {DailyBonusType::Lollipop, "Lollipop"},
    {DailyBonusType::Bomb, "Bomb"},
    {DailyBonusType::Switch, "Switch"},
    {DailyBonusType::ColorBomb, "ColorBomb"},
    {DailyBonusType::Offer, "Offer"},
    {DailyBonusType::CoinBox, "CoinBox"},
    {DailyBonusType::DontGiveUpOffer, "DontGiveUpOffer"},
    {DailyBonusType::BundleBasic, "BundleBasic"},
    {DailyBonusType::BundlePrestige, "BundlePrestige"},
    {DailyBonusType::BundlePremium, "BundlePremium"},
    {DailyBonusType::BundleLuxury, "BundleLuxury"},
    {DailyBonusType::BundleExtra, "BundleExtra"},
    {DailyBonusType::AdvancedOffer, "AdvancedOffer"},
    {DailyBonusType::WinterOffer, "WinterOffer"},
    {DailyBonusType::SpringOffer, "SpringOffer"},
    {DailyBonusType::Pass, "Pass"},
    {DailyBonusType::Sales1, "Sales1"},
    {DailyBonusType::Sales2, "Sales2"},
    {DailyBonusType::Sales3, "Sales3"},
    {DailyBonusType::Cross, "Cross"},
    {DailyBonusType::LineBonus, "LineBonus"},
    {DailyBonusType::BombBonus, "BombBonus"},
    {DailyBonusType::ColorBombBonus, "ColorBombBonus"},
};
constexpr eng::EnumTable<DailyBonusType> DescribeEnum(DailyBonusType) { return {"DailyBonusType", kDailyBonusTypeMembers}; }

// Picture size of a coin pack in the shop.
enum class CoinIcon {
  // Numbers rise with the size. An IapItem starts with this smallest picture, so a pack whose
  // resource sets no icon keeps it.
  VerySmall = 0,
  Small = 1,
  MediumSmall = 2,
  MediumLarge = 3,
  Large = 4,
  VeryLarge = 5,
};
inline constexpr eng::EnumMember<CoinIcon> kCoinIconMembers[] = {
    {CoinIcon::VerySmall, "VerySmall"},
    {CoinIcon::Small, "Small"},
    {CoinIcon::MediumSmall, "MediumSmall"},
    {CoinIcon::MediumLarge, "MediumLarge"},
    {CoinIcon::Large, "Large"},
    {CoinIcon::VeryLarge, "VeryLarge"},
};
constexpr eng::EnumTable<CoinIcon> DescribeEnum(CoinIcon) { return {"CoinIcon", kCoinIconMembers}; }

// Things on which the player spends, as analytics names them.
enum class SinkResourceType {
  BoosterBundle = 0,
  ExtraMoves = 1,
  // 2 plus a BoosterType number holds for the first four boosters only: ColorBomb, 3, becomes 5,
  // but Cross, 4, would become 6, which is ExtraAdMoves.
  Lollipop = 2,
  Bomb = 3,
  Switch = 4,
  ColorBomb = 5,
  ExtraAdMoves = 6,
  Cross = 7,
  BonusBundle = 8,
  // Only Line and Bomb have a bonus member here. The third BonusType, ColorBomb, has none, and
  // number 5 above is spelled like the booster.
  LineBonus = 9,
  BombBonus = 10,
};
// Shares several names with DailyBonusType under other numbers: Lollipop is 2 here and 7 there, so
// convert by case, not by cast.
inline constexpr eng::EnumMember<SinkResourceType> kSinkResourceTypeMembers[] = {
    {SinkResourceType::BoosterBundle, "BoosterBundle"},
    {SinkResourceType::ExtraMoves, "ExtraMoves"},
    {SinkResourceType::Lollipop, "Lollipop"},
    {SinkResourceType::Bomb, "Bomb"},
    {SinkResourceType::Switch, "Switch"},
    {SinkResourceType::ColorBomb, "ColorBomb"},
    {SinkResourceType::ExtraAdMoves, "ExtraAdMoves"},
    {SinkResourceType::Cross, "Cross"},
    {SinkResourceType::BonusBundle, "BonusBundle"},
    {SinkResourceType::LineBonus, "LineBonus"},
    {SinkResourceType::BombBonus, "BombBonus"},
};
constexpr eng::EnumTable<SinkResourceType> DescribeEnum(SinkResourceType) { return {"SinkResourceType", kSinkResourceTypeMembers}; }

// The kinds of board piece that score overrides name.
enum class TileScoreType { NormalCandy = 0, SpecialCandy = 1, SpecialBlock = 2, Collectable = 3 };
// A value tells only the family of a piece. NormalCandy and SpecialCandy correspond to the
// separate enums CandyType and SpecialCandyType, not to ranges within one enum.
inline constexpr eng::EnumMember<TileScoreType> kTileScoreTypeMembers[] = {
    {TileScoreType::NormalCandy, "NormalCandy"},
    {TileScoreType::SpecialCandy, "SpecialCandy"},
    {TileScoreType::SpecialBlock, "SpecialBlock"},
    {TileScoreType::Collectable, "Collectable"},
};
constexpr eng::EnumTable<TileScoreType> DescribeEnum(TileScoreType) { return {"TileScoreType", kTileScoreTypeMembers}; }

// A striped candy clears its row (Horizontal) or its column (Vertical).
enum class StripeDirection { Horizontal = 0, Vertical = 1 };
// The numbers fit the striped block of SpecialCandyType: direction * 6 + colour gives the member,
// so Vertical and Red make 1 * 6 + 4 = 10, RedCandyVerticalStriped.
inline constexpr eng::EnumMember<StripeDirection> kStripeDirectionMembers[] = {
    {StripeDirection::Horizontal, "Horizontal"},
    {StripeDirection::Vertical, "Vertical"},
};
constexpr eng::EnumTable<StripeDirection> DescribeEnum(StripeDirection) {
  return {"StripeDirection", kStripeDirectionMembers};
}

// The praise shown over the board (the compliment text).
enum class ComplimentType { Good = 0, Super = 1, Yummy = 2 };
// Good is 0 and therefore what a value-initialised ComplimentType holds; there is no member that
// means no praise.
inline constexpr eng::EnumMember<ComplimentType> kComplimentTypeMembers[] = {
    {ComplimentType::Good, "Good"},
    {ComplimentType::Super, "Super"},
    {ComplimentType::Yummy, "Yummy"},
};
constexpr eng::EnumTable<ComplimentType> DescribeEnum(ComplimentType) {
  return {"ComplimentType", kComplimentTypeMembers};
}
