/*
 * Exercises goals without a board: reading them from JSON, wording them, working out their targets
 * from a level and judging them against a game state. Levels are one-row strips built cell by
 * cell, and states start from a reset GameState. GetCount(level) gives the target, and for the
 * counting goals it works the number out from the tiles and stores it when the given amount is
 * zero or less. IsComplete then compares that target with the state's tallies, while the
 * destroy-all goals look at their own flag. Since a target is stored on first use, tests build a
 * new goal for each fresh count.
 */
#include "board/model/Goal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/model/GameState.h"
#include "board/model/Level.h"
#include "engine/json/Record.h"

namespace {

using B = SpecialBlockType;
using C = CollectableType;
using E = ElementType;

// A one-row level put together cell by cell.
class Cells {
 public:
  // The arguments are taken by value and passed on as plain copies, because the loop builds count
  // tiles from the same pack. Forwarding them as rvalues could leave moved-from values for the
  // second tile.
  template <class T, class... A>
  Cells& Add(int count, A... args) {
    for (int i = 0; i < count; ++i) level_.tiles.push_back(std::make_unique<T>(args...));
    return *this;
  }
  // Adds cells that hold no tile object at all, so the counting code has to step over null entries
  // as well as tiles that do not match.
  Cells& Null(int count) {
    for (int i = 0; i < count; ++i) level_.tiles.push_back(nullptr);
    return *this;
  }
  // Ends the chain. The width comes from the number of cells added, so the level keeps one tile
  // entry per cell. The level is moved out of the builder, so call this last and only once.
  Level Take() {
    level_.width = static_cast<int>(level_.tiles.size());
    level_.height = 1;
    // Red and Blue are on offer here, yet a random candy still counts toward neither colour when a
    // candy target is worked out.
    level_.availableColors = {CandyColor::Red, CandyColor::Blue};
    return std::move(level_);
  }

 private:
  Level level_;
};

// Gives a state in which no tally has been started, so a goal with a positive target begins
// incomplete.
GameState FreshState() {
  GameState state;
  state.Reset();
  return state;
}

// The nine entries are listed in the order of the kind values, which lets the loop below compare
// each kind with its index. A goal type added to the middle of one order must be added to the
// other as well.
TEST(GoalTest, GoalsAreReadByTheirFullTypeName) {
  const Level level = eng::json::FromJson<Level>(R"({"goals": [
      {"$type": "Quorvane.Game.Common.ReachScoreGoal", "score": 4000},
      {"$type": "Quorvane.Game.Common.CollectCandyGoal", "candyType": "Purple", "amount": 12},
      {"$type": "Quorvane.Game.Common.CollectElementGoal", "elementType": "Ice", "amount": 3},
      {"$type": "Quorvane.Game.Common.CollectSpecialBlockGoal", "specialBlockType": "Chocolate", "amount": 4},
      {"$type": "Quorvane.Game.Common.CollectScarabsGoal", "amount": 5},
      {"$type": "Quorvane.Game.Common.CollectCollectableGoal", "collectableType": "Ball", "amount": 6},
      {"$type": "Quorvane.Game.Common.DestroyAllPoisonedIceGoal", "completed": true},
      {"$type": "Quorvane.Game.Common.CollectCandyFromLampGoal", "amount": 7},
      {"$type": "Quorvane.Game.Common.DestroyAllChocolateGoal"}]})");
  // A hard stop, because the lines below index up to goals[8].
  ASSERT_EQ(level.goals.size(), 9u);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(static_cast<int>(level.goals[i]->kind()), i);
  EXPECT_EQ(level.goals[0]->As<ReachScoreGoal>()->score, 4000);
  EXPECT_EQ(level.goals[1]->As<CollectCandyGoal>()->candyType, CandyColor::Purple);
  EXPECT_EQ(level.goals[1]->As<CollectCandyGoal>()->amount, 12);
  EXPECT_EQ(level.goals[2]->As<CollectElementGoal>()->elementType, E::Ice);
  EXPECT_EQ(level.goals[3]->As<CollectSpecialBlockGoal>()->specialBlockType, B::Chocolate);
  EXPECT_EQ(level.goals[4]->As<CollectScarabsGoal>()->amount, 5);
  EXPECT_EQ(level.goals[5]->As<CollectCollectableGoal>()->collectableType, C::Ball);
  EXPECT_TRUE(level.goals[6]->As<DestroyAllPoisonedIceGoal>()->completed);
  EXPECT_EQ(level.goals[7]->As<CollectCandyFromLampGoal>()->amount, 7);
  // The last entry has no "completed" key, so the flag keeps its default of false.
  EXPECT_FALSE(level.goals[8]->As<DestroyAllChocolateGoal>()->completed);
  // As gives null when the goal is of another type, so callers can use it as a type test.
  EXPECT_EQ(level.goals[8]->As<ReachScoreGoal>(), nullptr);
}

