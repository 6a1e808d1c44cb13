// The feature tutorials of the level-start popup and the level map, on stand-ins of those screens'
// elements handed over through the screens' seams.

#include "TutorialFixture.h"
#include "flow/LevelList.h"
#include "flow/StartLevelPopup.h"
#include "framework/AnimatedButton.h"
#include "game/RewardedAds.h"
#include "game/Screens.h"
#include "tutorials/FeatureTutorials.h"

namespace test {
namespace {

// The live events with the season's free rewards claimed or not.
struct SeasonEvents : FakeEvents {
  bool freeRewards = false;
  bool ReceivedFreeSeasonRewards() const override { return freeRewards; }
};

// A popup that stands in for the open season-pass popup, noting that its tutorial ran.
struct StandInSeasonPassPopup : eng::Component, ISeasonPassPopup {
  int runs = 0;
  eng::Task<void> RunTutorial() override {
    ++runs;
    co_return;
  }
};

class FeatureTutorialsTest : public TutorialFlow {
 protected:
  FeatureTutorialsTest() {
    // The registry gets the address of a member, so the destructor has to take it out again before
    // `season` is destroyed.
    ILiveEvents::Register(&season);
    EditConfig([](GameConfiguration& c) {
      c.bonusesTutorialLevel = 7;
      c.winStreakStartLevel = 10;
      for (BonusType t : {BonusType::Line, BonusType::Bomb, BonusType::ColorBomb}) c.ingameBonusAmount[t] = 3;
      c.boosterStartLevel[BoosterType::ColorBomb] = 12;
      c.UserProfileStartLevel = 3;
      c.rewardedAdsTutorialStartLevel = 5;
      c.allBoostersAvailableLevel = 8;
      c.moneyBoxStartLevel = 12;
    });
    canvas = ui::Canvas("ScreenCanvas", nullptr, 20);
  }
  ~FeatureTutorialsTest() override { ILiveEvents::Unregister(&season); }

  // A level-start popup with its bonus group, colour-bomb bonus, streak strip and info button.
  eng::GameObject* OpenLevelStartPopup() {
    eng::GameObject* popup = ui::Element("LevelStartPopup", canvas, {900, 1200});
    LevelStartTutorialParts parts;
    parts.popup = popup;
    parts.bonusesPanel = ui::Element("Bonuses", popup, {700, 220}, {0, -300});
    parts.colorBombBonus = ui::Element("ColorBombBonus", parts.bonusesPanel, {200, 200}, {250, 0});
    parts.winStreakPanel = ui::Element("WinStreak", popup, {700, 160}, {0, 100});
    // Replaced at each opening: the pointer refers to the latest popup's button and must not be
    // used once that popup is destroyed.
    infoButton = ui::Button("Info", parts.winStreakPanel, "i", {120, 120}, {300, 0}, [this] { ++infoClicks; });
    parts.winStreakInfoButton = infoButton->gameObject();
    // Stands in for the popup's own refresh of the counts, so a test can tell how often the
    // tutorial asked for one.
    parts.updateBonusesCount = [this] { ++countRefreshes; };
    // Attached last, since the call takes the finished set of parts; the frame after it lets the
    // tutorials act before a test looks at them.
    screens::AttachLevelStartTutorials(parts);
    engine.RunFrames(1);
    return popup;
  }
  // Lifted means a canvas of its own that overrides sorting on the UI layer at order 1. A missing
  // object or canvas counts as not lifted, so the same check serves after a tutorial has put the
  // element back.
  static bool Lifted(eng::GameObject* go) {
    auto* c = go ? go->GetComponent<eng::Canvas>() : nullptr;
    return c && c->overrideSorting && c->sortingLayerName == "UI" && c->sortingOrder == 1;
  }
  std::array<int, 3> Bonuses() {
    return {manager->GetBonusesCount(BonusType::Line), manager->GetBonusesCount(BonusType::Bomb),
            manager->GetBonusesCount(BonusType::ColorBomb)};
  }

