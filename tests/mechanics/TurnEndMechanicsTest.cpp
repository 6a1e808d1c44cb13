// The mechanics that act at the end of a turn, and the pieces they leave: chocolate that grows,
// bomb gems that count down (and their warning), water lilies that open and close; what pooled
// pieces carry into their next use; the goals' display over layered cells.

#include <gtest/gtest.h>

#include "board/hud/GameUi.h"
#include "board/hud/GoalUiElement.h"
#include "board/hud/HudBuilder.h"
#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "board/turn/BombGem.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "framework/ObjectPool.h"
#include "mechanics/BombGemGameMechanic.h"
#include "mechanics/ChocolateGameMechanic.h"
#include "mechanics/MechanicFixture.h"
#include "mechanics/WaterLilyGameMechanic.h"

namespace {

using SB = SpecialBlockType;

// Gives the turn-end tests their own settings store and finders for the chocolates and bombs on
// the board, which are looked up anew at every call.
class TurnEnd : public test::MechanicFixture {
 protected:
  // The bomb warning keeps its count in the settings. An in-memory store keeps that count from
  // reaching another test or the disk.
  TurnEnd() { eng::Prefs().Open(":memory:"); }

  // Lists the cells row by row from the top left; a list compared with it has to be in the same
  // order.
  std::vector<std::pair<int, int>> Chocolates() const {
    std::vector<std::pair<int, int>> at;
    for (int y = 0; y < board->height(); ++y)
      for (int x = 0; x < board->width(); ++x)
        if (PieceAt<Chocolate>(x, y)) at.emplace_back(x, y);
    return at;
  }
  // Follows the order of tiles, so with kTwoBombs index 0 is the bomb at (0,1) and index 1 the one
  // at (4,1).
  std::vector<BombGem*> Bombs() const {
    std::vector<BombGem*> bombs;
    for (eng::GameObject* go : board->tiles)
      if (auto* b = go ? go->GetComponent<BombGem>() : nullptr) bombs.push_back(b);
    return bombs;
  }
};

// ---------------------------------------------------------------- chocolate

struct SpreadCase {
  const char* name;
  std::vector<std::string> rows;  // one chocolate at (3,3)
  int x, y;                       // where it spreads; -1 for nowhere
};

// Runs the spread once per arrangement of the four neighbours round the chocolate at (3,3).
class ChocolateSpread : public TurnEnd, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(ChocolateSpread, EatsTheFirstPieceLeftRightBelowAboveThatIsNoBlockNorCollectable) {
  const SpreadCase& c = GetParam();
  LoadRows(c.rows, {{'x', test::Block("Chocolate")}, {'m', test::Block("Marshmallow")},
                    {'b', test::CollectableCell("Ball")}});
  // Fetched before the turn end, because afterwards that cell holds the new chocolate and the
  // eaten piece can no longer be found through the board.
  eng::GameObject* eaten = c.x >= 0 ? board->GetTile(c.x, c.y) : nullptr;
  const std::map<CandyColor, int> candies = board->gameState.collectedCandies;
  const int score = board->gameState.score;
  // A level's first turn end spreads: nothing was destroyed before it.
  Run(Mechanic<ChocolateGameMechanic>().TurnEndUpdate(board));
  std::vector<std::pair<int, int>> expected = {{3, 3}};
  if (c.x >= 0) expected.emplace_back(c.x, c.y);
  // Sorts by row, then column, to match Chocolates(). A spread upwards to (3,2) has to come before
  // (3,3), although it was appended after it.
  std::sort(expected.begin(), expected.end(), [](auto a, auto b) { return a.second != b.second ? a.second < b.second : a.first < b.first; });
  EXPECT_EQ(Chocolates(), expected);
  // The sound belongs to an actual spread; an enclosed chocolate stays silent.
  EXPECT_EQ(shown->Sounds("ChocolateExpand"), c.x >= 0 ? 1 : 0);
  if (eaten) {
    // Eaten without a count, a score or an effect of its own.
    EXPECT_FALSE(eaten->activeSelf());
    EXPECT_EQ(board->gameState.collectedCandies, candies);
    EXPECT_EQ(board->gameState.score, score);
    // The single effect is that of the chocolate appearing.
    EXPECT_EQ(shown->Effects(fxPool->spawnParticles.get()), 1);
  }
}

// Each case closes off one more side than the one before, in the order left, right, below, above.
// With a block on the left, a ball on the right and a hole below, only (3,2) above remains; a
// block there too leaves nowhere to go. The hole shows that a spread needs a piece to eat.
INSTANTIATE_TEST_SUITE_P(
    Neighbours, ChocolateSpread,
    ::testing::Values(
        SpreadCase{"left first", {".......", ".......", ".......", "...x...", ".......", ".......", "......."}, 2, 3},
        SpreadCase{"a block on the left", {".......", ".......", ".......", "..mx...", ".......", ".......", "......."}, 4, 3},
        SpreadCase{"a ball on the right", {".......", ".......", ".......", "..mxb..", ".......", ".......", "......."}, 3, 4},
        SpreadCase{"an empty cell below", {".......", ".......", ".......", "..mxb..", "..._...", ".......", "......."}, 3, 2},
        SpreadCase{"enclosed", {".......", ".......", "...m...", "..mxb..", "..._...", ".......", "......."}, -1, -1}),
    test::CaseName());

// Destroying one of two chocolates holds back only the turn end that follows. The first run leaves
// 1 and uses up the hold, and the second grows it to 2.
TEST_F(TurnEnd, ATurnThatDestroysAChocolateEndsWithoutASpreadAndTheNextSpreadsAgain) {
  LoadRows({".....", ".x...", ".....", "...x.", "....."}, {{'x', test::Block("Chocolate")}});
  auto& chocolate = Mechanic<ChocolateGameMechanic>();
  board->DestroySpecialBlocksInternal(board->GetTile(1, 1), false, nullptr);
  EXPECT_EQ(board->gameState.Collected(SB::Chocolate), 1);
  EXPECT_EQ(shown->Sounds("Chocolate"), 1);
  Run(chocolate.TurnEndUpdate(board));
  EXPECT_EQ(Chocolates().size(), 1u);
  Run(chocolate.TurnEndUpdate(board));
  EXPECT_EQ(Chocolates().size(), 2u);
}

// The flag is still false after loading, even with no chocolate in the level. The turn end has to
// raise it although it has nothing to spread, or this goal could not be met.
TEST_F(TurnEnd, EveryTurnEndBringsTheDestroyAllFlagUpToDateAlsoWithoutChocolate) {
  LoadRows({"...", "...", "..."}, {}, {test::Goal("DestroyAllChocolateGoal", "")});
  EXPECT_FALSE(board->gameState.destroyedAllChocolates);
  Run(Mechanic<ChocolateGameMechanic>().TurnEndUpdate(board));
  EXPECT_TRUE(board->gameState.destroyedAllChocolates);
}

// ---------------------------------------------------------------- bomb gems

// Two red bombs, at (0,1) and (4,1), on a board whose fixed pieces leave one move, so that the
// level's set-up keeps them.
const std::vector<std::string> kTwoBombs = {"RRBRY", "gYGBg", "BGYGB", "YBGYG"};

// The timers go from 3 and 4 to 2 and 3, so only the first bomb drops below three and warns. The
// shown count in the settings rises with the warning, not with the bombs.
TEST_F(TurnEnd, BombsCountDownAndTheFirstBelowThreeShowsTheWarningOnce) {
  LoadRows(kTwoBombs, {{'g', test::BombGemCell()}});
  auto& bombs = Mechanic<BombGemGameMechanic>();
  ASSERT_EQ(Bombs().size(), 2u);
  Bombs()[0]->_timerValue = 3;
  Bombs()[1]->_timerValue = 4;
  Run(bombs.TurnEndUpdate(board));
  EXPECT_EQ(Bombs()[0]->_timerValue, 2);
  EXPECT_EQ(Bombs()[1]->_timerValue, 3);
  EXPECT_EQ(Bombs()[0]->_bombTimerText->text(), "2");
  EXPECT_EQ(shown->countdowns, 2);
  EXPECT_EQ(shown->warnings, 1);
  EXPECT_EQ(eng::Prefs().GetInt(BombGemGameMechanic::kHelpersShownCountKey), 1);
  // Another bomb below 3 in the same level shows nothing more.
  Run(bombs.TurnEndUpdate(board));
  // The second turn end brings the other bomb from 3 to 2, which would warn on its own; the
  // warning already given in this level keeps it quiet.
  EXPECT_EQ(shown->warnings, 1);
  EXPECT_EQ(eng::Prefs().GetInt(BombGemGameMechanic::kHelpersShownCountKey), 1);
}

// Starts with the stored count at its limit of 3. The bomb falls from 2 to 1, low enough to warn,
// yet nothing is shown, the level is not marked as having shown it, and the count does not pass 3.
TEST_F(TurnEnd, TheWarningIsShownThreeTimesPerInstallationAtMost) {
  eng::Prefs().SetInt(BombGemGameMechanic::kHelpersShownCountKey, 3);
  LoadRows(kTwoBombs, {{'g', test::BombGemCell()}});
  ASSERT_EQ(Bombs().size(), 2u);
  Bombs()[0]->_timerValue = 2;
  auto& bombs = Mechanic<BombGemGameMechanic>();
  Run(bombs.TurnEndUpdate(board));
  EXPECT_EQ(shown->warnings, 0);
  EXPECT_FALSE(bombs.IsHelperShown);
  EXPECT_EQ(eng::Prefs().GetInt(BombGemGameMechanic::kHelpersShownCountKey), 3);
}

// Both timers go from 1 to 0 in the same turn end. Two explosions show that the countdown does not
// stop at the first bomb, and the board reports the loss only afterwards.
TEST_F(TurnEnd, BombsThatReachZeroGoOffAndTheBoardReportsTheLoss) {
  LoadRows(kTwoBombs, {{'g', test::BombGemCell()}});
  ASSERT_EQ(Bombs().size(), 2u);
  for (BombGem* b : Bombs()) b->_timerValue = 1;
  EXPECT_FALSE(board->isBombGemExploded());
  Run(Mechanic<BombGemGameMechanic>().TurnEndUpdate(board));
  EXPECT_EQ(shown->Effects(fxPool->bombGemTimerExposion.get()), 2);
  EXPECT_TRUE(board->isBombGemExploded());
}

// The hold depends on boosterUsed, that is on a booster being spent. With it set the timer stays
// at 5; entering booster mode alone must not set it, so the later swap brings the timer to 4.
TEST_F(TurnEnd, ATurnInWhichABoosterWasSpentHoldsTheCountdownsButEnteringBoosterModeDoesNot) {
  LoadRows({"RBRRG", "GYGBY", "BGYGB", "YBgYG"}, {{'g', test::BombGemCell()}});
  ASSERT_EQ(Bombs().size(), 1u);
  BombGem* bomb = Bombs()[0];
  bomb->_timerValue = 5;
  board->flags.boosterUsed = true;
  Run(Mechanic<BombGemGameMechanic>().TurnEndUpdate(board));
  EXPECT_EQ(bomb->_timerValue, 5);
  board->flags.boosterUsed = false;
  // Booster mode entered and left again, then an ordinary swap: its turn counts.
  board->OnBoosterModeEnabled();
  // Swapping the first two cells turns RBRRG into BRRRG, three reds in a row, so the swap is
  // accepted and makes a full turn.
  ASSERT_EQ(board->TrySwap(board->GetTile(0, 0), board->GetTile(1, 0)), GameBoard::SwapResult::Accepted);
  // The turn must be over before the timer is read, since the countdown comes at its end.
  ASSERT_FALSE(board->flags.isGravityInProgress);
  EXPECT_EQ(bomb->_timerValue, 4);
}

// ---------------------------------------------------------------- water lilies

TEST_F(TurnEnd, ALilyHitTwiceInOneTurnOpensThenFliesToTheGoals) {
  // Unlike the movable lily, this one counts at both hits: as WaterLily when it opens and as
  // WaterLilyActive when it goes. Nothing falls in between, so the cell is empty after the second
  // hit.
  LoadRows({"RBG", "GwR", "BRY"}, {{'w', test::Block("WaterLily")}});
  board->DestroySpecialBlocksInternal(board->GetTile(1, 1), false, nullptr);
  const WaterLily* open = PieceAt<WaterLily>(1, 1);
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->type, SB::WaterLilyActive);
  EXPECT_TRUE(open->JustActivated);
  board->DestroySpecialBlocksInternal(board->GetTile(1, 1), false, nullptr);
  EXPECT_EQ(board->GetTile(1, 1), nullptr);
  EXPECT_EQ(board->gameState.Collected(SB::WaterLily), 1);
  EXPECT_EQ(board->gameState.Collected(SB::WaterLilyActive), 1);
  ASSERT_EQ(shown->flights.size(), 1u);
  // The flight to the goals uses the lily's own pool, and only the second hit starts one.
  EXPECT_EQ(shown->flights[0].pool, fxPool->collectableWaterLilyPool.get());
}

