/*
 * Offers a daily ladder of rewards for watching video ads. The map's widget opens the popup, the
 * popup asks the ad service for a video, and the service's rewarded event, passed on through the
 * main-thread queue, grants the next step. The stored count of ads watched today is the state they
 * share: it is the index of the next reward, it decides which marks are shown, and it moves the
 * slider. ResetOnNewDay returns it to 0 when the date changes.
 */
#include "game/RewardedAds.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Ads.h"
#include "engine/services/Services.h"
#include "engine/tasks/MainThreadQueue.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimatedButton.h"
#include "framework/BaseScene.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/EconomyUi.h"
#include "game/LumoraAnalytics.h"
#include "game/Rewards.h"
#include "game/Screens.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {

eng::DateTime Now() { return eng::Engine::Get().clock().LocalNow(); }

// Returns a reference, so the case without a configuration needs an object that outlives the call;
// the static empty list serves for that and makes the ladder zero steps long.
const std::vector<RewardItem>& Ladder() {
  static const std::vector<RewardItem> none;
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  return config ? config->rewardedAds : none;
}

}  // namespace

// ---------------------------------------------------------------- the day's count

int RewardedAdsSystem::RewardedAdsCount() { return StoredKeys::RewardedAdsCount.Get(); }
void RewardedAdsSystem::SetRewardedAdsCount(int count) { StoredKeys::RewardedAdsCount.Set(count); }
// With no time stored the answer is the present moment, so ResetOnNewDay sees today's date and
// resets nothing.
eng::DateTime RewardedAdsSystem::RewardedAdsTime() { return StoredKeys::RewardedAdsTime.Get().value_or(Now()); }
void RewardedAdsSystem::SetRewardedAdsTime(eng::DateTime time) { StoredKeys::RewardedAdsTime.Set(time); }

// Compares calendar dates, not elapsed hours: an ad watched at 23:50 is followed by a reset at
// 00:05. Storing the new time together with the zero makes further calls on the same day return
// early.
void RewardedAdsSystem::ResetOnNewDay() {
  const eng::DateTime now = Now();
  if (RewardedAdsTime().Date() >= now.Date()) return;
  SetRewardedAdsCount(0);
  SetRewardedAdsTime(now);
  if (RewardedAdWidget* widget = screens::Find<RewardedAdWidget>()) widget->UpdateButtonState();
}

// ---------------------------------------------------------------- the map's button

void RewardedAdWidget::Start() { UpdateButtonState(); }

void RewardedAdWidget::UpdateButtonState() {
  if (eng::GameObject* b = button.get()) b->SetActive(RewardedAdsSystem::IsAvailable());
}

void RewardedAdWidget::ShowRewardedAd() { ShowRewardedAdAsync().Forget(); }

eng::Task<void> RewardedAdWidget::ShowRewardedAdAsync() {
  eng::Ref<RewardedAdWidget> self(this);
  // Copied to a local before the waits below: the widget may be destroyed while the popup is open,
  // and the last step still has to reach the tutorial without reading a member.
  eng::Ref<eng::Component> tutorial = rewardedAdTutorial;
  if (auto* t = dynamic_cast<IRewardedAdTutorial*>(tutorial.get())) t->EndTutorial();
  BaseScene* scene = levelScene.get();
  if (!scene) co_return;
  RewardedAdsPopup* popup = co_await scene->OpenPopupAsync<RewardedAdsPopup>("Popups/RewardedAdsPopup", true);
  if (popup) co_await popup->ExecuteDialog();
  if (auto* t = dynamic_cast<IRewardedAdTutorial*>(tutorial.get())) t->ClearActive();
}

// ---------------------------------------------------------------- the popup

void RewardedAdsPopup::Start() {
  if (eng::Slider* s = progressSlider.get()) s->SetValue(static_cast<float>(RewardedAdsSystem::RewardedAdsCount()));
  eng::Ads& ads = eng::Services::Get().ads();
  eng::Ref<RewardedAdsPopup> self(this);
  // The handlers hold a reference that tests false once the popup is destroyed, so a late event is
  // ignored.
  available_ = ads.rewardedAvailable.Subscribe([self](const eng::AdInfo& info) {
    if (self) self->OnAdAvailableEvent(info);
  });
  rewarded_ = ads.rewarded.Subscribe([self](const eng::RewardedEvent& e) {
    if (self) self->OnAdRewardedEvent(e);
  });
  ShowAvailability();
  UpdateProgressText();
  UpdateRewards();
}

void RewardedAdsPopup::OnDestroy() {
  available_.Dispose();
  rewarded_.Dispose();
}

