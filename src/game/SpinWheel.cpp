/*
 * Runs a prize wheel from opening to reward. Open creates the popup, SetInfo puts the configured
 * rewards on it, and Start decides whether the next spin is free or what it costs. A press draws
 * the segment first and only then starts the turn towards it, so the animation shows a result that
 * is already fixed. When the tween ends, the wheel calls its popup, which closes and leaves the
 * reward to a task on the scene. Segment names, cells and rewards are matched by index alone and
 * must keep one order.
 */
#include "game/SpinWheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "board/model/GameConfiguration.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimatedButton.h"
#include "framework/BaseScene.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/CoinsSystem.h"
#include "game/EconomyUi.h"
#include "game/LumoraAnalytics.h"
#include "game/MetaArt.h"
#include "game/Rewards.h"
#include "game/Screens.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {

constexpr const char* kTemplate = "Popups/SpinWheelPopup";

eng::DateTime Now() { return eng::Engine::Get().clock().LocalNow(); }

// The prize of a finished spin, on the scene the wheel stood on, after the wheel has gone.
eng::Task<void> AwardPrize(eng::Ref<BaseScene> scene, RewardItem prize) {
  // Scene and prize arrive by value, since the popup that started this task is closing and nobody
  // awaits it. The acquisition is reported only after the reward popup has been awaited.
  std::vector<RewardPopupItem> items(1, RewardPopupItem(prize.type, prize.amount));
  co_await ShowRewardPopup(scene.get(), std::move(items));
  LumoraAnalytics::ItemAcquired(false, prize.type, prize.amount, LumoraAnalytics::TCSpinWheel);
}

}  // namespace

// ---------------------------------------------------------------- reward cell

void SpinWheelWidget::SetInfo(DailyBonusType type, int amount) {
  if (itemImage) itemImage->SetSprite(economy_ui::RewardSprite(type));
  if (amountText) amountText->SetText(std::to_string(amount));
}

// Icon, text and offsets are fractions of the given size, so a cell scales as a whole. The wheel's
// 130 x 150 cells get a 91 wide icon raised by 18 and an amount in size 39 lowered by 49.5.
SpinWheelWidget* SpinWheelWidget::Create(eng::GameObject* parent, eng::Vec2 size, eng::Vec2 at) {
  economy_ui::RegisterEconomyArt();
  eng::GameObject* root = ui::Element("Reward", parent, size, at);
  auto* w = root->AddComponent<SpinWheelWidget>();
  w->itemImage = ui::Image("Icon", root, economy_ui::kCoinSprite, {size.x * 0.7f, size.x * 0.7f}, {0, size.y * 0.12f});
  w->itemImage->raycastTarget = false;
  w->amountText = ui::Text("Amount", root, "", static_cast<int>(size.x * 0.3f), {size.x * 1.2f, size.y * 0.35f},
                           {0, -size.y * 0.33f}, eng::Color::White(), true);
  w->amountText->outlineWidth = 3;
  w->amountText->outlineColor = eng::Color::Rgb(70, 40, 100);
  return w;
}

// ---------------------------------------------------------------- the wheel

const std::vector<std::string>& SpinWheelPopup::Triggers() {
  // Built once on first use. The position of a name in this list is its segment number, which
  // SetTrigger turns into an angle.
  static const std::vector<std::string> names(std::begin(meta_art::kSegmentNames), std::end(meta_art::kSegmentNames));
  return names;
}

// Turns a segment name into a final angle through its index. Index 2 gives 1440 + 90 = 1530
// degrees: four turns plus the quarter that lifts the cell built 90 degrees clockwise from the top
// up to the pointer.
void SpinWheel::SetTrigger(const std::string& segment) {
  const auto& names = SpinWheelPopup::Triggers();
  const auto it = std::find(names.begin(), names.end(), segment);
  // An unknown name, or a call during a turn, is ignored without a message, and no finish callback
  // follows for it.
  if (it == names.end() || spinning_) return;
  spinning_ = true;
  // Four whole turns, then the segment comes to rest under the pointer at the top.
  const float target = 360.f * 4 + 45.f * static_cast<float>(it - names.begin());
  // The tween's callbacks hold a Ref and test it, because the wheel can be destroyed before the
  // turn has ended.
  eng::Ref<SpinWheel> self(this);
  eng::LocalRotateTo(transform(), target, kSpinSeconds)
      .SetEase(eng::Ease::OutCubic)
      .OnUpdate([self] {
        if (self) self->KeepRewardsUpright();
      })
      .OnComplete([self] {
        if (self) self->OnSpinWheelAnimationFinished();
      });
}

// Gives the children the opposite of the wheel's rotation, so the two cancel out: at 100 degrees a
// cell is set to -100. It has to run on every tween update, or the icons would tilt with the wheel
// between calls.
void SpinWheel::KeepRewardsUpright() {
  const float turned = transform()->localRotation();
  for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->SetLocalRotation(-turned);
}

