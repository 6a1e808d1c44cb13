// The daily bonus: when it is due (counted from the stored day's midnight on the local clock) and
// its popup, which lights the days up to the current one and grants the day's reward once, with
// the cycle's next day.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "flow/RewardPopup.h"
#include "game/DailyBonus.h"
#include "game/StoredKeys.h"

namespace {

using test::GameFixture;

class DailyBonus : public GameFixture {
 protected:
  DailyBonus() { StartGame(); }
  DailyBonusPopup* Open(int day) {
    eng::Task<DailyBonusPopup*> open = scene->OpenPopupAsync<DailyBonusPopup>("Popups/DailyBonusPopup");
    EXPECT_TRUE(WaitFor([&] { return open.IsCompleted(); }));
    DailyBonusPopup* p = open.GetResult();
    p->SetInfo(day);
    return p;
  }
};

TEST_F(DailyBonus, ItIsDueMoreThanADayAfterTheStoredMidnight) {
  // The award day was 14 January: its midnight is stored.
  SetLocal(2025, 1, 14, 18, 30);
  DailyBonusService::UpdateLastDailyBonusDate();
  EXPECT_EQ(eng::Prefs().GetString("date_last_played"), "01/14/2025 00:00:00");
  const struct {
    const char* name;
    std::function<void()> at;
    bool due;
  } cases[] = {
      {"the same evening", [&] { SetLocal(2025, 1, 14, 23, 59, 59); }, false},
      {"24 hours exactly", [&] { SetLocal(2025, 1, 15, 0, 0, 0); }, false},
      {"just after", [&] { Advance(0.001); }, true},
      {"days later", [&] { SetLocal(2025, 3, 1); }, true},
  };
  for (const auto& c : cases) {
    c.at();
    EXPECT_EQ(DailyBonusService::IsAvailable(), c.due) << c.name;
    EXPECT_EQ(DailyBonusService::IsAvailableAndShownFirstTimeAlready(), c.due) << c.name;
  }
  // Never awarded yet: due, but not "shown once already".
  DailyBonusService::ClearKeys();
  EXPECT_FALSE(DailyBonusService::HasDailyBonusKey());
  EXPECT_TRUE(DailyBonusService::IsAvailable());
  EXPECT_FALSE(DailyBonusService::IsAvailableAndShownFirstTimeAlready());
  // A stored day that does not read counts as none.
  eng::Prefs().SetString("date_last_played", "yesterday");
  EXPECT_TRUE(DailyBonusService::IsAvailable());
}

// The wall clock's hours count: on the night the clocks go forward, 23 real hours reach the
// 24-hour boundary.
TEST_F(DailyBonus, ADaylightSavingNightMovesTheBoundaryByAnHour) {
  clock->SetZoneOffset(eng::TimeSpan(3600LL * eng::DateTime::kTicksPerSecond));
  SetLocal(2025, 3, 30, 0, 0);
  DailyBonusService::UpdateLastDailyBonusDate();
  AdvanceHours(23);
  clock->SetZoneOffset(eng::TimeSpan(2 * 3600LL * eng::DateTime::kTicksPerSecond));
  EXPECT_EQ(Now(), *eng::DateTime::FromParts(2025, 3, 31));
  EXPECT_FALSE(DailyBonusService::IsAvailable());
  Advance(1);
  EXPECT_TRUE(DailyBonusService::IsAvailable());
}

TEST_F(DailyBonus, TheCycleRunsSevenDaysRoundAndRound) {
  for (int expected : {1, 2, 3, 4, 5, 6, 0, 1}) {
    DailyBonusService::SetNextDailyBonusDay();
    EXPECT_EQ(DailyBonusService::GetDailyBonusDay(), expected);
  }
}

TEST_F(DailyBonus, ThePopupLightsTheDaysUpToTheCurrentOne) {
  for (int day : {0, 3, 6}) {
    DailyBonusPopup* p = Open(day);
    ASSERT_EQ(p->items.size(), 7u);
    for (int i = 0; i < 7; ++i) {
      DailyBonusWidget* w = p->items[static_cast<size_t>(i)].get();
      EXPECT_EQ(w->tickImage->gameObject()->activeSelf(), i <= day) << day << " " << i;
      EXPECT_EQ(w->bgImage->sprite(), i <= day ? w->activeBgSprite : w->inactiveBgSprite) << day << " " << i;
      EXPECT_EQ(w->amountText->text(), "x" + std::to_string(manager->gameConfig().dailyBonus[static_cast<size_t>(i)].amount));
    }
    EXPECT_EQ(p->currentType, manager->gameConfig().dailyBonus[static_cast<size_t>(day)].type);
    engine.RunSeconds(0.5);
    if (day == 3) Screenshot("daily-bonus.png");
    p->Close();
    engine.RunSeconds(0.7);
  }
}

TEST_F(DailyBonus, OnePressGrantsTheDaysRewardWithTheCyclesNextDay) {
  EditConfig([](GameConfiguration& g) { g.dailyBonus[2] = {DailyBonusType::Coins3, 100}; });
  StoredKeys::SetCoins(50);
  StoredKeys::DailyBonusDay.Set(2);
  DailyBonusPopup* p = Open(2);
  eng::Ref<DailyBonusPopup> ref(p);
  engine.RunSeconds(0.5);
  Click(p->gameObject(), "CollectButton");
  p->OnButtonPressed();  // a second press does nothing more
  ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() != nullptr; }));
  EXPECT_EQ(StoredKeys::Coins(), 150);
  EXPECT_EQ(StoredKeys::DailyBonusDay.Get(), 3) << "the next day is written with the grant";
  EXPECT_EQ(eng::Prefs().GetString("date_last_played"), "01/15/2025 00:00:00");
  EXPECT_FALSE(eng::Prefs().Store().HasPendingChanges());
  RewardPopup* reward = Shown<RewardPopup>();
  ASSERT_TRUE(WaitFor([&] { return reward->revealed(); }));
  reward->OnClick();
  ASSERT_TRUE(WaitFor([&] { return !ref; }));
  EXPECT_EQ(StoredKeys::Coins(), 150);
}

}  // namespace
