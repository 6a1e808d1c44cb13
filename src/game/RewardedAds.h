#pragma once
// Rewarded videos on the level map: up to three a day, each granting the next reward of the
// configured ladder (`rewardedAds`). RewardedAdsSystem keeps the day's count; RewardedAdWidget is
// the map's button that opens RewardedAdsPopup ("Popups/RewardedAdsPopup"), where the videos play.
// The count starts again on the first refresh of a new day (UpdateOfferAndAdsLogic).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/reactive/Subscription.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/Popup.h"

class BaseScene;
namespace eng {
struct AdInfo;
struct RewardedEvent;
}  // namespace eng

class RewardedAdsSystem {
 public:
  static constexpr int countPerDay = 3;

  // Videos watched today; a stored text that is not a number reads as 0.
  static int RewardedAdsCount();
  static void SetRewardedAdsCount(int count);
  // The last video watched, or the last daily reset; now (not stored) when none is kept.
  static eng::DateTime RewardedAdsTime();
  static void SetRewardedAdsTime(eng::DateTime time);
  static bool IsAvailable() { return RewardedAdsCount() < countPerDay; }
  // On a new day (the stored time's date before today's): the count is 0 again, the time now, and
  // the map's button shows again.
  static void ResetOnNewDay();
};

class RewardedAdWidget : public eng::Component {
 public:
  eng::Ref<BaseScene> levelScene;
  eng::Ref<eng::GameObject> button;
  // The map's spotlight on the button (an IRewardedAdTutorial), when there is one.
  eng::Ref<eng::Component> rewardedAdTutorial;

  // The button is shown exactly while a video can still be watched today.
  void UpdateButtonState();
  void ShowRewardedAd();
  eng::Task<void> ShowRewardedAdAsync();

 protected:
  void Start() override;
};

class RewardedAdsPopup : public Popup {
 public:
  eng::Ref<eng::Slider> progressSlider;
  eng::Ref<eng::GameObject> playAdsButton;
  eng::Ref<eng::GameObject> loadingLabel;
  std::string adsPlacementId = "MenuRewardedVideo";
  eng::Ref<eng::Text> progressText;
  // One mark per ladder step, shown while that reward is still to come.
  std::vector<eng::Ref<eng::GameObject>> rewards;

  void UpdateProgressText();
  void UpdateRewards();
  // The play button: asks for a video while the ladder has a reward left.
  void ShowAd();
  void OnAdAvailableEvent(const eng::AdInfo& adInfo);
  void OnAdRewardedEvent(const eng::RewardedEvent& event);
  // After a video was watched to its end: grants the day's next reward.
  eng::Task<void> RewardedVideoAdRewardedEventHandler();
  void OnCloseButtonPressed() { Close(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowAvailability();
  eng::Subscription available_, rewarded_;
};

// Registers "Popups/RewardedAdsPopup".
void RegisterRewardedAdsPopup();
// The map's rewarded-video button under `parent`, opening the popup on `levelScene`.
RewardedAdWidget* BuildRewardedAdButton(eng::GameObject* parent, BaseScene* levelScene, eng::Vec2 position);
