// The sales chain popup: the ring of items from the current one, the slide after a take, the
// countdown, free and paid items and the guard of its buttons.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/services/Store.h"
#include "flow/RewardPopup.h"
#include "framework/AnimatedButton.h"
#include "framework/TranslatedText.h"
#include "game/SalesPopup.h"
#include "game/SpinWheel.h"
#include "game/StoredKeys.h"

namespace {

using test::GameFixture;

// Sets up the state the tests below share: a five-item chain, a sales window that starts now and
// an empty purse, so each coin check reads the sum of the items taken and nothing else.
class Sales : public GameFixture {
 protected:
  Sales() {
    StartGame();
    // Five items: a coin amount each (100, 200, ...), item 1 with a second reward, item 2 paid.
    EditConfig([](GameConfiguration& g) {
      // The configured items are dropped first, so the chain holds exactly the indices 0 to 4 and
      // the ring wraps after 4.
      g.SaleItems.clear();
      for (int i = 0; i < 5; ++i) {
        SalesItem item;
        item.Index = i;
        // The amount tells which item was granted: item 0 pays 100, item 3 pays 400 and item 4
        // pays 500.
        item.Rewards = {RewardItem{DailyBonusType::Coins1, 100 * (i + 1)}};
        if (i == 1) item.Rewards.push_back(RewardItem{DailyBonusType::Bomb, 2});
        if (i == 2) item.StoreId = "sales_pack_2";
        g.SaleItems.push_back(item);
      }
      // The duration counts in days: the countdown test reads it as a window of 48 hours.
      g.SalesDuration = 2;
    });
    StoredKeys::SalesStartTime.Set(Now());
    StoredKeys::SetCoins(0);
  }
  // The popup builds its row while it opens, so a test must set the current index, the store and
  // the start time before this call.
  SalesPopup* Open() {
    eng::Task<SalesPopup*> open = scene->OpenPopupAsync<SalesPopup>("Popups/SalesPopup");
    EXPECT_TRUE(WaitFor([&] { return open.IsCompleted(); }));
    engine.RunFrames(2);
    return open.GetResult();
  }
  // The items shown, top to bottom, and which widget's button is active.
  std::vector<int> Shown(SalesPopup* p) {
    // The order on screen is taken from the positions, not from the order in SalesItems, because
    // the widgets change places as the row slides. The y is negated so that an ascending sort puts
    // the highest widget first.
    std::vector<std::pair<float, int>> rows;
    for (const auto& w : p->SalesItems) rows.emplace_back(-w->transform()->position().y, w->salesItem().Index);
    std::sort(rows.begin(), rows.end());
    std::vector<int> items;
    for (const auto& [y, index] : rows) items.push_back(index);
    return items;
  }
  int ActiveWidget(SalesPopup* p) {
    // The count guards the rule that one button acts at a time: with none or several interactable
    // the answer is -1, which no expected widget number matches.
    int active = -1, count = 0;
    for (size_t i = 0; i < p->SalesItems.size(); ++i)
      if (p->SalesItems[i]->BuyButton->GetComponent<AnimatedButton>()->interactable) {
        active = static_cast<int>(i);
        ++count;
      }
    return count == 1 ? active : -1;
  }
  // Takes the current item with its button and lets the reward popup and the slide run.
  std::vector<RewardPopupItem> Take(SalesPopup* p) {
    // Needs exactly one active button, since the result of ActiveWidget goes straight in as the
    // widget number.
    p->OnBuyButtonClick(ActiveWidget(p));
    EXPECT_TRUE(WaitFor([&] { return GameFixture::Shown<RewardPopup>() != nullptr; }));
    RewardPopup* reward = GameFixture::Shown<RewardPopup>();
    // The list is copied before the click, because the click ends the reward popup it belongs to.
    std::vector<RewardPopupItem> items = reward->items();
    EXPECT_TRUE(WaitFor([&] { return reward->revealed(); }));
    reward->OnClick();
    // The guard drops only when the take is over; until then another press would be ignored and
    // the row could still be moving.
    EXPECT_TRUE(WaitFor([&] { return !p->buyingBlocked; }, 600));
    engine.RunSeconds(0.6);
    return items;
  }
};

TEST_F(Sales, TheRowShowsTheRingFromTheCurrentItemAndSlidesOnAfterEachTake) {
  manager->SetSalesItemCurrentIndex(3);
  SalesPopup* p = Open();
  // The ring runs 3, 4 and then wraps to 0, as there are five items and three places.
  EXPECT_EQ(Shown(p), (std::vector<int>{3, 4, 0}));
  EXPECT_EQ(ActiveWidget(p), 0);
  engine.RunSeconds(0.5);
  Screenshot("sales.png");
  Take(p);
  EXPECT_EQ(manager->SalesItemCurrentIndex(), 4);
  // The widget that left the top comes back at the bottom with the next item. Widget 0 showed item
  // 3 and now shows item 1, so the top place, and with it the active button, passes to widget 1.
  EXPECT_EQ(Shown(p), (std::vector<int>{4, 0, 1}));
  EXPECT_EQ(ActiveWidget(p), 1);
  const std::vector<RewardPopupItem> granted = Take(p);
  EXPECT_EQ(granted, (std::vector<RewardPopupItem>{RewardPopupItem(DailyBonusType::Coins1, 500)}));
  EXPECT_EQ(manager->SalesItemCurrentIndex(), 0);
  EXPECT_EQ(Shown(p), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(ActiveWidget(p), 2);
  // Starting from 0, item 3 paid 400 and item 4 paid 500.
  EXPECT_EQ(StoredKeys::Coins(), 400 + 500);
  // Item 1 has two rewards: two of its three cells show.
  SalesItemWidget* second = nullptr;
  // The widget is looked up by its item, since after two slides its number no longer tells its
  // place in the row.
  for (const auto& w : p->SalesItems)
    if (w->salesItem().Index == 1) second = w.get();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->Rewards[1]->gameObject()->activeSelf());
  EXPECT_FALSE(second->Rewards[2]->gameObject()->activeSelf());
  // Item 1 has no store id, which makes it a free item.
  EXPECT_EQ(second->ButtonText->text(), TranslatedText::GetSalesFreeButtonText());
}

TEST_F(Sales, APressDuringATakeIsIgnoredAndTheButtonsActAgainAfterTheSlide) {
  SalesPopup* p = Open();
  // No frame runs between these three presses, so the guard has to be up before the first call
  // returns. The second press repeats the same widget and the third tries another one.
  p->OnBuyButtonClick(0);
  p->OnBuyButtonClick(0);
  p->OnBuyButtonClick(1);
  ASSERT_TRUE(WaitFor([&] { return GameFixture::Shown<RewardPopup>() != nullptr; }));
  engine.RunSeconds(0.5);
  EXPECT_EQ(engine.scenes().FindObjectsOfType<RewardPopup>().size(), 1u);
  RewardPopup* reward = GameFixture::Shown<RewardPopup>();
  ASSERT_TRUE(WaitFor([&] { return reward->revealed(); }));
  reward->OnClick();
  ASSERT_TRUE(WaitFor([&] { return !p->buyingBlocked; }, 600));
  // One take of item 0 pays 100; a second take would show as a higher sum and as an index beyond
  // 1.
  EXPECT_EQ(StoredKeys::Coins(), 100);
  EXPECT_EQ(manager->SalesItemCurrentIndex(), 1);
}

TEST_F(Sales, APaidItemIsTakenOnlyOnceTheStoreConfirmsAndTheButtonsActAgainEitherWay) {
  manager->SetSalesItemCurrentIndex(2);
  // The order of the cases matters: the first two leave item 2 current and the coins at 0, which
  // the next case relies on. The confirmed one comes last because it moves the chain on to item 3.
  const struct {
    eng::PurchaseResult answer;
    bool taken, notice;
  } cases[] = {{eng::PurchaseResult::Unavailable, false, true},
               {eng::PurchaseResult::Cancelled, false, false},
               {eng::PurchaseResult::Confirmed, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(eng::ToString(c.answer));
    // The store is replaced before the popup opens, so both the price on the button and the answer
    // to the purchase come from the scripted one.
    eng::Services::Get().SetStore(std::make_unique<eng::ScriptedStore>(c.answer));
    SalesPopup* p = Open();
    EXPECT_EQ(p->SalesItems[0]->ButtonText->text(), eng::Services::Get().store().Price("sales_pack_2"));
    if (c.taken) {
      Take(p);
    } else {
      p->OnBuyButtonClick(0);
      // These frames give the store's answer time to arrive; a refused purchase opens no reward
      // popup that could be waited for.
      engine.RunFrames(10);
    }
    EXPECT_FALSE(p->buyingBlocked);
    // Item 2 pays 100 * (2 + 1) = 300, and only after a confirmed purchase.
    EXPECT_EQ(StoredKeys::Coins(), c.taken ? 300 : 0);
    EXPECT_EQ(manager->SalesItemCurrentIndex(), c.taken ? 3 : 2);
    // A cancelled purchase stays silent, as the player ended it; only an unavailable store brings
    // up the notice.
    EXPECT_EQ(p->noticeText->gameObject()->activeSelf(), c.notice);
    if (c.notice) {
      EXPECT_EQ(p->noticeText->text(), TranslatedText::GetPurchasesUnavailableText());
    }
    // Each case closes its popup and lets the closing finish, so the next one opens afresh with
    // its own store.
    p->OnCloseButtonPressed();
    engine.RunSeconds(0.8);
  }
}

TEST_F(Sales, TheCountdownShowsWholeHoursAndTwoDigitMinutesOfTheWindowLeft) {
  // Past the end the hours round down while the minutes keep their sign: -65 minutes is -1.08
  // hours, which gives -2, and a remainder of -5, which gives "-05". Hours are not folded into
  // days, so 49 hours stay "49".
  const struct {
    long long minutes;
    const char* text;
  } cases[] = {{49 * 60 + 5, "49:05"}, {48 * 60, "48:00"}, {59, "0:59"}, {0, "0:00"}, {-30, "-1:-30"}, {-65, "-2:-05"}};
  for (const auto& c : cases)
    EXPECT_EQ(SalesPopup::TimerText(eng::TimeSpan(c.minutes * 60 * eng::DateTime::kTicksPerSecond)), c.text) << c.text;
  // Two days from the start of the window, 3 hours 20 minutes after it began.
  StoredKeys::SalesStartTime.Set(Now() - eng::TimeSpan(200LL * 60 * eng::DateTime::kTicksPerSecond));
  SalesPopup* p = Open();
  // 200 minutes are 3:20, and 48:00 less 3:20 leaves 44:40.
  EXPECT_EQ(p->timerText->text(), "44:40");
  AdvanceHours(1);
  // A single frame after the clock moves is enough, so the text follows the clock while the popup
  // stays open.
  engine.Frame();
  EXPECT_EQ(p->timerText->text(), "43:40");
}

}  // namespace
