// The win popup: what it shows of the result, the level chest and its slider, the season-pass
// stars, and the road on (chest, money box, rating prompt, next level or the map), with the one
// guard its buttons share.

#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "engine/core/Templates.h"
#include "board/hud/GoalUiElement.h"
#include "flow/RewardPopup.h"
#include "framework/UiBuilder.h"
#include "game/DailyBonus.h"
#include "game/LumoraAnalytics.h"
#include "game/MoneyBox.h"
#include "game/Screens.h"

namespace {

using test::LevelFlow;
using test::StandInPopup;

class WinRoad : public LevelFlow {
 protected:
  // The map has nothing of its own to show: the last automatic offer was just now and the profile
  // tutorial has run.
  WinRoad() {
    StoredKeys::InitOfferInMainMenuAutoShowTime.Set(clock->LocalNow());
    StoredKeys::UserProfileTutorialCompleted.Set(1);
  }

  // The reward popup on screen, revealed, then closed; what it showed.
  std::vector<RewardPopupItem> CloseRewards() {
    EXPECT_TRUE(WaitFor([&] { return Shown<RewardPopup>() != nullptr; }));
    RewardPopup* p = Shown<RewardPopup>();
    if (!p) return {};
    std::vector<RewardPopupItem> items = p->items();
    EXPECT_TRUE(WaitFor([&] { return p->revealed(); }));
    p->OnClick();
    Settle(0.8);
    return items;
  }
  // Wins level `id` with the stored next level `next` and presses Next; waits for its road to end
  // (the map, the start popup or the next level's board).
  void WinAndNext(int id, int next) {
    Enter(id, next);
    Win()->NextLevel();
    Settle(1.5);
  }
};

struct SliderCase {
  const char* name;
  int won, next;      // the level won and the stored next level before the win
  int score, stars;   // the result
  float min, max, from, to;
};

TEST_F(WinRoad, ItShowsTheStarsTheTickedGoalsAndTheWayFromTheLastChestToTheNext) {
  // Chests at levels 5, 10, 15 and 20; past the last chest the road runs to the last level.
  const float last = static_cast<float>(manager->gameConfig().levelsCount);
  const SliderCase cases[] = {
      {"first win of the first chest level", 5, 5, 3000, 3, 0, 5, 4, 5},
      {"first win between two chests", 7, 7, 2000, 2, 5, 10, 6, 7},
      {"replay of an older level", 3, 12, 1000, 1, 10, 15, 10, 10},
      {"no chest after the next level", 22, 22, 3000, 3, 20, last, 21, 22},
  };
  for (const SliderCase& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.won, c.next);
    WinPopup* win = Win(c.score);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->shownStars, c.stars);
    for (size_t i = 0; i < win->stars.size(); ++i) EXPECT_EQ(win->stars[i]->activeSelf(), static_cast<int>(i) < c.stars);
    EXPECT_EQ(win->levelText->text(), "Level " + std::to_string(c.won));
    const auto copies = win->goalGroup->GetComponentsInChildren<GoalUiElement>();
    ASSERT_EQ(copies.size(), 2u);
    for (GoalUiElement* g : copies) EXPECT_TRUE(g->tickImage->gameObject()->activeSelf());
    EXPECT_EQ(win->rewardSlider->minValue(), c.min);
    EXPECT_EQ(win->rewardSlider->maxValue(), c.max);
    EXPECT_EQ(win->rewardSlider->value(), c.from);
    Settle(1.5);
    EXPECT_EQ(win->rewardSlider->value(), c.to);
    if (c.won == 7) Screenshot("win-popup.png");
    win->OnReplayButtonPressed();
    Settle(1.5);
  }
}

