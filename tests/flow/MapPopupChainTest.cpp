// The level map's automatic popups on each visit: their order, the rule of each, a failing step
// ending the visit's chain, and the next visit starting again from the daily bonus.

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "LevelFlowFixture.h"
#include "engine/core/Templates.h"
#include "flow/LevelScene.h"
#include "flow/RewardPopup.h"
#include "game/AlertPopup.h"
#include "game/CoinsSystem.h"
#include "game/DailyBonus.h"
#include "game/MoneyBox.h"
#include "game/SalesPopup.h"
#include "game/SpecialOfferPopup.h"
#include "game/SpinWheel.h"

namespace {

// The live events' share of the chain, written into the visit's log as it is reached.
struct ChainEvents : test::FakeEvents {
  std::vector<std::string>* log = nullptr;
  bool leagueOpen = false;
  eng::Task<void> HandleBonusRush(eng::GameObject*) override {
    log->push_back("rush");
    co_return;
  }
  eng::Task<void> CheckEndOfSeason() override {
    log->push_back("season");
    co_return;
  }
  eng::Task<bool> HandleStarLeague() override {
    log->push_back("league");
    co_return leagueOpen;
  }
  eng::Task<void> CheckCompetition(eng::CancellationToken) override {
    log->push_back("competition");
    co_return;
  }
};

class MapPopupChain : public test::LevelFlow {
 protected:
  MapPopupChain() {
    chainEvents.log = &log;
    ILiveEvents::Register(&chainEvents);
    Map()->runPopupChain = true;
    Settle(1);
    EditConfig([](GameConfiguration& c) {
      c.moneyBoxStartLevel = 1000;
      c.SalesStartLevel = 1000;
      c.newGamePopupMinLevel = 1000;
      c.newGameCoinsReward = 250;
    });
    // Nothing due: today's bonus taken, every offer granted.
    for (const auto* key : {&StoredKeys::InitOffer, &StoredKeys::AdvancedOffer, &StoredKeys::WinterOffer,
                            &StoredKeys::SpringOffer})
      key->Set(1);
    StoredKeys::DateLastPlayed.Set(Now());
    StoredKeys::SetNextLevel(5);
  }
  ~MapPopupChain() override { ILiveEvents::Unregister(&chainEvents); }

  LevelScene* Map() { return engine.scenes().FindObjectOfType<LevelScene>(true); }
  eng::DateTime Now() const { return clock->LocalNow(); }
  void At(int day, int hour, int minute = 0) { clock->SetLocal(*eng::DateTime::FromParts(2025, 1, day, hour, minute)); }

  // One visit of the map: every popup it opens is noted and closed, until two seconds pass with none.
  // The daily bonus is collected, as a player does: its day moves on only with the grant.
  std::vector<std::string> Visit() {
    log.clear();
    Map()->UpdateState().Forget();
    for (int idle = 0; idle < 120;) {
      engine.RunFrames(1);
      Popup* open = Shown<Popup>();
      if (!open || !open->gameObject()->activeInHierarchy()) {
        ++idle;
        continue;
      }
      idle = 0;
      log.push_back(Label(open));
      engine.RunFrames(30);
      if (auto* bonus = dynamic_cast<DailyBonusPopup*>(open))
        Collect(bonus);
      else
        open->Close();
    }
    return log;
  }
  // Presses Collect, closes the reward popup it opens, and waits for the bonus popup to go.
  void Collect(DailyBonusPopup* bonus) {
    eng::Ref<DailyBonusPopup> popup(bonus);
    bonus->OnButtonPressed();
    RewardPopup* reward = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (reward = Shown<RewardPopup>()) != nullptr; }, 300));
    engine.RunFrames(30);
    reward->Close();
    ASSERT_TRUE(WaitFor([&] { return !popup || popup->isClosing(); }, 300));
  }
  static std::string Label(Popup* p) {
    if (auto* d = dynamic_cast<DailyBonusPopup*>(p)) return "daily bonus " + std::to_string(d->currentAmount);
    if (dynamic_cast<MoneyboxPopup*>(p)) return "money box";
    if (dynamic_cast<SalesPopup*>(p)) return "sales";
    if (dynamic_cast<SpinWheelPrizePopup*>(p)) return "gift";
    if (dynamic_cast<AlertPopup*>(p)) return "alert";
    if (auto* o = dynamic_cast<SpecialOfferPopup*>(p)) return o->OfferName;
    return p->gameObject()->name();
  }
  int DayAmount(int day) { return manager->gameConfig().dailyBonus[static_cast<size_t>(day)].amount; }

  std::vector<std::string> log;
  ChainEvents chainEvents;
};

