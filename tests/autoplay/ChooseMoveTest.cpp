// The auto-player's choice on a board with two moves: the lower one, which it takes when nothing
// else decides, and the upper one, which serves the goal or meets the threat that each case puts
// beside it or under it.

#include <gtest/gtest.h>

#include "autoplay/MoveScorer.h"
#include "board/turn/BombGem.h"
#include "board/BoardFixture.h"
#include "mechanics/MechanicLevels.h"

namespace {

// The upper move swaps (2,2) and (3,2) into a yellow line over (3..5, 2); the lower one swaps
// (2,5) and (3,5) into a blue line over (3..5, 5). No other swap makes a line.
const std::vector<std::string> kBoard = {"RBBGYG", "YGYRBG", "BRYBYY", "GRRGGR", "BYBGYR", "GGBRBB"};

struct Case {
  const char* name;
  std::vector<std::pair<std::pair<int, int>, std::string>> cells;  // cells replaced
  std::string goal;
  bool upper;  // the upper move is the one to take
  int bombTimer = 0;
};

class ChooseMove : public test::BoardFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(ChooseMove, TakesTheMoveThatServesTheGoal) {
  const Case& c = GetParam();
  std::vector<std::string> rows = kBoard;
  std::map<char, std::string> legend;
  char letter = 'a';
  for (const auto& [at, json] : c.cells) {
    rows[static_cast<size_t>(at.second)][static_cast<size_t>(at.first)] = letter;
    legend[letter++] = json;
  }
  Load(test::RowsLevel(rows, legend, {c.goal}));
  if (c.bombTimer) {
    BombGem* bomb = PieceAt<BombGem>(4, 2);
    ASSERT_NE(bomb, nullptr);
    bomb->_timerValue = c.bombTimer;
  }
  const autoplay::Choice choice = autoplay::ChooseMove(*board);
  ASSERT_TRUE(choice);
  const eng::GameObject* upper = board->GetTile(2, 2);
  const eng::GameObject* lower = board->GetTile(2, 5);
  const eng::GameObject* expected = c.upper ? upper : lower;
  EXPECT_TRUE(choice.from == expected || choice.to == expected) << c.name;
  EXPECT_EQ(autoplay::CandidateMoves(*board).size(), 2u) << c.name;
}

using test::Goal;
const std::string kScore = Goal("ReachScoreGoal", "\"score\":100");

INSTANTIATE_TEST_SUITE_P(
    Goals, ChooseMove,
    ::testing::Values(
        Case{"score only", {}, kScore, false},
        Case{"yellow asked for", {}, Goal("CollectCandyGoal", "\"candyType\":\"Yellow\",\"amount\":9"), true},
        Case{"blue asked for", {}, Goal("CollectCandyGoal", "\"candyType\":\"Blue\",\"amount\":9"), false},
        Case{"ice under the line",
             {{{4, 2}, test::CandyOn("Ice", "Yellow")}},
             Goal("CollectElementGoal", "\"elementType\":\"Ice\",\"amount\":1"),
             true},
        Case{"syrup under the line",
             {{{4, 2}, test::CandyOn("Syrup2", "Yellow")}},
             Goal("CollectElementGoal", "\"elementType\":\"Syrup1\",\"amount\":1"),
             true},
        Case{"overlay beside the line",
             {{{4, 1}, test::CandyOn("Overlayer2", "Blue")}},
             Goal("CollectElementGoal", "\"elementType\":\"Overlayer1\",\"amount\":1"),
             true},
        Case{"marshmallow beside the line",
             {{{4, 1}, test::Block("Marshmallow2")}},
             Goal("CollectSpecialBlockGoal", "\"specialBlockType\":\"Marshmallow\",\"amount\":1"),
             true},
        Case{"ball beside the line",
             {{{4, 1}, test::CollectableCell("Ball")}},
             Goal("CollectCollectableGoal", "\"collectableType\":\"Ball\",\"amount\":1"),
             true},
        Case{"a bomb gem at 2 in the line", {{{4, 2}, test::BombGemCell("Yellow")}}, kScore, true, 2},
        Case{"a bomb gem at 1 in the line", {{{4, 2}, test::BombGemCell("Yellow")}}, kScore, true, 1}),
    [](const auto& info) {
      std::string n;
      for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return n;
    });

}  // namespace
