// The charging blocks: lamps, whose armed lamps turn candies into lamp candies at the turn end, and
// rainbow tile generators, which paint rainbow tiles under candies until the level's goal is
// covered. Hits go through the board's procedure; turn ends are run to their end.

#include <gtest/gtest.h>

#include "board/hud/GameUi.h"
#include "board/hud/GoalUiElement.h"
#include "board/hud/HudBuilder.h"
#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "board/turn/BombGem.h"
#include "board/turn/LampActivated.h"
#include "board/view/BoardPresenter.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "framework/ObjectPool.h"
#include "mechanics/BonusBombGeneratorGameMechanic.h"
#include "mechanics/ChainGeneratorMechanic.h"
#include "mechanics/BonusDoubleGeneratorGameMechanic.h"
#include "mechanics/BonusGeneratorGameMechanic.h"
#include "mechanics/ColorGeneratorGameMechanic.h"
#include "mechanics/LampGameMechanic.h"
#include "mechanics/MechanicFixture.h"
#include "mechanics/MovableRainbowTileGeneratorGameMechanic.h"
#include "mechanics/RainbowTileGeneratorGameMechanic.h"

namespace {

using SB = SpecialBlockType;

// Helpers shared by the lamp, rainbow, bonus and colour generator tests. These blocks follow one
// pattern: hits charge them state by state, one more hit arms the full block, and the mechanic's
// end-of-turn call releases it and puts it back to its first state.
class ChargingBlocks : public test::MechanicFixture {
 protected:
  void Hit(int x, int y) { board->DestroySpecialBlocksInternal(board->GetTile(x, y), false, nullptr); }
  // An empty cell or one without a special block reads as Marshmallow. No test here expects that
  // value, so a block that has vanished fails its type check instead of crashing on a null
  // pointer.
  SB TypeAt(int x, int y) const {
    const SpecialBlock* b = PieceAt<SpecialBlock>(x, y);
    return b ? b->type : SB::Marshmallow;
  }
  int LampCandies() const {
    int n = 0;
    for (eng::GameObject* go : board->tiles)
      if (const Candy* c = go ? go->GetComponent<Candy>() : nullptr) n += c->isFromLamp;
    return n;
  }
  // Exact float comparison is intended: a flight starts at the cell position the tests pass in,
  // with no arithmetic between. Only x and y are compared, so a different depth does not matter.
  int FlightsFrom(eng::Vec3 at) const {
    int n = 0;
    for (const auto& f : shown->effectFlights) n += f.from.x == at.x && f.from.y == at.y;
    return n;
  }
  // Striped and wrapped candies on the board.
  std::pair<int, int> Specials() const {
    // An empty cell makes the && false and adds 0, so holes left by earlier hits do no harm. The
    // pair is in the order striped, wrapped.
    int striped = 0, wrapped = 0;
    for (eng::GameObject* go : board->tiles) {
      striped += go && go->GetComponent<StripedCandy>();
      wrapped += go && go->GetComponent<WrappedCandy>();
    }
    return {striped, wrapped};
  }
  int OfColour(CandyColor colour) const {
    int n = 0;
    for (eng::GameObject* go : board->tiles)
      if (const Candy* c = go ? go->GetComponent<Candy>() : nullptr) n += c->color == colour;
    return n;
  }
  // Counts from the level's cells and not from the objects on the board, so it also proves that
  // painting is written back to the level data.
  int Painted() const {
    int n = 0;
    for (int i = 0; i < board->cells.size(); ++i) n += board->LevelCell(i)->elementType == ElementType::RainbowTile1;
    return n;
  }
};

// ---------------------------------------------------------------- lamps

TEST_F(ChargingBlocks, ALampChargesOneStateAHitAndAFullLampIsArmedOnceATurn) {
  LoadRows({".....", ".....", "..l..", ".....", "....."}, {{'l', test::Block("Lamp")}});
  auto& lamps = Mechanic<LampGameMechanic>();
  struct Step {
    SB type;
    int lamps8, lamps9;
    int pending;
    bool filled;
  };
  // The fourth hit lands on an armed lamp: nothing is counted and no candies are added.
  const Step steps[] = {{SB::LampActive, 1, 0, 0, false},
                        {SB::LampActive2, 1, 1, 0, false},
                        {SB::LampActive2, 1, 1, 3, true},
                        {SB::LampActive2, 1, 1, 3, true}};
  int score = board->gameState.score;
  const int stepScore = board->gameConfig->GetTileScore(TileScoreType::SpecialBlock);
  for (const Step& s : steps) {
    // Read before the hit, because the hit may change the type. Hits one and two score, while the
    // arming hit and the one after it do not, so the score rises by two steps here and by a third
    // at the turn end.
    const bool steps = TypeAt(2, 2) != SB::LampActive2;
    Hit(2, 2);
    SCOPED_TRACE(eng::NameOf(s.type));
    EXPECT_EQ(TypeAt(2, 2), s.type);
    EXPECT_EQ(board->gameState.Collected(SB::Lamp), s.lamps8);
    EXPECT_EQ(board->gameState.Collected(SB::LampActive), s.lamps9);
    EXPECT_EQ(lamps.pendingCandies(), s.pending);
    EXPECT_EQ(board->GetTile(2, 2)->GetComponent<LampActivated>() &&
                  board->GetTile(2, 2)->GetComponent<LampActivated>()->filled(),
              s.filled);
    if (steps) score += stepScore;
    EXPECT_EQ(board->gameState.score, score);
  }
  // Four hits but a single held effect: the second hit on the full lamp must not start another
  // glow.
  EXPECT_EQ(shown->held.size(), 1u);

  const eng::Vec3 lampAt = board->cells.Position(Idx(2, 2));
  eng::log::LogCapture log;
  Run(lamps.TurnEndUpdate(board));
  EXPECT_TRUE(log.Contains("Start replacing candies"));
  EXPECT_EQ(TypeAt(2, 2), SB::Lamp);
  EXPECT_EQ(board->gameState.Collected(SB::LampActive2), 1);
  EXPECT_EQ(board->gameState.score, score + stepScore);
  EXPECT_EQ(LampCandies(), 3);
  // All three flights must leave from the lamp's own cell. The position was read before the turn
  // end.
  EXPECT_EQ(FlightsFrom(lampAt), 3);
  EXPECT_TRUE(shown->held.empty()) << "the glow goes with the firing";
  EXPECT_EQ(lamps.pendingCandies(), 0);
}

struct TwoLampsCase {
  const char* name;
  std::string row;  // two armed lamps at 0 and 1, then the candidates
  int converted;
  int firstFlights, secondFlights;
};

class TwoLamps : public ChargingBlocks, public ::testing::WithParamInterface<TwoLampsCase> {};

// The row starts with lamps that are full but not armed, so one hit each arms them. Together they
// ask for six candies, and the first lamp is served first: with four candidates it sends three
// flights and the second lamp sends the remaining one.
TEST_P(TwoLamps, TheFirstLampsFlightsGoToTheFirstThreeChosenAndEveryCandidateCanBeChosen) {
  const TwoLampsCase& c = GetParam();
  LoadRows({c.row}, {{'a', test::Block("LampActive2")}, {'m', test::Block("Marshmallow")}, {'g', test::BombGemCell()}});
  Hit(0, 0);
  Hit(1, 0);
  const eng::Vec3 first = board->cells.Position(0), second = board->cells.Position(1);
  Run(Mechanic<LampGameMechanic>().TurnEndUpdate(board));
  EXPECT_EQ(LampCandies(), c.converted);
  EXPECT_EQ(FlightsFrom(first), c.firstFlights);
  EXPECT_EQ(FlightsFrom(second), c.secondFlights);
  EXPECT_EQ(shown->Effects(fxPool->candyChangesToCandyFromLamp.get()), c.converted);
  // Starts at 2 because cells 0 and 1 are the lamps. Marshmallows have no Candy and are skipped;
  // each candy left must have been converted, since no case has more than six candidates.
  for (int x = 2; x < board->width(); ++x) {
    const Candy* candy = PieceAt<Candy>(x, 0);
    if (!candy) continue;
    // In its colour and over the floor; a bomb gem becomes a plain lamp candy of its colour.
    EXPECT_TRUE(candy->isFromLamp) << x;
    EXPECT_EQ(Order(candy->gameObject()), 1);
    EXPECT_EQ(PieceAt<BombGem>(x, 0), nullptr);
    if (c.row[static_cast<size_t>(x)] == 'R' || c.row[static_cast<size_t>(x)] == 'g') {
      EXPECT_EQ(candy->color, CandyColor::Red);
    }
  }
}

// A bomb gem counts as a candidate but a marshmallow does not: "aagRRBRm" offers g, R, R, B and R,
// so five are converted, three from the first lamp and two from the second.
INSTANTIATE_TEST_SUITE_P(Candidates, TwoLamps,
                         ::testing::Values(TwoLampsCase{"six", "aaRRBRGY", 6, 3, 3},
                                           TwoLampsCase{"four", "aaRRBRmm", 4, 3, 1},
                                           TwoLampsCase{"a bomb gem among five", "aagRRBRm", 5, 3, 2}),
                         test::CaseName());

// With the real presenter the release takes time. The lamp's state changes at once, but the
// candies change only when the flights land, which the checks place between 0.4 and 0.7 seconds
// after the start.
TEST_F(ChargingBlocks, AsThePlayerSeesItTheCandiesChangeOnceTheFlightsLandAndNotInALevelLeftMeanwhile) {
  board->SetPresenter(std::make_unique<BoardPresenter>(*board));
  LoadRows({".....", ".....", "..a..", ".....", "....."}, {{'a', test::Block("LampActive2")}});
  auto& lamps = Mechanic<LampGameMechanic>();
  Hit(2, 2);
  // The task is kept and not run to its end, so that the test can look at the board halfway
  // through.
  eng::Task<void> release = lamps.TurnEndUpdate(board);
  EXPECT_EQ(TypeAt(2, 2), SB::Lamp) << "the lamp goes back at once";
  engine.RunSeconds(0.4);
  EXPECT_EQ(LampCandies(), 0);
  engine.RunSeconds(0.3);
  EXPECT_TRUE(release.IsCompleted());
  EXPECT_EQ(LampCandies(), 3);

  // The lamp fired above and is back at its first state, so it takes three hits again: two to
  // charge it and one to arm it.
  for (int i = 0; i < 3; ++i) Hit(2, 2);
  eng::Task<void> cut = lamps.TurnEndUpdate(board);
  // Cancelled while the flights are still in the air. The task must still finish, or its waiter
  // would hang, but it must not touch the board: the three lamp candies counted below are those of
  // the first release.
  board->CancelLevel();
  engine.RunSeconds(1);
  EXPECT_TRUE(cut.IsCompleted());
  EXPECT_EQ(LampCandies(), 3);
}

// Being full is not enough: LampActive2 without the arming hit has no candies pending. The grid is
// compared as a whole to show that the call leaves the four candies alone too.
TEST_F(ChargingBlocks, ATurnEndWithoutAnArmedLampOnlyWritesItsLine) {
  LoadRows({"RRBRl"}, {{'l', test::Block("LampActive2")}});
  const auto grid = Grid();
  eng::log::LogCapture log;
  Run(Mechanic<LampGameMechanic>().TurnEndUpdate(board));
  EXPECT_TRUE(log.Contains("Start replacing candies"));
  EXPECT_EQ(Grid(), grid);
  EXPECT_EQ(LampCandies(), 0);
  EXPECT_EQ(TypeAt(4, 0), SB::LampActive2);
  EXPECT_TRUE(shown->effectFlights.empty());
}

// The lamp is pooled while armed, without the firing that normally clears it, so the reset has to
// come from the pool's own cycle. Comparing the two pointers ensures that the reused object is the
// one being checked.
TEST_F(ChargingBlocks, AFullLampTakenFromItsPoolShowsItsDefaultLookEvenWhenItWentBackArmed) {
  LoadRows({"RRBRa"}, {{'a', test::Block("LampActive2")}});
  Hit(4, 0);
  eng::GameObject* armed = board->GetTile(4, 0);
  ASSERT_TRUE(armed->GetComponent<LampActivated>()->filled());
  ReturnToOwnPool(armed);
  eng::GameObject* again = tilePool->lampActive2Pool->GetObject();
  EXPECT_EQ(again, armed) << "the pool hands the same object out again";
  EXPECT_FALSE(again->GetComponent<LampActivated>()->filled());
}

// ---------------------------------------------------------------- rainbow tile generators

std::string RainbowGoal(int amount) {
  return test::Goal("CollectElementGoal", "\"elementType\":\"RainbowTile1\",\"amount\":" + std::to_string(amount));
}

struct RainbowCase {
  const char* name;
  std::vector<std::string> goals;
  std::vector<int> painted;  // per turn, with the generator armed in each
  bool disabledAfter;        // every generator is disabled after the last turn
};

class RainbowGenerator : public ChargingBlocks, public ::testing::WithParamInterface<RainbowCase> {};

// Generators keep a running count against the goal's amount. With a goal of five, the first turn
// paints three tiles and the second only the two still needed, after which the uncharged generator
// is disabled as well. A goal of 0 disables them at the first turn end, and without such a goal
// they never stop.
TEST_P(RainbowGenerator, PaintsUnderCandiesUntilTheGoalIsCoveredThenEveryGeneratorIsDisabled) {
  const RainbowCase& c = GetParam();
  // An armed generator at (2,2) and an uncharged one at (0,0), which is disabled with it.
  LoadRows({"r....", ".....", "..a..", ".....", "....."},
           {{'a', test::Block("RainbowTileGeneratorActive2")}, {'r', test::Block("RainbowTileGenerator")}}, c.goals);
  auto& generators = Mechanic<RainbowTileGeneratorGameMechanic>();
  int total = 0;
  for (size_t turn = 0; turn < c.painted.size(); ++turn) {
    SCOPED_TRACE(turn);
    // Recharges the generator after a firing: two hits bring it from its first state to Active2,
    // and the hit after the loop arms it. The check for the disabled state is needed because hits
    // no longer change such a generator and the loop would not end.
    while (TypeAt(2, 2) != SB::RainbowTileGeneratorActive2 && TypeAt(2, 2) != SB::RainbowTileGeneratorDisable)
      Hit(2, 2);
    Hit(2, 2);
    Run(generators.TurnEndUpdate(board));
    total += c.painted[turn];
    EXPECT_EQ(Painted(), total);
    EXPECT_EQ(generators.generatedCount(), total);
  }
  // The generator at (0,0) was never hit, so without a goal it is still in its first state, and
  // the one at (2,2) is back there after firing. One expected value therefore serves both.
  const SB expected = c.disabledAfter ? SB::RainbowTileGeneratorDisable : SB::RainbowTileGenerator;
  EXPECT_EQ(TypeAt(2, 2), expected);
  EXPECT_EQ(TypeAt(0, 0), expected);
  for (int i = 0; i < board->cells.size(); ++i)
    if (board->LevelCell(i)->elementType == ElementType::RainbowTile1) {
      // Under its candy, which stays as it was.
      EXPECT_EQ(Order(board->tileElements[static_cast<size_t>(i)]), -1);
      EXPECT_NE(board->tiles[static_cast<size_t>(i)]->GetComponent<Candy>(), nullptr);
    }
  if (c.disabledAfter) {
    // Disabled silently, and a hit does nothing to a disabled generator.
    const int counted = board->gameState.Collected(SB::RainbowTileGeneratorActive2);
    Hit(0, 0);
    EXPECT_EQ(TypeAt(0, 0), SB::RainbowTileGeneratorDisable);
    EXPECT_EQ(board->gameState.Collected(SB::RainbowTileGeneratorActive2), counted);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Goals, RainbowGenerator,
    ::testing::Values(RainbowCase{"goal of five", {RainbowGoal(5)}, {3, 2}, true},
                      RainbowCase{"goal of none", {RainbowGoal(0)}, {0}, true},
                      RainbowCase{"no goal", {test::Goal("ReachScoreGoal", "\"score\":100000")}, {3, 3, 3}, false}),
    test::CaseName());

// The red candy is the single candidate, so the random choice has one possible outcome. The
// generator still fires and is counted although it could paint one tile and not three.
TEST_F(ChargingBlocks, ARainbowTileGoesOnlyUnderACandyOnABareCell) {
  // Every candy but the red one at (3,2) stands on syrup; the generator's own cell is a block's.
  LoadRows({"asss", "ssss", "sssR"}, {{'a', test::Block("RainbowTileGeneratorActive2")}, {'s', test::CandyOn("Syrup1")}});
  auto& generators = Mechanic<RainbowTileGeneratorGameMechanic>();
  Hit(0, 0);
  Run(generators.TurnEndUpdate(board));
  EXPECT_EQ(Painted(), 1);
  EXPECT_EQ(ElementAt(3, 2), ElementType::RainbowTile1);
  EXPECT_EQ(shown->effectFlights.size(), 1u);
  EXPECT_EQ(board->gameState.Collected(SB::RainbowTileGeneratorActive2), 1);
  // A painted cell is no candidate any more.
  Hit(0, 0);
  Hit(0, 0);
  Hit(0, 0);
  Run(generators.TurnEndUpdate(board));
  EXPECT_EQ(Painted(), 1);
  EXPECT_EQ(generators.generatedCount(), 1);
}

// ---------------------------------------------------------------- bonus generators

TEST_F(ChargingBlocks, ABonusGeneratorChargedAndArmedInOneTurnFiresItsTwoStripedCandiesOnce) {
  LoadRows({".....", ".....", "..b..", ".....", "....."}, {{'b', test::Block("BonusGenerator")}});
  auto& generators = Mechanic<BonusGeneratorGameMechanic>();
  for (int hit = 0; hit < 4; ++hit) Hit(2, 2);  // two steps, the arming, a hit on the armed one
  EXPECT_EQ(TypeAt(2, 2), SB::BonusGeneratorActivated2);
  EXPECT_EQ(generators.armedCount(), 1);
  EXPECT_TRUE(board->GetTile(2, 2)->GetComponent<LampActivated>()->filled());
  Run(generators.TurnEndUpdate(board));
  EXPECT_EQ(Specials(), std::make_pair(2, 0));
  EXPECT_EQ(TypeAt(2, 2), SB::BonusGenerator);
  for (SB t : {SB::BonusGenerator, SB::BonusGeneratorActivated, SB::BonusGeneratorActivated2})
    EXPECT_EQ(board->gameState.Collected(t), 1) << eng::NameOf(t);
  EXPECT_EQ(shown->effectFlights.size(), 2u);
  EXPECT_TRUE(shown->held.empty());
  for (eng::GameObject* go : board->tiles)
    if (go && go->GetComponent<StripedCandy>()) {
      EXPECT_EQ(Order(go), 1);
    }
}

TEST_F(ChargingBlocks, BombGeneratorsFireBeforeTheDoubleWhichDrawsFromThePlainCandiesLeft) {
  LoadRows({"cc.d....", "........", "........", "........"},
           {{'c', test::Block("BonusBombGeneratorActivated2")}, {'d', test::Block("BonusDoubleGeneratorActivated2")}});
  for (int x : {0, 1, 3}) Hit(x, 0);
  // The turn end calls them in the board's list order.
  for (ITurnEndUpdate* m : board->MechanicsWith<ITurnEndUpdate>()) Run(m->TurnEndUpdate(board));
  // Four wrapped from the bombs; one striped (first) and one wrapped from the double.
  EXPECT_EQ(Specials(), std::make_pair(1, 5));
  EXPECT_EQ(TypeAt(0, 0), SB::BonusBombGenerator);
  EXPECT_EQ(TypeAt(3, 0), SB::BonusDoubleGenerator);
  EXPECT_EQ(board->gameState.Collected(SB::BonusBombGeneratorActivated2), 2);
}

// Two generators want four candies but only R, R and B are plain. The first takes two and the
// second one. With the striped candy already on the board that makes four striped, and the one
// wrapped candy is untouched.
TEST_F(ChargingBlocks, TwoGeneratorsOverThreePlainCandiesConvertAllThreeAndTheSecondSendsOneFlight) {
  // A striped and a wrapped candy side by side make the board's move; they are no candidates.
  LoadRows({"aaRRBhw"}, {{'a', test::Block("BonusGeneratorActivated2")},
                         {'h', "{" + test::kNs + "SpecialCandyTile\",\"type\":\"RedCandyHorizontalStriped\"}"},
                         {'w', "{" + test::kNs + "SpecialCandyTile\",\"type\":\"RedCandyWrapped\"}"}});
  Hit(0, 0);
  Hit(1, 0);
  Run(Mechanic<BonusGeneratorGameMechanic>().TurnEndUpdate(board));
  EXPECT_EQ(Specials(), std::make_pair(4, 1));
  EXPECT_EQ(FlightsFrom(board->cells.Position(0)), 2);
  EXPECT_EQ(FlightsFrom(board->cells.Position(1)), 1);
  EXPECT_EQ(TypeAt(1, 0), SB::BonusGenerator) << "a generator without gems still goes back";
  EXPECT_EQ(board->gameState.Collected(SB::BonusGeneratorActivated2), 2);
}

// ---------------------------------------------------------------- colour generators

class ColourGenerator : public ChargingBlocks {
 protected:
  static std::string Purple() { return "\"colorGeneratorCandyColor\":\"Purple\""; }
  // Reads the result straight after the call, which works because the check finishes without
  // waiting under the test presenter. True means that the board changed and has to settle again
  // before the turn can end.
  bool Check() {
    auto task = Mechanic<ColorGeneratorGameMechanic>().CheckBeforeTurnEnd(board);
    EXPECT_TRUE(task.IsCompleted());
    return task.GetResult();
  }
};

// Six candies are pending from three hits, because the second hit on the left generator adds
// nothing. Each generator sends three flights, and both are back in their first state before the
// turn goes on.
TEST_F(ColourGenerator, EachArmedGeneratorRepaintsThreeCandiesAndTheCheckAsksToSettleAgain) {
  LoadRows({"k....k", "......", "......", "......"}, {{'k', test::Block("ColorGeneratorActive2")}},
           {test::Goal("ReachScoreGoal", "\"score\":100000")}, Purple());
  Hit(0, 0);
  Hit(0, 0);  // armed once
  Hit(5, 0);
  EXPECT_EQ(Mechanic<ColorGeneratorGameMechanic>().pendingGems(), 6);
  EXPECT_TRUE(Check());
  // An exact total over the whole board, so it relies on the loaded rows having no purple candy of
  // their own.
  EXPECT_EQ(OfColour(CandyColor::Purple), 6);
  EXPECT_EQ(FlightsFrom(board->cells.Position(0)), 3);
  EXPECT_EQ(FlightsFrom(board->cells.Position(5)), 3);
  EXPECT_EQ(TypeAt(0, 0), SB::ColorGenerator);
  EXPECT_EQ(board->gameState.Collected(SB::ColorGeneratorActive2), 2);
  // A later check in the turn has nothing armed.
  EXPECT_FALSE(Check());
  EXPECT_EQ(OfColour(CandyColor::Purple), 6);
}

// Row 2 holds the only candies on bare cells, four of them, and the armed generator repaints
// three. Counting purple first in that row and then on the whole board gives 3 both times, so none
// on ice was touched.
TEST_F(ColourGenerator, OnlyCandiesOnBareCellsAreRepaintedAndADisabledGeneratorNeverChanges) {
  LoadRows({"kiii", "iiii", "RRBR", "iiin"},
           {{'k', test::Block("ColorGeneratorActive2")}, {'n', test::Block("ColorGeneratorDisable")},
            {'i', test::CandyOn("Ice")}},
           {test::Goal("ReachScoreGoal", "\"score\":100000")}, Purple());
  // The disabled generator is hit before the other one is armed, so that the pending count of 0
  // and the false result can only be about it.
  Hit(3, 3);
  EXPECT_EQ(TypeAt(3, 3), SB::ColorGeneratorDisable);
  EXPECT_EQ(Mechanic<ColorGeneratorGameMechanic>().pendingGems(), 0);
  EXPECT_FALSE(Check()) << "nothing armed";
  Hit(0, 0);
  EXPECT_TRUE(Check());
  int repainted = 0;
  for (int x = 0; x < 4; ++x) repainted += PieceAt<Candy>(x, 2)->color == CandyColor::Purple;
  EXPECT_EQ(repainted, 3);
  EXPECT_EQ(OfColour(CandyColor::Purple), 3) << "none on ice";
}

}  // namespace

// ---------------------------------------------------------------- chains

namespace {

// Chain pieces are special blocks that share one fate: a hit on any piece removes the chain's
// head, the topmost or leftmost piece, and locks the chain until the turn ends.
class ChainGenerators : public test::MechanicFixture {
 protected:
  void Hit(int x, int y) { board->DestroySpecialBlocksInternal(board->GetTile(x, y), false, nullptr); }
  // A collectable made by a chain starts at layer 3, so counting that type alone gives the number
  // of conversions.
  int Collectables() const {
    int n = 0;
    for (eng::GameObject* go : board->tiles)
      if (const Collectable* c = go ? go->GetComponent<Collectable>() : nullptr)
        n += c->type == CollectableType::MultilayerCollectableLayer3;
    return n;
  }
  bool ChainAt(int x, int y) const {
    const SpecialBlock* b = PieceAt<SpecialBlock>(x, y);
    // The inequality works as an exclusive or: a piece counts when it is vertical or horizontal
    // but not both. A block outside the two families gives false on both sides and is no chain
    // piece.
    return b && ChainGeneratorMechanic::IsVertical(b->type) != ChainGeneratorMechanic::IsHorizontal(b->type);
  }
  void EndTurn() { Run(Mechanic<ChainGeneratorMechanic>().TurnEndUpdate(board)); }
  const std::map<char, std::string> legend = {{'v', test::Block("ChainGenerator")},
                                              {'e', test::Block("ChainGeneratorEnd")},
                                              {'h', test::Block("ChainGeneratorHorizontal")},
                                              {'f', test::Block("ChainGeneratorEndHorizontal")}};
};

// The end piece at the bottom is hit each turn, yet the pieces go from the top: row 0, then row 1,
// then the end itself. Links and ends are counted apart, so the last turn leaves the links at 2
// and brings the ends to 1.
TEST_F(ChainGenerators, AVerticalChainLosesItsTopPieceOnceATurnAndEachLossMakesACollectable) {
  LoadRows({"..v..", "..v..", "..e..", ".....", "....."}, legend);
  struct Turn {
    int gone;  // the row that goes in this turn
    int links, ends;
  };
  const Turn turns[] = {{0, 1, 0}, {1, 2, 0}, {2, 2, 1}};
  for (const Turn& t : turns) {
    SCOPED_TRACE(t.gone);
    Hit(2, 2);
    // The chain is checked before each extra hit because the piece may already be gone: in the
    // third turn the first hit removes (2,2) itself, and in the second (2,1) has just left.
    if (ChainAt(2, 2)) Hit(2, 2);  // further hits in the same turn change nothing
    if (ChainAt(2, 1)) Hit(2, 1);
    EXPECT_FALSE(ChainAt(2, t.gone));
    for (int y = t.gone + 1; y <= 2; ++y) EXPECT_TRUE(ChainAt(2, y)) << y;
    EXPECT_EQ(board->gameState.Collected(SB::ChainGenerator), t.links);
    EXPECT_EQ(board->gameState.Collected(SB::ChainGeneratorEnd), t.ends);
    EXPECT_EQ(Collectables(), t.gone + 1);
    EndTurn();
  }
}

// Three hits reach three pieces in one turn, but the first removes the head and the lock makes the
// other two count for nothing. Two more turns then take the second link and the end.
TEST_F(ChainGenerators, AHorizontalChainHitOnThreePiecesAtOnceLosesOnlyItsLeftmostAndAnEndCountsAsAnEnd) {
  LoadRows({".....", "hhf..", ".....", "....."}, legend);
  for (int x = 0; x < 3; ++x) Hit(x, 1);  // what a striped blast over them hits
  EXPECT_FALSE(ChainAt(0, 1));
  EXPECT_TRUE(ChainAt(1, 1));
  EXPECT_TRUE(ChainAt(2, 1));
  EXPECT_EQ(Collectables(), 1);
  EXPECT_EQ(shown->effectFlights.size(), 1u);
  EXPECT_EQ(shown->Effects(fxPool->chainGeneratorGenerationParticlesPool.get()), 1);
  for (int turn = 0; turn < 2; ++turn) {
    EndTurn();
    Hit(2, 1);
  }
  EXPECT_EQ(board->gameState.Collected(SB::ChainGeneratorHorizontal), 2);
  EXPECT_EQ(board->gameState.Collected(SB::ChainGeneratorEnd), 1) << "the horizontal end counts as an end";
  // Three pieces were lost but the effect is shown twice, since the end piece goes without it.
  EXPECT_EQ(shown->Effects(fxPool->chainGeneratorGenerationParticlesPool.get()), 2) << "none for the last piece";
}

// Every candy of the two rows but the blue one at (2,0) is in the board's current matches.
void MatchAllButTheBlueGemOn(GameBoard* board) {
  // The match is added to the board's own list, so the caller has to clear matches after the hit;
  // otherwise the board would go on pointing at candies that are no longer matched.
  Match match;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x)
      if (!(x == 2 && y == 0)) match.AddTile(board->GetTile(x, y));
  board->matches.push_back(match);
}

// With seven of the eight candies in a match, the blue one is the only possible target, which
// makes the random choice certain. Hitting the end at (4,1) removes the head at (4,0) and triggers
// the conversion.
TEST_F(ChainGenerators, TheGemThatBecomesACollectableIsNeverOneOfTheCurrentMatches) {
  LoadRows({"RRBRv", "GYGYe"}, legend);
  MatchAllButTheBlueGemOn(board);
  eng::GameObject* blue = board->GetTile(2, 0);
  Hit(4, 1);
  const Collectable* c = PieceAt<Collectable>(2, 0);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->type, CollectableType::MultilayerCollectableLayer3);
  EXPECT_FALSE(blue->activeSelf()) << "retired once nobody watches";
  board->matches.clear();
}