using Log = std::vector<std::string>;
const Log kEventSteps = {"rush", "season", "league", "competition"};
Log With(Log popups) {
  popups.insert(popups.end(), kEventSteps.begin(), kEventSteps.end());
  return popups;
}

TEST_F(MapPopupChain, EachVisitRunsTheStepsInOrderByTheirRules) {
  EXPECT_EQ(Visit(), kEventSteps) << "nothing due: only the live events are asked";

  // Everything due at once, in the chain's order.
  DailyBonusService::ClearKeys();
  StoredKeys::InitOffer.Set(0);
  StoredKeys::InitOfferInMainMenuAutoShowTime.Set(Now() - std::chrono::hours(25));
  StoredKeys::WinterOffer.Set(0);
  StoredKeys::WinterOfferCheckShowCounter.Set(3);
  EditConfig([](GameConfiguration& c) {
    c.moneyBoxStartLevel = 2;
    c.SalesStartLevel = 2;
    c.newGamePopupMinLevel = 5;
  });
  StoredKeys::SalesShown.Set(0);
  StoredKeys::SetNextLevel(20);
  const int coins = StoredKeys::Coins();
  const Log first = Visit();
  EXPECT_EQ(first, With({"daily bonus " + std::to_string(DayAmount(0)), "InitOffer", "money box", "sales",
                         "WinterOffer", "gift"}));
  EXPECT_EQ(StoredKeys::DailyBonusDay.Get(), 1);
  EXPECT_EQ(*StoredKeys::DateLastPlayed.Get(), Now().Date());
  EXPECT_TRUE(manager->IsInitOfferWasShowed());
  EXPECT_EQ(StoredKeys::Coins(), coins + DayAmount(0) + manager->gameConfig().newGameCoinsReward)
      << "day 0's coins, collected, and the gift's, once closed";
  EXPECT_TRUE(StoredKeys::MoneyBoxAutoShown.Has());
  EXPECT_EQ(StoredKeys::SalesShown.Get(), 1);
  EXPECT_EQ(StoredKeys::WinterOfferCheckShowCounter.Get(), 4);

  // Each rule on the following visits, the clock moving on from 10:00 on the 15th.
  const std::string day0 = "daily bonus " + std::to_string(DayAmount(0));
  const struct {
    const char* name;
    std::function<void()> set;
    Log popups;
  } visits[] = {
      {"the same day at 23:59: nothing; the bought winter offer still counts the visit",
       [&] {
         At(15, 23, 59);
         StoredKeys::WinterOffer.Set(1);
       },
       With({})},
      {"next day at midnight: the next day of the cycle", [&] { At(16, 0, 0); },
       With({"daily bonus " + std::to_string(DayAmount(1))})},
      {"a whole day skipped: the cycle restarts at day 0; the offer more than 24 h on",
       [&] { At(18, 0, 30); }, With({day0, "InitOffer"})},
      {"winter counter 6: the offer opens",
       [&] {
         StoredKeys::WinterOffer.Set(0);
         StoredKeys::WinterOfferCheckShowCounter.Set(6);
       },
       With({"WinterOffer"})},
      {"winter counter 7: nothing", [] {}, With({})},
      {"both initial offers granted: every second visit, counter 8",
       [&] {
         StoredKeys::InitOffer.Set(1);
         StoredKeys::AdvancedOffer.Set(1);
       },
       With({"WinterOffer"})},
      {"the offer shown exactly 24 hours ago: nothing",
       [&] {
         StoredKeys::WinterOffer.Set(1);
         StoredKeys::InitOffer.Set(0);
         StoredKeys::InitOfferInMainMenuAutoShowTime.Set(Now() - std::chrono::hours(24));
       },
       With({})},
      {"24 hours and a minute: it opens",
       [&] {
         StoredKeys::InitOfferInMainMenuAutoShowTime.Set(Now() - std::chrono::hours(24) - std::chrono::minutes(1));
       },
       With({"InitOffer"})},
      {"full box shown at 40, next level 42: nothing",
       [&] {
         StoredKeys::SetMoneyBoxCoins(manager->gameConfig().moneyBoxMaxCount);
         StoredKeys::IntKey{"moneybox_full_auto_shown"}.Set(40);
         StoredKeys::SetNextLevel(42);
       },
       With({})},
      {"next level 43: the full box opens", [&] { StoredKeys::SetNextLevel(43); }, With({"money box"})},
  };
  for (const auto& v : visits) {
    SCOPED_TRACE(v.name);
    v.set();
    EXPECT_EQ(Visit(), v.popups);
  }
  EXPECT_EQ(StoredKeys::IntKey{"moneybox_full_auto_shown"}.Get(), 43);
  EXPECT_EQ(StoredKeys::SalesShown.Get(), 1) << "sales open once a cycle";
}

