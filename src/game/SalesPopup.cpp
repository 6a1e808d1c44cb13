/*
 * Shows a few consecutive sale items, sells or gives away the current one, and moves the row on. A
 * tap enters OnBuyButtonClick, which sends a free item straight to GetReward and a paid one to
 * Buy; after a confirmed purchase the manager's commit leads back to GetReward. Take then does the
 * work: reward popup, analytics, advancing the manager's current index and the slide.
 * `buyingBlocked` spans this whole path, so one item is handled at a time. The widgets keep their
 * order in SalesItems throughout; only their contents and screen positions change.
 */
#include "game/SalesPopup.h"

#include <cmath>

#include "board/model/GameConfiguration.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "framework/AnimatedButton.h"
#include "framework/PlaySound.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/EconomyUi.h"
#include "game/LumoraAnalytics.h"
#include "game/MetaArt.h"
#include "game/Rewards.h"
#include "game/SpinWheel.h"
#include "game/ZiraziRoravManager.h"

namespace {

// The static empty list gives callers a valid reference when there is no configuration; they see
// it as a ring of size 0.
const std::vector<SalesItem>& Ring() {
  static const std::vector<SalesItem> none;
  const GameConfiguration* config = ZiraziRoravManager::Configuration();
  return config ? config->SaleItems : none;
}

int Current() {
  ZiraziRoravManager* manager = ZiraziRoravManager::instance.get();
  return manager ? manager->SalesItemCurrentIndex() : 0;
}

// Wraps any index, negative ones too: with 5 items, 7 gives 2 and -1 gives ((-1 % 5) + 5) % 5 = 4.
// The ring must not be empty, since the size is the divisor; Start and Take check that first.
const SalesItem& RingAt(int i) {
  const auto& ring = Ring();
  const int n = static_cast<int>(ring.size());
  return ring[static_cast<size_t>(((i % n) + n) % n)];
}

}  // namespace

// ---------------------------------------------------------------- one item

void SalesItemWidget::SetInfo(const SalesItem& item) {
  // Stored first because UpdateActiveState below reads the item's Index. The widget keeps its own
  // copy of the item.
  salesItem_ = item;
  for (size_t k = 0; k < Rewards.size(); ++k) {
    SpinWheelWidget* cell = Rewards[k].get();
    if (!cell) continue;
    // Cells beyond the item's rewards are hidden, and switched on again when a later item needs
    // them, as widgets are reused. Rewards beyond the number of cells are not displayed.
    const bool shown = k < item.Rewards.size();
    cell->gameObject()->SetActive(shown);
    if (shown) cell->SetInfo(item.Rewards[k].type, item.Rewards[k].amount);
  }
  UpdateActiveState();
  if (ButtonText) {
    // An item without a StoreId is free and gets the free label; otherwise the store supplies the
    // price text.
    ButtonText->SetText(item.StoreId.empty() ? TranslatedText::GetSalesFreeButtonText()
                                             : eng::Services::Get().store().Price(item.StoreId));
    // The size goes back to 48 before fitting to a width of 240, so each new label starts from
    // full size whatever the previous item's label needed.
    ButtonText->SetFontSize(48);
    economy_ui::FitOnOneLine(ButtonText.get(), 240);
  }
}

void SalesItemWidget::UpdateActiveState() {
  // Compares the item's Index with the manager's current index, so the configured Index has to
  // match the item's place in the ring.
  const bool current = salesItem_.Index == Current();
  if (eng::Image* button = BuyButton.get()) {
    button->SetSprite(current ? BuyButtonActive : BuyButtonDisabled);
    if (auto* tap = button->GetComponent<AnimatedButton>()) tap->interactable = current;
  }
}

// ---------------------------------------------------------------- the popup

std::string SalesPopup::TimerText(eng::TimeSpan remaining) {
  // Hours round down while the minutes below truncate toward zero. 26 h 5 min left gives "26:05";
  // 10 seconds past the end gives hours -1 and minutes 0, so "-1:00".
  const long long hours = static_cast<long long>(std::floor(eng::TotalHours(remaining)));
  // The minutes of the interval, with its sign (as a span's minutes component is).
  const long long minutes = (remaining.count() / (60 * eng::DateTime::kTicksPerSecond)) % 60;
  const long long size = minutes < 0 ? -minutes : minutes;
  return std::to_string(hours) + ":" + (minutes < 0 ? "-" : "") + (size < 10 ? "0" : "") + std::to_string(size);
}

void SalesPopup::Start() {
  buyingBlocked = false;
  LumoraAnalytics::ScreenVisit("Sales");
  const int n = static_cast<int>(Ring().size());
  if (n == 0) {
    eng::log::Error("sales: no sales items are configured");
  } else {
    if (n < static_cast<int>(SalesItems.size()))
      eng::log::Error("sales: {} items for {} places; items show twice", n, SalesItems.size());
    const int c = Current();
    // Fills the places from the current item on, wrapping at the end: with 5 items and current 4,
    // three places show 4, 0 and 1.
    for (size_t i = 0; i < SalesItems.size(); ++i)
      if (SalesItemWidget* w = SalesItems[i].get()) w->SetInfo(RingAt(c + static_cast<int>(i)));
  }
  UpdateTimer();
}