// Board and picture part for a while: the cell already holds the collectable, while the old gem is
// marked as being destroyed but stays active. It must be gone at 0.7 seconds and still there at
// 0.4.
TEST_F(ChainGenerators, AsThePlayerSeesItTheCellHoldsTheCollectableWhileTheGemStaysInSightForItsFlight) {
  board->SetPresenter(std::make_unique<BoardPresenter>(*board));
  LoadRows({"RRBRv", "GYGYe"}, legend);
  MatchAllButTheBlueGemOn(board);
  eng::GameObject* blue = board->GetTile(2, 0);
  Hit(4, 1);
  board->matches.clear();
  ASSERT_NE(PieceAt<Collectable>(2, 0), nullptr);
  EXPECT_TRUE(blue->activeSelf());
  EXPECT_TRUE(blue->GetComponent<Tile>()->isInDescruction);
  engine.RunSeconds(0.4);
  EXPECT_TRUE(blue->activeSelf());
  engine.RunSeconds(0.3);
  EXPECT_FALSE(blue->activeSelf()) << "pooled after 0.6 s";
  EXPECT_NE(PieceAt<Collectable>(2, 0), nullptr);
}

// Striped and wrapped candies are not convertible, so the loss of the head makes no collectable.
// It is counted and locks the chain all the same, which the second hit in the same turn proves.
TEST_F(ChainGenerators, WithoutATargetTheHeadStillGoesAndTheChainIsLocked) {
  // Only special candies besides the chain: no gem to convert.
  const std::string striped = "{" + test::kNs + "SpecialCandyTile\",\"type\":\"RedCandyHorizontalStriped\"}";
  const std::string wrapped = "{" + test::kNs + "SpecialCandyTile\",\"type\":\"RedCandyWrapped\"}";
  auto l = legend;
  l['s'] = striped;
  l['w'] = wrapped;
  LoadRows({"swv", "swv", "swe"}, l);
  Hit(2, 2);
  EXPECT_FALSE(ChainAt(2, 0));
  EXPECT_EQ(board->gameState.Collected(SB::ChainGenerator), 1);
  EXPECT_EQ(Collectables(), 0);
  Hit(2, 2);
  EXPECT_TRUE(ChainAt(2, 1)) << "locked until the turn ends";
}

