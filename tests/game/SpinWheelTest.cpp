// The spin wheel: one free spin a calendar day, then the climbing price; the spin, its prize on the
// scene the wheel stood on; the way to the coin shop; and the one-prize popup, which grants nothing.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/services/AnalyticsLog.h"
#include "flow/RewardPopup.h"
#include "game/Screens.h"
#include "game/SpinWheel.h"
#include "game/StoredKeys.h"

namespace {

using test::GameFixture;

// With these two values the first paid spin of a day costs 100 and each later one 50 more: after n
// spins that day the price is 100 + 50 * (n - 1).
class Wheel : public GameFixture {
 protected:
  Wheel() {
    StartGame();
    EditConfig([](GameConfiguration& g) {
      g.spinWheelCost = 100;
      g.spinWheelCostIncrement = 50;
    });
  }
  SpinWheelPopup* Open() {
    // The task hands back no popup, so the open wheel is looked up on the screen.
    eng::Task<void> open = SpinWheelPopup::Open(scene);
    EXPECT_TRUE(WaitFor([&] { return Shown<SpinWheelPopup>() != nullptr; }));
    engine.RunFrames(2);
    return Shown<SpinWheelPopup>();
  }
  // Spins and lets the wheel stop; the prize's reward popup is then on screen, closed here.
  std::vector<RewardPopupItem> SpinToTheEnd(SpinWheelPopup* p) {
    p->OnSpinButtonPressed();
    // The extra second leaves room for the wheel to close after it stops, as the prize is shown
    // only then.
    engine.RunSeconds(SpinWheel::kSpinSeconds + 1);
    EXPECT_TRUE(WaitFor([&] { return Shown<RewardPopup>() != nullptr; }));
    RewardPopup* reward = Shown<RewardPopup>();
    // A missing reward popup has already been noted as a failure; the empty list keeps the helper
    // from reading through null.
    if (!reward) return {};
    // Copied before the click that closes the popup.
    std::vector<RewardPopupItem> items = reward->items();
    EXPECT_TRUE(WaitFor([&] { return reward->revealed(); }));
    reward->OnClick();
    engine.RunSeconds(0.8);
    return items;
  }
};

TEST_F(Wheel, TheFirstSpinOfEachCalendarDayIsFreeThenThePriceClimbsByTheIncrement) {
  StoredKeys::SetCoins(1000);
  // Starting ten minutes before midnight lets a few minutes cross the day: 1 + 1 + 1 + 7 reaches
  // 00:00. The fifth spin is free although far less than 24 hours have passed since the first.
  SetLocal(2025, 3, 10, 23, 50);
  const struct {
    const char* when;
    int addMinutes;  // from the previous spin
    bool free;
    int cost, spinsAfter;
  } spins[] = {
      {"the first spin ever", 0, true, 0, 1},
      {"a second the same day", 1, false, 100, 2},
      {"a third", 1, false, 150, 3},
      {"a fourth", 1, false, 200, 4},
      {"the next day, one minute after midnight", 7, true, 0, 1},
      {"again that day", 60, false, 100, 2},
  };
  int coins = 1000;
  for (const auto& s : spins) {
    SCOPED_TRACE(s.when);
    Advance(s.addMinutes * 60.0);
    SpinWheelPopup* p = Open();
    // Free or paid is settled when the wheel opens, so the clock is moved before that and each
    // spin gets a new popup.
    EXPECT_EQ(p->isFreeSpin, s.free);
    EXPECT_EQ(p->costText->gameObject()->activeSelf(), !s.free);
    EXPECT_EQ(p->coinImage->activeSelf(), !s.free);
    if (!s.free) {
      EXPECT_EQ(p->costText->text(), std::to_string(s.cost));
    }
    if (std::string(s.when) == "a third") {
      engine.RunSeconds(0.5);
      Screenshot("spin-wheel.png");
    }
    SpinToTheEnd(p);
    coins -= s.cost;
    // The count starts again at 1 with the free spin of a new day, which is what brings the price
    // back to 100.
    EXPECT_EQ(StoredKeys::NumSpins.Get(), s.spinsAfter);
    // Only the date is stored, without the time, so the next opening compares calendar days and
    // not hours.
    EXPECT_EQ(StoredKeys::DateLastSpin.Get(), Now().Date());
    // The prize came on top of the price paid.
    EXPECT_GE(StoredKeys::Coins(), coins);
    // Takes up the real balance again, so that a coin prize does not hide a wrong price in the
    // next round.
    coins = StoredKeys::Coins();
  }
}

TEST_F(Wheel, ASpinPaysOnceStopsOnTheDrawnSegmentAndGrantsItsRewardAfterTheWheelHasGone) {
  StoredKeys::DateLastSpin.Set(Now());
  // One spin already made today gives a price of 100 + 50 * 0 = 100, so the purse is emptied
  // exactly and any second payment would be noticed.
  StoredKeys::NumSpins.Set(1);
  StoredKeys::SetCoins(100);  // exactly the price
  SpinWheelPopup* p = Open();
  eng::AnalyticsLog::Get().Clear();
  p->OnSpinButtonPressed();
  p->OnSpinButtonPressed();
  // The price is paid and the spin counted at the press, before the wheel has turned; the prize is
  // not in the purse yet.
  EXPECT_EQ(StoredKeys::Coins(), 0);
  EXPECT_EQ(StoredKeys::NumSpins.Get(), 2);
  // The segment is drawn at the press and only then shown by the turning. It is copied now because
  // the popup will be gone when the prize is checked.
  const int segment = p->selectedItem;
  ASSERT_GE(segment, 0);
  ASSERT_LT(segment, 8);
  eng::Ref<SpinWheel> wheel = p->wheelAnimator;
  // The reference can be asked after the popup has been destroyed, so the check below accepts both
  // a popup that is gone and one still closing.
  eng::Ref<SpinWheelPopup> popup(p);
  engine.RunSeconds(SpinWheel::kSpinSeconds + 0.1);
  // The wheel stopped with the drawn segment under the pointer, and closed.
  EXPECT_FALSE(popup && !popup->isClosing());
  ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() != nullptr; }));
  RewardPopup* reward = Shown<RewardPopup>();
  // The drawn number is used directly as the index into the configured prizes, so their order must
  // match the order of the wheel's cells.
  const RewardItem prize = manager->gameConfig().spinWheelItems[static_cast<size_t>(segment)];
  EXPECT_EQ(reward->items(), (std::vector<RewardPopupItem>{RewardPopupItem(prize.type, prize.amount)}));
  EXPECT_EQ(reward->parentScene.get(), scene);
  EXPECT_FALSE(ReportedAt("SpinWheel"));
  ASSERT_TRUE(WaitFor([&] { return reward->revealed(); }));
  reward->OnClick();
  engine.RunSeconds(0.8);
  // Reported after the click and not when the prize appears, as the check before the click shows.
  EXPECT_TRUE(ReportedAt("SpinWheel"));
}

