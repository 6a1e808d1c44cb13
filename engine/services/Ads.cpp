/*
 * Passes ad requests to the provider and turns its answers into events. Load and Show record a
 * pending request in formats_ or showing_ and call the provider; its answers come back through
 * Channel and the queue to Receive, which accepts an answer only if that record expects it.
 * Refused requests and timeouts have no answer to wait for, so the layer queues their events
 * itself through Post. Tick keeps the clock, ends requests that are past their deadline and starts
 * delayed reloads of rewarded videos.
 */
#include "engine/services/Ads.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/tasks/MainThreadQueue.h"

namespace eng {

std::string_view ToString(AdFormat format) {
  return format == AdFormat::RewardedVideo ? "rewarded_video" : "interstitial";
}

// Carries a provider's answers to the main-thread queue. Closed when its provider is replaced or
// the layer goes, so that late answers (from any thread) reach nothing.
class Ads::Channel final : public AdSink, public std::enable_shared_from_this<Channel> {
 public:
  // Both pointers are borrowed, so the owner must call Close before it goes. The channel itself
  // must be held by a shared_ptr, because Send calls shared_from_this.
  Channel(MainThreadQueue& queue, Ads& owner) : queue_(&queue), owner_(&owner) {}

  // The lock is held while posting, so Close cannot clear the queue pointer halfway through. The
  // job keeps the channel alive and asks for the owner only when it runs: an answer queued before
  // Close but run after it is dropped.
  void Send(AdAnswer answer) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!queue_) return;
    queue_->Post([self = shared_from_this(), answer = std::move(answer)] {
      if (Ads* owner = self->owner()) owner->Receive(answer);
    });
  }
  void Close() {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_ = nullptr;
    owner_ = nullptr;
  }
  // The lock covers only the read. Callers use the pointer after it is released, which relies on
  // Close running on the same thread as the queue's jobs.
  Ads* owner() {
    std::lock_guard<std::mutex> lock(mutex_);
    return owner_;
  }

 private:
  std::mutex mutex_;
  MainThreadQueue* queue_;
  Ads* owner_;
};

Ads::Ads(MainThreadQueue& queue, std::unique_ptr<AdProvider> provider) : queue_(queue) {
  SetProvider(std::move(provider));
}

// The channel closes first, so whatever the provider sends while it is being destroyed goes
// nowhere.
Ads::~Ads() {
  channel_->Close();
  provider_.reset();
}

// Each provider gets a channel of its own, so an old provider's answers cannot be taken for the
// new one's. The remembered settings are replayed before Start, and a service that was already
// running starts again with the same key.
void Ads::SetProvider(std::unique_ptr<AdProvider> provider) {
  // Null only in the call from the constructor.
  if (channel_) channel_->Close();
  for (FormatState& f : formats_) f = {};
  showing_.reset();
  channel_ = std::make_shared<Channel>(queue_, *this);
  provider_ = std::move(provider);
  // The sink goes in before any other call, since a provider without one sends nothing.
  provider_->Attach(channel_);
  // A consent that was never set is not passed on, which keeps "not set" distinct from "refused".
  if (consent_) provider_->SetConsent(*consent_);
  for (auto& [k, v] : metaData_) provider_->SetMetaData(k, v);
  if (!userId_.empty()) provider_->SetUserId(userId_);
  if (started_) {
    provider_->Start(appKey_);
    if (wantsRewarded_) Load(AdFormat::RewardedVideo);
  }
}

void Ads::Post(std::function<void(Ads&)> deliver) {
  // The job holds the channel rather than this, so a delivery still queued when the layer goes or
  // the provider is replaced is dropped.
  queue_.Post([channel = channel_, deliver = std::move(deliver)] {
    if (Ads* owner = channel->owner()) deliver(*owner);
  });
}

// ---------------------------------------------------------------- start-up and settings

void Ads::Init(const std::string& appKey, const std::vector<AdFormat>& units) {
  if (started_) {
    log::Warn("ads: the service has already started");
    return;
  }
  if (appKey.empty()) {
    log::Error("ads: no app key: the service does not start and no advertisement will load");
    return;
  }
  started_ = true;
  appKey_ = appKey;
  // Only rewarded videos load by themselves; an interstitial waits for LoadInterstitial even when
  // it is listed in units.
  wantsRewarded_ = std::find(units.begin(), units.end(), AdFormat::RewardedVideo) != units.end();
  log::Info("ads: {} started with the {} network", kName, provider_->name());
  provider_->Start(appKey);
  if (wantsRewarded_) Load(AdFormat::RewardedVideo);
}

void Ads::ValidateIntegration() const {
  log::Info("ads: integration: network {}, {}, consent {}, {} data-use setting(s)", provider_->name(),
            started_ ? "started" : "not started", consent_ ? (*consent_ ? "given" : "refused") : "not set",
            metaData_.size());
}

