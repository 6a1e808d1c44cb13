// The season pass: its arithmetic, the start-up branches, the calendar, progress changes and their
// analytics, the reward counts, step claims and the season's end.

#include <gtest/gtest.h>

#include "EventsFixture.h"
#include "engine/storage/Settings.h"
#include "game/CoinsSystem.h"

namespace {

using test::EventsFixture;

// Works one three-step season through its life: start, progress, claims and end. Tests store the
// next level before StartEvents builds the managers, because start-up decides from it whether a
// season runs. They then change the progress, the premium pass or the clock, and compare the
// reactive values with the stored keys, since both must tell the same story. A claim or a season
// end that pays is a task that stays open while its RewardPopup is shown, so those tests wait for
// the popup, check what is already saved, close it and only then read the task's result.
class SeasonPass : public EventsFixture {
 protected:
  // Steps of 5, 10 and 15 stars from level 5 on; the player is past it.
  void Start(int nextLevel = 6) {
    // Must come before StartEvents, which reads it. The next level has to be greater than the
    // start level: 6 starts a season, while 5 does not.
    StoredKeys::SetNextLevel(nextLevel);
    StartEvents([](GameConfiguration& c) {
      c.SeasonPassStartLevel = 5;
      // The sizes belong to single steps, so the progress needed for them adds up: step 1 at 5
      // stars, step 2 at 15 and step 3 at 30.
      c.SeasonPassConfiguration = PassSteps({5, 10, 15});
    });
  }
  // The result of FromParts is dereferenced unchecked, so pass only dates that exist.
  eng::DateTime Date(int y, int m, int d, int h = 0, int mi = 0) { return *eng::DateTime::FromParts(y, m, d, h, mi); }
};

TEST_F(SeasonPass, StarsClearStepsWhenTheyReachEachStepsSum) {
  Start();
  // Progress 14 is 5 + 9, so one step is cleared and 9 of the next 10 stars are in. At 30 the last
  // step clears, and from there the maximum stays at 15 while the surplus still counts inside: 32
  // gives 2 of 15.
  const struct {
    int progress, cleared, inside, max;
    bool needMore;
  } cases[] = {{0, 0, 0, 5, true},   {4, 0, 4, 5, true},    {5, 1, 0, 10, true},  {14, 1, 9, 10, true},
               {15, 2, 0, 15, true}, {29, 2, 14, 15, true}, {30, 3, 0, 15, false}, {32, 3, 2, 15, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progress);
    EXPECT_EQ(pass->GetClearedLevelsCountForProgress(c.progress), c.cleared);
    EXPECT_EQ(pass->GetCurrentLevelProgressForProgress(c.progress), c.inside);
    EXPECT_EQ(pass->GetCurrentLevelMaxProgressForProgress(c.progress), c.max);
    EXPECT_EQ(pass->NeedMoreStars(c.progress), c.needMore);
    // The derived values follow the reactive progress itself.
    pass->Progress.SetValue(c.progress);
    EXPECT_EQ(pass->ClearedLevels.Value(), c.cleared);
    EXPECT_EQ(pass->CurrentLevelProgress.Value(), c.inside);
    EXPECT_EQ(pass->CurrentLevelProgressMax.Value(), c.max);
  }
  // The sum of the step sizes, 5 + 10 + 15, which is also the first progress at which no more
  // stars are needed.
  EXPECT_EQ(pass->MaxProgress(), 30);
}

// Both dates follow from the given time alone, so no season has to be started here. The rows cover
// the turn of the year, a first day just after midnight, the last minute of a 31-day month and a
// leap day.
TEST_F(SeasonPass, ANewSeasonEndsAtMidnightOfTheFirstDayOfTheNextMonth) {
  const struct {
    eng::DateTime now, start, end;
  } cases[] = {
      {Date(2024, 12, 20, 15, 30), Date(2024, 12, 1), Date(2025, 1, 1)},
      {Date(2025, 3, 1, 0, 5), Date(2025, 3, 1), Date(2025, 4, 1)},
      {Date(2024, 1, 31, 23, 59), Date(2024, 1, 1), Date(2024, 2, 1)},
      {Date(2024, 2, 29, 12, 0), Date(2024, 2, 1), Date(2024, 3, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.now.ToString());
    EXPECT_EQ(SeasonPassManager::StartOfMonth(c.now), c.start);
    EXPECT_EQ(SeasonPassManager::EndOfNewSeason(c.now), c.end);
  }
}

TEST_F(SeasonPass, StartUpSetsUpLoadsOrClearsTheSeason) {
  auto& prefs = eng::Prefs();
  // 1 February lies ahead of the fixture's clock, so a season stored with this end is still
  // running at start-up.
  const std::string end = std::to_string(Date(2025, 2, 1).ticks());
  // Progress 7 and an active pass are stored for every row. An expected progress of 7 therefore
  // means the season was loaded, and 0 means it was replaced or cleared.
  const struct {
    const char* name;
    int nextLevel;
    int number;
    const char* endTicks;  // null: none stored
    const char* free;
    int expectedNumber, expectedProgress;
    bool started, activated;
    std::vector<int> freeList;
  } cases[] = {
      // A stored season loads as it is, nothing written.
      {"stored season", 6, 3, end.c_str(), "[1,2]", 3, 7, true, true, {1, 2}},
      // Number 0 with an end date: a new first season; premium and lists do not come back later.
      {"number 0", 6, 0, end.c_str(), "[1,2]", 1, 0, true, false, {}},
      {"no end date", 6, 3, nullptr, "[1,2]", 1, 0, true, false, {}},
      {"unreadable end date", 6, 3, "soon", "[1,2]", 1, 0, true, false, {}},
      {"unreadable list", 6, 3, end.c_str(), "[1,\"x\"]", 3, 7, true, true, {}},
      // Below the start level everything stored is set back to nothing.
      {"below the start level", 5, 3, end.c_str(), "[1,2]", 0, 0, false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs an empty store. The row without an end date writes none, so a date left by
    // the row before would turn it into a stored season.
    prefs.Open(":memory:");
    StoredKeys::SeasonPassSeasonNumber.Set(c.number);
    StoredKeys::SeasonPassProgress.Set(7);
    // Written as raw text, so that a row can store something that is no tick count.
    if (c.endTicks) prefs.SetString("SeasonPass_EndDateTicks", c.endTicks);
    StoredKeys::SeasonPassActivated.Set(1);
    StoredKeys::SeasonPassReceivedFree.Set(c.free);
    // Runs after the keys are written, and the first row still loads season 3 with progress 7, so
    // this reset leaves the stored season alone.
    SeasonPassManager::TotalReset();
    Start(c.nextLevel);
    EXPECT_EQ(pass->SeasonNumber.Value(), c.expectedNumber);
    EXPECT_EQ(StoredKeys::SeasonPassSeasonNumber.Get(), c.expectedNumber);
    EXPECT_EQ(pass->Progress.Value(), c.expectedProgress);
    EXPECT_EQ(StoredKeys::SeasonPassProgress.Get(), c.expectedProgress);
    EXPECT_EQ(pass->IsSeasonStarted(), c.started);
    EXPECT_EQ(pass->IsPassActivated.Value(), c.activated);
    EXPECT_EQ(pass->ReceivedFreeRewards.Values(), c.freeList);
    // Number 1 appears only in rows where a new season began, because the loaded rows keep 3. Such
    // a start must also overwrite the old pass and lists on disk, or the next start-up would load
    // them into the new season.
    if (c.started && c.expectedNumber == 1) {
      EXPECT_EQ(*pass->EndDate(), Date(2025, 2, 1));  // the fixture's clock is 15 January
      EXPECT_EQ(StoredKeys::SeasonPassActivated.Get(), 0);
      EXPECT_EQ(StoredKeys::SeasonPassReceivedFree.Get(), "[]");
      EXPECT_EQ(StoredKeys::SeasonPassReceivedPass.Get(), "[]");
    }
    // Start builds a pass and a manager for each row, so this row's pair is destroyed and a frame
    // is run before the next row begins.
    eng::GameObject::Destroy(pass->gameObject());
    eng::GameObject::Destroy(manager->gameObject());
    engine.Frame();
  }
}

TEST_F(SeasonPass, WithoutStepsNoSeasonStarts) {
  StoredKeys::SetNextLevel(20);
  StartEvents([](GameConfiguration& c) { c.SeasonPassConfiguration.clear(); });
  EXPECT_FALSE(pass->CanSeasonStart());
  EXPECT_FALSE(pass->IsSeasonStarted());
  // This check starts a season that is due, but an empty step list keeps one from ever being due,
  // so it completes at once and changes nothing.
  eng::Task<void> check = pass->CheckEndOfSeason();
  EXPECT_TRUE(check.IsCompleted());
  EXPECT_FALSE(pass->IsSeasonStarted());
}

TEST_F(SeasonPass, AProgressChangeIsRecordedStoredAndReportedOncePerClearing) {
  Start();
  pass->SetCurrentProgress(3);
  // The five values are the stars inside the step and its size before the change, the same two
  // after it, and the stars gained. From 0 to 3 that is 0 of 5, 3 of 5 and 3 gained.
  EXPECT_EQ(pass->LastProgressChanges, (std::array<int, 5>{0, 5, 3, 5, 3}));
  EXPECT_EQ(StoredKeys::SeasonPassProgress.Get(), 3);
  EXPECT_FALSE(eng::Prefs().Store().HasPendingChanges()) << "saved at once";
  EXPECT_TRUE(Events("pass_step_passed").empty());

  // 3 to 31 clears all three steps: one event with the new count.
  pass->SetCurrentProgress(31);
  // 31 is one star past the full 30, so the after-part is 1 of 15, and 31 - 3 gives 28 gained.
  EXPECT_EQ(pass->LastProgressChanges, (std::array<int, 5>{3, 5, 1, 15, 28}));
  EXPECT_EQ(Events("pass_step_passed"),
            (std::vector<std::string>{"level=1,pass_step=3,pass_index=1,pass_activated=False"}));

  // The same value again: stored, the after-part cleared, the before-part kept, nothing reported.
  pass->SetCurrentProgress(31);
  // The before-part is still 3 of 5 from the previous change. It is not worked out again from 31,
  // which would give 1 of 15.
  EXPECT_EQ(pass->LastProgressChanges, (std::array<int, 5>{3, 5, 0, 0, 0}));
  EXPECT_EQ(Events("pass_step_passed").size(), 1u);
}

TEST_F(SeasonPass, CountsOfRewardsToClaimFollowClearingClaimsAndThePremiumPass) {
  Start();
  // Taken before step 1 is cleared, the premium step-1 claim counts ahead of itself.
  pass->SetIsSeasonPassActivated(true);
  // The progress is still 0 here. This claim does not ask for a cleared step, unlike
  // ClaimStepReward.
  eng::Task<bool> first = pass->ClaimFirstStepPremium();
  ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() != nullptr; }));
  CloseRewardPopup();
  ASSERT_TRUE(first.IsCompleted() && first.GetResult());
  EXPECT_EQ(StoredKeys::SeasonPassReceivedPass.Get(), "[1]");
  // The count is cleared steps minus claimed ones, 0 - 1, and is not held at zero. That keeps it
  // right later: clearing step 1 brings it to 0, so the reward is not offered a second time.
  EXPECT_EQ(pass->CountOfAvailablePassRewards.Value(), -1);
  EXPECT_EQ(pass->CountOfAvailableRewards.Value(), -1);
  pass->SetCurrentProgress(5);
  EXPECT_EQ(pass->CountOfAvailablePassRewards.Value(), 0);
  EXPECT_EQ(pass->CountOfAvailableFreeRewards.Value(), 1);

