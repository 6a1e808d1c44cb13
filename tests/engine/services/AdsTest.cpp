/*
 * Drives the ad service through scripted, manual and on-screen card providers and compares the
 * exact sequence of events it raises with expected lists. The fixture turns each signal into a
 * short line of text; a test makes a call, runs frames so that the provider's answers are
 * delivered, then takes the lines gathered so far. Taking them empties the list, so a check covers
 * only what happened since the last one. A provider is set before Init, and an initialized service
 * starts a newly set provider by itself.
 */
#include "engine/services/Ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/services/AdProviders.h"
#include "engine/services/Advertising.h"
#include "engine/services/ServicesFixture.h"

namespace {

using namespace eng;
using eng::test::ServicesFixture;

// Records every event of the layer in order, with the thread it arrived on.
class AdsTest : public ServicesFixture {
 protected:
  // Each handler keeps its own copy of note, which holds nothing but the this pointer, so it stays
  // usable after the constructor returns and writes into this fixture. Members are initialized
  // before this body runs, so mainThread is already set when a handler compares against it.
  // Failure lines include the numeric code, so an expected text such as "interstitial load failed
  // 509" checks the code too.
  AdsTest() {
    auto note = [this](std::string what) {
      if (std::this_thread::get_id() != mainThread) offThread = true;
      events.push_back(std::move(what));
    };
    subs.push_back(ads.interstitialReady.Subscribe([note](const AdInfo&) { note("interstitial ready"); }));
    subs.push_back(ads.interstitialLoadFailed.Subscribe(
        [note](const AdError& e) { note("interstitial load failed " + std::to_string(e.code)); }));
    subs.push_back(ads.interstitialShowSucceeded.Subscribe([note](const AdInfo&) { note("interstitial shown"); }));
    subs.push_back(ads.interstitialShowFailed.Subscribe(
        [note](const AdError& e) { note("interstitial show failed " + std::to_string(e.code)); }));
    subs.push_back(ads.interstitialClosed.Subscribe([note](const AdInfo&) { note("interstitial closed"); }));
    subs.push_back(ads.rewardedAvailable.Subscribe([note](const AdInfo&) { note("rewarded available"); }));
    subs.push_back(ads.rewardedUnavailable.Subscribe([note](const Unit&) { note("rewarded unavailable"); }));
    subs.push_back(ads.rewardedShown.Subscribe([note](const AdInfo&) { note("rewarded shown"); }));
    subs.push_back(ads.rewardedShowFailed.Subscribe(
        [note](const AdError& e) { note("rewarded show failed " + std::to_string(e.code)); }));
    subs.push_back(ads.rewarded.Subscribe(
        [note](const RewardedEvent& e) { note("rewarded " + e.placement.name); }));
    subs.push_back(ads.rewardedClosed.Subscribe([note](const AdInfo&) { note("rewarded closed"); }));
    // A show may come without impression data. It gets a text of its own, so a test can tell
    // missing data from an event that never came.
    subs.push_back(ads.impressionSucceeded.Subscribe([note](const std::optional<ImpressionData>& d) {
      note(d ? "impression " + d->adNetwork : "impression without data");
    }));
  }

  // Init requests a rewarded video on its own when that format is listed, so the first frames
  // after Start can bring a rewarded event that no call in the test asked for.
  void Start(std::unique_ptr<AdProvider> provider) {
    ads.SetProvider(std::move(provider));
    ads.Init("app-key", {AdFormat::RewardedVideo, AdFormat::Interstitial});
  }
  std::vector<std::string> Take() {
    // A moved-from vector holds unspecified contents, so the clear is what guarantees that the
    // next check starts from an empty list.
    auto out = std::move(events);
    events.clear();
    return out;
  }

