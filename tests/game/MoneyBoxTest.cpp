// The money box: when it is open, what its popup says by the coins it holds, its purchase by the
// store's answers, and its filling after a won level (the coin flight, the clamp, a replay).

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/services/Store.h"
#include "flow/RewardPopup.h"
#include "framework/TranslatedText.h"
#include "game/LumoraAnalytics.h"
#include "game/MoneyBox.h"
#include "game/StoredKeys.h"

namespace {

using test::GameFixture;

// The start level and both coin limits are pinned here, so the numbers in the cases below hold
// whatever the shipped configuration says. The helpers return plain pointers, so a test that
// outlives a popup keeps an eng::Ref beside it.
class MoneyBox : public GameFixture {
 protected:
  MoneyBox() {
    StartGame();
    EditConfig([](GameConfiguration& g) {
      g.moneyBoxStartLevel = 12;
      g.moneyBoxMinCount = 300;
      g.moneyBoxMaxCount = 1500;
    });
  }
  // The context is set once the popup is open and before any click, because the purchase reports
  // it as the location: TCCoinBoxWin comes out as "CoinBoxWin" further down.
  MoneyboxPopup* OpenBox(const std::string& context = LumoraAnalytics::TCCoinBoxMenu) {
    eng::Task<MoneyboxPopup*> open = scene->OpenPopupAsync<MoneyboxPopup>("Popups/MoneyboxPopup");
    EXPECT_TRUE(WaitFor([&] { return open.IsCompleted(); }));
    MoneyboxPopup* p = open.GetResult();
    p->SetScreenContext(context);
    engine.RunSeconds(0.5);
    return p;
  }
  // Runs a single frame and leaves the animation to the caller, so a test can look at the panels
  // from the moment it starts.
  MoneyboxRewardPopup* OpenFilling() {
    eng::Task<MoneyboxRewardPopup*> open = scene->OpenPopupAsync<MoneyboxRewardPopup>("Popups/MoneyboxRewardPopup");
    EXPECT_TRUE(WaitFor([&] { return open.IsCompleted(); }));
    engine.Frame();
    return open.GetResult();
  }
};

TEST_F(MoneyBox, ItIsOpenFromItsStartLevelUntilObtainedAndAMissingLevelCountsAsTheFirst) {
  // With a start level of 1, the box is available without a stored level only if the absent key
  // reads as at least 1; a reading of 0 would fail.
  EditConfig([](GameConfiguration& g) { g.moneyBoxStartLevel = 1; });
  eng::Prefs().DeleteKey("next_level");
  EXPECT_TRUE(manager->IsMoneboxAvailable());
  EditConfig([](GameConfiguration& g) { g.moneyBoxStartLevel = 12; });
  StoredKeys::SetNextLevel(11);
  EXPECT_FALSE(manager->IsMoneboxAvailable());
  StoredKeys::SetNextLevel(12);
  EXPECT_TRUE(manager->IsMoneboxAvailable());
  eng::Prefs().SetInt("moneybox_bought", 0);  // its presence is what counts
  EXPECT_FALSE(manager->IsMoneboxAvailable());
}

// The cases sit on both sides of each limit: 299 and 300 around the minimum, 1499 and 1500 around
// the maximum. Both limits are inclusive, so 300 can already be bought and 1500 already reads as
// full.
TEST_F(MoneyBox, ThePopupTellsHowFullTheBoxIsAndSellsItFromTheMinimum) {
  const struct {
    int coins;
    std::string text;
    bool buy;
    const char* shot;
  } cases[] = {
      {299, TranslatedText::GetMoneyBoxDefaultText(), false, "moneybox-filling.png"},
      {300, TranslatedText::GetMoneyBoxIsAlmostFullText(), true, nullptr},
      {1499, TranslatedText::GetMoneyBoxIsAlmostFullText(), true, "moneybox-almost-full.png"},
      {1500, TranslatedText::GetMoneyBoxIsFullText(), true, "moneybox-full.png"},
  };
  for (const auto& c : cases) {
    StoredKeys::SetMoneyBoxCoins(c.coins);
    MoneyboxPopup* p = OpenBox();
    EXPECT_EQ(p->BuyDescription->text(), c.text) << c.coins;
    EXPECT_EQ(p->buyButton->activeSelf(), c.buy) << c.coins;
    EXPECT_EQ(p->numCoinsTextContainer->activeSelf(), c.buy) << c.coins;
    // The count is filled in even while its container is hidden: at 299 the text must still be
    // "299".
    EXPECT_EQ(p->numCoinsText->text(), std::to_string(c.coins));
    EXPECT_EQ(p->minCoinsCount->text(), "300");
    EXPECT_EQ(p->maxCoinsCount->text(), "1500");
    EXPECT_FLOAT_EQ(p->CoinsCountSlider->value(), static_cast<float>(c.coins));
    EXPECT_EQ(p->priceText->text(), "$1.99");
    if (c.shot) Screenshot(c.shot);
    p->OnCloseButtonPressed();
    engine.RunSeconds(0.7);
  }
}

TEST_F(MoneyBox, ItIsObtainedOnlyOnceTheStoreConfirmed) {
  const struct {
    eng::PurchaseResult answer;
    bool obtained;
    bool notice;
  } cases[] = {
      {eng::PurchaseResult::Cancelled, false, false},
      {eng::PurchaseResult::Unavailable, false, true},
      {eng::PurchaseResult::Confirmed, true, false},
  };
  // Confirmed has to stay last. It leaves the box marked as bought, and no round resets that, so a
  // failing answer after it would find MoneyBoxBought() true.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(eng::ToString(c.answer)));
    StoredKeys::SetCoins(100);
    StoredKeys::SetMoneyBoxCoins(800);
    eng::AnalyticsLog::Get().Clear();
    auto store = std::make_unique<eng::ScriptedStore>(c.answer, 2);
    // The plain pointer is taken before the move, since the services own the store afterwards.
    eng::ScriptedStore* asked = store.get();
    eng::Services::Get().SetStore(std::move(store));
    MoneyboxPopup* p = OpenBox(LumoraAnalytics::TCCoinBoxWin);
    eng::Ref<MoneyboxPopup> ref(p);
    Click(p->gameObject(), "BuyButton");
    EXPECT_EQ(asked->requests(), std::vector<std::string>{"moneybox"});
    engine.RunFrames(5);
    if (c.obtained) {
      ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() != nullptr; }));
      // The 100 coins set above plus the 800 in the box, already credited while the reward popup
      // is still waiting for its click.
      EXPECT_EQ(StoredKeys::Coins(), 900) << "the box's coins as one item";
      EXPECT_TRUE(StoredKeys::MoneyBoxBought());
      EXPECT_FALSE(manager->IsMoneboxAvailable());
      const eng::AnalyticsLog::Event* report = eng::AnalyticsLog::Get().Last("earn_virtual_currency");
      ASSERT_NE(report, nullptr);
      EXPECT_EQ(report->Param("virtual_currency_name"), "CoinBox");
      EXPECT_EQ(report->Param("value"), "800");
      EXPECT_EQ(report->Param("location"), "CoinBoxWin");
      RewardPopup* reward = Shown<RewardPopup>();
      ASSERT_TRUE(WaitFor([&] { return reward->revealed(); }));
      reward->OnClick();
      // The reference turns empty when the popup is destroyed, and p must not be used after that.
      EXPECT_TRUE(WaitFor([&] { return !ref; })) << "the money box popup closes after the reward";
    } else {
      EXPECT_EQ(StoredKeys::Coins(), 100);
      EXPECT_FALSE(StoredKeys::MoneyBoxBought());
      EXPECT_EQ(eng::AnalyticsLog::Get().Count("earn_virtual_currency"), 0);
      // After a purchase that did not go through the popup stays open; the notice appears for
      // Unavailable and not for Cancelled.
      ASSERT_TRUE(ref);
      EXPECT_EQ(p->noticeText->gameObject()->activeSelf(), c.notice);
      if (c.notice) {
        EXPECT_EQ(p->noticeText->text(), TranslatedText::GetPurchasesUnavailableText());
        Screenshot("moneybox-unavailable.png");
      }
      p->OnCloseButtonPressed();
      engine.RunSeconds(0.7);
    }
  }
}