// The wording uses enumerator names unchanged, layer digit included: Syrup1 reads "Syrup1", not
// "Syrup". The two destroy-all goals have no number to show.
TEST(GoalTest, TextForms) {
  EXPECT_EQ(ReachScoreGoal(1500).ToString(), "Reach 1500 points");
  EXPECT_EQ(CollectCandyGoal(CandyColor::Red, 20).ToString(), "Collect 20 Red");
  EXPECT_EQ(CollectElementGoal(E::Syrup1, 8).ToString(), "Collect 8 Syrup1");
  EXPECT_EQ(CollectSpecialBlockGoal(B::Marshmallow, 9).ToString(), "Collect 9 Marshmallow");
  EXPECT_EQ(CollectScarabsGoal(4).ToString(), "Collect 4 scarabs");
  EXPECT_EQ(CollectCollectableGoal(C::Cherry, 3).ToString(), "Collect 3 Cherry");
  EXPECT_EQ(DestroyAllPoisonedIceGoal().ToString(), "Destroy all poisoned ice");
  EXPECT_EQ(CollectCandyFromLampGoal(11).ToString(), "Collect 11 from lamp");
  EXPECT_EQ(DestroyAllChocolateGoal().ToString(), "Destroy all chocolate");
}

TEST(GoalTest, ReachScoreIsCompleteAtExactlyItsScore) {
  // A level without tiles is enough, since a score goal takes its target from its own score.
  const Level level = Cells().Take();
  GameState state = FreshState();
  ReachScoreGoal goal(1000);
  state.score = 999;
  EXPECT_FALSE(goal.IsComplete(state, level));
  state.score = 1000;
  EXPECT_TRUE(goal.IsComplete(state, level));
  // SetComplete has to raise the tally itself: starting from 0, the state ends at exactly 1000,
  // the lowest score that passes.
  state.score = 0;
  goal.SetComplete(state, level);
  EXPECT_EQ(state.score, 1000);
  EXPECT_EQ(goal.GetCount(level), 1000);
}

// The candy target is 3 while the others are 2 or 1, so two rounds of collecting finish every goal
// but the candy goal. That shows each goal reads its own tally.
TEST(GoalTest, TheCountingGoalsCompareTheirOwnCounterWithTheTarget) {
  const Level level = Cells().Take();
  GameState state = FreshState();
  CollectCandyGoal candy(CandyColor::Green, 3);
  CollectElementGoal element(E::Honey, 2);
  CollectSpecialBlockGoal block(B::Chocolate, 2);
  CollectCollectableGoal collectable(C::Ball, 1);
  CollectScarabsGoal scarabs(2);
  CollectCandyFromLampGoal lamp(2);
  std::vector<Goal*> goals = {&candy, &element, &block, &collectable, &scarabs, &lamp};
  for (Goal* g : goals) EXPECT_FALSE(g->IsComplete(state, level)) << g->ToString();

  for (int i = 0; i < 2; ++i) {
    state.AddCandy(CandyColor::Green);
    state.AddCandy(CandyColor::Red);  // another colour does not count
    state.AddElement(E::Honey);
    state.AddSpecialBlock(B::Chocolate);
    state.AddScarab();
    // Lamp candies have a tally of their own. If these two green ones also went into the colour
    // tally, green would stand at 4 and the candy goal of 3 would already be complete below.
    state.AddCandyFromLamp(CandyColor::Green);
  }
  state.AddCollectable(C::Ball);
  EXPECT_FALSE(candy.IsComplete(state, level));
  for (Goal* g : goals) {
    if (g == &candy) continue;
    EXPECT_TRUE(g->IsComplete(state, level)) << g->ToString();
  }
  // The third green candy brings the tally from 2 to 3, which equals the target.
  state.AddCandy(CandyColor::Green);
  EXPECT_TRUE(candy.IsComplete(state, level));

  // SetComplete writes the target into the goal's own counter.
  GameState fresh = FreshState();
  for (Goal* g : goals) {
    g->SetComplete(fresh, level);
    EXPECT_TRUE(g->IsComplete(fresh, level)) << g->ToString();
  }
  EXPECT_EQ(fresh.collectedCandies[CandyColor::Green], 3);
  EXPECT_EQ(fresh.collectedSpecialBlocks[B::Chocolate], 2);
  EXPECT_EQ(fresh.collectedScarabs, 2);
  EXPECT_EQ(fresh.collectedCandiesFromLamp, 2);
}

