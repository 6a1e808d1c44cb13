// The season pass on screen: the popup's rows and icons, its progress animation and tutorial, the
// offer with its store answers, the help popup, the map button and the shop row.

#include <gtest/gtest.h>

#include "EventsFixture.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"
#include "events/SeasonPassButton.h"
#include "events/SeasonPassOffer.h"
#include "events/SeasonPassPopup.h"
#include "events/SeasonPassTexts.h"
#include "framework/TranslatedText.h"
#include "game/Tooltips.h"
#include "flow/RewardPopup.h"
#include "engine/ui/Canvas.h"

namespace {

using test::EventsFixture;

// Drives the season pass screens on a headless game and reads back what their widgets and the
// stored keys hold. A typical case starts the events with chosen steps, sets the progress, opens
// the popup, then taps or runs the clock. Progress and seen progress are stored apart: when they
// are equal the popup opens at rest, and when the seen one lags it replays the difference. Claims
// written into the manager's received sets reach open icons and the map button through their
// observers. Table tests run several games in one body, so each case must be reset before the next
// starts.
class SeasonPassScreens : public EventsFixture {
 protected:
  // The player past the start level with these steps (the shipped ones when empty).
  void Start(std::vector<SeasonPassStepConfiguration> steps = {}) {
    // Stored before the start because the managers read it in their first frames; level 10 is past
    // the start level of 5 set below, so the season can begin.
    StoredKeys::SetNextLevel(10);
    StartEvents([&](GameConfiguration& c) {
      c.SeasonPassStartLevel = 5;
      if (!steps.empty()) c.SeasonPassConfiguration = steps;
    });
  }
  // Opens a popup by name and waits for the open task before taking its result. The extra seconds
  // let the opening settle; callers pass 0 when they need to watch the popup's animation from its
  // beginning.
  template <class T>
  T* Open(const std::string& name, double seconds = 0.5) {
    eng::Task<T*> open = scene->OpenPopupAsync<T>(name);
    EXPECT_TRUE(WaitFor([&] { return open.IsCompleted(); }));
    T* p = open.GetResult();
    engine.RunSeconds(seconds);
    return p;
  }
  SeasonPassPopup* OpenPass(double seconds = 0.5) { return Open<SeasonPassPopup>("Popups/SeasonPassPopup", seconds); }
  void UseStore(eng::PurchaseResult answer, int frames = 0) {
    auto store = std::make_unique<eng::ScriptedStore>(answer, frames);
    // The raw pointer is taken before the move, since the service owns the store from then on. It
    // stays usable only while that store is installed.
    store_ = store.get();
    eng::Services::Get().SetStore(std::move(store));
  }
  // Steps of these stars with a free reward of 10 coins and a premium one of 1 bomb; the player
  // has `progress` stars and has seen them all.
  void StartWith(std::initializer_list<int> stars, int progress) {
    Start(PassSteps(stars));
    // Comes after the start because the pass pointer is filled in there.
    pass->SetCurrentProgress(progress);
    // With seen equal to gathered there is nothing to replay, so the rows are in their final state
    // as soon as the popup has opened.
    StoredKeys::SeasonPassSeenProgress.Set(progress);
  }
  // Steps count from 1, the panels from 0: step 5 is _levels[4].
  static SeasonPassLevelPanel* Row(SeasonPassPopup* p, int step) { return p->_levels[static_cast<size_t>(step - 1)].get(); }
  // Looks at the object's own flag, not at its parents', and counts an empty reference as not
  // shown. An expectation of false therefore passes for a missing object as well.
  static bool Shows(const eng::Ref<eng::GameObject>& go) { return go && go->activeSelf(); }
  // Marks a step as received without granting its reward, so coins and boosters stay as they were.
  void Claim(int step, bool free) {
    (free ? pass->ReceivedFreeRewards : pass->ReceivedPassRewards).Add(step);
  }
  // Back to a fresh store and no season pass, for the next case of a table.
  void Reset() {
    // The screens go first, then the pass they read from, and two frames let the destruction
    // finish before the store is replaced. The pass pointer is renewed only by the next start, so
    // each reset needs a start since the last one.
    for (auto& popup : scene->currentPopups) eng::GameObject::Destroy(popup.get());
    if (pass) eng::GameObject::Destroy(pass->gameObject());
    engine.RunFrames(2);
    // Opens a new, empty in-memory store, so progress, claims and the player's level are gone and
    // the next case must set them again.
    eng::Prefs().Open(":memory:");
    eng::AnalyticsLog::Get().Clear();
  }
  // The click goes through the input system, so whatever lies on top at that spot receives it, as
  // with a real finger. A failed ASSERT leaves only this helper; the calling test goes on.
  void Tap(eng::GameObject* go) {
    ASSERT_NE(go, nullptr);
    test::InjectClickOn(engine, go);
    engine.RunFrames(20);
  }

