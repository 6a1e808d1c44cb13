// The coin shop: which offers and bundles each layout lists, the coin packs it picks and their
// badges, the season pass's row, "more", the grouped balance, and its purchases through the store.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/render/Art.h"
#include "engine/services/Store.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/RewardPopup.h"
#include "framework/TranslatedText.h"
#include "game/AlertPopup.h"
#include "game/CoinShop.h"
#include "game/CoinsSystem.h"
#include "game/LumoraAnalytics.h"
#include "game/RewardedAds.h"
#include "game/Screens.h"
#include "game/StoredKeys.h"

namespace {

using test::GameFixture;

// The season pass's row as the shop sees it: it records the scene it was given.
class StandInSeasonRow : public eng::Component, public ISeasonPassShopRow {
 public:
  void SetScene(BaseScene* s) override { scene = s; }
  // Stays null until the shop hands over its scene.
  BaseScene* scene = nullptr;
};

// Starts the game with no coins and gives the tests a view of the shop as a list of short row
// names. The usual path is to set the stored state, open the shop, compare its rows, press
// something and compare again. Stored state is set before opening when it decides the rows. Cases
// in one test share a running game, so each closes its popups before the next begins.
class Shop : public GameFixture {
 protected:
  Shop() {
    StartGame();
    StoredKeys::SetCoins(0);
  }