TEST_F(MapPopupChain, AllLevelsWonShowsTheOutOfLevelsAlertOnEveryVisitWithoutTheEvents) {
  ILiveEvents::Unregister(&chainEvents);
  // Every level won with three stars: no league to go on to.
  for (int level = 1; level <= manager->gameConfig().levelsCount; ++level) StoredKeys::SetLevelStars(level, 3);
  StoredKeys::SetNextLevel(manager->gameConfig().levelsCount + 1);
  EXPECT_EQ(Visit(), Log({"alert"}));
  EXPECT_EQ(Visit(), Log({"alert"}));
  // With the events the league step is theirs; an open league shows the map's button.
  ILiveEvents::Register(&chainEvents);
  chainEvents.leagueOpen = true;
  EXPECT_FALSE(Map()->starsLeagueButton->activeSelf());
  EXPECT_EQ(Visit(), kEventSteps);
  EXPECT_TRUE(Map()->starsLeagueButton->activeSelf());
}

TEST_F(MapPopupChain, AFailingStepEndsTheVisitAndTheNextStartsFromTheDailyBonus) {
  EditConfig([](GameConfiguration& c) { c.SalesStartLevel = 2; });
  StoredKeys::SalesShown.Set(0);
  // A missing popup: the steps before it ran, none after it.
  DailyBonusService::ClearKeys();
  engine.templates().Unregister(screens::kSalesPopup);
  EXPECT_EQ(Visit(), Log({"daily bonus " + std::to_string(DayAmount(0))}));
  EXPECT_EQ(StoredKeys::SalesShown.Get(), 0);
  // The next visit starts from the top again: the next day's bonus first.
  At(16, 9);
  EXPECT_EQ(Visit(), Log({"daily bonus " + std::to_string(DayAmount(1))}));
}

TEST_F(MapPopupChain, AStoredDayThatDoesNotReadCountsAsNoneAndTheChainGoesOn) {
  EditConfig([](GameConfiguration& c) { c.SalesStartLevel = 2; });
  StoredKeys::SalesShown.Set(0);
  eng::Prefs().SetString(DailyBonusService::dateLastPlayedKey, "not a date");
  const Log shown = Visit();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "daily bonus " + std::to_string(DayAmount(0)));
  EXPECT_NE(std::find(shown.begin(), shown.end(), "sales"), shown.end()) << "the chain went on";
  EXPECT_EQ(*StoredKeys::DateLastPlayed.Get(), Now().Date()) << "overwritten with the grant";
  EXPECT_EQ(StoredKeys::DailyBonusDay.Get(), 1);
}

