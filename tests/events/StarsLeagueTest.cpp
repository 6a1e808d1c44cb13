// The stars league: the stage drawn from the played levels that lack stars, its progress, the cups
// of a level brought to three stars, the stage's completion paying once, the empty stage, a new
// league when the game gains levels, the welcome popup once per league, and the screenshots.

#include <gtest/gtest.h>

#include "EventsFixture.h"
#include "engine/storage/Settings.h"
#include "events/StarsLeague.h"
#include "game/AlertPopup.h"
#include "game/Screens.h"

namespace {

using test::EventsFixture;

// Plays the league in a game whose 20 levels are all played, so a stage depends on the stars given
// to Start. Opening the popup does the work: it draws and stores a stage if there is none, counts
// the stars earned since the draw, gives cups for the selected level and later pays a completed
// stage. Tests therefore open the league once to fix the stage, change the stored stars as a win
// would, and open it again to see the effect. The manager carries the selected level from one
// popup to the next.
class StarsLeague : public EventsFixture {
 protected:
  // 20 levels, all played; the stars of levels 1 to 20 as given (3 for the rest).
  void Start(std::map<int, int> stars, int levelsCount = 20) {
    // One past level 20, so each of the 20 levels counts as played. The loop below always covers
    // 20 levels, whatever levelsCount says.
    StoredKeys::SetNextLevel(21);
    for (int n = 1; n <= 20; ++n) StoredKeys::SetLevelStars(n, stars.count(n) ? stars[n] : 3);
    StartEvents([levelsCount](GameConfiguration& c) {
      c.levelsCount = levelsCount;
      c.StarsLeagueItems = {{DailyBonusType::Coins1, 100}, {DailyBonusType::Bomb, 1}};
      c.StarsLeagueCupsDefault = 5;
    });
  }
  // The result can be read only once the task is complete, hence the wait. The 20 frames after it
  // let the popup open but are too few for a stage's rewards to show, so a test can still close it
  // before payment.
  StarsLeaguePopup* OpenLeague() {
    eng::Task<StarsLeaguePopup*> t = scene->OpenPopupAsync<StarsLeaguePopup>("Popups/StarsLeaguePopup", true);
    WaitFor([&] { return t.IsCompleted(); });
    engine.RunFrames(20);
    return t.GetResult();
  }
  // Closing takes time, so frames are run until the popup is gone and the next one can be opened.
  void CloseLeague(StarsLeaguePopup* p) {
    p->Close();
    engine.RunFrames(40);
  }
  // The stored text as it is, empty when no stage is drawn.
  static std::string Stage() { return eng::Prefs().GetString("StarsLeagueLevels_PlayerPrefs"); }
  static std::string SpriteOf(const eng::Ref<eng::Image>& image) {
    return image && image->sprite() ? image->sprite()->name() : "<none>";
  }
};

TEST_F(StarsLeague, AStageIsEveryCandidateBelowSixElseFiveSeededDrawsInDrawOrder) {
  Start({});
  EXPECT_EQ(StarsLeaguePopup::Candidates(), std::vector<int>{}) << "three stars everywhere";
  // The remainder gives 0, 1 or 2 stars, for example 1 for level 4 and 0 for level 9, so all five
  // are candidates. They are set out of order, while the candidates come back ascending.
  for (int n : {4, 9, 2, 17, 12}) StoredKeys::SetLevelStars(n, n % 3);
  StoredKeys::SetLevelStars(13, 3);
  EXPECT_EQ(StarsLeaguePopup::Candidates(), (std::vector<int>{2, 4, 9, 12, 17}));
  eng::Random random(7);
  EXPECT_EQ(StarsLeaguePopup::GetLeagueLevels(StarsLeaguePopup::Candidates(), random), (std::vector<int>{2, 4, 9, 12, 17}))
      << "five: all, in order, no draw";
  // The sixth candidate takes the list past five, and from here the levels are drawn at random.
  StoredKeys::SetLevelStars(6, 2);
  const std::vector<int> six = StarsLeaguePopup::Candidates();
  ASSERT_EQ(six.size(), 6u);
  // Equal seeds give equal sequences: one generator goes to the code, the other builds the
  // expected list. An extra, missing or reordered draw would make the two differ.
  eng::Random a(11), b(11);
  std::vector<int> expected, left = six;
  for (int i = 0; i < 5; ++i) {
    // The range shrinks with the list, from 6 entries down to 2, because a drawn level is removed
    // and cannot come twice. One of the six stays out.
    const int k = b.Range(0, static_cast<int>(left.size()));
    expected.push_back(left[static_cast<size_t>(k)]);
    left.erase(left.begin() + k);
  }
  EXPECT_EQ(StarsLeaguePopup::GetLeagueLevels(six, a), expected);
  EXPECT_EQ(StarsLeaguePopup::StageText({12, 40, 7}), R"({"list":[12,40,7]})");
  EXPECT_EQ(StarsLeaguePopup::ParseStage(R"({"list":[12,40,7]})"), (std::vector<int>{12, 40, 7}));
  // Broken text gives no stage at all, not the part that could be read.
  EXPECT_EQ(StarsLeaguePopup::ParseStage("[1,2"), std::nullopt);
}

TEST_F(StarsLeague, TheProgressCountsStarsEarnedSinceTheDrawAndCupsFlyOnceForALevelBroughtToThree) {
  Start({{3, 1}, {8, 2}, {15, 2}});
  StarsLeaguePopup* p = OpenLeague();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Stage(), R"({"list":[3,8,15]})");
  // The stars lacking at the draw: 2 for level 3 and 1 each for levels 8 and 15.
  EXPECT_EQ(p->missingStarsAmount, 4);
  EXPECT_EQ(p->progressText->text(), "0/4");
  EXPECT_EQ(p->stageNumberText->text(), "Stage 1");
  ASSERT_EQ(p->leagueLevelsInstances.size(), 3u);
  EXPECT_EQ(p->leagueLevelsInstances[0]->levelNumberText->text(), "Level 3");
  EXPECT_EQ(SpriteOf(p->leagueLevelsInstances[0]->stars[0]), "UI/StarOn");
  EXPECT_EQ(SpriteOf(p->leagueLevelsInstances[0]->stars[1]), "UI/StarOff");
  Screenshot("stars-league.png");