// The flags in the state do not finish these goals by themselves. IsComplete reads the goal's own
// completed flag, so something has to carry the news over; in the display, UpdateGoals does that.
TEST(GoalTest, DestroyAllGoalsFollowOnlyTheirOwnFlag) {
  const Level level = Cells().Take();
  GameState state = FreshState();
  state.destroyedAllChocolates = true;
  state.destroyedAllPoisonedIce = true;
  DestroyAllChocolateGoal chocolate;
  DestroyAllPoisonedIceGoal ice;
  EXPECT_FALSE(chocolate.IsComplete(state, level));
  EXPECT_FALSE(ice.IsComplete(state, level));
  // There is no number to collect, so the count is 0 even though the goal is still open. A count
  // of 0 must not be read as done for these two goals.
  EXPECT_EQ(chocolate.GetCount(level), 0);
  EXPECT_EQ(ice.GetCount(level), 0);
  chocolate.SetComplete(state, level);
  ice.SetComplete(state, level);
  EXPECT_TRUE(chocolate.completed && chocolate.IsComplete(state, level));
  EXPECT_TRUE(ice.completed && ice.IsComplete(state, level));
}

// Only plain candy tiles with a fixed colour count. Of the cells below, the three red candies give
// 3; the wrapped red candy, the red bomb gem, the random candies and the null cells add nothing.
TEST(GoalTest, ACandyGoalWithoutAmountCountsTheFixedCandiesOfItsColourOnce) {
  Level level = Cells()
                    .Add<CandyTile>(3, CandyType::RedCandy)
                    .Add<CandyTile>(2, CandyType::BlueCandy)
                    .Add<CandyTile>(4, CandyType::RandomCandy)
                    .Add<SpecialCandyTile>(1, SpecialCandyType::RedCandyWrapped)
                    .Add<BombGemTile>(1, CandyType::RedCandy)
                    .Null(2)
                    .Take();
  CollectCandyGoal red(CandyColor::Red, 0);
  EXPECT_EQ(red.GetCount(level), 3);
  EXPECT_EQ(red.amount, 3) << "the count is stored";
  EXPECT_EQ(red.ToString(), "Collect 3 Red");
  // Cell 3 was the first blue candy. The level now holds four plain red ones, so a second count
  // would return 4 instead of the stored 3.
  level.tiles[3] = std::make_unique<CandyTile>(CandyType::RedCandy);
  EXPECT_EQ(red.GetCount(level), 3) << "not counted again";

  // A positive amount is taken as given, whatever the level holds.
  CollectCandyGoal given(CandyColor::Red, 10);
  EXPECT_EQ(given.GetCount(level), 10);
}

// A negative amount, such as the -2 for cherries, is treated like 0: the target is counted from
// the level. None of the four things is present, so each target is 0 and any tally meets it.
TEST(GoalTest, ACountedTargetOfZeroIsCompleteFromTheStartAndStaysZero) {
  Level level = Cells().Add<CandyTile>(4, CandyType::RandomCandy).Add<HoleTile>(1).Take();
  const GameState state = FreshState();
  CollectCandyGoal yellow(CandyColor::Yellow, 0);
  CollectElementGoal ice(E::Ice, 0);
  CollectSpecialBlockGoal honey(B::Honeycomb, 0);
  CollectCollectableGoal cherry(C::Cherry, -2);
  std::vector<Goal*> goals = {&yellow, &ice, &honey, &cherry};
  for (Goal* g : goals) {
    // IsComplete comes before the first GetCount here, so it has to work out the target by itself.
    // With the raw amount of -2 left in place, the GetCount check below would not give 0.
    EXPECT_TRUE(g->IsComplete(state, level)) << g->ToString();
    EXPECT_EQ(g->GetCount(level), 0);
  }
  // Elements appear and vanish during play; the target worked out at set-up holds.
  level.tiles[0]->elementType = E::Ice;
  // One Ice cell now exists, so a new count would give 1. A target counted as 0 must therefore be
  // told apart from one not counted yet; testing the amount for zero is not enough.
  EXPECT_EQ(ice.GetCount(level), 0);
}

