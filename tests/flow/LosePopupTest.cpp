// The lose popup (title, goal copies, the lost win streak, the bonus toggles, the two buttons and
// their shared guard) and the goals popup shown as a level starts.

#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "board/hud/GoalUiElement.h"
#include "flow/BonusSelectionButton.h"

namespace {

using test::LevelFlow;

class LosingALevel : public LevelFlow {};

TEST_F(LosingALevel, ItsTitleIsTheLiteralLevelNumberAndItsGoalCopiesShowWhatWasMet) {
  // The language is switched before the level is entered, so a title that went through translation
  // would show up as something other than the literal "Level 12".
  eng::OverrideSystemLanguage(eng::Language::German);
  Enter(12, 12);
  LosePopup* lose = Lose();
  ASSERT_NE(lose, nullptr);
  EXPECT_EQ(lose->levelText->text(), "Level 12");
  const auto copies = lose->goalGroup->GetComponentsInChildren<GoalUiElement>();
  // An ASSERT, because the checks below index copies[0] and copies[1] and must not run on a
  // shorter list.
  ASSERT_EQ(copies.size(), 2u);
  // The red goal was met, the blue one not.
  EXPECT_TRUE(copies[0]->tickImage->gameObject()->activeSelf());
  // Tick and cross are separate objects, so both are checked on both copies: a copy showing the
  // two marks at once, or neither, fails.
  EXPECT_FALSE(copies[0]->crossImage->gameObject()->activeSelf());
  EXPECT_FALSE(copies[1]->tickImage->gameObject()->activeSelf());
  EXPECT_TRUE(copies[1]->crossImage->gameObject()->activeSelf());
  Settle(1);
  Screenshot("lose-de.png");
}

TEST_F(LosingALevel, FromTheWinStreaksStartLevelTheStreakIsLostAsItOpensBelowItItIsKept) {
  // The limit is read from the configuration and is inclusive. One level below it the step stays 3
  // and no loss is reported; at the limit and three above it the step becomes 0 and one loss is
  // reported.
  const int start = manager->gameConfig().winStreakStartLevel;
  for (int next : {start - 1, start, start + 3}) {
    SCOPED_TRACE(next);
    Enter(next, next);
    StoredKeys::SetWinStreakStep(3);  // after the level start, as a streak earned meanwhile would be
    // The loss counter runs on through the cases, so each case compares against the value taken
    // just before its own popup opens.
    const int losses = events.streakLosses;
    LosePopup* lose = Lose();
    const bool lost = next >= start;
    EXPECT_EQ(StoredKeys::WinStreakStep(), lost ? 0 : 3);
    EXPECT_EQ(events.streakLosses, losses + (lost ? 1 : 0));
    EXPECT_EQ(lose->emptyWinStreak->activeSelf(), lost);
    if (next == start) {
      Settle(1);
      Screenshot("lose.png");
    }
    // Replaying takes the lose popup away before the next case enters its level.
    lose->OnRepeatButtonPressed();
    Settle(2);
  }
}

// The presses of a case follow each other without a frame between them, so the second one reaches
// a popup that has already acted. The outcome must be that of the first press: "repeat, then
// close" ends in a replay.
TEST_F(LosingALevel, EachButtonActsOnceAndTheFirstPressedKeepsTheOtherFromActing) {
  const struct {
    const char* name;
    std::vector<const char*> presses;
    const char* outcome;  // "map" or "replay"
  } cases[] = {
      {"close twice", {"close", "close"}, "map"},
      {"close, then repeat", {"close", "repeat"}, "map"},
      {"repeat, then close", {"repeat", "close"}, "replay"},
      {"repeat twice", {"repeat", "repeat"}, "replay"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(4, 4);
    LosePopup* lose = Lose();
    for (const char* press : c.presses) {
      // The names are wrapped in std::string because == on two const char pointers would compare
      // addresses, not letters.
      if (std::string(press) == "close") lose->CloseButtonPressed();
      if (std::string(press) == "repeat") lose->OnRepeatButtonPressed();
    }
    Settle(2);
    EXPECT_EQ(State(), std::string(c.outcome) == "map" ? "levels" : "gameplay");
    EXPECT_EQ(Shown<LosePopup>(), nullptr);
    // The state name alone does not tell whether the level really runs again, so the board and the
    // started flag are checked as well.
    if (std::string(c.outcome) == "replay") {
      EXPECT_TRUE(NextBoardOf(4) && Game()->gameStarted);
    }
  }
}

TEST_F(LosingALevel, ItsBonusTogglesTickForTheReplayAndABonusOfNoneOpensItsPurchase) {
  const int from = manager->gameConfig().bonusesTutorialLevel;
  // The counts are set before the level is entered, so they are in place when the popup fills its
  // buttons: 2 shows as a number, 0 as the plus icon.
  manager->SetBonusCount(BonusType::Line, 2);
  manager->SetBonusCount(BonusType::Bomb, 0);
  Enter(from, from);
  LosePopup* lose = Lose();
  ASSERT_EQ(lose->bonusSelectionButtons.size(), 3u);
  // Line is at index 0 and Bomb at index 1, both in the popup's buttons and in the manager's
  // bonusSelection.
  BonusSelectionButton* line = lose->bonusSelectionButtons[0].get();
  BonusSelectionButton* bomb = lose->bonusSelectionButtons[1].get();
  EXPECT_EQ(line->parentScene.get(), Game());
  EXPECT_EQ(line->countText->text(), "2");
  EXPECT_FALSE(line->plusIcon->activeSelf());
  EXPECT_TRUE(bomb->plusIcon->activeSelf());
  line->Switch();
  EXPECT_TRUE(manager->bonusSelection()[0]);
  EXPECT_TRUE(line->checkbox->activeSelf());
  bomb->Switch();  // no purchase popup in this build: nothing is ticked
  EXPECT_FALSE(manager->bonusSelection()[1]);
  Screenshot("lose-bonus-ticked.png");
  // A second press takes the tick back, so the replay below starts with neither Line nor Bomb
  // selected.
  line->Switch();
  EXPECT_FALSE(manager->bonusSelection()[0]);
  // Before the bonuses' level they are locked.
  lose->OnRepeatButtonPressed();
  Settle(2);
  Enter(from - 1, from - 1);
  // The popup of the earlier level has gone with its buttons, so both pointers are fetched anew.
  lose = Lose();
  line = lose->bonusSelectionButtons[0].get();
  EXPECT_TRUE(line->lockIcon->activeSelf());
  EXPECT_FALSE(line->spriteObject->activeSelf());
  // Pressing a locked button must leave the selection as it was.
  line->Switch();
  EXPECT_FALSE(manager->bonusSelection()[0]);
}

class GoalsPopup : public LevelFlow {};

// A score goal gets no GoalUiElement of its own: red plus score gives one widget and the score
// group, score alone gives none and the large single item.
TEST_F(GoalsPopup, ScoreGoalsShowAsTheOnlyItemOrBesideTheOtherGoals) {
  const std::string score = R"({"$type":"Quorvane.Game.Common.ReachScoreGoal","score":4500})";
  const std::string red = R"({"$type":"Quorvane.Game.Common.CollectCandyGoal","candyType":"Red","amount":6})";
  const struct {
    const char* name;
    std::string goals;
    size_t widgets;
    bool group, only;
  } cases[] = {
      {"only a score goal", score, 0, false, true},
      {"a score goal beside another", red + "," + score, 1, true, false},
      {"no score goal", red, 1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string json = *engine.resources().LoadText(Level::ResourceName(3));
    // Nine is the length of the search text, so the position is just behind the opening bracket.
    // The replaced part ends before the closing one, which keeps the array's brackets. Both
    // searches need the file written without spaces and with "tiles" directly after "goals".
    const size_t at = json.find("\"goals\":[") + 9;
    json.replace(at, json.find("],\"tiles\"") - at, c.goals);
    engine.resources().SetText(Level::ResourceName(3), json);
    StoredKeys::SetNextLevel(3);
    manager->SetLastSelectedLevel(3);
    // After the first case the scene is already in "gameplay", so the later cases restart the
    // level instead of changing the state.
    if (State() == "gameplay")
      Game()->RestartGame().Forget();
    else
      StateManager::Instance->ChangeState("gameplay").Forget();
    ASSERT_TRUE(WaitFor([&] { return Shown<LevelGoalsPopup>() != nullptr; }, 600));
    engine.RunFrames(3);
    LevelGoalsPopup* p = Shown<LevelGoalsPopup>();
    EXPECT_EQ(p->goalGroup->GetComponentsInChildren<GoalUiElement>().size(), c.widgets);
    EXPECT_EQ(p->scoreGoalGroup->activeSelf(), c.group);
    EXPECT_EQ(p->scoreGoalOnlyItem->activeSelf(), c.only);
    // Where a variant is hidden its text is not looked at: the literal is compared with itself and
    // passes.
    EXPECT_EQ(c.group ? p->scoreGoalAmountText->text() : "4500", "4500");
    EXPECT_EQ(c.only ? p->scoreGoalOnlyItemText->text() : "4500", "4500");
    Settle(0.4);
    Screenshot(std::string("goals-") + (c.only ? "score" : c.group ? "both" : "collect") + ".png");
    // Nothing here closes the popup, so the level has to start without a press. The next case then
    // restarts a level that is fully under way.
    ASSERT_TRUE(WaitFor([&] { return Game()->gameStarted; }, 600));
  }
}

}  // namespace
