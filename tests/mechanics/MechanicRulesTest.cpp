// The rules that live in a mechanic's class and that the board only calls: poisoned ice holds its
// piece and raises its goal flag from the floor, chocolate raises its flag once none is left, and
// the gem generator fills every empty cell, also under a block.

#include <gtest/gtest.h>

#include <string>

#include "board/BoardFixture.h"

namespace {

using test::AsciiLevel;

class MechanicRules : public test::BoardFixture {
 protected:
  // The level's cell list with one cell replaced (cells count from the top left).
  static std::string WithCell(std::string json, int cell, const std::string& replacement) {
    size_t pos = json.find("\"tiles\":[") + 9;
    for (int i = 0; i < cell; ++i) pos = json.find('}', pos) + 2;
    json.replace(pos, json.find('}', pos) - pos + 1, replacement);
    return json;
  }
};

TEST_F(MechanicRules, APieceOnPoisonedIceIsNeitherTakenNorCountedByAnExplosionWhileTheIceBreaks) {
  std::string json = AsciiLevel({"RBGY", "GYRB", "BRYG"});
  json = WithCell(json, 0, R"({"$type":"Quorvane.Game.Common.CandyTile","type":"RedCandy","elementType":"PoisonedIce"})");
  Load(json);
  eng::GameObject* candy = board->GetTile(0, 0);
  const int score = board->gameState.score;
  const int red = board->gameState.collectedCandies.at(CandyColor::Red);
  board->ExplodeTile(candy, false);
  EXPECT_EQ(board->GetTile(0, 0), candy);
  // Only the ice scores and counts.
  EXPECT_EQ(board->gameState.score, score + board->gameConfig->GetElementScore(ElementType::PoisonedIce));
  EXPECT_EQ(board->gameState.collectedCandies.at(CandyColor::Red), red);
  EXPECT_EQ(board->gameState.Collected(ElementType::PoisonedIce), 1);
  EXPECT_TRUE(board->gameState.destroyedAllPoisonedIce);
}

TEST_F(MechanicRules, TheChocolateFlagRisesOnceTheLastChocolateIsGone) {
  Load(AsciiLevel({"RBGY", "GxRB", "BRYG"}));
  board->UpdateGoalsAfterDestroy();
  EXPECT_FALSE(board->gameState.destroyedAllChocolates);
  GameBoard::ReturnToPool(board->cells.Take(1 + 1 * 4));
  board->UpdateGoalsAfterDestroy();
  EXPECT_TRUE(board->gameState.destroyedAllChocolates);
}

struct FillCase {
  const char* name;
  bool generator;
};

class GemGeneratorFill : public MechanicRules, public ::testing::WithParamInterface<FillCase> {};

TEST_P(GemGeneratorFill, EveryEmptyCellIsFilledOnlyWithAGenerator) {
  // Two empty cells under a chocolate, which the top refill cannot reach.
  std::string json = AsciiLevel({"RBGY", "YxBG", "G_RB", "B_YB"});
  if (GetParam().generator)
    json = WithCell(json, 3, R"({"$type":"Quorvane.Game.Common.SpecialBlockTile","type":"GemGenerator"})");
  Load(json);
  board->ApplyGravityAsync(0).Forget();
  ASSERT_TRUE(RunUntilStill());
  for (int y : {2, 3}) {
    eng::GameObject* piece = board->GetTile(1, y);
    if (GetParam().generator) {
      ASSERT_NE(piece, nullptr) << y;
      EXPECT_EQ(piece->GetComponent<Collectable>(), nullptr);
      EXPECT_EQ(piece->transform()->position(), board->tilePositions[static_cast<size_t>(1 + y * 4)]);
    } else {
      EXPECT_EQ(piece, nullptr) << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, GemGeneratorFill,
                         ::testing::Values(FillCase{"WithAGenerator", true}, FillCase{"WithoutOne", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