  // Switching the pass off takes the premium rewards out of the total but does not forget the
  // claimed step.
  pass->SetIsSeasonPassActivated(false);
  pass->SetCurrentProgress(30);
  EXPECT_EQ(pass->CountOfAvailableRewards.Value(), 3);
  pass->SetIsSeasonPassActivated(true);
  // Three steps cleared minus the one claimed earlier gives 2, and the three free rewards bring
  // the total to 5.
  EXPECT_EQ(pass->CountOfAvailablePassRewards.Value(), 2);
  EXPECT_EQ(pass->CountOfAvailableRewards.Value(), 5);
}

TEST_F(SeasonPass, AStepClaimIsWrittenInTheSaveThatGrantsIt) {
  Start();
  // Six stars clear step 1 and leave 1 star in step 2, which needs 15 in all, so only one step can
  // be claimed.
  pass->SetCurrentProgress(6);
  const int coins = StoredKeys::Coins();
  eng::Task<bool> claim = pass->ClaimStepReward(1, false);
  ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() != nullptr; }));
  // Granted and recorded, both on disk, before the player has even seen the reward.
  EXPECT_EQ(StoredKeys::Coins(), coins + 10);
  EXPECT_EQ(StoredKeys::SeasonPassReceivedFree.Get(), "[1]");
  EXPECT_FALSE(eng::Prefs().Store().HasPendingChanges());
  EXPECT_EQ(pass->CountOfAvailableFreeRewards.Value(), 0);
  CloseRewardPopup();
  ASSERT_TRUE(claim.IsCompleted());
  EXPECT_TRUE(claim.GetResult());
  EXPECT_EQ(Events("pass_step_claimed"), (std::vector<std::string>{"level=1,pass_step=1,pass_index=1,pass_activated=False"}));

  // Claimed twice, not cleared, or premium without the pass: nothing.
  for (auto [step, premium] : {std::pair{1, false}, std::pair{2, false}, std::pair{1, true}}) {
    eng::Task<bool> again = pass->ClaimStepReward(step, premium);
    // A refused claim opens no popup, so its task is complete on return and its result can be read
    // without waiting.
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.GetResult()) << step << premium;
  }
  EXPECT_EQ(StoredKeys::Coins(), coins + 10);
}

