// The Debug build's win button: it sits on the level's display and meets every goal of the level.

#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "board/model/Goal.h"
#include "board/model/Level.h"
#include "game/SmallPopups.h"

namespace {

using test::LevelFlow;

#ifndef NDEBUG
TEST_F(LevelFlow, TheWinButtonOnTheDisplayMeetsEveryGoalOfTheLevel) {
  Enter(3, 3);
  engine.RunFrames(2);
  eng::GameObject* button = test::FindNamed(Game()->gameUi->gameObject(), "WinCheatButton");
  ASSERT_NE(button, nullptr);
  const Level& level = *Game()->level;
  for (const auto& goal : level.goals) EXPECT_FALSE(goal->IsComplete(Board()->gameState, level));
  button->GetComponent<WinCheatButton>()->WinGame();
  for (const auto& goal : level.goals) EXPECT_TRUE(goal->IsComplete(Board()->gameState, level));
  Screenshot("win-cheat.png");
}
#endif

}  // namespace
