/*
 * Builds the game objects of the board, from candies to background cells, out of a small Kind
 * value that says which one is wanted. BuildPiece first registers the art and animations, then
 * creates the object with its sprite and named child parts, and last adds the game components.
 * Those components find their parts by child name, so the parts must exist first and the names
 * must agree on both sides. PieceTemplate wraps the same call for the object pools. The animation
 * controller is set up once and shared by name between the pieces and the block pictures.
 */
#include "board/look/PieceTemplates.h"

#include <cmath>
#include <memory>
#include <string>

#include "board/look/BoardArt.h"
#include "board/turn/BombGem.h"
#include "board/turn/LampActivated.h"
#include "board/turn/Tile.h"
#include "mechanics/BigBomb.h"
#include "mechanics/Linker4x4.h"
#include "mechanics/MultiColorBox.h"
#include "mechanics/TransporterSpriteHelper.h"
#include "mechanics/Unbreakable4x4Count.h"
#include "engine/input/Collider2D.h"
#include "engine/render/AnimationClips.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

using eng::GameObject;
using eng::Vec3;
using pieces::Kind;
using Family = Kind::Family;

namespace {

// Background cells sit under everything the board lays on them; the element mechanics give their
// objects orders from -3 (conveyors) to 3 (overlays).
constexpr int kBackgroundOrder = -10;
constexpr int kElementOrder = 0;
// Used on the "Pieces" layer, where 3 lies above the piece pictures at 0 and the labels and step
// markers at 2.
constexpr int kOverlayOrder = 3;
constexpr int kArmOrder = -1;   // under the pieces the arms reach to
constexpr int kBeltOrder = -4;  // under the conveyor's turning arrow

// Decides whether a cell hides its own picture. A 2x2 kind missing from this list would have its
// block picture drawn on each of its cells as well as on the parent.
bool Is2x2(SpecialBlockType t) {
  using T = SpecialBlockType;
  switch (t) {
    case T::UnbreakableCollectionRed:
    case T::UnbreakableCollectionGreen:
    case T::UnbreakableCollectionYellow:
    case T::UnbreakableCollectionBlue:
    case T::UnbreakableCollectionOrange:
    case T::UnbreakableCollectionPurple:
    case T::BigBombBox:
    case T::SyrupGenerator:
    case T::NMCollectableGenerator:
    case T::LampGenerator:
    case T::MultiColorBox: return true;
    default: return false;
  }
}

// Relies on the six colour kinds standing together in the enum, red first and purple last. A kind
// inserted between them would be treated as a colour collection too.
bool IsColourCollection(SpecialBlockType t) {
  const int v = static_cast<int>(t);
  return v >= static_cast<int>(SpecialBlockType::UnbreakableCollectionRed) &&
         v <= static_cast<int>(SpecialBlockType::UnbreakableCollectionPurple);
}

// Asked twice: once when the markers are created and once when the counter collects them.
// MultiColorBox is a 2x2 block as well, but it has coloured parts instead of steps.
bool CountsSteps(SpecialBlockType t) {
  return t == SpecialBlockType::BigBombBox || t == SpecialBlockType::SyrupGenerator ||
         t == SpecialBlockType::NMCollectableGenerator || t == SpecialBlockType::LampGenerator;
}

bool IsKeyPath(SpecialBlockType t) {
  return t == SpecialBlockType::KeyPath || t == SpecialBlockType::KeyPathKey || t == SpecialBlockType::KeyPath2 ||
         t == SpecialBlockType::KeyPath2Key;
}

bool IsLinkedObs(SpecialBlockType t) {
  const int v = static_cast<int>(t);
  return v >= static_cast<int>(SpecialBlockType::LinkedObs) && v <= static_cast<int>(SpecialBlockType::LinkedObsLayer5);
}

eng::SpriteRenderer* AddSprite(GameObject* go, const std::string& sprite, const char* layer, int order) {
  auto* r = go->AddComponent<eng::SpriteRenderer>();
  r->SetSprite(sprite);
  r->SetSortingLayerName(layer);
  r->SetSortingOrder(order);
  return r;
}

// The position is relative to the parent, so the child moves with it. The name matters, because
// several components look their parts up by it later.
GameObject* AddChildSprite(GameObject* parent, const char* name, const std::string& sprite, Vec3 at, int order,
                           const char* layer = "Pieces") {
  GameObject* child = GameObject::Create(name, parent);
  child->transform()->SetLocalPosition(at);
  AddSprite(child, sprite, layer, order);
  return child;
}

// Order 2 puts the text above the piece picture at 0 and the parts at 1.
eng::TextMesh* AddLabel(GameObject* parent, const char* name, Vec3 at, float characterSize, eng::Color color,
                        std::string text) {
  GameObject* child = GameObject::Create(name, parent);
  child->transform()->SetLocalPosition(at);
  auto* label = child->AddComponent<eng::TextMesh>();
  label->characterSize = characterSize;
  label->size = {0.8f, 0.5f};
  label->sortingLayerName = "Pieces";
  label->sortingOrder = 2;
  label->SetColor(color);
  label->SetText(std::move(text));
  return label;
}

// Arms towards the four neighbours (left, right, top, bottom), hidden until linked.
void AddArms(GameObject* go, const char* sprite) {
  // Each arm sits half a unit out, on the edge of the one-unit cell. The order left, right, top,
  // bottom must match piece_parts::kArms and the arrays that wire the arms to the block
  // components.
  const Vec3 at[4] = {{-0.5f, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, -0.5f, 0}};
  for (int side = 0; side < 4; ++side) {
    GameObject* arm = AddChildSprite(go, piece_parts::kArms[side], sprite, at[side], kArmOrder);
    // One sprite serves all four sides: left and right use it as drawn, top and bottom turn it by
    // 90 degrees.
    arm->transform()->SetLocalRotation(side < 2 ? 0.f : 90.f);
    arm->SetActive(false);
  }
}

// The eighteen belt pieces of a conveyor cell; the conveyor shows the one that fits its
// neighbours. A fresh platform shows a straight belt.
void AddBeltPieces(GameObject* go) {
  // Each entry is used twice, as the sprite key for ConveyorSprite and, after "Platform", as the
  // child name. TransporterSpriteHelper finds the pieces by its own part names, so a rename here
  // has to be made there too.
  static const char* const kPieces[] = {"LineV",   "LineH",   "AngleRD", "AngleRU", "AngleLD", "AngleLU",
                                        "EndL",    "EndR",    "EndU",    "EndD",    "ArrowRD", "ArrowRU",
                                        "ArrowLD", "ArrowLU", "ArrowR",  "ArrowL",  "ArrowU",  "ArrowD"};
  for (const char* piece : kPieces) {
    const std::string name = std::string("Platform") + piece;
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix test.
    // "ArrowRD" gets order -3 and "LineV" gets -4, which keeps arrows above belts.
    const bool arrow = std::string(piece).rfind("Arrow", 0) == 0;
    GameObject* child =
        AddChildSprite(go, name.c_str(), ConveyorSprite(piece), {}, arrow ? kBeltOrder + 1 : kBeltOrder, "Background");
    child->SetActive(name == "PlatformLineH");
  }
}

std::string ObjectName(const Kind& k) {
  const std::string colour = NameOf(k.color);
  switch (k.family) {
    case Family::Candy: return colour + "Candy";
    case Family::StripedCandy: return colour + NameOf(k.direction) + "StripedCandy";
    case Family::WrappedCandy: return colour + "WrappedCandy";
    case Family::ColorBomb: return "ColorBomb";
    case Family::BombGem: return colour + "BombGem";
    case Family::ScarabGem: return colour + "ScarabGem";
    case Family::CandyFromLamp: return colour + "CandyFromLamp";
    case Family::SpecialBlock: return NameOf(k.block);
    case Family::BlockCell: return "Cell2x2";
    case Family::BlockParent: return NameOf(k.block) + "Block";
    case Family::Collectable: return NameOf(k.collectable);
    case Family::Background: return k.light ? "LightBgTile" : "DarkBgTile";
    case Family::Element: return NameOf(k.element);
  }
  // Reached only by a family value outside the cases above. The switch has no default, which lets
  // a compiler warn when a new family is not handled.
  return "Piece";
}

// "Piece" is the name under which RegisterPieceAnimations registers the controller, and BuildPiece
// calls that before it creates any object.
void AddAnimator(GameObject* go) { go->AddComponent<eng::Animator>()->SetController("Piece"); }

// A board piece: what the board places in a cell, picks by its collider and animates.
GameObject* MakeBoardPiece(const Kind& kind, GameObject* parent) {
  GameObject* go = GameObject::Create(ObjectName(kind), parent);
  go->SetTag("Tile");
  AddSprite(go, SpriteOf(kind), "Pieces", 0);
  go->AddComponent<eng::BoxCollider2D>()->size = {1, 1};
  AddAnimator(go);
  return go;
}

// The picture of a 2x2 block over its four cells, with the parts its block components drive.
GameObject* MakeBlockParent(const Kind& kind, GameObject* parent) {
  // Unlike a board piece, the block picture gets no "Tile" tag and no collider; those are on the
  // cells that MakeBoardPiece makes.
  GameObject* go = GameObject::Create(ObjectName(kind), parent);
  AddSprite(go, SpriteOf(kind), "Pieces", 0);
  AddAnimator(go);
  if (IsColourCollection(kind.block))
    AddLabel(go, piece_parts::kCountLabel, {0, -0.52f, 0}, 0.3f, eng::Color::White(), "");
  if (CountsSteps(kind.block)) {
    // Markers clockwise from the upper left, over the sockets of the picture.
    const Vec3 at[4] = {{-0.6f, 0.6f, 0}, {0.6f, 0.6f, 0}, {0.6f, -0.6f, 0}, {-0.6f, -0.6f, 0}};
    // The positions are a fixed array of four, so kActivationPoints must not exceed 4.
    for (int i = 0; i < piece_parts::kActivationPoints; ++i) {
      const std::string name = piece_parts::kActivationPointPrefix + std::to_string(i);
      // The socket lies at order 1 under the marker at order 2. Only the markers are handed to the
      // counter, so the sockets stay as they are whatever step it shows.
      AddChildSprite(go, ("StepSocket" + std::to_string(i)).c_str(), kStepSocketSprite, at[i], 1);
      AddChildSprite(go, name.c_str(), kStepMarkerSprite, at[i], 2);
    }
  }
  if (kind.block == SpecialBlockType::MultiColorBox) {
    // The parts run row by row, upper left, upper right, lower left, lower right, and not
    // clockwise like the step markers. The index becomes part of the child name and so the place
    // in MultiColorBox::Parts.
    const Vec3 at[4] = {{-0.43f, 0.43f, 0}, {0.43f, 0.43f, 0}, {-0.43f, -0.43f, 0}, {0.43f, -0.43f, 0}};
    const CandyColor shown[4] = {CandyColor::Red, CandyColor::Blue, CandyColor::Green, CandyColor::Yellow};
    for (int i = 0; i < piece_parts::kMultiColorBoxParts; ++i) {
      const std::string name = piece_parts::kPartPrefix + std::to_string(i);
      AddChildSprite(go, name.c_str(), MultiColorBoxPartSprite(shown[i]), at[i], 1);
    }
  }
  return go;
}

eng::AnimatorController::Clip Squash(float amount) {
  // The sine starts and ends at 0, so the piece returns to its normal scale. With an amount of
  // 0.12 it is 1.12 wide and 0.88 high at t = 0.5. The clamp keeps a t above 1 from reversing the
  // squash, and the amount is captured by value because the clip outlives this call.
  return [amount](GameObject& go, float t) {
    const float k = amount * std::sin(3.14159265f * eng::Clamp01(t));
    go.transform()->SetLocalScale({1 + k, 1 - k, 1});
  };
}

}  // namespace