void Ads::SetConsent(bool consent) {
  // Kept as well as passed on, so that SetProvider can hand it to the next provider. Metadata and
  // the user id work the same way.
  consent_ = consent;
  provider_->SetConsent(consent);
}

void Ads::SetMetaData(const std::string& key, const std::string& value) {
  metaData_[key] = value;
  provider_->SetMetaData(key, value);
}

std::optional<std::string> Ads::metaData(const std::string& key) const {
  auto it = metaData_.find(key);
  if (it == metaData_.end()) return std::nullopt;
  return it->second;
}

void Ads::SetUserId(const std::string& id) {
  userId_ = id;
  provider_->SetUserId(id);
  log::Debug("ads: user id set");
}

void Ads::SetPaused(bool paused) { provider_->SetPaused(paused); }

void Ads::RequestAdvertisingIdentifier(std::function<void(const AdvertisingId&)> callback) {
  // The identifier is copied now, so a later SetDeviceAdvertisingId does not change an answer
  // already queued.
  Post([id = deviceId_, callback = std::move(callback)](Ads&) { callback(id); });
}

// ---------------------------------------------------------------- requests

void Ads::LoadInterstitial() { Load(AdFormat::Interstitial); }

void Ads::ShowInterstitial(const std::string& placement) { Show(AdFormat::Interstitial, placement); }

void Ads::ShowRewardedVideo(const std::string& placement) { Show(AdFormat::RewardedVideo, placement); }

// Starts at most one load per format. Before Init it changes no state and only queues the failure
// event; the rewarded one carries no error.
void Ads::Load(AdFormat format) {
  FormatState& f = formats_[Index(format)];
  if (!started_) {
    log::Debug("ads: {} load before the service started", ToString(format));
    const AdError error{AdError::kNotInitialized, "the advertising service has not started"};
    Post([format, error](Ads& ads) {
      if (format == AdFormat::Interstitial)
        ads.interstitialLoadFailed.OnNext(error);
      else
        ads.rewardedUnavailable.OnNext({});
    });
    return;
  }
  if (f.loading || f.ready) return;  // the answer to come, or the ad in hand, serves this request too
  f.loading = true;
  // Counted from the last tick: a load requested at 12.5 s fails at the first tick at or after
  // 42.5 s.
  f.loadDeadline = now_ + kAnswerTimeoutSeconds;
  // A negative value means no reload is planned. Clearing it stops Tick from starting the same
  // reload again.
  f.retryAt = -1;
  provider_->Load(format);
}

// The checks run in order and the first that applies gives the error. A refused show leaves the
// loaded ad and the one on screen as they were.
void Ads::Show(AdFormat format, const std::string& placement) {
  FormatState& f = formats_[Index(format)];
  AdError error;
  if (!started_)
    error = {AdError::kNotInitialized, "the advertising service has not started"};
  else if (showing_)
    error = {AdError::kAlreadyShowing, "another advertisement is on screen"};
  else if (!f.ready)
    error = {AdError::kNoAdReady, "no advertisement is ready"};
  // Code 0 stands for no error; none of the named codes is 0.
  if (error.code) {
    log::Info("ads: {} not shown: {}", ToString(format), error.message);
    Post([format, error](Ads& ads) {
      (format == AdFormat::Interstitial ? ads.interstitialShowFailed : ads.rewardedShowFailed).OnNext(error);
    });
    return;
  }
  AdPlacement p;
  p.name = !placement.empty() ? placement
                              : (format == AdFormat::Interstitial ? "DefaultInterstitial" : "DefaultRewardedVideo");
  if (format == AdFormat::RewardedVideo) {
    p.rewardName = "Reward";
    p.rewardAmount = 1;
  }
  f.ready = false;  // the loaded advertisement is used up by this show
  // The deadline covers only the wait for Shown. Once onScreen is set, the ad may stay up for any
  // length of time.
  showing_ = Showing{format, p, false, now_ + kAnswerTimeoutSeconds};
  provider_->Show(format, p);
}