// For 12 the label falls by 5 with each coin (12, 7, 2) and stops where another step would go
// below zero; for 3 it falls by 1 down to 0. So 12 coins take three flying copies and 3 coins take
// four.
TEST_F(MoneyBox, CoinsFlyInFewerForLargerAmountsAndTheCountGrowsOnce) {
  const struct {
    int coins;
    std::vector<std::string> labels;
  } cases[] = {
      {12, {"12", "7", "2"}},
      {3, {"3", "2", "1", "0"}},
      {0, {"0"}},
  };
  for (const auto& c : cases) {
    StoredKeys::SetMoneyBoxCoins(100);
    MoneyboxRewardPopup* p = OpenFilling();
    eng::Ref<MoneyboxRewardPopup> ref(p);
    std::vector<std::string> labels;
    int flying = 0;
    eng::Task<void> add = p->AddingCoins(c.coins);
    // No frame has run since the call, so the count must be hidden in the first stretch of
    // AddingCoins, before it first waits.
    EXPECT_FALSE(p->currentCoinsCountText->transform()->parent()->gameObject()->activeSelf());
    engine.RunSeconds(1);
    // The flight: until the count under the box shows.
    eng::GameObject* countShown = p->currentCoinsCountText->transform()->parent()->gameObject();
    // Labels are sampled once a frame and kept when they differ from the last one, so a label held
    // over many frames counts once. The copy count is a running maximum.
    while (!add.IsCompleted() && !countShown->activeSelf()) {
      const std::string now = p->addedCoinsCountText->text();
      if (labels.empty() || labels.back() != now) labels.push_back(now);
      flying = std::max(flying, p->coinsPool->CopyCount());
      engine.Frame();
    }
    ASSERT_TRUE(WaitFor([&] { return add.IsCompleted(); }));
    EXPECT_EQ(labels, c.labels) << c.coins;
    EXPECT_EQ(flying, static_cast<int>(c.labels.size())) << c.coins << ": one coin per label";
    EXPECT_EQ(StoredKeys::MoneyBoxCoins(), 100 + c.coins);
    EXPECT_EQ(p->currentCoinsCountText->text(), std::to_string(100 + c.coins));
    EXPECT_TRUE(p->currentCoinsCountText->transform()->parent()->gameObject()->activeSelf());
    // The label ends at 0 even for 12, whose last label in flight was 2.
    EXPECT_EQ(p->addedCoinsCountText->text(), "0");
    p->Close();
    engine.RunSeconds(0.7);
  }
}

