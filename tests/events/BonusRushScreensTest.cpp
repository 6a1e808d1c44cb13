// The bonus rush on screen: the scale's reward icon and badges, its timer texts, the bar's fill,
// the map's win sequence on a recorded timeline that ends in the commit's own state, the stage list
// with its row states and scroll, and the popups' screenshots.

#include <gtest/gtest.h>

#include "EventsFixture.h"
#include "engine/storage/Settings.h"
#include "events/BonusRushScreens.h"
#include "game/EconomyUi.h"
#include "game/MetaArt.h"
#include "game/Screens.h"

namespace {

using test::EventsFixture;

// Holds the steps shared by the bonus rush tests. Start comes first, because it creates the events
// and the rush that the other helpers use. SetRush then places the player on the ladder, and
// MapScale or Open builds the view that shows this state.
class RushScreens : public EventsFixture {
 protected:
  // The stored level equals the start level, so the rush is open to the player, and the first-time
  // key is marked as used so that the explanation does not come up. Both keys are written before
  // the events start, and the state is updated last, once the configuration is in place.
  void Start(std::vector<BonusRushStepConfiguration> ladder) {
    StoredKeys::SetNextLevel(13);
    StoredKeys::BonusRushFirstTime.Set(1);
    StartEvents([ladder](GameConfiguration& c) {
      c.BonusRushStartLevel = 13;
      c.BonusRushDuration = 3;
      c.BonusRushRestartDays = 2;
      c.BonusRushConfiguration = ladder;
    });
    rush->UpdateBonusRushState();
  }
  // The step is an index from 0, progress is the amount already inside that step, and earned is
  // the amount won but not yet added. An index equal to the ladder's size means that all steps are
  // filled.
  void SetRush(int step, int progress, int earned) {
    rush->CurrentStep.SetValue(step);
    rush->Progress.SetValue(progress);
    rush->EarnedProgress.SetValue(earned);
  }
  // Puts a fresh scale under the scene's canvas and runs one frame before handing it out. The
  // texts and the bar are not filled in here; tests that need them call SetupPanel afterwards.
  BonusRushScalePanel* MapScale() {
    eng::GameObject* go = engine.templates().Instantiate(screens::kBonusRushScale, scene->canvas.get());
    eng::RectTransform::Of(go)->SetAnchoredPosition({0, 600});
    engine.RunFrames(1);
    return go->GetComponent<BonusRushScalePanel>();
  }
  // Waits for the opening task before asking for its result, then runs 20 more frames so that the
  // popup has time to settle before it is read or captured.
  template <class T>
  T* Open(const std::string& name) {
    eng::Task<T*> t = scene->OpenPopupAsync<T>(name, true);
    WaitFor([&] { return t.IsCompleted(); });
    engine.RunFrames(20);
    return t.GetResult();
  }
  // An unset reference or an image without a sprite gives a readable name, so a comparison fails
  // with a message instead of following a null pointer.
  static std::string SpriteOf(const eng::Ref<eng::Image>& image) {
    return image && image->sprite() ? image->sprite()->name() : "<none>";
  }
  static BonusRushStepConfiguration Step(int amount, std::vector<RewardItem> rewards) {
    BonusRushStepConfiguration s;
    s.RequiredAmount = amount;
    s.Rewards = std::move(rewards);
    return s;
  }
};

TEST_F(RushScreens, TheRewardIconAndItsBadgeFollowTheStepsRewards) {
  Start({Step(5, {{DailyBonusType::Coins2, 100}}), Step(5, {{DailyBonusType::Coins1, 10}, {DailyBonusType::Bomb, 1}}),
         Step(5, {{DailyBonusType::ColorBombBonus, 2}}), Step(5, {{DailyBonusType::Cross, 3}}),
         Step(5, {{DailyBonusType::LineBonus, 1}})});
  BonusRushScalePanel* scale = MapScale();
  // A step with one coin reward shows the amount on the wide badge, one with any other single
  // reward tested here uses the round badge, and a step with several rewards shows a chest without
  // an amount. The sprite alone does not decide the badge: the third row has the coin sprite with
  // the round one.
  const struct {
    int step;
    std::string sprite;
    bool wide, round;
    std::string amount;
  } cases[] = {
      {0, economy_ui::kCoinSprite, true, false, "100"},
      {1, meta_art::kChest, false, false, ""},
      {2, economy_ui::kCoinSprite, false, true, "2"},
      {3, economy_ui::RewardSprite(RewardPopupItemType::Cross), false, true, "3"},
      {4, economy_ui::RewardSprite(RewardPopupItemType::LineBonus), false, true, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    scale->SetupRewardSprite(c.step);
    EXPECT_EQ(SpriteOf(scale->reward.rewardIcon), c.sprite);
    EXPECT_EQ(scale->reward.rewardAmountBack->activeSelf(), c.wide);
    EXPECT_EQ(scale->reward.roundRewardAmountBack->activeSelf(), c.round);
    // An amount is compared only when its badge is visible; the chest row expects no amount at
    // all.
    if (c.wide) {
      EXPECT_EQ(scale->reward.rewardAmountText->text(), c.amount);
    }
    if (c.round) {
      EXPECT_EQ(scale->reward.roundRewardAmountText->text(), c.amount);
    }
  }
  EXPECT_TRUE(BonusRushScalePanel::IsCoins(DailyBonusType::Coins6));
  EXPECT_FALSE(BonusRushScalePanel::IsCoins(DailyBonusType::ColorBombBonus));
}

TEST_F(RushScreens, TheTimerReadsDaysAndHoursByLanguageThenHoursAndMinutes) {
  using std::chrono::hours;
  using std::chrono::minutes;
  // 53 h 30 min is two days and five hours, and the minutes are dropped. Exactly 24 hours still
  // reads as hours and minutes, so the day form needs more than that. Minutes have two digits,
  // hours are not padded, a language without its own letters gets "d" and "h", and a time already
  // past reads 0:00.
  const struct {
    eng::TimeSpan left;
    const char* lang;
    const char* text;
  } cases[] = {
      {hours(53) + minutes(30), "en", "2d 5h"}, {hours(53) + minutes(30), "ru", "2д 5ч"},
      {hours(53) + minutes(30), "uk", "2д 5г"}, {hours(53) + minutes(30), "fr", "2d 5h"},
      {hours(24), "en", "24:00"},               {hours(23) + minutes(7), "en", "23:07"},
      {minutes(45), "en", "0:45"},              {-minutes(5), "en", "0:00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BonusRushScalePanel::TimerText(eng::TimeSpan(c.left), c.lang), c.text) << c.lang << " " << c.text;
  // On the scale, counting from the rush's start three days ago minus 2 h 5 min.
  Start({Step(5, {{DailyBonusType::Coins1, 5}})});
  // The rush lasts 3 days, or 72 hours. It began 69 h 55 min ago, which leaves 2 h 5 min.
  rush->SetBonusRushStartTime(Now() - eng::TimeSpan(hours(70) - minutes(5)));
  BonusRushScalePanel* scale = MapScale();
  engine.RunFrames(1);
  EXPECT_EQ(scale->timerText->text(), "2:05");
}

TEST_F(RushScreens, TheBarFillsEvenlyInOneSecondWithItsLabel) {
  Start({Step(10, {{DailyBonusType::Coins1, 5}})});
  BonusRushScalePanel* scale = MapScale();
  // Puts the bar at 3 of 10, the same place the animation below starts from.
  scale->UpdateSliderValues(10, 3, 0);
  std::vector<std::string> labels;
  eng::Task<void> fill = scale->ShowAnimatedScale(3, 10);
  int frames = 0;
  // The animation moves only while frames run, and the limit of 200 ends the loop even if the task
  // never completes.
  while (!fill.IsCompleted() && frames < 200) {
    engine.RunFrames(1);
    ++frames;
    // Adds a label only when it differs from the last one. Going from 3 to 10 shows eight whole
    // values, so a skipped or repeated value would change the count.
    if (labels.empty() || labels.back() != scale->progressText->text()) labels.push_back(scale->progressText->text());
  }
  EXPECT_EQ(labels.front(), "3/10");
  EXPECT_EQ(labels.back(), "10/10");
  EXPECT_EQ(labels.size(), 8u) << "every whole value once";
  EXPECT_NEAR(frames, 60, 2) << "one second";
  EXPECT_FLOAT_EQ(scale->progressSlider->value(), 10);
}

TEST_F(RushScreens, TheMapsWinSequenceFliesInFillsStepByStepAndEndsInTheCommitsState) {
  Start({Step(5, {{DailyBonusType::Coins1, 50}}), Step(10, {{DailyBonusType::Bomb, 1}}), Step(15, {{DailyBonusType::Coins2, 150}})});
  SetRush(0, 3, 14);  // fills step 1 (2), step 2 (10), and 2 into step 3
  const std::vector<BonusRushFill> fills = BonusRushFills(rush->Steps(), 0, 3, 14);
  // Each entry holds the step, the amount it starts from, the amount it reaches and whether that
  // fills it. Of the 14 earned, 2 complete the first step (3 to 5), 10 fill the second, and the
  // remaining 2 start the third.
  EXPECT_EQ(fills, (std::vector<BonusRushFill>{{0, 3, 5, true}, {1, 0, 10, true}, {2, 0, 2, false}}));
  // The commit's own answer for the same state, for comparison after the sequence.
  const std::vector<RewardItem> committed = rush->RewardsOfCommit();
  BonusRushScalePanel* scale = MapScale();
  scale->SetupPanel();
  // Taken before the grant, so that the checks at the end do not depend on what the player started
  // with.
  const int coins = StoredKeys::Coins();
  const int bombs = manager->GetBoosterCount(BoosterType::Bomb);

  // A moment in seconds since the sequence began, with either "fly", "landed" or the text the bar
  // showed then.
  struct Mark {
    double t;
    std::string label;
  };
  std::vector<Mark> timeline;
  const double t0 = engine.time().time();
  eng::Task<void> sequence = ILiveEvents::Get()->HandleBonusRush(scale->gameObject());
  bool flying = false;
  // Runs one frame at a time, so changes are timed to the frame, and gives up after 10 seconds of
  // engine time.
  while (!Shown<RewardPopup>() && engine.time().time() - t0 < 10) {
    engine.RunFrames(1);
    const double t = engine.time().time() - t0;
    // The icon's active state marks the flight: it appears when the earned amount takes off and
    // goes when it lands.
    if (scale->getBonusesIcon->activeSelf() != flying) {
      flying = !flying;
      timeline.push_back({t, flying ? "fly" : "landed"});
      if (flying) {
        EXPECT_EQ(scale->earnedAmountText->text(), "14");
      }
    }
    // Bar texts count only after the landing, so that whatever the scale showed before or during
    // the flight stays out of the timeline.
    if (timeline.empty() || timeline.back().label != scale->progressText->text())
      if (!flying && !timeline.empty()) timeline.push_back({t, scale->progressText->text()});
  }
  ASSERT_NE(Shown<RewardPopup>(), nullptr);
  // Gives the first moment a label was seen. A missing label is reported as a failure and yields
  // -1, so the remaining times are still checked.
  auto when = [&](const std::string& label) {
    for (const Mark& m : timeline)
      if (m.label == label) return m.t;
    ADD_FAILURE() << "never shown: " << label;
    return -1.0;
  };
  // The landing at 1.5 s starts the first fill and each of the three fills takes one second,
  // whatever its amount: they end at 2.5, 3.5 and 4.5 s. The texts 5/5 and 0/10 fall in the same
  // moment because the next step's bar replaces the full one without a pause.
  EXPECT_NEAR(when("fly"), 0.65, 0.05);
  EXPECT_NEAR(when("landed"), 1.5, 0.05);
  EXPECT_NEAR(when("5/5"), 2.5, 0.05);
  EXPECT_NEAR(when("0/10"), 2.5, 0.05) << "the next step's bar at once";
  EXPECT_NEAR(when("10/10"), 3.5, 0.05);
  EXPECT_NEAR(when("2/15"), 4.5, 0.05);
  Screenshot("bonus-rush-map-rewards.png");
  // The popup shows and grants what the commit grants, in one save with the commit.
  EXPECT_EQ(Shown<RewardPopup>()->items(), ToRewardPopupItems(committed));
  // Only the two filled steps pay out: 50 coins and one bomb. The third step holds 2 of 15, so its
  // 150 coins are not included.
  EXPECT_EQ(StoredKeys::Coins(), coins + 50);
  EXPECT_EQ(manager->GetBoosterCount(BoosterType::Bomb), bombs + 1);
  EXPECT_EQ(rush->CurrentStep.Value(), 2);
  EXPECT_EQ(rush->Progress.Value(), 2);
  EXPECT_EQ(rush->EarnedProgress.Value(), 0);
  // Reads the stored value as well as the live one; the default of -1 would show that nothing had
  // been written.
  EXPECT_EQ(eng::Prefs().GetInt("BonusRush_StepProgress", -1), 2);
  // The sequence waits for the popup to close, so its task is checked only after this.
  CloseRewardPopup();
  EXPECT_TRUE(sequence.IsCompleted());
}

TEST_F(RushScreens, AWinFillingNoStepAnimatesOnceAndPastTheLastStepTheBarStaysFull) {
  Start({Step(5, {{DailyBonusType::Coins1, 50}}), Step(10, {{DailyBonusType::Bomb, 1}})});
  // 4 + 3 = 7 stays below the 10 needed, so there is a single fill and nothing is completed.
  EXPECT_EQ(BonusRushFills(rush->Steps(), 1, 4, 3), (std::vector<BonusRushFill>{{1, 4, 7, false}}));
  // The last step takes the 6 it still needs, and the other 24 have no step to go to.
  EXPECT_EQ(BonusRushFills(rush->Steps(), 1, 4, 30), (std::vector<BonusRushFill>{{1, 4, 10, true}}));
  // Index 2 is past the end of a ladder of two steps, so there is nothing to fill.
  EXPECT_TRUE(BonusRushFills(rush->Steps(), 2, 0, 30).empty());
  SetRush(1, 4, 30);
  BonusRushScalePanel* scale = MapScale();
  scale->SetupPanel();
  eng::Task<void> sequence = ILiveEvents::Get()->HandleBonusRush(scale->gameObject());
  ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() != nullptr; }));
  EXPECT_EQ(scale->progressText->text(), "10/10");
  EXPECT_EQ(rush->CurrentStep.Value(), 2);
  CloseRewardPopup();
  // The current step now lies past the ladder, so the panel has no step to take numbers from and
  // must keep its text.
  scale->SetupPanel();
  EXPECT_EQ(scale->progressText->text(), "10/10") << "every step filled: the bar is left as it is";
}

TEST_F(RushScreens, TheStageListMarksFilledCurrentAndLockedStepsAndScrollsToTheCurrentOne) {
  std::vector<BonusRushStepConfiguration> ladder;
  // The required amounts run from 5 to 14 and differ for each step, so the panel's text shows
  // which step it was set up from.
  for (int i = 0; i < 10; ++i) ladder.push_back(Step(5 + i, {{i % 2 ? DailyBonusType::Bomb : DailyBonusType::Coins1, 10 + i}}));
  Start(ladder);
  // The first pass has no completed steps. The second has all three states: 0 to 3 completed, 4
  // current, 5 to 9 locked.
  for (int current : {0, 4}) {
    SCOPED_TRACE(current);
    SetRush(current, 2, 0);
    auto* list = Open<BonusRushRewardsPopup>("Popups/BonusRushRewardsPopup");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->_stages.size(), 10u);
    // The row that the others are modelled on stays hidden and is not one of the ten stages.
    EXPECT_FALSE(list->rewardStageTemplate->gameObject()->activeSelf());
    EXPECT_EQ(eng::RectTransform::Of(list->content.get())->anchoredPosition().y, current == 0 ? 0.f : 700.f);
    for (int k = 0; k < 10; ++k) {
      BonusRushRewardStage* row = list->_stages[static_cast<size_t>(k)].get();
      const int step = 9 - k;  // the highest step on top
      // Steps count from 0 in the code and from 1 on the screen.
      EXPECT_EQ(row->stageNumberText->text(), std::to_string(step + 1));
      EXPECT_EQ(row->activeStageNumber->activeSelf(), step == current);
      EXPECT_EQ(row->completedStageNumber->activeSelf(), step < current);
      EXPECT_EQ(row->lockedStageNumber->activeSelf(), step > current);
      EXPECT_EQ(row->lockIcon->activeSelf(), step > current);
      EXPECT_EQ(row->stageCompletedIcon->activeSelf(), step < current);
      // Completed rows show their check icon in place of the reward; the current and the locked
      // ones still show what can be won.
      EXPECT_EQ(row->reward.rewardIcon->gameObject()->activeSelf(), step >= current);
      // The first step is the bottom row and has no row below it to connect to.
      EXPECT_EQ(row->connector->activeSelf(), step != 0);
    }
    EXPECT_EQ(list->bonusRushPanel->progressText->text(), "2/" + std::to_string(5 + current));
    Screenshot("bonus-rush-stages-" + std::to_string(current) + ".png");
    // The popup gets 40 frames to go away, so that the next pass opens a new one for its own step.
    list->Close();
    engine.RunFrames(40);
  }
}

