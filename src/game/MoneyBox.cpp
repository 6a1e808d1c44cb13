/*
 * Runs the money box's two popups: one sells the coins saved in the box, the other shows a win's
 * progress and adds its coins to the box. The saved count lives in StoredKeys and the limits come
 * from the game configuration. The Build functions create the objects and fill the fields that the
 * methods work with, and RegisterMoneyBoxPopups makes them available as templates.
 * ShowEarningAnimations decides which panels apply and awaits them one after the other. A popup
 * may be destroyed while its coroutine waits, hence the Refs to self and the DestroyToken given to
 * waits.
 */
#include "game/MoneyBox.h"

#include <algorithm>

#include "board/api/LiveEventsApi.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimatedButton.h"
#include "framework/SoundManager.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/EconomyUi.h"
#include "game/LumoraAnalytics.h"
#include "game/Rewards.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {

// Canvas units per unit of the art (it is drawn at 100 pixels per unit): the coins' arc.
constexpr float kArcHeight = 1.5f * 100;

// Cubic Bezier curve whose weights add up to 1: t = 0 gives a, t = 1 gives d, and b and c pull the
// path without lying on it.
eng::Vec3 Bezier(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, eng::Vec3 d, float t) {
  const float u = 1 - t;
  return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

}  // namespace

// ---------------------------------------------------------------- the money box's state

void MoneyboxPopup::Start() {
  LumoraAnalytics::ScreenVisit("Moneybox");
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  const int count = StoredKeys::MoneyBoxCoins();
  const int min = config ? config->moneyBoxMinCount : 0;
  const int max = config ? config->moneyBoxMaxCount : 0;
  if (numCoinsText) numCoinsText->SetText(std::to_string(count));
  if (minCoinsCount) minCoinsCount->SetText(std::to_string(min));
  if (maxCoinsCount) maxCoinsCount->SetText(std::to_string(max));
  if (eng::Slider* s = CoinsCountSlider.get()) {
    s->SetMinValue(0);
    // At least 1, so the slider's range is not empty when the maximum is 0 or there is no
    // configuration.
    s->SetMaxValue(static_cast<float>(std::max(1, max)));
    s->SetValue(static_cast<float>(count));
  }
  // With limits of 100 and 500, 60 coins hide the button and show the default text, 300 show the
  // button with the almost-full text, and 500 show the full text.
  const bool canBuy = count >= min;
  if (eng::GameObject* c = numCoinsTextContainer.get()) c->SetActive(canBuy);
  if (eng::GameObject* b = buyButton.get()) b->SetActive(canBuy);
  if (priceText) priceText->SetText(eng::Services::Get().store().Price(eng::product::kMoneyBox));
  if (noticeText) noticeText->gameObject()->SetActive(false);
  if (BuyDescription) {
    if (!canBuy)
      BuyDescription->SetText(TranslatedText::GetMoneyBoxDefaultText());
    else if (count < max)
      BuyDescription->SetText(TranslatedText::GetMoneyBoxIsAlmostFullText());
    else
      BuyDescription->SetText(TranslatedText::GetMoneyBoxIsFullText());
  }
}

void MoneyboxPopup::OnBuyButtonPressed() {
  // The flag is set before the purchase starts, so a second press during the store's dialog or the
  // reward popup does nothing.
  if (actionStarted_ || isClosing()) return;
  actionStarted_ = true;
  Buy().Forget();
}

eng::Task<void> MoneyboxPopup::Buy() {
  // The store call can last longer than the popup; the Ref tells after the wait whether the
  // members may still be touched.
  eng::Ref<MoneyboxPopup> self(this);
  const eng::PurchaseResult result =
      co_await eng::Services::Get().store().Purchase(std::string(eng::product::kMoneyBox));
  if (!self) co_return;
  if (result == eng::PurchaseResult::Cancelled) {
    // Clearing the flag lets the player press the button again. On the paid path it stays set,
    // since the popup closes afterwards.
    actionStarted_ = false;
    co_return;
  }
  if (result == eng::PurchaseResult::Unavailable) {
    if (noticeText) {
      noticeText->SetText(TranslatedText::GetPurchasesUnavailableText());
      noticeText->gameObject()->SetActive(true);
    }
    actionStarted_ = false;
    co_return;
  }
  // Paid: the box's coins as one item, recorded as obtained with the grant.
  const std::string context = ScreenContext;
  // The callback owns a copy of the context and looks the manager up when it runs, so it does not
  // depend on this popup still existing.
  auto mark = [context] {
    if (ZiraziRoravManager* m = ZiraziRoravManager::instance.get()) m->CommitMoneyBox(context);
  };
  // The amount is read before the callback is handed over, so CommitMoneyBox cannot have changed
  // it yet.
  std::vector<RewardPopupItem> items(1, RewardPopupItem(RewardPopupItemType::Coins, StoredKeys::MoneyBoxCoins()));
  co_await ShowRewardPopup(parentScene.get(), std::move(items), mark);
  if (self) Close();
}

