#pragma once
// The ad networks behind the advertising layer.
//  - CardAdProvider, the shipped one: every advertisement is a full-screen card "Advertisement"
//    with a countdown, then a close button; a rewarded video rewards when it is closed.
//  - ScriptedAdProvider: answers at once in one way: every ad shows and closes at once
//    (`--ads=instant`), there is never an ad to show (`--ads=none`), ads load but fail to play
//    (`--ads=fail`), or the network never answers at all (tests of the time limit).
//  - ManualAdProvider, for tests: remembers the requests and answers when the test says, from any
//    thread.

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/services/Ads.h"

namespace eng {

class CardAdProvider final : public AdProvider {
 public:
  static constexpr double kCountdownSeconds = 5;
  static constexpr std::string_view kNetwork = "AdCard";

  ~CardAdProvider() override;
  std::string_view name() const override { return "card"; }
  void Load(AdFormat format) override;
  void Show(AdFormat format, const AdPlacement& placement) override;

  // The card's root object while one is on screen.
  GameObject* card() const { return card_.get(); }

 private:
  Ref<GameObject> card_;
};

class ScriptedAdProvider final : public AdProvider {
 public:
  enum class Mode { Instant, NoFill, FailToShow, Silent };
  explicit ScriptedAdProvider(Mode mode) : mode_(mode) {}

  std::string_view name() const override;
  void Load(AdFormat format) override;
  void Show(AdFormat format, const AdPlacement& placement) override;

 private:
  Mode mode_;
};

class ManualAdProvider final : public AdProvider {
 public:
  struct Request {
    AdFormat format;
    bool show;  // false: a load
    AdPlacement placement;
  };

  std::string_view name() const override { return "manual"; }
  void Start(const std::string& key) override { appKey = key; }
  void Load(AdFormat format) override;
  void Show(AdFormat format, const AdPlacement& placement) override;
  void SetConsent(bool on) override { consent = on; }
  void SetMetaData(const std::string& key, const std::string& value) override;
  void SetUserId(const std::string& id) override { userId = id; }
  void SetPaused(bool on) override { paused = on; }

  // Safe from any thread.
  void Answer(AdAnswer answer) { Send(std::move(answer)); }
  std::vector<Request> requests() const;

  // What the layer passed on, as it passed it.
  std::string appKey;
  std::optional<bool> consent;
  std::vector<std::pair<std::string, std::string>> metaData;
  std::string userId;
  bool paused = false;

 private:
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
};

// The provider of a `--ads` mode ("fail", "none", "instant"; "card" for the shipped one), or null.
std::unique_ptr<AdProvider> MakeAdProvider(std::string_view mode);

}  // namespace eng