// The element is read from the cell whatever kind of tile lies there, holes and empty tiles
// included. Ice gives 2 + 1 = 3 because Ice2 counts toward it, while Ice2 as a target counts only
// itself and gives 1.
TEST(GoalTest, ElementGoalsCountTheCellsOfTheirFamily) {
  Level level = Cells()
                    .Add<LevelTile>(2, E::Ice)
                    .Add<CandyTile>(1, CandyType::RandomCandy, E::Ice2)
                    .Add<EmptyTile>(1, E::Syrup2)
                    .Add<HoleTile>(1, E::Syrup1)
                    .Add<SpecialBlockTile>(1, B::Chocolate, E::Honey)
                    .Add<CandyTile>(2, CandyType::RedCandy, E::Overlayer2)
                    .Null(2)
                    .Take();
  const std::pair<E, int> cases[] = {{E::Ice, 3},        {E::Ice2, 1},       {E::Syrup1, 2},
                                     {E::Syrup2, 1},     {E::Honey, 1},      {E::Overlayer1, 2},
                                     {E::PoisonedIce, 0}, {E::RainbowTile1, 0}};
  for (const auto& [type, expected] : cases) {
    // A new goal for each case, because the first count is stored in the goal.
    CollectElementGoal goal(type, 0);
    EXPECT_EQ(goal.GetCount(level), expected) << NameOf(type);
  }
}

// Targets for special blocks follow three patterns: blocks that span several cells, honeycombs of
// which only a share is filled, and layered blocks counted by family.
TEST(GoalTest, SpecialBlockTargets) {
  struct Case {
    const char* what;
    Level level;
    // Percentage of the honeycombs that count; it goes into the level's honeycombFilledShare and
    // matters only for the honeycomb cases.
    int share;
    B target;
    int expected;
  };
  // Cases are pushed one by one so that each Level is moved in; the elements of an initializer
  // list could only be copied.
  std::vector<Case> cases;
  // The next three cases work at four cells to a block with the remainder dropped: 8 cells give 2,
  // 7 give 1 and 4 give 1.
  cases.push_back({"eight syrup-generator cells are two blocks", Cells().Add<SpecialBlockTile>(8, B::SyrupGenerator).Take(),
                   0, B::SyrupGenerator, 2});
  cases.push_back({"seven multi-colour box cells are one block",
                   Cells().Add<SpecialBlockTile>(7, B::MultiColorBox).Take(), 0, B::MultiColorBox, 1});
  cases.push_back({"lamp generators", Cells().Add<SpecialBlockTile>(4, B::LampGenerator).Take(), 0, B::LampGenerator, 1});
  // All honeycomb layers are pooled whichever layer is the target: 6 + 4 = 10 cells, 35 % of which
  // is 3.5, cut down to 3.
  cases.push_back({"ten honeycombs with 35 % filled",
                   Cells().Add<SpecialBlockTile>(6, B::Honeycomb).Add<SpecialBlockTile>(4, B::Honeycomb4).Take(), 35,
                   B::Honeycomb3, 3});
  // In single precision 0.7 is stored slightly low, and ten times that is about 6.9999999. Rounded
  // back to float it becomes exactly 7; kept in double it would be cut down to 6.
  cases.push_back({"seventy honeycombs with 10 % filled (0.7 x 10 in single precision)",
                   Cells().Add<SpecialBlockTile>(70, B::Honeycomb2).Take(), 10, B::Honeycomb2, 7});
  cases.push_back({"honeycombs with nothing filled", Cells().Add<SpecialBlockTile>(10, B::Honeycomb).Take(), 0,
                   B::Honeycomb, 0});
  // The first layer as target takes in the higher layers too, so cells of layers 1, 2 and 4 give
  // 3, and the chocolate is left out.
  cases.push_back({"the marshmallow layers",
                   Cells()
                       .Add<SpecialBlockTile>(1, B::Marshmallow)
                       .Add<SpecialBlockTile>(1, B::Marshmallow2)
                       .Add<SpecialBlockTile>(1, B::Marshmallow4)
                       .Add<SpecialBlockTile>(1, B::Chocolate)
                       .Take(),
                   0, B::Marshmallow, 3});
  cases.push_back({"a single marshmallow layer counts only itself",
                   Cells().Add<SpecialBlockTile>(1, B::Marshmallow).Add<SpecialBlockTile>(2, B::Marshmallow2).Take(), 0,
                   B::Marshmallow2, 2});
  cases.push_back({"multilayer blocks skip the rainbow generators",
                   Cells()
                       .Add<SpecialBlockTile>(2, B::MultilayerBlock3)
                       .Add<SpecialBlockTile>(1, B::MultilayerBlock8)
                       .Add<SpecialBlockTile>(1, B::RainbowTileGenerator)
                       .Take(),
                   0, B::MultilayerBlock, 3});
  // The red box and the second-layer orange box give 2. The all-colours cell itself does not count
  // toward its own target.
  cases.push_back({"every colour box layer counts toward all colours",
                   Cells()
                       .Add<SpecialBlockTile>(1, B::ColorBoxRed)
                       .Add<SpecialBlockTile>(1, B::ColorBoxOrange2)
                       .Add<SpecialBlockTile>(1, B::ColorBoxAllColors)
                       .Take(),
                   0, B::ColorBoxAllColors, 2});
  cases.push_back({"block cells only", Cells().Add<CandyTile>(3, CandyType::RedCandy).Null(1).Take(), 0, B::Marshmallow, 0});
  for (auto& c : cases) {
    // The share has to be set before GetCount, because the result is stored and a later change of
    // share would have no effect.
    c.level.honeycombFilledShare = c.share;
    CollectSpecialBlockGoal goal(c.target, 0);
    EXPECT_EQ(goal.GetCount(c.level), c.expected) << c.what;
    EXPECT_EQ(goal.amount, c.expected) << c.what;
  }
}