  eng::ScriptedStore* store_ = nullptr;
};

TEST_F(SeasonPassScreens, RowsShowTheirStepLabelMarksAndTheFrameAroundTheStepInProgress) {
  // Six steps of one star and 4 stars: steps 1 to 4 are cleared and step 5 is in progress.
  StartWith({1, 1, 1, 1, 1, 1}, 4);
  SeasonPassPopup* p = OpenPass();
  ASSERT_EQ(p->_levels.size(), 6u);
  for (int step = 1; step <= 6; ++step) {
    SCOPED_TRACE(step);
    SeasonPassLevelPanel* row = Row(p, step);
    // The label is the number of steps cleared before this one, so the first row reads 0.
    EXPECT_EQ(row->levelNumber->text(), std::to_string(step - 1));
    for (const auto& mark : row->clearedMarks) EXPECT_EQ(Shows(mark), step <= 4);
    // The frame around step 5 is made of its own top border and the top border of step 6, which
    // closes it from below. That is why two rows are lit while the glow stays on one.
    EXPECT_EQ(row->topBreakActive->fillAmount(), step == 5 || step == 6 ? 1.f : 0.f);
    EXPECT_EQ(Shows(row->glow), step == 5);
  }
  // A step cleared while the popup is open shows its marks at once.
  pass->SetCurrentProgress(5);
  // The rows watch the progress, so the fifth star marks step 5 without the popup being reopened.
  for (const auto& mark : Row(p, 5)->clearedMarks) EXPECT_TRUE(Shows(mark));
}

// The cases follow the order in the name. With 4 steps cleared and 1, 2 and 4 claimed, row 3 wins.
// With all four claimed and no pass, the premium rewards do not count, so row 5 in progress is
// chosen. With the pass active, the unclaimed premium reward of step 2 pulls the list back there.
TEST_F(SeasonPassScreens, TheListScrollsToTheFirstRewardReadyElseTheStepInProgressElseTheLastRow) {
  const struct {
    const char* name;
    int progress;
    bool activated;
    std::vector<int> free, premium;
    int row;
  } cases[] = {
      {"a free reward left behind", 4, false, {1, 2, 4}, {}, 3},
      {"every free reward claimed", 4, false, {1, 2, 3, 4}, {}, 5},
      {"a premium reward left behind", 4, true, {1, 2, 3, 4}, {1, 3, 4}, 2},
      {"nothing claimed yet", 0, false, {}, {}, 1},
      {"every step cleared and claimed", 6, true, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartWith({1, 1, 1, 1, 1, 1}, c.progress);
    pass->SetIsSeasonPassActivated(c.activated);
    for (int n : c.free) Claim(n, true);
    for (int n : c.premium) Claim(n, false);
    SeasonPassPopup* p = OpenPass();
    EXPECT_EQ(p->currentRow(), c.row);
    // ... and that row is in sight, inside the list's viewport.
    const eng::Rect view = eng::RectTransform::Of(p->scrollRect->gameObject())->canvasRect();
    const eng::Rect row = eng::RectTransform::Of(Row(p, c.row)->gameObject())->canvasRect();
    // One unit of slack on both edges absorbs rounding in the layout.
    EXPECT_GE(row.y, view.y - 1);
    EXPECT_LE(row.y + row.h, view.y + view.h + 1);
    Reset();
  }
}

TEST_F(SeasonPassScreens, WithEveryStepClearedTheHeaderIsEmptyAndTheBarFull) {
  // 2 + 3 = 5 stars clear both steps. The bar then stays on the last step's size, 3 of 3, while
  // both labels go empty.
  StartWith({2, 3}, 5);
  SeasonPassPopup* p = OpenPass();
  EXPECT_EQ(p->levelNumber->text(), "");
  EXPECT_EQ(p->currentProgressLabel->text(), "");
  EXPECT_EQ(p->progressSlider->value(), 3.f);
  EXPECT_EQ(p->progressSlider->maxValue(), 3.f);
  // Inside a step: the pass level and the stars of the step.
  Reset();
  // 3 stars use up the first step's 2 and leave 1 of the second step's 3. The level shown is the
  // number of steps cleared, so 1.
  StartWith({2, 3}, 3);
  p = OpenPass();
  EXPECT_EQ(p->levelNumber->text(), "1");
  EXPECT_EQ(p->currentProgressLabel->text(), "1/3");
}

// The lock is decided first and rules out the claim button, but it does not hide the tick: a
// premium reward that was claimed and has no active pass shows both. In the last case no step is
// cleared, so the free icon shows none of the three.
TEST_F(SeasonPassScreens, AnIconIsLockedClaimedReadyOrWaitingInThatOrder) {
  const struct {
    const char* name;
    bool free, activated, received;
    int cleared;
    bool lock, tick, claim;
  } cases[] = {
      {"premium without the pass, cleared and claimed", false, false, true, 2, true, true, false},
      {"premium without the pass", false, false, false, 2, true, false, false},
      {"claimed", true, false, true, 2, false, true, false},
      {"ready", true, false, false, 2, false, false, true},
      {"premium ready", false, true, false, 2, false, false, true},
      {"waiting", true, false, false, 0, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each step costs one star, so the star count is also the number of cleared steps.
    StartWith({1, 1, 1}, c.cleared);
    pass->SetIsSeasonPassActivated(c.activated);
    if (c.received) Claim(1, c.free);
    SeasonPassPopup* p = OpenPass();
    SeasonPassRewardIcon* icon = (c.free ? Row(p, 1)->freeReward : Row(p, 1)->passReward).get();
    EXPECT_EQ(Shows(icon->lockIcon), c.lock);
    EXPECT_EQ(Shows(icon->receivedRewardIcon), c.tick);
    EXPECT_EQ(Shows(icon->claimButton), c.claim);
    Reset();
  }
}

// A single reward shows its own sprite with its amount, coins as a bare number and boosters as
// "x3". Two or more rewards become a chest without a number, and a custom picture replaces both on
// the premium side.
TEST_F(SeasonPassScreens, AnIconShowsItsRewardAChestOrItsCustomPicture) {
  auto step = [](std::vector<RewardItem> free, std::string custom = "") {
    SeasonPassStepConfiguration s;
    s.Stars = 1;
    s.Rewards = std::move(free);
    s.PassRewards = {{DailyBonusType::Bomb, 3}};
    s.PassCustomIcon = std::move(custom);
    return s;
  };
  Start({step({{DailyBonusType::Coins3, 150}}), step({{DailyBonusType::Bomb, 3}}),
         step({{DailyBonusType::LineBonus, 2}, {DailyBonusType::Coins1, 20}}),
         step({{DailyBonusType::CoinBox, 40}}, "SeasonPass/Crown"), step({{DailyBonusType::Coins1, 5}})});
  // Five stars clear all five steps. Only step 5's free reward is then claimed, which is what
  // empties its amount while steps 1, 2 and 4 keep theirs.
  pass->SetCurrentProgress(5);
  Claim(5, true);
  SeasonPassPopup* p = OpenPass();
  const struct {
    int step;
    bool free;
    std::string sprite, amount;
  } cases[] = {
      {1, true, "Economy/Coin", "150"},
      {2, true, "Gem/RedCandyWrapped", "x3"},
      {3, true, "Meta/Chest", ""},
      {4, true, "Economy/Coin", "40"},  // CoinBox counts as coins
      {4, false, "SeasonPass/Crown", ""},     // the custom picture, no amount
      {5, true, "Economy/Coin", ""},    // a claimed reward shows no amount
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    SeasonPassRewardIcon* icon = (c.free ? Row(p, c.step)->freeReward : Row(p, c.step)->passReward).get();
    EXPECT_EQ(icon->icon->sprite()->name(), c.sprite);
    EXPECT_EQ(icon->countLabel->text(), c.amount);
  }
  // The chest's tooltip lists both rewards; a third slot hides.
  TooltipReward* tip = Row(p, 3)->freeReward->rewardTooltip.get();
  EXPECT_EQ(tip->rewardTooltipIcons[0]->sprite()->name(), "Gem/GreenCandyHorizontalStriped");
  EXPECT_EQ(tip->rewardTooltipText[1]->text(), "20");
  // The tooltip has more slots than this step has rewards; an unused one must be switched off or
  // it would show a leftover picture.
  EXPECT_FALSE(tip->rewardTooltipIcons[2]->gameObject()->activeSelf());
}

TEST_F(SeasonPassScreens, TappingAnIconClaimsItOrTellsWhyNot) {
  auto step = [](int stars, std::vector<RewardItem> free) {
    SeasonPassStepConfiguration s;
    s.Stars = stars;
    s.Rewards = std::move(free);
    s.PassRewards = {{DailyBonusType::Bomb, 1}};
    return s;
  };
  Start({step(1, {{DailyBonusType::Coins1, 10}}), step(1, {{DailyBonusType::Coins1, 20}}),
         step(1, {{DailyBonusType::Coins1, 30}, {DailyBonusType::Bomb, 2}})});
  // One star clears step 1 only, leaving steps 2 and 3 as the cases that are not ready.
  pass->SetCurrentProgress(1);
  StoredKeys::SeasonPassSeenProgress.Set(1);
  SeasonPassPopup* p = OpenPass();
  const int coins = StoredKeys::Coins();

  // Not ready: a chest shows what it holds, a single reward why it is locked, each for 3 s.
  Tap(Row(p, 3)->freeReward->gameObject());
  EXPECT_TRUE(Row(p, 3)->freeReward->rewardTooltip->IsShown());
  // Step 2 holds a single reward, so the tap explains the lock. It also replaces the chest's
  // tooltip, as the check after the next one shows.
  Tap(Row(p, 2)->freeReward->gameObject());
  EXPECT_TRUE(Row(p, 2)->freeReward->freeLockedTooltip->IsShown());
  EXPECT_FALSE(Row(p, 3)->freeReward->rewardTooltip->IsShown());  // one tooltip at a time
  Tap(Row(p, 1)->passReward->gameObject());
  EXPECT_TRUE(Row(p, 1)->passReward->passLockedTooltip->IsShown());
  // A little over the 3 s a tooltip stays, counted from the last tap.
  engine.RunSeconds(3.1);
  EXPECT_FALSE(Row(p, 1)->passReward->passLockedTooltip->IsShown());
  EXPECT_EQ(StoredKeys::Coins(), coins);
  EXPECT_EQ(Shown<RewardPopup>(), nullptr);

  // Ready: the reward popup grants it and the claim is stored with the grant, before it closes.
  SeasonPassRewardIcon* first = Row(p, 1)->freeReward.get();
  Tap(first->gameObject());
  ASSERT_NE(Shown<RewardPopup>(), nullptr);
  // The coins are already in the store while the popup is still on screen, so closing the game at
  // this point would not lose the reward or leave it claimable twice.
  EXPECT_EQ(StoredKeys::Coins(), coins + 10);
  EXPECT_EQ(StoredKeys::SeasonPassReceivedFree.Get(), "[1]");
  EXPECT_TRUE(Shows(first->receivedRewardIcon));
  EXPECT_FALSE(Shows(first->claimButton));
  EXPECT_EQ(Events("pass_step_claimed").size(), 1u);
  CloseRewardPopup();
  // A second tap claims nothing.
  Tap(first->gameObject());
  EXPECT_EQ(Shown<RewardPopup>(), nullptr);
  EXPECT_EQ(StoredKeys::Coins(), coins + 10);
  // Step 1's free reward is taken and steps 2 and 3 are not cleared, so nothing is left to count.
  EXPECT_EQ(pass->CountOfAvailableFreeRewards.Value(), 0);

  // The premium reward, once the pass is active: claimed without an analytics record.
  pass->SetIsSeasonPassActivated(true);
  SeasonPassRewardIcon* premium = Row(p, 1)->passReward.get();
  // The icon was built while the pass was inactive and the popup has stayed open, so this also
  // checks that it refreshes itself.
  EXPECT_FALSE(Shows(premium->lockIcon));
  EXPECT_TRUE(Shows(premium->claimButton));
  const int bombs = StoredKeys::Boosters(BoosterType::Bomb);
  Tap(premium->gameObject());
  CloseRewardPopup();
  EXPECT_EQ(StoredKeys::Boosters(BoosterType::Bomb), bombs + 1);
  EXPECT_TRUE(pass->IsRewardPassReceived(1));
  EXPECT_TRUE(Shows(premium->receivedRewardIcon));
  // Still the single record of the free claim above.
  EXPECT_EQ(Events("pass_step_claimed").size(), 1u);
}

TEST_F(SeasonPassScreens, AChestClaimedShowsTheOpenedChestAndGrantsEveryReward) {
  SeasonPassStepConfiguration s;
  // A step of 0 stars is cleared from the start, so its chest can be claimed without setting any
  // progress.
  s.Stars = 0;
  s.Rewards = {{DailyBonusType::Coins1, 30}, {DailyBonusType::Lollipop, 2}};
  Start({s});
  SeasonPassPopup* p = OpenPass();
  const int coins = StoredKeys::Coins();
  Tap(Row(p, 1)->freeReward->gameObject());
  RewardPopup* reward = Shown<RewardPopup>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->items().size(), 2u);
  // Read before the popup is closed: the grant does not wait for the reveal.
  EXPECT_EQ(StoredKeys::Coins(), coins + 30);
  engine.RunSeconds(1);
  Screenshot("chest.png");
}

TEST_F(SeasonPassScreens, ActivatingThePassRefillsThePremiumIconsWithOneClaimWatchEach) {
  StartWith({1, 1, 1, 1}, 3);
  SeasonPassPopup* p = OpenPass();
  // Every switch makes the open icons refill. A refill that added a new watch without dropping the
  // old one would pile them up here, and the observer count at the end would exceed five.
  for (int i = 0; i < 3; ++i) {
    pass->SetIsSeasonPassActivated(true);
    pass->SetIsSeasonPassActivated(false);
  }
  pass->SetIsSeasonPassActivated(true);
  for (int step = 1; step <= 4; ++step) {
    SCOPED_TRACE(step);
    SeasonPassRewardIcon* icon = Row(p, step)->passReward.get();
    EXPECT_FALSE(Shows(icon->lockIcon));
    // Activation unlocks all four premium icons, but step 4 is not cleared with 3 stars, so it has
    // neither lock nor claim button.
    EXPECT_EQ(Shows(icon->claimButton), step <= 3);
  }
  // One watch of the premium claims per icon (four icons), however often they were refilled.
  EXPECT_EQ(pass->ReceivedPassRewards.ObserverCount(), 4u + 1u);  // and the manager's own count
}

// Steps of 5, 10 and 15 stars, 3 seen and 18 gathered: the bar replays 3 to 5, 0 to 10 and 0 to 3
// of 15, then the frame leaves the rows of the old step, the two marks fill, the frame closes around
// the step in progress now (the last row, so its bottom border closes it), and 18 is stored.
TEST_F(SeasonPassScreens, TheProgressReplaysTheStarsSinceTheLastLookStepByStep) {
  StartWith({5, 10, 15}, 18);
  // Overrides the seen value that the helper has just set to 18, which is what leaves 15 stars to
  // replay.
  StoredKeys::SeasonPassSeenProgress.Set(3);
  // No settling time, because the replay's clock starts with the popup; the times below count from
  // the moment its rows are built.
  SeasonPassPopup* p = OpenPass(0);
  ASSERT_TRUE(WaitFor([&] { return p->built(); }));
  auto top = [&](int row) { return p->_levels[static_cast<size_t>(row)]->topBreakActive->fillAmount(); };
  auto mark = [&](int row) { return p->_levels[static_cast<size_t>(row)]->GetClearedMask()->fillAmount(); };
  auto bar = [&] { return p->progressSlider->value(); };
  auto max = [&] { return p->progressSlider->maxValue(); };
  auto level = [&] { return p->levelNumber->text(); };
  double t = 0;
  // Runs the game up to an absolute time, not for a duration: at(1.5) after at(0.5) runs one
  // second. The times must therefore never go down.
  auto at = [&](double when) {
    engine.RunSeconds(when - t);
    t = when;
  };

  at(0.5);  // the old state
  EXPECT_EQ(p->currentProgressLabel->text(), "3/5");
  EXPECT_EQ(level(), "0");
  EXPECT_EQ(bar(), 3.f);
  EXPECT_EQ(max(), 5.f);
  EXPECT_EQ(mark(0), 0.f);
  EXPECT_EQ(mark(1), 0.f);
  // Step 1 is framed in the old state: its own top border and the next row's are lit, the third
  // row's is not.
  EXPECT_EQ(top(0), 1.f);
  EXPECT_EQ(top(1), 1.f);
  EXPECT_EQ(top(2), 0.f);
  // The checkpoints fit a replay that begins about 1 s in: 1 s for the first step, 1.5 s for the
  // second and 0.6 s for the third end near 4.1 s, just before the check at 4.15.
  at(1.5);  // 3 to 5 in 1 s
  EXPECT_EQ(level(), "0");
  EXPECT_GT(bar(), 3.f);
  EXPECT_LT(bar(), 5.f);
  at(2.75);  // 0 to 10 in 1.5 s
  // The level label moves on when the bar starts the next step, together with the bar's new
  // maximum.
  EXPECT_EQ(level(), "1");
  EXPECT_EQ(max(), 10.f);
  EXPECT_GT(bar(), 0.f);
  EXPECT_LT(bar(), 10.f);
  at(3.8);  // 0 to 3 of 15 in 0.6 s
  EXPECT_EQ(level(), "2");
  EXPECT_EQ(max(), 15.f);
  EXPECT_LT(bar(), 3.f);
  at(4.15);
  EXPECT_EQ(bar(), 3.f);
  EXPECT_EQ(p->currentProgressLabel->text(), "3/15");
  at(5.0);  // the frame has left rows 0 and 1; row 0's mark fills
  EXPECT_EQ(top(0), 0.f);
  EXPECT_EQ(top(1), 0.f);
  EXPECT_GT(mark(0), 0.f);
  EXPECT_LT(mark(0), 1.f);
  EXPECT_EQ(mark(1), 0.f);
  at(5.8);  // then row 1's
  EXPECT_EQ(mark(0), 1.f);
  EXPECT_GT(mark(1), 0.f);
  EXPECT_LT(mark(1), 1.f);
  at(7.0);  // the frame fills in around row 2
  EXPECT_GT(top(2), 0.f);
  EXPECT_LT(top(2), 1.f);
  // Nothing is stored until the whole animation is over, so leaving at any earlier moment replays
  // it from 3 stars next time.
  EXPECT_EQ(StoredKeys::SeasonPassSeenProgress.Get(), 3);
  at(7.5);
  EXPECT_EQ(top(2), 1.f);
  // The last row has no row below whose top border could close the frame, so its own bottom border
  // does it.
  EXPECT_EQ(p->_levels[2]->bottomBreakActive->fillAmount(), 1.f);
  EXPECT_EQ(StoredKeys::SeasonPassSeenProgress.Get(), 18);
}

TEST_F(SeasonPassScreens, StarsInsideOneStepRunInOneTweenAndAClosedPopupReplaysThemNextTime) {
  StartWith({10, 10}, 7);
  // 3 new stars inside a step of 10: no step is cleared, so the bar runs without changing the
  // level or filling a mark.
  StoredKeys::SeasonPassSeenProgress.Set(4);
  SeasonPassPopup* p = OpenPass(0);
  ASSERT_TRUE(WaitFor([&] { return p->built(); }));
  engine.RunSeconds(0.5);
  EXPECT_EQ(p->currentProgressLabel->text(), "4/10");
  p->Close();  // before the end: nothing is stored
  engine.RunSeconds(3);
  EXPECT_EQ(StoredKeys::SeasonPassSeenProgress.Get(), 4);

  p = OpenPass(0);
  ASSERT_TRUE(WaitFor([&] { return p->built(); }));
  // About a second of rest comes first, so at 1.7 s the bar is halfway through its 1.4 s run; 0.8
  // s later the run has ended.
  engine.RunSeconds(1.7);  // 4 to 7 over 1.4 s, the pass level unchanged
  EXPECT_GT(p->progressSlider->value(), 4.f);
  EXPECT_LT(p->progressSlider->value(), 7.f);
  EXPECT_EQ(p->levelNumber->text(), "0");
  engine.RunSeconds(0.8);
  EXPECT_EQ(p->currentProgressLabel->text(), "7/10");
  EXPECT_EQ(StoredKeys::SeasonPassSeenProgress.Get(), 7);
  // 7 of 10 stars do not clear step 1, so its mark stays off and its frame stays where it was.
  EXPECT_FALSE(p->_levels[0]->clearedMarks[0]->activeSelf());
  EXPECT_EQ(p->_levels[0]->topBreakActive->fillAmount(), 1.f);
}

TEST_F(SeasonPassScreens, TheOfferGrantsThePassOnlyOnAConfirmedPurchase) {
  const struct {
    eng::PurchaseResult answer;
    bool granted, notice;
  } cases[] = {{eng::PurchaseResult::Confirmed, true, false},
               {eng::PurchaseResult::Unavailable, false, true},
               {eng::PurchaseResult::Cancelled, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(eng::ToString(c.answer));
    StartWith({1, 1, 1}, 2);
    // The answer comes a few frames late, which leaves the request open while the second press
    // arrives.
    UseStore(c.answer, 3);
    // Read again in each case, since every reset starts from a new store.
    const int coins = StoredKeys::Coins();
    const int bombs = StoredKeys::Boosters(BoosterType::Bomb);
    SeasonPassPopup* p = OpenPass();
    Tap(p->activateButton.get());
    SeasonPassBuyPopup* offer = Shown<SeasonPassBuyPopup>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->offerCostText->text(), season_pass_texts::PriceText(manager->gameConfig().SeasonPassPrice));
    EXPECT_EQ(offer->numCoinsText->text(), std::to_string(coins));
    // Two presses while the store is asked: one purchase.
    offer->OnOfferButtonPressed();
    offer->OnOfferButtonPressed();
    engine.RunSeconds(1);
    EXPECT_EQ(store_->requests(), std::vector<std::string>{"season_pass"});
    EXPECT_EQ(pass->IsPassActivated.Value(), c.granted);
    if (!c.granted) {
      // A purchase that fails leaves the offer open. Only an unavailable store gets a notice; a
      // cancelled purchase was the player's own choice and is passed over in silence.
      ASSERT_EQ(Shown<SeasonPassBuyPopup>(), offer);
      EXPECT_EQ(offer->noticeText->gameObject()->activeSelf(), c.notice);
      if (c.notice) {
        EXPECT_EQ(offer->noticeText->text(), TranslatedText::GetPurchasesUnavailableText());
      }
      offer->OnCloseButtonPressed();
      engine.RunSeconds(1);
      EXPECT_EQ(Shown<SeasonPassCongratulation>(), nullptr);
      EXPECT_EQ(Shown<RewardPopup>(), nullptr);
      EXPECT_FALSE(ReportedAt(season_pass::kPassPurchaseContext));
    } else {
      // The congratulation, then step 1's premium rewards, recorded with their grant.
      ASSERT_NE(Shown<SeasonPassCongratulation>(), nullptr);
      // The popup under the offer has already swapped its buttons, before the congratulation is
      // closed.
      EXPECT_TRUE(Shows(p->activatedButton));
      EXPECT_FALSE(Shows(p->activateButton));
      Shown<SeasonPassCongratulation>()->OnCloseButtonPressed();
      engine.RunSeconds(1);
      ASSERT_NE(Shown<RewardPopup>(), nullptr);
      EXPECT_TRUE(pass->IsRewardPassReceived(1));
      CloseRewardPopup();
      EXPECT_TRUE(Shows(Row(p, 1)->passReward->receivedRewardIcon));
      EXPECT_TRUE(Shows(Row(p, 2)->passReward->claimButton));  // step 2 is left to claim here
      // With 2 stars two premium rewards became ready. Step 1's was paid out as part of the
      // purchase, so one remains.
      EXPECT_EQ(pass->CountOfAvailablePassRewards.Value(), 1);
      EXPECT_TRUE(ReportedAt(season_pass::kPassPurchaseContext));
      engine.RunSeconds(1);
      Screenshot("premium-active.png");
    }
    // The extra bomb is step 1's premium reward; without a confirmed purchase the count must not
    // move.
    EXPECT_EQ(StoredKeys::Boosters(BoosterType::Bomb), bombs + (c.granted ? 1 : 0));
    // The free rewards of the two cleared steps are worth 10 coins each, so an unchanged balance
    // shows that the purchase flow does not claim them.
    EXPECT_EQ(StoredKeys::Coins(), coins);
    Reset();
  }
}

TEST_F(SeasonPassScreens, TheHelpPopupClosesOnlyOnceItsFivePartsShow) {
  StartWith({1, 1}, 0);
  SeasonPassPopup* p = OpenPass();
  p->OnHelpButtonPressed();
  // Waits for the popup's first part as well as the popup, since the checks below read that part
  // at once.
  ASSERT_TRUE(WaitFor([&] { return Shown<SeasonPassHelpPopup>() && Shown<SeasonPassHelpPopup>()->step1; }));
  SeasonPassHelpPopup* help = Shown<SeasonPassHelpPopup>();
  // The first part appears at 0.5 s: still hidden at 0.45, visible at 0.55.
  engine.RunSeconds(0.45);
  EXPECT_FALSE(help->step1->activeSelf());
  engine.RunSeconds(0.1);
  EXPECT_TRUE(help->step1->activeSelf());
  EXPECT_FALSE(help->step2->activeSelf());
  // Takes off the 0.55 s already run, so the clock stands at 4.0 s after the wait above.
  engine.RunSeconds(4.0 - 0.55);
  EXPECT_TRUE(help->step5->activeSelf());
  // All five parts are visible, yet this press must be ignored; the popup accepts a close only a
  // moment later, by 4.3 s.
  help->OnCloseButtonPressed();  // 4.0 s: still revealing
  engine.RunSeconds(0.3);
  ASSERT_EQ(Shown<SeasonPassHelpPopup>(), help);
  EXPECT_TRUE(help->canBeClosed);
  help->OnCloseButtonPressed();  // 4.3 s
  engine.RunSeconds(1);
  EXPECT_EQ(Shown<SeasonPassHelpPopup>(), nullptr);
}

TEST(SeasonPassPrice, TwoDecimalsAtMostRoundedHalfAwayFromZero) {
  const struct {
    double price;
    const char* text;
  } cases[] = {{4.99, "4.99$"}, {5, "5$"}, {4.5, "4.5$"}, {4.50, "4.5$"}, {12, "12$"}, {0.5, "0.5$"},
               {4.995, "5$"},   {0.005, "0.01$"}, {0.004, "0$"}, {9.999, "10$"}, {1.125, "1.13$"}, {0, "0$"}};
  for (const auto& c : cases) EXPECT_EQ(season_pass_texts::PriceText(c.price), c.text) << c.price;
}

// With steps of 2 and 3 stars, 3 stars give 1 of 3 in the second step. With every step cleared the
// button's bar is empty, 0 of 3, unlike the popup's, which is full. The badge hides in that case
// although two rewards wait and its label reads 2.
TEST_F(SeasonPassScreens, TheMapButtonShowsTheStepsStarsTheRewardsReadyAndTheTimeLeft) {
  const struct {
    const char* name;
    int progress;
    float bar, max;
    bool badge, claim;
    const char* count;
  } cases[] = {
      {"inside the first step", 1, 1, 2, false, false, "0"},
      {"a reward ready", 3, 1, 3, true, true, "1"},
      {"every step cleared, two rewards ready", 5, 0, 3, false, true, "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartWith({2, 3}, c.progress);
    eng::GameObject* go = ILiveEvents::Get()->CreateSeasonPassButton(scene->canvas.get(), scene);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), screens::kSeasonPassButton);
    engine.RunFrames(2);
    auto* b = go->GetComponent<SeasonPassButton>();
    EXPECT_EQ(b->progressSlider->value(), c.bar);
    EXPECT_EQ(b->progressSlider->maxValue(), c.max);
    EXPECT_EQ(Shows(b->notificationCounter), c.badge);
    EXPECT_EQ(b->notificationCountLabel->text(), c.count);
    EXPECT_EQ(Shows(b->claimButton), c.claim);
    // The animator runs only while there is something to claim.
    EXPECT_EQ(b->animator->enabled(), c.claim);
    EXPECT_EQ(b->leftTimeLabel->text(), "16 days");  // 15 January 10:00, the season ends on 1 February
    // The button was created straight on the canvas and is not one of the scene's popups, so the
    // reset would not remove it.
    eng::GameObject::Destroy(go);
    Reset();
  }
}

TEST_F(SeasonPassScreens, TheMapButtonFollowsClaimsOpensThePopupAndLosesItsTimerOnceTheSeasonEnds) {
  StartWith({2, 3}, 3);
  eng::GameObject* go = ILiveEvents::Get()->CreateSeasonPassButton(scene->canvas.get(), scene);
  engine.RunFrames(2);
  auto* b = go->GetComponent<SeasonPassButton>();
  EXPECT_TRUE(Shows(b->claimButton));
  // Written to the manager, not tapped: the button must notice through its watch on the claims.
  Claim(1, true);
  engine.RunFrames(1);
  EXPECT_FALSE(Shows(b->notificationCounter));
  EXPECT_FALSE(Shows(b->claimButton));
  EXPECT_FALSE(b->animator->enabled());
  pass->SetCurrentProgress(4);
  // 4 stars less the first step's 2 leave 2 in the second step.
  EXPECT_EQ(b->progressSlider->value(), 2.f);
  SetLocal(2025, 1, 31, 23, 0);
  engine.RunFrames(1);
  EXPECT_EQ(b->leftTimeLabel->text(), "1:00");
  SetLocal(2025, 2, 1, 0, 1);
  engine.RunFrames(1);
  // Only the time goes once the season is over; the button remains and still opens the popup.
  EXPECT_EQ(b->leftTimeLabel->text(), "");
  Tap(go);
  EXPECT_NE(Shown<SeasonPassPopup>(), nullptr);
}

// The button needs a season that can start and something to do: stars to gather, rewards to claim,
// or a pass not yet taken. The first case has the next level equal to the start level of 5, which
// still counts as below it. In the fourth every reward is claimed, but the pass can still be
// bought.
TEST_F(SeasonPassScreens, TheMapShowsTheButtonWhileTheSeasonCanStartAndSomethingIsLeftToDo) {
  const struct {
    const char* name;
    int nextLevel, progress;
    bool activated, claimedAll, shown;
  } cases[] = {
      {"below the start level", 5, 0, false, false, false},
      {"stars needed", 10, 1, true, false, true},
      {"every step cleared, rewards ready", 10, 5, true, false, true},
      {"every step cleared and claimed, premium not taken", 10, 5, false, true, true},
      {"nothing left", 10, 5, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartWith({2, 3}, c.progress);
    pass->SetIsSeasonPassActivated(c.activated);
    if (c.claimedAll)
      for (int n : {1, 2}) {
        Claim(n, true);
        Claim(n, false);
      }
    // Set after the start, because the helper itself stores level 10.
    StoredKeys::SetNextLevel(c.nextLevel);
    EXPECT_EQ(ILiveEvents::Get()->SeasonPassButtonShown(), c.shown);
    Reset();
  }
}

TEST_F(SeasonPassScreens, TheShopRowOffersThePassAndGoesOnceItIsTakenWhileTheFlowGoesOn) {
  StartWith({1, 1}, 1);
  EXPECT_TRUE(ILiveEvents::Get()->SeasonPassShopRowShown());
  UseStore(eng::PurchaseResult::Confirmed);
  // A reference that turns empty when its object is destroyed. The purchase removes the row, so
  // the check further down could not be made with a plain pointer.
  eng::Ref<eng::GameObject> row(ILiveEvents::Get()->CreateSeasonPassShopRow(scene->canvas.get(), scene, {960, 220}));
  ASSERT_TRUE(row);
  engine.RunFrames(2);
  EXPECT_EQ(row->GetComponent<SeasonPassRow>()->leftTimeLabel->text(), "16 days");
  Tap(Find(row.get(), "PurchaseButton"));
  SeasonPassBuyPopup* offer = Shown<SeasonPassBuyPopup>();
  ASSERT_NE(offer, nullptr);
  offer->OnOfferButtonPressed();
  engine.RunSeconds(1);
  // The row whose button began the purchase is gone, yet the congratulation and the reward popup
  // must still follow, so the flow may not depend on the row staying alive.
  EXPECT_FALSE(row);
  EXPECT_FALSE(ILiveEvents::Get()->SeasonPassShopRowShown());
  ASSERT_NE(Shown<SeasonPassCongratulation>(), nullptr);
  Shown<SeasonPassCongratulation>()->OnCloseButtonPressed();
  engine.RunSeconds(1);
  CloseRewardPopup();
  EXPECT_TRUE(pass->IsRewardPassReceived(1));
  // One star clears step 1 only, and its premium reward came with the purchase.
  EXPECT_EQ(pass->CountOfAvailablePassRewards.Value(), 0);
  EXPECT_TRUE(ReportedAt(season_pass::kStorePurchaseContext));
}

TEST_F(SeasonPassScreens, TheTutorialWalksTheFreeRewardTheBarAndThePremiumRewardThenOffersThePass) {
  for (const bool activated : {false, true}) {
    SCOPED_TRACE(activated);
    SeasonPassStepConfiguration first;  // claimable at once
    first.Rewards = {{DailyBonusType::Coins1, 10}};
    first.PassRewards = {{DailyBonusType::Bomb, 1}, {DailyBonusType::Coins1, 5}};
    Start({first, PassSteps({2})[0]});
    if (activated) {
      pass->SetIsSeasonPassActivated(true);
      // With the premium reward already claimed, the tap in the last part opens no reward popup
      // that would cover the rest.
      Claim(1, false);
    }
    SeasonPassPopup* p = OpenPass(1);
    ISeasonPassPopup* open = screens::Find<ISeasonPassPopup>();  // as the map's tutorial finds it
    ASSERT_EQ(open, p);
    // The returned task is kept, not waited for: it moves on only as the taps and frames below
    // satisfy each part, and its completion is checked at the end.
    eng::Task<void> tutorial = open->RunTutorial();
    engine.RunFrames(2);
    SeasonPassLevelPanel* row = Row(p, 1);
    EXPECT_TRUE(Shows(p->tutorialStep2));
    EXPECT_TRUE(row->GetFreeRewardButtonTutorialArrow()->activeSelf());
    Tap(row->GetFreeRewardButton());  // lifted above the tutorial's panel
    ASSERT_NE(Shown<RewardPopup>(), nullptr);
    EXPECT_FALSE(Shows(p->tutorialStep2));
    // The canvas that lifted the button above the panel is taken off again; left in place, it
    // would keep drawing this row over later popups.
    EXPECT_EQ(row->GetFreeRewardButton()->GetComponent<eng::Canvas>(), nullptr);
    CloseRewardPopup();

    EXPECT_TRUE(Shows(p->tutorialStep3));
    Tap(p->progressSliderButton.get());
    ASSERT_NE(Shown<SeasonPassHelpPopup>(), nullptr);
    EXPECT_FALSE(Shows(p->tutorialStep3));
    // Past the help popup's reveal, during which it refuses to close.
    engine.RunSeconds(4.5);
    Shown<SeasonPassHelpPopup>()->OnCloseButtonPressed();
    engine.RunSeconds(1);

    EXPECT_TRUE(Shows(p->tutorialStep4));
    Tap(row->GetPaidRewardButton());  // its own handling runs: a locked chest shows its tooltip
    EXPECT_FALSE(Shows(p->tutorialStep4));
    // Completion is stored at the last tap, before the offer is answered, so leaving the game at
    // the offer does not bring the tutorial back.
    EXPECT_EQ(eng::Prefs().GetInt("SeasonPass_Tutorial_Completed", 0), 1);
    // Whatever tooltip the tap opened has been closed again, so none stays in front of the offer.
    EXPECT_EQ(TooltipBase::currentTooltip.Value(), nullptr);
    EXPECT_FALSE(row->passReward->rewardTooltip->IsShown());
    engine.RunSeconds(1);
    if (activated) {
      EXPECT_TRUE(tutorial.IsCompleted());
      EXPECT_EQ(Shown<SeasonPassBuyPopup>(), nullptr);
    } else {
      ASSERT_NE(Shown<SeasonPassBuyPopup>(), nullptr);
      // Without the pass the tutorial ends in the offer and stays unfinished until the player
      // closes it.
      EXPECT_FALSE(tutorial.IsCompleted());
      Shown<SeasonPassBuyPopup>()->OnCloseButtonPressed();
      engine.RunSeconds(1);
      EXPECT_TRUE(tutorial.IsCompleted());
    }
    Reset();
  }
}

// What a player sees, in each language: the popup (with a tooltip open), the offer, the
// congratulation, the help popup, the map button and the shop row.
TEST_F(SeasonPassScreens, ScreenshotsInEveryLanguage) {
  for (const char* code : {"en", "fr", "de", "ru", "es"}) {
    SCOPED_TRACE(code);
    // Comes before the start so that the screens are built in this language from the beginning.
    eng::OverrideSystemLanguage(eng::LanguageFromCode(code));
    Start();
    pass->SetCurrentProgress(12);
    // Equal to the progress, so the picture shows the popup at rest instead of partway through a
    // replay.
    StoredKeys::SeasonPassSeenProgress.Set(12);
    Claim(1, true);
    SeasonPassPopup* p = OpenPass(1);
    // Called directly instead of tapped, so it does not matter whether row 5 is in sight. With 12
    // stars this step is still locked, which is why its lock tooltip is the one that opens.
    Row(p, 5)->freeReward->ButtonPressed();
    engine.RunFrames(2);
    Screenshot(std::string("pass-") + code + ".png");
    // Hidden by hand, or it would still be open in the picture of the offer.
    Row(p, 5)->freeReward->freeLockedTooltip->Hide();
    p->OnBuyButtonPressed();
    engine.RunSeconds(1);
    Screenshot(std::string("offer-") + code + ".png");
    Reset();

    Start();
    Open<SeasonPassCongratulation>("Popups/SeasonPassCongratulation", 1);
    Screenshot(std::string("congratulation-") + code + ".png");
    Reset();
    Start();
    // Five seconds let all five parts appear before the picture is taken.
    Open<SeasonPassHelpPopup>("Popups/SeasonPassHelpPopup", 5);
    Screenshot(std::string("help-") + code + ".png");
    Reset();

    Start();
    pass->SetCurrentProgress(8);
    eng::GameObject* button = ILiveEvents::Get()->CreateSeasonPassButton(scene->canvas.get(), scene);
    eng::RectTransform::Of(button)->SetAnchoredPosition({-380, 600});
    eng::GameObject* row = ILiveEvents::Get()->CreateSeasonPassShopRow(scene->canvas.get(), scene, {960, 220});
    eng::RectTransform::Of(row)->SetAnchoredPosition({0, -200});
    engine.RunSeconds(0.5);
    Screenshot(std::string("button-and-row-") + code + ".png");
    eng::GameObject::Destroy(button);
    eng::GameObject::Destroy(row);
    Reset();
  }
}

TEST_F(SeasonPassScreens, ADragScrollsTheListBetweenItsEnds) {
  StartWith({1, 1, 1, 1, 1, 1, 1, 1}, 0);
  SeasonPassPopup* p = OpenPass();
  SeasonPassScroll* scroll = p->scrollRect.get();
  EXPECT_EQ(scroll->offset(), 0.f);
  // Each row is 240 units high, so eight make 1920; what the viewport does not cover is the
  // distance the list can scroll.
  EXPECT_EQ(scroll->maxOffset(), 8 * 240.f - eng::RectTransform::Of(scroll->gameObject())->size().y);
  eng::Input& input = engine.System<eng::Input>();
  // Moves the finger in ten steps with a frame after each, so the list sees a drag building up and
  // not a single jump.
  auto drag = [&](float dy) {
    input.InjectPointerDown({270, 500});
    engine.Frame();
    for (int i = 1; i <= 10; ++i) {
      input.InjectPointerMove({270, 500 + dy * static_cast<float>(i) / 10});
      engine.Frame();
    }
    input.InjectPointerUp({270, 500 + dy});
    engine.Frame();
  };
  drag(100);  // 100 screen pixels up are 200 canvas units at this size
  EXPECT_NEAR(scroll->offset(), 200.f - 20.f, 21.f);  // the drag starts past its threshold
  // Worth 4000 units at this scale, more than the 1920 of the whole list, so the offset must stop
  // at its maximum; the drag back overshoots the top in the same way.
  drag(2000);
  EXPECT_EQ(scroll->offset(), scroll->maxOffset());
  drag(-3000);
  EXPECT_EQ(scroll->offset(), 0.f);
  EXPECT_EQ(Shown<RewardPopup>(), nullptr);  // a drag over an icon claims nothing
}

}  // namespace