TEST_F(SeasonPass, ASeasonEndPaysTheLeftoversMergedPremiumFirstAndStartsTheNextSeason) {
  Start();
  // Set to something other than 0, so that the reset checked below can be seen.
  StoredKeys::SeasonPassSeenProgress.Set(12);
  EditConfig([](GameConfiguration& c) {
    c.SeasonPassStartLevel = 5;
    c.SeasonPassConfiguration = PassSteps({5, 10, 15});
    // Gives step 2 two premium rewards of kinds that also occur elsewhere among the leftovers,
    // which is what makes the merging visible.
    c.SeasonPassConfiguration[1].PassRewards = {{DailyBonusType::Coins1, 100}, {DailyBonusType::Bomb, 2}};
  });
  pass->SetCurrentProgress(16);  // steps 1 and 2 cleared
  pass->SetIsSeasonPassActivated(true);
  // Marks step 1's free reward as taken. Still owed are the premium rewards of steps 1 and 2 and
  // the free reward of step 2.
  pass->ReceivedFreeRewards.Add(1);
  pass->SetReceivedFreeRewards(pass->ReceivedFreeRewards.Values());
  const int coins = StoredKeys::Coins();
  const int bombs = StoredKeys::Boosters(BoosterType::Bomb);

  // Three months later: one season number on, however long ago it ended.
  SetLocal(2025, 4, 20, 9, 0);
  eng::Task<void> check = pass->CheckEndOfSeason();
  ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() != nullptr; }));
  RewardPopup* popup = Shown<RewardPopup>();
  // Step 1's premium bomb, then step 2's premium coins and bombs (merged into the bomb), then its
  // free coins (merged into the coins).
  ASSERT_EQ(popup->items().size(), 2u);
  // One bomb from step 1 and two from step 2. Bombs stand first because their first reward came
  // first, and later amounts join the entry that is already there.
  EXPECT_EQ(popup->items()[0], (RewardPopupItem{RewardPopupItemType::Bomb, 3}));
  EXPECT_EQ(popup->items()[1], (RewardPopupItem{RewardPopupItemType::Coins, 110}));
  EXPECT_EQ(StoredKeys::Coins(), coins + 110);
  EXPECT_EQ(StoredKeys::Boosters(BoosterType::Bomb), bombs + 3);
  // The next season is written in the grant's save.
  EXPECT_EQ(StoredKeys::SeasonPassSeasonNumber.Get(), 2);
  EXPECT_EQ(StoredKeys::SeasonPassProgress.Get(), 0);
  EXPECT_EQ(StoredKeys::SeasonPassActivated.Get(), 0);
  EXPECT_EQ(StoredKeys::SeasonPassReceivedFree.Get(), "[]");
  EXPECT_EQ(StoredKeys::SeasonPassReceivedPass.Get(), "[]");
  EXPECT_EQ(StoredKeys::SeasonPassSeenProgress.Get(), 0);
  // The new end is worked out from the current date, 20 April, and not from the old end, which
  // would have given 1 March.
  EXPECT_EQ(*StoredKeys::SeasonPassEndDate.Get(), Date(2025, 5, 1));
  EXPECT_FALSE(eng::Prefs().Store().HasPendingChanges());

  // A second check meanwhile pays nothing.
  eng::Task<void> again = pass->CheckEndOfSeason();
  EXPECT_TRUE(again.IsCompleted());
  CloseRewardPopup();
  ASSERT_TRUE(check.IsCompleted());
  EXPECT_EQ(pass->SeasonNumber.Value(), 2);
  EXPECT_EQ(pass->ClearedLevels.Value(), 0);
  EXPECT_EQ(pass->CountOfAvailableRewards.Value(), 0);
  EXPECT_EQ(StoredKeys::Coins(), coins + 110);
  EXPECT_TRUE(Events("pass_step_claimed").empty()) << "leftovers are no claims";
}

