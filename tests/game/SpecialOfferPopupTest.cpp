// The offer popups: their five templates and counts, the seasonal countdown, the close over an
// out-of-moves popup, and the purchase through the store.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "board/api/LevelPopupsApi.h"
#include "engine/services/Store.h"
#include "flow/RewardPopup.h"
#include "framework/TranslatedText.h"
#include "game/Screens.h"
#include "game/SpecialOfferPopup.h"
#include "game/StoredKeys.h"

namespace {

using test::GameFixture;

// An out-of-moves popup as the offer sees it: it counts the level's ends.
class CountingNoMovesPopup : public eng::Component, public INoMovesOrTimePopup {
 public:
  // The setters do nothing, as the tests need only the number of exits.
  void SetTempBonusRushCount(int) override {}
  void SetGameScene(GameScene*) override {}
  void ExitFromNoMovesPopup() override { ++exits; }
  int exits = 0;
};

// The game starts with its own configuration, so the expected amounts are read from the offers
// there and not written into the tests.
class OfferPopups : public GameFixture {
 protected:
  OfferPopups() { StartGame(); }
  // Waits for the opening to end and runs two frames, so the texts are filled in when a test reads
  // them.
  SpecialOfferPopup* Open(const char* name) {
    eng::Task<SpecialOfferPopup*> open = scene->OpenPopupAsync<SpecialOfferPopup>(name);
    EXPECT_TRUE(WaitFor([&] { return open.IsCompleted(); }));
    engine.RunFrames(2);
    return open.GetResult();
  }
};

TEST_F(OfferPopups, EachTemplateShowsItsOfferAsPlainIntegersBesideTheBalance) {
  // Five digits are enough to show a thousands separator or a shortened form, were either used.
  StoredKeys::SetCoins(12345);
  const struct {
    const char* popup;
    const char* offer;
  } cases[] = {{screens::kInitOfferPopup, "InitOffer"},     {screens::kAdvancedOfferPopup, "AdvancedOffer"},
               {screens::kWinterOfferPopup, "WinterOffer"}, {screens::kSpringOfferPopup, "SpringOffer"},
               {screens::kDontGiveUpOfferPopup, "DontGiveUpOffer"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.popup);
    SpecialOfferPopup* p = Open(c.popup);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->OfferName, c.offer);
    const OfferItem* offer = manager->FindOffer(c.offer);
    // Ends the test here, since each line below reads through this pointer.
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(p->numCoinsText->text(), "12345");
    EXPECT_EQ(p->offerCoinsAmountText->text(), std::to_string(offer->numCoins));
    EXPECT_EQ(p->bombAmountText->text(), std::to_string(offer->numBomb));
    EXPECT_EQ(p->colorBombAmountText->text(), std::to_string(offer->numColorBomb));
    EXPECT_EQ(p->lollipopAmountText->text(), std::to_string(offer->numLollipop));
    EXPECT_EQ(p->crossAmountText->text(), std::to_string(offer->numCross));
    EXPECT_EQ(p->lineBonusAmountText->text(), std::to_string(offer->numLineBonus));
    EXPECT_EQ(p->bombBonusAmountText->text(), std::to_string(offer->numBombBonus));
    // The price comes from the store under the offer's name, not from the configured offer.
    EXPECT_EQ(p->priceText->text(), eng::Services::Get().store().Price(c.offer));
    engine.RunSeconds(0.6);
    Screenshot(std::string(c.offer) + ".png");
    p->OnCloseButtonPressed();
    // The popup gets a second to go away, so the next template opens alone.
    engine.RunSeconds(1);
  }
}

TEST(SeasonOfferTimer, CountsDownToTheFirstOfTheMonthInWholeDaysAndHours) {
  // From 15 January 12:00 there are 16 days 12 hours to February, and 28 more days make 44d 12h.
  // From December the target is March of the next year: 5 hours 30 minutes, 31 days and 28 days
  // give 59d 5h, with the minutes dropped. Inside the target month the first has passed, so both
  // parts turn negative.
  const struct {
    int y, mo, d, h, mi, month;
    const char* text;
  } cases[] = {
      {2025, 1, 15, 12, 0, 3, "44d 12h"},  {2024, 12, 31, 18, 30, 3, "59d 5h"}, {2025, 2, 28, 23, 30, 3, "0d 0h"},
      {2025, 3, 10, 4, 0, 3, "-9d -4h"},  {2025, 4, 1, 0, 0, 6, "61d 0h"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SeasonOfferTimer::TextAt(*eng::DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi), c.month), c.text)
        << c.y << "-" << c.mo << "-" << c.d;
}

