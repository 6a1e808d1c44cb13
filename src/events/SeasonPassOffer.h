#pragma once
// The premium pass's offer ("Popups/SeasonPassBuyPopup": the price, the coin balance and the time
// left; buying goes through the store and grants the pass only once the purchase is confirmed),
// its congratulation ("Popups/SeasonPassCongratulation") and the help popup
// ("Popups/SeasonPassHelpPopup", five parts revealed one after another, closable once all show).
// RunOfferFlow is what every opener of the offer runs.

#include "engine/ui/Text.h"
#include "framework/Popup.h"

class BaseScene;

namespace season_pass {

// The product the store sells for the premium pass of a season.
inline constexpr const char* kProductId = "season_pass";
// The contexts of the premium acquisition in analytics: the coin shop's and the pass popup's.
inline constexpr const char* kStorePurchaseContext = "StorePurchase";
inline constexpr const char* kPassPurchaseContext = "PassPurchase";

// Opens the offer on `scene` and waits for it; when the pass is active afterwards: the
// congratulation, then step 1's premium rewards through the reward popup (recorded as claimed in
// the save that grants them), and the acquisition in analytics under `context`. Holds only the
// scene, so the opener (a shop row) may go meanwhile. Nothing opens while the pass is active.
eng::Task<void> RunOfferFlow(BaseScene* scene, const char* context);

}  // namespace season_pass

class SeasonPassBuyPopup : public Popup {
 public:
  eng::Ref<eng::Text> numCoinsText;
  eng::Ref<eng::Text> offerCostText;
  eng::Ref<eng::Text> timerText;
  eng::Ref<eng::Text> noticeText;
  std::string OfferName = "SeasonPass";

  void OnCloseButtonPressed();
  // Buys the pass through the store: a confirmed purchase grants it and closes the popup, an
  // unavailable store shows the notice, a cancelled purchase changes nothing. A press while a
  // purchase is asked does nothing.
  void OnOfferButtonPressed();
  bool buying() const { return buying_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  eng::Task<void> Buy();
  bool buying_ = false;
};

class SeasonPassCongratulation : public Popup {
 public:
  void OnCloseButtonPressed() { Close(); }
};

class SeasonPassHelpPopup : public Popup {
 public:
  static constexpr float kFirstDelay = 0.5f;
  static constexpr float kStepDelay = 0.75f;

  eng::Ref<eng::GameObject> step1, step2, step3, step4, step5;
  bool canBeClosed = false;

  eng::Task<void> ShowSteps();
  void OnCloseButtonPressed();

 protected:
  void Start() override;
};
