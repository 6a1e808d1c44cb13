// The profile popups over a level: closing either of them leaves the level for the map; over the
// map they only close.

#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "game/UserProfile.h"

namespace {

using test::LevelFlow;

class ProfileOverALevel : public LevelFlow {};

TEST_F(ProfileOverALevel, ClosingEitherProfilePopupDuringALevelReturnsToTheMap) {
  for (const char* name : {"Popups/UserProfilePopup", "Popups/UserProfileEditPopup"}) {
    SCOPED_TRACE(name);
    Enter(3, 3);
    eng::Task<Popup*> open = Game()->OpenPopupAsync<Popup>(name);
    ASSERT_TRUE(WaitFor([&] { return open.IsCompleted(); }));
    open.GetResult()->Close();
    Settle(2);
    EXPECT_EQ(State(), "levels");
    // Over the map the popup only closes.
    BaseScene* map = nullptr;
    for (BaseScene* s : engine.scenes().FindObjectsOfType<BaseScene>())
      if (s != Game() && s->IsCanvasActive()) map = s;
    ASSERT_NE(map, nullptr);
    open = map->OpenPopupAsync<Popup>(name);
    ASSERT_TRUE(WaitFor([&] { return open.IsCompleted(); }));
    open.GetResult()->Close();
    Settle(2);
    EXPECT_EQ(State(), "levels");
    EXPECT_FALSE(StateManager::Instance->isSwitching());
  }
}

}  // namespace
