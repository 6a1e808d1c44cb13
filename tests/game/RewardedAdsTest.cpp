// Rewarded videos: the day's count (as stored text), its reset on a new day, and the popup that
// plays videos from the advertising service and grants the ladder's rewards one a video.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/services/AdProviders.h"
#include "engine/services/Ads.h"
#include "flow/RewardPopup.h"
#include "game/AdsLifecycleManager.h"
#include "game/RewardedAds.h"
#include "game/StoredKeys.h"

namespace {

using test::GameFixture;

// Every test starts from a running game with a ladder of three rewards, so a count of 3 means that
// the day's rewards are used up.
class RewardedAds : public GameFixture {
 protected:
  RewardedAds() {
    StartGame();
    EditConfig([](GameConfiguration& g) {
      // The amounts give the totals expected later: 25 coins, then a lollipop with the coins
      // unchanged, then 25 + 100 = 125 coins.
      g.rewardedAds = {{DailyBonusType::Coins1, 25}, {DailyBonusType::Lollipop, 1}, {DailyBonusType::Coins3, 100}};
    });
  }
  // Starts the advertising service on a network.
  void StartAds(std::unique_ptr<eng::AdProvider> provider) {
    // The network is set before Init, which starts the service on it. Ownership passes to the
    // service, so a test that wants to steer the network must take a raw pointer beforehand.
    eng::Services::Get().ads().SetProvider(std::move(provider));
    AdsLifecycleManager::instance->Init();
    engine.RunFrames(3);
  }
  // Goes through the map's button as a player would, and keeps the widget so that a test can check
  // later whether the button is still shown. The result is null if no popup appeared.
  RewardedAdsPopup* OpenFromTheButton() {
    widget = BuildRewardedAdButton(scene->canvas.get(), scene, {0, -700});
    engine.Frame();
    widget->ShowRewardedAd();
    EXPECT_TRUE(WaitFor([&] { return Shown<RewardedAdsPopup>() != nullptr; }));
    engine.RunFrames(3);
    return Shown<RewardedAdsPopup>();
  }
  // Grants one video: waits for the reward popup and closes it.
  void CloseRewardPopup() {
    // The wait is for the end of the reveal, because a tap before that only skips it and leaves
    // the popup open. A failed ASSERT here leaves this helper, not the test that called it.
    ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() && Shown<RewardPopup>()->revealed(); }));
    Shown<RewardPopup>()->OnClick();
    engine.RunSeconds(1.6);
  }

  RewardedAdWidget* widget = nullptr;
};

TEST_F(RewardedAds, TheDaysCountIsStoredAsDecimalTextAndAnythingElseReadsAsNone) {
  const struct {
    const char* stored;
    // The whole text must be a number that fits an int: "2x" is not read as 2, and 99999999999,
    // above the 32-bit limit of 2147483647, gives 0 and not a clamped value.
    int count;
  } cases[] = {{"2", 2}, {"", 0}, {"two", 0}, {"2x", 0}, {"99999999999", 0}};
  for (const auto& c : cases) {
    // Uses the key's literal name, so renaming the key, which would lose the counts already
    // stored, fails here.
    eng::Prefs().SetString("RewardedAdsCountKey", c.stored);
    EXPECT_EQ(RewardedAdsSystem::RewardedAdsCount(), c.count) << c.stored;
  }
  RewardedAdsSystem::SetRewardedAdsCount(3);
  EXPECT_EQ(eng::Prefs().GetString("RewardedAdsCountKey"), "3");
  EXPECT_FALSE(RewardedAdsSystem::IsAvailable());
}

TEST_F(RewardedAds, TheCountStartsAgainOnTheFirstRefreshOfANewDay) {
  RewardedAdsSystem::SetRewardedAdsCount(3);
  SetLocal(2025, 1, 14, 23, 59, 59);
  RewardedAdsSystem::SetRewardedAdsTime(Now());
  SetLocal(2025, 1, 14, 23, 59, 59);
  manager->UpdateOfferAndAdsLogic();
  EXPECT_EQ(RewardedAdsSystem::RewardedAdsCount(), 3) << "the same day";
  widget = BuildRewardedAdButton(scene->canvas.get(), scene, {0, 0});
  engine.Frame();
  EXPECT_FALSE(widget->button->activeSelf());
  // Only two seconds pass, but they cross midnight: the reset goes by the local calendar day and
  // not by 24 elapsed hours.
  SetLocal(2025, 1, 15, 0, 0, 1);
  manager->UpdateOfferAndAdsLogic();
  EXPECT_EQ(RewardedAdsSystem::RewardedAdsCount(), 0);
  // The reset also stores the new time. With the old one left in place, the next refresh would see
  // a new day again and wipe the videos watched since.
  EXPECT_EQ(RewardedAdsSystem::RewardedAdsTime(), Now());
  // No frame runs between the refresh and this check, so the refresh itself has to update the
  // button.
  EXPECT_TRUE(widget->button->activeSelf()) << "the map's button shows again";
  // No time stored: it reads as now, so nothing resets.
  RewardedAdsSystem::SetRewardedAdsCount(2);
  eng::Prefs().DeleteKey("RewardedAdsTimeKey");
  manager->UpdateOfferAndAdsLogic();
  EXPECT_EQ(RewardedAdsSystem::RewardedAdsCount(), 2);
}