TEST_F(OfferPopups, ClosingEndsTheLevelThroughAnOutOfMovesPopupOnlyWhenThereIsOne) {
  for (bool noMoves : {false, true}) {
    SCOPED_TRACE(noMoves);
    CountingNoMovesPopup* beneath = nullptr;
    if (noMoves) beneath = scene->canvas->AddComponent<CountingNoMovesPopup>();
    SpecialOfferPopup* p = Open(screens::kDontGiveUpOfferPopup);
    // The second press comes before any frame has run; the single exit below shows that it is
    // ignored and the level is not ended twice.
    p->OnCloseButtonPressed();
    p->OnCloseButtonPressed();
    engine.RunSeconds(1);
    EXPECT_EQ(Shown<SpecialOfferPopup>(), nullptr);
    if (beneath) {
      EXPECT_EQ(beneath->exits, 1);
      // Taken off the canvas again once its count has been read.
      eng::GameObject::Destroy(beneath);
    }
  }
}

TEST_F(OfferPopups, ABuyGrantsTheOfferOnlyWhenTheStoreConfirmsAndClosesThePopup) {
  // The confirmed answer comes last on purpose: it pays the coins, stores the mark and ends the
  // level, while the cases before it expect all three untouched.
  const eng::PurchaseResult answers[] = {eng::PurchaseResult::Unavailable, eng::PurchaseResult::Cancelled,
                                         eng::PurchaseResult::Confirmed};
  StoredKeys::SetCoins(0);
  StoredKeys::SetNextLevel(12);
  auto* beneath = scene->canvas->AddComponent<CountingNoMovesPopup>();
  for (eng::PurchaseResult answer : answers) {
    SCOPED_TRACE(eng::ToString(answer));
    // The plain pointer is kept to read the requests later; the services own the store from the
    // next line on.
    auto* store = new eng::ScriptedStore(answer, 2);
    eng::Services::Get().SetStore(std::unique_ptr<eng::Store>(store));
    SpecialOfferPopup* p = Open(screens::kDontGiveUpOfferPopup);
    // All three presses fall in the same frame, before the store has answered. One request and a
    // popup still open after a refusal show that only the first press counted.
    p->OnBuyButtonPressed();
    p->OnBuyButtonPressed();
    p->OnCloseButtonPressed();  // nothing while the purchase is pending
    engine.RunFrames(4);
    EXPECT_EQ(store->requests().size(), 1u);
    const bool confirmed = answer == eng::PurchaseResult::Confirmed;
    if (confirmed) {
      // The reward popup must be revealed before its click counts. The offer popup closes only
      // after that click, so it is waited for and not closed by the test.
      ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() && Shown<RewardPopup>()->revealed(); }));
      Shown<RewardPopup>()->OnClick();
      EXPECT_TRUE(WaitFor([&] { return Shown<SpecialOfferPopup>() == nullptr; }));
      EXPECT_EQ(beneath->exits, 1) << "the bought offer ends the level as its close does";
    } else {
      EXPECT_EQ(Shown<SpecialOfferPopup>(), p);
      // A cancelled purchase leaves the popup open without a notice.
      EXPECT_EQ(p->noticeText->gameObject()->activeSelf(), answer == eng::PurchaseResult::Unavailable);
      EXPECT_EQ(beneath->exits, 0);
      // Close is used here and not the close button, because the button would end the level and
      // raise the count the last pass checks.
      p->Close();
      engine.RunSeconds(1);
    }
    // The offer is marked as bought only with the confirmed purchase, so a refused one can still
    // be tried again.
    EXPECT_EQ(StoredKeys::DontGiveUpOffer.Get(), confirmed ? 1 : 0);
    EXPECT_EQ(StoredKeys::Coins(), confirmed ? manager->FindOffer("DontGiveUpOffer")->numCoins : 0);
  }
}

}  // namespace