namespace pieces {
// These helpers set only the fields their family needs and leave the rest at Kind's defaults. The
// designated initialisers must follow the order in which Kind declares its members.
Kind Candy(CandyColor c) { return {.family = Family::Candy, .color = c}; }
Kind Striped(StripeDirection d, CandyColor c) { return {.family = Family::StripedCandy, .color = c, .direction = d}; }
Kind Wrapped(CandyColor c) { return {.family = Family::WrappedCandy, .color = c}; }
Kind ColorBomb() { return {.family = Family::ColorBomb}; }
Kind BombGem(CandyColor c) { return {.family = Family::BombGem, .color = c}; }
Kind Scarab(CandyColor c) { return {.family = Family::ScarabGem, .color = c}; }
Kind CandyFromLamp(CandyColor c) { return {.family = Family::CandyFromLamp, .color = c}; }
Kind Block(SpecialBlockType t) { return {.family = Family::SpecialBlock, .block = t}; }
Kind BlockCell() { return {.family = Family::BlockCell}; }
// Describes the picture over the whole block, while Block(t) with the same type describes a single
// cell.
Kind BlockParent(SpecialBlockType t) { return {.family = Family::BlockParent, .block = t}; }
Kind Collectable(CollectableType t) { return {.family = Family::Collectable, .collectable = t}; }
Kind Background(bool light) { return {.family = Family::Background, .light = light}; }
Kind Element(ElementType t) { return {.family = Family::Element, .element = t}; }
}  // namespace pieces

