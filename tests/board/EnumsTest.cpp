/*
 * Checks the name and number tables that the board's enums expose, by walking a table with one
 * shared template and by pinning a few numbers directly. The template is given the member count by
 * its caller, so adding or removing a member means changing the count here as well. Inserting a
 * member in the middle shifts the numbers after it, which the pinned values are there to catch.
 */
#include "board/model/Enums.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Members are numbered 0..count-1 in declaration order with unique names that read back.
template <class E>
void ExpectDenseTable(std::size_t count) {
  const auto table = eng::EnumTableOf<E>();
  SCOPED_TRACE(std::string(table.typeName));
  // A failed ASSERT leaves this helper but not the calling test, so the remaining enums are still
  // checked.
  ASSERT_EQ(table.members.size(), count);
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < table.members.size(); ++i) {
    const auto& m = table.members[i];
    EXPECT_EQ(static_cast<std::size_t>(m.value), i) << m.name;
    // insert gives false for a name already in the set, so a duplicate is reported at its second
    // member.
    EXPECT_TRUE(names.insert(m.name).second) << m.name;
    EXPECT_EQ(eng::EnumFromName<E>(m.name), m.value);
    EXPECT_EQ(NameOf(m.value), m.name);
  }
}

TEST(Enums, TablesAreCompleteAndNumberedInOrder) {
  ExpectDenseTable<CandyColor>(6);
  ExpectDenseTable<CandyType>(7);
  ExpectDenseTable<SpecialCandyType>(19);
  ExpectDenseTable<SpecialBlockType>(89);
  ExpectDenseTable<CollectableType>(26);
  ExpectDenseTable<ElementType>(13);
  ExpectDenseTable<LimitType>(2);
  ExpectDenseTable<AwardedSpecialCandyType>(2);
  ExpectDenseTable<BoosterType>(5);
  ExpectDenseTable<BonusType>(3);
  ExpectDenseTable<DailyBonusType>(30);
  ExpectDenseTable<CoinIcon>(6);
  ExpectDenseTable<SinkResourceType>(11);
  ExpectDenseTable<TileScoreType>(4);
}

TEST(Enums, MembersWhoseNumbersDoNotFollowTheirNames) {
  EXPECT_EQ(static_cast<int>(SpecialCandyType::GreenCandyVerticalStriped), 7);
  EXPECT_EQ(static_cast<int>(SpecialCandyType::GreenCandyWrapped), 13);
  EXPECT_EQ(static_cast<int>(SpecialCandyType::ColorBomb), 18);
  EXPECT_EQ(static_cast<int>(SpecialBlockType::UnbreakableCollectionBlue), 21);
  EXPECT_EQ(static_cast<int>(SpecialBlockType::MultilayerBlock8), 63);
  EXPECT_EQ(static_cast<int>(SpecialBlockType::ChainGeneratorEndHorizontal), 88);
  EXPECT_EQ(static_cast<int>(DailyBonusType::Cross), 26);
  EXPECT_EQ(static_cast<int>(SinkResourceType::Cross), 7);
  EXPECT_EQ(NameOf(SpecialBlockType::Honeycomb2Alt), "Honeycomb2Alt");
}

}  // namespace