TEST_F(WinRoad, WithTheStarsLeagueOpenTheChestSliderIsHidden) {
  // Every level won, with more than two stars missing.
  const int last = manager->gameConfig().levelsCount;
  for (int level = 1; level <= last; ++level) StoredKeys::SetLevelStars(level, 1);
  Enter(last, last + 1);
  WinPopup* win = Win();
  EXPECT_FALSE(win->rewardSlider->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(WinRoad, AChestLevelGrantsItsChestOnceOnItsFirstWinWhicheverButtonLeaves) {
  for (bool next : {true, false}) {
    SCOPED_TRACE(next ? "next" : "back to menu");
    eng::Prefs().DeleteKey("GrantedChestOnLevel_5");
    StoredKeys::SetCoins(0);
    Enter(5, 5);
    WinPopup* win = Win();
    if (next)
      win->NextLevel();
    else
      win->BackToMenu();
    const std::vector<RewardPopupItem> shown = CloseRewards();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], RewardPopupItem(RewardPopupItemType::Coins, 150));
    EXPECT_EQ(StoredKeys::Coins(), 150);
    EXPECT_EQ(eng::Prefs().GetInt("GrantedChestOnLevel_5"), 1);
    Settle(2);
    // Winning the chest level again grants nothing.
    Enter(5, 6);
    win = Win();
    win->NextLevel();
    Settle(1.5);
    EXPECT_EQ(Shown<RewardPopup>(), nullptr);
    EXPECT_EQ(StoredKeys::Coins(), 150);
    Settle(1);
  }
}