TEST_F(SeasonPass, ASeasonEndWithEverythingClaimedOpensNoPopupAndStillResets) {
  Start();
  // Clears step 1 only. With its free reward marked as claimed and the pass not active, nothing is
  // owed, because premium rewards count only with the pass.
  pass->SetCurrentProgress(5);
  pass->ReceivedFreeRewards.Add(1);
  pass->SetReceivedFreeRewards(pass->ReceivedFreeRewards.Values());
  // Exactly the season's end date. The comparison is strict, so the season is not over at this
  // moment.
  SetLocal(2025, 2, 1, 0, 0);
  {
    eng::Task<void> exactlyAtTheEnd = pass->CheckEndOfSeason();
    EXPECT_TRUE(exactlyAtTheEnd.IsCompleted());
    EXPECT_EQ(pass->SeasonNumber.Value(), 1) << "the season runs until its end has passed";
  }
  Advance(1);
  eng::Task<void> check = pass->CheckEndOfSeason();
  EXPECT_TRUE(check.IsCompleted());
  EXPECT_EQ(Shown<RewardPopup>(), nullptr);
  EXPECT_EQ(pass->SeasonNumber.Value(), 2);
  EXPECT_EQ(pass->Progress.Value(), 0);
  EXPECT_TRUE(pass->ReceivedFreeRewards.Values().empty());
  EXPECT_EQ(*pass->EndDate(), Date(2025, 3, 1));
}

TEST_F(SeasonPass, ASeasonDueStartsAtTheMapsCheckAndAWinRaisesItThroughTheSeam) {
  Start(5);  // not yet past the start level
  EXPECT_FALSE(pass->CanSeasonStart());
  // Raising the level makes a season due but does not start it; the check below does that.
  StoredKeys::SetNextLevel(6);
  ILiveEvents* seam = ILiveEvents::Get();
  ASSERT_NE(seam, nullptr);
  EXPECT_TRUE(seam->CanSeasonStart());
  EXPECT_FALSE(seam->IsSeasonStarted()) << "no season until it is started";
  eng::Task<void> check = seam->CheckEndOfSeason();
  EXPECT_TRUE(check.IsCompleted());
  EXPECT_TRUE(seam->IsSeasonStarted());
  EXPECT_EQ(pass->SeasonNumber.Value(), 1);
  // The seam sets an absolute value, so a win has to add its stars to the current progress.
  seam->SetSeasonProgress(seam->SeasonProgress() + 3);
  EXPECT_EQ(SeasonPassManager::GetCurrentProgress(), 3);
  // Index 4 holds the stars gained by the last change.
  EXPECT_EQ(seam->LastProgressChanges()[4], 3);
}

}  // namespace