  // Bound once, to the service that exists when the fixture is built. After services.Shutdown() a
  // test has to call services.ads() again instead of using this reference.
  Ads& ads = services.ads();
  std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::string> events;
  // Not reset by Take, so one event on the wrong thread anywhere in a test still shows in a check
  // at its end.
  bool offThread = false;
  std::vector<Subscription> subs;
};

using Events = std::vector<std::string>;

// Runs the modes one after another on the same service, so it also covers replacing the provider
// of a service that is already running.
TEST_F(AdsTest, EachProviderModeGivesItsEvents) {
  struct Case {
    const char* mode;
    Events start, load, showInterstitial, showRewarded;
  };
  // The lists hold the events in order. After a video closes, or fails to show with 520, a last
  // "rewarded available" appears because the service loads the next video unasked. With "none"
  // there was no video to use up, so the show fails with 521 and nothing follows.
  const Case cases[] = {
      {"instant",
       {"rewarded available"},
       {"interstitial ready"},
       {"interstitial shown", "impression instant", "interstitial closed"},
       {"rewarded shown", "impression instant", "rewarded DefaultRewardedVideo", "rewarded closed",
        "rewarded available"}},
      {"none",
       {"rewarded unavailable"},
       {"interstitial load failed 509"},
       {"interstitial show failed 521"},
       {"rewarded show failed 521"}},
      {"fail",
       {"rewarded available"},
       {"interstitial ready"},
       {"interstitial show failed 520"},
       {"rewarded show failed 520", "rewarded available"}},
  };
  for (const Case& c : cases) {
    ads.SetProvider(MakeAdProvider(c.mode));
    // Only the first pass needs Init. In later passes SetProvider alone must start the new
    // provider and load its video, which is what the start list then checks.
    if (!ads.initialized()) ads.Init("app-key", {AdFormat::RewardedVideo, AdFormat::Interstitial});
    engine.RunFrames(2);
    EXPECT_EQ(Take(), c.start) << c.mode;
    ads.LoadInterstitial();
    engine.RunFrames(2);
    EXPECT_EQ(Take(), c.load) << c.mode;
    // The expected value comes from the load list: true for "instant" and "fail", false for
    // "none".
    EXPECT_EQ(ads.IsInterstitialReady(), c.load == Events{"interstitial ready"}) << c.mode;
    ads.ShowInterstitial();
    // Take has just emptied the list, so a line here could only come from a handler run inside
    // ShowInterstitial.
    EXPECT_TRUE(events.empty()) << "nothing arrives inside the call";
    engine.RunFrames(3);
    EXPECT_EQ(Take(), c.showInterstitial) << c.mode;
    EXPECT_FALSE(ads.IsInterstitialReady()) << "a shown interstitial is used up";
    ads.ShowRewardedVideo();
    engine.RunFrames(3);
    EXPECT_EQ(Take(), c.showRewarded) << c.mode;
  }
  EXPECT_FALSE(offThread);
}

TEST_F(AdsTest, AProviderThatNeverAnswersFailsAfterThirtySeconds) {
  Start(std::make_unique<ScriptedAdProvider>(ScriptedAdProvider::Mode::Silent));
  ads.LoadInterstitial();
  // 29.5 s stays below the limit and one more second makes 30.5 s, past it. The half second on
  // either side keeps the check independent of exactly which frame the limit falls on. Both the
  // video requested by Init and the interstitial then fail, in the order they were requested.
  engine.RunSeconds(29.5);
  EXPECT_TRUE(Take().empty());
  engine.RunSeconds(1);
  EXPECT_EQ(Take(), (Events{"rewarded unavailable", "interstitial load failed 1001"}));

  // A show that gets no answer ends the same way.
  auto manual = std::make_unique<ManualAdProvider>();
  // Taken before the pointer is moved into the service. Moving a unique_ptr leaves the object
  // where it is, so the reference holds for as long as the service keeps this provider.
  ManualAdProvider& provider = *manual;
  ads.SetProvider(std::move(manual));
  engine.RunFrames(1);
  // Answers the video request that the service made by itself when the new provider was set.
  provider.Answer({AdFormat::RewardedVideo, AdAnswer::Kind::Loaded, {}, {}, {}});
  engine.RunFrames(1);
  EXPECT_EQ(Take(), (Events{"rewarded available"}));
  ads.ShowRewardedVideo("MenuVideo");
  engine.RunSeconds(30.5);
  EXPECT_EQ(Take(), (Events{"rewarded show failed 1001"}));
  // The answer that comes too late is dropped: no reward for a video that counted as failed.
  provider.Answer({AdFormat::RewardedVideo, AdAnswer::Kind::Shown, {}, {}, {}});
  provider.Answer({AdFormat::RewardedVideo, AdAnswer::Kind::Rewarded, {}, {}, {}});
  engine.RunFrames(2);
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(ads.isShowing());
}

// A limit counted from the engine's start would already have passed after the 45 s here, and the
// load would fail at once. Counted from the request, nothing has failed at 29.5 s and exactly one
// failure has come at 30.5 s.
TEST_F(AdsTest, TheThirtySecondsCountFromTheRequestWhenTheServiceIsMadeLate) {
  services.Shutdown();
  engine.RunSeconds(45);
  Ads& late = services.ads();
  late.SetProvider(std::make_unique<ScriptedAdProvider>(ScriptedAdProvider::Mode::Silent));
  late.Init("app-key", {AdFormat::Interstitial});
  int failed = 0;
  // The fixture's handlers were subscribed to the service that was shut down, so the new one needs
  // its own subscription.
  auto sub = late.interstitialLoadFailed.Subscribe([&](const AdError&) { ++failed; });
  late.LoadInterstitial();
  engine.RunSeconds(29.5);
  EXPECT_EQ(failed, 0);
  engine.RunSeconds(1);
  EXPECT_EQ(failed, 1);
}

TEST_F(AdsTest, AnswersFromAnotherThreadArriveOnTheMainThreadAtTheFrame) {
  auto manual = std::make_unique<ManualAdProvider>();
  ManualAdProvider& provider = *manual;
  Start(std::move(manual));
  ads.LoadInterstitial();
  // Init's own video request comes first and the explicit interstitial load second.
  const auto requests = provider.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].format, AdFormat::RewardedVideo);
  EXPECT_EQ(requests[1].format, AdFormat::Interstitial);
  EXPECT_FALSE(requests[1].show);

  std::thread network([&provider] {
    provider.Answer({AdFormat::Interstitial, AdAnswer::Kind::Loaded, {}, {}, {}});
    // A rewarded load failure reaches subscribers as "rewarded unavailable", without its code.
    provider.Answer({AdFormat::RewardedVideo, AdAnswer::Kind::LoadFailed, {}, {AdError::kNoFill, "none"}, {}});
  });
  // Joining first means both answers have been handed over before the checks. The empty list
  // therefore shows that they wait for a frame, not that they are still on their way.
  network.join();
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(ads.IsInterstitialReady());
  engine.Frame();
  // Events follow the order of the answers, not of the requests: the interstitial was requested
  // second but answered first.
  EXPECT_EQ(Take(), (Events{"interstitial ready", "rewarded unavailable"}));
  EXPECT_TRUE(ads.IsInterstitialReady());
  EXPECT_FALSE(offThread);

  std::thread show([&provider] {
    provider.Answer({AdFormat::Interstitial, AdAnswer::Kind::Shown, {}, {}, std::nullopt});
    provider.Answer({AdFormat::Interstitial, AdAnswer::Kind::Closed, {}, {}, {}});
  });
  ads.ShowInterstitial("LevelEnd");
  // The join comes before the frame, so whichever thread ran first, the show request and both of
  // its answers are in when the frame delivers them.
  show.join();
  engine.Frame();
  // The network's answers raced the request; the show they answer was already asked for.
  EXPECT_EQ(Take(), (Events{"interstitial shown", "impression without data", "interstitial closed"}));
  EXPECT_EQ(provider.requests().back().placement.name, "LevelEnd");
  EXPECT_FALSE(offThread);
}