TEST_F(Wheel, TheWheelStopsWithTheDrawnSegmentUnderThePointer) {
  StoredKeys::SetCoins(0);
  for (int spin = 0; spin < 6; ++spin) {
    // Without a stored date each spin is the first of the day and free, so the six rounds need no
    // coins.
    StoredKeys::DateLastSpin.Delete();
    SpinWheelPopup* p = Open();
    eng::Transform* wheel = p->wheelAnimator->transform();
    p->OnSpinButtonPressed();
    const int segment = p->selectedItem;
    engine.RunSeconds(SpinWheel::kSpinSeconds);
    // The full turns are taken off, as only the rest of the angle says where the wheel stands.
    const float rest = std::fmod(wheel->localRotation(), 360.f);
    // Eight segments of 45 degrees: segment 3, for example, rests at 135.
    EXPECT_NEAR(rest, segment * 45.f, 0.5f) << "segment " << segment;
    // Its cell is the one at the top of the screen.
    float topY = -1e9f;
    std::string top;
    // Finds the cell with the highest position on screen. This checks the result apart from the
    // angle, so a wheel turning the wrong way or cells placed in another order would be noticed.
    for (const auto& cell : p->items)
      if (cell->transform()->position().y > topY) {
        topY = cell->transform()->position().y;
        top = cell->gameObject()->name();
      }
    EXPECT_EQ(top, SpinWheelPopup::Triggers()[static_cast<size_t>(segment)]);
    engine.RunSeconds(1);
    // The prize popup is closed before the next round, as the wheel opens on the same scene.
    if (RewardPopup* r = Shown<RewardPopup>()) {
      WaitFor([&] { return r->revealed(); });
      r->OnClick();
    }
    engine.RunSeconds(0.8);
  }
}

TEST_F(Wheel, TooFewCoinsForAPaidSpinCloseTheWheelForTheShopWithNothingSpentOrStored) {
  // A bare popup stands in for the coin shop; its name is what the search below looks for.
  engine.templates().Register(screens::kShopPopup, [](eng::GameObject* parent) {
    eng::GameObject* root = ui::Element("Shop", parent, {500, 500});
    root->AddComponent<Popup>();
    return root;
  });
  StoredKeys::DateLastSpin.Set(Now());
  // Three spins made today put the price at 100 + 50 * 2 = 200, and the purse is one coin short of
  // it.
  StoredKeys::NumSpins.Set(3);
  StoredKeys::SetCoins(199);
  SpinWheelPopup* p = Open();
  EXPECT_EQ(p->spinCost, 200);
  p->OnSpinButtonPressed();
  engine.RunSeconds(1);
  EXPECT_EQ(Shown<SpinWheelPopup>(), nullptr);
  ASSERT_NE(Find(scene->canvas.get(), "Shop"), nullptr);
  // The press leaves both the purse and the count alone, so coming back from the shop finds the
  // same price.
  EXPECT_EQ(StoredKeys::Coins(), 199);
  EXPECT_EQ(StoredKeys::NumSpins.Get(), 3);
}

TEST_F(Wheel, TheOnePrizePopupShowsAndReportsItsRewardButGrantsNothing) {
  StoredKeys::SetCoins(10);
  eng::Task<SpinWheelPrizePopup*> open = scene->OpenPopupAsync<SpinWheelPrizePopup>("Popups/NewGamePopup");
  ASSERT_TRUE(WaitFor([&] { return open.IsCompleted(); }));
  SpinWheelPrizePopup* p = open.GetResult();
  eng::AnalyticsLog::Get().Clear();
  // The text and the report follow from this call alone, before the button is pressed, and the
  // balance stays at 10. Whoever opens this popup has to grant the reward.
  p->SetReward(DailyBonusType::Coins1, 250, "UpdateBonus");
  EXPECT_EQ(p->text->text(), "250");
  EXPECT_EQ(StoredKeys::Coins(), 10);
  EXPECT_TRUE(ReportedAt("UpdateBonus"));
  engine.RunSeconds(0.5);
  Screenshot("new-game-gift.png");
  // The button only closes the popup.
  p->OnButtonPressed();
  engine.RunSeconds(0.8);
  EXPECT_EQ(Shown<SpinWheelPrizePopup>(), nullptr);
}

}  // namespace
