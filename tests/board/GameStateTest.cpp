/*
 * Tests the counters of what the player has collected or destroyed in a level. A new state has
 * empty maps, and Reset gives every enum member an entry at zero, which the Add methods then
 * raise. Reset therefore has to come before the first Add or look-up, and calls made too early
 * must throw without changing anything.
 */
#include "board/model/GameState.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace {

// Adds up a whole map. A sum of 1 beside an expected entry of 1 proves that no other entry was
// raised.
template <class K>
int Sum(const std::map<K, int>& dictionary) {
  int sum = 0;
  for (const auto& [key, count] : dictionary) sum += count;
  return sum;
}

TEST(GameStateTest, ResetPutsEveryMemberAtZero) {
  GameState state;
  state.Reset();
  state.score = 500;
  state.collectedScarabs = 2;
  state.collectedCandiesFromLamp = 3;
  state.destroyedAllChocolates = true;
  state.destroyedAllPoisonedIce = true;
  state.AddCandy(CandyColor::Yellow);
  state.AddSpecialBlock(SpecialBlockType::ChainGeneratorEndHorizontal);
  // Removes an entry so that the second Reset has to restore missing members, not merely set the
  // existing ones to zero.
  state.collectedElements.erase(ElementType::Ice);

  state.Reset();
  EXPECT_EQ(state.score, 0);
  EXPECT_EQ(state.collectedScarabs, 0);
  EXPECT_EQ(state.collectedCandiesFromLamp, 0);
  EXPECT_FALSE(state.destroyedAllChocolates);
  EXPECT_FALSE(state.destroyedAllPoisonedIce);
  EXPECT_EQ(state.collectedCandies.size(), 6u);
  EXPECT_EQ(state.collectedElements.size(), 13u);
  EXPECT_EQ(state.collectedSpecialBlocks.size(), 89u);
  EXPECT_EQ(state.collectedCollectables.size(), 26u);
  EXPECT_EQ(Sum(state.collectedCandies) + Sum(state.collectedElements) + Sum(state.collectedSpecialBlocks) +
                Sum(state.collectedCollectables),
            0);
}

TEST(GameStateTest, EachAddRaisesItsOwnCounterByOne) {
  GameState state;
  state.Reset();
  state.AddCandy(CandyColor::Red);
  state.AddCandy(CandyColor::Red);
  // The colour is passed along, but lamp candies go into one counter of their own whatever their
  // colour.
  state.AddCandyFromLamp(CandyColor::Blue);
  state.AddScarab();
  state.AddElement(ElementType::Ice2);
  state.AddCollectable(CollectableType::SwitchableDropActive);

  EXPECT_EQ(state.collectedCandies[CandyColor::Red], 2);
  EXPECT_EQ(Sum(state.collectedCandies), 2) << "a lamp candy is not a plain candy of its colour";
  EXPECT_EQ(state.collectedCandiesFromLamp, 1);
  EXPECT_EQ(state.collectedScarabs, 1);
  EXPECT_EQ(state.collectedElements[ElementType::Ice2], 1);
  EXPECT_EQ(Sum(state.collectedElements), 1) << "elements are not folded";
  EXPECT_EQ(state.collectedCollectables[CollectableType::SwitchableDropActive], 1);
  EXPECT_EQ(Sum(state.collectedCollectables), 1);
  EXPECT_EQ(state.Collected(CandyColor::Red), 2);
}

TEST(GameStateTest, SingleColourBoxesAndChainEndsAreCountedTogether) {
  using B = SpecialBlockType;
  // Each pair holds the block added and the block whose counter must rise. The six single colours
  // share the all-colours counter, whereas blocks with a second layer, such as ColorBoxBlue2, keep
  // their own. The last rows are blocks that count as themselves.
  const std::pair<B, B> cases[] = {
      {B::ColorBoxRed, B::ColorBoxAllColors},       {B::ColorBoxBlue, B::ColorBoxAllColors},
      {B::ColorBoxGreen, B::ColorBoxAllColors},     {B::ColorBoxYellow, B::ColorBoxAllColors},
      {B::ColorBoxPurple, B::ColorBoxAllColors},    {B::ColorBoxOrange, B::ColorBoxAllColors},
      {B::ColorBoxBlue2, B::ColorBoxBlue2},         {B::ColorBoxOrange2, B::ColorBoxOrange2},
      {B::ColorBoxAllColors, B::ColorBoxAllColors}, {B::ChainGeneratorEndHorizontal, B::ChainGeneratorEnd},
      {B::ChainGeneratorEnd, B::ChainGeneratorEnd}, {B::ChainGeneratorHorizontal, B::ChainGeneratorHorizontal},
      {B::Marshmallow, B::Marshmallow},             {B::Honeycomb2Alt, B::Honeycomb2Alt},
  };
  for (const auto& [added, counted] : cases) {
    SCOPED_TRACE(NameOf(added));
    // A new state for each pair keeps the sum below at exactly one block.
    GameState state;
    state.Reset();
    state.AddSpecialBlock(added);
    EXPECT_EQ(state.collectedSpecialBlocks[counted], 1);
    EXPECT_EQ(Sum(state.collectedSpecialBlocks), 1);
    // The public mapping must agree with what AddSpecialBlock did, so that code asking for a count
    // looks in the right entry.
    EXPECT_EQ(GameState::CountedAs(added), counted);
  }
}

TEST(GameStateTest, AddsOnAStateThatWasNeverResetThrowAClearError) {
  GameState state;
  // Expects a logic_error whose text says that the state was never reset. Returning normally is a
  // failure too, and an exception of another type escapes the handler and fails the test.
  const auto expectNeverReset = [](auto&& add) {
    try {
      add();
      ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find("never reset"), std::string::npos) << e.what();
    }
  };
  expectNeverReset([&] { state.AddCandy(CandyColor::Red); });
  expectNeverReset([&] { state.AddCandyFromLamp(CandyColor::Red); });
  expectNeverReset([&] { state.AddScarab(); });
  expectNeverReset([&] { state.AddElement(ElementType::Ice); });
  expectNeverReset([&] { state.AddSpecialBlock(SpecialBlockType::ColorBoxRed); });
  expectNeverReset([&] { state.AddCollectable(CollectableType::Cherry); });
  // Reading a count must throw as well, since returning 0 would hide the missing reset. The cast
  // discards the result on purpose.
  expectNeverReset([&] { (void)state.Collected(CandyColor::Red); });
  // The scarab and lamp counters are plain numbers with no map entry that could be missing, so
  // they show that a rejected call stops before it counts.
  EXPECT_EQ(state.collectedScarabs, 0);
  EXPECT_EQ(state.collectedCandiesFromLamp, 0);
  EXPECT_TRUE(state.collectedCandies.empty());
  EXPECT_FALSE(state.WasReset());

  // A value that is no member has no entry even after a reset.
  state.Reset();
  // Block numbers end at 88, so 200 has no entry. The size check afterwards shows that the failed
  // call did not create one.
  EXPECT_THROW(state.AddSpecialBlock(static_cast<SpecialBlockType>(200)), std::logic_error);
  EXPECT_EQ(state.collectedSpecialBlocks.size(), 89u);
}

}  // namespace
