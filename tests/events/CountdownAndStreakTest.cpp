// The countdown texts in the five languages, and the win streak's pieces and steps at a level's
// start, win and loss.

#include <gtest/gtest.h>

#include "EventsFixture.h"
#include "events/CountdownText.h"
#include "events/WinStreak.h"

namespace {

using test::EventsFixture;

// Checks the countdown texts directly, then the season's time left and the win streak through a
// running live events object. The table cases build their spans with a small helper that folds
// days down to seconds into ticks. The fixture cases change the manual clock or a stored key, then
// read the answer back through the public calls. The language override outlives a single case, so
// the table test lifts it at its end.
eng::TimeSpan Span(int days, int hours, int minutes, int seconds = 0) {
  // The LL literal makes the whole sum 64-bit before the ticks are multiplied in. Span(1, 12, 0)
  // is 36 hours, so 129,600 seconds.
  return eng::TimeSpan((((days * 24LL + hours) * 60 + minutes) * 60 + seconds) * eng::DateTime::kTicksPerSecond);
}

// Whole days are named only above 24 hours: exactly one day still reads "24:00", and one second
// over two days reads "2 days". Leftover seconds are dropped, so 59 s gives "0:00". The Russian
// rows cover the three plural forms, with 11 taking the form of 5 while 21 takes that of 1.
TEST(CountdownText, DaysInTheDevicesLanguageAboveADayHoursAndMinutesBelow) {
  using eng::Language;
  const struct {
    Language lang;
    eng::TimeSpan left;
    const char* text;
  } cases[] = {
      {Language::English, Span(1, 12, 0), "1 day"},     {Language::English, Span(2, 0, 0, 1), "2 days"},
      {Language::English, Span(1, 0, 0), "24:00"},      {Language::English, Span(0, 23, 5), "23:05"},
      {Language::English, Span(0, 0, 47), "0:47"},      {Language::English, Span(0, 0, 0, 59), "0:00"},
      {Language::French, Span(1, 1, 0), "1 jour"},      {Language::French, Span(5, 0, 0), "5 jours"},
      {Language::German, Span(1, 1, 0), "1 tag"},       {Language::German, Span(3, 0, 0), "3 tage"},
      {Language::Spanish, Span(1, 1, 0), "1 día"},      {Language::Spanish, Span(6, 0, 0), "6 días"},
      {Language::Russian, Span(1, 12, 0), "1 день"},    {Language::Russian, Span(2, 0, 1), "2 дня"},
      {Language::Russian, Span(5, 0, 1), "5 дней"},     {Language::Russian, Span(11, 0, 1), "11 дней"},
      {Language::Russian, Span(21, 0, 1), "21 день"},   {Language::Russian, Span(22, 0, 1), "22 дня"},
      {Language::Russian, Span(23, 0, 1), "23 дня"},    {Language::Russian, Span(25, 0, 1), "25 дней"},
      {Language::Russian, Span(0, 9, 3), "9:03"},
  };
  for (const auto& c : cases) {
    eng::OverrideSystemLanguage(c.lang);
    EXPECT_EQ(events::CountdownText(c.left), c.text) << eng::LanguageCode(c.lang);
  }
  // Without this the last case's Russian would stay in force for tests run later in the same
  // process.
  eng::OverrideSystemLanguage(std::nullopt);
}

class SeasonTimeLeft : public EventsFixture {};

TEST_F(SeasonTimeLeft, CountsDownToTheSeasonsEndAndIsEmptyOnceItHasPassed) {
  StoredKeys::SetNextLevel(30);
  StartEvents();
  ASSERT_TRUE(pass->IsSeasonStarted());  // 15 January, 10:00: the season ends on 1 February
  // From 15 January 10:00 to midnight on 1 February are 16 days and 14 hours; the hours are cut
  // off, not rounded up.
  EXPECT_EQ(events::SeasonTimeLeftText(), "16 days");
  SetLocal(2025, 1, 31, 23, 15);
  EXPECT_EQ(events::SeasonTimeLeftText(), "0:45");
  // One second past the end gives an empty text, not "0:00".
  SetLocal(2025, 2, 1, 0, 0, 1);
  EXPECT_EQ(events::SeasonTimeLeftText(), "");
}

class WinStreakRules : public EventsFixture {
 protected:
  // The three items hold one, two and three entries, so the number of pieces tells which item was
  // read. The amount 5 in the second would show up if amounts were counted as pieces.
  void Start() {
    StartEvents([](GameConfiguration& c) {
      c.winStreakStartLevel = 10;
      c.WinStreakItems.resize(3);
      c.WinStreakItems[0].Rewards = {{DailyBonusType::LineBonus, 1}};
      c.WinStreakItems[1].Rewards = {{DailyBonusType::LineBonus, 5}, {DailyBonusType::LineBonus, 1}};
      c.WinStreakItems[2].Rewards = {{DailyBonusType::BombBonus, 1}, {DailyBonusType::Coins1, 3}, {DailyBonusType::ColorBombBonus, 2}};
    });
  }
};

TEST_F(WinStreakRules, EachRewardEntryIsOnePieceWhateverItsAmountAndAStepBeyondTheItemsIsTheLast) {
  Start();
  using T = DailyBonusType;
  const struct {
    int stored;
    std::vector<T> pieces;
  } cases[] = {{0, {}},
               {1, {T::LineBonus}},
               {2, {T::LineBonus, T::LineBonus}},
               {3, {T::BombBonus, T::Coins1, T::ColorBombBonus}},
               {7, {T::BombBonus, T::Coins1, T::ColorBombBonus}},
               {-2, {}}};
  for (const auto& c : cases) {
    StoredKeys::SetWinStreakStep(c.stored);
    EXPECT_EQ(ILiveEvents::Get()->WinStreakPieces(), c.pieces) << c.stored;
  }
  // The level start takes the clamped step and clears the stored one.
  StoredKeys::SetWinStreakStep(7);
  manager->SetupWinStreakForLevel();
  EXPECT_EQ(manager->runtimeWinStreakStep(), 3);
  EXPECT_EQ(StoredKeys::WinStreakStep(), 0);
  // The false stands for a win here. The runtime step is already 3 of 3, so 3 is written back to
  // the store, not 4.
  manager->UpdateWinStreakStep(false);
  EXPECT_EQ(StoredKeys::WinStreakStep(), 3) << "at the last step a win keeps it there";
}

}  // namespace
