#pragma once
// The pictures of the board's pieces, floor elements and effects, drawn by code and registered with
// the art catalogue (pictures 100 x 100 at 100 ppu: one board cell; 2x2 block pictures 200 x 200):
//   Gem/<Colour>BombGem  Gem/<Colour>Scarab  Gem/<Colour>CandyFromLamp
//   Block/<SpecialBlockType>  (the 2x2 kinds draw their whole block; Block/<Type>Active for the
//                              activated look of key-path pieces; Block/<Type>Filled for the armed
//                              look of the fully charged lamp, rainbow tile and bonus generators)
//   Block/Cell2x2 (an invisible cell under a 2x2 block)  Block/PathArm  Block/LinkArm
//   Block/StepMarker  Block/StepSocket  Block/MultiColorBoxPart<Colour>
//   Collectable/<CollectableType>   Element/<ElementType>
//   Element/Conveyor<Piece> (LineH, LineV, AngleRD, AngleRU, AngleLD, AngleLU, EndL, EndR, EndU,
//                            EndD, ArrowR, ArrowL, ArrowU, ArrowD, ArrowRD, ArrowRU, ArrowLD, ArrowLU)
//   Fx/Chunk  Fx/Item  Fx/ComplimentGood  Fx/ComplimentSuper  Fx/ComplimentYummy
//   Booster/<BoosterType>  the boosters as tools of their own (128 x 128): a mallet (Lollipop),
//                          a bomb with a lit fuse, two turning arrows (Switch), a rainbow orb
//                          (ColorBomb), a cross of beams with arrow heads
// and the goal icons "Game/" followed by each member name of CandyColor, ElementType,
// SpecialBlockType and CollectableType, "Game/CandyFromLamp" and "Game/Scarab". Layer counts read
// from the pictures: stacked layers, pips or a number.

#include <string>

#include "board/model/Enums.h"
#include "engine/core/Math.h"
#include "engine/render/GemArt.h"

// Registers every picture above (once; later calls do nothing).
void RegisterBoardArt();

using eng::GemPalette;
// The colours of the gem of that colour, as the gems are drawn.
GemPalette PaletteOf(CandyColor c);

std::string BombGemSprite(CandyColor c);
std::string ScarabSprite(CandyColor c);
std::string CandyFromLampSprite(CandyColor c);
std::string BlockSprite(SpecialBlockType t);
std::string CollectableSprite(CollectableType t);
std::string ElementSprite(ElementType t);
// Registers the pictures first when they are not yet.
std::string BoosterIconSprite(BoosterType t);
std::string MultiColorBoxPartSprite(CandyColor c);
// The activated look of a key-path piece (types KeyPath, KeyPathKey, KeyPath2, KeyPath2Key).
std::string KeyPathActiveSprite(SpecialBlockType t);
// The armed look of a fully charged lamp, rainbow tile generator or bonus generator (types
// LampActive2, RainbowTileGeneratorActive2, Bonus...GeneratorActivated2).
std::string ArmedSprite(SpecialBlockType t);
// The ConveyorXxx pieces of a belt cell, by their piece name ("LineH", "ArrowLU", ...).
std::string ConveyorSprite(const std::string& piece);

inline constexpr const char* kCell2x2Sprite = "Block/Cell2x2";
inline constexpr const char* kPathArmSprite = "Block/PathArm";
inline constexpr const char* kLinkArmSprite = "Block/LinkArm";
inline constexpr const char* kStepMarkerSprite = "Block/StepMarker";
// The empty socket under a step marker: the steps a block still has to take.
inline constexpr const char* kStepSocketSprite = "Block/StepSocket";