// The first turn end only clears JustActivated, the second closes the lily. Without that mark it
// would close at the end of the turn that opened it and could not be taken in the next.
TEST_F(TurnEnd, ALilyOpenedInOneTurnStaysOpenThroughTheNextAndThenClosesAgain) {
  LoadRows({"RBG", "GwR", "BRY"}, {{'w', test::Block("WaterLily")}});
  auto& lilies = Mechanic<WaterLilyGameMechanic>();
  board->DestroySpecialBlocksInternal(board->GetTile(1, 1), false, nullptr);
  Run(lilies.TurnEndUpdate(board));
  ASSERT_NE(PieceAt<WaterLily>(1, 1), nullptr);
  EXPECT_EQ(PieceAt<WaterLily>(1, 1)->type, SB::WaterLilyActive);
  EXPECT_FALSE(PieceAt<WaterLily>(1, 1)->JustActivated);
  Run(lilies.TurnEndUpdate(board));
  // Looked up again, because the piece in the cell after closing need not be the one that was
  // open.
  const WaterLily* closed = PieceAt<WaterLily>(1, 1);
  ASSERT_NE(closed, nullptr);
  EXPECT_EQ(closed->type, SB::WaterLily);
  // The closed lily must carry no mark of having been counted and must know its column, since it
  // is hit and counted once more below.
  EXPECT_FALSE(closed->countedAsDestroyed);
  EXPECT_EQ(closed->x, 1);
  EXPECT_EQ(shown->Effects(fxPool->waterLilyTurnBackParticles.get()), 1);
  // The closed lily opens again at the next hit.
  board->DestroySpecialBlocksInternal(board->GetTile(1, 1), false, nullptr);
  // Two openings make two counts; closing in between takes nothing back.
  EXPECT_EQ(board->gameState.Collected(SB::WaterLily), 2);
}