  // Level 8 played from the league and won with three stars; level 3 brought to 2 elsewhere.
  p->OnPlayLevelButtonPressed(8);
  EXPECT_EQ(manager->StarsLeagueSelectedLevel, 8);
  EXPECT_EQ(manager->StarsLeagueSelectedLevelPreviousStars, 2);
  EXPECT_EQ(manager->lastSelectedLevel(), 8);
  engine.RunFrames(40);
  EXPECT_EQ(Shown<StarsLeaguePopup>(), nullptr) << "the league closes for the level's start";
  StoredKeys::SetLevelStars(8, 3);
  StoredKeys::SetLevelStars(3, 2);
  const int cups = manager->StarsLeagueCups();
  p = OpenLeague();
  EXPECT_EQ(manager->StarsLeagueCups(), cups + 5);
  EXPECT_EQ(manager->StarsLeagueSelectedLevel, 0) << "cleared with the cups";
  // Levels 8 and 3 each gained one star. Progress counts any star gained in the stage's levels,
  // while cups need the selected level to reach three.
  EXPECT_EQ(p->progressText->text(), "2/4");
  EXPECT_FLOAT_EQ(p->progressSlider->value(), 2);
  EXPECT_FLOAT_EQ(p->progressSlider->maxValue(), 4);
  StarsLeagueLevelItem* eight = p->leagueLevelsInstances[1].get();
  EXPECT_FALSE(eight->button->activeSelf());
  EXPECT_TRUE(eight->mark->activeSelf());
  // The cups are already added at this point, but the flying cup appears only after a delay.
  EXPECT_FALSE(eight->cup->activeSelf());
  // Built again before the cup flew: no second helping.
  CloseLeague(p);
  p = OpenLeague();
  EXPECT_EQ(manager->StarsLeagueCups(), cups + 5);
  engine.RunFrames(45);
  EXPECT_FALSE(p->leagueLevelsInstances[1]->cup->activeSelf()) << "this build found no selected level";
  CloseLeague(p);

  // A level won in the league with fewer than three stars keeps the selection and gives no cup.
  manager->StarsLeagueSelectedLevel = 15;
  manager->StarsLeagueSelectedLevelPreviousStars = 1;
  StoredKeys::SetLevelStars(15, 2);
  p = OpenLeague();
  EXPECT_EQ(manager->StarsLeagueCups(), cups + 5);
  EXPECT_EQ(manager->StarsLeagueSelectedLevel, 15);
  CloseLeague(p);
  // The selection kept from the last opening is what lets this later win still earn its cups.
  StoredKeys::SetLevelStars(15, 3);
  StoredKeys::SetLevelStars(3, 2);
  p = OpenLeague();
  EXPECT_EQ(manager->StarsLeagueCups(), cups + 10);
  engine.RunFrames(50);
  // Level 15 is the third level of the stage, so its item has index 2.
  EXPECT_TRUE(p->leagueLevelsInstances[2]->cup->activeSelf()) << "the cup flies after 0.75 s";
  EXPECT_EQ(p->leagueLevelsInstances[2]->cupsAmountText->text(), "5");
}