std::string SpriteOf(const Kind& k) {
  const std::string colour = NameOf(k.color);
  switch (k.family) {
    case Family::Candy: return "Gem/" + colour;
    case Family::StripedCandy:
      // Any direction other than Horizontal gets the vertical picture.
      return "Gem/" + colour +
             (k.direction == StripeDirection::Horizontal ? "CandyHorizontalStriped" : "CandyVerticalStriped");
    case Family::WrappedCandy: return "Gem/" + colour + "CandyWrapped";
    case Family::ColorBomb: return "Gem/ColorBomb";
    case Family::BombGem: return BombGemSprite(k.color);
    case Family::ScarabGem: return ScarabSprite(k.color);
    case Family::CandyFromLamp: return CandyFromLampSprite(k.color);
    // A cell of a 2x2 block stays invisible: its parent draws the block.
    case Family::SpecialBlock: return Is2x2(k.block) ? kCell2x2Sprite : BlockSprite(k.block);
    case Family::BlockCell: return kCell2x2Sprite;
    case Family::BlockParent: return BlockSprite(k.block);
    case Family::Collectable: return CollectableSprite(k.collectable);
    case Family::Background: return k.light ? "Board/CellLight" : "Board/CellDark";
    case Family::Element: return ElementSprite(k.element);
  }
  return {};
}