TEST_F(AdsTest, NothingLoadsBeforeTheStartOrWithoutAnAppKey) {
  auto manual = std::make_unique<ManualAdProvider>();
  ManualAdProvider& provider = *manual;
  ads.SetProvider(std::move(manual));
  ads.LoadInterstitial();
  ads.ShowRewardedVideo();
  engine.RunFrames(2);
  // Calls made too early are not swallowed: each one fails with 508, delivered at a frame like any
  // other answer.
  EXPECT_EQ(Take(), (Events{"interstitial load failed 508", "rewarded show failed 508"}));
  log::LogCapture log;
  ads.Init("", {AdFormat::RewardedVideo});
  // A refused Init leaves the service uninitialized, which is why the second Init below, with a
  // key, still takes effect.
  EXPECT_FALSE(ads.initialized());
  EXPECT_TRUE(log.Contains("no app key"));
  EXPECT_TRUE(provider.requests().empty());
  ads.Init("key-1", {AdFormat::Interstitial});
  EXPECT_TRUE(ads.initialized());
  EXPECT_EQ(provider.appKey, "key-1");
  EXPECT_TRUE(provider.requests().empty()) << "no rewarded unit: no rewarded video loads";
}

// The card stays up until it is closed, so the two later shows meet an ad on screen. Both are
// refused with 522 rather than the 521 of a missing ad, and the first ad is not disturbed.
TEST_F(AdsTest, ShowingNeedsAReadyAdAndOneAtATime) {
  Start(MakeAdProvider("card"));
  ads.LoadInterstitial();
  engine.RunFrames(2);
  // Drops the load events so that the next check sees only the shows.
  Take();
  ads.ShowInterstitial();
  ads.ShowRewardedVideo();
  ads.ShowInterstitial();
  engine.RunFrames(2);
  EXPECT_EQ(Take(), (Events{"interstitial shown", "impression AdCard", "rewarded show failed 522",
                            "interstitial show failed 522"}));
  ads.LoadInterstitial();  // loading while one is on screen is fine
  engine.RunFrames(2);
  EXPECT_EQ(Take(), (Events{"interstitial ready"}));
}

