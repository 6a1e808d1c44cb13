// The hit procedures the mechanics share, and the floor elements the element mechanics lay at
// level set-up, on a real board built from a level file.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "board/turn/BombGem.h"
#include "board/look/FxPool.h"
#include "board/turn/GameBoard.h"
#include "board/model/GameConfiguration.h"
#include "board/model/Level.h"
#include "board/turn/Tile.h"
#include "board/look/TilePool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ObjectPool.h"
#include "framework/PooledObject.h"
#include "mechanics/HoneyGameMechanic.h"
#include "board/turn/MechanicHelpers.h"

using eng::GameObject;

namespace {

// All eight scores differ, so a score taken from the wrong kind or from the default shows up as a
// wrong total.
constexpr int kNormal = 10, kSpecialCandy = 20, kBlock = 30, kCollectable = 40, kDefault = 5;
constexpr int kIce = 7, kIce2 = 8, kHoney = 9;

// Builds the scores the tests calculate with. Tile and element scores go into the same
// scoreOverrides list and are told apart by their class, so the order of the calls below carries
// no meaning.
std::shared_ptr<GameConfiguration> Configuration() {
  auto cfg = std::make_shared<GameConfiguration>();
  cfg->defaultTileScore = kDefault;
  auto tile = [&](TileScoreType type, int score) {
    auto s = std::make_unique<TileScore>();
    s->type = type;
    s->score = score;
    cfg->scoreOverrides.push_back(std::move(s));
  };
  auto element = [&](ElementType type, int score) {
    auto s = std::make_unique<ElementScore>();
    s->type = type;
    s->score = score;
    cfg->scoreOverrides.push_back(std::move(s));
  };
  tile(TileScoreType::NormalCandy, kNormal);
  tile(TileScoreType::SpecialCandy, kSpecialCandy);
  tile(TileScoreType::SpecialBlock, kBlock);
  tile(TileScoreType::Collectable, kCollectable);
  // Only the elements that the tests hit for a score have an entry. A new test that checks the
  // score of another element needs its own line here.
  element(ElementType::Ice, kIce);
  element(ElementType::Ice2, kIce2);
  element(ElementType::Honey, kHoney);
  return cfg;
}

// Writes one cell as a JSON object. The kind completes the type name that the raw string opens,
// and fields is pasted in as it stands, so it must already be valid JSON members without a leading
// comma.
std::string Cell(const std::string& kind, const std::string& fields = "") {
  return R"({"$type": "Quorvane.Game.Common.)" + kind + "\"" + (fields.empty() ? "" : ", " + fields) + "}";
}
// CandyCell("RedCandy", "Ice2") gives a CandyTile with the type RedCandy and the elementType Ice2;
// without a second argument the elementType is written as None.
std::string CandyCell(const char* colour, const char* element = "None") {
  return Cell("CandyTile", std::string(R"("type": ")") + colour + R"(", "elementType": ")" + element + "\"");
}
std::string BlockCell(const char* type) { return Cell("SpecialBlockTile", std::string(R"("type": ")") + type + "\""); }
std::string CollectableCell(const char* type) {
  return Cell("CollectableTile", std::string(R"("type": ")") + type + "\"");
}

// A 4 x 3 board, x + y * 4 (the bottom row holds a move):
//   0 red on Ice2    1 Marshmallow3   2 Ball        3 MultilayerCollectableLayer3
//   4 blue on Honey  5 Unbreakable    6 red         7 yellow
//   8 green          9 green         10 blue       11 green
std::string LevelText() {
  // The position in this list is the cell index the tests use: entry 5, the Unbreakable, is x = 1,
  // y = 1 because 1 + 1 * 4 = 5. Moving an entry changes the indices in the tests.
  const std::vector<std::string> cells = {
      CandyCell("RedCandy", "Ice2"),   BlockCell("Marshmallow3"),
      CollectableCell("Ball"),         CollectableCell("MultilayerCollectableLayer3"),
      CandyCell("BlueCandy", "Honey"), BlockCell("Unbreakable"),
      CandyCell("RedCandy"),           CandyCell("YellowCandy"),
      CandyCell("GreenCandy"),         CandyCell("GreenCandy"),
      CandyCell("BlueCandy"),          CandyCell("GreenCandy")};
  std::string tiles;
  // The separator goes before every cell but the first, since JSON allows no comma at the end of
  // an array.
  for (const std::string& c : cells) tiles += (tiles.empty() ? "" : ", ") + c;
  return R"({"id": 4101, "width": 4, "height": 3, "limit": 20, "availableColors": ["Red", "Blue", "Green", "Yellow"],
             "score1": 100, "score2": 200, "score3": 300, "tiles": [)" +
         tiles + "]}";
}