namespace {
// The piece component of each family and block kind.
template <class T>
T* AddTile(GameObject* go) {
  return go->AddComponent<T>();
}

// The full stages of the charging blocks, which show a filled picture while armed.
bool HasArmedLook(SpecialBlockType t) {
  using T = SpecialBlockType;
  return t == T::LampActive2 || t == T::RainbowTileGeneratorActive2 || t == T::BonusGeneratorActivated2 ||
         t == T::BonusBombGeneratorActivated2 || t == T::BonusDoubleGeneratorActivated2;
}

SpecialBlock* AddBlockComponent(GameObject* go, SpecialBlockType type) {
  // The class is chosen by the number of the enum value, so renumbering SpecialBlockType would
  // silently give blocks another class. For example, 72 becomes a LinkedObs, 20 an Unbreakable,
  // and 25 matches no test and becomes a plain SpecialBlock. A new kind that needs its own
  // behaviour must get a branch before the last else.
  const int t = static_cast<int>(type);
  SpecialBlock* b = nullptr;
  if (t == 0 || (t >= 3 && t <= 5))
    b = AddTile<Marshmallow>(go);
  else if (t >= 70 && t <= 74)
    b = AddTile<LinkedObs>(go);
  else if (t == 1)
    b = AddTile<Chocolate>(go);
  else if (t == 6 || t == 7)
    b = AddTile<WaterLily>(go);
  else if (t >= 13 && t <= 17)
    b = AddTile<Honeycomb>(go);
  else if (t == 47 || t == 48 || t == 83 || t == 84)
    b = AddTile<KeyPathBlock>(go);
  else if (t == 2 || t == 12 || (t >= 18 && t <= 24) || t == 51 || t == 64 || t == 65 || t == 81)
    b = AddTile<Unbreakable>(go);
  else
    b = AddTile<SpecialBlock>(go);
  b->type = type;
  // Worked out from the type given here. Code that assigns another type later does not get this
  // flag refreshed by this function.
  b->destructable = SpecialBlock::IsDestructableKind(type);
  return b;
}

// The parent's block and the components that draw its state: the count label of a colour box, the
// step counter of a step-counting block, the parts of a multi-colour box.
void AddBlockParentComponents(GameObject* go, SpecialBlockType type) {
  // A colour collection is an Unbreakable with a counter on its label and stops here; the other
  // 2x2 kinds go on to get an UnbreakableCollection.
  if (IsColourCollection(type)) {
    AddTile<Unbreakable>(go)->type = type;
    if (auto* label = go->transform()->Find(piece_parts::kCountLabel))
      label->gameObject()->AddComponent<Unbreakable4x4Count>();
    return;
  }
  auto* block = AddTile<UnbreakableCollection>(go);
  block->type = type;
  if (CountsSteps(type)) {
    // Both branches give a BigBomb pointer, so the set-up below is the same for the lamp generator
    // and the plain counter.
    BigBomb* counter = type == SpecialBlockType::LampGenerator ? go->AddComponent<LampGenerator>() : go->AddComponent<BigBomb>();
    // The other counters show the steps taken; the lamp generator's its current one.
    counter->ShowMode = BigBombShowMode::Less;
    counter->specialBlock = block;
    for (int i = 0; i < piece_parts::kActivationPoints; ++i)
      if (auto* marker = go->transform()->Find(piece_parts::kActivationPointPrefix + std::to_string(i)))
        counter->ActivationPoints.emplace_back(marker->gameObject());
    // Comes after the loop, so that the markers are already in ActivationPoints when the first
    // step is set.
    counter->SetStep(0);
  }
  if (type == SpecialBlockType::MultiColorBox) {
    auto* box = go->AddComponent<MultiColorBox>();
    for (int i = 0; i < piece_parts::kMultiColorBoxParts; ++i)
      if (auto* part = go->transform()->Find(piece_parts::kPartPrefix + std::to_string(i)))
        box->Parts.emplace_back(part->gameObject()->GetComponent<eng::SpriteRenderer>());
    // A sprite's place in the list is the colour's number, so the six must be added in enum order,
    // 0 to 5.
    for (int c = 0; c < 6; ++c) box->PartSprites.push_back(MultiColorBoxPartSprite(static_cast<CandyColor>(c)));
  }
}

void AddPieceComponent(GameObject* go, const Kind& kind) {
  switch (kind.family) {
    case Family::Candy: AddTile<::Candy>(go)->color = kind.color; break;
    case Family::StripedCandy: {
      auto* c = AddTile<StripedCandy>(go);
      c->color = kind.color;
      c->direction = kind.direction;
      break;
    }
    case Family::WrappedCandy: AddTile<WrappedCandy>(go)->color = kind.color; break;
    case Family::ColorBomb: AddTile<::ColorBomb>(go); break;
    case Family::BombGem: {
      auto* b = AddTile<::BombGem>(go);
      b->color = kind.color;
      // The label is made by BuildPiece before this runs. If no child has that name,
      // _bombTimerText is simply left unset.
      if (auto* label = go->transform()->Find(piece_parts::kTimerLabel))
        b->_bombTimerText = label->gameObject()->GetComponent<eng::TextMesh>();
      break;
    }
    case Family::ScarabGem: AddTile<ScarabGem>(go)->color = kind.color; break;
    // There is no class of its own for this family: it is an ordinary Candy told apart by
    // isFromLamp.
    case Family::CandyFromLamp: {
      auto* c = AddTile<::Candy>(go);
      c->color = kind.color;
      c->isFromLamp = true;
      break;
    }
    case Family::SpecialBlock: {
      SpecialBlock* b = AddBlockComponent(go, kind.block);
      // Takes the addresses of four references in the order of kArms and fills each from the child
      // of that name. A missing arm leaves its reference untouched.
      auto wire = [go](eng::Ref<GameObject>* arms[4]) {
        for (int i = 0; i < 4; ++i)
          if (auto* arm = go->transform()->Find(piece_parts::kArms[i])) *arms[i] = arm->gameObject();
      };
      // The cast asks for the class that AddBlockComponent really created, and gives null for
      // other blocks, which then skip the wiring.
      if (auto* key = dynamic_cast<KeyPathBlock*>(b)) {
        eng::Ref<GameObject>* arms[4] = {&key->LeftConnection, &key->RightConnection, &key->TopConnection,
                                         &key->BottomConnection};
        wire(arms);
        key->notActivatedSprite = BlockSprite(kind.block);
        key->activatedSprite = KeyPathActiveSprite(kind.block);
      }
      if (auto* link = dynamic_cast<LinkedObs*>(b)) {
        eng::Ref<GameObject>* arms[4] = {&link->LeftConnection, &link->RightConnection, &link->TopConnection,
                                         &link->BottomConnection};
        wire(arms);
      }
      if (HasArmedLook(kind.block)) {
        auto* look = go->AddComponent<LampActivated>();
        look->DefaultState = BlockSprite(kind.block);
        look->FilledState = ArmedSprite(kind.block);
        // The renderer is already there, because MakeBoardPiece adds it before any component is
        // attached.
        look->spriteRenderer = go->GetComponent<eng::SpriteRenderer>();
      }
      break;
    }
    // The shared cell of the 2x2 kinds: the board sets the block's type when it places the cell,
    // and a linked kind's set-up links it to its parent.
    case Family::BlockCell:
      // The class is settled here by the Unbreakable type. When the board assigns another type
      // later, only the field changes and the component stays the same class.
      AddBlockComponent(go, SpecialBlockType::Unbreakable);
      go->AddComponent<Linker4x4>();
      break;
    case Family::BlockParent: AddBlockParentComponents(go, kind.block); break;
    case Family::Collectable: {
      const int t = static_cast<int>(kind.collectable);
      ::Collectable* c = nullptr;
      // Chosen by number, as for the blocks: 17 to 23 are ColorfulDrop, while 24 lies just past
      // that range and becomes a MovableWaterlilly together with 9, 10 and 25.
      if (t >= 17 && t <= 23)
        c = AddTile<ColorfulDrop>(go);
      else if (t == 9 || t == 10 || t == 24 || t == 25)
        c = AddTile<MovableWaterlilly>(go);
      else
        c = AddTile<::Collectable>(go);
      c->type = kind.collectable;
      break;
    }
    case Family::Element:
      if (kind.element == ElementType::TransporterClockwise || kind.element == ElementType::TransporterAnticlockwise) {
        auto* helper = go->AddComponent<TransporterSpriteHelper>();
        const auto& names = TransporterSpriteHelper::PartNames();
        // Entry i of the helper's parts is the child with name i, so both follow the same order. A
        // name without a child leaves its entry unset.
        for (size_t i = 0; i < names.size(); ++i)
          if (auto* part = go->transform()->Find(names[i])) helper->parts[i] = part->gameObject();
      }
      break;
    case Family::Background: break;
  }
}
}  // namespace