  SeasonEvents season;
  eng::GameObject* canvas = nullptr;
  AnimatedButton* infoButton = nullptr;
  int infoClicks = 0, countRefreshes = 0;
};

TEST_F(FeatureTutorialsTest, TheBonusesTutorialTopsUpOnceAndShowsTheColourBombOnlyPastItsStartLevel) {
  for (BonusType t : {BonusType::Line, BonusType::Bomb, BonusType::ColorBomb}) manager->SetBonusCount(t, 0);
  manager->SetBonusCount(BonusType::Bomb, 2);
  manager->SetBonusCount(BonusType::ColorBomb, 5);
  StoredKeys::SetNextLevel(6);
  eng::GameObject* early = OpenLevelStartPopup();
  EXPECT_EQ(early->GetComponent<BonusesTutorial>()->panel->activeSelf(), false) << "below its level";
  eng::GameObject::Destroy(early);

  StoredKeys::SetNextLevel(7);
  eng::GameObject* popup = OpenLevelStartPopup();
  auto* t = popup->GetComponent<BonusesTutorial>();
  // The stocks were 0, 2 and 5. The top-up fills the first two up to the configured 3 and leaves
  // the 5 alone: it sets a minimum and takes nothing away.
  EXPECT_EQ(Bonuses(), (std::array<int, 3>{3, 3, 5}));
  // Counted over both openings, so the one below the start level asked for no refresh.
  EXPECT_EQ(countRefreshes, 1);
  EXPECT_TRUE(t->panel->activeSelf() && t->textLabelStep1->activeSelf());
  EXPECT_TRUE(Lifted(t->_bonusesPanel.get()));
  // Closed within the first 5 s: nothing stored, and the next opening gives no second stock.
  Settle(2);
  eng::GameObject::Destroy(popup);
  engine.RunFrames(1);
  EXPECT_FALSE(BonusesTutorial::IsTutorialCompleted());
  // Emptied again so that a second top-up would show. The counts staying at 0 proves that the gift
  // is remembered apart from the tutorial's completion.
  for (BonusType b : {BonusType::Line, BonusType::Bomb, BonusType::ColorBomb}) manager->SetBonusCount(b, 0);
  popup = OpenLevelStartPopup();
  t = popup->GetComponent<BonusesTutorial>();
  EXPECT_EQ(Bonuses(), (std::array<int, 3>{0, 0, 0}));
  EXPECT_TRUE(t->panel->activeSelf()) << "the tutorial itself shows again";
  Settle(5.1);
  EXPECT_FALSE(t->textLabelStep1->activeSelf());
  EXPECT_FALSE(t->textLabelStep2->activeSelf()) << "level 7 is not past the colour bomb's start level 12";
  EXPECT_FALSE(Lifted(t->_bonusesPanel.get()));
  EXPECT_TRUE(BonusesTutorial::IsTutorialCompleted());
  eng::GameObject::Destroy(popup);

  // Past the colour bomb's start level the second text shows over the lifted colour-bomb bonus.
  eng::Prefs().DeleteKey(BonusesTutorial::kKey);
  // 13 is the first level past the colour bomb's start level of 12; the key deleted above makes
  // the tutorial due again.
  StoredKeys::SetNextLevel(13);
  popup = OpenLevelStartPopup();
  t = popup->GetComponent<BonusesTutorial>();
  Settle(5.1);
  EXPECT_TRUE(t->textLabelStep2->activeSelf());
  EXPECT_TRUE(Lifted(t->_colorBomb.get()));
  // Together 10.1 s since the opening, past the 5 s of each of the two texts.
  Settle(5);
  EXPECT_FALSE(t->panel->activeSelf());
  EXPECT_FALSE(Lifted(t->_colorBomb.get()));
  EXPECT_TRUE(BonusesTutorial::IsTutorialCompleted());
}

TEST_F(FeatureTutorialsTest, TheWinStreakTutorialWaitsForTheInfoButtonOnceTheBonusesAreDone) {
  // At level 10 both tutorials have reached their start level, and the bonuses one takes the first
  // opening.
  StoredKeys::SetNextLevel(10);
  eng::GameObject* first = OpenLevelStartPopup();
  auto* streak = first->GetComponent<WinStreakTutorial>();
  EXPECT_FALSE(streak->panel->activeSelf()) << "not in the opening that shows the bonuses";
  eng::GameObject::Destroy(first);
  BonusesTutorial::SetTutorialCompleted();
  StoredKeys::SetNextLevel(10);
  eng::GameObject* popup = OpenLevelStartPopup();
  streak = popup->GetComponent<WinStreakTutorial>();
  ASSERT_TRUE(streak->panel->activeSelf());
  EXPECT_TRUE(streak->tutorialArrow->activeSelf());
  EXPECT_TRUE(Lifted(streak->_winStreakPanel.get()));
  // The button has a raycaster while the tutorial waits; it is gone again after the click, below.
  EXPECT_NE(infoButton->GetComponent<eng::GraphicRaycaster>(), nullptr);
  Settle(30);
  EXPECT_TRUE(streak->panel->activeSelf()) << "no time limit";
  // The click goes through the input system and not straight to a handler, so it also proves that
  // the lifted button can be hit.
  InjectClickOn(engine, infoButton->gameObject());
  engine.RunFrames(5);
  EXPECT_EQ(infoClicks, 1) << "the click also runs the button's own action";
  EXPECT_FALSE(streak->panel->activeSelf());
  EXPECT_FALSE(Lifted(streak->_winStreakPanel.get()));
  EXPECT_EQ(infoButton->GetComponent<eng::GraphicRaycaster>(), nullptr);
  EXPECT_TRUE(WinStreakTutorial::IsTutorialCompleted());
}

TEST_F(FeatureTutorialsTest, TheRewardedAdRulesHoldInTheirLevelWindowOnlyAndFireOnceEach) {
  // Rule 1 needs a level inside the window, rule 2 also a booster that has run out. With the
  // fixture's levels the window lies past the ads' start level 5 and ends before 11, one less than
  // the money box's 12. At 9 with no bombs both rules hold; at 10 with one bomb just the first
  // does.
  const struct {
    int next;
    int bombs;
    bool rule1, rule2;
  } cases[] = {{5, 0, false, false}, {6, 1, true, false}, {9, 0, true, true},
               {10, 1, true, false}, {11, 0, false, false} /* money box start - 1 */};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.next);
    StoredKeys::SetNextLevel(c.next);
    manager->SetBoosterCount(BoosterType::Bomb, c.bombs);
    manager->SetBoosterCount(BoosterType::Lollipop, 1);
    manager->SetBoosterCount(BoosterType::ColorBomb, 1);
    EXPECT_EQ(RewardedAdTutorial::ShouldShowRewardedAdTutorial(), c.rule1);
    EXPECT_EQ(RewardedAdTutorial::ShouldShowRewardedAdTutorialIfNoBoosters(), c.rule2);
  }
  // At the daily maximum no video is left, which blocks rule 1 at level 9, where it held in the
  // table above.
  RewardedAdsSystem::SetRewardedAdsCount(RewardedAdsSystem::countPerDay);
  StoredKeys::SetNextLevel(9);
  EXPECT_FALSE(RewardedAdTutorial::ShouldShowRewardedAdTutorial()) << "no video left today";
  RewardedAdsSystem::SetRewardedAdsCount(0);

