/*
 * Counts each call, then forwards it to the ad service looked up afresh; without an engine or its
 * services a load does nothing and the availability query answers false.
 */
#include "engine/services/Advertising.h"

#include "engine/services/Ads.h"
#include "engine/services/Services.h"

namespace eng {

namespace {
Ads* RunningAds() {
  Engine* engine = Engine::TryGet();
  Services* services = engine ? engine->GetSystem<Services>() : nullptr;
  return services ? &services->ads() : nullptr;
}
}  // namespace

void Advertising::LoadInterstitial() {
  ++interstitialLoads_;
  if (Ads* ads = RunningAds()) ads->LoadInterstitial();
}

bool Advertising::IsRewardedVideoAvailable() {
  ++rewardedQueries_;
  Ads* ads = RunningAds();
  return ads && ads->IsRewardedVideoAvailable();
}

}  // namespace eng