// The button and the loading label are opposites: exactly one of them is meant to show, depending
// on whether a video is ready. It runs at the start and again whenever the ad service reports a
// change.
void RewardedAdsPopup::ShowAvailability() {
  const bool ready = eng::Services::Get().ads().IsRewardedVideoAvailable();
  if (eng::GameObject* b = playAdsButton.get()) b->SetActive(ready);
  if (eng::Text* t = progressText.get()) t->gameObject()->SetActive(ready);
  if (eng::GameObject* l = loadingLabel.get()) l->SetActive(!ready);
}

void RewardedAdsPopup::UpdateProgressText() {
  eng::Text* t = progressText.get();
  if (!t) return;
  const int count = RewardedAdsSystem::RewardedAdsCount();
  if (count >= RewardedAdsSystem::countPerDay) {
    t->gameObject()->SetActive(false);
    return;
  }
  // Shows the ads left, not the ads watched: if countPerDay were 3, the text would read "2/3"
  // after the first one.
  t->SetText(std::to_string(RewardedAdsSystem::countPerDay - count) + "/" + std::to_string(RewardedAdsSystem::countPerDay));
}

// The count is also the index of the next reward. After one ad, entry 0 is hidden, which uncovers
// the tick beneath it, and entries from 1 on stay visible.
void RewardedAdsPopup::UpdateRewards() {
  const int count = RewardedAdsSystem::RewardedAdsCount();
  for (size_t i = 0; i < rewards.size(); ++i)
    if (eng::GameObject* r = rewards[i].get()) r->SetActive(static_cast<int>(i) >= count);
}

// Asks for a video only while the ladder has a step left to give. Nothing is granted here; that
// waits for the rewarded event.
void RewardedAdsPopup::ShowAd() {
  if (RewardedAdsSystem::RewardedAdsCount() < static_cast<int>(Ladder().size()))
    eng::Services::Get().ads().ShowRewardedVideo(adsPlacementId);
}

void RewardedAdsPopup::OnAdAvailableEvent(const eng::AdInfo& adInfo) {
  eng::log::Info("onAdAvailableEvent {}", adInfo.instanceName);
  eng::Ref<RewardedAdsPopup> self(this);
  // The event only queues the work, so the interface is touched from the main-thread queue. The
  // popup can close before the queued call runs, hence the second check of the reference.
  eng::Engine::Get().mainThread().Post([self] {
    if (self) self->ShowAvailability();
  });
}

void RewardedAdsPopup::OnAdRewardedEvent(const eng::RewardedEvent& event) {
  eng::log::Info("RewardedVideoAdRewardedEvent {}", event.placement.name);
  eng::Ref<RewardedAdsPopup> self(this);
  eng::Engine::Get().mainThread().Post([self] {
    if (self) self->RewardedVideoAdRewardedEventHandler().Forget();
  });
}

// Grants the ladder step at the present count, then brings the popup up to date. With a count of 1
// it grants entry 1, the second step, and the count becomes 2. With no active scene or no step
// left it stops after the analytics call.
eng::Task<void> RewardedAdsPopup::RewardedVideoAdRewardedEventHandler() {
  eng::Ref<RewardedAdsPopup> self(this);
  LumoraAnalytics::AdComplete(true, std::string(eng::Services::Get().ads().name()), adsPlacementId,
                              LumoraAnalytics::TCMenuAdButton);
  const int count = RewardedAdsSystem::RewardedAdsCount();
  const std::vector<RewardItem>& ladder = Ladder();
  if (!screens::FirstActiveScene() || count >= static_cast<int>(ladder.size())) co_return;
  // Taken as a copy, so the reward does not depend on the ladder while the task waits.
  const RewardItem reward = ladder[static_cast<size_t>(count)];
  // The day's count rises with the grant: both or neither.
  auto mark = [count] {
    // Stores the count read before the popup plus one instead of raising the stored value, so
    // running this twice would leave the same number.
    RewardedAdsSystem::SetRewardedAdsCount(count + 1);
    RewardedAdsSystem::SetRewardedAdsTime(Now());
  };
  std::vector<RewardPopupItem> items(1, RewardPopupItem(reward.type, reward.amount));
  co_await ShowRewardPopup(parentScene.get(), std::move(items), mark);
  if (!self) co_return;
  eng::Slider* slider = progressSlider.get();
  // The count is read again after the reward popup, so the slider moves to what was actually
  // stored.
  const float to = static_cast<float>(RewardedAdsSystem::RewardedAdsCount());
  if (slider) {
    // The fill lasts a second, during which the popup may be destroyed; the setter therefore
    // checks its own reference to the slider before each write.
    eng::Ref<eng::Slider> s(slider);
    auto setValue = [s](float v) {
      if (s) s->SetValue(v);
    };
    eng::Tween fill = eng::TweenValue(slider->value(), to, 1.f, setValue).SetTarget(slider);
    co_await fill;
  }
  if (!self) co_return;
  UpdateRewards();
  UpdateProgressText();
  ShowAvailability();
  // When no further ad is available today, the map's button is updated before this popup closes,
  // so the player does not return to a button that should be hidden.
  if (!RewardedAdsSystem::IsAvailable()) {
    if (RewardedAdWidget* widget = screens::Find<RewardedAdWidget>()) widget->UpdateButtonState();
    Close();
  }
}