  // Both rules hold: one run, for rule 1, ended by the widget's tap and the video popup's close.
  LevelMapTutorialParts parts;
  // Level 9 and the last case's empty bomb stock are still in place, which is why both rules hold
  // here.
  parts.map = ui::Element("Map", canvas, {1080, 1920});
  parts.rewardedAdButton = ui::Button("Video", parts.map, "", {200, 200}, {300, 600}, nullptr)->gameObject();
  screens::AttachLevelMapTutorials(parts);
  auto* map = parts.map->GetComponent<LevelMapFeatureTutorials>();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(screens::Find<ILevelMapTutorials>(), map);
  RewardedAdTutorial* ad = map->rewardedAd.get();
  auto check = map->CheckRewardedAdTutorial();
  engine.RunFrames(2);
  EXPECT_TRUE(ad->isTutorialActive);
  EXPECT_TRUE(Lifted(parts.rewardedAdButton));
  // Ending the tutorial drops the button at once, but the run stays open until ClearActive reports
  // that the popup has closed.
  ad->EndTutorial();
  EXPECT_FALSE(Lifted(parts.rewardedAdButton));
  Settle(3);
  EXPECT_FALSE(check.IsCompleted()) << "the chain waits until the video popup has closed";
  ad->ClearActive();
  engine.RunFrames(2);
  EXPECT_TRUE(check.IsCompleted());
  // The two rules are remembered under separate keys, so rule 1 firing does not use up rule 2.
  EXPECT_TRUE(eng::Prefs().HasKey(RewardedAdTutorial::kOnStartAfterKey));
  EXPECT_FALSE(eng::Prefs().HasKey(RewardedAdTutorial::kHasNotBoosterKey));
  EXPECT_TRUE(RewardedAdTutorial::ShouldShowRewardedAdTutorialIfNoBoosters()) << "rule 2 can fire later";