// The day moves on with the grant only: a bonus popup that goes ungranted (the map left under it, or
// the game stopped) leaves the stored day as it was, and the next visit offers the same day again.
TEST_F(MapPopupChain, ADailyBonusLeftUngrantedIsOfferedAgainAndPaysOnce) {
  At(15, 10);
  StoredKeys::DateLastPlayed.Set(Now() - std::chrono::hours(25));
  StoredKeys::DailyBonusDay.Set(2);
  const auto before = StoredKeys::DateLastPlayed.Get();
  Map()->UpdateState().Forget();
  DailyBonusPopup* shown = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (shown = Shown<DailyBonusPopup>()) != nullptr; }, 120));
  EXPECT_EQ(shown->currentAmount, DayAmount(2));
  shown->Close();
  Settle(2);
  EXPECT_EQ(StoredKeys::DateLastPlayed.Get(), before);
  EXPECT_EQ(StoredKeys::DailyBonusDay.Get(), 2);

  const int lollipops = StoredKeys::Boosters(BoosterType::Lollipop);
  EXPECT_EQ(Visit(), With({"daily bonus " + std::to_string(DayAmount(2))}));
  EXPECT_EQ(StoredKeys::Boosters(BoosterType::Lollipop), lollipops + DayAmount(2));
  EXPECT_EQ(*StoredKeys::DateLastPlayed.Get(), Now().Date());
  EXPECT_EQ(StoredKeys::DailyBonusDay.Get(), 3);
  EXPECT_EQ(Visit(), kEventSteps) << "collected today: nothing more";
}

// One chain at a time: leaving the map (a level starts) ends its visit's chain and closes the popup
// it left open, ungranted; the next visit starts afresh from the top, with no chain left over.
TEST_F(MapPopupChain, LeavingTheMapEndsItsChainAndTheNextVisitStartsAfresh) {
  EditConfig([](GameConfiguration& c) { c.SalesStartLevel = 2; });
  StoredKeys::SalesShown.Set(0);
  DailyBonusService::ClearKeys();
  Map()->UpdateState().Forget();
  ASSERT_TRUE(WaitFor([&] { return Shown<DailyBonusPopup>() != nullptr; }, 120));
  Map()->gameObject()->SetActive(false);
  Settle(2);
  EXPECT_EQ(Shown<DailyBonusPopup>(), nullptr) << "the open popup closed with the map";
  EXPECT_FALSE(StoredKeys::DateLastPlayed.Has()) << "nothing granted";
  EXPECT_EQ(StoredKeys::SalesShown.Get(), 0) << "the rest of the chain did not run";

  Map()->gameObject()->SetActive(true);
  EXPECT_EQ(Visit(), With({"daily bonus " + std::to_string(DayAmount(0)), "sales"}));
  EXPECT_EQ(Visit(), kEventSteps) << "no earlier chain goes on behind the new one";
}

// The new-game gift's coins and its flag go together once it closes: while it shows nothing is
// stored, so a game stopped then offers it again; closed, it pays once and never comes back.
TEST_F(MapPopupChain, TheNewGameGiftStoresItsCoinsAndItsFlagTogetherOnceClosed) {
  EditConfig([](GameConfiguration& c) { c.newGamePopupMinLevel = 5; });
  const int coins = StoredKeys::Coins();
  Map()->UpdateState().Forget();
  SpinWheelPrizePopup* gift = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (gift = Shown<SpinWheelPrizePopup>()) != nullptr; }, 300));
  EXPECT_FALSE(manager->IsNewGamePopupShown());
  EXPECT_EQ(StoredKeys::Coins(), coins);
  gift->Close();
  Settle(2);
  EXPECT_TRUE(manager->IsNewGamePopupShown());
  EXPECT_EQ(StoredKeys::Coins(), coins + manager->gameConfig().newGameCoinsReward);
  EXPECT_EQ(Visit(), kEventSteps);
}

TEST_F(MapPopupChain, TheFirstVisitOpensDayZeroOfTheDailyBonusOverTheMap) {
  DailyBonusService::ClearKeys();
  Map()->UpdateState().Forget();
  ASSERT_TRUE(WaitFor([&] { return Shown<DailyBonusPopup>() != nullptr; }, 120));
  Settle(1);
  EXPECT_EQ(Shown<DailyBonusPopup>()->currentAmount, DayAmount(0));
  Screenshot("map_daily_bonus.png");
}

}  // namespace
