// The out-of-moves popup: the paid continue and its price ladder, the detour through the coin shop,
// the video continue, and the exit with its warning and the fail offers.

#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "framework/TranslatedText.h"
#include "game/CoinsSystem.h"
#include "game/LumoraAnalytics.h"
#include "game/Screens.h"

namespace {

using test::LevelFlow;
using test::StandInPopup;

// Fixture for the popup that opens when a level runs out of moves. It fixes the price ladder and
// adds two helpers, one that brings the popup up again and one that plays the ad network's part.
class OutOfMoves : public LevelFlow {
 protected:
  OutOfMoves() {
    // Three known prices, so that a fourth continue can show that the last price repeats once the
    // ladder is used up.
    EditConfig([](GameConfiguration& g) { g.extraMovesCost = {100, 200, 300}; });
  }
  NoMovesOrTimePopup* Again() {
    // The qualification is needed: inside this class and the tests derived from it, the bare name
    // OutOfMoves means the class itself and hides the base's method.
    NoMovesOrTimePopup* p = LevelFlow::OutOfMoves();
    Settle(0.5);
    return p;
  }
  // Hands the game one answer about a rewarded video, as the network would, and gives it three
  // frames to act on it. A whole video is a series of calls: Loaded, Shown, perhaps Rewarded,
  // Closed.
  void AnswerVideo(eng::AdAnswer::Kind kind) {
    eng::AdAnswer a;
    a.format = eng::AdFormat::RewardedVideo;
    a.kind = kind;
    ads->Answer(a);
    engine.RunFrames(3);
  }
};

TEST_F(OutOfMoves, EachPaidContinueOfAnAttemptCostsTheNextPriceOnceAndAReplayStartsTheLadderAgain) {
  StoredKeys::SetCoins(1000);
  Enter(3, 3);
  const int moves = manager->gameConfig().numExtraMoves;
  const struct {
    int price, coinsAfter;
    // The balance runs 1000, 900, 700, 400, 100. The fourth continue finds no fourth price and
    // pays 300 again.
    int presses;
  } continues[] = {{100, 900, 1}, {200, 700, 3}, {300, 400, 1}, {300, 100, 2}};
  for (const auto& c : continues) {
    SCOPED_TRACE(c.price);
    NoMovesOrTimePopup* p = Again();
    EXPECT_EQ(p->costText->text(), std::to_string(c.price));
    // The presses come without a frame between them; three presses at price 200 must still take
    // 200 once.
    for (int i = 0; i < c.presses; ++i) p->OnPlayButtonPressed();
    EXPECT_EQ(StoredKeys::Coins(), c.coinsAfter);
    // The attempt had no moves left, so the new limit is exactly the number granted.
    EXPECT_EQ(Board()->currentLimit, moves);
    EXPECT_FALSE(Game()->gameFinished);
    Settle(0.8);
  }
  // The index counts continues and goes on past the end of the ladder: 4 with three prices.
  EXPECT_EQ(Game()->extraMovesUsedIndex, 4);
  // The replay of the level starts again at the first price, which a balance of exactly it pays.
  Game()->RestartGame().Forget();
  ASSERT_TRUE(WaitFor([&] { return Game()->gameStarted && !Board()->flags.inputLocked; }, 600));
  NoMovesOrTimePopup* p = Again();
  EXPECT_EQ(p->costText->text(), "100");
  // The ladder left 100 coins and the price is 100, so this checks that an equal balance is
  // enough.
  p->OnPlayButtonPressed();
  EXPECT_EQ(StoredKeys::Coins(), 0);
  EXPECT_FALSE(Game()->gameFinished);
}

TEST_F(OutOfMoves, TooFewCoinsLeadThroughTheShopBackToAFreshOfferAtTheSamePrice) {
  for (bool shop : {false, true}) {
    SCOPED_TRACE(shop ? "with the coin shop" : "without it");
    if (shop)
      StandIn(screens::kShopPopup);
    else
      engine.templates().Unregister(screens::kShopPopup);
    // One coin short of the first price.
    StoredKeys::SetCoins(99);
    Enter(3, 3);
    NoMovesOrTimePopup* p = Again();
    // Kept beside the raw pointer because it turns empty when the popup is destroyed, which is how
    // the test later sees that the popup shown is a new one.
    const eng::Ref<NoMovesOrTimePopup> first(p);
    // A mark that has to be carried over from this popup to the fresh one.
    p->tempBonusRushCount = 4;
    // Neither of the two presses may take coins or move the ladder, hence the unchanged 99 and
    // index 0 below.
    p->OnPlayButtonPressed();
    p->OnPlayButtonPressed();
    Settle(1);
    EXPECT_EQ(StoredKeys::Coins(), 99);
    EXPECT_EQ(Game()->extraMovesUsedIndex, 0);
    if (shop) {
      ASSERT_NE(Shown<StandInPopup>(), nullptr);
      EXPECT_EQ(Shown<NoMovesOrTimePopup>(), nullptr);
      EXPECT_EQ(StoredKeys::PurchaseInitLocation.Get(), LumoraAnalytics::TCOutOfMoves);
      // The purchase only raises the balance, 99 + 500 = 599. It does not pay for the continue,
      // which is offered again at 100.
      CoinsSystem::Get()->BuyCoins(500);  // bought in the shop
      Shown<StandInPopup>()->Close();
      Settle(1);
    }
    NoMovesOrTimePopup* again = Shown<NoMovesOrTimePopup>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(first);
    EXPECT_EQ(again->costText->text(), "100");
    EXPECT_EQ(again->tempBonusRushCount, 4);
    EXPECT_EQ(again->numCoinsText->text(), shop ? "599" : "99");
    // The fresh popup warns again about the rush progress of the attempt.
    again->OnExitButtonPressed();
    EXPECT_TRUE(again->warningLoseEventsProgressPanel->activeSelf());
    // The warning has been shown, so this second press ends the level.
    again->OnExitButtonPressed();
    ASSERT_TRUE(WaitFor([&] { return Shown<LosePopup>() != nullptr; }));
    Shown<LosePopup>()->OnRepeatButtonPressed();
    Settle(2);
  }
}

TEST_F(OutOfMoves, TheVideoContinueIsOfferedOnlyWhileAVideoIsThereAndOnceAnAttempt) {
  Enter(3, 3);
  NoMovesOrTimePopup* p = Again();
  EXPECT_FALSE(p->extraMovesForAds->activeSelf());  // nothing loaded yet
  AnswerVideo(eng::AdAnswer::Kind::Loaded);
  EXPECT_TRUE(p->extraMovesForAds->activeSelf());
  Screenshot("out-of-moves.png");
  p->OnPlayForAdButtonPressed();
  AnswerVideo(eng::AdAnswer::Kind::Shown);
  // A video closed before its end gives nothing.
  AnswerVideo(eng::AdAnswer::Kind::Closed);
  Settle(0.5);
  // Without a Rewarded answer the level stays finished and the same popup stays open. The
  // attempt's one video continue is not used up, so it can be tried again below.
  EXPECT_TRUE(Game()->gameFinished);
  ASSERT_EQ(Shown<NoMovesOrTimePopup>(), p);
  AnswerVideo(eng::AdAnswer::Kind::Loaded);
  p->OnPlayForAdButtonPressed();
  AnswerVideo(eng::AdAnswer::Kind::Shown);
  // The reward arrives while the video is still open; the continue is checked after both answers.
  AnswerVideo(eng::AdAnswer::Kind::Rewarded);
  AnswerVideo(eng::AdAnswer::Kind::Closed);
  EXPECT_FALSE(Game()->gameFinished);
  EXPECT_EQ(Board()->currentLimit, manager->gameConfig().numExtraMovesAds);
  EXPECT_TRUE(Game()->adsExtraMovesUsed);
  Settle(0.8);
  // The next time in the same attempt the button stays hidden, whatever the network says.
  p = Again();
  AnswerVideo(eng::AdAnswer::Kind::Loaded);
  EXPECT_FALSE(p->extraMovesForAds->activeSelf());
}

TEST_F(OutOfMoves, TheFirstExitWarnsOfAStreakOrRushAtStakeTheNextEndsTheLevel) {
  // The expected warnings are put together from the game's own texts, so they hold in any
  // language. With both at stake the streak comes first, then "& ", then the rush.
  const std::string main = TranslatedText::GetLoseEventsProgressMainText();
  const std::string streakName = TranslatedText::GetMagicStreakColoredText();
  const std::string rushName = TranslatedText::GetBonusRushColoredText();
  const struct {
    const char* name;
    int streak, rush;
    std::string warning;  // empty: no warning
  } cases[] = {
      {"a win streak", 3, 0, main + streakName},
      {"bonus-rush progress", 0, 5, main + rushName},
      {"both", 2, 5, main + streakName + "& " + rushName},
      {"nothing at stake", 0, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set in each case, zero included, so that no streak is left over from the case before.
    StoredKeys::SetWinStreakStep(c.streak);
    Enter(3, 3);
    NoMovesOrTimePopup* p = LevelFlow::OutOfMoves(c.rush);
    p->OnExitButtonPressed();
    engine.RunFrames(3);
    if (c.warning.empty()) {
      ASSERT_TRUE(WaitFor([&] { return Shown<LosePopup>() != nullptr; }));
    } else {
      EXPECT_EQ(Shown<LosePopup>(), nullptr);
      EXPECT_TRUE(p->warningLoseEventsProgressPanel->activeSelf());
      EXPECT_FALSE(p->buyMovesTextObject->activeSelf());
      EXPECT_EQ(p->warningLoseEventsText->text(), c.warning);
      EXPECT_EQ(p->winStreakIcon->gameObject()->activeSelf(), c.streak > 0);
      EXPECT_EQ(p->bonusRushIcon->gameObject()->activeSelf(), c.rush > 0);
      if (c.streak > 0) {
        // Steps count from 1 and icons from 0: a streak of 3 shows icon 2. The guard above
        // matters, since 0 - 1 cast to size_t would be a huge index.
        EXPECT_EQ(p->winStreakIcon->sprite()->name(), p->winStreakRewardIcons[static_cast<size_t>(c.streak - 1)]);
      }
      if (c.rush > 0) {
        EXPECT_EQ(p->earnedBonusRushText->text(), "5");
      }
      if (c.streak && c.rush) {
        Settle(1.5);
        Screenshot("out-of-moves-warning.png");
      }
      p->OnExitButtonPressed();
      ASSERT_TRUE(WaitFor([&] { return Shown<LosePopup>() != nullptr; }));
    }
    Shown<LosePopup>()->OnRepeatButtonPressed();
    Settle(2);
  }
}

TEST_F(OutOfMoves, ADueFailOfferOpensOverThePopupAndTheLevelEndsWhenItCloses) {
  // Past the after-fail level with the initial offer open and not yet shown after a failure today.
  StoredKeys::SetNextLevel(22);
  for (bool offer : {false, true}) {
    SCOPED_TRACE(offer ? "with the offer popup" : "without it");
    if (offer)
      StandIn("Popups/InitOfferPopup");
    else
      engine.templates().Unregister("Popups/InitOfferPopup");
    // Showing the offer stores 1 here, so the value is put back to 0 for each case.
    StoredKeys::AutoShowOfferTodayMode.Set(0);
    Enter(22, 22);
    NoMovesOrTimePopup* p = LevelFlow::OutOfMoves();
    p->OnExitButtonPressed();
    Settle(1);
    // The day's showing is recorded when the popup really opens; without a template it stays 0 and
    // the level just ends.
    EXPECT_EQ(StoredKeys::AutoShowOfferTodayMode.Get(), offer ? 1 : 0);
    if (offer) {
      ASSERT_NE(Shown<StandInPopup>(), nullptr);
      EXPECT_EQ(Shown<NoMovesOrTimePopup>(), p);
      EXPECT_EQ(Shown<LosePopup>(), nullptr);
      // The offer's close ends the attempt through the popup beneath it, once.
      Shown<StandInPopup>()->Close();
      // The offer's close has already ended the attempt. Two further exits, one through the
      // interface and one direct, must not open a second lose popup.
      screens::Find<INoMovesOrTimePopup>()->ExitFromNoMovesPopup();
      p->ExitFromNoMovesPopup();
    }
    ASSERT_TRUE(WaitFor([&] { return Shown<LosePopup>() != nullptr; }));
    // Leaves time for a second lose popup to appear before they are counted.
    Settle(1);
    EXPECT_EQ(engine.scenes().FindObjectsOfType<LosePopup>().size(), 1u);
    Shown<LosePopup>()->OnRepeatButtonPressed();
    Settle(2);
  }
}

TEST_F(OutOfMoves, ThePremiumPassIsOfferedWhileASeasonRunsWithoutIt) {
  Enter(3, 3);
  const struct {
    bool started, activated, shown;
  } cases[] = {{false, false, false}, {true, true, false}, {true, false, true}};
  // The offer needs a running season and a pass not yet activated; of the three cases just the
  // last has both.
  for (const auto& c : cases) {
    events.seasonStarted = c.started;
    events.passActivated = c.activated;
    NoMovesOrTimePopup* p = Again();
    EXPECT_EQ(p->seasonPassOffer->activeSelf(), c.shown) << c.started << c.activated;
    p->OnPlayButtonPressed();  // the continue, so the next case runs out of moves again
    // The price climbs with each continue of the attempt, so the balance is filled up for the next
    // one.
    StoredKeys::SetCoins(1000);
    Settle(0.8);
  }
  // Taking the offer hides it; the popup stays for the continue.
  StoredKeys::SetCoins(1000);
  events.offerTaken = true;
  NoMovesOrTimePopup* p = Again();
  ASSERT_TRUE(p->seasonPassOffer->activeSelf());
  Screenshot("out-of-moves-with-the-pass-offer.png");
  // Two presses in a row, yet the events may be asked for the offer once.
  p->OnSeasonPassOfferPressed();
  p->OnSeasonPassOfferPressed();
  engine.RunFrames(2);
  EXPECT_EQ(events.seasonOffers, 1);
  EXPECT_FALSE(p->seasonPassOffer->activeSelf());
  EXPECT_EQ(Shown<NoMovesOrTimePopup>(), p);
}

}  // namespace