// Each test gets its own fixture object and with it a freshly loaded level, so counts and emptied
// cells do not carry over from one test to the next.
class MechanicHelpersTest : public test::BoardFixture {
 protected:
  MechanicHelpersTest() {
    // The scores are put in before the level is loaded, so the board never runs this level with
    // other ones.
    board->gameConfig = Configuration();
    Load(LevelText(), 4101);
  }

  // Gives null both for an empty cell and for a piece without the component, which is why the
  // tests assert the result before they use it.
  template <class T>
  T* At(int idx) {
    GameObject* go = board->tiles.at(idx);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // An object is back in its pool only if it is inactive and also listed among the pool's
  // instances. Being switched off alone is not enough.
  static bool Idle(GameObject* go, ObjectPool* pool) {
    if (go->activeSelf()) return false;
    for (auto& r : pool->instances)
      if (r.get() == go) return true;
    return false;
  }
  // The active effects of the pool standing at the position.
  static int EffectsAt(ObjectPool* pool, eng::Vec3 at) {
    int n = 0;
    // The pool's own object is skipped, because the search over children can return it too.
    // Effects already returned are inactive and do not count, and the small distance allows for
    // float rounding.
    for (auto* p : pool->gameObject()->GetComponentsInChildren<PooledObject>())
      if (p->gameObject() != pool->gameObject() && p->gameObject()->activeInHierarchy() &&
          eng::Distance(p->transform()->position(), at) < 1e-4f)
        ++n;
    return n;
  }
  // Expects a sprite renderer on the object and does not check for one.
  static int SortingOrder(GameObject* go) { return go->GetComponent<eng::SpriteRenderer>()->sortingOrder(); }
};

// Runs on bare objects that carry a single component, so the component alone decides the class.
// Bomb and scarab gems score as normal candies, an Unbreakable as a block and a ColorfulDrop as a
// collectable.
TEST_F(MechanicHelpersTest, TileScoreClassifiesThePieceByItsComponents) {
  const GameConfiguration& cfg = *board->gameConfig;
  struct Case {
    const char* what;
    std::function<void(GameObject*)> make;
    int score;
  };
  const Case cases[] = {
      {"plain candy", [](GameObject* g) { g->AddComponent<Candy>(); }, kNormal},
      {"bomb gem", [](GameObject* g) { g->AddComponent<BombGem>(); }, kNormal},
      {"scarab gem", [](GameObject* g) { g->AddComponent<ScarabGem>(); }, kNormal},
      {"striped candy", [](GameObject* g) { g->AddComponent<StripedCandy>(); }, kSpecialCandy},
      {"wrapped candy", [](GameObject* g) { g->AddComponent<WrappedCandy>(); }, kSpecialCandy},
      {"colour bomb", [](GameObject* g) { g->AddComponent<ColorBomb>(); }, kSpecialCandy},
      {"special block", [](GameObject* g) { g->AddComponent<SpecialBlock>(); }, kBlock},
      {"cell of a 2x2 block", [](GameObject* g) { g->AddComponent<Unbreakable>(); }, kBlock},
      {"collectable", [](GameObject* g) { g->AddComponent<Collectable>(); }, kCollectable},
      {"colourful drop", [](GameObject* g) { g->AddComponent<ColorfulDrop>(); }, kCollectable},
      {"no piece component", [](GameObject*) {}, kDefault},
  };
  for (const Case& c : cases) {
    GameObject* go = GameObject::Create(c.what);
    c.make(go);
    EXPECT_EQ(TileScoreOf(cfg, go), c.score) << c.what;
  }
  // No object at all is a valid argument and scores like an object without a piece component: 5.
  EXPECT_EQ(TileScoreOf(cfg, nullptr), kDefault);
}

TEST_F(MechanicHelpersTest, BlockHitCountsScoresShowsItsEffectAndPoolsTheBlock) {
  SpecialBlock* block = At<SpecialBlock>(1);
  ASSERT_NE(block, nullptr);
  // The object and its position are noted before the hit, because the hit sends the block back to
  // its pool and the checks afterwards need both.
  GameObject* object = block->gameObject();
  const eng::Vec3 at = block->transform()->position();
  const int score = board->gameState.score;

  ApplyBlockHit(board, block);

  // One hit touches four things: the count of the block's type, the score (30 more), one effect at
  // the block's position and the pool. The cell is not among them.
  EXPECT_EQ(board->gameState.collectedSpecialBlocks[SpecialBlockType::Marshmallow3], 1);
  EXPECT_EQ(board->gameState.score, score + kBlock);
  EXPECT_EQ(EffectsAt(fxPool->GetSpecialBlockExplosion(SpecialBlockType::Marshmallow3), at), 1);
  EXPECT_TRUE(Idle(object, tilePool->marshmallow3Pool));
  // The cell still points at the pooled object, so whoever applies a hit also has to call
  // PlaceLowerLayer to put the next layer there or to empty the cell.
  EXPECT_EQ(board->tiles[1], object) << "the cell is left to the hit's layer sequence";
}

// An unbreakable block has no explosion effect: the hit shows none instead of failing.
TEST_F(MechanicHelpersTest, BlockHitOfAKindWithoutEffectSkipsTheEffect) {
  // The test means something only while this kind has no effect pool; if it gets one, another kind
  // has to take its place here.
  ASSERT_EQ(fxPool->GetSpecialBlockExplosion(SpecialBlockType::Unbreakable), nullptr);
  SpecialBlock* block = At<SpecialBlock>(5);
  ASSERT_NE(block, nullptr);
  GameObject* object = block->gameObject();
  const int score = board->gameState.score;

  ApplyBlockHit(board, block);

  // The missing effect must not cut the hit short: the count, the score and the return to the pool
  // still follow.
  EXPECT_EQ(board->gameState.collectedSpecialBlocks[SpecialBlockType::Unbreakable], 1);
  EXPECT_EQ(board->gameState.score, score + kBlock);
  EXPECT_TRUE(Idle(object, tilePool->unbreakablePool));
}

// The same contract as for blocks, with the collectable's own counter, score of 40 and effect
// pool; the cell again keeps its pointer.
TEST_F(MechanicHelpersTest, CollectableHitCountsScoresShowsItsEffectAndPoolsThePiece) {
  Collectable* ball = At<Collectable>(2);
  ASSERT_NE(ball, nullptr);
  GameObject* object = ball->gameObject();
  const eng::Vec3 at = ball->transform()->position();
  const int score = board->gameState.score;

  ApplyCollectableHit(board, ball);

  EXPECT_EQ(board->gameState.collectedCollectables[CollectableType::Ball], 1);
  EXPECT_EQ(board->gameState.score, score + kCollectable);
  EXPECT_EQ(EffectsAt(fxPool->GetCollectableExplosionPool(CollectableType::Ball), at), 1);
  EXPECT_TRUE(Idle(object, tilePool->ballPool));
  EXPECT_EQ(board->tiles[2], object);
}

// Unlike a block or collectable hit, an element hit clears its own entry in tileElements, so
// nothing else has to empty it.
TEST_F(MechanicHelpersTest, ElementHitPoolsTheElementCountsAndScoresTheHitType) {
  GameObject* honey = board->tileElements.at(4);
  ASSERT_NE(honey, nullptr);
  const int score = board->gameState.score;

  // The caller names the type, and that type decides which counter, score and effect are used.
  ApplyElementHit(board, 4, ElementType::Honey);

  EXPECT_TRUE(Idle(honey, tilePool->honeyPool));
  EXPECT_EQ(board->tileElements[4], nullptr);
  EXPECT_EQ(board->gameState.collectedElements[ElementType::Honey], 1);
  EXPECT_EQ(board->gameState.score, score + kHoney);
  EXPECT_EQ(EffectsAt(fxPool->GetElementExplosion(ElementType::Honey), board->tilePositions[4]), 1);

  // Off the board: nothing happens.
  ApplyElementHit(board, -1, ElementType::Honey);
  // The board has 4 x 3 cells, so the valid indices are 0 to 11 and 12 is the first one past the
  // end. The count must stay at 1 after both calls.
  ApplyElementHit(board, 12, ElementType::Honey);
  EXPECT_EQ(board->gameState.collectedElements[ElementType::Honey], 1);
}

// The block layers: the lower layer takes the cell first, then the hit one is counted and pooled.
TEST_F(MechanicHelpersTest, BlockLayerIsReplacedByTheNextLowerOne) {
  SpecialBlock* hit = At<SpecialBlock>(1);
  ASSERT_NE(hit, nullptr);
  // Set as it would be in the middle of a hit, to show that the lower layer does not take the mark
  // over.
  hit->countedAsDestroyed = true;
  const eng::Vec3 at = hit->transform()->position();

  GameObject* lower = PlaceLowerLayer(board, 1, *hit, SpecialBlockType::Marshmallow2);
  // This works after the placement because ApplyBlockHit handles the piece it is given and leaves
  // the cell alone; otherwise it would wipe out the layer just placed.
  ApplyBlockHit(board, hit);

  ASSERT_NE(lower, nullptr);
  EXPECT_EQ(board->tiles[1], lower);
  auto* block = lower->GetComponent<SpecialBlock>();
  ASSERT_NE(block, nullptr);
  // Given a type, PlaceLowerLayer takes the object from that type's pool itself.
  EXPECT_EQ(lower->GetComponent<PooledObject>()->pool.get(), tilePool->marshmallow2Pool.get());
  EXPECT_EQ(block->type, SpecialBlockType::Marshmallow2);
  EXPECT_FALSE(block->countedAsDestroyed);
  // Index 1 on a board four cells wide is x = 1, y = 0. The piece has to know its own cell and
  // board, as later hits start from the piece.
  EXPECT_EQ(block->x, 1);
  EXPECT_EQ(block->y, 0);
  EXPECT_EQ(block->board, board);
  EXPECT_EQ(lower->transform()->position(), at);
  EXPECT_EQ(SortingOrder(lower), 0);
  EXPECT_EQ(board->gameState.collectedSpecialBlocks[SpecialBlockType::Marshmallow3], 1) << "the hit layer counts";

  // A prepared object of the mechanic's own gets the same treatment; the last layer empties the cell.
  GameObject* prepared = tilePool->marshmallowPool->GetObject();
  // The mark and the order of 7 are leftovers such as a reused object may carry. PlaceLowerLayer
  // must reset both, to false and 0.
  prepared->GetComponent<SpecialBlock>()->countedAsDestroyed = true;
  prepared->GetComponent<eng::SpriteRenderer>()->SetSortingOrder(7);
  EXPECT_EQ(PlaceLowerLayer(board, 1, *block, prepared), prepared);
  EXPECT_FALSE(prepared->GetComponent<SpecialBlock>()->countedAsDestroyed);
  EXPECT_EQ(SortingOrder(prepared), 0);
  EXPECT_EQ(board->tiles[1], prepared);
  // An empty optional means that no layer is left: the result is null and the cell becomes empty.
  EXPECT_EQ(PlaceLowerLayer(board, 1, *prepared->GetComponent<SpecialBlock>(), std::nullopt), nullptr);
  EXPECT_EQ(board->tiles[1], nullptr);
}

// The collectable layers: the hit piece goes back to its pool before the lower one is taken.
TEST_F(MechanicHelpersTest, CollectableLayerIsReplacedByTheNextLowerOne) {
  Collectable* hit = At<Collectable>(3);
  ASSERT_NE(hit, nullptr);
  // The order 4 and the shifted position tell apart what the lower piece inherits and what it does
  // not: it keeps the order but not the place.
  hit->gameObject()->GetComponent<eng::SpriteRenderer>()->SetSortingOrder(4);
  hit->transform()->SetPosition(board->tilePositions[3] + eng::Vec3(0.3f, 0.2f, 1));  // mid-fall

  ApplyCollectableHit(board, hit);
  // The hit piece is already in its pool here, yet PlaceLowerLayer still reads from it. Returning
  // a piece must therefore leave its sorting order as it was.
  GameObject* lower = PlaceLowerLayer(board, 3, *hit, CollectableType::MultilayerCollectableLayer2);

  ASSERT_NE(lower, nullptr);
  EXPECT_EQ(board->tiles[3], lower);
  EXPECT_EQ(lower->GetComponent<PooledObject>()->pool.get(), tilePool->multilayerCollectablePool2.get());
  auto* piece = lower->GetComponent<Collectable>();
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->type, CollectableType::MultilayerCollectableLayer2);
  EXPECT_EQ(piece->x, 3);
  EXPECT_EQ(piece->y, 0);
  // The new piece stands exactly on its cell with z = 0, however far the old one was from it. A
  // block layer instead appears where the hit block stood.
  eng::Vec3 cell = board->tilePositions[3];
  cell.z = 0;
  EXPECT_EQ(lower->transform()->position(), cell);
  // Collectables pass their order on, here 4, while a lower block layer always gets 0 in the test
  // above.
  EXPECT_EQ(SortingOrder(lower), 4);
  EXPECT_EQ(board->gameState.collectedCollectables[CollectableType::MultilayerCollectableLayer3], 1);

