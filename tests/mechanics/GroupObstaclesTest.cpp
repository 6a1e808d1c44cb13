// Blocks that go by their group or their order: connected obstacles, honeycombs, linked
// obstacles, item generators and key paths.

#include <gtest/gtest.h>

#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "board/model/GameConfiguration.h"
#include "board/model/GameState.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/PooledObject.h"
#include "mechanics/ConnectedObsGameMechanic.h"
#include "mechanics/HoneycombGameMechanic.h"
#include "mechanics/KeyPathGameMechanic.h"
#include "mechanics/LinkedObsGameMechanic.h"
#include "mechanics/MechanicFixture.h"

namespace {

using SB = SpecialBlockType;

// Adds to the recording presenter what the group tests need: the waits asked of the board's pace,
// the seconds of each flight to the goals and the animation triggers, each in call order.
class GroupPresenter final : public test::RecordingPresenter {
 public:
  using RecordingPresenter::RecordingPresenter;
  // Hands the board the log as its pace, so waits are written down where the tests can compare
  // them.
  IBoardPace& pace() override { return log; }
  void PieceToGoals(eng::GameObject* piece, float seconds) override {
    keyFlights.push_back(seconds);
    // The base version still has to run, or its own record of the call would be lost.
    RecordingPresenter::PieceToGoals(piece, seconds);
  }
  void Trigger(eng::GameObject*, const char* trigger) override { triggers.emplace_back(trigger); }
  test::WaitLog log;
  std::vector<float> keyFlights;
  std::vector<std::string> triggers;
};

class GroupObstacles : public test::MechanicFixture {
 protected:
  GroupObstacles() {
    auto p = std::make_unique<GroupPresenter>(*board);
    // Two pointers to one presenter: the fixture's own for the common records, and one of the
    // derived type for the extra ones. They are taken before the move, which leaves p empty;
    // afterwards the board is the owner.
    shown = p.get();
    group = p.get();
    board->SetPresenter(std::move(p));
  }

  // Hits a single cell directly, so a test needs no match or booster to reach a block.
  void Hit(int x, int y, bool did = false) { board->DestroySpecialBlocksInternal(board->GetTile(x, y), did, nullptr); }
  SB TypeAt(int x, int y) const {
    const SpecialBlock* b = PieceAt<SpecialBlock>(x, y);
    // An empty cell and a real Unbreakable block give the same answer, so tests that ask whether a
    // block is gone use BlockAt.
    return b ? b->type : SB::Unbreakable;  // no block there
  }
  bool BlockAt(int x, int y) const { return PieceAt<SpecialBlock>(x, y) != nullptr; }
  bool Check() {
    eng::Task<bool> t = Mechanic<ConnectedObsGameMechanic>().CheckBeforeTurnEnd(board);
    // The result is read at once, so the check must have finished within the call, its waits
    // included.
    EXPECT_TRUE(t.IsCompleted());
    return t.GetResult();
  }
  // Read from the configuration, so the score tests hold when the value of a block is changed.
  int BlockScore() const { return board->gameConfig->GetTileScore(TileScoreType::SpecialBlock); }