// Chain-generator cells of every form, ends included, add to the layer 1 target: 2 + 3 = 5. They
// do not add to layer 2, which stays at 2, and the collectables with a drop form a family of their
// own.
TEST(GoalTest, CollectableTargets) {
  const Level level = Cells()
                          .Add<CollectableTile>(2, C::MultilayerCollectableLayer2)
                          .Add<CollectableTile>(1, C::MultilayerCollectableWithDropLayer1)
                          .Add<CollectableTile>(2, C::Cherry)
                          .Add<SpecialBlockTile>(1, B::ChainGenerator)
                          .Add<SpecialBlockTile>(1, B::ChainGeneratorEnd)
                          .Add<SpecialBlockTile>(1, B::ChainGeneratorEndHorizontal)
                          .Add<SpecialBlockTile>(1, B::Chocolate)
                          .Take();
  const std::pair<C, int> cases[] = {
      {C::MultilayerCollectableLayer1, 5},  // two layered collectables and three chain-generator cells
      {C::MultilayerCollectableLayer2, 2},
      {C::MultilayerCollectableWithDropLayer3, 1},
      {C::Cherry, 2},
      {C::Watermelon, 0},
  };
  for (const auto& [type, expected] : cases) {
    CollectCollectableGoal goal(type, 0);
    EXPECT_EQ(goal.GetCount(level), expected) << NameOf(type);
  }
}