  EXPECT_EQ(PlaceLowerLayer(board, 3, *piece, std::nullopt), nullptr);
  EXPECT_EQ(board->tiles[3], nullptr);
}

// For elements one call does the whole step: PlaceLowerLayer also pools, counts, scores and shows
// the effect of the old layer. A separate ApplyElementHit beside it would count the layer twice.
TEST_F(MechanicHelpersTest, ElementLayerIsReplacedByTheNextLowerOne) {
  GameObject* ice2 = board->tileElements.at(0);
  ASSERT_NE(ice2, nullptr);
  // Ice2 is laid with order 1, so a 2 on the new ice can only come from the old element.
  ice2->GetComponent<eng::SpriteRenderer>()->SetSortingOrder(2);
  const eng::Vec3 at = ice2->transform()->position();
  const int score = board->gameState.score;

  GameObject* ice = PlaceLowerLayer(board, 0, ElementType::Ice);

  ASSERT_NE(ice, nullptr);
  EXPECT_EQ(board->tileElements[0], ice);
  // The level's cell changes along with the object, so what the rules read from the level agrees
  // with what lies on the board.
  EXPECT_EQ(board->level->CellAt(0)->elementType, ElementType::Ice);
  EXPECT_EQ(ice->GetComponent<PooledObject>()->pool.get(), tilePool->icePool.get());
  EXPECT_EQ(ice->transform()->position(), at);
  EXPECT_EQ(SortingOrder(ice), 2);
  EXPECT_TRUE(Idle(ice2, tilePool->ice2Pool));
  EXPECT_EQ(board->gameState.collectedElements[ElementType::Ice2], 1);
  EXPECT_EQ(board->gameState.score, score + kIce2);
  EXPECT_EQ(EffectsAt(fxPool->GetElementExplosion(ElementType::Ice2), board->tilePositions[0]), 1);

  // The last layer empties the cell's element.
  EXPECT_EQ(PlaceLowerLayer(board, 0, ElementType::None), nullptr);
  EXPECT_EQ(board->tileElements[0], nullptr);
  EXPECT_EQ(board->level->CellAt(0)->elementType, ElementType::None);
  EXPECT_TRUE(Idle(ice, tilePool->icePool));
  EXPECT_EQ(board->gameState.collectedElements[ElementType::Ice], 1);
  // Both layers are paid by now: 8 for Ice2 and 7 for Ice, 15 in all.
  EXPECT_EQ(board->gameState.score, score + kIce2 + kIce);
}