TEST_F(WinRoad, OnlyTheFirstOfItsButtonsActs) {
  StandIn(screens::kLevelStartPopup);
  StoredKeys::AppAlreadyRated.Set(1);  // level 8 asks for a rating otherwise
  const struct {
    const char* name;
    std::vector<const char*> presses;
    const char* outcome;  // "start popup", "map" or "replay"
  } cases[] = {
      {"next twice", {"next", "next"}, "start popup"},
      {"next, then back to menu", {"next", "back"}, "start popup"},
      {"next, then replay", {"next", "replay"}, "start popup"},
      {"back to menu, then next", {"back", "next"}, "map"},
      {"replay, then next", {"replay", "next"}, "replay"},
      {"replay, then back to menu", {"replay", "back"}, "replay"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(8, 8);
    WinPopup* win = Win();
    for (const char* press : c.presses) {
      if (std::string(press) == "next") win->NextLevel();
      if (std::string(press) == "back") win->BackToMenu();
      if (std::string(press) == "replay") win->OnReplayButtonPressed();
    }
    Settle(2.5);
    const std::string outcome = c.outcome;
    EXPECT_EQ(Shown<StandInPopup>() != nullptr, outcome == "start popup");
    EXPECT_EQ(State(), outcome == "map" ? "levels" : "gameplay");
    if (outcome == "replay") {
      EXPECT_TRUE(NextBoardOf(8) && Game()->gameStarted);
    }
    if (outcome == "start popup") {
      EXPECT_EQ(manager->lastSelectedLevel(), 9);
    }
    if (StandInPopup* p = Shown<StandInPopup>()) p->Close();
    Settle(1);
  }
}

TEST_F(WinRoad, NextOpensTheStartPopupOfTheFrontierLevelWhosePlayStartsItsBoard) {
  WinAndNext(3, 3);
  EXPECT_TRUE(PlayFromStartPopup(4));
  // A replayed old level leads on to the frontier level, not to the level after the replayed one.
  StandIn(screens::kLevelStartPopup);
  WinAndNext(2, 6);
  ASSERT_NE(Shown<StandInPopup>(), nullptr);
  EXPECT_EQ(State(), "gameplay");
  EXPECT_EQ(manager->lastSelectedLevel(), 6);
}

TEST_F(WinRoad, NextGoesToTheMapWhenTheMapHasPopupsToShowOrEveryLevelIsWon) {
  const eng::DateTime now = clock->LocalNow();
  const eng::TimeSpan day(eng::DateTime::kTicksPerDay);
  const struct {
    const char* name;
    std::function<void(test::FakeEvents&, test::FakeTutorials&)> setUp;
    bool map;
  } cases[] = {
      {"nothing waits on the map", [](auto&, auto&) {}, false},
      {"the next day's bonus", [now, day](auto&, auto&) { StoredKeys::DateLastPlayed.Set(now - day); }, true},
      {"no daily bonus taken yet", [](auto&, auto&) { StoredKeys::DateLastPlayed.Delete(); }, false},
      {"the initial offer, over a day after the last automatic one",
       [now, day](auto&, auto&) { StoredKeys::InitOfferInMainMenuAutoShowTime.Set(now - day - eng::TimeSpan(1)); }, true},
      {"the initial offer, exactly a day after it",
       [now, day](auto&, auto&) { StoredKeys::InitOfferInMainMenuAutoShowTime.Set(now - day); }, false},
      {"the initial offer, already shown once",
       [now, day](auto&, auto&) {
         StoredKeys::InitOfferInMainMenuAutoShowTime.Set(now - day * 2);
         StoredKeys::InitOfferShowed.Set(1);
       },
       false},
      {"the advanced offer, over a day after the last automatic one",
       [now, day](auto&, auto&) {
         StoredKeys::InitOffer.Set(1);
         StoredKeys::InitOfferInMainMenuAutoShowTime.Set(now - day * 2);
       },
       true},
      {"the sales of a new cycle", [](auto&, auto&) { StoredKeys::SalesShown.Set(0); }, true},
      {"the money box never opened by itself", [](auto&, auto&) { StoredKeys::MoneyBoxAutoShown.Delete(); }, true},
      // The popup starts the first season on its way (and the map has nothing more for it).
      {"a season that can start", [](auto& t, auto&) { t.seasonCanStart = true; }, false},
      {"season rewards to claim",
       [](auto& t, auto&) {
         t.seasonCanStart = t.seasonStarted = true;
         t.availableRewards = 1;
       },
       true},
      {"the rewarded-video tutorial", [](auto&, auto& t) { t.rewardedAdTutorial = true; }, true},
      {"a bonus-rush step to fill", [](auto& t, auto&) { t.rushActive = t.earnedEnough = true; }, true},
      {"the bonus rush's first explanation", [](auto& t, auto&) { t.rushFirstTime = true; }, true},
      {"a competition running", [](auto& t, auto&) { t.competitionRunning = true; }, true},
      {"a competition running, its invitation seen",
       [](auto& t, auto&) { t.competitionRunning = t.competitionPopupShown = true; }, false},
      {"a competition lost", [](auto& t, auto&) { t.playerLost = true; }, true},
      {"the profile tutorial", [](auto&, auto&) { StoredKeys::UserProfileTutorialCompleted.Set(0); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Level 16 won for the first time; nothing due: today's bonus taken, the offers, the sales and
    // the money box shown by themselves, no interstitials.
    StoredKeys::DateLastPlayed.Set(now);
    StoredKeys::InitOfferInMainMenuAutoShowTime.Set(now);
    StoredKeys::InitOffer.Set(0);
    StoredKeys::InitOfferShowed.Set(0);
    StoredKeys::SalesShown.Set(1);
    StoredKeys::MoneyBoxAutoShown.Set(1);
    StoredKeys::MoneyBoxCoinsPrev.Set(1'000'000);  // the wins fill the box past nothing new
    StoredKeys::UserProfileTutorialCompleted.Set(1);
    events = test::FakeEvents{};
    events.passActivated = true;
    tutorials.rewardedAdTutorial = false;
    c.setUp(events, tutorials);
    WinAndNext(16, 16);
    EXPECT_TRUE(WaitFor([&] { return !State().empty(); }, 600));
    EXPECT_EQ(State(), c.map ? "levels" : "gameplay");
    if (std::string(c.name) == "a season that can start") {
      EXPECT_EQ(events.seasonStarts, 1);
    }
    Settle(1);
  }
  // After the last level the map comes whatever else holds.
  WinAndNext(24, 24);
  EXPECT_EQ(State(), "levels");
}

TEST_F(WinRoad, TheMoneyBoxOpensWhenThisWinTookItOverItsMinimumOrMaximum) {
  const struct {
    int previous, coins;
    bool opens;
  } cases[] = {{0, 299, false}, {299, 300, true}, {300, 1499, false}, {1499, 1500, true}, {0, 1600, true}, {1500, 1700, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.previous) + " -> " + std::to_string(c.coins));
    StoredKeys::MoneyBoxCoinsPrev.Set(c.previous);
    StoredKeys::SetMoneyBoxCoins(c.coins);
    Enter(2, 6);  // a replay: the box does not fill
    Win()->NextLevel();
    Settle(1);
    MoneyboxPopup* box = Shown<MoneyboxPopup>();
    EXPECT_EQ(box != nullptr, c.opens);
    EXPECT_EQ(StoredKeys::MoneyBoxCoinsPrev.Get(), c.coins);
    if (box) {
      EXPECT_EQ(box->ScreenContext, LumoraAnalytics::TCCoinBoxWin);
      box->OnCloseButtonPressed();
    }
    Settle(2);
  }
  // Back to menu skips the step: the next Next still compares against the old count.
  StoredKeys::MoneyBoxCoinsPrev.Set(0);
  StoredKeys::SetMoneyBoxCoins(400);
  Enter(2, 6);
  Win()->BackToMenu();
  Settle(2);
  EXPECT_EQ(StoredKeys::MoneyBoxCoinsPrev.Get(), 0);
}

TEST_F(WinRoad, TheRatingPromptOpensOncePerLevelReachedNeverOnceRatedAndNoInterstitialFollowsIt) {
  StandIn("Popups/RateUsPopup");
  // Level 8 is a rating level. Without the prompt the pacing would count this win.
  StoredKeys::InterstitialSkippedLevels.Set(3);
  WinAndNext(8, 8);
  ASSERT_NE(Shown<StandInPopup>(), nullptr);
  Shown<StandInPopup>()->Close();
  Settle(2);
  EXPECT_EQ(InterstitialShows(), 0);
  EXPECT_EQ(StoredKeys::InterstitialSkippedLevels.Get(), 3);
  EXPECT_TRUE(PlayFromStartPopup(9));
  EXPECT_TRUE(eng::Prefs().HasKey("Rate_Dialog_9"));
  // The same next level again: no prompt.
  WinAndNext(8, 9);
  EXPECT_EQ(Shown<StandInPopup>(), nullptr);
  Settle(1);
  // Rated once: never again.
  eng::Prefs().DeleteKey("Rate_Dialog_9");
  StoredKeys::AppAlreadyRated.Set(1);
  WinAndNext(8, 9);
  EXPECT_EQ(Shown<StandInPopup>(), nullptr);
}

TEST_F(WinRoad, TheSeasonPassBadgeReceivesTheLevelsStarsOnlyWhileThePassNeedsThem) {
  const struct {
    const char* name;
    bool started;
    int added, needs;
    bool flies;
  } cases[] = {
      {"three stars for a running pass", true, 3, 50, true},
      {"no season", false, 3, 50, false},
      {"no stars added", true, 0, 50, false},
      {"a pass already full before the level", true, 3, 10, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events = test::FakeEvents{};
    events.seasonStarted = c.started;
    events.seasonProgress = 10 + c.added;
    events.seasonNeeds = c.needs;
    events.lastChanges = {2, 5, 5, 5, c.added};
    Enter(6, 6);
    WinPopup* win = Win();
    eng::GameObject* badge = win->seasonPassProgressButton.get();
    Settle(1.2);
    EXPECT_EQ(badge->activeSelf(), c.flies);
    if (c.flies) {
      Settle(1.2);
      Screenshot("win-season-pass.png");
      Settle(2);
      EXPECT_EQ(win->seasonPassProgressSlider->value(), 5);
      EXPECT_EQ(win->seasonPassCurrentProgress->text(), "5/5");
      EXPECT_FALSE(badge->activeSelf());
    }
    win->OnReplayButtonPressed();
    Settle(1.5);
  }
}

}  // namespace