// ---------------------------------------------------------------- filling after a win

void MoneyboxRewardPopup::Start() {
  // The total stays hidden, together with its container, until AddingCoins has worked out the new
  // value.
  if (eng::Text* t = currentCoinsCountText.get())
    if (eng::Transform* parent = t->transform()->parent()) parent->gameObject()->SetActive(false);
}

eng::Task<void> MoneyboxRewardPopup::ShowEarningAnimations(int coinsCount) {
  eng::Ref<MoneyboxRewardPopup> self(this);
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  ZiraziRoravManager* manager = ZiraziRoravManager::instance.get();
  ILiveEvents* events = ILiveEvents::Get();
  // The pointer is tested first because the other terms go through it. The rush panel needs an
  // active rush, some progress from this win, and a step that is not yet reached.
  const bool rush = events && events->IsBonusRushActive() && !events->EarnedEnoughForNextStep() &&
                    events->EarnedProgress() > 0;
  // The box fills from the configured level on, while it is not bought, has room left and the
  // manager reports an unlocked next level.
  const bool fill = config && manager && StoredKeys::NextLevel() >= config->moneyBoxStartLevel &&
                    !StoredKeys::MoneyBoxBought() && StoredKeys::MoneyBoxCoins() < config->moneyBoxMaxCount &&
                    manager->unlockedNextLevel();
  if (eng::GameObject* p = bonusRushPanel.get()) {
    p->SetActive(rush);
    // The rush alone takes the popup's middle and its title.
    eng::RectTransform::Of(p)->SetAnchoredPosition({0, fill ? -260.f : 0.f});
    if (eng::GameObject* label = p->transform()->Find("BonusRushTitle")->gameObject()) label->SetActive(fill);
  }
  if (eng::GameObject* p = moneyBoxPanel.get()) p->SetActive(fill);
  // The rush title appears only when the rush runs alone; if the box fills too, the rush panel
  // shows its own label instead.
  if (title) title->SetText(fill || !rush ? TranslatedText::GetMoneyBoxTitleText() : TranslatedText::GetBonusRushTitleText());
  if (rush) {
    co_await ShowRushProgress();
    if (!self) co_return;
  }
  if (fill) {
    co_await AddingCoins(coinsCount);
    if (!self) co_return;
  }
  // A short pause leaves the final numbers readable before the popup closes.
  co_await eng::WaitSeconds(0.25, DestroyToken());
  Close();
  // This wait takes no token, so destroying the popup does not cancel it, and the caller resumes a
  // quarter of a second after the close.
  co_await eng::WaitSeconds(0.25);
}

eng::Task<void> MoneyboxRewardPopup::ShowRushProgress() {
  eng::Ref<MoneyboxRewardPopup> self(this);
  // Not tested for null here: the only caller runs this when rush is true, which already required
  // the pointer.
  ILiveEvents* events = ILiveEvents::Get();
  const int start = events->BonusRushProgress();
  // With 3 collected, 4 earned and a step of 10, the label counts from 3/10 to 7/10.
  const int end = start + events->EarnedProgress();
  const int max = std::max(1, events->BonusRushStepAmount());
  eng::Slider* slider = bonusRushSlider.get();
  if (slider) {
    slider->SetMaxValue(static_cast<float>(max));
    slider->SetValue(static_cast<float>(start));
  }
  if (bonusRushText) bonusRushText->SetText(std::to_string(start) + "/" + std::to_string(max));
  co_await eng::WaitSeconds(0.2, DestroyToken());
  eng::Ref<eng::Slider> s(slider);
  eng::Ref<eng::Text> label(bonusRushText);
  // The lambda holds Refs and not raw pointers, as the bar or label may vanish during the tween.
  // Adding 0.5 before the cast rounds to the nearest whole number, so 4.6 shows as 5.
  eng::TweenValue(static_cast<float>(start), static_cast<float>(end), 1.f, [s, label, max](float v) {
    if (s) s->SetValue(v);
    if (label) label->SetText(std::to_string(static_cast<int>(v + 0.5f)) + "/" + std::to_string(max));
  }).SetTarget(this);
  co_await eng::WaitSeconds(1, DestroyToken());
  if (!self) co_return;
  // Committed only after the animation, which needed the old progress as its starting value. The
  // events object is fetched again because a wait lies in between.
  if (ILiveEvents* e = ILiveEvents::Get()) e->CommitBonusRushProgress(false);
}

