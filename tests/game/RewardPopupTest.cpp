// The reward popup's reveal: its length by the number of items, the skip flag read anew for each
// item, the chest's step that a tap does not shorten, the coin burst, and more items than slots.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/render/Art.h"
#include "flow/RewardPopup.h"
#include "game/MetaArt.h"
#include "game/StoredKeys.h"

namespace {

using test::GameFixture;

class RewardReveal : public GameFixture {
 protected:
  RewardReveal() { StartGame(); }
  RewardPopup* Open(std::vector<RewardPopupItem> items) {
    eng::Task<RewardPopup*> open = scene->OpenPopupAsync<RewardPopup>("Popups/RewardPopup");
    EXPECT_TRUE(WaitFor([&] { return open.IsCompleted(); }));
    RewardPopup* p = open.GetResult();
    p->SetRewards(std::move(items));
    return p;
  }
  static std::vector<RewardPopupItem> Bombs(int n) {
    return std::vector<RewardPopupItem>(static_cast<size_t>(n), RewardPopupItem(RewardPopupItemType::Bomb, 1));
  }
  // Seconds from the reveal's start to its end, a tap (`tapAt` seconds in, when not negative)
  // included. A wait ends on the first frame after its time, so each of the reveal's `waits` may
  // add up to one frame.
  double Reveal(RewardPopup* p, bool chest, double tapAt = -1) {
    const double start = engine.time().time();
    eng::Task<void> reveal = p->ShowAllElements(chest, nullptr);
    bool tapped = tapAt < 0;
    while (!reveal.IsCompleted() && engine.time().time() - start < 10) {
      if (!tapped && engine.time().time() - start >= tapAt) {
        p->OnClick();
        tapped = true;
      }
      engine.Frame();
    }
    return engine.time().time() - start;
  }
  static void ExpectLength(double seconds, double expected, int waits) {
    EXPECT_GE(seconds, expected - 1e-6);
    EXPECT_LE(seconds, expected + waits / 60.0 + 1e-6);
  }
};

TEST_F(RewardReveal, TakesTheSumOfItsTimingsForEachNumberOfItems) {
  for (int n : {0, 1, 3, 8}) {
    SCOPED_TRACE(n);
    RewardPopup* p = Open(Bombs(n));
    ExpectLength(Reveal(p, false), 0.3 + 0.6 + 0.3 * n + 0.45, 4 + n);
    EXPECT_TRUE(p->revealed());
    p->OnClick();
    engine.RunSeconds(1);
  }
  // The chest's step adds its appearance and the wait after it.
  RewardPopup* p = Open(Bombs(2));
  ExpectLength(Reveal(p, true), 0.3 + 0.3 + 0.3 + 0.6 + 0.3 * 2 + 0.45, 8);
}

TEST_F(RewardReveal, ATapDuringTheRevealShowsTheRestAtOnceAndOnlyAfterItClosesThePopup) {
  // A tap while the third of five items fades in: it finishes, the other two show at once.
  RewardPopup* p = Open(Bombs(5));
  const double at = 0.3 + 0.6 + 0.3 * 2 + 0.1;
  const double length = Reveal(p, false, at);
  ExpectLength(length, 0.3 + 0.6 + 0.3 * 3, 5);
  EXPECT_FALSE(p->isClosing()) << "a tap in the reveal only skips";
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(p->rewards[static_cast<size_t>(i)]->color().a, 1) << i;
  EXPECT_FLOAT_EQ(p->label->color().a, 1);
  p->OnClick();
  EXPECT_TRUE(p->isClosing());

  // A tap before the chest: the chest's step plays out in full, then everything shows at once.
  p = Open(Bombs(2));
  ExpectLength(Reveal(p, true, 0.1), 0.3 + 0.3 + 0.3, 3);
  EXPECT_TRUE(p->chestIcon->gameObject()->activeSelf());
  EXPECT_TRUE(p->chestIconForegroundParticles->activeSelf());
  EXPECT_NEAR(p->chestIcon->transform()->localScale().x, 1, 0.01);
  engine.RunSeconds(0.2);
  Screenshot("chest.png");
  p->OnClick();
  EXPECT_FALSE(p->chestIconForegroundParticles->activeSelf());
  EXPECT_FALSE(p->chestIconBackgroundParticles->activeSelf());
}

TEST_F(RewardReveal, CoinsBurstOnceASecondInUnlessTheRevealIsOverFirst) {
  const struct {
    std::vector<RewardPopupItem> items;
    double tapAt;
    int plays;
  } cases[] = {
      {{{RewardPopupItemType::Coins, 50}, {RewardPopupItemType::Bomb, 1}}, -1, 1},
      {{{RewardPopupItemType::Coins, 50}, {RewardPopupItemType::Bomb, 1}}, 0.1, 0},
      {{{RewardPopupItemType::Bomb, 1}}, -1, 0},
  };
  for (const auto& c : cases) {
    RewardPopup* p = Open(c.items);
    Reveal(p, false, c.tapAt);
    engine.RunSeconds(1.2);
    EXPECT_EQ(p->coinsParticles->plays, c.plays) << c.tapAt;
    p->OnClick();
    engine.RunSeconds(1);
  }
}

TEST_F(RewardReveal, MoreItemsThanSlotsAreAllGrantedTheFirstShownAndTheRevealEnds) {
  StoredKeys::SetCoins(0);
  std::vector<RewardPopupItem> items;
  for (int i = 0; i < 10; ++i) items.emplace_back(RewardPopupItemType::Coins, 10 + i);
  items.emplace_back(RewardPopupItemType::AdsFree, 30);
  items.emplace_back(RewardPopupItemType::ColorBomb, 2);
  RewardPopup* p = Open(items);
  EXPECT_EQ(StoredKeys::Coins(), 145);
  EXPECT_EQ(manager->GetBonusesCount(BonusType::ColorBomb), 2);
  EXPECT_EQ(StoredKeys::Boosters(BoosterType::ColorBomb), 0);
  ASSERT_EQ(p->rewards.size(), 8u);
  for (const auto& slot : p->rewards) EXPECT_TRUE(slot->gameObject()->activeSelf());
  EXPECT_EQ(p->rewardCountLabels[7]->text(), "17");
  ExpectLength(Reveal(p, false), 0.3 + 0.6 + 0.3 * 8 + 0.45, 12);
  // The icons by kind; ads-free shows the coins.
  EXPECT_EQ(p->GetRewardSprite(RewardPopupItemType::AdsFree), p->coinsIcon);
  EXPECT_EQ(p->GetRewardSprite(RewardPopupItemType::ColorBomb), p->colorBombIcon);
  EXPECT_NE(p->colorBombIcon, p->coinsIcon);
  engine.RunSeconds(1.5);
  Screenshot("eight-items.png");
}

}  // namespace