  GroupPresenter* group = nullptr;
};

// ---------------------------------------------------------------- connected obstacles

const std::map<char, std::string> kConnected = {{'o', test::Block("ConnectedObs")},
                                                 {'a', test::Block("ConnectedObsActive")}};

struct GroupCase {
  const char* name;
  std::vector<std::string> rows;
  // What the check must return: true if at least one group went.
  bool exploded;
  std::vector<std::pair<int, int>> left;  // obstacles still standing after the check
  int waits;                              // 0.5 s waits, one after each exploded group
};

class ConnectedGroups : public GroupObstacles, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(ConnectedGroups, AGroupWhoseMembersAreAllActiveGoesAtTheCheck) {
  const GroupCase& c = GetParam();
  LoadRows(c.rows, kConnected);
  // Taken after the load, so the comparison at the end covers the check alone.
  const int score = board->gameState.score;
  EXPECT_EQ(Check(), c.exploded);
  // Gathered row by row from the top, and the vectors are compared in order, so the cells of a
  // case must be listed the same way.
  std::vector<std::pair<int, int>> left;
  for (int y = 0; y < board->height(); ++y)
    for (int x = 0; x < board->width(); ++x)
      if (BlockAt(x, y)) left.emplace_back(x, y);
  EXPECT_EQ(left, c.left);
  // Builds the expected list from the count: 2 gives two waits of 0.5 and 0 gives an empty list,
  // so a wait without an explosion fails too.
  EXPECT_EQ(group->log.waits, std::vector<double>(static_cast<size_t>(c.waits), 0.5));
  // One end of frame is expected in each case, even on a board without obstacles.
  EXPECT_EQ(group->log.endsOfFrame, 1);
  // Counted and scored by the hits that made them active, never again.
  EXPECT_EQ(board->gameState.Collected(SB::ConnectedObs), 0);
  EXPECT_EQ(board->gameState.score, score);
  EXPECT_TRUE(shown->sounds.empty());
}

// In "idle corner" one idle member holds back the two active ones it links. In "diagonal" the idle
// block touches the active one only at a corner, so they are separate groups and the active one
// goes alone. "two" has two separate pairs, hence two waits.
INSTANTIATE_TEST_SUITE_P(
    Groups, ConnectedGroups,
    ::testing::Values(GroupCase{"single", {".....", ".a...", ".....", "....."}, true, {}, 1},
                      GroupCase{"two", {"aa...", ".....", "...a.", "...a."}, true, {}, 2},
                      GroupCase{"idle corner", {".....", ".ao..", "..a..", "....."}, false, {{1, 1}, {2, 1}, {2, 2}}, 0},
                      GroupCase{"diagonal", {".....", ".a...", "..o..", "....."}, true, {{2, 2}}, 1},
                      GroupCase{"none", {".....", ".....", "....."}, false, {}, 0}),
    test::CaseName());

TEST_F(GroupObstacles, AHitActivatesAnIdleObstacleOnceAndTheGroupGoesOnceAllAre) {
  LoadRows({".....", ".ao..", "..a..", "....."}, kConnected);
  const int score = board->gameState.score;
  // This is the idle member in the middle, so after the hit the group of three is fully active.
  Hit(2, 1);
  EXPECT_EQ(TypeAt(2, 1), SB::ConnectedObsActive);
  Hit(2, 1);  // active: nothing more
  // Still one after two hits: the count and the score come with the activation and not with each
  // hit.
  EXPECT_EQ(board->gameState.Collected(SB::ConnectedObs), 1);
  EXPECT_EQ(board->gameState.score, score + BlockScore());
  // The same board without that hit is the "idle corner" case, where the check removes nothing.
  EXPECT_TRUE(Check());
  EXPECT_FALSE(BlockAt(1, 1) || BlockAt(2, 1) || BlockAt(2, 2));
}

// ---------------------------------------------------------------- honeycombs

struct ShareCase {
  int share, candidates, filled;
};

class HoneycombShare : public ::testing::TestWithParam<ShareCase> {};

// A share of 50 with 3 candidates is 1.5 and gives 2. A share of 30 with 50 is 15 on paper but 16
// here, because 0.3 as a float lies slightly above 0.3 and the product is rounded up. Shares above
// 100 stop at the number of candidates, and negative ones give 0.
TEST_P(HoneycombShare, RoundsUpInSinglePrecisionWithinTheCandidates) {
  EXPECT_EQ(HoneycombGameMechanic::FilledCount(GetParam().share, GetParam().candidates), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(Draws, HoneycombShare,
                         ::testing::Values(ShareCase{0, 5, 0}, ShareCase{100, 7, 7}, ShareCase{50, 3, 2},
                                           ShareCase{30, 50, 16}, ShareCase{60, 25, 16}, ShareCase{150, 4, 4},
                                           ShareCase{-20, 4, 0}, ShareCase{50, 0, 0}));

// Counts the marked honeycombs on the board; empty cells and other pieces add nothing.
int Marked(const GameBoard* board) {
  int n = 0;
  for (eng::GameObject* go : board->tiles)
    if (const auto* h = go ? go->GetComponent<Honeycomb>() : nullptr) n += h->HasBlockTarget;
  return n;
}

TEST_F(GroupObstacles, TheLevelStartMarksItsShareOfTheTopLayersOnly) {
  const std::map<char, std::string> legend = {{'4', test::Block("Honeycomb4")}, {'3', test::Block("Honeycomb3")},
                                              {'2', test::Block("Honeycomb2")}};
  LoadRows({"4.3..", ".....", "..3.2", "....."}, legend, {test::Goal("ReachScoreGoal", "\"score\":100000")},
           "\"honeycombFilledShare\":50");
  // The candidates are the Honeycomb4 and the two Honeycomb3, so half is 1.5, rounded up to 2.
  // Counting the Honeycomb2 as well would also give 2; the next load tells the two apart.
  EXPECT_EQ(Marked(board), 2);
  // Above every candidate the draw has no cell left to take: all are marked, no more.
  LoadRows({"4.3..", ".....", "..3.2", "....."}, legend, {test::Goal("ReachScoreGoal", "\"score\":100000")},
           "\"honeycombFilledShare\":400");
  // Three and not four: the Honeycomb2 is no candidate even when the share asks for more than
  // there are.
  EXPECT_EQ(Marked(board), 3);
  LoadRows({"4.3..", ".....", "..3.2", "....."}, legend, {test::Goal("ReachScoreGoal", "\"score\":100000")},
           "\"honeycombFilledShare\":0");
  EXPECT_EQ(Marked(board), 0);
}

TEST_F(GroupObstacles, AMarkedHoneycombPeelsToItsCombWhichFliesToTheGoalsAndAnUnmarkedOneToAPlainLayer) {
  LoadRows({"4...4", ".....", ".....", "....."}, {{'4', test::Block("Honeycomb4")}},
           {test::Goal("ReachScoreGoal", "\"score\":100000")}, "\"honeycombFilledShare\":0");
  // The level is loaded with a share of 0, so no honeycomb is marked by the draw and the test
  // alone decides which one is.
  PieceAt<Honeycomb>(0, 0)->HasBlockTarget = true;
  for (int i = 0; i < 3; ++i) Hit(0, 0);
  EXPECT_FALSE(BlockAt(0, 0));
  ASSERT_EQ(shown->flights.size(), 1u);
  EXPECT_EQ(shown->flights[0].pool, tilePool->honeycombPool.get());
  // Each of the three hits counts under the kind it took off, so one honeycomb adds to three
  // separate counters.
  EXPECT_EQ(board->gameState.Collected(SB::Honeycomb4), 1);
  EXPECT_EQ(board->gameState.Collected(SB::Honeycomb3), 1);
  EXPECT_EQ(board->gameState.Collected(SB::Honeycomb), 1);
  EXPECT_EQ(shown->Sounds("Honeycomb"), 3);

  Hit(4, 0);
  Hit(4, 0);
  // Without the mark, the second hit leads to this kind instead of the comb.
  EXPECT_EQ(TypeAt(4, 0), SB::Honeycomb2Alt);
  Hit(4, 0);  // the board's own default: counted as itself, no sound
  EXPECT_FALSE(BlockAt(4, 0));
  EXPECT_EQ(board->gameState.Collected(SB::Honeycomb2Alt), 1);
  EXPECT_EQ(board->gameState.Collected(SB::Honeycomb), 1);
  // Three sounds from the marked honeycomb and two from this one, as its last hit is silent.
  EXPECT_EQ(shown->Sounds("Honeycomb"), 5);
  EXPECT_EQ(shown->flights.size(), 1u);
}

// ---------------------------------------------------------------- linked obstacles

bool ArmShown(const eng::Ref<eng::GameObject>& arm) { return arm && arm->activeSelf(); }

TEST_F(GroupObstacles, LinkedObstaclesFormOneGroupPerTouchingSetWithArmsTowardsTheirLinks) {
  // A U of two columns joined at the bottom, and two cells touching only at a corner.
  LoadRows({"l.l..", "l.l.l", "lll..", "...l."}, {{'l', test::Block("LinkedObsLayer3")}});
  const auto& groups = Mechanic<LinkedObsGameMechanic>().Groups();
  // Must stop the test on failure, because the first group is read by index next.
  ASSERT_EQ(groups.size(), 3u);
  // The first group is the one that holds the top left cell: two on each arm of the U and three
  // along the bottom.
  EXPECT_EQ(groups[0].size(), 7u);
  // The corner at the lower left of the U. Its links are the cell above, at y 1, and the one to
  // the right, so just those two arms may show.
  const auto* corner = PieceAt<LinkedObs>(0, 2);
  ASSERT_NE(corner, nullptr);
  EXPECT_FALSE(ArmShown(corner->LeftConnection));
  EXPECT_TRUE(ArmShown(corner->RightConnection));
  EXPECT_TRUE(ArmShown(corner->TopConnection));
  EXPECT_FALSE(ArmShown(corner->BottomConnection));
  const auto* lone = PieceAt<LinkedObs>(4, 1);
  EXPECT_FALSE(ArmShown(lone->LeftConnection) || ArmShown(lone->BottomConnection) || ArmShown(lone->TopConnection));
  // Its nearest obstacle, at (2, 2), touches it only at a corner, so no arm points up.
  EXPECT_FALSE(ArmShown(PieceAt<LinkedObs>(3, 3)->TopConnection));
}

TEST_F(GroupObstacles, AHitPeelsOneMemberAndAHitOnALastLayerTakesTheGroupCountingEachOnce) {
  LoadRows({"kml..", "k....", ".....", "....."},
           {{'k', test::Block("LinkedObsLayer5")}, {'m', test::Block("LinkedObsLayer4")}, {'l', test::Block("LinkedObs")}});
  Hit(1, 0);
  EXPECT_EQ(TypeAt(1, 0), SB::LinkedObsLayer3);
  // Peeling changes the layer of the member but not its links, so the arm towards the right
  // neighbour must still show.
  EXPECT_TRUE(ArmShown(PieceAt<LinkedObs>(1, 0)->RightConnection));
  EXPECT_EQ(TypeAt(0, 0), SB::LinkedObsLayer5);
  // Taken after the first hit, so that only the removal of the group is measured.
  const int score = board->gameState.score;
  Hit(2, 0);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {0, 1}}) EXPECT_FALSE(BlockAt(x, y));
  // All four count as LinkedObs, although two were still at layer 5 and one at layer 3 when the
  // group went.
  EXPECT_EQ(board->gameState.Collected(SB::LinkedObs), 4);
  // Every member scores once, the hit one too.
  EXPECT_EQ(board->gameState.score, score + 4 * BlockScore());
  // One a member, and the last layer's own (the same pool) twice for the hit one.
  EXPECT_EQ(shown->Effects(fxPool->linkedObsExplosion.get()), 4 + 2);
  // One for each of the two members that were still at layer 5.
  EXPECT_EQ(shown->Effects(fxPool->linkedObs5Explosion.get()), 2);
  // Two for the two hits, although four members went.
  EXPECT_EQ(shown->Sounds("Marshmallow"), 2);
}

// ---------------------------------------------------------------- item generators

TEST_F(GroupObstacles, DestroyableGeneratorsSendAnItemAHitAndAllGoWithTheHitThatMeetsTheirGoal) {
  LoadRows({"d...d", ".....", "....."}, {{'d', test::Block("ItemsGeneratorDestroyable")}},
           {test::Goal("CollectSpecialBlockGoal", "\"specialBlockType\":\"ItemsGeneratorDestroyable\",\"amount\":3")});
  Hit(0, 0);
  Hit(4, 0);
  // Two hits are one short of the goal of 3, so both generators stay.
  EXPECT_TRUE(BlockAt(0, 0) && BlockAt(4, 0));
  EXPECT_EQ(shown->Effects(fxPool->itemsGeneratorDestroyableActivation.get()), 2);
  Hit(0, 0);
  // The third hit meets the goal and also removes the generator at (4, 0), which was itself hit
  // only once.
  EXPECT_FALSE(BlockAt(0, 0) || BlockAt(4, 0));
  EXPECT_EQ(board->gameState.Collected(SB::ItemsGeneratorDestroyable), 3);
  EXPECT_EQ(shown->flights.size(), 3u);
  // The round brackets matter: they ask for three copies of the word, one for each hit.
  EXPECT_EQ(group->triggers, std::vector<std::string>(3, "Activate"));
}

TEST_F(GroupObstacles, WithoutTheirGoalTheFirstHitTakesEveryDestroyableGenerator) {
  LoadRows({"d...d", ".....", "....."}, {{'d', test::Block("ItemsGeneratorDestroyable")}});
  const int score = board->gameState.score;
  Hit(4, 0);
  EXPECT_FALSE(BlockAt(0, 0) || BlockAt(4, 0));
  // Both generators go, but only the hit is counted and scored, not the second generator that
  // leaves with it.
  EXPECT_EQ(board->gameState.Collected(SB::ItemsGeneratorDestroyable), 1);
  EXPECT_EQ(board->gameState.score, score + BlockScore());
}

TEST_F(GroupObstacles, AnItemsGeneratorHitTenTimesSendsTenItemsAndStays) {
  LoadRows({".....", "..i..", "....."}, {{'i', test::Block("ItemsGenerator")}});
  for (int i = 0; i < 10; ++i) Hit(2, 1);
  // The type is compared as well, so a generator that turned into another kind would fail.
  EXPECT_EQ(TypeAt(2, 1), SB::ItemsGenerator);
  EXPECT_EQ(board->gameState.Collected(SB::ItemsGenerator), 10);
  EXPECT_EQ(shown->flights.size(), 10u);
  EXPECT_EQ(shown->flights[0].pool, fxPool->collectableItemFromItemsGeneratorPool.get());
  EXPECT_EQ(shown->Effects(fxPool->itemsGeneratorExplosion.get()), 10);
}

// ---------------------------------------------------------------- key paths

const std::map<char, std::string> kPath = {{'p', test::Block("KeyPath")},
                                           {'k', test::Block("KeyPathKey")},
                                           {'q', test::Block("KeyPath2")},
                                           {'K', test::Block("KeyPath2Key")}};

// The board loads with the end of a path already activated, and each later pass activates the next
// one. A hit on a plain piece that is not activated leaves it standing.
class KeyPaths : public GroupObstacles {
 protected:
  // Stands for the step before a match is handled, without making a match.
  void Pass() { Mechanic<KeyPathGameMechanic>().onBeforeHandleMatch(board); }
  bool Activated(int x, int y) const {
    const auto* k = PieceAt<KeyPathBlock>(x, y);
    const auto* sr = k ? k->GetComponent<eng::SpriteRenderer>() : nullptr;
    // Asks for both the flag and the sprite, so a piece whose look does not follow its state
    // fails. An empty cell gives false too, so this alone does not show that a piece is there.
    return k && k->ShowsActivated() && sr && sr->sprite() && sr->sprite()->name() == k->activatedSprite;
  }
};

TEST_F(KeyPaths, ALineBreaksFromItsFarEndOnePieceAPassAndTheKeyFliesLast) {
  LoadRows({"pppk.", ".....", "....."}, kPath,
           {test::Goal("CollectSpecialBlockGoal", "\"specialBlockType\":\"KeyPathKey\",\"amount\":1")});
  // The end away from the key is activated by the load, before any pass.
  EXPECT_TRUE(Activated(0, 0));
  EXPECT_FALSE(Activated(1, 0) || Activated(3, 0));
  for (int pass = 1; pass <= 4; ++pass) {
    Pass();
    // A line over the whole path: only its end goes in a pass.
    for (int x = 0; x < 4; ++x) Hit(x, 0);
    // After pass 1 the cells 1 to 3 must stand, after pass 2 the cells 2 and 3, and after pass 4
    // none. Breaking one piece must not activate the next within the same round of hits.
    for (int x = 0; x < 4; ++x) EXPECT_EQ(BlockAt(x, 0), x >= pass) << "pass " << pass << ", x " << x;
  }
  EXPECT_EQ(board->gameState.Collected(SB::KeyPath), 3);
  EXPECT_EQ(board->gameState.Collected(SB::KeyPathKey), 1);
  // One entry in all: the three path pieces are not in the goal and do not fly.
  EXPECT_EQ(group->keyFlights, std::vector<float>{0.5f});
}

TEST_F(KeyPaths, TwoLayerPiecesLoseTheirOuterLayerOnAnyHitAndStayUnbreakableInside) {
  LoadRows({"pqpK.", ".....", "....."}, kPath);
  Hit(1, 0);
  EXPECT_EQ(TypeAt(1, 0), SB::KeyPath);
  // Losing the outer layer does not activate the piece, which still has a path piece on each side.
  EXPECT_FALSE(Activated(1, 0));
  Hit(1, 0);  // two neighbours
  EXPECT_EQ(TypeAt(1, 0), SB::KeyPath);
  Hit(3, 0);
  EXPECT_EQ(TypeAt(3, 0), SB::KeyPathKey);
  Hit(3, 0);  // touched by the path
  EXPECT_EQ(TypeAt(3, 0), SB::KeyPathKey);
  // One each after two hits: the second hit on a piece that is not activated counts nothing.
  EXPECT_EQ(board->gameState.Collected(SB::KeyPath2), 1);
  EXPECT_EQ(board->gameState.Collected(SB::KeyPath2Key), 1);
}

TEST_F(KeyPaths, ALonePieceShowsActivatedFromTheStartAndBreaksAtItsFirstHit) {
  LoadRows({".....", "..p..", "....."}, kPath);
  EXPECT_TRUE(Activated(2, 1));
  // The effect has already played once during the load, which is why the pass below must leave the
  // count at 1.
  EXPECT_EQ(shown->Effects(fxPool->keyPathActivatePool.get()), 1);
  Pass();  // already activated: no second effect
  EXPECT_EQ(shown->Effects(fxPool->keyPathActivatePool.get()), 1);
  Hit(2, 1);
  EXPECT_FALSE(BlockAt(2, 1));
}

TEST_F(KeyPaths, ArmsPointAtTheNeighboursAndHideTowardsABrokenPiece) {
  LoadRows({"pp...", ".pk..", "....."}, kPath);
  // The piece at the bend, with one neighbour to its left and one below.
  auto* mid = PieceAt<KeyPathBlock>(1, 0);
  EXPECT_TRUE(ArmShown(mid->LeftConnection) && ArmShown(mid->BottomConnection));
  EXPECT_FALSE(ArmShown(mid->RightConnection) || ArmShown(mid->TopConnection));
  // The piece at (0, 0) is the far end of the path and so already activated; a single hit without
  // a pass breaks it.
  Hit(0, 0);
  EXPECT_FALSE(ArmShown(mid->LeftConnection));
  EXPECT_TRUE(ArmShown(mid->BottomConnection));
}

TEST_F(KeyPaths, APooledPieceComesBackNotActivatedArmlessAndAtItsTemplateOrder) {
  eng::GameObject* go = tilePool->keyPathKeyPool->GetObject();
  auto* key = go->GetComponent<KeyPathBlock>();
  // Changes the activated look, an arm and the sorting order, so that each has something to be put
  // back when the piece is reused.
  key->ShowActivated(true);
  key->SetConnectionState(1, true);
  go->GetComponent<eng::SpriteRenderer>()->SetSortingOrder(100);
  go->GetComponent<PooledObject>()->ReturnToPool();
  eng::GameObject* again = tilePool->keyPathKeyPool->GetObject();
  // The checks below read the first object, so they tell something about reuse only if the pool
  // hands that same object out again.
  ASSERT_EQ(again, go);
  EXPECT_FALSE(key->ShowsActivated());
  EXPECT_EQ(go->GetComponent<eng::SpriteRenderer>()->sprite()->name(), key->notActivatedSprite);
  EXPECT_FALSE(ArmShown(key->RightConnection));
  EXPECT_EQ(Order(go), 0);
}

}  // namespace