void SalesPopup::Update() { UpdateTimer(); }

void SalesPopup::UpdateTimer() {
  ZiraziRoravManager* manager = ZiraziRoravManager::instance.get();
  if (!manager || !timerText) return;
  // SalesDuration counts days, as it is multiplied by the ticks of one day. The end is compared
  // with local time.
  const eng::DateTime end = manager->SalesStartTime() + eng::TimeSpan(eng::DateTime::kTicksPerDay * manager->gameConfig().SalesDuration);
  timerText->SetText(TimerText(end - eng::Engine::Get().clock().LocalNow()));
}

void SalesPopup::OnBuyButtonClick(int index) {
  // `index` is a place in SalesItems, not an index in the ring. Taps during a running purchase or
  // slide are dropped here.
  if (buyingBlocked || index < 0 || static_cast<size_t>(index) >= SalesItems.size() || !SalesItems[static_cast<size_t>(index)])
    return;
  // Set before either task starts, so a second tap cannot begin another one while the first is
  // suspended.
  buyingBlocked = true;
  if (auto* sound = GetComponent<PlaySound>()) sound->Play("Button");
  if (noticeText) noticeText->gameObject()->SetActive(false);
  if (SalesItems[static_cast<size_t>(index)]->salesItem().StoreId.empty())
    GetReward(index).Forget();
  else
    Buy(index).Forget();
}

eng::Task<void> SalesPopup::Buy(int index) {
  eng::Ref<SalesPopup> self(this);
  // Copied, because the widget's item may not outlive the wait for the store.
  const std::string product = SalesItems[static_cast<size_t>(index)]->salesItem().StoreId;
  const eng::PurchaseResult result = co_await eng::Services::Get().store().Purchase(product);
  if (!self) co_return;
  ZiraziRoravManager* manager = ZiraziRoravManager::instance.get();
  if (result != eng::PurchaseResult::Confirmed || !manager) {
    // Only an unavailable store is explained to the player; other unsuccessful results just free
    // the buttons for another try.
    if (result == eng::PurchaseResult::Unavailable && noticeText) {
      noticeText->SetText(TranslatedText::GetPurchasesUnavailableText());
      noticeText->gameObject()->SetActive(true);
    }
    buyingBlocked = false;
    co_return;
  }
  // Paid: the economy's sales grant takes the item through GetReward, which frees the buttons.
  manager->salesItemIndex = index;
  // The flag stays set on this path: it is GetReward, not Buy, that clears it. The index stored
  // above is the widget's place, the same kind of index GetReward takes.
  manager->CommitSalesItem();
}

eng::Task<void> SalesPopup::GetReward(int index) {
  eng::Ref<SalesPopup> self(this);
  // Set again here because this method is also called from outside, without a tap on this popup.
  buyingBlocked = true;
  try {
    co_await Take(index);
  } catch (const std::exception& e) {
    eng::log::Error("sales: taking item {} failed: {}", index, e.what());
  }
  // Whatever happened, the buttons act again.
  if (self) buyingBlocked = false;
}

