/*
 * Builds the board's tile pools in a real engine and checks them from three sides: which pool a
 * getter returns, what a piece taken from it looks like, and how that piece animates and goes
 * back. The fixture makes a fresh engine and pool set for each test, so a test may leave pieces
 * taken out. The helpers turn enum tables into lists to loop over and pieces into sprite names to
 * compare. The last two tests need no pools: they register the art themselves, load the goal
 * icons, measure the pictures and render a gallery of pieces to a PNG.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/look/BoardArt.h"
#include "board/look/PieceTemplates.h"
#include "board/look/TilePool.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "framework/PooledObject.h"
#include "PoolCases.h"
#include "TestSupport.h"

using namespace eng;

namespace {

// The colours that the per-colour getters are tested with. The values just outside, 6 and -1,
// appear in the range test as rejected ones.
constexpr CandyColor kColours[] = {CandyColor::Blue,   CandyColor::Green, CandyColor::Orange,
                                   CandyColor::Purple, CandyColor::Red,   CandyColor::Yellow};

// Reads the values from the enum's own table, so an entry added there joins the loops below
// without a change here. A new block type then needs a pool, a sprite and a goal icon before these
// tests pass again.
template <class E>
std::vector<E> Members() {
  std::vector<E> out;
  for (const auto& m : EnumTableOf<E>().members) out.push_back(m.value);
  return out;
}

// Tells the blocks that fill four cells from those that fill one. The test on 18 to 24 uses the
// numeric values, so inserting or reordering block types shifts which ones it covers; the four
// named types are added one by one.
bool Is2x2(SpecialBlockType t) {
  using T = SpecialBlockType;
  const int v = static_cast<int>(t);
  return (v >= 18 && v <= 24) || t == T::SyrupGenerator || t == T::NMCollectableGenerator || t == T::LampGenerator ||
         t == T::MultiColorBox;
}

// Gives "(none)" for a null object, a missing renderer or a missing sprite. Together with Take,
// which passes a null pool on as a null object, a gap shows up as a failed comparison with a
// readable name instead of a crash inside a loop.
std::string SpriteName(GameObject* go) {
  auto* r = go ? go->GetComponent<SpriteRenderer>() : nullptr;
  return r && r->sprite() ? r->sprite()->name() : std::string("(none)");
}

// Shared set-up: an engine with the tile pools built in it. The fixture keeps only a plain pointer
// to the pools and never deletes them.
class TilePools : public ::testing::Test {
 protected:
  // Runs after the member initialisers, so the engine already exists when the pools are built and
  // the null default of the pointer doesn't overwrite the result.
  TilePools() { tiles = BuildTilePool(); }
  // The name must be that of an existing field. An unknown one is recorded as a failure, but null
  // still goes back to the caller, and the tests call GetObject on the result straight away.
  ObjectPool* Field(const char* name) {
    ObjectPool* p = tiles->PoolByName(name);
    EXPECT_NE(p, nullptr) << name;
    return p;
  }
  // A copy of the pool's piece; null for no pool.
  GameObject* Take(ObjectPool* pool) { return pool ? pool->GetObject() : nullptr; }

  // Has to stay a member of the fixture: the pools are built while it is alive, and the tests
  // advance time through it.
  Engine engine;
  TilePool* tiles = nullptr;
};

// Pins single getter results to field names, which catches a list whose entries are swapped or
// shifted by one.
TEST_F(TilePools, GettersFindThePoolOfEachKind) {
  using T = SpecialBlockType;
  using C = CollectableType;
  // Each row holds a label, the call and the expected field name. A null name stands for a type
  // that has no pool, as with ColorBoxAllColors. The row with stripe direction 5 fixes the
  // fallback: a value that isn't a named direction is expected to give the vertical pool.
  TilePool& t = *tiles;
  test::ExpectPools(t, {
      {"GetCandyPool(Purple)", [&] { return t.GetCandyPool(CandyColor::Purple); }, "purpleCandyPool"},
      {"GetBombGemPool(Red)", [&] { return t.GetBombGemPool(CandyColor::Red); }, "redBombGemPool"},
      {"GetScarabGemPool(Yellow)", [&] { return t.GetScarabGemPool(CandyColor::Yellow); }, "yellowScarabGemPool"},
      {"GetCandyFromLampPool(Green)", [&] { return t.GetCandyFromLampPool(CandyColor::Green); },
       "greenCandyFromLampPool"},
      {"GetWrappedCandyPool(Orange)", [&] { return t.GetWrappedCandyPool(CandyColor::Orange); },
       "orangeWrappedCandyPool"},
      {"GetStripedCandyPool(Horizontal, Blue)",
       [&] { return t.GetStripedCandyPool(StripeDirection::Horizontal, CandyColor::Blue); },
       "blueHorizontalStripedCandyPool"},
      {"GetStripedCandyPool(Vertical, Red)",
       [&] { return t.GetStripedCandyPool(StripeDirection::Vertical, CandyColor::Red); },
       "redVerticalStripedCandyPool"},
      {"GetStripedCandyPool(5, Green)",
       [&] { return t.GetStripedCandyPool(static_cast<StripeDirection>(5), CandyColor::Green); },
       "greenVerticalStripedCandyPool"},
      // The colour boxes' pictures run in the order of their block types, not of the fields.
      {"GetUnbreakableCollectionPool(Blue)",
       [&] { return t.GetUnbreakableCollectionPool(T::UnbreakableCollectionBlue); }, "unbreakableCollectionBluePool"},
      {"GetUnbreakableCollectionPool(Red)", [&] { return t.GetUnbreakableCollectionPool(T::UnbreakableCollectionRed); },
       "unbreakableCollectionRedPool"},
      {"GetUnbreakableCollectionPool(Purple)",
       [&] { return t.GetUnbreakableCollectionPool(T::UnbreakableCollectionPurple); },
       "unbreakableCollectionPurplePool"},
      {"GetUnbreakableCollectionPool(BigBombBox)", [&] { return t.GetUnbreakableCollectionPool(T::BigBombBox); },
       "bigBombBoxPool"},
      {"GetUnbreakableCollectionPool(SyrupGenerator)",
       [&] { return t.GetUnbreakableCollectionPool(T::SyrupGenerator); }, "syrupGeneratorPool"},
      {"GetUnbreakableCollectionPool(NMCollectableGenerator)",
       [&] { return t.GetUnbreakableCollectionPool(T::NMCollectableGenerator); }, "NMCollectableGeneratorPool"},
      {"GetUnbreakableCollectionPool(LampGenerator)", [&] { return t.GetUnbreakableCollectionPool(T::LampGenerator); },
       "lampGeneratorPool"},
      {"GetUnbreakableCollectionPool(MultiColorBox)", [&] { return t.GetUnbreakableCollectionPool(T::MultiColorBox); },
       "multiColorBoxPool"},
      // The cells of every 2x2 block come from one shared pool.
      {"GetSpecialBlockPool(SyrupGenerator)", [&] { return t.GetSpecialBlockPool(T::SyrupGenerator); },
       "unbreakableCollection"},
      {"GetSpecialBlockPool(UnbreakableCollectionRed)",
       [&] { return t.GetSpecialBlockPool(T::UnbreakableCollectionRed); }, "unbreakableCollection"},
      {"GetSpecialBlockPool(BigBombBox)", [&] { return t.GetSpecialBlockPool(T::BigBombBox); },
       "unbreakableCollection"},
      {"GetSpecialBlockPool(LampGenerator)", [&] { return t.GetSpecialBlockPool(T::LampGenerator); },
       "unbreakableCollection"},
      {"GetSpecialBlockPool(MultiColorBox)", [&] { return t.GetSpecialBlockPool(T::MultiColorBox); },
       "unbreakableCollection"},
      {"GetSpecialBlockPool(ColorBoxAllColors)", [&] { return t.GetSpecialBlockPool(T::ColorBoxAllColors); }, nullptr},
      {"GetSpecialBlockPool(Honeycomb4)", [&] { return t.GetSpecialBlockPool(T::Honeycomb4); }, "honeycomb4Pool"},
      {"GetSpecialBlockPool(Honeycomb)", [&] { return t.GetSpecialBlockPool(T::Honeycomb); }, "honeycombPool"},
      {"GetSpecialBlockPool(MultilayerBlock8)", [&] { return t.GetSpecialBlockPool(T::MultilayerBlock8); },
       "multilayerBlockPool8"},
      {"GetSpecialBlockPool(LinkedObsLayer5)", [&] { return t.GetSpecialBlockPool(T::LinkedObsLayer5); },
       "linkedObs5Pool"},
      {"GetSpecialBlockPool(ColorBoxOrange2)", [&] { return t.GetSpecialBlockPool(T::ColorBoxOrange2); },
       "coloredBoxOrange2Pool"},
      {"GetSpecialBlockPool(RainbowTileGeneratorDisable)",
       [&] { return t.GetSpecialBlockPool(T::RainbowTileGeneratorDisable); }, "RainbowTileGeneratorDisablePool"},
      {"GetCollectablePool(ColorfulDropBlue)", [&] { return t.GetCollectablePool(C::ColorfulDropBlue); },
       "colorfulDropBlue"},
      {"GetCollectablePool(NewMultilayerCollectableLayer2)",
       [&] { return t.GetCollectablePool(C::NewMultilayerCollectableLayer2); }, "newMultilayerCollectablePool2"},
      {"GetCollectablePool(SwitchableDropActive)", [&] { return t.GetCollectablePool(C::SwitchableDropActive); },
       "switchableDropActivePool"},
  });
}

// Every entry of the lists gives pieces of its own kind: the picture a copy shows names the type.
TEST_F(TilePools, EveryListedPoolMakesPiecesOfItsKind) {
  for (SpecialBlockType t : Members<SpecialBlockType>()) {
    // The expectations sit in loops, so without the trace a failure would give only the source
    // line and not the enum value that caused it.
    SCOPED_TRACE(NameOf(t));
    // The getter returns null for this type, as the table above expects, so there is no piece
    // whose picture could be compared.
    if (t == SpecialBlockType::ColorBoxAllColors) continue;
    // A cell of a 2x2 block shows the shared cell sprite, which says nothing about its type. The
    // type is therefore checked on the block's own picture in the next step.
    EXPECT_EQ(SpriteName(Take(tiles->GetSpecialBlockPool(t))), Is2x2(t) ? kCell2x2Sprite : BlockSprite(t));
    if (Is2x2(t)) {
      EXPECT_EQ(SpriteName(Take(tiles->GetUnbreakableCollectionPool(t))), BlockSprite(t));
    }
  }
  for (CollectableType t : Members<CollectableType>()) {
    SCOPED_TRACE(NameOf(t));
    EXPECT_EQ(SpriteName(Take(tiles->GetCollectablePool(t))), CollectableSprite(t));
  }
  for (CandyColor c : kColours) {
    SCOPED_TRACE(NameOf(c));
    // Common start of four sprite names. With a colour named Blue it gives Gem/Blue,
    // Gem/BlueCandyHorizontalStriped, Gem/BlueCandyVerticalStriped and Gem/BlueCandyWrapped. Bomb
    // gems, scarabs and lamp candies get their names from functions of their own.
    const std::string gem = "Gem/" + NameOf(c);
    EXPECT_EQ(SpriteName(Take(tiles->GetCandyPool(c))), gem);
    EXPECT_EQ(SpriteName(Take(tiles->GetStripedCandyPool(StripeDirection::Horizontal, c))),
              gem + "CandyHorizontalStriped");
    EXPECT_EQ(SpriteName(Take(tiles->GetStripedCandyPool(StripeDirection::Vertical, c))), gem + "CandyVerticalStriped");
    EXPECT_EQ(SpriteName(Take(tiles->GetWrappedCandyPool(c))), gem + "CandyWrapped");
    EXPECT_EQ(SpriteName(Take(tiles->GetBombGemPool(c))), BombGemSprite(c));
    EXPECT_EQ(SpriteName(Take(tiles->GetScarabGemPool(c))), ScarabSprite(c));
    EXPECT_EQ(SpriteName(Take(tiles->GetCandyFromLampPool(c))), CandyFromLampSprite(c));
  }
}

// An enum value from a cast must end in an error, not in a read beyond a list.
TEST_F(TilePools, GettersRejectValuesOutsideTheirList) {
  using T = SpecialBlockType;
  TilePool& t = *tiles;
  // Each row pairs a call with the text expected for it: the getter and the rejected value. Named
  // values appear by name, as in BonusGenerator, the others as numbers, as in 200. For striped
  // candies the text holds the colour only, not the direction.
  test::ExpectRangeErrors({
      {[&] { t.GetCandyPool(static_cast<CandyColor>(6)); }, "GetCandyPool(6)"},
      {[&] { t.GetCandyPool(static_cast<CandyColor>(-1)); }, "GetCandyPool(-1)"},
      {[&] { t.GetWrappedCandyPool(static_cast<CandyColor>(40)); }, "GetWrappedCandyPool(40)"},
      {[&] { t.GetStripedCandyPool(StripeDirection::Vertical, static_cast<CandyColor>(6)); }, "GetStripedCandyPool(6)"},
      {[&] { t.GetSpecialBlockPool(static_cast<T>(89)); }, "GetSpecialBlockPool(89)"},
      {[&] { t.GetCollectablePool(static_cast<CollectableType>(26)); }, "GetCollectablePool(26)"},
      // Only the 2x2 kinds have a block picture; by "type - 18" a bonus generator would get the
      // syrup generator's and a marshmallow a negative index.
      {[&] { t.GetUnbreakableCollectionPool(T::BonusGenerator); }, "GetUnbreakableCollectionPool(BonusGenerator)"},
      {[&] { t.GetUnbreakableCollectionPool(T::Marshmallow); }, "GetUnbreakableCollectionPool(Marshmallow)"},
      {[&] { t.GetUnbreakableCollectionPool(static_cast<T>(200)); }, "GetUnbreakableCollectionPool(200)"},
  });
}

// Each field has its own pool object under the tile pool, named after it; every pool hands out an
// active copy that goes back to it, and initialising them all draws no missing picture.
TEST_F(TilePools, EveryFieldHandsOutCopiesThatGoBack) {
  // Has to start before the loop, because the counts at the end cover what is logged while the
  // pools fill and hand out copies.
  log::LogCapture logs;
  // Fixes the size of the field table, so adding or removing a pool means changing this number as
  // well. It also keeps the loop from passing on an empty table.
  ASSERT_EQ(TilePool::Fields().size(), 172u);
  for (const TilePool::Field& f : TilePool::Fields()) {
    SCOPED_TRACE(std::string(f.name));
    // The table holds pointers to members, so this reads the real field of this tile pool. A name
    // that is paired with the wrong member shows up in the object name compared below.
    ObjectPool* pool = (tiles->*f.pool).get();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->gameObject()->name(), f.name);
    EXPECT_EQ(pool->gameObject()->parent(), tiles->gameObject());
    // Filling the pool explicitly makes the count below exact: nothing has been taken yet, so the
    // stored copies must equal initialSize.
    pool->Initialize();
    EXPECT_EQ(static_cast<int>(pool->instances.size()), pool->initialSize);
    GameObject* copy = pool->GetObject();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeInHierarchy());
    ASSERT_NE(copy->GetComponent<PooledObject>(), nullptr);
    // The copy goes back through its own component and not through the pool, which proves that it
    // knows the pool it came from.
    copy->GetComponent<PooledObject>()->ReturnToPool();
    EXPECT_FALSE(copy->activeSelf());
    // A returned copy lies at the end of the list. The animation test counts on getting the same
    // piece again right after returning it.
    EXPECT_EQ(pool->instances.back().get(), copy);
  }
  EXPECT_EQ(logs.Count("placeholder"), 0);
  EXPECT_EQ(logs.Count("no animator controller"), 0);
  // The candies of a level are ready before it starts; rarer pieces grow on demand.
  EXPECT_EQ(tiles->GetCandyPool(CandyColor::Red)->CopyCount(), 20);
}

TEST_F(TilePools, PiecesCarryTagColliderAndAnimator) {
  // A sample across the families: plain, striped and wrapped candies, the colour bomb, gems,
  // blocks, collectables and the shared 2x2 cell.
  const char* pieces[] = {"blueCandyPool",
                          "redHorizontalStripedCandyPool",
                          "yellowWrappedCandyPool",
                          "colorBombCandyPool",
                          "greenBombGemPool",
                          "purpleScarabGemPool",
                          "marshmallow3Pool",
                          "chocolatePool",
                          "cherryPool",
                          "unbreakableCollection",
                          "keyPathPool",
                          "switchableDropPool"};
  for (const char* name : pieces) {
    SCOPED_TRACE(name);
    GameObject* go = Field(name)->GetObject();
    EXPECT_TRUE(go->CompareTag("Tile"));
    auto* collider = go->GetComponent<BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    // The collider has to match a one-unit cell, whose edges lie 0.5 from the middle. The point at
    // 0.45 and -0.45 is just inside a corner; the one at 0.55 already belongs to the neighbour,
    // and a collider reaching it would take that cell's taps.
    EXPECT_TRUE(collider->OverlapPoint({0.45f, -0.45f}));
    EXPECT_FALSE(collider->OverlapPoint({0.55f, 0}));
    auto* sprite = go->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sortingLayerName(), "Pieces");
    // The board takes the cell size from a piece's sprite: one world unit.
    EXPECT_NEAR(sprite->bounds().size.x, 1, 1e-4);
    EXPECT_NEAR(sprite->bounds().size.y, 1, 1e-4);
    auto* animator = go->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->controller(), nullptr);
    // These are the six triggers that the animation test fires. They are plain strings, so a
    // renamed one is noticed here and not by the compiler.
    for (const char* trigger : {"Kill", "Pressed", "Unpressed", "Falling", "SuggestedMatch", "Reset"})
      EXPECT_TRUE(animator->controller()->HasTrigger(trigger)) << trigger;
  }
  // The bomb gem shows its countdown; key paths and linked obstacles have hidden arms.
  GameObject* bomb = Field("redBombGemPool")->GetObject();
  // Looked up by the shared constant, so the template and the code that looks for the label must
  // agree on the child's name.
  Transform* label = bomb->transform()->Find(piece_parts::kTimerLabel);
  ASSERT_NE(label, nullptr);
  ASSERT_NE(label->GetComponent<TextMesh>(), nullptr);
  EXPECT_EQ(label->GetComponent<TextMesh>()->sortingLayerName, "Pieces");
  for (const char* name : {"keyPath2KeyPool", "linkedObs3Pool"}) {
    GameObject* go = Field(name)->GetObject();
    for (const char* arm : piece_parts::kArms) {
      // Find must return the arm although it is inactive. The gallery depends on the same thing
      // when it looks up arms to switch them on.
      Transform* a = go->transform()->Find(arm);
      ASSERT_NE(a, nullptr) << name << " " << arm;
      EXPECT_FALSE(a->gameObject()->activeSelf());
    }
  }
}

// One piece goes through its triggers in sequence. Up to the kill, each step ends in Idle, which
// is where the next one starts, so the order of the steps matters.
TEST_F(TilePools, PieceAnimationsFollowTheTriggers) {
  GameObject* go = Field("orangeCandyPool")->GetObject();
  auto* animator = go->GetComponent<Animator>();
  // Reads the scale anew at each call; a stored number would go stale as soon as the engine runs
  // on.
  auto scale = [&] { return go->transform()->localScale().x; };
  engine.Frame();
  EXPECT_TRUE(animator->IsInState("Idle"));

  animator->SetTrigger("Pressed");
  engine.RunSeconds(0.3);
  // At least five percent larger than at rest, so the press is visible and not just a change of
  // state.
  EXPECT_GT(scale(), 1.05f);
  animator->SetTrigger("Unpressed");
  engine.RunSeconds(0.3);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_NEAR(scale(), 1, 1e-5);

  // A press that no release follows settles back by itself.
  animator->SetTrigger("Pressed");
  // Five times the wait used for the press above, which leaves time for the pressed pose to end
  // without an Unpressed trigger.
  engine.RunSeconds(1.5);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_NEAR(scale(), 1, 1e-5);

  animator->SetTrigger("SuggestedMatch");
  // Longer than the 1.5 seconds in which an unreleased press settled. Still being in the state
  // shows that the hint pulses until Reset ends it.
  engine.RunSeconds(2.2);  // a looping pulse
  EXPECT_TRUE(animator->IsInState("SuggestedMatch"));
  animator->SetTrigger("Reset");
  engine.RunSeconds(0.2);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_NEAR(scale(), 1, 1e-5);

  animator->SetTrigger("Falling");
  // Short enough to catch the squash halfway. After another 0.3 seconds the piece must be back in
  // Idle.
  engine.RunSeconds(0.1);
  EXPECT_NE(go->transform()->localScale().x, go->transform()->localScale().y);  // squashed on landing
  engine.RunSeconds(0.3);
  EXPECT_TRUE(animator->IsInState("Idle"));

  animator->SetTrigger("Kill");
  engine.RunSeconds(0.5);
  EXPECT_LT(scale(), 0.05f);
  animator->SetTrigger("Pressed");  // a dying piece stays dying
  engine.RunSeconds(0.2);
  EXPECT_TRUE(animator->IsInState("Kill"));
  // Back from the pool it starts at rest.
  Field("orangeCandyPool")->ReturnObject(go);
  // The kill left the scale near zero, and the test restores it by hand. What is proved after the
  // reuse is therefore the animator's state, not the scale.
  go->transform()->SetLocalScale(Vec3::One());
  // Must be the same object, because the animator pointer taken at the start belongs to this
  // piece. With another copy the last check would look at one still lying in the pool.
  ASSERT_EQ(Field("orangeCandyPool")->GetObject(), go);
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(TilePools, BlockPicturesCoverTwoByTwoCellsWithTheirParts) {
  using T = SpecialBlockType;
  for (T t : Members<T>()) {
    if (!Is2x2(t)) continue;
    SCOPED_TRACE(NameOf(t));
    GameObject* parent = tiles->GetUnbreakableCollectionPool(t)->GetObject();
    // Moved off the origin so that the bounds show where the pivot is. With the pivot in the
    // middle the centre is at 3, -2; with a pivot at the top left corner it would be at 4, -3.
    parent->transform()->SetPosition({3, -2, 0});
    const Bounds b = parent->GetComponent<SpriteRenderer>()->bounds();
    EXPECT_NEAR(b.size.x, 2, 1e-4);
    EXPECT_NEAR(b.size.y, 2, 1e-4);
    EXPECT_NEAR(b.center.x, 3, 1e-4);  // pivot at the middle of the four cells
    EXPECT_NEAR(b.center.y, -2, 1e-4);
    // Taps go to the four cells, not to the picture over them.
    EXPECT_EQ(parent->GetComponent<Collider2D>(), nullptr);
    EXPECT_FALSE(parent->CompareTag("Tile"));
    // Compares enum values, which works only after the Is2x2 filter above: one-cell blocks with
    // lower numbers never get here, and the colour boxes have to come before the other 2x2 types.
    const bool colourBox = static_cast<int>(t) <= static_cast<int>(T::UnbreakableCollectionPurple);
    // Checks both directions: a colour box must have the count label and the other blocks must
    // not. The markers and parts below are tested in the same way.
    EXPECT_EQ(parent->transform()->Find(piece_parts::kCountLabel) != nullptr, colourBox);
    const bool steps =
        t == T::BigBombBox || t == T::SyrupGenerator || t == T::NMCollectableGenerator || t == T::LampGenerator;
    // The children are numbered 0 to 3 after their prefix, and the code finds them by that name.
    for (int i = 0; i < 4; ++i) {
      const std::string marker = piece_parts::kActivationPointPrefix + std::to_string(i);
      EXPECT_EQ(parent->transform()->Find(marker) != nullptr, steps) << marker;
      const std::string part = piece_parts::kPartPrefix + std::to_string(i);
      Transform* p = parent->transform()->Find(part);
      EXPECT_EQ(p != nullptr, t == T::MultiColorBox) << part;
      if (p) {
        EXPECT_NE(p->GetComponent<SpriteRenderer>(), nullptr);
      }
    }
  }
}

TEST_F(TilePools, FloorsDrawBetweenTheCellsAndThePieces) {
  // Pairs compare the layer first and the order only within the same layer, so "greater" here
  // means "drawn on top". A piece in a later layer covers one in an earlier layer whatever their
  // orders are.
  auto order = [](GameObject* go) {
    auto* r = go->GetComponent<SpriteRenderer>();
    return std::pair{SortingLayers::IndexOf(r->sortingLayerName()), r->sortingOrder()};
  };
  const auto cell = order(Field("darkBgTilePool")->GetObject());
  EXPECT_EQ(Field("lightBgTilePool")->GetObject()->GetComponent<SpriteRenderer>()->sprite()->name(), "Board/CellLight");
  const auto piece = order(Field("blueCandyPool")->GetObject());
  // The conveyor platform at the board's order -3 and the rainbow tiles at -2 and -1 included.
  for (const char* name : {"icePool", "ice2Pool", "syrup2Pool", "honeyPool", "poisonedIcePool", "rainbowTile1Pool",
                           "transporterClockwise"}) {
    SCOPED_TRACE(name);
    GameObject* go = Field(name)->GetObject();
    auto [layer, ord] = order(go);
    EXPECT_EQ(go->GetComponent<SpriteRenderer>()->sortingLayerName(), "Background");
    // Takes the floor's layer with each order listed here, not with the order the piece has now. A
    // cell in the same layer would have to stay below -3 to pass.
    for (int boardOrder : {-3, -2, -1, 0, 1}) EXPECT_GT(std::pair(layer, boardOrder), cell);
    EXPECT_LT(std::pair(layer, ord), piece);
  }
  // The overlay covers its piece, also a raised one (order 1 while it swaps).
  for (const char* name : {"overlayerPool", "overlayer2Pool"}) {
    auto [layer, ord] = order(Field(name)->GetObject());
    EXPECT_GT(std::pair(layer, ord), std::pair(piece.first, 1));
  }
  // A conveyor platform holds the belt pieces its conveyor shows and hides, in this order.
  const char* belt[] = {"PlatformLineV",   "PlatformLineH",   "PlatformAngleRD", "PlatformAngleRU", "PlatformAngleLD",
                        "PlatformAngleLU", "PlatformEndL",    "PlatformEndR",    "PlatformEndU",    "PlatformEndD",
                        "PlatformArrowRD", "PlatformArrowRU", "PlatformArrowLD", "PlatformArrowLU", "PlatformArrowR",
                        "PlatformArrowL",  "PlatformArrowU",  "PlatformArrowD"};
  Transform* platform = Field("transporterAnticlockwise")->GetObject()->transform();
  // Stops the test on a wrong count, so the loop never asks for a child that isn't there.
  ASSERT_EQ(platform->childCount(), 18);
  for (int i = 0; i < 18; ++i) {
    EXPECT_EQ(platform->GetChild(i)->name(), belt[i]);
    EXPECT_NE(platform->GetChild(i)->GetComponent<SpriteRenderer>(), nullptr);
  }
}

TEST(BoardArt, GoalIconsLoadByTheNamesOfWhatTheGoalsCount) {
  Engine engine;
  RegisterBoardArt();
  // Four goal names are written out; the rest come from the enum tables without a filter. A new
  // enum entry with no icon under "Game/" fails here by name.
  std::vector<std::string> names{"Chocolate", "PoisonedIce", "CandyFromLamp", "Scarab"};
  for (auto c : Members<CandyColor>()) names.push_back(NameOf(c));
  for (auto t : Members<ElementType>()) names.push_back(NameOf(t));
  for (auto t : Members<SpecialBlockType>()) names.push_back(NameOf(t));
  for (auto t : Members<CollectableType>()) names.push_back(NameOf(t));
  for (const std::string& n : names) EXPECT_NE(Sprites::Load("Game/" + n), nullptr) << n;
}

// Every picture of the board is drawn (no empty or placeholder picture), and the gallery of all of
// them, as the templates show them on a board, is saved (to $ART_GALLERY_PNG or the test folder)
// for a look.
TEST(BoardArt, GalleryOfEveryPiece) {
  EngineOptions options;
  // The size fits the camera set up at the end, and the width is checked again on the saved file.
  options.screen = {1240, 2400, 96};
  Engine engine(options);
  RegisterBoardArt();
  for (const std::string& name : Art::Names()) {
    // rfind with position 0 tests whether the name starts with the prefix. Pictures under other
    // prefixes aren't measured, nor is the shared 2x2 cell sprite.
    const bool ours = name.rfind("Block/", 0) == 0 || name.rfind("Collectable/", 0) == 0 ||
                      name.rfind("Element/", 0) == 0 || name.rfind("Gem/", 0) == 0 || name.rfind("Fx/", 0) == 0;
    if (!ours || name == kCell2x2Sprite) continue;
    const Bitmap b = Sprites::Find(name)->picture().Pixels(1);
    int covered = 0;
    // The pixels are four bytes each with alpha last, hence the start at 3. A pixel counts when
    // its alpha is above 40, and more than a twentieth must count: for 100 by 100 pixels, at least
    // 501.
    for (size_t i = 3; i < b.rgba.size(); i += 4) covered += b.rgba[i] > 40;
    EXPECT_GT(covered, b.width * b.height / 20) << name;
  }

  std::vector<pieces::Kind> singles;
  for (CandyColor c : kColours) {
    singles.push_back(pieces::Candy(c));
    singles.push_back(pieces::Striped(StripeDirection::Horizontal, c));
    singles.push_back(pieces::Striped(StripeDirection::Vertical, c));
    singles.push_back(pieces::Wrapped(c));
    singles.push_back(pieces::BombGem(c));
    singles.push_back(pieces::Scarab(c));
    singles.push_back(pieces::CandyFromLamp(c));
  }
  singles.push_back(pieces::ColorBomb());
  for (auto t : Members<SpecialBlockType>())
    if (!Is2x2(t)) singles.push_back(pieces::Block(t));
  for (auto t : Members<CollectableType>()) singles.push_back(pieces::Collectable(t));
  for (auto t : Members<ElementType>())
    if (t != ElementType::None) singles.push_back(pieces::Element(t));

  constexpr int kColumns = 12;
  const float x0 = -5.5f, y0 = 10.f;
  int slot = 0;
  // Besides returning the position, each call builds a background cell there, light and dark in
  // turn. Column 1 of row 1 lies at -4.5, 9.
  auto cellAt = [&](int col, int row) {
    GameObject* cell = BuildPiece(pieces::Background((col + row) % 2 == 1));
    cell->transform()->SetPosition({x0 + static_cast<float>(col), y0 - static_cast<float>(row), 0});
    return cell->transform()->position();
  };
  for (const pieces::Kind& k : singles) {
    const int col = slot % kColumns, row = slot / kColumns;
    // The counter runs on through the later groups, so each group starts right after the one
    // before it. Slot 13 is column 1 of row 1.
    ++slot;
    const Vec3 at = cellAt(col, row);
    // An overlay is meant to be seen on top of a piece, so a red candy is put under it first.
    if (k.family == pieces::Kind::Family::Element &&
        (k.element == ElementType::Overlayer1 || k.element == ElementType::Overlayer2))
      BuildPiece(pieces::Candy(CandyColor::Red))->transform()->SetPosition(at);
    GameObject* go = BuildPiece(k);
    go->transform()->SetPosition(at);
    // The arms are inactive in a fresh piece. Two of them are switched on here so that the picture
    // shows them.
    if (k.family == pieces::Kind::Family::SpecialBlock &&
        (k.block == SpecialBlockType::KeyPath || k.block == SpecialBlockType::LinkedObsLayer3))
      for (const char* arm : {"RightConnection", "BottomConnection"})
        go->transform()->Find(arm)->gameObject()->SetActive(true);
  }
  // The belt pieces of conveyor cells.
  for (const char* piece :
       {"LineH", "LineV", "AngleRD", "AngleRU", "AngleLD", "AngleLU", "EndL", "EndR", "EndU", "EndD", "ArrowR",
        "ArrowL", "ArrowU", "ArrowD", "ArrowRD", "ArrowRU", "ArrowLD", "ArrowLU"}) {
    GameObject* go = GameObject::Create(piece);
    auto* r = go->AddComponent<SpriteRenderer>();
    // A belt piece is a child of a conveyor platform and has no template of its own, so a bare
    // object gets the sprite and the floor's layer by hand.
    r->SetSprite(ConveyorSprite(piece));
    r->SetSortingLayerName("Background");
    go->transform()->SetPosition(cellAt(slot % kColumns, slot / kColumns));
    ++slot;
  }
  // The key paths' activated looks and the armed looks of the charging blocks.
  std::vector<std::pair<SpecialBlockType, std::string>> looks;
  for (auto t : {SpecialBlockType::KeyPath, SpecialBlockType::KeyPathKey, SpecialBlockType::KeyPath2,
                 SpecialBlockType::KeyPath2Key})
    looks.emplace_back(t, KeyPathActiveSprite(t));
  for (auto t : {SpecialBlockType::LampActive2, SpecialBlockType::RainbowTileGeneratorActive2,
                 SpecialBlockType::BonusGeneratorActivated2, SpecialBlockType::BonusBombGeneratorActivated2,
                 SpecialBlockType::BonusDoubleGeneratorActivated2})
    looks.emplace_back(t, ArmedSprite(t));
  for (const auto& [t, sprite] : looks) {
    GameObject* go = BuildPiece(pieces::Block(t));
    // The piece is built with its normal look and then given the other sprite, so size, layer and
    // parts stay those of the template.
    go->GetComponent<SpriteRenderer>()->SetSprite(sprite);
    go->transform()->SetPosition(cellAt(slot % kColumns, slot / kColumns));
    ++slot;
  }
  // The 2x2 blocks over their cells.
  int row = (slot + kColumns - 1) / kColumns, col = 0;
  // The blocks start on the first row with no single in it. The division rounds up: 25 used slots
  // give 36 / 12 = 3, and rows 0 to 2 are taken.
  for (auto t : Members<SpecialBlockType>()) {
    if (!Is2x2(t)) continue;
    // A block needs two columns, so six fit side by side. After the one at column 10 the next
    // would start at 12 and goes two rows down instead.
    if (col + 2 > kColumns) {
      col = 0;
      row += 2;
    }
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < 2; ++dx) BuildPiece(pieces::Block(t))->transform()->SetPosition(cellAt(col + dx, row + dy));
    GameObject* parent = BuildPiece(pieces::BlockParent(t));
    // The picture's pivot is its middle, half a unit right of and below the top left cell. For
    // column 0 that is -5.5 + 0.5 = -5, between the cells at -5.5 and -4.5.
    parent->transform()->SetPosition(cellAt(col, row) + Vec3{0.5f, -0.5f, 0});
    // Only the colour boxes have this label; the other blocks give null and are passed over.
    if (Transform* label = parent->transform()->Find(piece_parts::kCountLabel))
      label->GetComponent<TextMesh>()->SetText("12");
    col += 2;
  }

  // The effect pictures: the compliments and a flying item.
  const char* extras[] = {"Fx/ComplimentGood", "Fx/ComplimentSuper", "Fx/ComplimentYummy", "Fx/Item"};
  for (int i = 0; i < 4; ++i) {
    GameObject* go = GameObject::Create(extras[i]);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(extras[i]);
    // The four stand at -4, -0.8, 2.4 and 5.6, near the bottom of the view. The three compliments
    // are also scaled down to 0.7.
    go->transform()->SetPosition({-4 + 3.2f * static_cast<float>(i), -11.6f, 0});
    if (i < 3) go->transform()->SetLocalScale({0.7f, 0.7f, 1});
  }

  GameObject* camera = GameObject::Create("Camera");
  camera->transform()->SetPosition({0, -1, -10});
  auto* cam = camera->AddComponent<Camera>();
  // Half the visible height: 24 units on 2400 pixels make 100 pixels per unit, and 1240 pixels
  // show 12.4 units, just more than the twelve columns. With the camera at -1 the view runs from
  // 11 down to -13, so more rows need a taller screen and a larger size.
  cam->orthographicSize = 12;
  cam->backgroundColor = Color::Rgb(40, 28, 78);
  RenderSystem& render = engine.System<RenderSystem>();
  engine.Frame();
  const char* env = std::getenv("ART_GALLERY_PNG");
  // A variable that is set but empty counts as not set, so the picture then goes to the test
  // folder.
  const std::string path = env && *env ? env : (test::OutputDir() / "board_art_gallery.png").string();
  ASSERT_TRUE(render.SaveScreenshot(path));
  // Loading the file again proves that it is a readable PNG and has the full width of the screen.
  EXPECT_EQ(LoadPng(path).width, 1240);
}

}  // namespace