TEST_F(RewardedAds, EachVideoGrantsTheNextRewardAndTheThirdClosesThePopupForTheDay) {
  StartAds(std::make_unique<eng::ScriptedAdProvider>(eng::ScriptedAdProvider::Mode::Instant));
  StoredKeys::SetCoins(0);
  RewardedAdsPopup* popup = OpenFromTheButton();
  ASSERT_NE(popup, nullptr);
  // The popup may be destroyed after the third video. The reference can be tested for that, the
  // raw pointer cannot.
  eng::Ref<RewardedAdsPopup> ref(popup);
  EXPECT_TRUE(popup->playAdsButton->activeSelf());
  EXPECT_FALSE(popup->loadingLabel->activeSelf());
  EXPECT_EQ(popup->progressText->text(), "3/3");
  engine.RunSeconds(0.5);
  Screenshot("rewarded-videos.png");

  const struct {
    int coins, lollipops;
    const char* left;
  } after[] = {{25, 0, "2/3"}, {25, 1, "1/3"}, {125, 1, nullptr}};
  for (int video = 0; video < 3; ++video) {
    ASSERT_TRUE(ref) << video;
    Click(popup->gameObject(), "PlayButton");
    ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() != nullptr; })) << video;
    EXPECT_EQ(RewardedAdsSystem::RewardedAdsCount(), video + 1) << "the count rises with its grant";
    EXPECT_EQ(StoredKeys::Coins(), after[video].coins);
    EXPECT_EQ(StoredKeys::Boosters(BoosterType::Lollipop), after[video].lollipops);
    // Count and reward are already saved while the reward popup is still open, so quitting at this
    // point loses neither.
    EXPECT_FALSE(eng::Prefs().Store().HasPendingChanges());
    const eng::AnalyticsLog::Event* complete = eng::AnalyticsLog::Get().Last("ad_complete");
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->Param("rewarded"), "True");
    EXPECT_EQ(complete->Param("network"), "LocalAds");
    EXPECT_EQ(complete->Param("from_place"), "MenuAdButton");
    CloseRewardPopup();
    if (after[video].left) {
      EXPECT_EQ(popup->progressText->text(), after[video].left);
      // A reward that was taken disappears from the ladder, while the last one stays until its own
      // video.
      EXPECT_FALSE(popup->rewards[static_cast<size_t>(video)]->activeSelf());
      EXPECT_TRUE(popup->rewards[2]->activeSelf());
      if (video == 0) Screenshot("rewarded-videos-one-watched.png");
    }
  }
  // The order matters: a popup already destroyed must not be asked whether it is closing.
  EXPECT_TRUE(!ref || ref->isClosing()) << "the third video closes the popup";
  EXPECT_FALSE(widget->button->activeSelf());
}

TEST_F(RewardedAds, WithoutAVideoThePopupWaitsAndALadderUsedUpPlaysNothing) {
  auto provider = std::make_unique<eng::ManualAdProvider>();
  // Taken before the move below, after which the unique_ptr is empty.
  eng::ManualAdProvider* network = provider.get();
  StartAds(std::move(provider));
  // One reward in the ladder and a count of 1 leave nothing to win, although the popup still opens
  // and loads a video.
  EditConfig([](GameConfiguration& g) { g.rewardedAds = {{DailyBonusType::Coins1, 25}}; });
  RewardedAdsSystem::SetRewardedAdsCount(1);
  RewardedAdsPopup* popup = OpenFromTheButton();
  EXPECT_FALSE(popup->playAdsButton->activeSelf());
  EXPECT_TRUE(popup->loadingLabel->activeSelf());
  network->Answer({eng::AdFormat::RewardedVideo, eng::AdAnswer::Kind::Loaded, {"rewarded_video", "manual", "one"}, {}, {}});
  engine.RunFrames(3);
  EXPECT_TRUE(popup->playAdsButton->activeSelf()) << "shown once the service has a video";
  EXPECT_FALSE(popup->loadingLabel->activeSelf());
  // Comparing the number of requests before and after shows that the call did not even reach the
  // network.
  const size_t asked = network->requests().size();
  popup->ShowAd();
  EXPECT_EQ(network->requests().size(), asked) << "the one reward of the day was taken";
}

TEST_F(RewardedAds, AVideoWatchedWithNoSceneOnScreenGrantsNothing) {
  // With its canvas inactive the scene no longer counts as on screen, so a reward could not be
  // shown.
  scene->canvas->SetActive(false);
  RewardedAdsPopup* popup = eng::GameObject::Create("Popup")->AddComponent<RewardedAdsPopup>();
  StoredKeys::SetCoins(0);
  eng::Task<void> handled = popup->RewardedVideoAdRewardedEventHandler();
  EXPECT_TRUE(handled.IsCompleted());
  EXPECT_EQ(StoredKeys::Coins(), 0);
  // The count stays as well, so the video does not use up a step of the ladder without paying for
  // it.
  EXPECT_EQ(RewardedAdsSystem::RewardedAdsCount(), 0);
  EXPECT_EQ(eng::AnalyticsLog::Get().Count("ad_complete"), 1) << "the watched video is still reported";
}

}  // namespace