  // Opening is asynchronous: the popup is there once the task completes, and three more frames let
  // its rows settle.
  BuyCoinsPopup* Open() {
    eng::Task<BuyCoinsPopup*> open = scene->OpenPopupAsync<BuyCoinsPopup>(screens::kShopPopup);
    EXPECT_TRUE(WaitFor([&] { return open.IsCompleted(); }));
    engine.RunFrames(3);
    return open.GetResult();
  }
  // The rows top to bottom: "season", "offer:<name>", "pack:<coins>", "special:<effect>", "more".
  static std::vector<std::string> Rows(BuyCoinsPopup* p) {
    std::vector<std::string> rows;
    for (const auto& child : p->iapItemsParent->children()) {
      if (child->GetComponent<StandInSeasonRow>()) rows.push_back("season");
      else if (auto* o = child->GetComponent<OfferRow>()) rows.push_back("offer:" + o->OfferName);
      else if (auto* i = child->GetComponent<IapRow>()) rows.push_back("pack:" + std::to_string(i->cachedItem.numCoins));
      else if (auto* s = child->GetComponent<SpecialIAPRow>()) rows.push_back("special:" + s->Effect());
      else rows.push_back(child->name() == "MoreButton" ? "more" : child->name());
    }
    return rows;
  }
  static std::vector<std::string> Offers(BuyCoinsPopup* p) {
    std::vector<std::string> offers;
    for (const std::string& r : Rows(p))
      if (r.rfind("offer:", 0) == 0) offers.push_back(r.substr(6));
    return offers;
  }
  // Closing takes time, so a second is run for the popups to go before another is opened.
  void CloseAll() {
    for (Popup* p : engine.scenes().FindObjectsOfType<Popup>()) p->Close();
    engine.RunSeconds(1);
  }
};

TEST_F(Shop, EachLayoutListsTheOffersItsRulesName) {
  struct Case {
    const char* name;
    int month, nextLevel, initBought, advancedBought;
    std::vector<std::string> shortList, fullList;
  };
  // The full list ends with these five in this order, whichever offers come before them.
  const std::vector<std::string> bundles = {"BasicBundle", "PrestigeBundle", "PremiumBundle", "LuxuryBundle",
                                            "ExtraordinaryBundle"};
  auto with = [&](std::vector<std::string> offers) {
    offers.insert(offers.end(), bundles.begin(), bundles.end());
    return offers;
  };
  // The short list has two places. Available offers fill them first and PremiumBundle takes a
  // place left over; with no offer at all it is BasicBundle and PremiumBundle. In April at level
  // 13 with both offers bought, only SpringOffer is available, so the list is SpringOffer,
  // PremiumBundle.
  const Case cases[] = {
      {"nothing available", 1, 1, 0, 0, {"BasicBundle", "PremiumBundle"}, with({})},
      {"the spring offer alone", 4, 13, 1, 1, {"SpringOffer", "PremiumBundle"}, with({"SpringOffer"})},
      {"the initial offer in spring", 4, 13, 0, 0, {"InitOffer", "SpringOffer"}, with({"InitOffer", "SpringOffer"})},
      {"the advanced offer in winter", 1, 15, 1, 0, {"AdvancedOffer", "WinterOffer"},
       with({"AdvancedOffer", "WinterOffer"})},
      {"the advanced offer alone", 6, 15, 1, 0, {"AdvancedOffer", "PremiumBundle"}, with({"AdvancedOffer"})},
      {"the winter offer alone", 12, 13, 1, 1, {"WinterOffer", "PremiumBundle"}, with({"WinterOffer"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The middle of the month keeps the date clear of the edges of a season.
    SetLocal(2025, c.month, 15, 10);
    StoredKeys::SetNextLevel(c.nextLevel);
    StoredKeys::InitOffer.Set(c.initBought);
    StoredKeys::AdvancedOffer.Set(c.advancedBought);
    // The rule is checked by itself first and then through the built rows, so a failure shows
    // which of the two is wrong.
    EXPECT_EQ(shop::OfferNames(0), c.shortList);
    EXPECT_EQ(shop::OfferNames(1), c.fullList);
    BuyCoinsPopup* p = Open();
    EXPECT_EQ(Offers(p), c.shortList);
    p->ShowMore();
    engine.RunFrames(2);
    EXPECT_EQ(Offers(p), c.fullList);
    CloseAll();
  }
}

TEST_F(Shop, PacksAreOrderedByCoinsKeepingTiesAndPickedByTheLayoutsPositions) {
  // In the tie cases the discount serves as a mark to tell packs with equal coins apart.
  auto pack = [](int coins, int discount = 0) {
    IapItem item;
    item.numCoins = coins;
    item.discount = discount;
    return item;
  };
  // Sorted, these are 100, 300, 500, 1000, 2500, 6000. The short layout takes positions 0, 2 and
  // 3, giving 100, 500, 1000; the full one takes positions 0 to 4, so 6000 is left out.
  const std::vector<IapItem> configured = {pack(2500), pack(300, 1), pack(6000), pack(100), pack(1000), pack(500)};
  auto coins = [](const std::vector<IapItem>& packs) {
    std::vector<int> out;
    for (const IapItem& p : packs) out.push_back(p.numCoins);
    return out;
  };
  EXPECT_EQ(coins(shop::CoinPacks(0, configured)), (std::vector<int>{100, 500, 1000}));
  EXPECT_EQ(coins(shop::CoinPacks(1, configured)), (std::vector<int>{100, 300, 500, 1000, 2500}));
  // Equal counts keep their configured order.
  const std::vector<IapItem> ties = {pack(300, 1), pack(100), pack(300, 2), pack(700), pack(900)};
  // Sorted, the coins are 100, 300, 300, 700, 900, so the tied packs are at 1 and 2 and must keep
  // the marks 1 and 2 in that order.
  const std::vector<IapItem> full = shop::CoinPacks(1, ties);
  ASSERT_EQ(full.size(), 5u);
  EXPECT_EQ(full[1].discount, 1);
  EXPECT_EQ(full[2].discount, 2);
  // Fewer packs than positions: only those that exist get rows, and the list goes on after them.
  EXPECT_EQ(coins(shop::CoinPacks(0, {pack(100), pack(200)})), (std::vector<int>{100}));
  // An offer without its entry gets no row either.
  EditConfig([&](GameConfiguration& g) {
    g.iapItems = {pack(100), pack(200)};
    std::erase_if(g.specialOffers, [](const OfferItem& o) { return o.name == "PremiumBundle"; });
  });
  // At level 1 the short list names BasicBundle and PremiumBundle, and the second has just lost
  // its entry.
  StoredKeys::SetNextLevel(1);
  BuyCoinsPopup* p = Open();
  EXPECT_EQ(Rows(p), (std::vector<std::string>{"offer:BasicBundle", "pack:100", "more"}));
}

TEST_F(Shop, APackShowsItsGroupedCoinsItsDiscountAndAtMostOneBadge) {
  struct Case {
    int discount;
    bool popular, best;
    bool discountShown, popularShown, bestShown;
  };
  // The last row has both flags set and shows only "most popular", which wins over "best value".
  // The discount is shown on its own terms, whenever it is above 0.
  const Case cases[] = {
      {0, false, false, false, false, false}, {20, false, false, true, false, false},
      {10, true, false, true, true, false},   {0, false, true, false, false, true},
      {30, true, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.discount << " " << c.popular << " " << c.best);
    // The row is built straight from its template and filled by hand, so no shop is needed.
    eng::GameObject* row = engine.templates().Instantiate("Shop/IapRow", scene->canvas.get());
    auto* r = row->GetComponent<IapRow>();
    IapItem item;
    item.numCoins = 14000;
    item.discount = c.discount;
    item.mostPopular = c.popular;
    item.bestValue = c.best;
    item.coinIcon = CoinIcon::Large;
    r->Fill(item);
    EXPECT_EQ(r->numCoinsText->text(), "14,000");
    EXPECT_EQ(r->discount->activeSelf(), c.discountShown);
    if (c.discountShown) {
      EXPECT_EQ(r->discountText->text(), std::to_string(c.discount) + "%");
    }
    EXPECT_EQ(r->mostPopular->activeSelf(), c.popularShown);
    EXPECT_EQ(r->bestValue->activeSelf(), c.bestShown);
    // CoinIcon::Large must select entry 4 of the row's icons.
    EXPECT_EQ(r->coinsImage->sprite(), eng::Sprites::Get(r->coinIcons[4]));
    EXPECT_EQ(r->priceText->text(), "$17.99");
    eng::GameObject::Destroy(row);
  }
}

TEST(GroupedNumber, EachLanguageGroupsDigitsItsOwnWay) {
  struct Case {
    eng::Language language;
    long long value;
    const char* text;
  };
  // Spanish leaves four digits together (1234) and groups from five on (12.345), while German
  // already writes 1.234. A minus sign is not counted as a digit. French separates with a narrow
  // no-break space (U+202F) and Russian with a no-break space (U+00A0), so a number cannot be
  // split over two lines.
  const Case cases[] = {
      {eng::Language::English, 12345, "12,345"},       {eng::Language::English, 1234567, "1,234,567"},
      {eng::Language::English, 999, "999"},            {eng::Language::English, -1234, "-1,234"},
      {eng::Language::German, 12345, "12.345"},        {eng::Language::German, 1234, "1.234"},
      {eng::Language::Spanish, 12345, "12.345"},       {eng::Language::Spanish, 1234, "1234"},
      {eng::Language::Spanish, 1234567, "1.234.567"},  {eng::Language::French, 12345, "12\u202F345"},
      {eng::Language::Russian, 12345, "12\u00A0345"},  {eng::Language::Russian, 0, "0"},
  };
  for (const Case& c : cases) {
    eng::OverrideSystemLanguage(c.language);
    EXPECT_EQ(TranslatedText::GroupedNumber(c.value), c.text) << c.value;
  }
  // The override is global and would otherwise reach the tests that run later.
  eng::OverrideSystemLanguage(std::nullopt);
}

TEST_F(Shop, TheBalanceFollowsEveryChangeGroupedAndTheLayoutsEndAsTheyShould) {
  StoredKeys::SetCoins(12345);
  StoredKeys::SetNextLevel(9);
  BuyCoinsPopup* p = Open();
  EXPECT_EQ(p->numCoinsText->text(), "12,345");
  // The short layout in full: two offers, then packs from positions 0, 2 and 3 of the configured
  // ones, then the button.
  EXPECT_EQ(Rows(p), (std::vector<std::string>{"offer:InitOffer", "offer:PremiumBundle", "pack:500", "pack:2500",
                                               "pack:6500", "more"}));
  engine.RunSeconds(0.6);
  Screenshot("shop.png");
  manager->coinsSystem->BuyCoins(1000);
  // No frame is run after the change, so the text must be updated by the change itself: 12,345 and
  // 1,000 make 13,345.
  EXPECT_EQ(p->numCoinsText->text(), "13,345");
  p->ShowMore();
  p->ShowMore();  // the button goes with the first press
  engine.RunFrames(2);
  std::vector<std::string> full = Rows(p);
  EXPECT_EQ(std::count(full.begin(), full.end(), "more"), 0);
  EXPECT_EQ(full.back(), "special:disableAd");
  EXPECT_EQ(std::count_if(full.begin(), full.end(), [](const std::string& r) { return r.rfind("pack:", 0) == 0; }), 5);
  engine.RunSeconds(0.5);
  Screenshot("shop-full.png");
  // Rows below the viewport are hidden until the list is dragged up to them.
  auto visible = [&](const std::string& name) {
    for (const auto& child : p->iapItemsParent->children())
      if (auto* s = child->GetComponent<SpecialIAPRow>(); s && "special:" + s->Effect() == name)
        return child->GetComponent<eng::CanvasGroup>()->alpha > 0;
    return false;
  };
  EXPECT_FALSE(visible("special:disableAd"));
  // Scrolling by the height of the whole content is enough to reach the last row from anywhere.
  p->list->ScrollBy(p->list->contentHeight());
  EXPECT_TRUE(visible("special:disableAd"));
  engine.RunSeconds(0.2);
  Screenshot("shop-full-scrolled.png");
  // The list is built when the shop opens, so the new setting is tried on a fresh popup.
  CloseAll();
  // Once the ads are disabled for good, the special item is not offered.
  StoredKeys::DisableAd.Set(1);
  p = Open();
  p->ShowMore();
  engine.RunFrames(2);
  full = Rows(p);
  EXPECT_EQ(std::count(full.begin(), full.end(), "special:disableAd"), 0);
}

TEST_F(Shop, TheSeasonPassRowLeadsWhileASeasonRunsWithoutThePassAndComesBackAfterMore) {
  engine.templates().Register(screens::kSeasonPassShopRow, [](eng::GameObject* parent) {
    eng::GameObject* row = ui::Element("SeasonPassRow", parent, {940, 160});
    row->AddComponent<StandInSeasonRow>();
    return row;
  });
  events.seasonStarted = true;
  BuyCoinsPopup* p = Open();
  ASSERT_EQ(Rows(p).front(), "season");
  // The row receives the very scene the shop was opened in.
  EXPECT_EQ(engine.scenes().FindObjectOfType<StandInSeasonRow>()->scene, scene);
  p->ShowMore();
  engine.RunFrames(2);
  const std::vector<std::string> full = Rows(p);
  EXPECT_EQ(full.front(), "season");
  // "More" builds the list anew; the row must be neither lost nor doubled by that.
  EXPECT_EQ(std::count(full.begin(), full.end(), "season"), 1);
  p->RemoveSeasonPassItem();
  engine.RunFrames(1);
  EXPECT_NE(Rows(p).front(), "season");
  CloseAll();
  // The season is still running here, so it is the activated pass alone that keeps the row away.
  events.passActivated = true;
  EXPECT_NE(Rows(Open()).front(), "season");
}

TEST_F(Shop, ARowBuysThroughTheStoreAndGrantsOnlyWhatWasConfirmed) {
  enum class Row { Pack, Offer, Special };
  struct Case {
    Row row;
    eng::PurchaseResult answer;
  };
  const Case cases[] = {
      {Row::Pack, eng::PurchaseResult::Confirmed},    {Row::Pack, eng::PurchaseResult::Unavailable},
      {Row::Pack, eng::PurchaseResult::Cancelled},    {Row::Offer, eng::PurchaseResult::Confirmed},
      {Row::Offer, eng::PurchaseResult::Unavailable}, {Row::Special, eng::PurchaseResult::Confirmed},
      {Row::Special, eng::PurchaseResult::Cancelled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.row) << " " << eng::ToString(c.answer));
    // The cases share one game, so the coins, offers, purchase mark and reports of the previous
    // one are cleared first.
    StoredKeys::SetCoins(0);
    StoredKeys::SetNextLevel(9);
    StoredKeys::InitOffer.Set(0);
    StoredKeys::DisableAd.Set(0);
    eng::Prefs().SetInt("coins_purchased", 0);
    eng::AnalyticsLog::Get().Clear();
    // The raw pointer is kept for reading the requests; ownership passes to the services on the
    // next line. It is good only for this case, as the next one sets another store.
    auto* store = new eng::ScriptedStore(c.answer, 3);
    eng::Services::Get().SetStore(std::unique_ptr<eng::Store>(store));
    BuyCoinsPopup* p = Open();
    // The special item is listed in the full layout only.
    if (c.row == Row::Special) {
      p->ShowMore();
      engine.RunFrames(2);
    }
    const bool confirmed = c.answer == eng::PurchaseResult::Confirmed;
    // Also tells whether a row has been pressed: it is empty until the first match, so later rows
    // of the same kind are left alone.
    std::string product;
    for (const auto& child : p->iapItemsParent->children()) {
      if (auto* r = child->GetComponent<IapRow>(); r && c.row == Row::Pack && product.empty()) {
        product = "coins_500";
        r->OnBuyButtonPressed();
        r->OnBuyButtonPressed();  // pending: nothing
      } else if (auto* o = child->GetComponent<OfferRow>(); o && c.row == Row::Offer && product.empty()) {
        product = o->OfferName;
        o->OnBuyButtonPressed();
        o->OnBuyButtonPressed();
      } else if (auto* s = child->GetComponent<SpecialIAPRow>(); s && c.row == Row::Special && product.empty()) {
        product = s->Effect();
        s->OnBuyButtonPressed();
        s->OnBuyButtonPressed();
      }
    }
    // Stops here if no matching row was found, since nothing below would then have been bought.
    ASSERT_EQ(product, c.row == Row::Pack ? "coins_500" : c.row == Row::Offer ? "InitOffer" : "disableAd");
    // Read before any frame runs, while the store has not answered yet.
    EXPECT_TRUE(p->purchasePending());
    engine.RunFrames(5);
    // Two presses must have led to a single request.
    EXPECT_EQ(store->requests(), (std::vector<std::string>{product}));
    // A bought pack or offer shows its reward, which has to be clicked away once revealed; the
    // special item answers with an alert instead.
    if (confirmed && c.row != Row::Special) {
      ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() && Shown<RewardPopup>()->revealed(); }));
      Shown<RewardPopup>()->OnClick();
    }
    if (confirmed && c.row == Row::Special) {
      ASSERT_TRUE(WaitFor([&] { return Shown<AlertPopup>() != nullptr; }));
    }
    // The purchase counts as pending until its popups are dealt with, so this wait must come after
    // the click.
    ASSERT_TRUE(WaitFor([&] { return !p->purchasePending(); }));
    engine.RunFrames(2);
    const std::vector<std::string> rows = Rows(p);
    switch (c.row) {
      case Row::Pack:
        EXPECT_EQ(StoredKeys::Coins(), confirmed ? 500 : 0);
        EXPECT_EQ(eng::Prefs().GetInt("coins_purchased", 0), confirmed ? 1 : 0);
        EXPECT_EQ(ReportedAt(LumoraAnalytics::TCStorePurchase), confirmed);
        // A pack stays in the list whatever the answer, while a confirmed offer or special item
        // leaves it.
        EXPECT_EQ(std::count(rows.begin(), rows.end(), "pack:500"), 1) << "packs can be bought again";
        break;
      case Row::Offer:
        EXPECT_EQ(StoredKeys::InitOffer.Get(), confirmed ? 1 : 0);
        // InitOffer brings 1000 coins, against 500 for the pack.
        EXPECT_EQ(StoredKeys::Coins(), confirmed ? 1000 : 0);
        EXPECT_EQ(std::count(rows.begin(), rows.end(), "offer:InitOffer"), confirmed ? 0 : 1);
        break;
      case Row::Special:
        EXPECT_EQ(StoredKeys::DisableAd.Get(), confirmed ? 1 : 0);
        EXPECT_EQ(std::count(rows.begin(), rows.end(), "special:disableAd"), confirmed ? 0 : 1);
        break;
    }
    // Only an unavailable store is explained to the player; a cancelled purchase passes without a
    // notice.
    EXPECT_EQ(p->noticeText->gameObject()->activeSelf(), c.answer == eng::PurchaseResult::Unavailable);
    if (c.answer == eng::PurchaseResult::Unavailable) {
      EXPECT_EQ(p->noticeText->text(), TranslatedText::GetPurchasesUnavailableText());
    }
    CloseAll();
  }
}