  // No rule: the check is left for a later showing of the map.
  StoredKeys::SetNextLevel(3);
  // Set beforehand to show that a check which finds no rule clears it.
  map->SetRewardedAdTutorialShownInCurrentSession(true);
  auto none = map->CheckRewardedAdTutorial();
  EXPECT_TRUE(none.IsCompleted());
  EXPECT_FALSE(map->RewardedAdTutorialShownInCurrentSession());
}

TEST_F(FeatureTutorialsTest, TheMapPointsAtTheSeasonPassAndTheProfileAtTheirTimes) {
  LevelMapTutorialParts parts;
  parts.map = ui::Element("Map", canvas, {1080, 1920});
  int passClicks = 0;
  parts.seasonPassButton =
      ui::Button("Pass", parts.map, "", {200, 200}, {-300, 600}, [&] { ++passClicks; })->gameObject();
  parts.profileButton = ui::Button("Profile", parts.map, "", {200, 200}, {300, 700}, nullptr)->gameObject();
  screens::AttachLevelMapTutorials(parts);
  auto* map = parts.map->GetComponent<LevelMapFeatureTutorials>();

  // A season whose free reward was claimed before the tutorial came: done without showing anything.
  season.seasonStarted = true;
  season.freeRewards = true;
  EXPECT_TRUE(map->StartSeasonPassTutorial().IsCompleted());
  EXPECT_TRUE(SeasonPassTutorial::IsTutorialCompleted());
  EXPECT_FALSE(Lifted(parts.seasonPassButton));

  // Otherwise it lifts the button until its click, then hands over to the season-pass popup.
  eng::Prefs().SetInt(SeasonPassTutorial::kKey, 0);
  season.freeRewards = false;
  auto pass = map->StartSeasonPassTutorial();
  engine.RunFrames(1);
  EXPECT_TRUE(Lifted(parts.seasonPassButton));
  EXPECT_TRUE(map->seasonPass->panel->activeSelf());
  // Created before the click, so that the tutorial finds a popup to hand over to.
  auto* popup = ui::Element("SeasonPassPopup", canvas, {10, 10})->AddComponent<StandInSeasonPassPopup>();
  InjectClickOn(engine, parts.seasonPassButton);
  engine.RunFrames(3);
  EXPECT_EQ(passClicks, 1);
  EXPECT_FALSE(Lifted(parts.seasonPassButton));
  Settle(1.1);
  EXPECT_TRUE(pass.IsCompleted());
  EXPECT_EQ(popup->runs, 1);

  // The profile: not while "next_level" equals its start level, nor over the season-pass popup.
  StoredKeys::SetNextLevel(3);
  EXPECT_TRUE(map->StartUserProfileTutorial().IsCompleted());
  StoredKeys::SetNextLevel(4);
  EXPECT_TRUE(map->StartUserProfileTutorial().IsCompleted()) << "the season-pass popup is open";
  eng::GameObject::Destroy(popup->gameObject());
  engine.RunFrames(1);
  auto profile = map->StartUserProfileTutorial();
  // No frame has run yet: the button goes up within the start call itself.
  EXPECT_TRUE(Lifted(parts.profileButton));
  // The profile tutorial takes about 4 s: not stored at 3.9, stored at 4.1.
  Settle(3.9);
  EXPECT_FALSE(UserProfileTutorial::IsTutorialCompleted());
  Settle(0.2);
  EXPECT_TRUE(profile.IsCompleted());
  EXPECT_TRUE(UserProfileTutorial::IsTutorialCompleted());
  EXPECT_FALSE(Lifted(parts.profileButton));
}

