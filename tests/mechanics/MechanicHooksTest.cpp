// The board's hooks on a level that holds none of the mechanics' pieces or elements: every
// mechanic leaves the board as it is and never asks it to settle again.

#include <gtest/gtest.h>

#include <vector>

#include "board/BoardFixture.h"
#include "board/api/GameMechanicInterfaces.h"

namespace {

class MechanicHooksTest : public test::BoardFixture {};

TEST_F(MechanicHooksTest, APlainBoardStaysAsItIs) {
  Load(test::AsciiLevel({"RGBY", "GBYR", "BYRG", "YRGB"}));
  const std::vector<eng::GameObject*> before = board->tiles;
  const int score = board->gameState.score;

  for (auto& m : board->GameMechanics) {
    if (auto* d = dynamic_cast<IGameMechanicDelayAfterDestroy*>(m.get())) {
      EXPECT_EQ(d->DelayAfterDestroy(), 0.0f) << m->name() << ": nothing went off";
    }
    if (auto* matchHook = dynamic_cast<IBeforeHandleMatch*>(m.get())) matchHook->onBeforeHandleMatch(board);
    if (auto* check = dynamic_cast<ICheckBeforeTurnEnd*>(m.get())) {
      eng::Task<bool> asked = check->CheckBeforeTurnEnd(board);
      ASSERT_TRUE(engine.RunUntil([&] { return asked.IsCompleted(); }, 600)) << m->name();
      EXPECT_FALSE(asked.GetResult()) << m->name();
    }
    if (auto* turnEnd = dynamic_cast<ITurnEndUpdate*>(m.get())) {
      eng::Task<void> done = turnEnd->TurnEndUpdate(board);
      ASSERT_TRUE(engine.RunUntil([&] { return done.IsCompleted(); }, 600)) << m->name();
      EXPECT_FALSE(done.IsFaulted()) << m->name();
    }
  }
  EXPECT_EQ(board->tiles, before);
  EXPECT_EQ(board->gameState.score, score);
}

}  // namespace