TEST_F(AdsTest, ConsentFlagsAndIdsPassAsSetAndIdsAreNeverLogged) {
  auto manual = std::make_unique<ManualAdProvider>();
  ManualAdProvider& provider = *manual;
  ads.SetProvider(std::move(manual));
  log::LogCapture log;
  ads.SetConsent(false);
  ads.SetMetaData("do_not_sell", "true");
  ads.SetMetaData("is_child_directed", "false");
  const std::string secret = "38400000-8cf0-11bd-b23e-10b96e40000d";
  ads.SetDeviceAdvertisingId({secret, true, ""});
  // The optional separates "no answer yet" from an answer whose id is empty. The answer comes at
  // the next frame, not inside the request.
  std::optional<AdvertisingId> answered;
  ads.RequestAdvertisingIdentifier([&](const AdvertisingId& id) { answered = id; });
  EXPECT_FALSE(answered);
  engine.Frame();
  ASSERT_TRUE(answered);
  EXPECT_EQ(answered->id, secret);
  EXPECT_TRUE(answered->trackingEnabled);
  ads.SetUserId(answered->id);
  ads.Init("key", {AdFormat::RewardedVideo, AdFormat::Interstitial});
  ads.ValidateIntegration();

  EXPECT_EQ(provider.consent, false);
  EXPECT_EQ(provider.metaData, (std::vector<std::pair<std::string, std::string>>{{"do_not_sell", "true"},
                                                                                  {"is_child_directed", "false"}}));
  EXPECT_EQ(provider.userId, secret);
  EXPECT_EQ(ads.metaData("do_not_sell"), "true");
  // The capture began before the id was set, so this covers the lines logged by setting it, by
  // Init and by ValidateIntegration.
  for (const std::string& line : log.lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
  EXPECT_TRUE(log.Contains("consent refused"));

  // A new provider gets what was set.
  auto next = std::make_unique<ManualAdProvider>();
  ManualAdProvider& second = *next;
  ads.SetProvider(std::move(next));
  // No frame runs between SetProvider and these checks: consent, user id and app key are handed
  // over inside the call.
  EXPECT_EQ(second.consent, false);
  EXPECT_EQ(second.userId, secret);
  EXPECT_EQ(second.appKey, "key");
  ads.SetPaused(true);
  EXPECT_TRUE(second.paused);

  // Without a test's answer this machine has no identifier and tracking off.
  services.Shutdown();
  std::optional<AdvertisingId> none;
  services.ads().RequestAdvertisingIdentifier([&](const AdvertisingId& id) { none = id; });
  engine.Frame();
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->trackingEnabled);
}