// The tables ask whether a cell counts toward a target, and the order of the two arguments
// matters: Marshmallow3 counts toward Marshmallow but not the other way round.
TEST(GoalTest, Families) {
  // Some families count both ways, such as the water lilies, honeycombs and colour boxes of one
  // colour. Others run one way only: KeyPath2Key counts toward KeyPathKey, but KeyPathKey does not
  // count toward KeyPath2Key. Chain generators and chain ends are separate groups, each covering
  // its horizontal form.
  const struct {
    B cell, target;
    bool counts;
  } blocks[] = {
      {B::Marshmallow3, B::Marshmallow, true},
      {B::Marshmallow, B::Marshmallow3, false},
      {B::WaterLilyActive, B::WaterLily, true},
      {B::WaterLily, B::WaterLilyActive, true},
      {B::Honeycomb2Alt, B::Honeycomb4, true},
      {B::ColorBoxBlue2, B::ColorBoxBlue, true},
      {B::ColorBoxBlue, B::ColorBoxBlue2, true},
      {B::ColorBoxGreen, B::ColorBoxBlue, false},
      {B::ColorBoxAllColors, B::ColorBoxAllColors, false},
      {B::KeyPath2Key, B::KeyPathKey, true},
      {B::KeyPath2Key, B::KeyPath2Key, true},
      {B::KeyPathKey, B::KeyPath2Key, false},
      {B::MultilayerBlock7, B::MultilayerBlock, true},
      {B::RainbowTileGeneratorDisable, B::MultilayerBlock, false},
      {B::LinkedObs, B::LinkedObsLayer4, true},
      {B::LayeredObstacle6, B::LayeredObstacle2, true},
      {B::ChainGeneratorEndHorizontal, B::ChainGenerator, true},
      {B::ChainGenerator, B::ChainGeneratorHorizontal, true},
      {B::ChainGenerator, B::ChainGeneratorEnd, false},
      {B::ChainGeneratorEndHorizontal, B::ChainGeneratorEnd, true},
      {B::Chocolate, B::Chocolate, true},
      {B::Unbreakable, B::Chocolate, false},
  };
  for (const auto& c : blocks)
    EXPECT_EQ(GoalHelper::IsTheSameSpecialType(c.cell, c.target), c.counts) << NameOf(c.cell) << " toward " << NameOf(c.target);

  // Ice takes in Ice2, but poisoned ice is not a kind of ice here and needs its own goal.
  const struct {
    E cell, target;
    bool counts;
  } elements[] = {
      {E::Ice2, E::Ice, true},           {E::Ice, E::Ice2, false},
      {E::Syrup2, E::Syrup1, true},      {E::RainbowTile2, E::RainbowTile1, true},
      {E::Overlayer2, E::Overlayer1, true}, {E::PoisonedIce, E::Ice, false},
      {E::Honey, E::Honey, true},
  };
  for (const auto& c : elements)
    EXPECT_EQ(CollectElementGoal::IsTheSameElementType(c.cell, c.target), c.counts)
        << NameOf(c.cell) << " toward " << NameOf(c.target);

  // Active forms are not treated alike: SwitchableDropActive counts toward SwitchableDrop, while
  // MovableWaterlillyActive does not count toward MovableWaterlilly. A coloured drop does not
  // count toward the neutral one either.
  const struct {
    C cell, target;
    bool counts;
  } collectables[] = {
      {C::MultilayerCollectableLayer3, C::MultilayerCollectableLayer1, true},
      {C::MultilayerCollectableWithDropLayer1, C::MultilayerCollectableLayer1, false},
      {C::MultilayerCollectableWithDropLayer2, C::MultilayerCollectableWithDropLayer3, true},
      {C::NewMultilayerCollectableLayer3, C::NewMultilayerCollectableLayer1, true},
      {C::MovableRainbowTileGeneratorLayer1, C::MovableRainbowTileGeneratorLayer2, true},
      {C::SwitchableDropActive, C::SwitchableDrop, true},
      {C::MovableWaterlillyActive, C::MovableWaterlilly, false},
      {C::ColorfulDropRed, C::ColorfulDropNeutral, false},
      {C::Cherry, C::Cherry, true},
  };
  for (const auto& c : collectables)
    EXPECT_EQ(CollectCollectableGoal::IsTheSameCollectableType(c.cell, c.target), c.counts)
        << NameOf(c.cell) << " toward " << NameOf(c.target);
}

TEST(GoalTest, ToCandyTypeMapsColoursAndSendsAnythingElseToRandom) {
  // The six colours must keep the same numbers in both enums, 0 to 5. Reordering either one breaks
  // this check.
  for (int c = 0; c < 6; ++c)
    EXPECT_EQ(static_cast<int>(CollectCandyGoal::ToCandyType(static_cast<CandyColor>(c))), c);
  EXPECT_EQ(CollectCandyGoal::ToCandyType(static_cast<CandyColor>(6)), CandyType::RandomCandy);
  EXPECT_EQ(CollectCandyGoal::ToCandyType(static_cast<CandyColor>(-1)), CandyType::RandomCandy);
}