// Level set-up: each element mechanic lays the object of its cells, one entry per cell.
TEST_F(MechanicHelpersTest, ElementMechanicsLayTheirElementsAtSetUp) {
  // The pool is held as a pointer to a TilePool member, so the table can be written without a pool
  // object; the check below applies it to the fixture's tilePool.
  struct Case {
    const char* element;
    eng::Ref<ObjectPool> TilePool::*pool;
    int sortingOrder;
  };
  const Case cases[] = {
      {"Ice", &TilePool::icePool, 1},
      {"Ice2", &TilePool::ice2Pool, 1},
      {"PoisonedIce", &TilePool::poisonedIcePool, 1},
      {"Syrup1", &TilePool::syrup1Pool, -2},
      {"Syrup2", &TilePool::syrup2Pool, -2},
      {"Honey", &TilePool::honeyPool, 0},
      {"RainbowTile1", &TilePool::rainbowTile1Pool, -2},
      {"RainbowTile2", &TilePool::rainbowTile2Pool, -2},
      {"Overlayer1", &TilePool::overlayerPool, 3},
      {"Overlayer2", &TilePool::overlayer2Pool, 3},
  };
  std::string tiles;
  for (const Case& c : cases) tiles += CandyCell("RandomCandy", c.element) + ", ";
  // Two cells without an element close the row: a plain candy at 10 and a cell that is null in the
  // file at 11.
  tiles += CandyCell("RandomCandy") + ", null";
  // With a height of 1 the cell index equals x and also the row of the table, so cases[i]
  // describes cell i.
  Load(R"({"id": 4102, "width": 12, "height": 1, "limit": 5, "availableColors": ["Red", "Blue",
                                 "Green"], "score1": 1, "score2": 2, "score3": 3, "tiles": [)" +
           tiles + "]}",
       4102);

  ASSERT_EQ(board->tileElements.size(), 12u);
  for (int i = 0; i < 10; ++i) {
    const Case& c = cases[i];
    GameObject* element = board->tileElements[i];
    ASSERT_NE(element, nullptr) << c.element;
    EXPECT_TRUE(element->activeInHierarchy()) << c.element;
    EXPECT_EQ(element->GetComponent<PooledObject>()->pool.get(), (tilePool->*c.pool).get()) << c.element;
    EXPECT_EQ(element->transform()->position(), board->tilePositions[i]) << c.element;
    EXPECT_EQ(SortingOrder(element), c.sortingOrder) << c.element;
  }
  // Both cells still take an entry, a null one. The list is read by cell index, so leaving one out
  // would shift every element behind it.
  EXPECT_EQ(board->tileElements[10], nullptr);
  EXPECT_EQ(board->tileElements[11], nullptr);
}

// Without the element's pool the cell still gets its one entry, and the fault is logged.
TEST_F(MechanicHelpersTest, ElementWithoutAPoolStillTakesItsEntry) {
  // A mechanic of the test's own, called directly, so that only this one call can add to the list.
  HoneyGameMechanic honey;
  EmptyTile cell(ElementType::Honey);
  // Taken away only after the fixture has loaded the level, which needs the pools.
  board->tilePool = nullptr;
  const size_t before = board->tileElements.size();
  eng::log::LogCapture log;

  honey.CreateElement(board, &cell, 3);

  // CreateElement appends at the end and does not write to index 3. That is why it must add an
  // entry even when it fails: with none, the next cell's element would land one place too early.
  ASSERT_EQ(board->tileElements.size(), before + 1);
  EXPECT_EQ(board->tileElements.back(), nullptr);
  EXPECT_TRUE(log.Contains("Honey"));
}

}  // namespace
