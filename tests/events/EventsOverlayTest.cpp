// Debug builds: the live events' overlay shows the season, the rush, the streak and the
// competition's standings, and runs the level map's share of the events.

#include <gtest/gtest.h>

#include "EventsFixture.h"
#include "TestSupport.h"
#include "events/CompetitionService.h"
#include "events/EventsDebugOverlay.h"

#ifndef NDEBUG
namespace {

class EventsOverlay : public test::EventsFixture {};

TEST_F(EventsOverlay, ShowsEveryEventsStateAndTheMapChecksEndASeason) {
  StoredKeys::SetNextLevel(14);
  StartEvents();
  rush->UpdateBonusRushState();
  rush->EarnProgress(3);
  pass->SetCurrentProgress(5);
  StoredKeys::SetWinStreakStep(2);
  CompetitionResponse record;
  record.PlayersCount = 3;
  record.Players = {{3, "rival", "Mila", "1", "1", 1, 0}, {1, CompetitionService::PlayerId(), "Player", "0", "0", 2, 1},
                    {0, "other", "Tom", "2", "3", 3, 2}};
  CompetitionService::UpdateCompetitionProgress(record);
  CompetitionService::SetCompetitionStarted();

  EventsDebugOverlay* overlay = Shown<EventsDebugOverlay>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->isOpen());
  Click(overlay->gameObject(), "EventsDebugTab");
  EXPECT_TRUE(overlay->isOpen());
  engine.RunFrames(40);
  const std::string text = test::TextOf(overlay->gameObject(), "State");
  EXPECT_NE(text.find("Season 1: 5 stars"), std::string::npos) << text;
  EXPECT_NE(text.find("Bonus rush: running, step 1/"), std::string::npos) << text;
  EXPECT_NE(text.find("earned 3"), std::string::npos) << text;
  EXPECT_NE(text.find("Win streak: stored step 2/3"), std::string::npos) << text;
  EXPECT_NE(text.find("2. Player 1/3  (you)"), std::string::npos) << text;
  const std::string shot = (test::OutputDir() / "events-overlay.png").string();
  EXPECT_TRUE(render.SaveScreenshot(shot));

  // A month later the map's checks end the season and pay its leftover through the reward popup.
  SetLocal(2025, 2, 3, 9, 0);
  eng::Task<void> checks = EventsDebugOverlay::RunMapChecks({});
  ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() != nullptr; }));
  CloseRewardPopup();
  ASSERT_TRUE(WaitFor([&] { return checks.IsCompleted(); }));
  EXPECT_EQ(pass->SeasonNumber.Value(), 2);
  EXPECT_EQ(rush->EarnedProgress.Value(), 0) << "the rush's earned amount was poured in";
}

}  // namespace
#endif
