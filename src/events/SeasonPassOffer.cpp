/*
 * Sells the premium pass and explains it. An opener awaits RunOfferFlow, which opens the buy popup
 * and then judges success by the manager's premium flag alone, not by an answer from the popup.
 * Buy therefore sets that flag before it closes the popup. The help popup stands apart and reveals
 * its parts on delays bound to its own destruction.
 */
#include "events/SeasonPassOffer.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"
#include "engine/tasks/Waits.h"
#include "events/CountdownText.h"
#include "events/SeasonPassManager.h"
#include "events/SeasonPassTexts.h"
#include "framework/BaseScene.h"
#include "framework/TranslatedText.h"
#include "game/LumoraAnalytics.h"
#include "game/Screens.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace season_pass {

namespace {
// Shared by all callers of RunOfferFlow, so an offer opened from one place also holds back one
// from another.
bool running = false;
}  // namespace

eng::Task<void> RunOfferFlow(BaseScene* scene, const char* context) {
  eng::Ref<BaseScene> where(scene);
  const std::string ctx = context ? context : "";
  SeasonPassManager* pass = SeasonPassManager::Instance.get();
  if (!pass || pass->IsPassActivated.Value() || running) co_return;
  // One offer at a time, however often its openers are tapped.
  running = true;
  // Clears the flag on every way out, including the early return when nothing was bought;
  // otherwise one declined offer would block all later ones.
  struct Done {
    ~Done() { running = false; }
  } done;
  co_await screens::OpenAndWait(where.get(), "Popups/SeasonPassBuyPopup");
  // Looked up again after the wait, since the registered manager can be reset or replaced while
  // the popup is open.
  pass = SeasonPassManager::Instance.get();
  if (!pass || !pass->IsPassActivated.Value()) co_return;
  co_await screens::OpenAndWait(where.get(), "Popups/SeasonPassCongratulation");
  if ((pass = SeasonPassManager::Instance.get())) co_await pass->ClaimFirstStepPremium();
  LumoraAnalytics::ItemAcquired(true, DailyBonusType::Pass, 1, ctx);
}

}  // namespace season_pass

// ---------------------------------------------------------------- offer

void SeasonPassBuyPopup::Start() {
  LumoraAnalytics::ScreenVisit(OfferName);
  LumoraAnalytics::ShowSpecialOffer(OfferName);
  if (numCoinsText) numCoinsText->SetText(std::to_string(StoredKeys::Coins()));
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  if (offerCostText) offerCostText->SetText(season_pass_texts::PriceText(config ? config->SeasonPassPrice : 0));
  if (noticeText) noticeText->gameObject()->SetActive(false);
  Update();
}

void SeasonPassBuyPopup::Update() {
  if (!timerText) return;
  timerText->SetText("");
  if (isActiveAndEnabled()) timerText->SetText(events::SeasonTimeLeftText());
}

void SeasonPassBuyPopup::OnCloseButtonPressed() {
  if (!isClosing()) Close();
}

void SeasonPassBuyPopup::OnOfferButtonPressed() {
  if (buying_ || isClosing()) return;
  buying_ = true;
  Buy().Forget();
}

eng::Task<void> SeasonPassBuyPopup::Buy() {
  // The popup can go while the store is asked, so after the wait its members are touched only once
  // self is checked.
  eng::Ref<SeasonPassBuyPopup> self(this);
  if (noticeText) noticeText->gameObject()->SetActive(false);
  const eng::PurchaseResult result = co_await eng::Services::Get().store().Purchase(season_pass::kProductId);
  eng::log::Info("season pass: the premium pass purchase answered {}", eng::ToString(result));
  if (result == eng::PurchaseResult::Confirmed) {
    // Paid: the pass is granted whether or not the popup is still there to close.
    if (SeasonPassManager* pass = SeasonPassManager::Instance.get()) pass->SetIsSeasonPassActivated(true);
    if (self && !self->isClosing()) self->Close();
    co_return;
  }
  if (!self) co_return;
  if (result == eng::PurchaseResult::Unavailable && noticeText) {
    noticeText->SetText(TranslatedText::GetPurchasesUnavailableText());
    noticeText->gameObject()->SetActive(true);
  }
  // Reached only when the purchase was not confirmed, so the player can try again. After a
  // confirmed one the flag stays set and further presses are ignored while the popup closes.
  buying_ = false;
}

// ---------------------------------------------------------------- help

void SeasonPassHelpPopup::Start() { ShowSteps().Forget(); }

eng::Task<void> SeasonPassHelpPopup::ShowSteps() {
  eng::Ref<SeasonPassHelpPopup> self(this);
  const eng::CancellationToken token = DestroyToken();
  co_await eng::WaitSeconds(kFirstDelay, token);
  for (eng::Ref<eng::GameObject>* step : {&step1, &step2, &step3, &step4, &step5}) {
    if (!self) co_return;
    if (*step) (*step)->SetActive(true);
    co_await eng::WaitSeconds(kStepDelay, token);
  }
  // After 0.5 s and five times 0.75 s this comes at about 4.25 s; a part that is not set still
  // takes its delay.
  if (self) canBeClosed = true;
}

void SeasonPassHelpPopup::OnCloseButtonPressed() {
  if (canBeClosed && !isClosing()) Close();
}
