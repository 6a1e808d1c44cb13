#pragma once
// The templates of everything the tile pools hand out: board pieces (candies, special candies,
// gems, blocks, collectables), the two background cell shades and the floor elements.
//
// A piece object carries its sprite (sorting layer "Pieces", one cell = one world unit), a
// one-cell BoxCollider2D, the tag "Tile" and an Animator playing the shared "Piece" controller.
// The parents of 2x2 blocks are drawn over two by two cells around their centre; the four cells
// under them are invisible one-cell pieces. Backgrounds and floor elements draw on "Background",
// above the cells and below the pieces, except the overlay, which covers its piece.
//
// Every template is a function of its kind, built in one place (BuildPiece), so that the piece
// components of each family are added there.

#include <string>

#include "board/model/Enums.h"
#include "engine/core/GameObject.h"
#include "framework/ObjectPool.h"

namespace pieces {

// What a template builds.
struct Kind {
  enum class Family {
    Candy,
    StripedCandy,
    WrappedCandy,
    ColorBomb,
    BombGem,
    ScarabGem,
    CandyFromLamp,
    SpecialBlock,
    BlockCell,    // one of the four invisible cells of a 2x2 block
    BlockParent,  // the picture of a 2x2 block, over its four cells
    Collectable,
    Background,
    Element,
  };
  Family family = Family::Candy;
  CandyColor color = CandyColor::Blue;
  StripeDirection direction = StripeDirection::Horizontal;
  SpecialBlockType block = SpecialBlockType::Marshmallow;
  CollectableType collectable = CollectableType::Cherry;
  ElementType element = ElementType::None;
  bool light = false;  // background shade
};

Kind Candy(CandyColor c);
Kind Striped(StripeDirection d, CandyColor c);
Kind Wrapped(CandyColor c);
Kind ColorBomb();
Kind BombGem(CandyColor c);
Kind Scarab(CandyColor c);
Kind CandyFromLamp(CandyColor c);
Kind Block(SpecialBlockType t);
Kind BlockCell();
Kind BlockParent(SpecialBlockType t);
Kind Collectable(CollectableType t);
Kind Background(bool light);
Kind Element(ElementType t);
}  // namespace pieces

// The picture the kind shows (a name of the art catalogue).
std::string SpriteOf(const pieces::Kind& kind);
// Builds a piece of the kind under `parent` (the scene root when null) and returns it.
eng::GameObject* BuildPiece(const pieces::Kind& kind, eng::GameObject* parent = nullptr);
// A pool template that builds pieces of the kind.
ObjectPool::Template PieceTemplate(pieces::Kind kind);

// Registers the "Piece" animator controller (states Idle, Pressed, Held, Unpressed, Falling,
// SuggestedMatch, Reset, Kill, Destroy; triggers "Pressed", "Unpressed", "Falling",
// "SuggestedMatch", "Reset", "Kill", "Destroy"). Registering twice is harmless.
void RegisterPieceAnimations();

// Names of child objects that templates carry for the piece components.
namespace piece_parts {
inline constexpr const char* kTimerLabel = "TimerLabel";  // bomb gem countdown (TextMesh)
inline constexpr const char* kCountLabel = "CountLabel";  // colour box parent (TextMesh)
// Connection arms of key paths and linked obstacles, hidden until a neighbour links.
inline constexpr const char* kArms[4] = {"LeftConnection", "RightConnection", "TopConnection", "BottomConnection"};
// Step markers of the step-counting 2x2 blocks: "ActivationPoint0" .. "ActivationPoint3".
inline constexpr int kActivationPoints = 4;
inline constexpr const char* kActivationPointPrefix = "ActivationPoint";
// Coloured parts of the multi-colour box parent: "Part0" .. "Part3".
inline constexpr int kMultiColorBoxParts = 4;
inline constexpr const char* kPartPrefix = "Part";
}  // namespace piece_parts