// Runs the same steps for each family, and the caller gets a finished object under the given
// parent. Both register calls come first, since the sprites and the animator refer to what they
// register by name.
GameObject* BuildPiece(const Kind& kind, GameObject* parent) {
  RegisterBoardArt();
  RegisterPieceAnimations();
  // Each family's object with the parts it carries besides its picture.
  GameObject* go = nullptr;
  switch (kind.family) {
    case Family::Candy: go = MakeBoardPiece(kind, parent); break;
    case Family::StripedCandy: go = MakeBoardPiece(kind, parent); break;
    case Family::WrappedCandy: go = MakeBoardPiece(kind, parent); break;
    case Family::ColorBomb: go = MakeBoardPiece(kind, parent); break;
    case Family::BombGem:
      go = MakeBoardPiece(kind, parent);
      AddLabel(go, piece_parts::kTimerLabel, {0, -0.04f, 0}, 0.27f, eng::Color::Black(), "7");
      break;
    case Family::ScarabGem: go = MakeBoardPiece(kind, parent); break;
    case Family::CandyFromLamp: go = MakeBoardPiece(kind, parent); break;
    case Family::SpecialBlock:
      go = MakeBoardPiece(kind, parent);
      // The arms have order -1, so they pass under the piece's own picture at 0.
      if (IsKeyPath(kind.block)) AddArms(go, kPathArmSprite);
      if (IsLinkedObs(kind.block)) AddArms(go, kLinkArmSprite);
      break;
    case Family::BlockCell: go = MakeBoardPiece(kind, parent); break;
    case Family::BlockParent: go = MakeBlockParent(kind, parent); break;
    case Family::Collectable: go = MakeBoardPiece(kind, parent); break;
    case Family::Background:
      go = GameObject::Create(ObjectName(kind), parent);
      AddSprite(go, SpriteOf(kind), "Background", kBackgroundOrder);
      break;
    case Family::Element: {
      go = GameObject::Create(ObjectName(kind), parent);
      const bool covers = kind.element == ElementType::Overlayer1 || kind.element == ElementType::Overlayer2;
      // Overlays go on the "Pieces" layer at 3 to cover what stands in the cell; other elements
      // lie on the "Background" layer at 0, above the cell picture at -10. Elements get no
      // collider or animator here.
      AddSprite(go, SpriteOf(kind), covers ? "Pieces" : "Background", covers ? kOverlayOrder : kElementOrder);
      if (kind.element == ElementType::TransporterClockwise || kind.element == ElementType::TransporterAnticlockwise)
        AddBeltPieces(go);
      break;
    }
  }
  // Must stay last: it looks up the label, arms, markers and belt pieces created above, and would
  // find none of them earlier.
  AddPieceComponent(go, kind);
  return go;
}

