// What the 2x2 blocks do once they go: colour unbreakable boxes opening on candy tallies, the
// generators' converted candies, the multi-colour box's parts, the syrup generator's syrup, the big
// bomb box's blast of the board, and the single-cell colour boxes it breaks.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "mechanics/Blocks2x2Fixture.h"
#include "board/hud/GoalUiElement.h"
#include "board/hud/HudBuilder.h"
#include "engine/storage/Settings.h"
#include "board/turn/MechanicHelpers.h"
#include "board/view/FastBoardPresenter.h"
#include "mechanics/BigBomb.h"
#include "mechanics/ColorBoxGameMechanic.h"
#include "mechanics/ColorUnbreakableBoxGameMechanic.h"
#include "mechanics/GeneratorBlockGameMechanic.h"
#include "mechanics/LampGeneratorGameMechanic.h"
#include "mechanics/Linker4x4.h"
#include "mechanics/MechanicLevels.h"
#include "mechanics/MultiColorBox.h"
#include "mechanics/MultiColorBoxGameMechanic.h"
#include "mechanics/NMCollectableGeneratorGameMechanic.h"
#include "mechanics/Unbreakable4x4Count.h"

namespace {

using SB = SpecialBlockType;
using CT = CollectableType;

using test::Fixture;

class BlockRules : public test::Blocks2x2Fixture {};

// ---------------------------------------------------------------- colour unbreakable boxes

TEST_F(BlockRules, ColourBoxesOpenColourByColourInColourOrderHalfASecondApart) {
  // The default presenter: the openings take their time. Red needs 3, blue 2, green never opens.
  Load(Fixture("box2x2-colours"));
  auto* boxes = Mechanic<ColorUnbreakableBoxGameMechanic>();
  auto parentsOf = [&](SB type) {
    std::vector<eng::GameObject*> out;
    for (const auto& p : boxes->unbreakable4x4Tiles())
      if (p && p->GetComponent<Unbreakable>()->type == type) out.push_back(p.get());
    return out;
  };
  const std::vector<eng::GameObject*> red = parentsOf(SB::UnbreakableCollectionRed);
  const std::vector<eng::GameObject*> blue = parentsOf(SB::UnbreakableCollectionBlue);
  ASSERT_EQ(red.size(), 2u);
  ASSERT_EQ(blue.size(), 1u);
  board->gameState.SetCollected(CandyColor::Red, 5);
  board->gameState.SetCollected(CandyColor::Blue, 2);
  board->gameState.SetCollected(CandyColor::Green, 9);

  std::vector<std::pair<eng::GameObject*, double>> gone;
  eng::Task<bool> check = boxes->CheckBeforeTurnEnd(board);
  // Blue comes first: its cells are empty at once, red's once blue's box has opened.
  EXPECT_EQ(board->GetTile(4, 0), nullptr);
  EXPECT_NE(board->GetTile(0, 0), nullptr);
  EXPECT_NE(board->GetTile(6, 0), nullptr) << "green needs nothing and never opens";
  std::vector<eng::GameObject*> all = blue;
  all.insert(all.end(), red.begin(), red.end());
  const double start = engine.time().time();
  engine.RunUntil(
      [&] {
        for (eng::GameObject* p : all)
          if (!p->activeSelf() && std::none_of(gone.begin(), gone.end(), [p](auto& g) { return g.first == p; }))
            gone.emplace_back(p, engine.time().time() - start);
        return check.IsCompleted();
      },
      600);
  ASSERT_TRUE(check.IsCompleted());
  EXPECT_TRUE(check.GetResult());
  ASSERT_EQ(gone.size(), 3u);
  EXPECT_EQ(gone[0].first, blue[0]) << "blue comes before red";
  EXPECT_NEAR(gone[0].second, 0.5, 0.05);
  EXPECT_NEAR(gone[1].second, 1.0, 0.05);
  EXPECT_NEAR(gone[2].second, 1.5, 0.05);
  EXPECT_TRUE(boxes->unbreakable4x4Tiles().size() == 1u);
  // Nothing left to open: the next check asks for no further settling, and counts nothing.
  EXPECT_FALSE(Check(boxes));
  EXPECT_EQ(board->gameState.score, 0);
}

TEST_F(BlockRules, TheCountLabelShowsWhatIsStillMissingAndNeverBelowZero) {
  Fast();
  Load(Fixture("box2x2-colours"));
  engine.Frame();
  auto label = [&](SB type) {
    for (const auto& p : Mechanic<ColorUnbreakableBoxGameMechanic>()->unbreakable4x4Tiles())
      if (p->GetComponent<Unbreakable>()->type == type)
        return p->transform()->Find(piece_parts::kCountLabel)->gameObject()->GetComponent<eng::TextMesh>()->text();
    return std::string("?");
  };
  EXPECT_EQ(label(SB::UnbreakableCollectionRed), "3");
  EXPECT_EQ(label(SB::UnbreakableCollectionGreen), "0");
  board->gameState.SetCollected(CandyColor::Red, 2);
  board->gameState.SetCollected(CandyColor::Blue, 7);
  engine.Frame();
  EXPECT_EQ(label(SB::UnbreakableCollectionRed), "1");
  EXPECT_EQ(label(SB::UnbreakableCollectionBlue), "0");
}

// ---------------------------------------------------------------- generators

struct GeneratorCase {
  const char* name;
  const char* fixture;
  int x, y;        // the block's corner
  int steps;       // markers to fill
  CT made;         // what the candies become
  int converted;   // at most
  int lastRow;     // candidates' last row
};

class Generator : public BlockRules, public ::testing::WithParamInterface<GeneratorCase> {};

TEST_P(Generator, AFullGeneratorTurnsCandiesOfItsRowsIntoItsPiecesAtOnceAndLeaves) {
  Fast();
  const GeneratorCase& c = GetParam();
  Load(Fixture(c.fixture));
  eng::GameObject* cause = board->GetTile(c.x - 1, c.y);
  ASSERT_NE(cause, nullptr);
  StepTo(c.x, c.y, c.steps - 1, cause);
  ASSERT_NE(CounterAt(c.x, c.y), nullptr);
  std::vector<eng::GameObject*> before = board->tiles;
  Hit(c.x, c.y, cause);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(board->GetTile(c.x + i % 2, c.y + i / 2), nullptr) << "cell " << i;
  int made = 0;
  for (int idx = 0; idx < board->cells.size(); ++idx) {
    eng::GameObject* go = board->tiles[static_cast<size_t>(idx)];
    const Collectable* piece = go ? go->GetComponent<Collectable>() : nullptr;
    if (!piece) continue;
    ++made;
    EXPECT_EQ(piece->type, c.made);
    EXPECT_LE(idx / board->width(), c.lastRow);
    EXPECT_EQ(go->transform()->position(), board->tilePositions[static_cast<size_t>(idx)]);
    EXPECT_NE(before[static_cast<size_t>(idx)], go);
    // The candy it replaced has gone back to its pool, unmarked.
    const Tile* old = before[static_cast<size_t>(idx)]->GetComponent<Tile>();
    EXPECT_FALSE(old->gameObject()->activeSelf());
    EXPECT_FALSE(old->isInDescruction);
  }
  EXPECT_EQ(made, c.converted);
  EXPECT_EQ(board->gameState.Collected(c.fixture == std::string("gen2x2-nm") ? SB::NMCollectableGenerator : SB::LampGenerator), 1);
  // The parent has gone back to its pool; nothing is counted for the converted candies.
  EXPECT_EQ(board->gameState.Collected(CandyColor::Red) + board->gameState.Collected(CandyColor::Blue), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Generator,
    ::testing::Values(GeneratorCase{"NewMultilayerCollectables", "gen2x2-nm", 2, 2, 4, CT::NewMultilayerCollectableLayer3, 5, 5},
                      GeneratorCase{"Cherries", "gen2x2-lamp", 2, 3, 4, CT::Cherry, 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct CandidateCase {
  const char* name;
  std::vector<std::string> rows;  // 'n' the generator, 'w' a wrapped candy, 'h' striped, 'c' cherry
  int expected;
};

class GeneratorCandidates : public BlockRules, public ::testing::WithParamInterface<CandidateCase> {};

TEST_P(GeneratorCandidates, OnlyPlainCandiesOutsideTheMatchesAndNotGoingAlreadyAreChosen) {
  Fast();
  Load(test::RowsLevel(GetParam().rows,
                       {{'n', test::Block("NMCollectableGenerator")},
                        {'w', R"({"$type":"Quorvane.Game.Common.SpecialCandyTile","type":"RedCandyWrapped"})"},
                        {'h', R"({"$type":"Quorvane.Game.Common.SpecialCandyTile","type":"BlueCandyHorizontalStriped"})"},
                        {'g', test::BombGemCell("Yellow")},
                        {'c', test::CollectableCell("Cherry")}},
                       {test::Goal("ReachScoreGoal", "\"score\":1000")}));
  auto* generator = Mechanic<NMCollectableGeneratorGameMechanic>();
  // A candy marked as going (another generator's) and the candies of a current match stay out.
  board->GetTile(0, 0)->GetComponent<Tile>()->isInDescruction = true;
  Match m;
  m.AddTile(board->GetTile(1, 0));
  board->matches = {m};
  EXPECT_EQ(static_cast<int>(generator->Candidates(*board).size()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Boards, GeneratorCandidates,
                         ::testing::Values(CandidateCase{"PlainCandiesAndAGem", {"RBGg", "nnwh", "nncc"}, 2},
                                           CandidateCase{"NothingLeft", {"RBwh", "nncc", "nncc"}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlockRules, AGeneratorWithoutCandidatesStillGoesOff) {
  Fast();
  Load(test::RowsLevel({"wwcc", "nncc", "nncc"},
                       {{'n', test::Block("LampGenerator")},
                        {'w', R"({"$type":"Quorvane.Game.Common.SpecialCandyTile","type":"RedCandyWrapped"})"},
                        {'c', test::CollectableCell("Cherry")}},
                       {test::Goal("ReachScoreGoal", "\"score\":1000")}));
  StepTo(0, 1, 4, board->GetTile(0, 0));
  EXPECT_EQ(board->GetTile(0, 1), nullptr);
  EXPECT_EQ(board->gameState.Collected(SB::LampGenerator), 1);
  int cherries = 0;
  for (eng::GameObject* go : board->tiles) cherries += go && go->GetComponent<Collectable>() ? 1 : 0;
  EXPECT_EQ(cherries, 6) << "only the cherries the level placed";
}

// ---------------------------------------------------------------- multi-colour box

class MultiColourBox : public BlockRules {
 protected:
  void SetUp() override {
    Fast();
    Load(Fixture("mcbox"));  // parts Red, Blue, Red, Green
    box = ParentAt(2, 2)->GetComponent<MultiColorBox>();
  }
  // A candy of the colour taken from its pool, standing in no cell.
  eng::GameObject* Candy(CandyColor c) {
    eng::GameObject* go = tilePool->GetCandyPool(c)->GetObject();
    taken.push_back(go);
    return go;
  }
  std::vector<CandyColor> Left() const { return box->LeftColors(); }
  MultiColorBox* box = nullptr;
  std::vector<eng::GameObject*> taken;
};

TEST_F(MultiColourBox, OneMatchTicksOnePartOfItsColourHoweverManyCellsItTouches) {
  eng::GameObject* a = Candy(CandyColor::Red);
  eng::GameObject* b = Candy(CandyColor::Red);
  Match m;
  m.AddTile(a);
  m.AddTile(b);
  board->matches = {m};
  Hit(2, 2, a);
  Hit(2, 3, b);
  Hit(3, 2, a);
  EXPECT_EQ(Left(), (std::vector<CandyColor>{CandyColor::Blue, CandyColor::Red, CandyColor::Green}));
  // A match of another colour in the same pass ticks its own part.
  eng::GameObject* g = Candy(CandyColor::Green);
  Match other;
  other.AddTile(g);
  board->matches = {m, other};
  Hit(3, 3, g);
  EXPECT_EQ(Left(), (std::vector<CandyColor>{CandyColor::Blue, CandyColor::Red})) << "the red match stopped nothing";
  // Yellow has no part: the hit is only recorded.
  eng::GameObject* y = Candy(CandyColor::Yellow);
  board->matches.clear();
  Hit(2, 2, y);
  EXPECT_EQ(Left().size(), 2u);
  EXPECT_EQ(box->processedMatches.size(), 8u) << "3 for the red match, 4 for the green one, 1 for the yellow candy";
}

TEST_F(MultiColourBox, AColourOnTwoPartsNeedsTwoTurnsAndTheTurnEndForgetsTheHits) {
  eng::GameObject* red = Candy(CandyColor::Red);
  Hit(2, 2, red);
  Hit(2, 2, red);
  EXPECT_EQ(Left(), (std::vector<CandyColor>{CandyColor::Blue, CandyColor::Red, CandyColor::Green}));
  TurnEnds();
  EXPECT_TRUE(box->processedMatches.empty());
  Hit(2, 2, red);
  EXPECT_EQ(Left(), (std::vector<CandyColor>{CandyColor::Blue, CandyColor::Green}));
}

TEST_F(MultiColourBox, ARecycledCandyIsANewPieceForTheRecords) {
  eng::GameObject* red = Candy(CandyColor::Red);
  Hit(2, 2, red);
  ReturnToOwnPool(red);
  eng::GameObject* again = tilePool->GetCandyPool(CandyColor::Red)->GetObject();
  ASSERT_EQ(again, red) << "the pool hands the same object out again";
  Hit(2, 2, again);
  EXPECT_EQ(Left(), (std::vector<CandyColor>{CandyColor::Blue, CandyColor::Green}));
}

TEST_F(MultiColourBox, BlastsTickRandomPartsOnceEachAndTheLastOneExplodesTheBox) {
  std::vector<eng::GameObject*> blasts;
  for (int i = 0; i < 4; ++i) blasts.push_back(Candy(CandyColor::Yellow));
  // One blast over two cells ticks once.
  Hit(2, 2, blasts[0], true);
  Hit(3, 3, blasts[0], true);
  EXPECT_EQ(Left().size(), 3u);
  for (int i = 1; i < 4; ++i) Hit(2 + i % 2, 2, blasts[static_cast<size_t>(i)], true);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(board->GetTile(2 + i % 2, 2 + i / 2), nullptr) << i;
  EXPECT_FALSE(box->gameObject()->activeSelf());
  EXPECT_EQ(board->gameState.Collected(SB::MultiColorBox), 1);
  EXPECT_EQ(board->gameState.score, 0);
}

TEST_F(MultiColourBox, DuplicateColoursAreDrawnAsOftenAsTheyStand) {
  // Red stands on two of the four parts: random blasts take it first about half the time.
  int redFirst = 0;
  for (int round = 0; round < 200; ++round) {
    box->Init(std::vector<CandyColor>{CandyColor::Red, CandyColor::Blue, CandyColor::Red, CandyColor::Green});
    box->processedMatches.clear();
    Hit(2, 2, Candy(CandyColor::Yellow), true);
    const std::vector<CandyColor> left = Left();
    if (std::count(left.begin(), left.end(), CandyColor::Red) == 1) ++redFirst;
  }
  EXPECT_GT(redFirst, 70);
  EXPECT_LT(redFirst, 130);
}

// ---------------------------------------------------------------- syrup generator

TEST_F(BlockRules, AFullSyrupGeneratorPaintsItsFreeCellsAndRaisesTheSyrupGoal) {
  eng::Prefs().Open(":memory:");
  HudObjects hud = BuildGameUiCanvas();
  board->gameUi = hud.gameUi;
  ui = hud.gameUi;
  Fast();
  Load(Fixture("syrupgen-corner"));  // a generator in the corner, one in the open near a lamp
  GoalUiElement* widget = nullptr;
  for (GoalUiElement* w : ui->goalGroup->GetComponentsInChildren<GoalUiElement>(true))
    if (w->currentGoal && w->currentGoal->Is<CollectElementGoal>()) widget = w;
  ASSERT_NE(widget, nullptr);
  auto* goal = board->level->goals[0]->As<CollectElementGoal>();
  ASSERT_EQ(goal->amount, 1) << "the one syrup cell of the file";
  auto syrupCells = [&] {
    int n = 0;
    for (auto& cell : board->level->tiles) n += cell->elementType == ElementType::Syrup1 ? 1 : 0;
    return n;
  };
  StepTo(0, 0, 4, board->GetTile(2, 0));
  EXPECT_EQ(syrupCells(), 1 + 9) << "the corner paints only its cells on the board";
  EXPECT_EQ(goal->amount, 10);
  EXPECT_EQ(widget->targetAmount, 10);
  for (int idx : {0, 1, 2, 8, 9, 10, 16, 17, 18}) {
    EXPECT_EQ(board->level->CellAt(idx)->elementType, ElementType::Syrup1) << idx;
    ASSERT_NE(board->tileElements[static_cast<size_t>(idx)], nullptr) << idx;
    EXPECT_EQ(board->tileElements[static_cast<size_t>(idx)]->transform()->position(), board->tilePositions[static_cast<size_t>(idx)]);
  }
  // The open one: 16 cells but the syrup cell the file has (3,2) and the lamp's (6,2); the
  // marshmallow at (6,5) gets syrup under it.
  StepTo(4, 3, 4, board->GetTile(3, 3));
  EXPECT_EQ(syrupCells(), 10 + 14);
  EXPECT_EQ(board->level->Cell(6, 2)->elementType, ElementType::None);
  EXPECT_EQ(board->level->Cell(6, 5)->elementType, ElementType::Syrup1);
  EXPECT_EQ(goal->amount, 24);
  EXPECT_EQ(widget->targetAmount, 24);
  EXPECT_EQ(board->gameState.Collected(SB::SyrupGenerator), 2);
  EXPECT_EQ(board->gameState.score, 0);
}

// ---------------------------------------------------------------- big bomb box

TEST_F(BlockRules, ABigBombBoxHitFromThreeSidesTakesOneStep) {
  Fast();
  Load(Fixture("bigbomb-chain"));
  BigBomb* counter = CounterAt(4, 3);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{3, 3}, {6, 3}, {4, 2}}) {
    eng::GameObject* candy = board->GetTile(x, y);
    board->DestroySpecialBlocks(candy, false);
  }
  EXPECT_EQ(counter->Step(), 1);
}

TEST_F(BlockRules, AFullBigBombBoxBlowsUpTheBoardAndSetsOffTheNextBox) {
  Fast();
  Load(Fixture("bigbomb-chain"));
  // Both boxes one step from full; the syrup generator untouched.
  eng::GameObject* cause = board->GetTile(2, 0);
  for (int i = 0; i < 3; ++i) {
    Hit(0, 0, cause);
    Hit(4, 3, cause);
    TurnEnds();
  }
  BigBomb* syrup = CounterAt(6, 5);
  ASSERT_EQ(syrup->Step(), 0);
  Hit(0, 0, cause);
  // Both boxes went; every other piece took its hit.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {4, 3}, {5, 4}})
    EXPECT_EQ(board->GetTile(x, y), nullptr) << x << "," << y;
  // The second box went off inside the first one's sweep: the cells the first had not reached yet
  // took two hits, so the two-layer blue box lost both layers and the red one its one.
  EXPECT_EQ(board->GetTile(4, 1), nullptr);
  EXPECT_EQ(board->GetTile(1, 4), nullptr);
  EXPECT_EQ(syrup->Step(), 1) << "the syrup generator took one step";
  EXPECT_EQ(board->gameState.Collected(SB::ColorBoxAllColors), 2);
  EXPECT_EQ(board->gameState.Collected(SB::ColorBoxBlue2), 1);
  EXPECT_EQ(board->gameState.Collected(SB::BigBombBox), 0);
  int candies = 0;
  for (eng::GameObject* go : board->tiles) candies += go && go->GetComponent<Candy>() ? 1 : 0;
  EXPECT_EQ(candies, 0);
}

// ---------------------------------------------------------------- colour boxes

struct ColourBoxCase {
  const char* name;
  const char* cause;  // a level cell's JSON, or "self", "bigbomb", "none"
  bool breaks;
};

class ColourBoxHit : public BlockRules, public ::testing::WithParamInterface<ColourBoxCase> {};

TEST_P(ColourBoxHit, ALayerBreaksOnlyForTheCausesOfItsColourOrAnyBlast) {
  Fast();
  const std::string cause = GetParam().cause;
  const bool cell = cause.front() == '{';
  // Fixed candies that leave a move, so that the set-up re-rolls none of them.
  Load(test::RowsLevel({"2XBGYB", "GBYRGY", "BbbGYG", "YbbYGY"},
                       {{'2', test::Block("ColorBoxRed2")}, {'b', test::Block("BigBombBox")},
                        {'X', cell ? cause : test::CandyOn("None", "Yellow")}},
                       {test::Goal("CollectSpecialBlockGoal", "\"specialBlockType\":\"ColorBoxAllColors\",\"amount\":0")}));
  eng::GameObject* box = board->GetTile(0, 0);
  eng::GameObject* by = cell ? board->GetTile(1, 0)
                        : cause == "self" ? box
                        : cause == "bigbomb" ? board->GetTile(1, 2)
                                             : nullptr;
  board->DestroySpecialBlocksInternal(box, false, by);
  const SpecialBlock* now = PieceAt<SpecialBlock>(0, 0);
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now->type, GetParam().breaks ? SB::ColorBoxRed : SB::ColorBoxRed2);
  EXPECT_EQ(board->gameState.Collected(SB::ColorBoxRed2), GetParam().breaks ? 1 : 0);
  if (!GetParam().breaks) return;
  // The fresh layer can be hit again at once; the last layer leaves the cell, counted as all colours.
  EXPECT_FALSE(now->countedAsDestroyed);
  // A goal on all colours counts the box once, when its last layer goes.
  Goal& allColours = *board->level->goals[0];
  EXPECT_FALSE(allColours.IsComplete(board->gameState, *board->level));
  board->DestroySpecialBlocksInternal(board->GetTile(0, 0), false, board->GetTile(0, 0));
  EXPECT_EQ(board->GetTile(0, 0), nullptr);
  EXPECT_EQ(board->gameState.Collected(SB::ColorBoxAllColors), 1);
  EXPECT_EQ(board->gameState.Collected(SB::ColorBoxRed), 0);
  EXPECT_TRUE(allColours.IsComplete(board->gameState, *board->level));
}

INSTANTIATE_TEST_SUITE_P(
    Causes, ColourBoxHit,
    ::testing::Values(
        ColourBoxCase{"RedCandy", R"({"$type":"Quorvane.Game.Common.CandyTile","type":"RedCandy"})", true},
        ColourBoxCase{"BlueCandy", R"({"$type":"Quorvane.Game.Common.CandyTile","type":"BlueCandy"})", false},
        ColourBoxCase{"BlueStriped", R"({"$type":"Quorvane.Game.Common.SpecialCandyTile","type":"BlueCandyVerticalStriped"})", true},
        ColourBoxCase{"GreenWrapped", R"({"$type":"Quorvane.Game.Common.SpecialCandyTile","type":"GreenCandyWrapped"})", true},
        ColourBoxCase{"ColourBomb", R"({"$type":"Quorvane.Game.Common.SpecialCandyTile","type":"ColorBomb"})", true},
        ColourBoxCase{"Cherry", R"({"$type":"Quorvane.Game.Common.CollectableTile","type":"Cherry"})", false},
        ColourBoxCase{"ItsOwnBlast", "self", true}, ColourBoxCase{"BigBombBox", "bigbomb", true},
        ColourBoxCase{"NoCause", "none", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlockRules, AReleasedBlockCountsOnceForItsGoal) {
  Fast();
  Load(Fixture("gen2x2-nm"));
  auto* goal = board->level->goals[1]->As<CollectSpecialBlockGoal>();
  ASSERT_EQ(goal->amount, 1) << "four cells make one block";
  eng::GameObject* cause = board->GetTile(1, 2);
  for (int turn = 0; turn < 4; ++turn) {
    for (int i = 0; i < 4; ++i) Hit(2 + i % 2, 2 + i / 2, cause);
    TurnEnds();
  }
  EXPECT_EQ(board->gameState.Collected(SB::NMCollectableGenerator), 1);
  EXPECT_TRUE(goal->IsComplete(board->gameState, *board->level));
}

}  // namespace

namespace {

// ---------------------------------------------------------------- blasts and what a level owns

TEST_F(BlockRules, ABlastOverTwoCellsGivesOneStepAndABoosterOnAColourBoxBreaksALayer) {
  Fast();
  Load(test::RowsLevel({"2.....", "......", "..nn..", ".wnn..", "......", "......"},
                       {{'n', test::Block("NMCollectableGenerator")}, {'2', test::Block("ColorBoxBlue2")},
                        {'w', R"({"$type":"Quorvane.Game.Common.SpecialCandyTile","type":"RedCandyWrapped"})"}},
                       {test::Goal("ReachScoreGoal", "\"score\":1000")}));
  BigBomb* counter = CounterAt(2, 2);
  board->ExplodeTile(board->GetTile(1, 3), true);
  EXPECT_EQ(counter->Step(), 1);
  board->ExplodeTileViaBooster(board->GetTile(0, 0));
  ASSERT_NE(PieceAt<SpecialBlock>(0, 0), nullptr);
  EXPECT_EQ(PieceAt<SpecialBlock>(0, 0)->type, SB::ColorBoxBlue);
}

TEST_F(BlockRules, AChangedCandyStaysInSightUntilItsFlightArrivesAndTheReleaseEffectDiesWithTheLevel) {
  // The default presenter, whose waits and effects take their time.
  Load(Fixture("gen2x2-lamp"));
  StepTo(2, 3, 3, board->GetTile(1, 3));
  std::vector<eng::GameObject*> before = board->tiles;
  Hit(2, 3, board->GetTile(1, 3));
  std::vector<eng::GameObject*> changed;
  for (size_t i = 0; i < before.size(); ++i)
    if (before[i] && before[i] != board->tiles[i] && board->tiles[i] && board->tiles[i]->GetComponent<Collectable>())
      changed.push_back(before[i]);
  ASSERT_EQ(changed.size(), 3u);
  for (eng::GameObject* old : changed) {
    EXPECT_TRUE(old->activeSelf());
    EXPECT_TRUE(old->GetComponent<Tile>()->isInDescruction);
    EXPECT_LT(board->IndexOf(old), 0);
  }
  engine.RunSeconds(0.7);
  for (eng::GameObject* old : changed) {
    EXPECT_FALSE(old->activeSelf());
    EXPECT_FALSE(old->GetComponent<Tile>()->isInDescruction);
  }
  // A release whose delayed effect is still due when the level is laid out again shows nothing in
  // the next level.
  Load(Fixture("gen2x2-lamp"));
  StepTo(2, 3, 3, board->GetTile(1, 3));
  Hit(2, 3, board->GetTile(1, 3));
  Load(Fixture("gen2x2-lamp"));
  engine.RunSeconds(0.2);
  ObjectPool* activation = fxPool->LampGeneratorActivationParticlesPool.get();
  EXPECT_EQ(activation->CopyCount(), static_cast<int>(activation->instances.size())) << "an activation effect shows";
}

}  // namespace