TEST_F(StarsLeague, ACompletedStageIsRecordedWithItsRewardsPaysOnceAndANewStageIsDrawn) {
  Start({{3, 2}, {8, 2}, {11, 1}});
  // This first opening stores the stage while the levels still lack stars. Had they been raised
  // first, there would be no candidates and nothing to complete.
  StarsLeaguePopup* p = OpenLeague();
  CloseLeague(p);
  StoredKeys::SetLevelStars(3, 3);
  StoredKeys::SetLevelStars(8, 3);
  StoredKeys::SetLevelStars(11, 3);
  // Level 19 is not in the stored stage, so it does not change the 4 stars that stage needs (1 + 1
  // + 2).
  StoredKeys::SetLevelStars(19, 1);  // for the next stage
  const int coins = StoredKeys::Coins();

  // Closed before the rewards show: nothing paid, the stage still complete.
  p = OpenLeague();
  EXPECT_EQ(p->progressText->text(), "4/4");
  CloseLeague(p);
  engine.RunFrames(120);
  EXPECT_EQ(Shown<RewardPopup>(), nullptr);
  EXPECT_EQ(StoredKeys::Coins(), coins);

  p = OpenLeague();
  ASSERT_TRUE(WaitFor([&] { return Shown<RewardPopup>() != nullptr; }, 120));
  EXPECT_EQ(StoredKeys::Coins(), coins + 100);
  // The stage number moves on and the old stage is emptied while the reward popup is still open,
  // so closing the game here could not lead to a second payment.
  EXPECT_EQ(eng::Prefs().GetInt("StarsLeagueStage_PlayerPrefs", 0), 2) << "recorded with the grant";
  EXPECT_EQ(Stage(), "");
  engine.RunFrames(120);
  Screenshot("stars-league-stage-rewards.png");
  CloseRewardPopup();
  // Reports the stage that was completed, not the one that follows.
  EXPECT_EQ(Events("elite_stars_league_stage"), std::vector<std::string>{"stage=1"});
  EXPECT_EQ(p->stageNumberText->text(), "Stage 2");
  // The new stage is drawn once the reward popup closes. Level 19 is the only candidate and lacks
  // 2 stars.
  EXPECT_EQ(Stage(), R"({"list":[19]})");
  EXPECT_EQ(p->progressText->text(), "0/2");
  CloseLeague(p);
  p = OpenLeague();
  engine.RunFrames(120);
  EXPECT_EQ(Shown<RewardPopup>(), nullptr);
  EXPECT_EQ(StoredKeys::Coins(), coins + 100) << "paid once";
}

TEST_F(StarsLeague, AStageWithoutLevelsShowsNoStageAndNeverPays) {
  Start({});
  const int coins = StoredKeys::Coins();
  // 0 of 0 must not count as a completed stage, neither on the first opening nor on a later one.
  for (int open = 0; open < 2; ++open) {
    StarsLeaguePopup* p = OpenLeague();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->progressText->text(), "0/0");
    EXPECT_TRUE(p->noStageText->gameObject()->activeSelf());
    EXPECT_TRUE(p->leagueLevelsInstances.empty());
    engine.RunFrames(120);
    EXPECT_EQ(Shown<RewardPopup>(), nullptr);
    if (open == 0) Screenshot("stars-league-no-stage.png");
    CloseLeague(p);
  }
  EXPECT_EQ(StoredKeys::Coins(), coins);
  // The default of 1 makes this hold whether the key is absent or still at the first stage.
  EXPECT_EQ(eng::Prefs().GetInt("StarsLeagueStage_PlayerPrefs", 1), 1);
}