// The remainder is not held at zero: four scarabs against a target of 3 give -1. A caller that
// shows the number has to clamp it.
TEST(GoalTest, ScarabsLeftToCollect) {
  const Level level = Cells().Take();
  GameState state = FreshState();
  CollectScarabsGoal goal(3);
  EXPECT_EQ(goal.LeftCount(state, level), 3);
  state.AddScarab();
  state.AddScarab();
  EXPECT_EQ(goal.LeftCount(state, level), 1);
  EXPECT_FALSE(goal.IsComplete(state, level));
  state.AddScarab();
  state.AddScarab();
  EXPECT_EQ(goal.LeftCount(state, level), -1);
  EXPECT_TRUE(goal.IsComplete(state, level));
}

// Progress runs from 0 to 1. A counted or score target of 0 gives 1 at once, whereas a destroy-all
// goal, whose count is also 0, goes by its flag and jumps from 0 to 1.
TEST(GoalTest, ProgressNeverDividesByZero) {
  const Level level = Cells().Add<CandyTile>(2, CandyType::RandomCandy).Take();
  GameState state = FreshState();
  CollectCandyGoal none(CandyColor::Red, 0);  // nothing of it in the level: target 0
  CollectCandyGoal ten(CandyColor::Red, 10);
  ReachScoreGoal zeroScore(0);
  DestroyAllChocolateGoal chocolate;
  EXPECT_FLOAT_EQ(none.Progress(state, level), 1.0f);
  EXPECT_FLOAT_EQ(zeroScore.Progress(state, level), 1.0f);
  EXPECT_FLOAT_EQ(chocolate.Progress(state, level), 0.0f);
  EXPECT_FLOAT_EQ(ten.Progress(state, level), 0.0f);
  for (int i = 0; i < 4; ++i) state.AddCandy(CandyColor::Red);
  EXPECT_FLOAT_EQ(ten.Progress(state, level), 0.4f);
  // The tally is now 4 + 8 = 12 against a target of 10, and progress stops at 1 instead of
  // reaching 1.2.
  for (int i = 0; i < 8; ++i) state.AddCandy(CandyColor::Red);
  EXPECT_FLOAT_EQ(ten.Progress(state, level), 1.0f);
  chocolate.completed = true;
  EXPECT_FLOAT_EQ(chocolate.Progress(state, level), 1.0f);
}

TEST(GoalTest, ComputeGoalTargetsStoresEveryCountedTarget) {
  // The same two cells serve two goals, as green candies and as ice, so each of those targets
  // becomes 2.
  Level level = Cells()
                    .Add<CandyTile>(2, CandyType::GreenCandy, E::Ice)
                    .Add<SpecialBlockTile>(4, B::Chocolate)
                    .Add<CollectableTile>(1, C::Ball)
                    .Take();
  level.goals.push_back(std::make_unique<ReachScoreGoal>(800));
  level.goals.push_back(std::make_unique<CollectCandyGoal>(CandyColor::Green, 0));
  level.goals.push_back(std::make_unique<CollectElementGoal>(E::Ice, 0));
  level.goals.push_back(std::make_unique<CollectSpecialBlockGoal>(B::Chocolate, 0));
  // The amount of 5 is kept although the level holds a single ball, because given amounts are not
  // checked against the tiles.
  level.goals.push_back(std::make_unique<CollectCollectableGoal>(C::Ball, 5));
  level.goals.push_back(std::make_unique<DestroyAllChocolateGoal>());
  level.ComputeGoalTargets();
  EXPECT_EQ(level.goals[0]->As<ReachScoreGoal>()->score, 800);
  EXPECT_EQ(level.goals[1]->As<CollectCandyGoal>()->amount, 2);
  EXPECT_EQ(level.goals[2]->As<CollectElementGoal>()->amount, 2);
  // Chocolate is counted by the cell, so four cells make a target of 4, unlike the generators that
  // span several cells.
  EXPECT_EQ(level.goals[3]->As<CollectSpecialBlockGoal>()->amount, 4);
  EXPECT_EQ(level.goals[4]->As<CollectCollectableGoal>()->amount, 5);

  // The floor changes during play; the targets do not.
  level.tiles[0]->elementType = E::None;
  // Cell 4 is one of the chocolates, which lie at 2 to 5. A fresh count would now give 1 for ice
  // and 3 for chocolate, so the checks below hold only if the stored targets are used.
  level.tiles[4] = nullptr;
  EXPECT_EQ(level.goals[2]->GetCount(level), 2);
  EXPECT_EQ(level.goals[3]->GetCount(level), 4);
}

}  // namespace