// Leaving the map (a level starts) ends a map tutorial that waits on it: the button goes down, the
// pointer hides, nothing is stored, and the next visit runs it again from the start.
TEST_F(FeatureTutorialsTest, LeavingTheMapEndsItsWaitingTutorialsAndTheyStayDue) {
  LevelMapTutorialParts parts;
  parts.map = ui::Element("Map", canvas, {1080, 1920});
  parts.seasonPassButton = ui::Button("Pass", parts.map, "", {200, 200}, {-300, 600}, nullptr)->gameObject();
  parts.profileButton = ui::Button("Profile", parts.map, "", {200, 200}, {300, 700}, nullptr)->gameObject();
  screens::AttachLevelMapTutorials(parts);
  auto* map = parts.map->GetComponent<LevelMapFeatureTutorials>();
  // The free reward is unclaimed by default; a claimed one would complete the tutorial at once and
  // leave nothing to interrupt.
  season.seasonStarted = true;
  // One past the profile's start level of 3, as the equal level is not due.
  StoredKeys::SetNextLevel(4);

  const struct {
    const char* name;
    // A function and not a task, because each case starts its tutorial twice.
    std::function<eng::Task<void>()> start;
    eng::GameObject* button;
    eng::GameObject* panel;
    bool (*completed)();
  } cases[] = {
      {"season pass", [&] { return map->StartSeasonPassTutorial(); }, parts.seasonPassButton,
       map->seasonPass->panel.get(), &SeasonPassTutorial::IsTutorialCompleted},
      {"profile", [&] { return map->StartUserProfileTutorial(); }, parts.profileButton, map->userProfile->panel.get(),
       &UserProfileTutorial::IsTutorialCompleted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = c.start();
    engine.RunFrames(1);
    ASSERT_TRUE(Lifted(c.button));
    // Hiding the map stands for leaving it; the frames after it let the waiting run notice and
    // end.
    parts.map->SetActive(false);
    engine.RunFrames(2);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FALSE(Lifted(c.button));
    EXPECT_FALSE(c.panel->activeSelf());
    EXPECT_FALSE(c.completed());
    parts.map->SetActive(true);
    auto again = c.start();
    engine.RunFrames(1);
    EXPECT_TRUE(Lifted(c.button)) << "due again on the next visit";
    // Ends the second run as well, and the map is then brought back, so the next case starts with
    // nothing lifted.
    parts.map->SetActive(false);
    engine.RunFrames(2);
    parts.map->SetActive(true);
  }
}

}  // namespace
}  // namespace test


namespace test {
namespace {

TEST_F(TutorialFlow, TheLevelStartPopupShowsItsBonusesTutorialAtItsLevel) {
  // Reads the level from the game's configuration: this test runs on the plain base fixture,
  // without the levels set above.
  StoredKeys::SetNextLevel(manager->gameConfig().bonusesTutorialLevel);
  LevelList* list = engine.scenes().FindObjectOfType<LevelList>(true);
  ASSERT_NE(list, nullptr);
  // Brings the buttons in line with the level just stored before one of them is pressed.
  list->UpdateLevelButtons();
  for (const auto& b : list->buttons)
    if (b && b->numLevel == manager->gameConfig().bonusesTutorialLevel) b->OnButtonPressed();
  ASSERT_TRUE(WaitFor([&] { return LevelFlow::Shown<StartLevelPopup>() != nullptr; }, 120));
  engine.RunFrames(3);
  auto* t = LevelFlow::Shown<StartLevelPopup>()->GetComponent<BonusesTutorial>();
  ASSERT_NE(t, nullptr);
  // Stricter than activeSelf: the panel's parents must be active too, as the real popup encloses
  // it.
  EXPECT_TRUE(t->panel->activeInHierarchy());
  EXPECT_TRUE(t->_bonusesCanvas.lifted());
  Screenshot("level-start-bonuses.png");
}

}  // namespace
}  // namespace test