ObjectPool::Template PieceTemplate(Kind kind) {
  // The kind is captured by value, because the pool can call the template long after this function
  // has returned.
  return ObjectPool::Template([kind](GameObject* parent) { return BuildPiece(kind, parent); });
}

void RegisterPieceAnimations() {
  static bool done = false;
  // BuildPiece comes through here for every object, and only the first call builds the controller.
  if (done) return;
  done = true;
  using eng::AnimatorController;
  namespace clips = eng::clips;
  // Shared by three states so that the scale never jumps: Pressed ends at 1.1, Held stays there
  // and Unpressed starts from it. Without a release their lengths add up to 0.1 + 0.8 + 0.1 = 1.0
  // before the piece is back in Idle.
  constexpr float kPressed = 1.1f;

  auto c = std::make_shared<AnimatorController>();
  // Idle animates nothing, so that tweens may scale and move a resting piece.
  c->AddState("Idle", 1, {}, true)
      .AddState("Pressed", 0.1f, clips::ScaleTo(1, kPressed))
      // A press that no release follows (the swap took the selection) settles back by itself.
      .AddState("Held", 0.8f, clips::ScaleTo(kPressed, kPressed))
      .AddState("Unpressed", 0.1f, clips::ScaleTo(kPressed, 1))
      .AddState("Falling", 0.22f, Squash(0.12f))
      .AddState("SuggestedMatch", 0.9f, clips::Pulse(0.08f), true)
      .AddState("Reset", 0.05f, clips::ScaleTo(1, 1))
      .AddState("Kill", 0.3f, clips::ShrinkOut())
      .AddState("Destroy", 0.5f, clips::Combine({clips::ScaleTo(1, 1.25f), clips::Fade(1, 0)}))
      .AddExitTransition("Pressed", "Held")
      .AddExitTransition("Held", "Unpressed")
      .AddExitTransition("Unpressed", "Idle")
      .AddExitTransition("Falling", "Idle")
      .AddExitTransition("Reset", "Idle")
      // A piece on its way out ignores everything else.
      .AddAnyStateTransition("Kill", "Kill")
      .AddAnyStateTransition("Destroy", "Destroy");
  // Every state but Kill and Destroy is listed, so once either has begun, a press, fall, hint or
  // reset no longer has an effect. A new state has to be added here to be open to interruption.
  // SuggestedMatch has no exit transition, so it lasts until one of these triggers, or Kill or
  // Destroy, ends it.
  for (const char* from : {"Idle", "Pressed", "Held", "Unpressed", "Falling", "SuggestedMatch", "Reset"}) {
    c->AddTransition(from, "Pressed", "Pressed")
        .AddTransition(from, "Falling", "Falling")
        .AddTransition(from, "SuggestedMatch", "SuggestedMatch")
        .AddTransition(from, "Reset", "Reset");
  }
  // A release plays the shrink only from Pressed or Held. In Idle the same trigger leads back to
  // Idle, so a late release does not make a resting piece jump to 1.1.
  c->AddTransition("Pressed", "Unpressed", "Unpressed")
      .AddTransition("Held", "Unpressed", "Unpressed")
      .AddTransition("Idle", "Unpressed", "Idle");
  // Registered once all states and transitions are in place, under the name AddAnimator asks for.
  AnimatorController::Register("Piece", c);
}
