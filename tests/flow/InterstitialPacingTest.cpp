// When an interstitial follows the end of a level (after a win, before the replay of a lost level),
// what the rules keep in the stored settings, and how the popups wait for the advertisement.

#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "flow/InterstitialPacing.h"

namespace {

using test::LevelFlow;

// The constructor's limits are small enough for the level literals in the tests to fall on both
// sides of them: start level 5, gap 2, every-level limit 30. Tests that need other limits edit the
// configuration again.
class Pacing : public LevelFlow {
 protected:
  Pacing() {
    EditConfig([](GameConfiguration& g) {
      g.interstitialAdStartLevelAndroid = 5;
      g.interstitialAdGap = 2;
      g.interstitialEveryLevel = 30;
    });
  }
  bool AfterWin(int level, bool disableAds = false) {
    return pacing::InterstitialAfterWin(level, disableAds, manager->gameConfig());
  }
  // Reads the stored setting itself, so the tests check what is kept between levels.
  int Counter() { return StoredKeys::InterstitialSkippedLevels.Get(); }
};

TEST_F(Pacing, AfterAWinTheSkipCounterSpacesThemUpToTheLevelLimitAndTwoOfThreeWinsGetOneAbove) {
  // The rows share one stored counter and depend on their order. Wins on levels 2 to 5 raise it
  // from 1 to 4, level 6 shows and puts it back to 1, levels 7 and 8 raise it to 3 and level 9
  // shows again. Above 30 the counter stays at 1 and the level decides: 33 and 36, the multiples
  // of three, get none.
  const struct {
    int level;
    bool shows;
    int counter;
  } wins[] = {{2, false, 1}, {3, false, 2}, {4, false, 3}, {5, false, 4}, {6, true, 1},   {7, false, 2},
              {8, false, 3}, {9, true, 1},  {31, true, 1}, {32, true, 1}, {33, false, 1}, {34, true, 1},
              {35, true, 1}, {36, false, 1}};
  for (const auto& w : wins) {
    EXPECT_EQ(AfterWin(w.level), w.shows) << "level " << w.level;
    EXPECT_EQ(Counter(), w.counter) << "level " << w.level;
  }
  // A counter lost above the start level shows one at once.
  StoredKeys::InterstitialSkippedLevels.Delete();
  // In the table level 8 got nothing at a counter of 2, so the show here comes from the deleted
  // setting.
  EXPECT_TRUE(AfterWin(8));
  EXPECT_EQ(Counter(), 1);
}

TEST_F(Pacing, NothingIsShownOrCountedWhileAdsAreOffOrSomethingElseComesFirst) {
  const int last = manager->gameConfig().levelsCount;
  const struct {
    const char* name;
    std::function<void(test::FakeEvents&, test::FakeTutorials&)> setUp;
    bool disableAds;
  } cases[] = {
      {"the rating prompt or the profile tutorial", [](auto&, auto&) {}, true},
      {"ads-free mode", [](auto&, auto&) { StoredKeys::AdsFreeMode.Set(1); }, false},
      {"interstitials bought off", [](auto&, auto&) { StoredKeys::DisableAd.Set(1); }, false},
      {"the premium pass", [](auto& e, auto&) { e.passActivated = true; }, false},
      {"a tutorial due on the next level", [](auto&, auto& t) { t.due = true; }, false},
      {"the stars league", [last](auto&, auto&) {
         StoredKeys::SetNextLevel(last + 1);
         for (int level = 1; level <= last; ++level) StoredKeys::SetLevelStars(level, 1);
       }, false},
  };
  // Each round first puts back what an earlier case may have changed, then lets its own setUp
  // block the interstitial; setUp has to come last or the resets would undo it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoredKeys::AdsFreeMode.Set(0);
    StoredKeys::DisableAd.Set(0);
    StoredKeys::SetNextLevel(9);
    events = test::FakeEvents{};
    tutorials.due = false;
    // With a counter of 4 the previous test showed one on its next win, so an advertisement is due
    // here and only the case's own condition can hold it back.
    StoredKeys::InterstitialSkippedLevels.Set(4);
    c.setUp(events, tutorials);
    EXPECT_FALSE(AfterWin(9, c.disableAds));
    // Level 31 is above the limit, where the counter does not decide, so both rules are checked
    // against the same condition.
    EXPECT_FALSE(AfterWin(31, c.disableAds));
    EXPECT_EQ(Counter(), 4);
  }
}

