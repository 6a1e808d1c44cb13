// The first level's tutorial, driven through the pointer from a fresh store to its end.

#include "TutorialFixture.h"

namespace test {
namespace {

TEST_F(TutorialFlow, FirstLevelLeadsFromTheDemonstratedMatchToTheGoalPanelOnce) {
  ShippedLevel(1);
  Enter(1, 1);
  ASSERT_TRUE(WaitFor([&] { return CoverShown(); }, 60));
  TutorialManager* m = Manager();
  engine.RunFrames(1);
  EXPECT_TRUE(Board()->IsTutorialMode());
  EXPECT_FALSE(Board()->flags.inputLocked) << "the player may swap while the tutorial runs";
  EXPECT_EQ(LabelText(m->MiddleBottom), "Swap two gems to line up three of a colour!");
  EXPECT_FALSE(Shown(m->TextTop));
  // The four pieces draw over the cover (order 10) on their first renderer; three are marked.
  for (auto [x, y] : {std::pair{3, 3}, {4, 3}, {5, 3}, {5, 4}}) EXPECT_EQ(FirstOrder(x, y), 11) << x << "," << y;
  EXPECT_TRUE(Suggested(3, 3) && Suggested(4, 3) && Suggested(5, 4));
  EXPECT_FALSE(Suggested(5, 3));
  EXPECT_EQ(FirstOrder(0, 0), 0);
  // The hand glides from the piece of (6,4) to that of (6,3) in 0.7 s, each second.
  ASSERT_TRUE(Shown(m->Handle));
  EXPECT_NEAR(HandAt().x, PieceAt(6, 4).x, 0.05f);
  EXPECT_NEAR(HandAt().y, PieceAt(6, 4).y, 0.2f);
  Settle(0.4);
  Screenshot("first-level-step1.png");
  Settle(0.4);
  EXPECT_NEAR(HandAt().y, PieceAt(6, 3).y, 0.01f);
  Settle(0.3);
  EXPECT_LT(HandAt().y, PieceAt(6, 3).y - 0.5f) << "a new cycle starts at A";

  // A bounced swap (two cells that form nothing) does not end the step.
  const int movesBefore = Board()->currentLimit;
  DragCell(0, 0, 0, 1);
  Settle(2);
  ASSERT_EQ(Board()->currentLimit, movesBefore) << "the test's swap was meant to bounce";
  EXPECT_TRUE(Shown(m->MiddleBottom));

  // The demonstrated swap ends it within a second; the goal panel then shows for 4 s.
  DragCell(5, 4, 5, 3);
  ASSERT_TRUE(WaitFor([&] { return Shown(m->TextTop); }, 70));
  EXPECT_FALSE(Shown(m->MiddleBottom));
  EXPECT_FALSE(Shown(m->Handle));
  EXPECT_TRUE(CoverShown());
  ASSERT_NE(GoalCanvas(), nullptr);
  EXPECT_TRUE(GoalCanvas()->overrideSorting);
  EXPECT_EQ(GoalCanvas()->sortingOrder, 11);
  EXPECT_EQ(LabelText(m->TextTop), "Collect the gems shown here before your moves run out!");
  EXPECT_EQ(Stored("StartTutorial"), "<none>") << "stored only at the very end";
  Screenshot("first-level-step2.png");
  Settle(3.8);
  EXPECT_TRUE(Shown(m->TextTop));
  Settle(0.4);
  EXPECT_FALSE(Shown(m->TextTop));
  EXPECT_FALSE(CoverShown());
  engine.RunFrames(1);
  EXPECT_EQ(GoalCanvas(), nullptr);
  EXPECT_EQ(Stored("StartTutorial"), "completed");
  EXPECT_FALSE(Board()->IsTutorialMode());
  EXPECT_FALSE(m->NextLevelHasTutorial());

  // A restart of the level does not show it again.
  Enter(1, 1);
  Settle(2);
  EXPECT_FALSE(CoverShown());
}

}  // namespace
}  // namespace test
