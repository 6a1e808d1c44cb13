// The board's list of 43 mechanics: the order, the hooks each one takes, what each one claims
// (level cells and pieces), and the answers the board's queries read from them.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "board/turn/BombGem.h"
#include "board/model/LevelTile.h"
#include "board/turn/Tile.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "mechanics/BigBomb.h"
#include "mechanics/BigBombBoxGameMechanic.h"
#include "mechanics/GameMechanics.h"
#include "mechanics/LampGeneratorGameMechanic.h"
#include "mechanics/NMCollectableGeneratorGameMechanic.h"
#include "mechanics/SyrupGeneratorGameMechanic.h"

namespace {

// kNone serves both a mechanic that claims nothing and a probe nobody should take. The two compare
// equal in Claims, and it is the row's empty claimed set that still makes the answer false.
enum Family { kNone, kBlock, kCollectable, kElement, kBombGem, kScarab };

// Hooks besides IGameMechanic: SB special block, C collectable, E element, TE turn end, CB check
// before turn end, BM before match, AR after level reset, D delay after destroy, BA booster
// altered, M more than one cell.
struct Row {
  const char* name;
  // Compared as a whole set with what HooksOf finds, so a hook too many fails just like a missing
  // one.
  std::set<std::string> hooks;
  Family family;
  std::set<int> claimed;  // kinds of the family (unused for bomb and scarab gems)
  // Kinds for which IsComplexObstacle must be true. It need not be a part of claimed: kind 7 of
  // the water lily row is complex but is claimed only as a piece.
  std::set<int> complex;
  bool ice;
  bool obstacle;
  // The empty default lets most rows leave the field out. A row may fill it without claiming
  // anything: ColorUnbreakableBoxGameMechanic covers 18 to 23 here while its claimed set is empty.
  std::set<int> multiCell = {};  // SpecialBlockTypes of a 2x2 block
  std::set<int> piecesOnly = {};  // kinds claimed as pieces but never as level cells
};

// Both ends are included: Span(8, 10) gives 8, 9 and 10. If first is above last the set is empty.
std::set<int> Span(int first, int last) {
  std::set<int> s;
  for (int i = first; i <= last; ++i) s.insert(i);
  return s;
}
// The first set is taken by value, so it can grow and be returned without touching the caller's.
// Join(Span(52, 58), {63}) gives the seven kinds 52 to 58 and then 63.
std::set<int> Join(std::set<int> a, const std::set<int>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// The reference table of the mechanics, in list order.
const std::vector<Row>& Table() {
  // Built on the first call and kept, so references to rows stay valid for the whole run. A row's
  // position is its index in the mechanic list; a new mechanic needs its row at the same place,
  // and the tests below that pick 13, 14, 18, 29 or 30 directly must follow any shift.
  static const std::vector<Row> rows = {
      {"IceGameMechanic", {"E"}, kElement, {2, 5}, {}, true, false},
      {"PoisonedIceGameMechanic", {"E", "TE"}, kElement, {6}, {}, true, false},
      {"MarshmallowGameMechanic", {"SB"}, kBlock, {0, 3, 4, 5}, {3, 4, 5}, false, true},
      {"ColorBoxGameMechanic", {"SB"}, kBlock, Span(34, 45), Span(34, 45), false, true},
      {"HoneycombGameMechanic", {"SB", "AR"}, kBlock, Span(13, 16), Span(13, 15), false, true},
      {"KeyPathGameMechanic", {"SB", "AR", "BM", "TE"}, kBlock, {47, 48, 83, 84}, {47, 48, 83, 84}, false, true},
      {"LampGameMechanic", {"SB", "TE"}, kBlock, Span(8, 10), Span(8, 10), false, true},
      {"BonusBombGeneratorGameMechanic", {"SB", "TE"}, kBlock, Span(28, 30), Span(28, 30), false, true},
      {"BonusDoubleGeneratorGameMechanic", {"SB", "TE"}, kBlock, Span(31, 33), Span(31, 33), false, true},
      {"BonusGeneratorGameMechanic", {"SB", "TE"}, kBlock, Span(25, 27), Span(25, 27), false, true},
      {"ConnectedObsGameMechanic", {"SB", "CB"}, kBlock, {49, 50}, {49, 50}, false, true},
      {"MultilayerCollectableLayerGameMechanic", {"C"}, kCollectable, Span(3, 5), {4, 5}, false, true},
      {"MultilayerCollectableWithDropGameMechanic", {"C"}, kCollectable, Span(6, 8), Span(6, 8), false, true},
      {"SyrupGeneratorGameMechanic", {"SB", "M", "D", "AR", "BA"}, kBlock, {51}, {51}, false, true, {51}},
      {"BigBombBoxGameMechanic", {"SB", "TE", "M", "D", "AR", "BA"}, kBlock, {24}, {24}, false, true, {24}},
      // Open lilies (7) are made by a hit, never placed by a level.
      {"WaterLilyGameMechanic", {"SB", "TE"}, kBlock, {6}, {6, 7}, false, true, {}, {7}},
      {"ItemsGeneratorGameMechanic", {"SB"}, kBlock, {11}, {11}, false, true},
      {"SyrupGameMechanic", {"E"}, kElement, {3, 4}, {}, false, false},
      {"HoneyGameMechanic", {"E"}, kElement, {1}, {}, false, false},
      {"ChocolateGameMechanic", {"SB", "TE"}, kBlock, {1}, {}, false, false},
      {"BallGameMechanic", {"C"}, kCollectable, {2}, {}, false, false},
      {"CherryGameMechanics", {"C"}, kCollectable, {0}, {}, false, false},
      {"WatermelonGameMechanics", {"C"}, kCollectable, {1}, {}, false, false},
      {"ColorUnbreakableBoxGameMechanic", {"SB", "M", "AR", "CB"}, kNone, {}, {}, false, true, Span(18, 23)},
      {"MultilayerBlockGameMechanic", {"SB"}, kBlock, Join(Span(52, 58), {63}), Join(Span(53, 58), {63}), false, true},
      {"MovableWaterlillyGameMechanic", {"C", "TE"}, kCollectable, {9, 10}, {9}, false, true},
      {"RainbowTileGeneratorGameMechanic", {"SB", "TE"}, kBlock, Span(59, 62), Span(59, 62), false, true},
      {"RainbowTileGameMechanic", {"E"}, kElement, {9, 10}, {}, false, false},
      {"NewMultilayerCollectableLayerGameMechanic", {"C"}, kCollectable, Span(11, 13), {12, 13}, false, true},
      {"NMCollectableGeneratorGameMechanic", {"SB", "M", "D", "AR", "BA"}, kBlock, {64}, {64}, false, true, {64}},
      {"LampGeneratorGameMechanic", {"SB", "M", "D", "AR", "BA"}, kBlock, {65}, {65}, false, true, {65}},
      {"ColorGeneratorGameMechanic", {"SB", "CB"}, kBlock, Span(66, 69), Span(66, 69), false, true},
      {"LinkedObsGameMechanic", {"SB", "AR"}, kBlock, Span(70, 74), Span(70, 74), false, true},
      {"LayeredObstacleGameMechanic", {"SB"}, kBlock, Span(75, 80), Span(76, 80), false, true},
      {"BombGemGameMechanic", {"TE"}, kBombGem, {}, {}, false, false},
      {"ScarabGameMechanic", {"TE", "CB"}, kScarab, {}, {}, false, false},
      {"MovableRainbowTileGeneratorGameMechanic", {"C"}, kCollectable, Span(14, 16), {15, 16}, false, true},
      {"ColorfulDropGameMechanic", {"C", "TE"}, kCollectable, Span(17, 23), Span(17, 23), false, true},
      {"MultiColorBoxGameMechanic", {"SB", "TE", "M", "D", "AR", "BA"}, kBlock, {81}, {81}, false, true, {81}},
      {"ItemsGeneratorDestroyableGameMechanic", {"SB"}, kBlock, {82}, {82}, false, true},
      {"SwitchableDropGameMechanic", {"C", "TE"}, kCollectable, {24, 25}, {24}, false, true},
      {"OverlayerGameMechanic", {"E"}, kElement, {11, 12}, {}, true, false},
      {"ChainGeneratorMechanic", {"SB", "AR", "BM", "TE"}, kBlock, Span(85, 88), Span(85, 88), false, true},
  };
  return rows;
}

// Each cast asks the object's run-time type whether it also implements that interface and gives
// null if it does not. The codes must be spelled as in the table, since the two sets are compared
// as strings.
std::set<std::string> HooksOf(IGameMechanic* m) {
  std::set<std::string> h;
  if (dynamic_cast<ISpecialBlockGameMechanic*>(m)) h.insert("SB");
  if (dynamic_cast<ICollectableGameMechanic*>(m)) h.insert("C");
  if (dynamic_cast<IElementGameMechanic*>(m)) h.insert("E");
  if (dynamic_cast<ITurnEndUpdate*>(m)) h.insert("TE");
  if (dynamic_cast<ICheckBeforeTurnEnd*>(m)) h.insert("CB");
  if (dynamic_cast<IBeforeHandleMatch*>(m)) h.insert("BM");
  if (dynamic_cast<IAfterLevelReset*>(m)) h.insert("AR");
  if (dynamic_cast<IGameMechanicDelayAfterDestroy*>(m)) h.insert("D");
  if (dynamic_cast<IBoosterAlteredGameMechanic*>(m)) h.insert("BA");
  if (dynamic_cast<IMoreThanOneTileSizeGameMechanic*>(m)) h.insert("M");
  return h;
}

// One level cell or one piece that a mechanic may claim, and which mechanic should.
struct Probe {
  std::string what;
  // A probe has either a cell or a piece, and the tests choose the overload to call by which one
  // is set. The cell is owned here, which makes a probe movable but not copyable; the piece is a
  // plain pointer that the probe does not free.
  std::unique_ptr<LevelTile> cell;
  eng::GameObject* piece = nullptr;
  Family family = kNone;
  // Minus one means that the probe has no kind. No set in the table holds it, so it can match only
  // through the gem families.
  int kind = -1;
};

class GameMechanicListTest : public ::testing::Test {
 protected:
  GameMechanicListTest() : list(CreateGameMechanics()) {}

  // Makes a game object with one component of type T and returns the component as a Tile. The kind
  // matters only for special blocks and collectables and must be given for them, as the default of
  // -1 would be written into their type.
  template <class T>
  Tile* Piece(const std::string& name, int kind = -1) {
    eng::GameObject* go = eng::GameObject::Create(name);
    T* t = go->AddComponent<T>();
    // The test is made at compile time, so the assignment is dropped for a T outside that base
    // class and the template also builds for candies, which are made without a kind.
    if constexpr (std::is_base_of_v<SpecialBlock, T>) t->type = static_cast<SpecialBlockType>(kind);
    if constexpr (std::is_base_of_v<Collectable, T>) t->type = static_cast<CollectableType>(kind);
    return t;
  }

  // Every kind of cell and piece of the game, with the family and kind a claim is made on.
  std::vector<Probe> Probes() {
    std::vector<Probe> out;
    // Takes the component that Piece returns but stores its game object. A null piece is kept as
    // null, because that is how a cell probe is told from a piece probe.
    auto add = [&](std::string what, std::unique_ptr<LevelTile> cell, Tile* piece, Family f, int kind) {
      out.push_back({std::move(what), std::move(cell), piece ? piece->gameObject() : nullptr, f, kind});
    };
    // Runs to 88, the highest block kind in the table, and must grow with it. Kinds that no row
    // claims, such as 2, 12 and 46, are probed as well, so a mechanic that takes too much is
    // caught.
    for (int t = 0; t <= 88; ++t) {
      add("SB cell " + std::to_string(t), std::make_unique<SpecialBlockTile>(static_cast<SpecialBlockType>(t)), nullptr,
          kBlock, t);
      add("SB piece " + std::to_string(t), nullptr, Piece<SpecialBlock>("block", t), kBlock, t);
    }
    // The collectable rows together claim 0 to 25 without a gap, so here each probe should find
    // one owner.
    for (int t = 0; t <= 25; ++t) {
      add("C cell " + std::to_string(t), std::make_unique<CollectableTile>(static_cast<CollectableType>(t)), nullptr,
          kCollectable, t);
      add("C piece " + std::to_string(t), nullptr, Piece<Collectable>("collectable", t), kCollectable, t);
    }
    // Elements are probed as cells only. Kinds 0, 7 and 8 are in no element row and must stay
    // unclaimed.
    for (int e = 0; e <= 12; ++e)
      add("E cell " + std::to_string(e), std::make_unique<EmptyTile>(static_cast<ElementType>(e)), nullptr, kElement,
          e);
    // The two gem families have no kinds, so one cell and one piece of each is enough.
    add("bomb gem cell", std::make_unique<BombGemTile>(CandyType::RedCandy), nullptr, kBombGem, -1);
    add("bomb gem piece", nullptr, Piece<BombGem>("bomb"), kBombGem, -1);
    add("scarab cell", std::make_unique<ScarabTile>(CandyType::RandomCandy), nullptr, kScarab, -1);
    add("scarab piece", nullptr, Piece<ScarabGem>("scarab"), kScarab, -1);
    // Claimed by nobody.
    add("candy cell", std::make_unique<CandyTile>(CandyType::BlueCandy), nullptr, kNone, -1);
    add("special candy cell", std::make_unique<SpecialCandyTile>(SpecialCandyType::ColorBomb), nullptr, kNone, -1);
    add("hole cell", std::make_unique<HoleTile>(), nullptr, kNone, -1);
    add("candy piece", nullptr, Piece<Candy>("candy"), kNone, -1);
    add("striped piece", nullptr, Piece<StripedCandy>("striped"), kNone, -1);
    add("colour bomb piece", nullptr, Piece<ColorBomb>("bomb"), kNone, -1);
    return out;
  }

  // The expected answer, worked out from the table alone and without asking the mechanic.
  static bool Claims(const Row& row, const Probe& p) {
    if (row.family != p.family) return false;
    // Gem rows have empty claimed sets, so they must be answered before the lookup by kind, which
    // would give false.
    if (row.family == kBombGem || row.family == kScarab) return true;
    // The second set counts only if the probe is a piece. For the water lily, kind 6 is claimed
    // either way, while kind 7 gives false as a cell and true as a piece.
    return row.claimed.count(p.kind) > 0 || (p.piece && row.piecesOnly.count(p.kind) > 0);
  }

  // Members are built in the order of their declaration and destroyed in reverse, so the engine
  // exists before the mechanics are created and outlives them.
  eng::Engine engine;
  GameMechanicList list;
};

TEST_F(GameMechanicListTest, HoldsTheFortyThreeInOrderWithTheirHooks) {
  // This has to stop the test on failure, because the loop uses one index for both the list and
  // the table.
  ASSERT_EQ(Table().size(), list.size());
  std::set<const IGameMechanic*> distinct;
  for (size_t i = 0; i < list.size(); ++i) {
    ASSERT_NE(list[i], nullptr) << i;
    EXPECT_STREQ(list[i]->name(), Table()[i].name) << "index " << i;
    EXPECT_EQ(HooksOf(list[i].get()), Table()[i].hooks) << Table()[i].name;
    // A set keeps a repeated pointer once, so one mechanic entered at two places would leave fewer
    // pointers than list entries.
    distinct.insert(list[i].get());
  }
  EXPECT_EQ(distinct.size(), list.size());
  // Every call builds new instances.
  GameMechanicList other = CreateGameMechanics();
  // Both lists are alive at this point, so equal addresses could only mean a shared instance.
  EXPECT_NE(other[0].get(), list[0].get());
}

TEST_F(GameMechanicListTest, HookListsRunInListOrder) {
  // Collects the short names of the mechanics with one hook, in list order. The results are
  // vectors and not sets, so the comparisons below also check the order in which the board would
  // meet them.
  auto namesWith = [&](const std::string& hook) {
    std::vector<std::string> out;
    for (auto& m : list)
      if (HooksOf(m.get()).count(hook)) {
        std::string n = m->name();
        // The longer endings come first because a name such as IceGameMechanic also ends in
        // Mechanic; trying that first would leave IceGame. ChainGeneratorMechanic has no Game in
        // its ending and matches only the last one.
        for (const char* suffix : {"GameMechanics", "GameMechanic", "Mechanic"})
          if (n.size() > std::string(suffix).size() && n.ends_with(suffix)) {
            n.resize(n.size() - std::string(suffix).size());
            // One ending is cut at most. Without the break the shortened name would be tested
            // against the remaining endings too.
            break;
          }
        out.push_back(n);
      }
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(namesWith("TE"),
            (V{"PoisonedIce", "KeyPath", "Lamp", "BonusBombGenerator", "BonusDoubleGenerator", "BonusGenerator",
               "BigBombBox", "WaterLily", "Chocolate", "MovableWaterlilly", "RainbowTileGenerator", "BombGem", "Scarab",
               "ColorfulDrop", "MultiColorBox", "SwitchableDrop", "ChainGenerator"}));
  EXPECT_EQ(namesWith("CB"), (V{"ConnectedObs", "ColorUnbreakableBox", "ColorGenerator", "Scarab"}));
  EXPECT_EQ(namesWith("BM"), (V{"KeyPath", "ChainGenerator"}));
  EXPECT_EQ(namesWith("AR"),
            (V{"Honeycomb", "KeyPath", "SyrupGenerator", "BigBombBox", "ColorUnbreakableBox", "NMCollectableGenerator",
               "LampGenerator", "LinkedObs", "MultiColorBox", "ChainGenerator"}));
  // The five blocks that hold a delay after destroying also refuse boosters, so one list serves
  // both hooks. The M hook has one mechanic more, ColorUnbreakableBox, and needs its own list.
  const V twoByTwo{"SyrupGenerator", "BigBombBox", "NMCollectableGenerator", "LampGenerator", "MultiColorBox"};
  EXPECT_EQ(namesWith("D"), twoByTwo);
  EXPECT_EQ(namesWith("BA"), twoByTwo);
  EXPECT_EQ(namesWith("M"), (V{"SyrupGenerator", "BigBombBox", "ColorUnbreakableBox", "NMCollectableGenerator",
                               "LampGenerator", "MultiColorBox"}));
  EXPECT_EQ(namesWith("E"), (V{"Ice", "PoisonedIce", "Syrup", "Honey", "RainbowTile", "Overlayer"}));
  // With the 10 collectable and 6 element mechanics, these 25 make 41. The remaining two of the 43
  // are BombGem and Scarab, which have none of the three hooks.
  EXPECT_EQ(namesWith("SB").size(), 25u);
  EXPECT_EQ(namesWith("C").size(), 10u);
}

// Each cell and each piece of the game is claimed by exactly the mechanics of its table row (at
// most one), and the mechanic's answers for it are those of the row.
TEST_F(GameMechanicListTest, ClaimsExactlyTheirCellsAndPieces) {
  std::vector<Probe> probes = Probes();
  for (const Probe& p : probes) {
    // Counts what the mechanics really answer, not what the table expects, so an overlap shows up
    // as a count of two.
    int claimants = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      IGameMechanic* m = list[i].get();
      const Row& row = Table()[i];
      const bool expected = Claims(row, p);
      const bool got =
          p.cell ? m->IsCurrentMechanic(p.cell.get()) : m->IsCurrentMechanic(p.piece->GetComponent<Tile>());
      EXPECT_EQ(got, expected) << row.name << " on " << p.what;
      claimants += got;
      if (p.piece) {
        // Asked of every mechanic without a claim test.
        const bool complex = row.family == p.family && row.complex.count(p.kind) > 0;
        // Pieces of other mechanics are asked about on purpose: a mechanic must answer false for a
        // kind it does not own, as the query is made without checking the owner first.
        EXPECT_EQ(m->IsComplexObstacle(p.piece->GetComponent<Tile>()), complex) << row.name << " on " << p.what;
      }
    }
    // At most one and not exactly one, since holes, plain candies and kinds such as block 2 have
    // no owner.
    EXPECT_LE(claimants, 1) << p.what;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const Row& row = Table()[i];
    EXPECT_EQ(list[i]->IsIce(), row.ice) << row.name;
    EXPECT_EQ(list[i]->IsObstacle(), row.obstacle) << row.name;
    // The null pointers are typed because IsCurrentMechanic is overloaded for cells and pieces,
    // and a bare nullptr would not say which overload is meant.
    const LevelTile* none = nullptr;
    const Tile* noPiece = nullptr;
    EXPECT_FALSE(list[i]->IsCurrentMechanic(none)) << row.name;
    EXPECT_FALSE(list[i]->IsCurrentMechanic(noPiece)) << row.name;
    EXPECT_FALSE(list[i]->IsComplexObstacle(nullptr)) << row.name;
  }
}

// The board's isIce query: cells whose piece cannot be swapped.
TEST_F(GameMechanicListTest, IceCellsAreIceOverlaysAndPoisonedIce) {
  // IsIce belongs to the mechanic and not to a cell, so an element counts only if an ice mechanic
  // also claims it. By the table that gives 2 and 5, then 6, then 11 and 12.
  std::set<int> iceElements;
  for (int e = 0; e <= 12; ++e) {
    EmptyTile cell(static_cast<ElementType>(e));
    for (auto& m : list)
      if (m->IsIce() && m->IsCurrentMechanic(&cell)) iceElements.insert(e);
  }
  // Ice, Ice2, PoisonedIce, Overlayer1, Overlayer2; never honey, syrup or rainbow tiles.
  EXPECT_EQ(iceElements, (std::set<int>{2, 5, 6, 11, 12}));

  EmptyTile honey(ElementType::Honey);
  EXPECT_FALSE(list[0]->IsCurrentMechanic(&honey)) << "ice does not take honey";
  // Index 18 is HoneyGameMechanic in the table; the number has to move if the list order changes.
  EXPECT_TRUE(list[18]->IsCurrentMechanic(&honey));
}

TEST_F(GameMechanicListTest, ElementAndCollectableAnswers) {
  for (size_t i = 0; i < list.size(); ++i) {
    // The name is read from the table at the same index, which holds as long as the order test
    // passes.
    const std::string name = Table()[i].name;
    if (auto* e = dynamic_cast<IElementGameMechanic*>(list[i].get())) {
      // The overlayer is the one element mechanic expected to say yes to both questions, so a
      // single flag gives both answers for each of the six.
      const bool overlay = name == "OverlayerGameMechanic";
      EXPECT_EQ(e->CanBeDestroyedByNeighbour(), overlay) << name;
      EXPECT_EQ(e->IsBlockingOverlay(), overlay) << name;
    }
    if (auto* c = dynamic_cast<ICollectableGameMechanic*>(list[i].get())) {
      // Of the ten collectable mechanics, only cherry and watermelon are collected by reaching the
      // bottom.
      const bool bottom = name == "CherryGameMechanics" || name == "WatermelonGameMechanics";
      EXPECT_EQ(c->isCollectableByBottom(), bottom) << name;
    }
  }
}

TEST_F(GameMechanicListTest, TwoByTwoBlocksCoverSeveralCellsAndRefuseBoosters) {
  // The cells of a 2x2 block carry an Unbreakable component of the block's type.
  std::map<int, eng::GameObject*> cells, plainBlocks;
  for (int t = 0; t <= 88; ++t) {
    // The two maps hold objects of the same block kinds and differ in the component. That lets the
    // test show that the type alone is not enough for a yes.
    cells[t] = Piece<Unbreakable>("cell", t)->gameObject();
    plainBlocks[t] = Piece<SpecialBlock>("block", t)->gameObject();
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const Row& row = Table()[i];
    auto* multi = dynamic_cast<IMoreThanOneTileSizeGameMechanic*>(list[i].get());
    if (!multi) continue;
    for (int t = 0; t <= 88; ++t) {
      // All 89 kinds are tried against each mechanic, so a block that belongs to another 2x2
      // mechanic must be refused too.
      const bool expected = row.multiCell.count(t) > 0;
      SpecialBlockTile cell(static_cast<SpecialBlockType>(t));
      EXPECT_EQ(multi->IsMoreThanOneTileSize(cells[t]), expected) << row.name << " object " << t;
      EXPECT_EQ(multi->IsMoreThanOneTileSize(&cell), expected) << row.name << " cell " << t;
      EXPECT_FALSE(multi->IsMoreThanOneTileSize(plainBlocks[t])) << row.name << ": no Unbreakable component";
    }
    // A cell of another family must be refused as well, not read as if it were a block cell.
    CollectableTile other(CollectableType::Cherry);
    const eng::GameObject* noObject = nullptr;
    const LevelTile* noCell = nullptr;
    EXPECT_FALSE(multi->IsMoreThanOneTileSize(&other)) << row.name;
    EXPECT_FALSE(multi->IsMoreThanOneTileSize(noObject)) << row.name;
    EXPECT_FALSE(multi->IsMoreThanOneTileSize(noCell)) << row.name;
  }
  for (auto& m : list) {
    if (auto* b = dynamic_cast<IBoosterAlteredGameMechanic*>(m.get())) {
      // Kind 51 belongs to the syrup generator, yet each mechanic with this hook must refuse the
      // booster for it: the answer does not depend on owning the tile. A null tile is refused too.
      EXPECT_TRUE(b->IsBoosterDisabledForTile(cells[51]->GetComponent<Tile>())) << m->name();
      EXPECT_TRUE(b->IsBoosterDisabledForTile(nullptr)) << m->name();
    }
  }
}

// The parent object of a step-counting 2x2 block: its special block says whether the block took
// its step in this turn.
eng::GameObject* MakeParent(SpecialBlockType kind, bool counted) {
  // Both components sit on one object because the record of parents holds the BigBomb, while the
  // kind and the step flag are on the block beside it.
  eng::GameObject* go = eng::GameObject::Create("parent");
  auto* block = go->AddComponent<Unbreakable>();
  block->type = kind;
  block->countedAsDestroyed = counted;
  go->AddComponent<BigBomb>();
  return go;
}

// The lookup by SpecialBlock finds the Unbreakable that MakeParent added. The object must have
// such a block, as the result is used without a null check.
bool Counted(eng::GameObject* parent) { return parent->GetComponent<SpecialBlock>()->countedAsDestroyed; }

// At every turn end the big bomb box lets each step-counting block placed in the level take its
// next step, whatever kind it is; the 2x2 mechanics of the list share one record of their parents.
TEST_F(GameMechanicListTest, BigBombBoxTurnEndClearsTheStepOfEveryPlacedParent) {
  // A cast to a reference throws if the index holds another class, so a changed list order ends
  // the test here instead of giving a wrong object.
  auto& syrup = dynamic_cast<SyrupGeneratorGameMechanic&>(*list[13]);
  auto& bigBomb = dynamic_cast<BigBombBoxGameMechanic&>(*list[14]);
  auto& collectableGenerator = dynamic_cast<NMCollectableGeneratorGameMechanic&>(*list[29]);
  auto& lampGenerator = dynamic_cast<LampGeneratorGameMechanic&>(*list[30]);
  // Addresses are compared, so equal contents would not do. The two checks join the mechanics in
  // pairs only; that the pairs share one record shows below, where the big bomb box clears parents
  // added through the other three.
  EXPECT_EQ(&syrup.blockParents(), &bigBomb.blockParents());
  EXPECT_EQ(&lampGenerator.blockParents(), &collectableGenerator.blockParents());

  eng::GameObject* lamp = MakeParent(SpecialBlockType::LampGenerator, true);
  eng::GameObject* generator = MakeParent(SpecialBlockType::NMCollectableGenerator, true);
  eng::GameObject* resting = MakeParent(SpecialBlockType::SyrupGenerator, true);  // back in its pool
  eng::GameObject* unplaced = MakeParent(SpecialBlockType::BigBombBox, true);
  lampGenerator.blockParents().Add(SpecialBlockType::LampGenerator, lamp->GetComponent<BigBomb>());
  collectableGenerator.blockParents().Add(SpecialBlockType::NMCollectableGenerator, generator->GetComponent<BigBomb>());
  syrup.blockParents().Add(SpecialBlockType::SyrupGenerator, resting->GetComponent<BigBomb>());
  // Switched off after it was added, so it is still in the record and only its inactive state can
  // keep its flag set.
  resting->SetActive(false);
  eng::GameObject::Destroy(MakeParent(SpecialBlockType::LampGenerator, true));  // gone before the turn end

  eng::Task<void> turnEnd = bigBomb.TurnEndUpdate(nullptr);
  // The update must finish within the call, as the flags are read right after it.
  EXPECT_TRUE(turnEnd.IsCompleted());
  EXPECT_FALSE(Counted(lamp));
  EXPECT_FALSE(Counted(generator));
  EXPECT_TRUE(Counted(resting)) << "only active parents";
  EXPECT_TRUE(Counted(unplaced)) << "the scene is not searched";

  // A level load forgets the parents of the previous level, kind by kind.
  lamp->GetComponent<SpecialBlock>()->countedAsDestroyed = true;
  generator->GetComponent<SpecialBlock>()->countedAsDestroyed = true;
  // Only the lamp generator is reset, so only its kind leaves the shared record. The next turn end
  // passes over the lamp, whose flag stays set, and still clears the collectable generator.
  lampGenerator.Reset();
  bigBomb.TurnEndUpdate(nullptr).Forget();
  EXPECT_TRUE(Counted(lamp));
  EXPECT_FALSE(Counted(generator));
}

}  // namespace
