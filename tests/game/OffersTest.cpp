// The offer, sales and ads-free rules on a manual clock: when offers are offered and may open by
// themselves, the windows after an auto-show, the 30 days without interstitials, the sales cycle,
// and the grant of an obtained offer.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/Log.h"
#include "flow/RewardPopup.h"
#include "game/AlertPopup.h"
#include "game/LumoraAnalytics.h"
#include "framework/TranslatedText.h"
#include "engine/json/EnumNames.h"
#include "game/Screens.h"
#include "game/StoredKeys.h"

namespace {

using test::GameFixture;

// Each test starts a game, then sets the stored level, the flags and the clock by hand and asks
// the manager what it allows. The clock moves only when a test moves it, which is why times can be
// compared exactly.
class Offers : public GameFixture {
 protected:
  Offers() { StartGame(); }
  // Offers at these start levels, of these names.
  void OffersAt(int startLevel) {
    // One start level for all the offers takes it out of the picture: with 0 and a stored level
    // above it, the other rules decide.
    EditConfig([startLevel](GameConfiguration& g) {
      for (OfferItem& o : g.specialOffers) o.startLevel = startLevel;
    });
  }
};

// The level must be beyond the start level, not equal to it: with a start of 8, a next level of 8
// offers nothing and 9 does.
TEST_F(Offers, EachOfferIsOfferedFromOneLevelBeyondItsStartAndUntilObtained) {
  OffersAt(8);
  StoredKeys::SetNextLevel(8);
  EXPECT_FALSE(manager->IsInitOfferAvailable());
  StoredKeys::SetNextLevel(9);
  EXPECT_TRUE(manager->IsInitOfferAvailable());
  // The advanced and don't-give-up offers follow the initial one.
  EXPECT_FALSE(manager->IsAdvancedInitOfferAvailable());
  EXPECT_FALSE(manager->IsDontGiveUpOfferAvailable());
  StoredKeys::InitOffer.Set(1);
  EXPECT_FALSE(manager->IsInitOfferAvailable());
  EXPECT_TRUE(manager->IsAdvancedInitOfferAvailable());
  EXPECT_TRUE(manager->IsDontGiveUpOfferAvailable());
  EXPECT_FALSE(manager->AllOfferBought());
  StoredKeys::AdvancedOffer.Set(1);
  StoredKeys::DontGiveUpOffer.Set(1);
  EXPECT_FALSE(manager->IsAdvancedInitOfferAvailable());
  EXPECT_FALSE(manager->IsDontGiveUpOfferAvailable());
  // True with three flags set and neither seasonal offer obtained, so those two do not count
  // towards it.
  EXPECT_TRUE(manager->AllOfferBought());
}

TEST_F(Offers, TheSeasonalOffersBelongToTheirMonths) {
  OffersAt(0);
  StoredKeys::SetNextLevel(5);
  const bool winter[] = {true, true, false, false, false, false, false, false, false, false, false, true};
  const bool spring[] = {false, false, true, true, true, false, false, false, false, false, false, false};
  for (int month = 1; month <= 12; ++month) {
    // The 28th exists in each month and is the last day of February 2025, so the final second of
    // winter is tried as well.
    SetLocal(2025, month, 28, 23, 59, 59);
    EXPECT_EQ(manager->IsWinterOfferAvailable(), winter[month - 1]) << month;
    EXPECT_EQ(manager->IsSpringOfferAvailable(), spring[month - 1]) << month;
  }
  SetLocal(2025, 1, 10);
  StoredKeys::WinterOffer.Set(1);
  EXPECT_FALSE(manager->IsWinterOfferAvailable());
}

TEST_F(Offers, AMissingOfferEntryMakesThatOfferUnavailable) {
  eng::log::LogCapture log;
  EditConfig([](GameConfiguration& g) {
    std::erase_if(g.specialOffers, [](const OfferItem& o) { return o.name == "AdvancedOffer"; });
  });
  // Level 100 and the obtained initial offer meet the other conditions, so the absent entry is the
  // one reason left for a refusal.
  StoredKeys::SetNextLevel(100);
  StoredKeys::InitOffer.Set(1);
  EXPECT_FALSE(manager->IsAdvancedInitOfferAvailable());
  // Asked a second time on purpose: the log line must still be there once, not once per question.
  EXPECT_FALSE(manager->IsAdvancedInitOfferAvailable());
  EXPECT_TRUE(manager->IsDontGiveUpOfferAvailable());
  EXPECT_EQ(log.Count("no offer \"AdvancedOffer\""), 1) << "told once";
}

TEST_F(Offers, AfterAFailedLevelAnOfferOpensOnlyBeyondLevelTwentyAndOncePerWindow) {
  OffersAt(0);
  StoredKeys::SetNextLevel(20);
  EXPECT_FALSE(manager->CouldShowOfferAfterFail());
  StoredKeys::SetNextLevel(21);
  EXPECT_TRUE(manager->CouldShowOfferAfterFail());
  manager->OfferWasShowed();
  EXPECT_FALSE(manager->CouldShowOfferAfterFail());
}

// Each window is cleared by the refresh once its time has passed strictly.
TEST_F(Offers, TheAutoShowWindowsLastThirtyMinutesAndADayAndShareOneTime) {
  OffersAt(0);
  StoredKeys::SetNextLevel(21);
  manager->OfferWasShowed();
  // At exactly 1800 seconds the flag is still set; one millisecond more and the refresh clears it.
  Advance(30 * 60);
  manager->UpdateOfferAndAdsLogic();
  EXPECT_EQ(StoredKeys::AutoShowOfferTodayMode.Get(), 1) << "30 minutes exactly";
  Advance(0.001);
  manager->UpdateOfferAndAdsLogic();
  EXPECT_EQ(StoredKeys::AutoShowOfferTodayMode.Get(), 0);
  EXPECT_FALSE(eng::Prefs().Store().HasPendingChanges()) << "the refresh saves what it changed";

  // The don't-give-up offer follows the initial one, so without this flag
  // CouldShowDontGiveUpOfferAfterFail() could not become true at the end.
  StoredKeys::InitOffer.Set(1);
  manager->DontGiveUpOfferWasShowed();
  EXPECT_FALSE(manager->CouldShowDontGiveUpOfferAfterFail());
  AdvanceHours(24);
  manager->UpdateOfferAndAdsLogic();
  EXPECT_EQ(StoredKeys::AutoShowDontGiveUpOfferTodayMode.Get(), 1) << "24 hours exactly";
  // The clock goes back 14 hours, from hour 24 to hour 10. The other auto-show then stores hour 10
  // as the shared time, so the day ends after hour 34 and not after hour 24.
  AdvanceHours(-14);  // back to 10 hours after the auto-show
  // A later auto-show of the other offer moves the shared time: the day counts from it.
  manager->OfferWasShowed();
  AdvanceHours(20);  // 30 hours after the first, 20 after the second
  manager->UpdateOfferAndAdsLogic();
  EXPECT_EQ(StoredKeys::AutoShowDontGiveUpOfferTodayMode.Get(), 1);
  AdvanceHours(4.01);
  manager->UpdateOfferAndAdsLogic();
  EXPECT_EQ(StoredKeys::AutoShowDontGiveUpOfferTodayMode.Get(), 0);
  EXPECT_TRUE(manager->CouldShowDontGiveUpOfferAfterFail());
}

TEST_F(Offers, EachCauseKeepsTheGameFreeOfInterstitialsForThirtyDays) {
  const struct {
    const char* cause;
    std::function<void()> obtain;
  } causes[] = {
      {"initial offer", [&] {
         StoredKeys::InitOffer.Set(1);
         manager->SetOfferBoughtTime();
       }},
      {"advanced offer", [&] {
         StoredKeys::AdvancedOffer.Set(1);
         manager->SetAdvancedOfferBoughtTime();
       }},
      {"a bundle's 30 days", [&] { manager->SetTemporaryTimeFreeBoughtTime(); }},
      // A flag stored without its time: the time is stored at the first refresh, so it ends too.
      {"initial offer without its time", [&] { StoredKeys::InitOffer.Set(1); }},
      {"advanced offer without its time", [&] { StoredKeys::AdvancedOffer.Set(1); }},
  };
  for (const auto& c : causes) {
    SCOPED_TRACE(c.cause);
    // Clears the flags and times of the previous cause, which could otherwise keep or end the
    // ads-free state of this one.
    eng::Prefs().DeleteAll();
    c.obtain();
    // The refresh has to come before the clock moves: for a flag without a time it stores the time
    // from which the thirty days run.
    manager->UpdateOfferAndAdsLogic();
    EXPECT_TRUE(manager->IsAdsFreeMode());
    AdvanceHours(30 * 24 - 0.01);
    manager->UpdateOfferAndAdsLogic();
    EXPECT_TRUE(manager->IsAdsFreeMode());
    // 720 hours in total. The state ends at the exact moment, unlike the auto-show windows above,
    // which need the time to be passed.
    AdvanceHours(0.01);
    manager->UpdateOfferAndAdsLogic();
    EXPECT_FALSE(manager->IsAdsFreeMode()) << "30 days exactly";
    // The flag of an obtained offer is still set a hundred days on, and the refresh must not start
    // another thirty days from it.
    AdvanceHours(24 * 100);
    manager->UpdateOfferAndAdsLogic();
    EXPECT_FALSE(manager->IsAdsFreeMode());
  }
  // Interstitials off for good, and while the season pass's premium track is unlocked.
  StoredKeys::DisableAd.Set(1);
  EXPECT_TRUE(manager->IsAdsFreeMode());
  EXPECT_TRUE(manager->IsSpecialEffectApplied("disableAd"));
  EXPECT_FALSE(manager->IsSpecialEffectApplied("somethingElse"));
  // Switched off again so that the season pass is the only cause left for the check below.
  StoredKeys::DisableAd.Set(0);
  events.passActivated = true;
  EXPECT_TRUE(manager->IsAdsFreeMode());
}

TEST_F(Offers, SettingATimeStoresNowWhateverTheValue) {
  const eng::DateTime old = *eng::DateTime::FromParts(2001, 1, 1);
  const struct {
    const char* key;
    std::function<void()> set;
  } setters[] = {
      {"OfferAutoShowTimeKey", [&] { manager->SetOfferAutoShowTime(old); }},
      {"OfferAutoShowTimeKey", [&] { manager->SetDontGiveUpOfferAutoShowTime(old); }},
      {"OfferBoughtTimeKey", [&] { manager->SetOfferBoughtTime(old); }},
      {"AdvancedOfferBoughtTimeKey", [&] { manager->SetAdvancedOfferBoughtTime(old); }},
      {"TemporaryTimeFreeBoughtTimeKey", [&] { manager->SetTemporaryTimeFreeBoughtTime(old); }},
  };
  for (const auto& s : setters) {
    eng::Prefs().DeleteKey(s.key);
    s.set();
    EXPECT_EQ(eng::Prefs().GetString(s.key), eng::ToTicksText(Now())) << s.key;
  }
  // Unset or unreadable: now, not stored; the bundle's time has no value then.
  eng::Prefs().SetString("OfferBoughtTimeKey", "soon");
  eng::Prefs().DeleteKey("TemporaryTimeFreeBoughtTimeKey");
  EXPECT_EQ(manager->OfferBoughtTime(), Now());
  // Reading does not repair the stored text: the answer is the current time and "soon" stays.
  EXPECT_EQ(eng::Prefs().GetString("OfferBoughtTimeKey"), "soon");
  EXPECT_FALSE(manager->TemporaryTimeFreeBoughtTime());
  // The two that store the value given store now when read unset.
  manager->SetSalesStartTime(old);
  EXPECT_EQ(manager->SalesStartTime(), old);
  EXPECT_EQ(manager->InitOfferInMainMenuAutoShowTime(), Now());
  // The read itself wrote the key, so a question asked here changes the stored state.
  EXPECT_EQ(eng::Prefs().GetString("InitInMenuAutoShowTimeKey"), eng::ToTicksText(Now()));
}

// With 2 days of sales and 5 of pause a cycle takes 7 days. Both ends are inclusive: at 48 hours
// the sales still run, at 168 hours the pause still holds, and a little after that a new cycle
// starts.
TEST_F(Offers, TheSalesRunTheirDaysThenPauseThenStartAgainFromTheFirstItem) {
  EditConfig([](GameConfiguration& g) {
    g.SalesStartLevel = 15;
    g.SalesDuration = 2;
    g.SalesRestartDays = 5;
  });
  StoredKeys::SetNextLevel(14);
  EXPECT_FALSE(manager->IsSalesAvailable());
  StoredKeys::SetNextLevel(15);
  // Sales open at the start level itself, unlike the offers, which need one level more.
  EXPECT_TRUE(manager->IsSalesAvailable()) << "the first look starts the cycle";
  const eng::DateTime start = manager->SalesStartTime();
  // Values other than the starting ones, so that the reset at the next cycle can be seen.
  manager->SetSalesShown(true);
  manager->SetSalesItemCurrentIndex(3);
  const struct {
    double hours;
    bool available;
  } days[] = {{47.99, true}, {48, true}, {48.01, false}, {7 * 24, false}};
  for (const auto& d : days) {
    // Counted from the start each time, so the steps do not add up. A second is 1e7 ticks, which
    // makes 48 hours 1,728,000,000,000 ticks.
    clock->SetLocal(start + eng::TimeSpan(static_cast<std::int64_t>(d.hours * 3600 * 1e7)));
    EXPECT_EQ(manager->IsSalesAvailable(), d.available) << d.hours;
  }
  EXPECT_TRUE(manager->IsSalesShown());
  clock->SetLocal(start + eng::TimeSpan(static_cast<std::int64_t>((7 * 24 + 0.01) * 3600 * 1e7)));
  // This question is what restarts the cycle, so it must come before the three checks that follow.
  EXPECT_TRUE(manager->IsSalesAvailable());
  EXPECT_FALSE(manager->IsSalesShown());
  EXPECT_EQ(manager->SalesItemCurrentIndex(), 0);
  EXPECT_EQ(manager->SalesStartTime(), Now());
  // The index wraps round the chain.
  manager->SetSalesItemCurrentIndex(static_cast<int>(manager->gameConfig().SaleItems.size()) + 1);
  // One past the length of the list lands on index 1, as the length itself would land on 0.
  EXPECT_EQ(manager->SalesItemCurrentIndex(), 1);
}

// ---------------------------------------------------------------- obtaining an offer

struct OfferCase {
  DailyBonusType type;
  const char* flag;  // null: none
  // Whether the grant starts the temporary ads-free time, by flag and by stored time together.
  bool adsFree;
  const char* context;
};

// Each case of the list below runs the whole test once on a fresh fixture.
class ObtainOffer : public Offers, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(ObtainOffer, RecordsItWithItsContentsAndReportsSevenItems) {
  const OfferCase& c = GetParam();
  OfferItem offer;
  offer.name = "Test";
  // The amounts above zero all differ, so a mix-up of two items would show. Two are zero: the
  // popup leaves those out, while the reports still carry them.
  offer.numCoins = 1000;
  offer.numLollipop = 2;
  offer.numBomb = 0;
  offer.numColorBomb = 1;
  offer.numCross = 3;
  offer.numBombBonus = 0;
  offer.numLineBonus = 4;
  const int coins = StoredKeys::Coins();
  eng::AnalyticsLog::Get().Clear();
  // The commit waits for the popup to be clicked away; the task is held so that the test can look
  // at the state in between.
  eng::Task<void> commit = manager->CommitSpecialOffer(offer, c.type);
  ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() != nullptr; }));
  RewardPopup* popup = Shown<RewardPopup>();
  // The popup shows the items in the offer's order and has already granted them with the flags.
  const std::vector<RewardPopupItem> want = {{RewardPopupItemType::Lollipop, 2}, {RewardPopupItemType::ColorBomb, 1},
                                             {RewardPopupItemType::Cross, 3}, {RewardPopupItemType::LineBonus, 4},
                                             {RewardPopupItemType::Coins, 1000}};
  EXPECT_EQ(popup->items(), want);
  EXPECT_EQ(StoredKeys::Coins(), coins + 1000);
  EXPECT_EQ(StoredKeys::Boosters(BoosterType::Lollipop), 2);
  EXPECT_EQ(StoredKeys::Boosters(BoosterType::Cross), 3);
  EXPECT_EQ(StoredKeys::Bonuses(BonusType::ColorBomb), 1);
  EXPECT_EQ(StoredKeys::Bonuses(BonusType::Line), 4);
  if (c.flag) {
    EXPECT_EQ(eng::Prefs().GetInt(c.flag), 1);
  }
  EXPECT_EQ(StoredKeys::AdsFreeMode.Get(), c.adsFree ? 1 : 0);
  EXPECT_EQ(StoredKeys::TemporaryTimeFreeBoughtTime.Has(), c.adsFree);
  EXPECT_FALSE(eng::Prefs().Store().HasPendingChanges()) << "saved with the grant";
  EXPECT_TRUE(eng::AnalyticsLog::Get().events().empty()) << "reported once the popup has closed";

  ASSERT_TRUE(WaitFor([&] { return popup->revealed(); }));
  popup->OnClick();
  ASSERT_TRUE(WaitFor([&] { return commit.IsCompleted(); }));
  std::vector<std::pair<std::string, std::string>> reports;
  for (const auto& e : eng::AnalyticsLog::Get().events())
    if (e.name == "earn_virtual_currency") reports.emplace_back(e.Param("virtual_currency_name"), e.Param("value"));
  // The reports have an order of their own, coins first, and name the lollipop "Mallet". Bomb and
  // BombBonus appear with 0.
  const std::vector<std::pair<std::string, std::string>> wantReports = {
      {LumoraAnalytics::CurrencyName(c.type), "1000"}, {"Bomb", "0"}, {"ColorBomb", "1"}, {"Mallet", "2"},
      {"Cross", "3"}, {"LineBonus", "4"}, {"BombBonus", "0"}};
  EXPECT_EQ(reports, wantReports);
  // Not limited to the currency reports: whatever was logged since the log was cleared must carry
  // the location and the source.
  for (const auto& e : eng::AnalyticsLog::Get().events()) {
    EXPECT_EQ(e.Param("location"), c.context);
    EXPECT_EQ(e.Param("source_type"), "Premium");
  }
}

