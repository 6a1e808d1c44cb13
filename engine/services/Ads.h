#pragma once
// The advertising mediation service: interstitials and rewarded videos from a provider (the ad
// network), with the service's events. What the layer promises whatever the provider does:
//  - every event reaches its subscribers on the main thread, through the engine's main-thread
//    queue, never from inside the call that caused it and never from a provider's thread;
//  - every wait for a provider's answer is bounded: a load or a show that gets no answer within
//    30 seconds (real time) ends as failed, and a late answer is dropped;
//  - the advertising identifier and the user id are never logged; consent and data-use flags
//    reach the provider exactly as the caller set them.
// Once a rewarded video has been watched to its end, `rewarded` comes before `closed`.
//
//   ads.interstitialReady.Subscribe([this](const AdInfo&) { ... }).AddTo(this);
//   if (!ads.IsInterstitialReady()) ads.LoadInterstitial();

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reactive/Subject.h"

namespace eng {

class MainThreadQueue;

enum class AdFormat { RewardedVideo, Interstitial };
std::string_view ToString(AdFormat format);

struct AdInfo {
  std::string adUnit;  // "rewarded_video" or "interstitial"
  std::string adNetwork;
  std::string instanceName;
};

struct AdError {
  enum Code : int {
    kNotInitialized = 508,
    kNoFill = 509,
    kShowFailed = 520,
    kNoAdReady = 521,
    kAlreadyShowing = 522,
    kTimedOut = 1001,
  };
  int code = 0;
  std::string message;
};

struct AdPlacement {
  std::string name;
  std::string rewardName;
  int rewardAmount = 0;
};

struct ImpressionData {
  std::string adNetwork;
  std::string adUnit;
  std::string instanceName;
  double revenue = 0;
  std::string precision;
};

struct RewardedEvent {
  AdPlacement placement;
  AdInfo info;
};

struct AdvertisingId {
  std::string id;  // never logged
  bool trackingEnabled = false;
  std::string error;
};

// What a provider reports about a request of the layer. Any thread may send it.
struct AdAnswer {
  enum class Kind { Loaded, LoadFailed, Shown, ShowFailed, Rewarded, Closed };
  AdFormat format = AdFormat::Interstitial;
  Kind kind = Kind::Loaded;
  AdInfo info;
  AdError error;                            // LoadFailed, ShowFailed
  std::optional<ImpressionData> impression;  // Shown: the paid impression, when the network has its data
};

// One answer, its fields set one by one (a braced aggregate of these trips a false warning of g++ 12).
inline AdAnswer Answer(AdFormat format, AdAnswer::Kind kind, AdInfo info, AdError error = AdError{},
                       std::optional<ImpressionData> impression = std::nullopt) {
  AdAnswer a;
  a.format = format;
  a.kind = kind;
  a.info = std::move(info);
  a.error = std::move(error);
  a.impression = std::move(impression);
  return a;
}

class AdSink {
 public:
  virtual ~AdSink() = default;
  virtual void Send(AdAnswer answer) = 0;
};

// An ad network. The layer calls it on the main thread, one load per format and one show at a time;
// the provider answers each load with Loaded or LoadFailed and each show with Shown or ShowFailed,
// then (after Shown) Rewarded for a rewarded video watched to its end and Closed.
class AdProvider {
 public:
  virtual ~AdProvider() = default;
  virtual std::string_view name() const = 0;
  // Before any request; the sink stays valid for as long as the provider holds it.
  virtual void Attach(std::shared_ptr<AdSink> sink) { sink_ = std::move(sink); }
  virtual void Start(const std::string& appKey) { (void)appKey; }
  virtual void Load(AdFormat format) = 0;
  virtual void Show(AdFormat format, const AdPlacement& placement) = 0;
  virtual void SetPaused(bool paused) { (void)paused; }
  virtual void SetConsent(bool consent) { (void)consent; }
  virtual void SetMetaData(const std::string& key, const std::string& value) {
    (void)key;
    (void)value;
  }
  virtual void SetUserId(const std::string& id) { (void)id; }

 protected:
  void Send(AdAnswer answer) const {
    if (sink_) sink_->Send(std::move(answer));
  }
  std::shared_ptr<AdSink> sink_;
};

class Ads {
 public:
  static constexpr double kAnswerTimeoutSeconds = 30;
  static constexpr double kRewardedRetrySeconds = 30;
  static constexpr std::string_view kName = "LocalAds";  // the mediation service's own name