// ---------------------------------------------------------------- pooled pieces

TEST_F(TurnEnd, PooledPiecesComeBackWithoutTheMarksOfTheirLastUse) {
  // Sets the marks by hand, returns the piece and takes one out again. A leftover JustActivated
  // would keep a lily open a turn too long.
  LoadRows({"...", "...", "..."}, {});
  ObjectPool* lilies = tilePool->waterLilyActivePool.get();
  eng::GameObject* lily = lilies->GetObject();
  lily->GetComponent<WaterLily>()->JustActivated = true;
  lily->GetComponent<WaterLily>()->countedAsDestroyed = true;
  GameBoard::ReturnToPool(lily);
  eng::GameObject* again = lilies->GetObject();
  EXPECT_FALSE(again->GetComponent<WaterLily>()->JustActivated);
  EXPECT_FALSE(again->GetComponent<WaterLily>()->countedAsDestroyed);

  // The bomb goes back while its warning still runs, which is when a label colour or a tween could
  // be carried over.
  ObjectPool* bombs = tilePool->GetBombGemPool(CandyColor::Red);
  eng::GameObject* go = bombs->GetObject();
  BombGem* bomb = go->GetComponent<BombGem>();
  bomb->_timerValue = 2;
  bomb->UpdateTimerLabel();
  bomb->ActivateHelpersAnimations();
  engine.RunFrames(5);  // mid-warning: the label blinks, the piece jumps
  GameBoard::ReturnToPool(go);
  BombGem* reused = bombs->GetObject()->GetComponent<BombGem>();
  // The reset has to restore the timer and its text together: 7 in both, not the 2 of the last
  // use.
  reused->ResetBombTimer(true);
  EXPECT_EQ(reused->_timerValue, 7);
  EXPECT_EQ(reused->_bombTimerText->text(), "7");
  // The blink changes the label's alpha, so a piece returned halfway through it would come back
  // partly faded.
  EXPECT_FLOAT_EQ(reused->_bombTimerText->color().a, 1.f);
  // A tween still running on the piece would go on moving it in its next place.
  EXPECT_FALSE(eng::IsTweening(reused));
}