// The last argument names each test after its type, so a type can appear in the list once; gtest
// rejects duplicate names. The don't-give-up offer, BundleBasic and BundlePrestige start no
// ads-free time.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ObtainOffer,
    ::testing::Values(OfferCase{DailyBonusType::Offer, "InitOffer", true, "InitOffer"},
                      OfferCase{DailyBonusType::AdvancedOffer, "AdvancedOffer", true, "AdvancedOffer"},
                      OfferCase{DailyBonusType::DontGiveUpOffer, "DontGiveUpOffer", false, "DontGiveUpOffer"},
                      OfferCase{DailyBonusType::WinterOffer, "WinterOffer", true, "WinterOffer"},
                      OfferCase{DailyBonusType::SpringOffer, "SpringOffer", true, "SpringOffer"},
                      OfferCase{DailyBonusType::BundleBasic, nullptr, false, "ShopBundle"},
                      OfferCase{DailyBonusType::BundlePrestige, nullptr, false, "ShopBundle"},
                      OfferCase{DailyBonusType::BundleLuxury, nullptr, true, "ShopBundle"}),
    [](const auto& info) { return eng::NameOf(info.param.type); });

TEST_F(Offers, ObtainingTheAdvancedOfferStartsItsThirtyDaysAndEndsItsAvailability) {
  OffersAt(0);
  StoredKeys::SetNextLevel(30);
  StoredKeys::InitOffer.Set(1);
  // Forty days back, so the thirty days of the initial offer are over and cannot explain the
  // ads-free state at the end.
  StoredKeys::OfferBoughtTime.Set(Now() - eng::TimeSpan(40LL * eng::DateTime::kTicksPerDay));
  ASSERT_TRUE(manager->IsAdvancedInitOfferAvailable());
  eng::Task<void> commit = manager->CommitSpecialOffer(*manager->FindOffer("AdvancedOffer"), DailyBonusType::AdvancedOffer);
  ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() != nullptr; }));
  EXPECT_FALSE(manager->IsAdvancedInitOfferAvailable());
  EXPECT_EQ(eng::Prefs().GetString("AdvancedOfferBoughtTimeKey"), eng::ToTicksText(Now()));
  EXPECT_EQ(eng::Prefs().GetString("TemporaryTimeFreeBoughtTimeKey"), eng::ToTicksText(Now()));
  AdvanceHours(29 * 24);
  manager->UpdateOfferAndAdsLogic();
  EXPECT_TRUE(manager->IsAdsFreeMode());
}

