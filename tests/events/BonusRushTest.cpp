// The bonus rush: its schedule on the local clock, the earned amount, the commit along the ladder
// and the grant of the filled steps' rewards.

#include <gtest/gtest.h>

#include "EventsFixture.h"
#include "engine/storage/Settings.h"

namespace {

using test::EventsFixture;

// Drives one bonus rush by hand. Start configures it without setting it running;
// UpdateBonusRushState applies the schedule at the test clock's time, and SetRush puts the rush at
// a chosen point. Amounts arrive through EarnProgress, and a commit moves them into steps.
// Expectations compare the manager's values with the stored keys, because both have to agree after
// a change.
class BonusRush : public EventsFixture {
 protected:
  // A rush of 3 days with 2 days' pause, steps of 5, 10 and 15, from level 13 on.
  void Start(int nextLevel = 13, std::initializer_list<int> steps = {5, 10, 15}) {
    StoredKeys::SetNextLevel(nextLevel);
    std::vector<BonusRushStepConfiguration> ladder = RushSteps(steps);
    StartEvents([ladder](GameConfiguration& c) {
      c.BonusRushStartLevel = 13;
      c.BonusRushDuration = 3;
      c.BonusRushRestartDays = 2;
      c.BonusRushConfiguration = ladder;
    });
  }
  // Writes the three values directly, past the schedule and EarnProgress. Steps count from 0, so
  // on the ladder of three a step of 3 means that all of them are filled.
  void SetRush(int step, int progress, int earned) {
    rush->CurrentStep.SetValue(step);
    rush->Progress.SetValue(progress);
    rush->EarnedProgress.SetValue(earned);
  }
};

TEST_F(BonusRush, TheScheduleStartsEndsCountsAndRestartsTheRushOnTheLocalClock) {
  Start(12);
  rush->UpdateBonusRushState();
  EXPECT_FALSE(StoredKeys::BonusRushStartDate.Has()) << "below the start level nothing is stored";
  EXPECT_FALSE(rush->IsBonusRushActive.Value());

  StoredKeys::SetNextLevel(13);
  // The test clock stands still between calls, so the stored start can be compared for equality
  // with the time taken here.
  const eng::DateTime start = Now();
  rush->UpdateBonusRushState();
  EXPECT_EQ(*StoredKeys::BonusRushStartDate.Get(), start) << "a first run starts the rush now";
  EXPECT_TRUE(rush->IsBonusRushActive.Value());
  EXPECT_EQ(StoredKeys::BonusRushActive.Get(), 1);

  // The rows run in order on one rush, so the win count carries over. Three days end at 72 hours
  // and the pause at 120. The win counted at hour 60 must still be 1 at hours 110 and 120, which
  // shows that a filled ladder is counted once.
  const struct {
    const char* name;
    double hoursAfterStart;
    int step;  // the step being filled when the schedule runs
    bool active;
    int won;
    bool restarted;
  } cases[] = {
      {"on the last day", 72, 1, true, 0, false},
      {"a minute past its days", 72 + 1.0 / 60, 1, false, 0, false},
      {"in the pause", 100, 1, false, 0, false},
      {"the clock set back into its days", 50, 1, true, 0, false},
      {"every step filled", 60, 3, false, 1, false},
      {"still in the pause", 110, 3, false, 1, false},
      {"past days and pause", 120 + 1.0 / 60, 3, true, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Hours become ticks of 100 ns: 72 hours and a minute are 259260 seconds, or 2592600000000
    // ticks.
    clock->SetLocal(start + eng::TimeSpan(static_cast<std::int64_t>(c.hoursAfterStart * 3600 * 1e7)));
    rush->CurrentStep.SetValue(c.step);
    rush->UpdateBonusRushState();
    EXPECT_EQ(rush->IsBonusRushActive.Value(), c.active);
    EXPECT_EQ(rush->GetCompletedRushesAmount(), c.won);
    if (c.restarted) {
      EXPECT_EQ(*StoredKeys::BonusRushStartDate.Get(), Now()) << "a restart starts from the moment it runs";
      EXPECT_EQ(rush->CurrentStep.Value(), 0);
      EXPECT_EQ(rush->Progress.Value(), 0);
    }
  }
}

TEST_F(BonusRush, ACompletedRushFirstSeenPastTheRestartRestartsWithoutCountingAWin) {
  Start();
  rush->UpdateBonusRushState();
  // The ladder is filled after the update at hour 0, and the next update comes at hour 121, past
  // the 72 + 48 hours. No update saw the filled ladder before the restart was due, so no win is
  // counted.
  SetRush(3, 0, 0);
  AdvanceHours(121);
  rush->UpdateBonusRushState();
  EXPECT_EQ(rush->GetCompletedRushesAmount(), 0);
  EXPECT_TRUE(rush->IsBonusRushActive.Value());
  EXPECT_EQ(rush->CurrentStep.Value(), 0);
}

TEST_F(BonusRush, AnUnreadableStartCountsAsNowAndNoLadderNeverStarts) {
  // Stored before the start so that the first schedule run meets text that cannot be read as
  // ticks.
  eng::Prefs().SetString("BonusRush_StartDateTicks", "yesterday");
  Start();
  rush->UpdateBonusRushState();
  EXPECT_EQ(*StoredKeys::BonusRushStartDate.Get(), Now());
  EXPECT_TRUE(rush->IsBonusRushActive.Value());

  EditConfig([](GameConfiguration& c) {
    c.BonusRushStartLevel = 13;
    c.BonusRushConfiguration.clear();
  });
  rush->UpdateBonusRushState();
  EXPECT_FALSE(rush->IsBonusRushActive.Value());
  EXPECT_FALSE(rush->IsBonusRushFirstTimeAvailable());
  // With an empty ladder, step 0 already equals the number of steps. Comparing the two alone would
  // count a win here.
  EXPECT_EQ(rush->GetCompletedRushesAmount(), 0);
}

TEST_F(BonusRush, TheEarnedAmountReplacesTheLastOneOnlyWhileTheRushRuns) {
  Start();
  rush->EarnProgress(4);
  EXPECT_EQ(StoredKeys::BonusRushEarned.Get(), 0) << "no rush running";
  rush->UpdateBonusRushState();
  ILiveEvents* seam = ILiveEvents::Get();
  seam->EarnProgress(4);
  seam->EarnProgress(6);
  // The second amount replaces the first: 4 and then 6 gives 6, not 10. The first step needs 5, so
  // 6 is enough and the later 4 is not.
  EXPECT_EQ(seam->EarnedProgress(), 6);
  EXPECT_EQ(StoredKeys::BonusRushEarned.Get(), 6);
  EXPECT_TRUE(seam->EarnedEnoughForNextStep());
  seam->EarnProgress(4);
  EXPECT_FALSE(seam->EarnedEnoughForNextStep());
  SetRush(3, 0, 40);
  EXPECT_FALSE(rush->EarnedEnoughForNextStep()) << "every step is filled";
}

TEST_F(BonusRush, ACommitPoursTheAmountAlongTheLadder) {
  Start();
  // In the second row 3 + 14 = 17 fills 5 and 10 and leaves 2 in step 2. Past the last step the
  // rest is dropped: 10 + 99 = 109 fills 15, and the other 94 are not kept as progress.
  const struct {
    const char* name;
    int step, progress, earned;
    int endStep, endProgress;
    std::vector<std::string> passed;
  } cases[] = {
      {"into the step", 0, 1, 3, 0, 4, {}},
      {"across two steps", 0, 3, 14, 2, 2, {"level=1,rush_step=0", "level=1,rush_step=1"}},
      {"exactly a step", 1, 4, 6, 2, 0, {"level=1,rush_step=1"}},
      {"past the last step", 2, 10, 99, 3, 0, {"level=1,rush_step=2"}},
      {"nothing earned", 1, 4, 0, 1, 4, {}},
      {"every step filled", 3, 0, 7, 3, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Logged events pile up across rows, so each row starts with an empty log.
    eng::AnalyticsLog::Get().Clear();
    SetRush(c.step, c.progress, c.earned);
    rush->CommitBonusRushProgress();
    EXPECT_EQ(rush->CurrentStep.Value(), c.endStep);
    EXPECT_EQ(rush->Progress.Value(), c.endProgress);
    EXPECT_EQ(rush->EarnedProgress.Value(), 0);
    EXPECT_EQ(StoredKeys::BonusRushStep.Get(), c.endStep);
    EXPECT_EQ(StoredKeys::BonusRushStepProgress.Get(), c.endProgress);
    EXPECT_EQ(StoredKeys::BonusRushEarned.Get(), 0);
    EXPECT_EQ(Events("bonus_rush_step_passed"), c.passed);
  }
}

TEST_F(BonusRush, TheFilledStepsRewardsAreGrantedUnmergedInTheSaveThatCommitsThem) {
  Start();
  rush->UpdateBonusRushState();
  SetRush(0, 3, 14);
  const int coins = StoredKeys::Coins();
  ILiveEvents* seam = ILiveEvents::Get();
  eng::Task<void> claim = seam->CommitAndClaimBonusRush();
  ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() != nullptr; }));
  RewardPopup* popup = Shown<RewardPopup>();
  EXPECT_EQ(popup->items(), (std::vector<RewardPopupItem>{{RewardPopupItemType::Coins, 5}, {RewardPopupItemType::Coins, 10}}));
  EXPECT_EQ(popup->title->text(), "Bonus rush rewards!");
  // The coins are already there while the popup is still open, so the grant does not depend on the
  // player closing it. The two rewards stay separate entries of 5 and 10 but add up to 15.
  EXPECT_EQ(StoredKeys::Coins(), coins + 15);
  EXPECT_EQ(StoredKeys::BonusRushStep.Get(), 2);
  EXPECT_FALSE(eng::Prefs().Store().HasPendingChanges());
  CloseRewardPopup();
  EXPECT_TRUE(claim.IsCompleted());
}

TEST_F(BonusRush, TheExplanationIsDueOnceFromTheStartLevelAndTheManagerKeepsTheFirstCopy) {
  Start(12);
  EXPECT_FALSE(rush->IsBonusRushFirstTimeAvailable());
  StoredKeys::SetNextLevel(13);
  EXPECT_TRUE(rush->IsBonusRushFirstTimeAvailable());
  rush->BonusRushFirstTimeShown();
  EXPECT_FALSE(rush->IsBonusRushFirstTimeAvailable());

  BuildLiveEventsObject();  // a scene loaded again
  // Gives the second copy frames in which to remove itself before the managers are counted.
  engine.RunFrames(2);
  EXPECT_EQ(BonusRushManager::Instance.get(), rush);
  EXPECT_EQ(SeasonPassManager::Instance.get(), pass);
  EXPECT_EQ(engine.scenes().FindObjectsOfType<BonusRushManager>().size(), 1u);
}

}  // namespace