// Each win earns 60. From 1480 that would give 1540, so the maximum cuts it to 1500; a replay, or
// a next level of 11 below the start level of 12, leaves the 100 alone.
TEST_F(MoneyBox, AfterAWinItFillsOnlyWhenTheWinOpenedANewLevelAndNeverPastTheMaximum) {
  const struct {
    const char* name;
    int next;
    bool newLevel;
    int before;
    int after;
  } cases[] = {
      {"first win", 12, true, 100, 160},
      {"replay", 12, false, 100, 100},
      {"before the start level", 11, true, 100, 100},
      {"nearly full", 12, true, 1480, 1500},
      {"full", 12, true, 1500, 1500},
  };
  for (const auto& c : cases) {
    StoredKeys::SetNextLevel(c.next);
    StoredKeys::SetMoneyBoxCoins(c.before);
    manager->SetUnlockedNextLevel(c.newLevel);
    MoneyboxRewardPopup* p = OpenFilling();
    eng::Ref<MoneyboxRewardPopup> ref(p);
    eng::Task<void> shown = p->ShowEarningAnimations(60);
    if (std::string(c.name) == "first win") {
      engine.RunSeconds(1.25);
      Screenshot("moneybox-coins-flying.png");
    }
    ASSERT_TRUE(WaitFor([&] { return shown.IsCompleted(); }, 1200)) << c.name;
    EXPECT_EQ(StoredKeys::MoneyBoxCoins(), c.after) << c.name;
    ASSERT_TRUE(ref) << c.name;
    EXPECT_TRUE(ref->isClosing()) << c.name << ": the popup closes itself";
    engine.RunSeconds(0.5);
  }
}

// The panel needs three things: an active rush, not enough earned yet, and an earned amount above
// zero. The last three cases each break one of them.
TEST_F(MoneyBox, TheBonusRushProgressShowsAndIsCommittedWhenItHasNewProgress) {
  StoredKeys::SetNextLevel(5);  // no money box yet
  const struct {
    bool active, enough;
    int earned;
    bool shown;
  } cases[] = {{true, false, 3, true}, {true, true, 3, false}, {true, false, 0, false}, {false, false, 3, false}};
  for (const auto& c : cases) {
    events.rushActive = c.active;
    events.earnedEnough = c.enough;
    events.earned = c.earned;
    events.progress = 4;
    events.commits = 0;
    MoneyboxRewardPopup* p = OpenFilling();
    eng::Ref<MoneyboxRewardPopup> ref(p);
    eng::Task<void> shown = p->ShowEarningAnimations(60);
    EXPECT_EQ(p->bonusRushPanel->activeSelf(), c.shown);
    EXPECT_FALSE(p->moneyBoxPanel->activeSelf());
    if (c.shown) {
      engine.RunSeconds(1.3);
      // The 4 of progress plus the 3 earned.
      EXPECT_EQ(p->bonusRushText->text(), "7/10");
      Screenshot("moneybox-bonus-rush.png");
    }
    ASSERT_TRUE(WaitFor([&] { return shown.IsCompleted(); }, 1200));
    EXPECT_EQ(events.commits, c.shown ? 1 : 0);
  }
}

}  // namespace