// ---------------------------------------------------------------- templates

void RegisterRewardedAdsPopup() {
  using namespace economy_ui;
  eng::Engine::Get().templates().Register("Popups/RewardedAdsPopup", [](eng::GameObject* parent) {
    const eng::Vec2 size{920, 1080};
    auto* p = PopupFrame<RewardedAdsPopup>(parent, "RewardedAdsPopup", size, TranslatedText::GetFreeRewardsTitleText());
    eng::GameObject* root = p->gameObject();
    CloseButton(root, size, Call<RewardedAdsPopup>(p, &RewardedAdsPopup::OnCloseButtonPressed));
    ui::Text("Description", root, TranslatedText::GetWatchVideosDescriptionText(), 46, {780, 140}, {0, 260}, kBody);
    // The ladder: one cell per step, its mark shown while the reward is still to come.
    const std::vector<RewardItem>& ladder = Ladder();
    // Kept at 1 or more for the centring below; the loop itself runs over the ladder's real size
    // and adds no cell when it is empty.
    const int steps = std::max(1, static_cast<int>(ladder.size()));
    for (int i = 0; i < static_cast<int>(ladder.size()); ++i) {
      // Centres the row around 0 with 250 between cells: three steps stand at -250, 0 and 250, two
      // at -125 and 125.
      const float x = (i - (steps - 1) / 2.f) * 250;
      // A watched step shows its tick; the reward still to come covers it.
      eng::GameObject* cell = ui::Element("Step" + std::to_string(i), root, {220, 240}, {x, 30});
      ui::Image("Cell", cell, kDayCellSprite, {220, 240});
      ui::Image("Done", cell, kTickSprite, {110, 110});
      eng::GameObject* mark = ui::Element("Reward", cell, {220, 240});
      ui::Image("Cell", mark, kDayCellSprite, {220, 240});
      ui::Image("Icon", mark, RewardSprite(ladder[static_cast<size_t>(i)].type), {130, 130}, {0, 30});
      ui::Text("Amount", mark, "x" + std::to_string(ladder[static_cast<size_t>(i)].amount), 50, {200, 70}, {0, -75},
               kBody, true);
      // The marks are added in ladder order because UpdateRewards matches them to the day's count
      // by index.
      p->rewards.emplace_back(mark);
    }
    // The bar's maximum is countPerDay, so the raw count can be set as its value without scaling.
    p->progressSlider = Bar(root, "Progress", {700, 44}, {0, -160}, eng::Color::Rgb(255, 200, 60), RewardedAdsSystem::countPerDay);
    p->progressText = ui::Text("ProgressText", root, "", 44, {300, 60}, {0, -220}, kBody, true);
    AnimatedButton* play = ui::Button("PlayButton", root, TranslatedText::GetWatchVideoText(), {520, 150}, {0, -360},
                                      Call<RewardedAdsPopup>(p, &RewardedAdsPopup::ShowAd), "UI/Button", kGreen);
    ui::Image("VideoIcon", play->gameObject(), kVideoSprite, {90, 90}, {-190, 0});
    p->playAdsButton = play->gameObject();
    // Placed at the same position as the play button, which works because ShowAvailability shows
    // only one of the two.
    p->loadingLabel = ui::Text("LoadingLabel", root, TranslatedText::GetLoadingText(), 52, {700, 120}, {0, -360}, kBody)
                          ->gameObject();
    return root;
  });
}

// Registers the art first, since the button below uses one of its sprites. The caller supplies the
// scene in which the widget later opens the popup.
RewardedAdWidget* BuildRewardedAdButton(eng::GameObject* parent, BaseScene* levelScene, eng::Vec2 position) {
  economy_ui::RegisterEconomyArt();
  eng::GameObject* holder = ui::Element("RewardedAdWidget", parent, {200, 200}, position);
  auto* widget = holder->AddComponent<RewardedAdWidget>();
  widget->levelScene = levelScene;
  AnimatedButton* button = ui::Button("RewardedAdButton", holder, "", {190, 190}, {},
                                      economy_ui::Call<RewardedAdWidget>(widget, &RewardedAdWidget::ShowRewardedAd),
                                      economy_ui::kVideoSprite);
  // The widget sits on the holder and switches only this child, so hiding the button leaves the
  // widget's own object active and able to show it again.
  widget->button = button->gameObject();
  return widget;
}
