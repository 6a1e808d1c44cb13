/*
 * Keeps the map's pass button and the shop's offer row in step with the season pass manager. The
 * button redraws its stars and badge when the manager's values change, while the countdown and the
 * claim marker are checked every frame. The row refreshes its countdown the same way and removes
 * itself when the premium pass becomes active.
 */
#include "events/SeasonPassButton.h"

#include "engine/core/GameObject.h"
#include "events/CountdownText.h"
#include "events/SeasonPassManager.h"
#include "events/SeasonPassOffer.h"
#include "framework/BaseScene.h"
#include "framework/PlaySound.h"
#include "game/Screens.h"

namespace {

SeasonPassManager* Pass() { return SeasonPassManager::Instance.get(); }

}  // namespace

// ---------------------------------------------------------------- map button

void SeasonPassButton::Start() {
  SeasonPassManager* pass = Pass();
  if (!pass) return;
  // The callbacks hold a Ref and test it, so a late notification does not touch a destroyed
  // button.
  eng::Ref<SeasonPassButton> self(this);
  pass->Progress.SubscribeChanges([self](const int&) {
    if (self) self->UpdateProgress();
  }).AddTo(this);
  pass->CountOfAvailableRewards.SubscribeChanges([self](const int& count) {
    if (self) self->UpdateCount(count);
  }).AddTo(this);
  // The subscriptions above report later changes, so the state as it stands now is drawn by hand.
  UpdateProgress();
  UpdateCount(pass->CountOfAvailableRewards.Value());
  UpdateTimer();
}

void SeasonPassButton::ButtonPressed() { ShowSeasonPassPopup().Forget(); }

eng::Task<void> SeasonPassButton::ShowSeasonPassPopup() {
  co_await screens::OpenAndWait(parentScene.get(), screens::kSeasonPassPopup);
}

void SeasonPassButton::UpdateProgress() {
  SeasonPassManager* pass = Pass();
  eng::Slider* slider = progressSlider.get();
  if (!pass || !slider) return;
  slider->SetMinValue(0);
  // The slider spans only the step in progress: 3 stars into a step of 10 shows 3 on a range of 0
  // to 10. Once no more stars are needed it shows empty, not full.
  slider->SetMaxValue(static_cast<float>(pass->CurrentLevelProgressMax.Value()));
  const bool more = pass->NeedMoreStars(SeasonPassManager::GetCurrentProgress());
  slider->SetValue(more ? static_cast<float>(pass->CurrentLevelProgress.Value()) : 0.f);
}

void SeasonPassButton::UpdateCount(int count) {
  SeasonPassManager* pass = Pass();
  const bool more = pass && pass->NeedMoreStars(SeasonPassManager::GetCurrentProgress());
  // The badge also hides when no more stars are needed, even with rewards left. The claim marker
  // in UpdateTimer looks at the count alone and still shows them.
  if (notificationCounter) notificationCounter->SetActive(count > 0 && more);
  if (notificationCountLabel) notificationCountLabel->SetText(std::to_string(count));
}

void SeasonPassButton::UpdateTimer() {
  SeasonPassManager* pass = Pass();
  // Until the manager is up and has an end date there is no time to show, so the widgets stay as
  // they are.
  if (!isActiveAndEnabled() || !SeasonPassManager::Inited || !pass || !pass->EndDate()) return;
  const bool ready = pass->CountOfAvailableRewards.Value() > 0;
  if (claimButton) claimButton->SetActive(ready);
  // This runs every frame, so the animator is touched only when its state has to change.
  if (eng::Animator* a = animator.get(); a && a->enabled() != ready) {
    a->SetEnabled(ready);
    // A stopped attention animation leaves the picture at its own size.
    if (!ready) a->transform()->SetLocalScale({1, 1, 1});
  }
  if (leftTimeLabel) leftTimeLabel->SetText(events::SeasonTimeLeftText());
}

// ---------------------------------------------------------------- shop row

void SeasonPassRow::Start() {
  // The row goes once the premium pass is granted, wherever it was taken.
  if (SeasonPassManager* pass = Pass()) {
    eng::Ref<SeasonPassRow> self(this);
    pass->IsPassActivated.Subscribe([self](const bool& on) {
      if (on && self) eng::GameObject::Destroy(self->gameObject());
    }).AddTo(this);
  }
  UpdateTimer();
}

void SeasonPassRow::UpdateTimer() {
  if (leftTimeLabel && isActiveAndEnabled()) leftTimeLabel->SetText(events::SeasonTimeLeftText());
}

void SeasonPassRow::OnPurchaseButtonPressed() {
  if (auto* sound = GetComponent<PlaySound>()) sound->Play("Button");
  OnPurchaseButton(scene).Forget();
}

eng::Task<void> SeasonPassRow::OnPurchaseButton(eng::Ref<BaseScene> scene) {
  co_await season_pass::RunOfferFlow(scene.get(), season_pass::kStorePurchaseContext);
}