eng::Task<void> SalesPopup::Take(int index) {
  eng::Ref<SalesPopup> self(this);
  const size_t n = SalesItems.size();
  if (index < 0 || static_cast<size_t>(index) >= n || Ring().empty()) co_return;
  eng::Ref<SalesItemWidget> taken = SalesItems[static_cast<size_t>(index)];
  if (!taken) co_return;
  // A copy, since SetInfo further down replaces the widget's item and the widget itself may be
  // gone after the reward popup closes.
  const SalesItem item = taken->salesItem();
  // Completes when the player closes the reward popup. The list is granted by then, which is why
  // the analytics below run before checking that this popup still exists.
  co_await ShowRewardPopup(parentScene.get(), ToRewardPopupItems(item.Rewards));
  for (const RewardItem& r : RingAt(item.Index).Rewards) LumoraAnalytics::ItemAcquired(false, r.type, r.amount, "sales");
  if (!self || !taken) co_return;

  const eng::CancellationToken token = DestroyToken();
  eng::ScaleTo(taken->transform(), 0.f, 0.3f);
  co_await eng::WaitSeconds(0.3, token);
  // Positions are read before the taken widget is moved, while it has only been scaled down. Entry
  // k belongs to widget k, which after the first take is no longer the k-th from the top.
  std::vector<eng::Vec3> places;
  for (const auto& w : SalesItems) places.push_back(w ? w->transform()->position() : eng::Vec3{});
  taken->transform()->SetLocalScale({1, 1, 1});
  if (NewSalesItemPosition) taken->transform()->SetPosition(NewSalesItemPosition->position());
  ZiraziRoravManager* manager = ZiraziRoravManager::instance.get();
  if (!manager) co_return;
  manager->SetSalesItemCurrentIndex(manager->SalesItemCurrentIndex() + 1);
  // Read back from the manager, so the row follows the index it actually holds after the change.
  const int c = manager->SalesItemCurrentIndex();
  // The taken widget becomes the last of the row: with three widgets and c = 1 it receives item 1
  // + 3 - 1 = 3.
  taken->SetInfo(RingAt(c + static_cast<int>(n) - 1));
  const int ringSize = static_cast<int>(Ring().size());
  for (size_t i = 0; i < n; ++i) {
    // The widget of the i-th item from the current one takes the place before its own.
    const int wanted = (c + static_cast<int>(i)) % ringSize;
    // Finds the widget by its item, skipping empty entries, because the list order no longer tells
    // who is next after earlier takes.
    size_t j = 0;
    while (j < n && (!SalesItems[j] || SalesItems[j]->salesItem().Index != wanted)) ++j;
    // The neighbour before in the list is also the one above on screen, cyclically. After taking
    // widget 0 of three, widget 1 moves to places[0], widget 2 to places[1] and widget 0 to
    // places[2], the bottom.
    if (j < n) eng::MoveTo(SalesItems[j]->transform(), places[j > 0 ? j - 1 : n - 1], 0.5f);
    if (SalesItems[i]) SalesItems[i]->UpdateActiveState();
    // Shorter than the 0.5 s move, so the slides overlap and the row moves up as a staggered wave.
    co_await eng::WaitSeconds(0.25, token);
    if (!self) co_return;
  }
}

// ---------------------------------------------------------------- template

void RegisterSalesPopup() {
  using namespace economy_ui;
  eng::Engine::Get().templates().Register("Popups/SalesPopup", [](eng::GameObject* parent) {
    meta_art::Register();
    const eng::Vec2 size{940, 1260};
    auto* p = PopupFrame<SalesPopup>(parent, "SalesPopup", size, TranslatedText::GetSalesTitleText());
    eng::GameObject* root = p->gameObject();
    FitTitle(root, size.x);
    // OnBuyButtonClick looks this component up on the popup's root to play the tap sound.
    root->AddComponent<PlaySound>();
    CloseButton(root, size, Call<SalesPopup>(p, &SalesPopup::OnCloseButtonPressed));
    TranslatedText::Translate(ui::Text("EndsIn", root, "Ends in", 42, {460, 70}, {-130, 400}, kBody, false,
                                       eng::TextAnchor::MiddleRight),
                              "Se termine dans", "Endet in", "Закончится через", "Termina en");
    p->timerText = ui::Text("Timer", root, "", 50, {240, 70}, {240, 400}, kBody, true, eng::TextAnchor::MiddleLeft);
    // The row: three items, one under the other; the taken one comes back from below.
    const float rows[] = {205, -55, -315};
    // Creation order fixes each widget's place in SalesItems, which is the index its button passes
    // on and Take uses for the neighbours.
    for (int i = 0; i < 3; ++i) {
      eng::GameObject* row = ui::Element("SalesItem" + std::to_string(i), root, {820, 240}, {0, rows[i]});
      auto* w = row->AddComponent<SalesItemWidget>();
      ui::Image("Back", row, kDayCellSprite, {820, 240})->raycastTarget = false;
      // Cells are 150 wide and centred at -300, -140 and 20, so the last ends at 95, just short of
      // the button, which starts at 100.
      for (int k = 0; k < 3; ++k) w->Rewards.emplace_back(SpinWheelWidget::Create(row, {150, 180}, {-300.f + k * 160.f, 0}));
      w->BuyButtonActive = "UI/Button";
      w->BuyButtonDisabled = meta_art::kGreyButton;
      const int index = i;
      // The button holds a Ref instead of the raw pointer, so a tap after the popup is gone does
      // nothing.
      eng::Ref<SalesPopup> ref(p);
      AnimatedButton* buy = ui::Button("BuyButton", row, "", {280, 130}, {240, 0}, [ref, index] {
        if (ref) ref->OnBuyButtonClick(index);
      });
      w->BuyButton = buy->gameObject()->GetComponent<eng::Image>();
      w->ButtonText = ui::Text("Label", buy->gameObject(), "", 48, {250, 100}, {}, eng::Color::White(), true);
      w->ButtonText->shadowOffset = {0, -3};
      p->SalesItems.emplace_back(w);
    }
    // One row step of 260 below the last row (-315 - 260 = -575), so the returning widget slides
    // in at the same spacing.
    p->NewSalesItemPosition = ui::Element("NewSalesItemPosition", root, {10, 10}, {0, -575})->transform();
    p->noticeText = ui::Text("Notice", root, "", 40, {800, 90}, {0, -505}, kBody);
    p->noticeText->gameObject()->SetActive(false);
    return root;
  });
}