// ---------------------------------------------------------------- the goals' display

TEST_F(TurnEnd, AnIceGoalOverThickIceCountsTheCellsAndTicksOnlyOnTheLastLayers) {
  // The canvas is attached before the level loads, so that the goal's widget exists when it is
  // looked up below.
  HudObjects hud = BuildGameUiCanvas();
  board->gameUi = hud.gameUi;
  LoadRows({"IIR", "GBY", "RYB"}, {{'I', test::CandyOn("Ice2")}},
           {test::Goal("CollectElementGoal", "\"elementType\":\"Ice\",\"amount\":0")});
  GoalUiElement* widget = hud.gameUi->goalGroup->GetComponentsInChildren<GoalUiElement>(true).front();
  // The goal's amount of 0 is filled in from the board: two cells with ice give 2, although each
  // has two layers.
  EXPECT_EQ(widget->amountText->text(), "2");
  // Takes one layer off cells 0 and 1, the two icy cells of the top row. Ice2 becomes plain ice,
  // which is still to be cleared.
  board->DestroyElements(0, false);
  board->DestroyElements(1, false);
  // The display follows the game state only when told, so GoalsChanged is called by hand before
  // every reading.
  board->presenter().GoalsChanged(board->gameState);
  EXPECT_EQ(widget->amountText->text(), "2") << "thick ice thinned is not cleared yet";
  board->DestroyElements(0, false);
  board->presenter().GoalsChanged(board->gameState);
  EXPECT_EQ(widget->amountText->text(), "1");
  // Clears the last layer of the last icy cell, which brings the goal to zero and puts the tick in
  // place of the number.
  board->DestroyElements(1, false);
  board->presenter().GoalsChanged(board->gameState);
  EXPECT_TRUE(widget->tickImage->gameObject()->activeSelf());
}

}  // namespace