TEST_F(Shop, TheCoinsBarOpensTheShopThenTheVideoOfferWhileOneCanBeWatched) {
  StoredKeys::SetCoins(2500);
  BuyCoinsBar* bar = BuildBuyCoinsBar(scene->canvas.get(), scene, {0, 700});
  engine.RunFrames(2);
  EXPECT_EQ(bar->numCoinsText->text(), "2,500");
  manager->coinsSystem->SpendCoins(100);
  // The bar follows the balance at once, like the shop: 2,500 less 100, with no frame in between.
  EXPECT_EQ(bar->numCoinsText->text(), "2,400");
  // With 0 videos watched one is still on offer after the shop closes; with 100 the allowance is
  // used up and nothing follows.
  for (int videosWatched : {0, 100}) {
    SCOPED_TRACE(videosWatched);
    RewardedAdsSystem::SetRewardedAdsCount(videosWatched);
    bar->OnBuyButtonPressed();
    bar->OnBuyButtonPressed();  // one shop at a time
    ASSERT_TRUE(WaitFor([&] { return Shown<BuyCoinsPopup>() != nullptr; }));
    engine.RunFrames(2);
    EXPECT_EQ(engine.scenes().FindObjectsOfType<BuyCoinsPopup>().size(), 1u);
    // Uses the close button's own handler, the way a player leaves the shop, and the video offer
    // is expected after it.
    Shown<BuyCoinsPopup>()->OnCloseButtonPressed();
    engine.RunSeconds(1);
    EXPECT_EQ(Shown<RewardedAdsPopup>() != nullptr, videosWatched == 0);
    CloseAll();
  }
}

