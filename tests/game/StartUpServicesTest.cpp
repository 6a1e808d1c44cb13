// The start-up of the services the game manager stands beside: the advertising service (once, with
// the configured key and the player's own consent), its impressions and interstitial readiness,
// and the cloud sign-in (anonymous unless someone is signed in, the Apple path refused here).

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/Log.h"
#include "engine/services/AdProviders.h"
#include "engine/services/Ads.h"
#include "engine/services/Cloud.h"
#include "game/AdsLifecycleManager.h"
#include "game/CloudServiceManager.h"
#include "game/ProfileManager.h"
#include "game/StoredKeys.h"

namespace {

using test::GameFixture;

// Puts in a network that answers only when a test tells it to. The game is not started here, so a
// test can first set the player's choice or the device's identifier, which are read during the
// start.
class AdsStartUp : public GameFixture {
 protected:
  AdsStartUp() {
    auto p = std::make_unique<eng::ManualAdProvider>();
    // The service owns the network after the next line; this pointer is for reading and answering
    // only and must be renewed whenever the provider is replaced.
    network = p.get();
    eng::Services::Get().ads().SetProvider(std::move(p));
  }
  eng::Ads& ads() { return eng::Services::Get().ads(); }
  eng::ManualAdProvider* network = nullptr;
};

TEST_F(AdsStartUp, TheServiceStartsOnceWithTheConfiguredKeyAndTheTwoUnits) {
  StartGame();
  AdsLifecycleManager* lifecycle = AdsLifecycleManager::instance.get();
  // Two calls and one announcement give three chances to start, and the single load counted below
  // shows that only one was taken.
  lifecycle->Init();
  lifecycle->Init();
  manager->configLoaded.Invoke();
  EXPECT_TRUE(ads().initialized());
  EXPECT_EQ(lifecycle->appKey, manager->gameConfig().mediationGameIdAndroid.value());
  EXPECT_EQ(network->appKey, lifecycle->appKey);
  EXPECT_FALSE(lifecycle->appKey.empty()) << "the shipped configuration has a key, or no advertisement starts";
  engine.RunFrames(2);
  int loads = 0;
  // A request that is not a show is a load; each match adds 1 to the sum.
  for (const auto& r : network->requests()) loads += !r.show && r.format == eng::AdFormat::RewardedVideo;
  EXPECT_EQ(loads, 1) << "started once: one rewarded video asked for";
}

TEST_F(AdsStartUp, WithoutAKeyItWaitsForTheConfigurationAnnouncementAndRunsOnce) {
  // The cloud start-up has not ended: the configuration is not announced yet.
  StartGame();
  // The key is emptied after the game starts but before Init, so Init finds nothing to start with.
  EditConfig([](GameConfiguration& g) { g.mediationGameIdAndroid = ""; });
  AdsLifecycleManager* lifecycle = AdsLifecycleManager::instance.get();
  lifecycle->Init();
  EXPECT_FALSE(lifecycle->started());
  // The key is read when the configuration is announced, not kept from Init, so the value set here
  // is the one that reaches the network. The second announcement must change nothing.
  EditConfig([](GameConfiguration& g) { g.mediationGameIdAndroid = "late-key"; });
  manager->configLoaded.Invoke();
  manager->configLoaded.Invoke();
  EXPECT_TRUE(lifecycle->started());
  EXPECT_EQ(network->appKey, "late-key");
}

TEST_F(AdsStartUp, ThePlayersRecordedChoiceReachesTheNetwork) {
  // The recorded agreement drives two values in opposite directions: with it consent is true and
  // do_not_sell is "false", and without it both turn round. The child mark is "false" either way.
  const struct {
    bool agreed;
    bool consent;
    const char* doNotSell;
  } cases[] = {{true, true, "false"}, {false, false, "true"}};
  for (const auto& c : cases) {
    // Clears the agreement left by the round before, which would otherwise turn the second case
    // into the first.
    eng::Prefs().DeleteAll();
    if (c.agreed) eng::Prefs().SetInt("AgreeWithPrivacyPolicy", 0);  // any value counts
    StartGame();
    AdsLifecycleManager::instance->Init();
    EXPECT_EQ(network->consent, c.consent) << c.agreed;
    // Building a map from a list keeps the first value of a repeated key, so the loop after it
    // writes the values again in order to let the last one win.
    std::map<std::string, std::string> set(network->metaData.begin(), network->metaData.end());
    for (const auto& [k, v] : network->metaData) set[k] = v;  // the last one set counts
    EXPECT_EQ(set, (std::map<std::string, std::string>{{"do_not_sell", c.doNotSell}, {"is_child_directed", "false"}}));
    // The manager goes and a frame is run before the next round, so the game starts again from
    // nothing and with a new network that has recorded no values.
    eng::GameObject::Destroy(manager->gameObject());
    engine.Frame();
    auto p = std::make_unique<eng::ManualAdProvider>();
    network = p.get();
    ads().SetProvider(std::move(p));
  }
}

TEST_F(AdsStartUp, TheAdvertisingIdentifierIsNeverLoggedAndServesOnlyWithTracking) {
  // The capture begins before the game starts, so it covers every line written during the start.
  eng::log::LogCapture log;
  ads().SetDeviceAdvertisingId({"ad-id-12345", true, ""});
  StartGame();
  AdsLifecycleManager::instance->Init();
  engine.RunFrames(2);
  EXPECT_EQ(network->userId, "ad-id-12345");
  // The label has to be there: it proves that the line was written with the value left out, and
  // not that nothing was logged at all.
  EXPECT_TRUE(log.Contains("advertisingId"));
  for (const std::string& line : log.lines()) EXPECT_EQ(line.find("ad-id-12345"), std::string::npos) << line;
}

TEST_F(AdsStartUp, InterstitialReadinessFollowsTheLastNotification) {
  StartGame();
  AdsLifecycleManager* lifecycle = AdsLifecycleManager::instance.get();
  lifecycle->Init();
  // No interstitial has been asked for yet, so this is the value before any notification.
  EXPECT_TRUE(lifecycle->CanShowAd()) << "showable until told otherwise";
  ads().LoadInterstitial();
  network->Answer({eng::AdFormat::Interstitial, eng::AdAnswer::Kind::LoadFailed, {}, {509, "no fill"}, {}});
  // The answer reaches the listeners while frames run, so the state is read only after them.
  engine.RunFrames(2);
  EXPECT_FALSE(lifecycle->CanShowAd());
  ads().LoadInterstitial();
  // A later success replaces the earlier failure; nothing of the failure is kept.
  network->Answer({eng::AdFormat::Interstitial, eng::AdAnswer::Kind::Loaded, {"interstitial", "manual", "x"}, {}, {}});
  engine.RunFrames(2);
  EXPECT_TRUE(lifecycle->CanShowAd());
}

TEST_F(AdsStartUp, EachPaidImpressionIsReportedWithSevenParametersAndOneWithoutDataIsNot) {
  StartGame();
  AdsLifecycleManager::instance->Init();
  engine.RunFrames(2);
  // A video must be loaded before it can be shown, so the network answers the first request here.
  network->Answer({eng::AdFormat::RewardedVideo, eng::AdAnswer::Kind::Loaded, {"rewarded_video", "manual", "one"}, {}, {}});
  engine.RunFrames(2);
  // Cleared after the start, so the count below covers just the two showings in the loop.
  eng::AnalyticsLog::Get().Clear();
  for (bool withData : {true, false}) {
    ads().ShowRewardedVideo("Menu");
    eng::AdAnswer shown{eng::AdFormat::RewardedVideo, eng::AdAnswer::Kind::Shown, {"rewarded_video", "manual", "one"}, {}, {}};
    // Only the first showing carries impression data; the second takes the same path without it.
    if (withData) shown.impression = eng::ImpressionData{"NetworkX", "rewarded_video", "inst-1", 0.0125, "exact"};
    network->Answer(shown);
    // Closing and loading again readies a video for the next round of the loop.
    network->Answer({eng::AdFormat::RewardedVideo, eng::AdAnswer::Kind::Closed, {"rewarded_video", "manual", "one"}, {}, {}});
    engine.RunFrames(2);
    network->Answer({eng::AdFormat::RewardedVideo, eng::AdAnswer::Kind::Loaded, {"rewarded_video", "manual", "one"}, {}, {}});
    engine.RunFrames(2);
  }
  ASSERT_EQ(eng::AnalyticsLog::Get().Count("ad_impression"), 1);
  using Params = std::vector<std::pair<std::string, std::string>>;
  // The parameters are compared as a list, so their order counts as well as their values. The
  // revenue goes out as plain text, 0.0125 with no padding.
  EXPECT_EQ(eng::AnalyticsLog::Get().Last("ad_impression")->params,
            (Params{{"ad_platform", "LocalAds"}, {"ad_source", "NetworkX"}, {"ad_unit_name", "rewarded_video"},
                    {"ad_format", "inst-1"}, {"currency", "USD"}, {"value", "0.0125"}, {"precision", "exact"}}));
}

// ---------------------------------------------------------------- sign-in

class SignIn : public GameFixture {};

TEST_F(SignIn, AFreshInstallSignsInAnonymouslyOnceAndTheNextLaunchFindsThePlayerSignedIn) {
  eng::log::LogCapture log;
  // The plain pointer is kept for the questions below while the services own the cloud. It must
  // not be used once the second cloud is set, as that replaces this one.
  auto* local = new eng::LocalCloud();
  eng::Services::Get().SetCloud(std::unique_ptr<eng::Cloud>(local));
  StartGame();
  engine.RunFrames(2);
  ASSERT_TRUE(local->IsSignedIn());
  // Counts the requests and not just the result, so a repeated sign-in would be noticed.
  EXPECT_EQ(local->signInRequests(), 1);
  const std::string id = local->PlayerId();
  const std::string token = local->AccessToken();
  EXPECT_TRUE(log.Contains("PlayerID: "));
  // The log may name the player id but not hold it, nor the token. An empty id or token would fail
  // here as well, since an empty text is found in any line.
  for (const std::string& line : log.lines()) {
    EXPECT_EQ(line.find(id), std::string::npos) << line;
    EXPECT_EQ(line.find(token), std::string::npos) << line;
  }
  ProfileManager* profile = Shown<ProfileManager>();
  EXPECT_FALSE(profile->IsUserSignedIn()) << "no account is linked";

  // The next launch: the kept session signs the player in; no new sign-in is asked for.
  eng::GameObject::Destroy(manager->gameObject());
  // The frame lets the old manager go before the second start, so the two launches do not overlap.
  engine.Frame();
  // A new cloud object with no state passed in: what it knows of the player comes from the session
  // the first one kept, so the id must match and no request may be made.
  auto* next = new eng::LocalCloud();
  eng::Services::Get().SetCloud(std::unique_ptr<eng::Cloud>(next));
  StartGame();
  engine.RunFrames(2);
  EXPECT_TRUE(next->IsSignedIn());
  EXPECT_EQ(next->PlayerId(), id);
  EXPECT_EQ(next->signInRequests(), 0);
}

TEST_F(SignIn, AnUnreachableBackEndStillLetsTheGameGoOn) {
  // Only the initialisation is told to fail; the empty text and the other faults keep the cloud
  // otherwise as usual.
  eng::Services::Get().SetCloud(std::make_unique<eng::LocalCloud>(std::string(), eng::LocalCloud::Faults{.initialize = true}));
  // The count serves as a marker: the migration sets it back to 0, so a 9 left over would mean
  // that the start-up stopped at the failed cloud.
  StoredKeys::SetBoosters(BoosterType::ColorBomb, 9);
  StartGame();
  engine.RunFrames(2);
  // Here initialized means that the start-up step has ended, not that the cloud can be reached;
  // the last check shows that nobody is signed in.
  EXPECT_TRUE(Shown<CloudServiceManager>()->initialized);
  EXPECT_EQ(StoredKeys::Boosters(BoosterType::ColorBomb), 0) << "the start-up went on to the migration";
  EXPECT_FALSE(eng::Services::Get().cloud().IsSignedIn());
}

TEST_F(SignIn, LinkingToAnAppleIdentityIsRefusedHereAndChangesNothing) {
  StartGame();
  engine.RunFrames(2);
  ProfileManager* profile = Shown<ProfileManager>();
  eng::log::LogCapture log;
  eng::Task<void> link = profile->LoginWithAppleId("apple-identity-token");
  // The refusal still completes the task, so whoever awaits the login is not left hanging.
  ASSERT_TRUE(WaitFor([&] { return link.IsCompleted(); }));
  EXPECT_FALSE(profile->IsUserSignedIn());
  // The default of -1 coming back shows that the key was never written, which also rules out a
  // stored 0.
  EXPECT_EQ(eng::Prefs().GetInt("external_login", -1), -1);
  EXPECT_TRUE(log.Contains("LoginWithAppleId Attempt to link"));
  EXPECT_TRUE(eng::Services::Get().cloud().IsSignedIn()) << "the anonymous player stays signed in";
  // The device's Sign in with Apple answers with an error on this machine.
  profile->InitAppleSignIn();
  // The device sign-in is set up first and then asked. Its error comes back as an answer, so
  // frames are run before the log is read.
  profile->ExternalLoginApple();
  engine.RunFrames(2);
  EXPECT_TRUE(log.Contains("Sign-in with Apple error. Message: "));
  // Signing out forgets the player and signs in anonymously again.
  const std::string id = eng::Services::Get().cloud().PlayerId();
  // The player id was copied before this call, because afterwards the cloud knows only the new
  // player.
  eng::Task<void> out = profile->ExternalLogOut();
  ASSERT_TRUE(WaitFor([&] { return out.IsCompleted(); }));
  EXPECT_TRUE(eng::Services::Get().cloud().IsSignedIn());
  // Being signed in again is not enough: a different id shows that a new player was made and the
  // old session was not picked up.
  EXPECT_NE(eng::Services::Get().cloud().PlayerId(), id);
  // The new player is anonymous again, which does not count as a signed-in user.
  EXPECT_FALSE(profile->IsUserSignedIn());
}

}  // namespace
