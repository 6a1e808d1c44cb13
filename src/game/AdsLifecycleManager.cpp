/*
 * Turns the loaded configuration and the player's consent into one start of the advertising
 * service, then keeps listening to it. Init either goes straight to InitAds or leaves a listener
 * that gets there when the game manager announces its configuration. InitAds passes the privacy
 * settings before it calls the service's own Init, then subscribes to the interstitial and
 * impression signals. The interstitial signals drive `canShowAd_`, the impression signal feeds
 * LogImpression.
 */
#include "game/AdsLifecycleManager.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Ads.h"
#include "engine/services/Services.h"
#include "game/LumoraAnalytics.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

eng::Ref<AdsLifecycleManager> AdsLifecycleManager::instance;

void AdsLifecycleManager::Awake() { instance = this; }

void AdsLifecycleManager::Start() { eng::GameObject::DontDestroyOnLoad(gameObject()); }

void AdsLifecycleManager::Init() {
  ZiraziRoravManager* manager = ZiraziRoravManager::instance.get();
  // A missing key and an empty one count alike: both send the start-up to the listener below.
  if (manager && manager->config && manager->config->mediationGameIdAndroid.value_or("") != "") {
    InitAds();
    return;
  }
  if (!manager) {
    eng::log::Error("ads: no game manager to announce the configuration; the advertising service does not start");
    return;
  }
  // A second Init while still waiting adds no second listener.
  if (configListener_) return;
  eng::Ref<AdsLifecycleManager> self(this);
  configListener_ = manager->configLoaded.AddListener([self] {
    if (self) self->InitAds();
  });
}

void AdsLifecycleManager::InitAds() {
  if (started_) return;
  // Set before any other work, so a repeated announcement or another Init returns above.
  started_ = true;
  ZiraziRoravManager* manager = ZiraziRoravManager::instance.get();
  // Read here and not handed over by Init, because on the listener's path the configuration may
  // not have existed when Init ran.
  appKey = manager && manager->config ? manager->config->mediationGameIdAndroid.value_or("") : "";
  eng::Ads& ads = eng::Services::Get().ads();
  ads.ValidateIntegration();
  // What the player chose: consent once the terms were agreed; no sale of data without it.
  const bool consent = StoredKeys::AgreeWithPrivacyPolicy.Has();
  ads.SetConsent(consent);
  ads.SetMetaData("do_not_sell", consent ? "false" : "true");
  ads.SetMetaData("is_child_directed", "false");
  ads.RequestAdvertisingIdentifier([](const eng::AdvertisingId& id) {
    // The identifier itself is never written to the log.
    eng::log::Info("advertisingId (not logged) {} {}", id.trackingEnabled ? "True" : "False", id.error);
    // The identifier becomes the user id only when the device reports tracking as enabled.
    if (id.trackingEnabled) eng::Services::Get().ads().SetUserId(id.id);
  });
  ads.Init(appKey, {eng::AdFormat::RewardedVideo, eng::AdFormat::Interstitial});
  eng::Ref<AdsLifecycleManager> self(this);
  failed_ = ads.interstitialLoadFailed.Subscribe([self](const eng::AdError&) {
    if (self) self->canShowAd_ = false;
  });
  ready_ = ads.interstitialReady.Subscribe([self](const eng::AdInfo&) {
    if (self) self->canShowAd_ = true;
  });
  impression_ = ads.impressionSucceeded.Subscribe(LogImpression);
}

void AdsLifecycleManager::LogImpression(const std::optional<eng::ImpressionData>& data) {
  // An impression without data leaves no event.
  if (!data) return;
  LumoraAnalytics::LogEvent("ad_impression", {{"ad_platform", std::string(eng::Ads::kName)},
                                              {"ad_source", data->adNetwork},
                                              {"ad_unit_name", data->adUnit},
                                              {"ad_format", data->instanceName},
                                              {"currency", "USD"},
                                              {"value", fmt::format("{}", data->revenue)},
                                              {"precision", data->precision}});
}

void AdsLifecycleManager::OnApplicationPause(bool paused) { eng::Services::Get().ads().SetPaused(paused); }