TEST_F(StarsLeague, TheMapsStepWelcomesOncePerLeagueAndANewLeagueComesWithNewLevels) {
  Start({{2, 1}, {5, 0}});
  eng::Task<bool> first = ILiveEvents::Get()->HandleStarLeague();
  ASSERT_TRUE(WaitFor([&] { return Shown<StarsLeagueWelcomePopup>() != nullptr; }));
  engine.RunFrames(20);
  Screenshot("stars-league-welcome.png");
  EXPECT_TRUE(manager->StarsLeagueWelcomePopupWasShow());
  Click(Shown<StarsLeagueWelcomePopup>()->gameObject(), "PlayButton");
  // The play button both ends the map's step and opens the league, so the wait is for both.
  ASSERT_TRUE(WaitFor([&] { return first.IsCompleted() && Shown<StarsLeaguePopup>() != nullptr; }));
  EXPECT_TRUE(first.GetResult()) << "the map shows its league button";
  EXPECT_EQ(Stage(), R"({"list":[2,5]})");
  // The game's level count is stored with the league, and later visits compare against it to
  // notice new levels.
  EXPECT_EQ(eng::Prefs().GetInt("StarsLeagueLastLevelNumber_PlayerPrefs", 0), 20);
  CloseLeague(Shown<StarsLeaguePopup>());

  // The next time: no welcome, the league itself.
  eng::Task<bool> second = ILiveEvents::Get()->HandleStarLeague();
  ASSERT_TRUE(WaitFor([&] { return second.IsCompleted(); }));
  engine.RunFrames(20);
  EXPECT_EQ(Shown<StarsLeagueWelcomePopup>(), nullptr);
  ASSERT_NE(Shown<StarsLeaguePopup>(), nullptr);
  CloseLeague(Shown<StarsLeaguePopup>());

  // An update with more levels: a new league, welcomed again, its stage drawn anew, the stage
  // number where it was.
  eng::Prefs().SetInt("StarsLeagueStage_PlayerPrefs", 3);
  // 19 levels against a stored 18 look like an update that added one.
  EditConfig([](GameConfiguration& c) { c.levelsCount = 19; });
  // Level 2 is now full, so a stage drawn anew holds only level 5, while the old stage would still
  // list 2 and 5.
  StoredKeys::SetLevelStars(2, 3);
  eng::Prefs().SetInt("StarsLeagueLastLevelNumber_PlayerPrefs", 18);
  eng::Task<bool> third = ILiveEvents::Get()->HandleStarLeague();
  ASSERT_TRUE(WaitFor([&] { return Shown<StarsLeagueWelcomePopup>() != nullptr; }));
  Shown<StarsLeagueWelcomePopup>()->OnPlayButtonPressed();
  ASSERT_TRUE(WaitFor([&] { return Shown<StarsLeaguePopup>() != nullptr; }));
  engine.RunFrames(20);
  EXPECT_EQ(Stage(), R"({"list":[5]})");
  EXPECT_EQ(Shown<StarsLeaguePopup>()->stageNumberText->text(), "Stage 3");
}

TEST_F(StarsLeague, PastTheLastLevelWithoutMissingStarsTheMapTellsOfNoMoreLevels) {
  Start({{4, 2}});  // one missing star: no league
  // Level 4 still lacks a star, yet the alert comes instead of the league. The step stays open
  // until the alert is answered and then tells the map to show no league button.
  eng::Task<bool> step = ILiveEvents::Get()->HandleStarLeague();
  ASSERT_TRUE(WaitFor([&] { return Shown<AlertPopup>() != nullptr; }));
  Shown<AlertPopup>()->OnOkPressed();
  ASSERT_TRUE(WaitFor([&] { return step.IsCompleted(); }));
  EXPECT_FALSE(step.GetResult());
  // With 20 levels, a next level of 20 means the last one is still to be played, so the step ends
  // at once without an alert.
  StoredKeys::SetNextLevel(20);
  eng::Task<bool> before = ILiveEvents::Get()->HandleStarLeague();
  ASSERT_TRUE(before.IsCompleted());
  EXPECT_FALSE(before.GetResult()) << "not past the last level: nothing";
}

TEST_F(StarsLeague, TheMapsButtonShowsTheCupsAndOpensTheLeague) {
  Start({{2, 1}, {5, 0}});
  // Set before the button is created, so that its text has a count to show.
  manager->SetStarsLeagueCups(15);
  eng::GameObject* button = engine.templates().Instantiate(screens::kStarsLeagueButton, scene->canvas.get());
  ASSERT_NE(button, nullptr);
  engine.RunFrames(2);
  EXPECT_EQ(test::TextOf(button, "Cups"), "15");
  Screenshot("stars-league-button.png");
  test::InjectClickOn(engine, button);
  ASSERT_TRUE(WaitFor([&] { return Shown<StarsLeaguePopup>() != nullptr; }));
}

}  // namespace