TEST_F(RushScreens, TheExplanationShowsOnceFromTheMapsStepAndItsScaleShowsTheStep) {
  Start({Step(5, {{DailyBonusType::Coins1, 50}})});
  // Has to come after Start, which marks the explanation as already seen.
  StoredKeys::BonusRushFirstTime.Set(0);
  SetRush(0, 3, 0);
  // Nothing has been earned and no scale is passed in, so this step of the map has only the
  // explanation to show.
  eng::Task<void> step = ILiveEvents::Get()->HandleBonusRush(nullptr);
  ASSERT_TRUE(WaitFor([&] { return Shown<BonusRushPopup>() != nullptr; }));
  engine.RunFrames(20);
  EXPECT_EQ(Shown<BonusRushPopup>()->bonusRushPanel->progressText->text(), "3/5");
  Screenshot("bonus-rush-popup.png");
  Shown<BonusRushPopup>()->Close();
  // The map's step ends only after the popup is closed; by then the first-time offer is used up
  // and will not come again.
  ASSERT_TRUE(WaitFor([&] { return step.IsCompleted(); }));
  EXPECT_FALSE(rush->IsBonusRushFirstTimeAvailable());
  // The map's own scale.
  BonusRushScalePanel* scale = MapScale();
  scale->SetupPanel();
  engine.RunFrames(2);
  Screenshot("bonus-rush-map-scale.png");
  // Tapping it opens the stage list.
  test::InjectClickOn(engine, scale->gameObject());
  ASSERT_TRUE(WaitFor([&] { return Shown<BonusRushRewardsPopup>() != nullptr; }));
}

}  // namespace