TEST_F(Shop, FrenchShowsTheShopInFrench) {
  // The language is set before opening, so the popup builds its texts in French from the start.
  eng::OverrideSystemLanguage(eng::Language::French);
  StoredKeys::SetCoins(12345);
  BuyCoinsPopup* p = Open();
  EXPECT_EQ(p->numCoinsText->text(), "12\u202F345");
  engine.RunSeconds(0.6);
  Screenshot("shop-fr.png");
}

}  // namespace

namespace {

TEST_F(Shop, TheTestStoreAsksOverTheShopAndItsBuyGrantsThePack) {
  auto* store = new eng::ConfirmingStore();
  eng::Services::Get().SetStore(std::unique_ptr<eng::Store>(store));
  BuyCoinsPopup* p = Open();
  // Stays on the first pack in the list; later ones do not replace it.
  IapRow* row = nullptr;
  for (const auto& child : p->iapItemsParent->children())
    if (!row) row = child->GetComponent<IapRow>();
  ASSERT_NE(row, nullptr);
  row->OnBuyButtonPressed();
  // This store holds the request open until it is answered, so the test can look at the question
  // first.
  ASSERT_TRUE(WaitFor([&] { return store->asking().has_value(); }));
  EXPECT_EQ(*store->asking(), "coins_500");
  engine.RunSeconds(0.5);
  Screenshot("test-store.png");
  // Answers yes to the waiting request, and the purchase goes on from there.
  EXPECT_TRUE(store->Answer(true));
  ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() && Shown<RewardPopup>()->revealed(); }));
  // The coins are already granted while the reward is on screen, before any click on it.
  EXPECT_EQ(StoredKeys::Coins(), 500);
  engine.RunSeconds(0.5);
  Screenshot("pack-granted.png");
}

}  // namespace
