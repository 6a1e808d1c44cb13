// Tooltips (one open at a time, a wait that ends with its tooltip, the slots and icons of the
// reward tooltips), the link button and the debug tools.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/services/Links.h"
#include "game/Screens.h"
#include "game/SmallPopups.h"
#include "game/StoredKeys.h"
#include "game/Tooltips.h"

namespace {

using test::GameFixture;

class Tips : public GameFixture {
 protected:
  // Puts a copy of the named template under the scene's canvas and runs one frame before handing
  // out its component. The pointer does not own anything and must not be used once the object is
  // destroyed.
  template <class T>
  T* Make(const char* name) {
    eng::GameObject* go = engine.templates().Instantiate(name, scene->canvas.get());
    engine.RunFrames(1);
    return go->GetComponent<T>();
  }
};

TEST_F(Tips, ANewTooltipHidesTheShownOneAndTheOldWaitOnlyHidesAHiddenPanel) {
  auto* a = Make<TooltipReward>("Tooltips/TooltipReward");
  auto* b = Make<TooltipReward>("Tooltips/TooltipReward");
  EXPECT_FALSE(a->tooltipContent->activeSelf());
  // The waits are in milliseconds. With a shown at 0 s and b at 0.3 s, a's wait ends at 1.0 s and
  // b's at 2.3 s; the checks fall at 1.2 s and 2.4 s, just after each.
  eng::Task<void> waitA = a->ShowTooltip(1000);
  EXPECT_TRUE(a->tooltipContent->activeSelf());
  engine.RunSeconds(0.3);
  eng::Task<void> waitB = b->ShowTooltip(2000);
  EXPECT_FALSE(a->tooltipContent->activeSelf());
  EXPECT_TRUE(b->tooltipContent->activeSelf());
  engine.RunSeconds(0.9);
  EXPECT_TRUE(waitA.IsCompleted());
  // The wait of a has run out by now, and its ending must not close b, which took its place.
  EXPECT_TRUE(b->tooltipContent->activeSelf());
  EXPECT_FALSE(a->tooltipContent->activeSelf());
  engine.RunSeconds(1.2);
  EXPECT_TRUE(waitB.IsCompleted());
  EXPECT_FALSE(b->tooltipContent->activeSelf());
  // A tooltip that goes during its wait ends it without failing.
  eng::Task<void> waitGone = a->ShowTooltip(1000);
  eng::GameObject::Destroy(a->gameObject());
  // A tenth of a second is far short of the 1000 ms asked for, so only the destruction can have
  // ended the wait.
  engine.RunSeconds(0.1);
  EXPECT_TRUE(waitGone.IsCompleted());
}

TEST_F(Tips, TheRewardTooltipsFillTheirSlotsAndIconsFromTheRewards) {
  auto* fixed = Make<TooltipReward>("Tooltips/TooltipReward");
  ASSERT_EQ(fixed->rewardTooltipIcons.size(), 4u);
  // Two rewards take slots 0 and 1 of the four fixed ones, and the slots left over are hidden. The
  // callback turns each reward type into the name of its sprite.
  fixed->SetInfo({{DailyBonusType::Bomb, 2}, {DailyBonusType::Coins3, 150}},
                 [](DailyBonusType t) { return t == DailyBonusType::Bomb ? std::string("Gem/RedCandyWrapped") : "Economy/Coin"; });
  EXPECT_TRUE(fixed->rewardTooltipIcons[1]->gameObject()->activeSelf());
  EXPECT_FALSE(fixed->rewardTooltipIcons[2]->gameObject()->activeSelf());
  EXPECT_FALSE(fixed->rewardTooltipIcons[3]->gameObject()->activeSelf());
  EXPECT_EQ(fixed->rewardTooltipText[1]->text(), "150");

  auto* dynamic = Make<TooltipDynamicReward>("Tooltips/TooltipDynamicReward");
  EXPECT_EQ(dynamic->GetRewardSprite(DailyBonusType::Coins3), dynamic->coinsIcon);
  EXPECT_EQ(dynamic->GetRewardSprite(DailyBonusType::ColorBombBonus), dynamic->colorBombIcon);
  // Lives gets the same icon as the coins.
  EXPECT_EQ(dynamic->GetRewardSprite(DailyBonusType::Lives), dynamic->coinsIcon);
  dynamic->SetInfo({{DailyBonusType::LineBonus, 1}, {DailyBonusType::Cross, 3}});
  // The list holds only clones, one for each reward, while the template they are copied from stays
  // hidden. It grows from 0 to 2 here and to 3 after the next call.
  ASSERT_EQ(dynamic->rewardTooltipIcons.size(), 2u);
  EXPECT_EQ(dynamic->rewardTooltipIcons[1]->Amount->text(), "3");
  EXPECT_FALSE(dynamic->rewardIconTemplate->gameObject()->activeSelf());
  dynamic->SetInfo({{DailyBonusType::Bomb, 5}});
  EXPECT_EQ(dynamic->rewardTooltipIcons.size(), 3u) << "a second call adds its clones after the first ones";
  // Nothing waits for this tooltip, so its task is let go. The picture is taken 0.2 s into the 3 s
  // it stays open.
  dynamic->ShowTooltip(3000).Forget();
  engine.RunSeconds(0.2);
  Screenshot("tooltip.png");
}

TEST_F(Tips, TheLinkButtonOpensItsLinkAndTheLevelCheatMovesTheProgress) {
  auto recording = std::make_unique<eng::RecordingLinks>();
  // The plain pointer is taken before the move, because afterwards the services own the recorder
  // and the unique_ptr here is empty.
  eng::RecordingLinks* links = recording.get();
  eng::Services::Get().SetLinks(std::move(recording));
  auto* button = scene->canvas->AddComponent<OpenLinkButton>();
  button->androidUrl = "https://example.org/other-game";
  button->OnButtonPressed();
  EXPECT_EQ(links->opened(), (std::vector<std::string>{"https://example.org/other-game"}));
  const eng::Rect safe = CustomScreen::safeArea();
  EXPECT_EQ(safe, (eng::Rect{0, 0, 540, 960}));
#ifndef NDEBUG
  // Counts the refreshes asked of it. The test never hands it to the cheat, which has to reach it
  // through ILevelList.
  struct Buttons : eng::Component, ILevelList {
    void UpdateLevelButtons() override { ++refreshes; }
    int refreshes = 0;
  };
  auto* list = scene->canvas->AddComponent<Buttons>();
  StoredKeys::SetNextLevel(10);
  eng::GameObject* panel = debug_tools::BuildMapDebugPanel(scene->canvas.get());
  ASSERT_NE(panel, nullptr);
  engine.RunFrames(1);
  // The argument true makes the search include inactive objects; the tool starts hidden and would
  // otherwise be missed.
  auto* cheat = panel->GetComponentInChildren<ProgressCheatHelper>(true);
  ASSERT_NE(cheat, nullptr);
  EXPECT_FALSE(cheat->gameObject()->activeSelf()) << "the tool starts hidden";
  // The argument is a step and not a target level: 10 - 3 gives 7, and the level list is refreshed
  // once for the change.
  cheat->ChangeCurrentLevel(-3);
  EXPECT_EQ(StoredKeys::NextLevel(), 7);
  EXPECT_EQ(list->refreshes, 1);
#endif
}

}  // namespace