// Launches one coin and returns at once; the tweens carry it on, so several coins can be in the
// air together. It affects only the picture, not the saved count.
void MoneyboxRewardPopup::FlyCoin() {
  ObjectPool* pool = coinsPool.get();
  eng::Transform* slot = coinsSlot.get();
  if (!pool || !slot) return;
  eng::GameObject* coin = pool->GetObject();
  if (!coin) return;
  eng::Transform* t = coin->transform();
  // A pooled coin may still be shrunk and lying at the slot from its last flight, so scale and
  // position are reset.
  t->SetLocalScale({1, 1, 1});
  t->SetLocalPosition({0, 0, 0});
  // The path lies in the pool's space: from the pool to the slot, its inner points raised.
  const eng::Vec3 from{0, 0, 0};
  // The difference of local positions is valid because pool and slot share the same parent panel.
  // With the template's placements, (220, 20) minus (-240, -20) gives (460, 40).
  const eng::Vec3 to = slot->localPosition() - pool->transform()->localPosition();
  const eng::Vec3 up{0, kArcHeight, 0};
  // The inner points sit at 10 and 90 percent of the way, raised by 150. Halfway they weigh 3/4
  // together, so the coin passes 112.5 above the straight line.
  const eng::Vec3 b = from + (to - from) * 0.1f + up;
  const eng::Vec3 c = from + (to - from) * 0.9f + up;
  eng::Ref<eng::GameObject> coinRef(coin);
  eng::Ref<ObjectPool> poolRef(pool);
  eng::TweenValue(0, 1, 0.5f, [coinRef, from, b, c, to](float k) {
    if (coinRef) coinRef->transform()->SetLocalPosition(Bezier(from, b, c, to, k));
  })
      .SetTarget(coin)
      .OnComplete([coinRef, poolRef] {
        if (SoundManager* sm = SoundManager::instance.get()) sm->PlaySound("coin_drop");
        if (poolRef && coinRef) poolRef->ReturnObject(coinRef.get());
      });
  // The coin keeps its full size for most of the flight and shrinks only as it nears the box.
  eng::ScaleTo(t, 0.1f, 0.2f).SetDelay(0.35f);
}

eng::Task<void> MoneyboxRewardPopup::AddingCoins(int coinsCount) {
  eng::Ref<MoneyboxRewardPopup> self(this);
  const eng::CancellationToken token = DestroyToken();
  if (addedCoinsCountText) addedCoinsCountText->SetText(std::to_string(coinsCount));
  co_await eng::WaitSeconds(1, token);
  int i = coinsCount;
  // Up to 10 coins count down singly, larger wins in fives, which keeps the animation short.
  int step = coinsCount <= 10 ? 1 : 5;
  while (i >= 0) {
    if (addedCoinsCountText) addedCoinsCountText->SetText(std::to_string(i));
    FlyCoin();
    co_await eng::WaitSeconds(0.1, token);
    // Limiting the step to i + 1 makes the countdown finish at exactly -1, which ends the loop.
    // For 12 coins the label shows 12, 7 and 2, and the last step is cut to 3.
    step = std::min(step, i + 1);
    i -= step;
  }
  co_await eng::WaitSeconds(0.2, token);
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  const int max = config ? config->moneyBoxMaxCount : StoredKeys::MoneyBoxCoins() + coinsCount;
  // The saved count changes once, here, by the whole win, however many coins flew. With 480 saved,
  // 50 won and a maximum of 500, it becomes 500. Without a configuration the maximum equals the
  // sum, so nothing is cut off.
  StoredKeys::SetMoneyBoxCoins(std::min(StoredKeys::MoneyBoxCoins() + coinsCount, max));
  if (eng::Text* t = currentCoinsCountText.get()) {
    t->SetText(std::to_string(StoredKeys::MoneyBoxCoins()));
    if (eng::Transform* parent = t->transform()->parent()) parent->gameObject()->SetActive(true);
  }
  if (addedCoinsCountText) addedCoinsCountText->SetText("0");
}

// ---------------------------------------------------------------- templates