void Ads::Tick(double realSeconds) {
  now_ = realSeconds;
  for (AdFormat format : {AdFormat::RewardedVideo, AdFormat::Interstitial}) {
    FormatState& f = formats_[Index(format)];
    if (f.loading && now_ >= f.loadDeadline) {
      log::Warn("ads: the {} network gave no {} within {} s: the load failed", provider_->name(), ToString(format),
                kAnswerTimeoutSeconds);
      const AdError error{AdError::kTimedOut, "the network did not answer in time"};
      // With loading cleared, Receive drops an answer that comes after this, and a new load may
      // start.
      f.loading = false;
      if (format == AdFormat::RewardedVideo) f.retryAt = now_ + kRewardedRetrySeconds;
      Post([format, error](Ads& ads) {
        if (format == AdFormat::Interstitial)
          ads.interstitialLoadFailed.OnNext(error);
        else
          ads.rewardedUnavailable.OnNext({});
      });
    }
  }
  // A rewarded show requested at 100 s with no answer fails at 130 s and reloads at 160 s. A
  // failure the provider reports itself reloads at once, in ShowFailed.
  if (showing_ && !showing_->onScreen && now_ >= showing_->deadline) {
    const AdFormat format = showing_->format;
    log::Warn("ads: the {} network did not show the {} within {} s: the show failed", provider_->name(),
              ToString(format), kAnswerTimeoutSeconds);
    showing_.reset();
    if (format == AdFormat::RewardedVideo) formats_[Index(format)].retryAt = now_ + kRewardedRetrySeconds;
    const AdError error{AdError::kTimedOut, "the network did not answer in time"};
    Post([format, error](Ads& ads) {
      (format == AdFormat::Interstitial ? ads.interstitialShowFailed : ads.rewardedShowFailed).OnNext(error);
    });
  }
  FormatState& r = formats_[Index(AdFormat::RewardedVideo)];
  // A retry time set earlier in this tick lies 30 s ahead, so it cannot fire here.
  if (started_ && wantsRewarded_ && r.retryAt >= 0 && now_ >= r.retryAt) Load(AdFormat::RewardedVideo);
}

// ---------------------------------------------------------------- answers, on the main thread

void Ads::Receive(const AdAnswer& a) {
  using Kind = AdAnswer::Kind;
  FormatState& f = formats_[Index(a.format)];
  const bool interstitial = a.format == AdFormat::Interstitial;
  // One slot serves both formats, so an answer about the other format must not touch the show in
  // progress.
  const bool showingThis = showing_ && showing_->format == a.format;
  auto drop = [&](const char* what) {
    log::Debug("ads: a {} {} answer matches no request and is dropped", ToString(a.format), what);
  };
  switch (a.kind) {
    case Kind::Loaded:
      if (!f.loading) return drop("load");
      f.loading = false;
      f.ready = true;
      f.info = a.info;
      (interstitial ? interstitialReady : rewardedAvailable).OnNext(a.info);
      return;
    case Kind::LoadFailed:
      if (!f.loading) return drop("load failure");
      LoadFailed(a.format, a.error);
      return;
    case Kind::Shown:
      if (!showingThis || showing_->onScreen) return drop("show");
      showing_->onScreen = true;
      (interstitial ? interstitialShowSucceeded : rewardedShown).OnNext(a.info);
      // Raised even without impression data, and after the format's own event.
      impressionSucceeded.OnNext(a.impression);
      return;
    case Kind::ShowFailed:
      if (!showingThis || showing_->onScreen) return drop("show failure");
      ShowFailed(a.format, a.error);
      return;
    case Kind::Rewarded:
      if (!showingThis || !showing_->onScreen || interstitial) return drop("reward");
      // The placement is the one Show stored, since the answer carries none.
      rewarded.OnNext({showing_->placement, a.info});
      return;
    case Kind::Closed:
      if (!showingThis) return drop("close");
      // A close without a Shown counts as a failed show, so subscribers get a closed event only
      // after a shown one.
      if (!showing_->onScreen) {
        ShowFailed(a.format, {AdError::kShowFailed, "closed before it was shown"});
        return;
      }
      Closed(a.format, a.info);
      return;
  }
}

// The flags are cleared before the event, so a subscriber may call LoadInterstitial from its
// handler and start a new load. A rewarded video waits 30 s instead.
void Ads::LoadFailed(AdFormat format, const AdError& error) {
  FormatState& f = formats_[Index(format)];
  f.loading = false;
  f.ready = false;
  log::Info("ads: {} load failed: {} ({})", ToString(format), error.message, error.code);
  if (format == AdFormat::Interstitial) {
    interstitialLoadFailed.OnNext(error);
  } else {
    f.retryAt = now_ + kRewardedRetrySeconds;
    rewardedUnavailable.OnNext({});
  }
}

void Ads::ShowFailed(AdFormat format, const AdError& error) {
  // Cleared before the event, so a handler may show another ad at once.
  showing_.reset();
  log::Info("ads: {} show failed: {} ({})", ToString(format), error.message, error.code);
  if (format == AdFormat::Interstitial) {
    interstitialShowFailed.OnNext(error);
  } else {
    rewardedShowFailed.OnNext(error);
    if (wantsRewarded_) Load(AdFormat::RewardedVideo);
  }
}

void Ads::Closed(AdFormat format, const AdInfo& info) {
  showing_.reset();
  if (format == AdFormat::Interstitial) {
    interstitialClosed.OnNext(info);
  } else {
    rewardedClosed.OnNext(info);
    // The reload comes after the event, so handlers of rewardedClosed still see no video
    // available.
    if (wantsRewarded_) Load(AdFormat::RewardedVideo);
  }
}

}  // namespace eng