// Without an end piece the lock is not released at the turn end: the first hit takes (2,0), and
// the hit in the next turn leaves (2,1) standing. Both warnings are written while the level loads,
// so the log capture has to start before LoadRows.
TEST_F(ChainGenerators, AChainEndingInALinkStaysLockedAfterItsFirstLossAndTheLevelSaysSo) {
  eng::log::LogCapture log;
  LoadRows({"..v..", "..v..", ".....", "....."}, legend,
           {test::Goal("CollectSpecialBlockGoal", "\"specialBlockType\":\"ChainGenerator\",\"amount\":0")});
  EXPECT_TRUE(log.Contains("ends in a link"));
  EXPECT_TRUE(log.Contains("a goal counts chain links"));
  Hit(2, 1);
  EXPECT_FALSE(ChainAt(2, 0));
  EndTurn();
  Hit(2, 1);
  EXPECT_TRUE(ChainAt(2, 1));
  EXPECT_EQ(board->gameState.Collected(SB::ChainGenerator), 1);
}

}  // namespace

// ---------------------------------------------------------------- movable rainbow tile generators

namespace {

using C = CollectableType;

class MovableGenerator : public test::MechanicFixture {
 protected:
  // This generator is a collectable and not a special block, so the hits take the collectables'
  // path. Three hits strip its three layers. The tile is fetched anew for each hit, since the cell
  // may hold another object after a layer has gone.
  void HitThrice(int x, int y) {
    for (int i = 0; i < 3; ++i) board->DestroyCollectablesInternal(board->GetTile(x, y), false, nullptr);
  }
  // Returns row-major cell indices in rising order, so a list built in the same order can be
  // compared with it directly.
  std::vector<int> PaintedCells() const {
    std::vector<int> at;
    for (int i = 0; i < board->cells.size(); ++i)
      if (board->LevelCell(i)->elementType == ElementType::RainbowTile1) at.push_back(i);
    return at;
  }
  static std::vector<std::string> Rows9(int x, int y) {
    std::vector<std::string> rows(9, ".........");
    rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = 'm';
    return rows;
  }
  const std::map<char, std::string> legend = {{'m', test::CollectableCell("MovableRainbowTileGeneratorLayer3")}};
};

// Window for (4,4) is columns 2 to 6 and rows 2 to 6, 25 cells. The generator's own cell is empty
// by then but is painted too, although it has no candy.
TEST_F(MovableGenerator, EachLayerIsCountedOnceAndTheLastPaintsItsWindowWithoutAScore) {
  LoadRows(Rows9(4, 4), legend);
  const int score = board->gameState.score;
  const int layerScore = board->gameConfig->GetTileScore(TileScoreType::Collectable);
  HitThrice(4, 4);
  for (C t : {C::MovableRainbowTileGeneratorLayer3, C::MovableRainbowTileGeneratorLayer2,
              C::MovableRainbowTileGeneratorLayer1})
    EXPECT_EQ(board->gameState.Collected(t), 1) << eng::NameOf(t);
  EXPECT_EQ(shown->Sounds("Ball"), 3);
  EXPECT_EQ(board->GetTile(4, 4), nullptr);
  EXPECT_EQ(PaintedCells().size(), 25u) << "its own cell included";
  EXPECT_EQ(board->gameState.score, score + 3 * layerScore) << "painting scores nothing";
  EXPECT_EQ(Order(board->tileElements[static_cast<size_t>(Idx(4, 4))]), -1);
}

struct WindowCase {
  const char* name;
  int x, y;
  int left, top, right, bottom;  // the painted window, both ends included
};

class MovableWindow : public MovableGenerator, public ::testing::WithParamInterface<WindowCase> {};

// Left and top edges move the whole window, while the right and bottom ones cut it. From (0,0) the
// range -2 to 2 becomes 0 to 4, still 25 cells, but from (8,8) the range 6 to 10 is cut to 6 to 8
// and leaves nine. For (5,1) only the rows move, from -1 to 3 up to 0 to 4.
TEST_P(MovableWindow, TheWindowIsShiftedInAtTheLeftAndTopAndCutAtTheRightAndBottom) {
  const WindowCase& c = GetParam();
  LoadRows(Rows9(c.x, c.y), legend);
  HitThrice(c.x, c.y);
  std::vector<int> expected;
  for (int i = 0; i < 81; ++i) {
    const int x = i % 9, y = i / 9;
    if (x >= c.left && x <= c.right && y >= c.top && y <= c.bottom) expected.push_back(i);
  }
  EXPECT_EQ(PaintedCells(), expected);
}

INSTANTIATE_TEST_SUITE_P(Corners, MovableWindow,
                         ::testing::Values(WindowCase{"top left", 0, 0, 0, 0, 4, 4},
                                           WindowCase{"bottom right", 8, 8, 6, 6, 8, 8},
                                           WindowCase{"next to the top", 5, 1, 3, 0, 7, 4}),
                         test::CaseName());

// On a 5x5 board the window around (2,2) covers each cell, so what stays bare is decided by the
// cells alone. The marshmallow and the ball are painted under, unlike the lamp, the generators and
// the unbreakable block.
TEST_F(MovableGenerator, CellsWithAnElementAHoleOrABlockThatStaysAreLeftBareOthersArePainted) {
  // Around the generator at (2,2): ice, syrup, a rainbow tile, a hole, a lamp, a colour generator,
  // a charged rainbow tile generator and an unbreakable block stay bare; a marshmallow, a ball and
  // the candies get tiles.
  LoadRows({"isr#.", "lkgu.", "..mxb", ".....", "....."},
           {{'m', test::CollectableCell("MovableRainbowTileGeneratorLayer3")},
            {'i', test::CandyOn("Ice")},
            {'s', test::CandyOn("Syrup1")},
            {'r', test::CandyOn("RainbowTile1")},
            {'#', "{" + test::kNs + "HoleTile\"}"},
            {'l', test::Block("Lamp")},
            {'k', test::Block("ColorGenerator")},
            {'g', test::Block("RainbowTileGeneratorActive")},
            {'u', test::Block("Unbreakable")},
            {'x', test::Block("Marshmallow")},
            {'b', test::CollectableCell("Ball")}});
  HitThrice(2, 2);
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}})
    EXPECT_NE(ElementAt(x, y), ElementType::RainbowTile1) << x << "," << y;
  EXPECT_EQ(ElementAt(2, 0), ElementType::RainbowTile1) << "the tile there already";
  for (auto [x, y] : {std::pair{4, 0}, {2, 2}, {3, 2}, {4, 2}, {0, 4}, {4, 4}})
    EXPECT_EQ(ElementAt(x, y), ElementType::RainbowTile1) << x << "," << y;
  // Eight of the 25 cells get no new tile: the seven without a rainbow tile checked above and
  // (2,0), which had one from the start. That leaves 17 new tiles, 18 in all.
  EXPECT_EQ(PaintedCells().size(), 1u + (25 - 8)) << "the file's tile and the 17 painted";
}