  // Events reach `queue` (the engine's main-thread queue).
  Ads(MainThreadQueue& queue, std::unique_ptr<AdProvider> provider);
  ~Ads();
  Ads(const Ads&) = delete;
  Ads& operator=(const Ads&) = delete;

  // Replaces the provider; what the old one still had pending is dropped.
  void SetProvider(std::unique_ptr<AdProvider> provider);
  AdProvider& provider() { return *provider_; }
  std::string_view name() const { return kName; }

  // Start-up. Without an app key nothing starts and no advertisement ever loads.
  void Init(const std::string& appKey, const std::vector<AdFormat>& units);
  bool initialized() const { return started_; }
  // A diagnostic line in the log: the provider and what is set (no identifiers).
  void ValidateIntegration() const;
  void SetConsent(bool consent);
  std::optional<bool> consent() const { return consent_; }
  void SetMetaData(const std::string& key, const std::string& value);
  std::optional<std::string> metaData(const std::string& key) const;
  void SetUserId(const std::string& id);
  const std::string& userId() const { return userId_; }
  void SetPaused(bool paused);

  // The device's advertising identifier, answered through the main-thread queue. This machine has
  // none and tracking off unless a test sets another answer.
  void RequestAdvertisingIdentifier(std::function<void(const AdvertisingId&)> callback);
  void SetDeviceAdvertisingId(AdvertisingId id) { deviceId_ = std::move(id); }

  // Interstitials: load one, then show it once it is ready.
  bool IsInterstitialReady() const { return formats_[Index(AdFormat::Interstitial)].ready; }
  void LoadInterstitial();
  void ShowInterstitial(const std::string& placement = {});
  // Rewarded videos load by themselves once the service has started, and again after each show.
  bool IsRewardedVideoAvailable() const { return formats_[Index(AdFormat::RewardedVideo)].ready; }
  void ShowRewardedVideo(const std::string& placement = {});
  bool isShowing() const { return showing_.has_value(); }

  // Drops requests that waited too long; called once a frame (the engine's services do it).
  void Tick(double realSeconds);

  Subject<AdInfo> interstitialReady;
  Subject<AdError> interstitialLoadFailed;
  Subject<AdInfo> interstitialShowSucceeded;
  Subject<AdError> interstitialShowFailed;
  Subject<AdInfo> interstitialClosed;
  Subject<AdInfo> rewardedAvailable;
  Subject<Unit> rewardedUnavailable;
  Subject<AdInfo> rewardedShown;
  Subject<AdError> rewardedShowFailed;
  Subject<RewardedEvent> rewarded;
  Subject<AdInfo> rewardedClosed;
  // Every shown advertisement; no value when the network gave no impression data.
  Subject<std::optional<ImpressionData>> impressionSucceeded;

 private:
  class Channel;
  struct FormatState {
    bool loading = false;
    bool ready = false;
    double loadDeadline = 0;
    double retryAt = -1;  // rewarded videos: next load after a failed one
    AdInfo info;
  };
  struct Showing {
    AdFormat format;
    AdPlacement placement;
    bool onScreen = false;
    double deadline = 0;
  };
  static size_t Index(AdFormat f) { return f == AdFormat::RewardedVideo ? 0 : 1; }

  void Load(AdFormat format);
  void Show(AdFormat format, const std::string& placement);
  // Runs on the main thread from the queue.
  void Receive(const AdAnswer& answer);
  void LoadFailed(AdFormat format, const AdError& error);
  void ShowFailed(AdFormat format, const AdError& error);
  void Closed(AdFormat format, const AdInfo& info);
  // Posts an event's delivery to the queue.
  void Post(std::function<void(Ads&)> deliver);

  MainThreadQueue& queue_;
  std::shared_ptr<Channel> channel_;
  std::unique_ptr<AdProvider> provider_;
  bool started_ = false;
  bool wantsRewarded_ = false;
  std::string appKey_;
  std::optional<bool> consent_;
  std::map<std::string, std::string> metaData_;
  std::string userId_;
  AdvertisingId deviceId_{"00000000-0000-0000-0000-000000000000", false, ""};
  FormatState formats_[2];
  std::optional<Showing> showing_;
  double now_ = 0;  // real seconds, as of the last tick
};

}  // namespace eng
