#pragma once
// Starts the advertising mediation service once the configuration is there: the app key from the
// configuration, the player's consent, the data-use settings and the two ad units. It tracks
// whether an interstitial can be shown and reports every paid impression to analytics
// ("ad_impression"). The screens that show advertisements talk to the service themselves.
//
// It lives on a scene object of the first scene; `instance` is the one that woke last.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/reactive/Subscription.h"

namespace eng {
struct ImpressionData;
}

class AdsLifecycleManager : public eng::Component {
 public:
  static eng::Ref<AdsLifecycleManager> instance;

  // The app key passed to the service.
  std::string appKey;

  // False after an interstitial failed to load, true again once one is ready (true at first).
  bool CanShowAd() const { return canShowAd_; }

  // Starts the service now when the game manager's configuration has a key, else when the game
  // manager announces its configuration. Runs the start-up at most once.
  void Init();
  // Tells the service the application paused or resumed.
  void OnApplicationPause(bool paused);

  bool started() const { return started_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void InitAds();
  static void LogImpression(const std::optional<eng::ImpressionData>& data);

  bool canShowAd_ = true;
  bool started_ = false;
  int configListener_ = 0;
  eng::Subscription failed_, ready_, impression_;
};