namespace {

using namespace economy_ui;

eng::GameObject* BuildMoneyboxPopup(eng::GameObject* parent) {
  const eng::Vec2 size{920, 1180};
  auto* p = PopupFrame<MoneyboxPopup>(parent, "MoneyboxPopup", size, TranslatedText::GetMoneyBoxTitleText());
  eng::GameObject* root = p->gameObject();
  CloseButton(root, size, Call<MoneyboxPopup>(p, &MoneyboxPopup::OnCloseButtonPressed));
  ui::Image("MoneyBox", root, kMoneyBoxSprite, {300, 300}, {0, 270});
  eng::GameObject* count = ui::Element("NumCoins", root, {360, 90}, {0, 80});
  ui::Image("Coin", count, kCoinSprite, {80, 80}, {-110, 0});
  p->numCoinsText = ui::Text("NumCoinsText", count, "0", 64, {240, 90}, {50, 0}, kBody, true);
  p->numCoinsTextContainer = count;
  p->CoinsCountSlider = Bar(root, "CoinsCount", {720, 48}, {0, -10}, eng::Color::Rgb(255, 200, 60));
  p->minCoinsCount = ui::Text("MinCoinsCount", root, "", 40, {200, 60}, {-260, -70}, kBody);
  p->maxCoinsCount = ui::Text("MaxCoinsCount", root, "", 40, {200, 60}, {260, -70}, kBody);
  p->BuyDescription = ui::Text("BuyDescription", root, "", 44, {780, 220}, {0, -200}, kBody);
  AnimatedButton* buy = ui::Button("BuyButton", root, "", {480, 150}, {0, -400},
                                   Call<MoneyboxPopup>(p, &MoneyboxPopup::OnBuyButtonPressed), "UI/Button", kGreen);
  p->priceText = ui::Text("Price", buy->gameObject(), "", 56, {440, 120}, {}, eng::Color::White(), true);
  p->buyButton = buy->gameObject();
  p->noticeText = ui::Text("Notice", root, "", 38, {800, 100}, {0, -520}, eng::Color::Rgb(200, 60, 60), true);
  return root;
}

eng::GameObject* BuildMoneyboxRewardPopup(eng::GameObject* parent) {
  const eng::Vec2 size{920, 900};
  auto* p = PopupFrame<MoneyboxRewardPopup>(parent, "MoneyboxRewardPopup", size, TranslatedText::GetMoneyBoxTitleText());
  eng::GameObject* root = p->gameObject();
  // The title is found by name, so this relies on PopupFrame creating a child called "Title".
  p->title = root->transform()->Find("Title")->gameObject()->GetComponent<eng::Text>();

  eng::GameObject* box = ui::Element("MoneyBoxPanel", root, {860, 460}, {0, 60});
  eng::GameObject* source = ui::Element("CoinsSource", box, {200, 200}, {-240, -20});
  ui::Image("Coin", source, kCoinSprite, {130, 130});
  p->addedCoinsCountText = ui::Text("AddedCoins", source, "0", 60, {240, 80}, {0, -120}, kBody, true);
  // The pool has the same position as the coin picture, so flying coins seem to leave it. It must
  // stay a sibling of the box picture, as FlyCoin subtracts their local positions.
  eng::GameObject* poolObject = ui::Element("CoinsPool", box, {10, 10}, {-240, -20});
  auto* pool = poolObject->AddComponent<ObjectPool>();
  pool->objectTemplate = ObjectPool::Template([](eng::GameObject* under) {
    return ui::Image("FlyingCoin", under, kCoinSprite, {90, 90})->gameObject();
  });
  p->coinsPool = pool;
  eng::Image* piggy = ui::Image("MoneyBox", box, kMoneyBoxSprite, {280, 280}, {220, 20});
  p->coinsSlot = piggy->transform();
  eng::GameObject* current = ui::Element("CurrentCoins", box, {300, 80}, {220, -170});
  p->currentCoinsCountText = ui::Text("CurrentCoinsText", current, "0", 60, {300, 80}, {}, kBody, true);
  p->moneyBoxPanel = box;

  eng::GameObject* rush = ui::Element("BonusRushPanel", root, {860, 200}, {0, -260});
  // ShowEarningAnimations looks this label up by its name, so the two strings must stay equal.
  ui::Text("BonusRushTitle", rush, TranslatedText::GetBonusRushTitleText(), 48, {700, 70}, {0, 55}, kBody, true);
  p->bonusRushSlider = Bar(rush, "BonusRushBar", {640, 48}, {0, -20}, eng::Color::Rgb(90, 170, 255));
  p->bonusRushText = ui::Text("BonusRushText", rush, "", 40, {300, 60}, {0, -80}, kBody, true);
  p->bonusRushPanel = rush;
  // Both panels start hidden; ShowEarningAnimations turns on those that apply.
  box->SetActive(false);
  rush->SetActive(false);
  return root;
}

}  // namespace

// Makes both popups available by name; the builders run only when a template is used.
void RegisterMoneyBoxPopups() {
  eng::Templates& t = eng::Engine::Get().templates();
  t.Register("Popups/MoneyboxPopup", BuildMoneyboxPopup);
  t.Register("Popups/MoneyboxRewardPopup", BuildMoneyboxRewardPopup);
}