void SpinWheel::OnSpinWheelAnimationFinished() {
  // Cleared before the popup is told, so the wheel already counts as at rest when the popup
  // reacts.
  spinning_ = false;
  if (SpinWheelPopup* p = popup.get()) p->OnSpinWheelAnimationFinished();
}

// Fills cells up to the shorter of the two lists but keeps the whole reward list, from which the
// prize is taken later. The cost goes to the label only; the amount charged is spinCost, set by
// Start.
void SpinWheelPopup::SetInfo(std::vector<RewardItem> rewards, int cost) {
  spinWheelItems = std::move(rewards);
  for (size_t i = 0; i < items.size() && i < spinWheelItems.size(); ++i)
    if (SpinWheelWidget* w = items[i].get()) w->SetInfo(spinWheelItems[i].type, spinWheelItems[i].amount);
  if (costText) costText->SetText(std::to_string(cost));
}

// Writes the same cost label as SetInfo, so it has to run after it for the climbing price to stay
// visible.
void SpinWheelPopup::Start() {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  const std::optional<eng::DateTime> last = StoredKeys::DateLastSpin.Get();
  // A spin is paid while the latest one is less than 24 hours old. Paid spins store their time
  // too, so the 24 hours count from the last spin of either kind. No stored time, or no
  // configuration, leads to the free branch.
  if (last && eng::TotalHours(Now() - *last) < 24 && config) {
    // Another spin today: C, C + I, C + 2I, ...
    const int spins = std::max(1, StoredKeys::NumSpins.Get());
    spinCost = config->spinWheelCost + config->spinWheelCostIncrement * (spins - 1);
    if (costText) costText->SetText(std::to_string(spinCost));
    return;
  }
  isFreeSpin = true;
  if (coinImage) coinImage->SetActive(false);
  if (costText) costText->gameObject()->SetActive(false);
  // Restarts the price ladder: the free spin then raises the count to 1.
  StoredKeys::NumSpins.Set(0);
}

void SpinWheelPopup::OnSpinButtonPressed() {
  // Set when a turn starts and not reset here, so one popup gives at most one turn; another needs
  // the wheel opened again.
  if (isSpinning) return;
  if (!isFreeSpin) {
    CoinsSystem* coins = CoinsSystem::Get();
    // A missing coin system takes the same way out as too small a balance.
    if (!coins || StoredKeys::Coins() < spinCost) {
      // The shop instead; the wheel does not come back.
      eng::Ref<BaseScene> scene = parentScene;
      Close();
      screens::OpenAndWait(scene.get(), screens::kShopPopup).Forget();
      return;
    }
    coins->SpendCoins(spinCost);
  }
  if (spinWheelItems.size() < 8) {
    eng::log::Error("spin wheel: {} rewards configured, 8 are needed; no spin", spinWheelItems.size());
    return;
  }
  isSpinning = true;
  // This one index both names the segment to stop at and picks the prize afterwards, so what the
  // pointer shows and what is awarded agree only while both lists share an order.
  selectedItem = eng::Engine::Get().random().Range(0, 8);
  if (SpinWheel* wheel = wheelAnimator.get()) wheel->SetTrigger(Triggers()[static_cast<size_t>(selectedItem)]);
  // Count and time are stored as the turn begins, not when the prize is given, so leaving during
  // the turn does not bring the free spin back.
  StoredKeys::NumSpins.Set(StoredKeys::NumSpins.Get() + 1);
  StoredKeys::DateLastSpin.Set(Now());
  LumoraAnalytics::SpinData(StoredKeys::NumSpins.Get());
}

void SpinWheelPopup::OnSpinWheelAnimationFinished() {
  // A popup that is already closing when the turn ends awards nothing.
  if (isClosing()) return;
  // Prize and scene are copied out before Close, so that the award does not depend on the popup's
  // members.
  const RewardItem prize = spinWheelItems[static_cast<size_t>(selectedItem)];
  eng::Ref<BaseScene> scene = parentScene;
  Close();
  AwardPrize(scene, prize).Forget();
}

// Without a scene or configuration this completes at once and shows nothing. A failed opening is
// logged and ends the same way, so callers see no exception from it.
eng::Task<void> SpinWheelPopup::Open(BaseScene* scene) {
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  if (!scene || !config) co_return;
  SpinWheelPopup* popup = nullptr;
  try {
    popup = co_await scene->OpenPopupAsync<SpinWheelPopup>(kTemplate, true);
  } catch (const std::exception& e) {
    eng::log::Error("the spin wheel cannot open: {}", e.what());
  }
  if (!popup) co_return;
  // Done before the dialog runs, so the cells carry their rewards when the wheel is shown.
  popup->SetInfo(config->spinWheelItems, config->spinWheelCost);
  co_await popup->ExecuteDialog();
}