TEST_F(Offers, DisablingAdsTellsThePlayerOnceAndChangesNothingTheSecondTime) {
  eng::Task<void> first = manager->DisableAd();
  ASSERT_TRUE(WaitFor([&] { return Shown<AlertPopup>() != nullptr; }));
  AlertPopup* alert = Shown<AlertPopup>();
  EXPECT_EQ(alert->title->text(), TranslatedText::GetDisableAdDescriptionTitleText());
  EXPECT_EQ(alert->text->text(), TranslatedText::GetDisableAdDescriptionText());
  EXPECT_TRUE(manager->IsAdsFreeMode());
  engine.RunSeconds(0.5);
  Screenshot("alert-disable-ad.png");
  alert->OnOkPressed();
  ASSERT_TRUE(WaitFor([&] { return first.IsCompleted(); }));
  eng::Task<void> second = manager->DisableAd();
  // Completed without a frame in between: with ads already off there is nothing to wait for.
  EXPECT_TRUE(second.IsCompleted());
  engine.RunFrames(10);
  EXPECT_EQ(Shown<AlertPopup>(), nullptr);
  // The effect of the special shop item is this grant.
  manager->ProcessSpecialEffect("disableAd");
  engine.RunFrames(10);
  EXPECT_EQ(Shown<AlertPopup>(), nullptr);
}

