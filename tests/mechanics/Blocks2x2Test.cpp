// The 2x2 blocks on small literal boards: how their parents are laid out over the level's squares,
// one step per turn, the colour unbreakable boxes' opening, the generators' converted candies, the
// multi-colour box's parts, the syrup generator's syrup and the big bomb box's blast.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "mechanics/Blocks2x2Fixture.h"
#include "board/hud/GoalUiElement.h"
#include "board/model/BlockSquares.h"
#include "board/view/FastBoardPresenter.h"
#include "board/turn/MechanicHelpers.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/json/Context.h"
#include "mechanics/BigBomb.h"
#include "mechanics/BigBombBoxGameMechanic.h"
#include "mechanics/ColorUnbreakableBoxGameMechanic.h"
#include "mechanics/GeneratorBlockGameMechanic.h"
#include "mechanics/Linker4x4.h"
#include "mechanics/MultiColorBox.h"
#include "mechanics/MultiColorBoxGameMechanic.h"
#include "mechanics/Unbreakable4x4Count.h"
#include "mechanics/MechanicLevels.h"
#include "mechanics/Transporter.h"

namespace {

using SB = SpecialBlockType;

using test::Fixture;

// Adds nothing to the shared fixture. It gives the tests here their own suite name and is the base
// that the parameterised suites below combine with WithParamInterface.
class Blocks2x2 : public test::Blocks2x2Fixture {};

// ---------------------------------------------------------------- set-up

struct LayoutCase {
  const char* name;
  std::vector<std::string> rows;
  std::vector<std::pair<int, int>> corners;  // top-left cells of the blocks, in row order
};

class BlockLayout : public Blocks2x2, public ::testing::WithParamInterface<LayoutCase> {};

// Each corner is looked up from its top-left cell, and then the link is followed both ways: from
// the parent to its four cells in order, and from each of those cells back to the same parent. A
// one-sided link, or a block built from a neighbour's cells, fails here.
TEST_P(BlockLayout, EveryBlockGetsTheParentOverItsOwnFourCells) {
  Fast();
  // 'n' a new multilayer collectable generator cell, 'm' a multi-colour box cell.
  Load(test::RowsLevel(GetParam().rows, {{'n', test::Block("NMCollectableGenerator")}, {'m', test::Block("MultiColorBox")}},
                       {test::Goal("ReachScoreGoal", "\"score\":1000")}));
  // Collects the parents seen so far, so insert().second turns false when two corners lead to the
  // same object. This matters most for SideBySideOfOneKind, where both blocks have the same type
  // and the type check could not tell them apart.
  std::set<const SpecialBlock*> parents;
  for (auto [cx, cy] : GetParam().corners) {
    SCOPED_TRACE(std::to_string(cx) + "," + std::to_string(cy));
    SpecialBlock* parent = ParentAt(cx, cy);
    ASSERT_NE(parent, nullptr);
    EXPECT_TRUE(parents.insert(parent).second) << "two blocks share a parent";
    EXPECT_EQ(parent->type, Cell(cx, cy)->type);
    // tilePositions is in row-major order: on these six-wide boards cell (1,1) is entry 1 + 1 * 6
    // = 7. The parent must stand half a tile right of that cell and half a tile below it, which is
    // minus in y because y falls as the row number grows.
    const eng::Vec3 corner = board->tilePositions[static_cast<size_t>(cx + cy * board->width())];
    const eng::Vec3 at = parent->transform()->position();
    EXPECT_FLOAT_EQ(at.x, corner.x + board->tileW / 2);
    EXPECT_FLOAT_EQ(at.y, corner.y - board->tileH / 2);
    // A block's cells are held either by a BigBomb counter or by a MultiColorBox, depending on its
    // kind. A parent with neither leaves the list empty, and the size check then stops the test
    // before the loop indexes it.
    std::vector<eng::Ref<eng::GameObject>> cells;
    if (auto* counter = parent->GetComponent<BigBomb>()) cells = counter->Tiles;
    if (auto* box = parent->GetComponent<MultiColorBox>()) cells = box->Tiles;
    ASSERT_EQ(cells.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      // Cell order is part of the contract: 0 is top left, 1 top right, 2 bottom left and 3 bottom
      // right. For corner (2,1), i = 3 gives x = 2 + 1 and y = 1 + 1, which is cell (3,2).
      const int x = cx + i % 2, y = cy + i / 2;
      EXPECT_EQ(cells[static_cast<size_t>(i)].get(), board->GetTile(x, y)) << "cell " << i;
      EXPECT_EQ(ParentAt(x, y), parent);
      EXPECT_TRUE(Cell(x, y)->destructable);
    }
  }
}

// The touching boards are the hard ones. In "nnnn" over "nnnn" the middle square from (1,1) to
// (2,2) is also made of n cells, so the layout has to claim squares from the left to end with
// corners (0,1) and (2,1). Stacked asks the same downwards, and ShiftedUnderAnother has a column
// four cells long that belongs to two blocks.
INSTANTIATE_TEST_SUITE_P(
    Boards, BlockLayout,
    ::testing::Values(LayoutCase{"Alone", {"......", ".nn...", ".nn...", "......", "......"}, {{1, 1}}},
                      LayoutCase{"SideBySide", {"......", "nnmm..", "nnmm..", "......", "......"}, {{0, 1}, {2, 1}}},
                      LayoutCase{"SideBySideOfOneKind", {"......", "nnnn..", "nnnn..", "......", "......"}, {{0, 1}, {2, 1}}},
                      LayoutCase{"Stacked", {"..nn..", "..nn..", "..nn..", "..nn..", "......"}, {{2, 0}, {2, 2}}},
                      LayoutCase{"TouchingAtACorner", {"nn....", "nn....", "..mm..", "..mm..", "......"}, {{0, 0}, {2, 2}}},
                      LayoutCase{"ShiftedUnderAnother", {"nn....", "nn....", ".nn...", ".nn...", "......"}, {{0, 0}, {1, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Blocks2x2, ColourBoxesStayUnbreakableAndTheirParentsAreKept) {
  Fast();
  Load(Fixture("box2x2-colours"));
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {4, 0}, {7, 1}, {0, 4}}) {
    ASSERT_NE(Cell(x, y), nullptr);
    EXPECT_FALSE(Cell(x, y)->destructable) << x << "," << y;
  }
  // One entry per box and not per cell: five cells were checked above, but the mechanic holds four
  // boxes.
  EXPECT_EQ(Mechanic<ColorUnbreakableBoxGameMechanic>()->unbreakable4x4Tiles().size(), 4u);
  // A hit passes a box by.
  Hit(0, 0);
  EXPECT_NE(board->GetTile(0, 0), nullptr);
}

// Three n cells in an L cannot form a square. The same JSON is used twice: Level::Load must throw
// and name the first stray cell, while the fixture's Load accepts it and leaves the cells without
// a parent.
TEST_F(Blocks2x2, ALevelWithACellOutsideAnySquareIsRefusedNamingTheCell) {
  const std::string json = test::RowsLevel({"......", ".nn...", ".n....", "......", "......"},
                                           {{'n', test::Block("NMCollectableGenerator")}},
                                           {test::Goal("ReachScoreGoal", "\"score\":1000")});
  // Stores the text under the name Level::Load asks for, so level 900 exists without a file on
  // disk.
  engine.resources().SetText(Level::ResourceName(900), json);
  eng::log::LogCapture log;
  try {
    Level::Load(900);
    ADD_FAILURE() << "the level loaded";
  } catch (const eng::json::Error& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("tiles"), std::string::npos) << what;
    EXPECT_NE(what.find("1,1"), std::string::npos) << what;
  }
  // Laid out all the same (the board's tests read levels unchecked), the cells get no parent and
  // ignore their hits.
  Fast();
  Load(json, 900);
  EXPECT_EQ(ParentAt(1, 1), nullptr);
  // The hit is repeated to show that no count builds up on a cell without a parent; a single
  // ignored hit would not tell.
  for (int i = 0; i < 4; ++i) Hit(1, 1);
  EXPECT_NE(board->GetTile(1, 1), nullptr);
}

// These level mistakes give warnings and not an exception, so the load has to return normally and
// the captured log is what gets checked. ColorBoxRed2 is the counter-example: a goal the tally
// does count must not be warned about.
TEST_F(Blocks2x2, GoalsTheTallyNeverCountsAndBlocksOnABeltAreWarnedAtLoad) {
  std::string json = test::RowsLevel(
      {"nn....", "nn....", "......", "......", "......"},
      {{'n', test::Block("NMCollectableGenerator", "TransporterClockwise")}},
      {test::Goal("CollectSpecialBlockGoal", "\"specialBlockType\":\"ColorBoxRed\",\"amount\":3"),
       test::Goal("CollectSpecialBlockGoal", "\"specialBlockType\":\"BigBombBox\",\"amount\":1"),
       test::Goal("CollectSpecialBlockGoal", "\"specialBlockType\":\"ColorBoxRed2\",\"amount\":3")});
  engine.resources().SetText(Level::ResourceName(900), json);
  eng::log::LogCapture log;
  Level::Load(900);
  std::string all;
  for (const auto& line : log.lines()) all += line + "\n";
  // The words after the type name keep the searches apart: "ColorBoxRed can never" does not match
  // inside "ColorBoxRed2 can never", so the negative check below stays meaningful.
  EXPECT_NE(all.find("ColorBoxRed can never"), std::string::npos) << all;
  EXPECT_NE(all.find("BigBombBox can never"), std::string::npos) << all;
  EXPECT_EQ(all.find("ColorBoxRed2 can never"), std::string::npos) << all;
  EXPECT_NE(all.find("conveyor belt"), std::string::npos) << all;
}

class BlockOnABelt : public Blocks2x2, public ::testing::WithParamInterface<const char*> {};

TEST_P(BlockOnABelt, StopsTheLoopItStandsOn) {
  Fast();
  // A clockwise belt under the top row's first three cells, two of them the block's.
  Load(test::RowsLevel({"kkb...", "kk....", "......", "......", "......"},
                       {{'k', test::Block(GetParam(), "TransporterClockwise")},
                        {'b', test::CandyOn("TransporterClockwise")}},
                       {test::Goal("ReachScoreGoal", "\"score\":1000")}));
  // Proves that the loop was recognised at all. Without a transporter the board would stay
  // unchanged for the wrong reason and the test would pass.
  ASSERT_EQ(static_cast<Transporter&>(*board->transporterController).Transporters.size(), 1u);
  // A copy of the object pointers, cell by cell. Comparing it after the step shows that no piece
  // moved, even to a cell whose old piece looked the same.
  const std::vector<eng::GameObject*> before = board->tiles;
  eng::Task<bool> step = board->transporterController->Step(board);
  ASSERT_TRUE(engine.RunUntil([&] { return step.IsCompleted(); }, 60));
  EXPECT_FALSE(step.GetResult());
  EXPECT_EQ(board->tiles, before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BlockOnABelt,
                         ::testing::Values("UnbreakableCollectionBlue", "MultiColorBox", "BigBombBox"),
                         [](const auto& info) { return std::string(info.param); });

// ---------------------------------------------------------------- steps

TEST_F(Blocks2x2, AllFourCellsHitInOneTurnTakeOneStepAndTheTurnEndRearmsTheBlock) {
  Fast();
  Load(Fixture("gen2x2-nm"));
  BigBomb* counter = CounterAt(2, 2);
  ASSERT_NE(counter, nullptr);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{2, 2}, {3, 2}, {2, 3}, {3, 3}}) Hit(x, y);
  EXPECT_EQ(counter->Step(), 1);
  Hit(2, 2);
  EXPECT_EQ(counter->Step(), 1);
  // The level has no big bomb box; its mechanic's turn end clears the mark all the same.
  TurnEnds();
  Hit(3, 3);
  EXPECT_EQ(counter->Step(), 2);
}

struct ShowCase {
  BigBombShowMode mode;
  int step;
  std::vector<bool> shown;
};

class MarkerShow : public Blocks2x2, public ::testing::WithParamInterface<ShowCase> {};

// No level is loaded: the counter comes straight from its pool. Marker i is compared with the
// step, so at step 1 GreaterOrEqual shows markers 1 to 3 and Less shows marker 0, while Equal at
// step 2 shows marker 2.
TEST_P(MarkerShow, TheMarkersOfAStepFollowTheMode) {
  eng::GameObject* go = tilePool->syrupGeneratorPool->GetObject();
  auto* counter = go->GetComponent<BigBomb>();
  ASSERT_NE(counter, nullptr);
  counter->ShowMode = GetParam().mode;
  counter->SetStep(GetParam().step);
  // Must be an ASSERT, because the loop indexes the expected flags by marker number and would read
  // past their end if there were more markers than flags.
  ASSERT_EQ(counter->ActivationPoints.size(), GetParam().shown.size());
  for (size_t i = 0; i < counter->ActivationPoints.size(); ++i)
    EXPECT_EQ(counter->ActivationPoints[i]->activeSelf(), GetParam().shown[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Modes, MarkerShow,
                         ::testing::Values(ShowCase{BigBombShowMode::GreaterOrEqual, 1, {false, true, true, true}},
                                           ShowCase{BigBombShowMode::Less, 1, {true, false, false, false}},
                                           ShowCase{BigBombShowMode::Equal, 2, {false, false, true, false}}));

TEST_F(Blocks2x2, TheLampGeneratorShowsOnlyTheMarkerOfItsStepWhateverItsMode) {
  Fast();
  Load(Fixture("gen2x2-lamp"));
  BigBomb* counter = CounterAt(2, 3);
  ASSERT_NE(counter, nullptr);
  // Chosen to disagree with the expected result: at step 2 this mode would show markers 2 and 3,
  // so seeing marker 2 alone proves that the lamp generator overrides it.
  counter->ShowMode = BigBombShowMode::GreaterOrEqual;
  StepTo(2, 3, 2);
  for (size_t i = 0; i < counter->ActivationPoints.size(); ++i)
    EXPECT_EQ(counter->ActivationPoints[i]->activeSelf(), i == 2) << i;
}

// Each object is first dirtied, then returned to its pool and taken out again. The ASSERT that the
// pool hands back the same object is essential, since a newly made one would pass the checks
// without any reset having happened.
TEST_F(Blocks2x2, APooledParentComesBackAsAFreshBlock) {
  Fast();
  Load(Fixture("mcbox"));
  SpecialBlock* parent = ParentAt(2, 2);
  auto* box = parent->GetComponent<MultiColorBox>();
  Hit(2, 2, nullptr, true);
  ASSERT_EQ(box->activatedParts().size(), 1u);
  // Runs a little way into the destroy animation, so that the checks for the Idle state and full
  // alpha have something to undo.
  board->presenter().Trigger(parent->gameObject(), "Destroy");
  engine.RunSeconds(0.3);
  ReturnToOwnPool(parent->gameObject());
  ASSERT_EQ(tilePool->multiColorBoxPool->GetObject(), parent->gameObject());
  EXPECT_TRUE(box->Tiles.empty());
  EXPECT_TRUE(box->processedMatches.empty());
  EXPECT_TRUE(box->activatedParts().empty());
  for (auto& part : box->Parts) EXPECT_TRUE(part->gameObject()->activeSelf());
  EXPECT_TRUE(parent->GetComponent<eng::Animator>()->IsInState("Idle"));
  EXPECT_FLOAT_EQ(parent->GetComponent<eng::SpriteRenderer>()->color().a, 1.f);
  // A cell taken again belongs to no block; a counter taken again starts at 0 with no cells.
  eng::GameObject* cell = board->GetTile(2, 2);
  // The cell has to leave the board before it is pooled, or the board would still hold an object
  // that the pool can hand out again.
  board->cells.Take(board->IndexOf(cell));
  ReturnToOwnPool(cell);
  ASSERT_EQ(tilePool->unbreakableCollection->GetObject(), cell);
  EXPECT_EQ(cell->GetComponent<Linker4x4>()->LinkToParent.get(), nullptr);
  eng::GameObject* bomb = tilePool->bigBombBoxPool->GetObject();
  auto* counter = bomb->GetComponent<BigBomb>();
  counter->NextStep();
  counter->Tiles.emplace_back(bomb);
  ReturnToOwnPool(bomb);
  ASSERT_EQ(tilePool->bigBombBoxPool->GetObject(), bomb);
  EXPECT_EQ(counter->Step(), 0);
  EXPECT_TRUE(counter->Tiles.empty());
}

// ---------------------------------------------------------------- delays and boosters

struct DelayCase {
  const char* name;
  const char* fixture;
  // The block's top-left cell. The delay test could hit any of the four, but the booster test
  // counts the other three from it.
  int x, y;
};

class ReleaseDelay : public Blocks2x2, public ::testing::WithParamInterface<DelayCase> {};

// Delay is read before each of the four hits, so it must be 0 after none, one, two and three hits.
// The fourth releases the block; the next read gives the configured delay and the one after it 0.
TEST_P(ReleaseDelay, TheBoardWaitsTheConfiguredDelayOnceAfterARelease) {
  Fast();
  Load(Fixture(GetParam().fixture));
  const float configured = board->gameConfig->afterTwoColorBombExplosionDelay;
  ASSERT_GT(configured, 0.f);
  // Reading is not passive: asking a mechanic for its delay uses it up, as the last two checks
  // show. The lambda asks each mechanic and keeps the largest answer, so one call drains them
  // together.
  auto delay = [&] {
    float d = 0;
    for (IGameMechanicDelayAfterDestroy* m : board->MechanicsWith<IGameMechanicDelayAfterDestroy>())
      d = std::max(d, m->DelayAfterDestroy());
    return d;
  };
  for (int step = 0; step < 4; ++step) {
    EXPECT_EQ(delay(), 0.f) << step;
    Hit(GetParam().x, GetParam().y, nullptr, std::string(GetParam().fixture) == "mcbox");
    TurnEnds();
  }
  EXPECT_EQ(board->GetTile(GetParam().x, GetParam().y), nullptr) << "the block went off";
  EXPECT_FLOAT_EQ(delay(), configured);
  EXPECT_EQ(delay(), 0.f);
}

INSTANTIATE_TEST_SUITE_P(Blocks, ReleaseDelay,
                         ::testing::Values(DelayCase{"SyrupGenerator", "syrupgen-corner", 0, 0},
                                           DelayCase{"BigBombBox", "bigbomb-chain", 0, 0},
                                           DelayCase{"NMCollectableGenerator", "gen2x2-nm", 2, 2},
                                           DelayCase{"LampGenerator", "gen2x2-lamp", 2, 3},
                                           DelayCase{"MultiColorBox", "mcbox", 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ReleaseDelay, ABoosterAimedAtAnyCellOfTheBlockIsRefused) {
  Load(Fixture(GetParam().fixture));
  for (int i = 0; i < 4; ++i) {
    const Tile* cell = PieceAt<Tile>(GetParam().x + i % 2, GetParam().y + i / 2);
    ASSERT_NE(cell, nullptr);
    const IBoosterAlteredGameMechanic* claimant = nullptr;
    // Mechanics are tried in list order, and the first that both alters boosters and claims the
    // cell decides. The cast is tested first, so a mechanic without the booster interface is
    // passed over even if it would claim the cell.
    for (auto& m : board->GameMechanics)
      if (auto* altered = dynamic_cast<IBoosterAlteredGameMechanic*>(m.get()); altered && m->IsCurrentMechanic(cell)) {
        claimant = altered;
        break;
      }
    ASSERT_NE(claimant, nullptr) << i;
    EXPECT_TRUE(claimant->IsBoosterDisabledForTile(cell)) << i;
  }
}

}  // namespace