// ---------------------------------------------------------------- one prize

void SpinWheelPrizePopup::SetReward(DailyBonusType rewardType, int amount, const std::string& rewardContext) {
  if (image) image->SetSprite(economy_ui::RewardSprite(rewardType));
  if (text) text->SetText(std::to_string(amount));
  LumoraAnalytics::ItemAcquired(false, rewardType, amount, rewardContext);
}

// ---------------------------------------------------------------- templates

void RegisterSpinWheelPopups() {
  using namespace economy_ui;
  eng::Templates& t = eng::Engine::Get().templates();
  t.Register(kTemplate, [](eng::GameObject* parent) {
    meta_art::Register();
    const eng::Vec2 size{960, 1460};
    auto* p = PopupFrame<SpinWheelPopup>(parent, "SpinWheelPopup", size,
                                         TranslatedText::GetSpinWheelTitleText());
    eng::GameObject* root = p->gameObject();
    FitTitle(root, size.x);
    CloseButton(root, size, Call<SpinWheelPopup>(p, &SpinWheelPopup::OnCloseButtonPressed));
    eng::Image* wheelImage = ui::Image("Wheel", root, meta_art::kWheel, {760, 760}, {0, 50});
    wheelImage->raycastTarget = false;
    auto* wheel = wheelImage->gameObject()->AddComponent<SpinWheel>();
    // Popup and wheel refer to each other: the popup starts the turn through wheelAnimator, and
    // the wheel reports its end through popup.
    wheel->popup = p;
    p->wheelAnimator = wheel;
    const float pi = std::numbers::pi_v<float>;
    for (int i = 0; i < 8; ++i) {
      // Segment i sits i x 45 degrees clockwise from the top.
      const float a = static_cast<float>(i) * 45 * pi / 180;
      // Sine for x and cosine for y make the angle run clockwise from the top: i = 2 gives (240,
      // 0), the right side. As children of the wheel the cells travel with it.
      SpinWheelWidget* cell = SpinWheelWidget::Create(wheelImage->gameObject(), {130, 150},
                                                      {std::sin(a) * 240, std::cos(a) * 240});
      cell->gameObject()->SetName(meta_art::kSegmentNames[i]);
      // Appended in segment order, which SetInfo relies on when it matches cells to rewards.
      p->items.emplace_back(cell);
    }
    // Hangs on the root and not on the wheel, so it stands still. The wheel's top edge is at 50 +
    // 380 = 430, and the pointer at 440 sits right on it.
    ui::Image("Pointer", root, meta_art::kWheelPointer, {110, 110}, {0, 440})->raycastTarget = false;
    AnimatedButton* spin = ui::Button("SpinButton", root, "", {600, 170}, {0, -510},
                                      Call<SpinWheelPopup>(p, &SpinWheelPopup::OnSpinButtonPressed), "UI/Button", kGreen);
    eng::Text* spinLabel = ui::Text("Label", spin->gameObject(), "Spin!", 60, {360, 120}, {-90, 0}, eng::Color::White(), true);
    spinLabel->wrap = false;
    TranslatedText::Translate(spinLabel, "Tourner\u00A0!", "Drehen!", "Крутить!", "¡Girar!");
    eng::Image* coin = ui::Image("Coin", spin->gameObject(), kCoinSprite, {80, 80}, {120, 0});
    coin->raycastTarget = false;
    // Kept so that Start can hide the coin, along with the cost, for a free spin.
    p->coinImage = coin->gameObject();
    p->costText = ui::Text("Cost", spin->gameObject(), "", 54, {130, 100}, {230, 0}, eng::Color::White(), true,
                           eng::TextAnchor::MiddleLeft);
    return root;
  });
  t.Register("Popups/NewGamePopup", [](eng::GameObject* parent) {
    const eng::Vec2 size{820, 820};
    auto* p = PopupFrame<SpinWheelPrizePopup>(parent, "NewGamePopup", size, TranslatedText::GetRewardsTitleText());
    eng::GameObject* root = p->gameObject();
    FitTitle(root, size.x);
    // The coin sprite and the empty amount are only placeholders until SetReward is called.
    p->image = ui::Image("Image", root, kCoinSprite, {240, 240}, {0, 60});
    p->image->raycastTarget = false;
    p->text = ui::Text("Amount", root, "", 72, {500, 100}, {0, -120}, kBody, true);
    ui::Button("OkButton", root, TranslatedText::GetOkText(), {420, 140}, {0, -290},
               Call<SpinWheelPrizePopup>(p, &SpinWheelPrizePopup::OnButtonPressed), "UI/Button", kGreen);
    return root;
  });
}