TEST_F(Pacing, BeforeAReplayOnlyAnOddLevelAboveTheLimitGetsOneAndNotTwiceInARow) {
  // ReplayAdLevel carries over from row to row: 33 shows and is stored, 33 again is refused, and
  // 35 differs from the stored level and shows.
  const struct {
    const char* name;
    int level;
    bool canShowAd;
    bool adsFree;
    bool shows;
  } cases[] = {
      {"an odd level above the limit", 33, true, false, true},
      {"the same level right after", 33, true, false, false},
      {"another odd level", 35, true, false, true},
      {"an even level", 34, true, false, false},
      {"a level up to the limit", 29, true, false, false},
      {"the last load failed", 37, false, false, false},
      {"ads-free mode", 39, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoredKeys::AdsFreeMode.Set(c.adsFree ? 1 : 0);
    // The advertising start-up follows the service's last word on loading.
    eng::Ads& service = eng::Services::Get().ads();
    if (c.canShowAd)
      service.interstitialReady.OnNext({});
    else
      service.interstitialLoadFailed.OnNext({});
    const int before = StoredKeys::ReplayAdLevel.Get();
    EXPECT_EQ(pacing::InterstitialBeforeReplay(c.level, manager->gameConfig()), c.shows);
    // A refusal must leave the stored level alone, so after 35 has shown, the rows for 34, 29, 37
    // and 39 still find 35.
    EXPECT_EQ(StoredKeys::ReplayAdLevel.Get(), c.shows ? c.level : before);
  }
}

// The win popup's road waits for the advertisement only so long.
TEST_F(Pacing, TheRoadToTheNextLevelWaitsForALoadFiveSecondsAndForTheShowUntilItIsOnScreen) {
  // With the start level at 1 and the counter set to 0 before each round, the road after each win
  // is held up by an interstitial.
  EditConfig([](GameConfiguration& g) { g.interstitialAdStartLevelAndroid = 1; });
  StoredKeys::UserProfileTutorialCompleted.Set(1);
  const struct {
    const char* name;
    bool answerLoad, answerShow;
    double bound;  // how long the road waits without an answer
  } cases[] = {
      {"a network that loads and shows", true, true, 0},
      {"a load that never answers", false, false, pacing::kLoadWaitSeconds},
      {"a show that never answers", true, false, pacing::kShowWaitSeconds},
  };
  int level = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoredKeys::InterstitialSkippedLevels.Set(0);
    Enter(level, level);
    WinPopup* win = Win();
    const int shows = InterstitialShows();
    win->NextLevel();
    engine.RunFrames(3);
    EXPECT_FALSE(Onward(level + 1));
    if (c.answerLoad) {
      AnswerInterstitial(eng::AdAnswer::Kind::Loaded);
      engine.RunFrames(3);
      // The load answer must lead to exactly one request to show, and a load alone does not let
      // the road go on.
      EXPECT_EQ(InterstitialShows(), shows + 1);
      EXPECT_FALSE(Onward(level + 1));
    }
    if (c.answerShow) {
      AnswerInterstitial(eng::AdAnswer::Kind::Shown);
    } else {
      // Stops just short of the bound, for example at 4.7 seconds for a bound of 5, to prove the
      // road is still waiting; the 60 frames below then cover the rest.
      engine.RunSeconds(c.bound - 0.3);
      EXPECT_FALSE(Onward(level + 1)) << "went on too early";
    }
    EXPECT_TRUE(WaitFor([&] { return Onward(level + 1); }, 60));
    // Closed is sent only after the road has gone on, which shows that being on screen is enough.
    if (c.answerShow) AnswerInterstitial(eng::AdAnswer::Kind::Closed);
    EXPECT_TRUE(PlayFromStartPopup(level + 1));
    engine.RunFrames(3);
    ++level;
  }
}

TEST_F(Pacing, TheLosePopupReplaysOnceTheInterstitialIsOnScreenOrFailed) {
  // A limit of 2 puts levels 3 and 5 above it, and adding 2 at the end of a round keeps the level
  // odd, as a replay interstitial requires.
  EditConfig([](GameConfiguration& g) { g.interstitialEveryLevel = 2; });
  const struct {
    const char* name;
    eng::AdAnswer::Kind answer;
  } cases[] = {{"shown", eng::AdAnswer::Kind::Shown}, {"failed to show", eng::AdAnswer::Kind::ShowFailed}};
  int level = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(level, level);
    LosePopup* lose = Lose();
    lose->OnRepeatButtonPressed();
    engine.RunFrames(3);
    AnswerInterstitial(eng::AdAnswer::Kind::Loaded);  // the ready event asks for the show
    engine.RunFrames(3);
    // The repeat press alone starts nothing while the show is unanswered.
    EXPECT_FALSE(lose->actionStarted);
    AnswerInterstitial(c.answer);
    engine.RunFrames(3);
    EXPECT_TRUE(lose->actionStarted);
    Settle(2);
    EXPECT_TRUE(Game()->gameStarted && Board()->level->id == level);
    if (c.answer == eng::AdAnswer::Kind::Shown) AnswerInterstitial(eng::AdAnswer::Kind::Closed);
    engine.RunFrames(3);
    // Lost again at once: the replay comes without one.
    lose = Lose();
    // The level now equals the stored replay level, so no new show is requested. This holds after
    // a failed show too: the failed attempt also counts as this level's turn.
    const int shows = InterstitialShows();
    lose->OnRepeatButtonPressed();
    engine.RunFrames(3);
    EXPECT_TRUE(lose->actionStarted);
    EXPECT_EQ(InterstitialShows(), shows);
    Settle(2);
    level += 2;
  }
}

}  // namespace
