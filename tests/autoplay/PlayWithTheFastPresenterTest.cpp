// The auto-player as bots and tools use it: with the fast presenter each chosen move settles inside
// TrySwap, so a level plays to its end in a loop of choices.

#include <gtest/gtest.h>

#include "autoplay/MoveScorer.h"
#include "board/model/Goal.h"
#include "mechanics/MechanicFixture.h"

namespace {

class PlayWithTheFastPresenter : public test::MechanicFixture {
 protected:
  bool GoalsMet() const {
    for (const auto& g : board->level->goals)
      if (!g->IsComplete(board->gameState, *board->level)) return false;
    return true;
  }
  // Moves made until the goals are met, or -1 when the moves or the choices ran out first.
  int Play() {
    for (int moves = 0; board->currentLimit > 0; ++moves) {
      if (GoalsMet()) return moves;
      const autoplay::Choice choice = autoplay::ChooseMove(*board);
      if (!choice) return -1;
      const GameBoard::SwapResult r = board->TrySwap(choice.from, choice.to);
      EXPECT_TRUE(r == GameBoard::SwapResult::Accepted || r == GameBoard::SwapResult::Combo);
      EXPECT_FALSE(board->flags.isGravityInProgress) << "the turn settles inside the swap";
    }
    return GoalsMet() ? board->currentLimit : -1;
  }
};

TEST_F(PlayWithTheFastPresenter, ClearsTheIceAndTheBlocksALevelAsksFor) {
  Load(test::RowsLevel({"......", ".iiii.", ".i22i.", ".iiii.", "......", "......"},
                       {{'i', test::CandyOn("Ice")}, {'2', test::Block("Marshmallow2")}},
                       {test::Goal("CollectElementGoal", "\"elementType\":\"Ice\",\"amount\":10"),
                        test::Goal("CollectSpecialBlockGoal", "\"specialBlockType\":\"Marshmallow\",\"amount\":2")},
                       "", "\"Blue\",\"Green\",\"Red\",\"Yellow\",\"Orange\"", 40));
  EXPECT_GE(Play(), 0);
  EXPECT_EQ(board->gameState.Collected(ElementType::Ice), 10);
  EXPECT_EQ(board->gameState.Collected(SpecialBlockType::Marshmallow), 2);
}

}  // namespace