// Here painting adds to what the player has to collect: seven new tiles raise the goal from 10 to
// 17, and the widget on screen has to show the same number as the level's goal.
TEST_F(MovableGenerator, ThePaintedTilesRaiseTheRainbowTileGoalAndItsWidget) {
  eng::Prefs().Open(":memory:");
  HudObjects hud = BuildGameUiCanvas();
  // The board and the fixture are given the canvas before the level is loaded, so that the goal
  // widget searched for below belongs to this level's goals.
  board->gameUi = hud.gameUi;
  ui = hud.gameUi;
  // A 3x3 board: nine cells but two on ice.
  LoadRows({"m.i", "...", "i.."}, {{'m', test::CollectableCell("MovableRainbowTileGeneratorLayer3")},
                                   {'i', test::CandyOn("Ice")}},
           {test::Goal("CollectElementGoal", "\"elementType\":\"RainbowTile1\",\"amount\":10")});
  GoalUiElement* widget = nullptr;
  for (GoalUiElement* w : ui->goalGroup->GetComponentsInChildren<GoalUiElement>(true))
    if (w->currentGoal && w->currentGoal->Is<CollectElementGoal>()) widget = w;
  ASSERT_NE(widget, nullptr);
  HitThrice(0, 0);
  EXPECT_EQ(PaintedCells().size(), 7u);
  EXPECT_EQ(board->level->goals[0]->As<CollectElementGoal>()->amount, 17);
  EXPECT_EQ(widget->targetAmount, 17);
}

// Only a rainbow tile goal may grow: nine tiles are painted, the generator's cell among them, and
// the candy goal still asks for 10.
TEST_F(MovableGenerator, WithoutAGoalTheTilesArePaintedAndNoGoalChanges) {
  LoadRows({"m..", "...", "..."}, legend, {test::Goal("CollectCandyGoal", "\"candyType\":\"Red\",\"amount\":10")});
  HitThrice(0, 0);
  EXPECT_EQ(PaintedCells().size(), 9u);
  EXPECT_EQ(board->level->goals[0]->GetCount(*board->level), 10);
}

}  // namespace