TEST_F(AdsTest, TheCardCountsDownThenClosesAndARewardedVideoRewardsOnClose) {
  Start(MakeAdProvider("card"));
  // The cast is valid only because Start has just installed the "card" provider; with another mode
  // it would be undefined behaviour.
  auto& card = static_cast<CardAdProvider&>(ads.provider());
  engine.RunFrames(2);
  EXPECT_EQ(Take(), (Events{"rewarded available"}));
  ads.ShowRewardedVideo("MenuVideo");
  engine.RunFrames(2);
  EXPECT_EQ(Take(), (Events{"rewarded shown", "impression AdCard"}));
  GameObject* shown = card.card();
  ASSERT_NE(shown, nullptr);
  GameObject* close = Find(shown, "Close");
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(close->activeSelf()) << "no way out during the countdown";
  engine.RunSeconds(2);
  Screenshot("ad_card_countdown.png");
  // A press during the countdown does nothing (the cover takes it).
  input.InjectClick({270, 200});
  // Two seconds have already run, so this takes the total to 0.1 s past the countdown. The empty
  // list afterwards also proves that the click above closed nothing.
  engine.RunSeconds(CardAdProvider::kCountdownSeconds - 2 + 0.1);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(close->activeSelf());

  const Bitmap b = LoadPng(Screenshot("ad_card_rewarded.png"));
  // A point near the corner is dark only if the card reaches the edges. The sum of the three
  // channels runs from 0 to 3, so 0.5 leaves room for a dark tint.
  const Color corner = b.At(5, 5);
  EXPECT_LT(corner.r + corner.g + corner.b, 0.5f) << "the card covers the whole screen";
  Click(shown, "Close");
  engine.RunFrames(2);
  // The reward is given when the card is closed by its button, and it comes before the closed
  // event.
  EXPECT_EQ(Take(), (Events{"rewarded MenuVideo", "rewarded closed", "rewarded available"}));
  EXPECT_EQ(card.card(), nullptr);

  // An interstitial closes without a reward; a card destroyed by something else closes too.
  ads.LoadInterstitial();
  engine.RunFrames(2);
  ads.ShowInterstitial();
  engine.RunSeconds(CardAdProvider::kCountdownSeconds + 0.1);
  Click(card.card(), "Close");
  engine.RunFrames(2);
  EXPECT_EQ(Take(), (Events{"interstitial ready", "interstitial shown", "impression AdCard", "interstitial closed"}));
  ads.ShowRewardedVideo();
  engine.RunFrames(2);
  GameObject::Destroy(card.card());
  engine.RunFrames(2);
  // Compared with the list after pressing Close, only the reward is missing: losing the card ends
  // the show, so the service does not stay stuck in it, but earns nothing.
  EXPECT_EQ(Take(), (Events{"rewarded shown", "impression AdCard", "rewarded closed", "rewarded available"}));
}

TEST_F(AdsTest, TheBoardsCallsReachTheService) {
  Start(MakeAdProvider("instant"));
  engine.RunFrames(2);
  // The counts are static and outlive a single test, so they are cleared before the exact values
  // below are compared.
  Advertising::ResetCounts();
  EXPECT_TRUE(Advertising::IsRewardedVideoAvailable());
  Advertising::LoadInterstitial();
  engine.RunFrames(2);
  EXPECT_TRUE(ads.IsInterstitialReady());
  EXPECT_EQ(Advertising::interstitialLoads(), 1);
  EXPECT_EQ(Advertising::rewardedQueries(), 1);
}

}  // namespace