// The screens above the economy that its grants refresh or call.
struct MapView : eng::Component, ILevelMapView {
  // Call counters: a grant must refresh the map once, not merely at some time.
  int moneyBox = 0, offers = 0;
  void UpdateMoneyboxButtonState() override { ++moneyBox; }
  void UpdateAdsAndOfferState() override { ++offers; }
};
struct SalesView : eng::Component, ISalesPopup {
  std::vector<int> granted;
  // Records the index and finishes at once, so CommitSalesItem has nothing to wait for.
  eng::Task<void> GetReward(int index) override {
    granted.push_back(index);
    co_return;
  }
};

TEST_F(Offers, GrantsRefreshTheMapAndTheSalesItemIsGrantedByTheOpenSalesPopup) {
  auto* map = scene->gameObject()->AddComponent<MapView>();
  manager->CommitMoneyBox(LumoraAnalytics::TCCoinBoxMenu);
  EXPECT_EQ(map->moneyBox, 1);
  EXPECT_TRUE(StoredKeys::MoneyBoxBought());
  eng::Task<void> commit = manager->CommitSpecialOffer(*manager->FindOffer("InitOffer"), DailyBonusType::Offer);
  ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() && Shown<RewardPopup>()->revealed(); }));
  Shown<RewardPopup>()->OnClick();
  ASSERT_TRUE(WaitFor([&] { return commit.IsCompleted(); }));
  EXPECT_EQ(map->offers, 1);
  manager->CommitSalesItem();  // no sales popup open: nothing
  // Added after the first CommitSalesItem, so the single entry in granted also shows that the call
  // without a view left nothing behind.
  auto* sales = scene->gameObject()->AddComponent<SalesView>();
  manager->salesItemIndex = 2;
  manager->CommitSalesItem();
  EXPECT_EQ(sales->granted, std::vector<int>{2});
}

}  // namespace
