/*
 * Builds the in-level display and checks what the player would see and hear: the star bar, goal
 * widgets, limit and score texts, and compliment pictures. Most tests fill a GameState or call a
 * setter, let the display update, then read back texts, sprites, active flags and the number of
 * sounds started. Widgets keep a pointer to their goal and a target of their own, so a goal must
 * outlive its widget's updates and a raised target must be set in both. The last part connects the
 * display to a real board and checks that building a level fills it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/hud/ComplimentText.h"
#include "board/model/GameState.h"
#include "board/hud/GameUi.h"
#include "board/model/Goal.h"
#include "board/hud/GoalUiElement.h"
#include "board/hud/HudBuilder.h"
#include "board/model/Level.h"
#include "board/hud/ProgressBar.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCatalogue.h"
#include "engine/render/Art.h"
#include "engine/storage/Settings.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnimatedButton.h"
#include "framework/FrameworkFixture.h"
#include "framework/SoundFx.h"
#include "framework/SoundManager.h"
#include "framework/UiBuilder.h"

namespace {

using eng::GameObject;

// The display as the in-level scene has it, with a sound manager that plays the display's sounds.
class Hud : public test::FrameworkFixture {
 protected:
  // The settings are opened and sound is switched on before the sound manager is created, so the
  // tests that count sounds do not depend on stored preferences.
  Hud() {
    eng::Prefs().Open(":memory:");
    eng::Prefs().SetInt("sound_enabled", 1);
    auto* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    // Only these three clips are registered. A test that counts another sound has to add its name
    // here first.
    for (const char* name : {"StarProgressBar", "ReachedGoal", "ComplimentText"})
      sound->sounds.push_back(eng::FindAudioClip(name));
    hud = BuildGameUiCanvas();
    ui = hud.gameUi;
    engine.Frame();
  }

  // Sources playing the named sound now.
  static int Playing(const std::string& name) {
    int n = 0;
    // Each sound is played by a SoundFx below the sound manager, so counting there also finds
    // copies of one clip that overlap. A source may have no clip, hence the null check before its
    // name is read.
    for (SoundFx* fx : SoundManager::instance->gameObject()->GetComponentsInChildren<SoundFx>())
      if (fx->audioSource->clip() && fx->audioSource->clip()->name() == name && fx->audioSource->isPlaying()) ++n;
    return n;
  }
  // How often `action` played the named sound.
  static int PlaysOf(const std::string& name, const std::function<void()>& action) {
    // Sources that were already playing are subtracted, so the result is what the action started.
    // The action should not run frames: a sound ending meanwhile would lower the count.
    const int before = Playing(name);
    action();
    return Playing(name) - before;
  }

  std::vector<GoalUiElement*> Widgets() const { return ui->goalGroup->GetComponentsInChildren<GoalUiElement>(true); }

  // The widget is placed in the goal group, which is where ui->UpdateGoals finds it. Tests that
  // update through the display rely on this.
  GoalUiElement* NewWidget() {
    GameObject* go = BuildGoalUiElement(ui->goalGroup.get());
    return go->GetComponent<GoalUiElement>();
  }

  HudObjects hud;
  GameUi* ui = nullptr;
};

// Looks at the object's own flag, not at its parents. A null component counts as hidden.
bool Shown(const eng::Component* c) { return c && c->gameObject()->activeSelf(); }

TEST_F(Hud, StarBarFollowsTheScoreAgainstItsThresholds) {
  ProgressBar* bar = ui->progressBar.get();
  ui->InitializeProgressBar(1000, 2000, 3000);
  // The steps run in order on one bar, so each depends on the one before. Values are whole
  // percentages of the third threshold, cut down: 1499 of 3000 is 49.97 %, shown as 0.49, and 500
  // gives 0.16. A score of 9000 is held at 1.
  struct Step {
    int score;
    float value;
    bool on1, on2, on3;
    // One sound for each star newly turned on in this step. Going from 1499 to 3000 lights the
    // second and third stars and gives 2; repeating 1499 gives 0.
    int starSounds;
  };
  // A lower score than before (never produced by play) turns stars off again; reaching one again
  // sounds again.
  const Step steps[] = {{0, 0.f, false, false, false, 0},   {1499, 0.49f, true, false, false, 1},
                        {1499, 0.49f, true, false, false, 0}, {3000, 1.f, true, true, true, 2},
                        {500, 0.16f, false, false, false, 0}, {1000, 0.33f, true, false, false, 1},
                        {9000, 1.f, true, true, true, 2}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.score);
    EXPECT_EQ(PlaysOf("StarProgressBar", [&] { ui->SetProgressBar(s.score); }), s.starSounds);
    EXPECT_FLOAT_EQ(bar->progressSlider->value(), s.value);
    EXPECT_EQ(bar->star1Image->isOn(), s.on1);
    EXPECT_EQ(bar->star2Image->isOn(), s.on2);
    EXPECT_EQ(bar->star3Image->isOn(), s.on3);
    EXPECT_EQ(bar->star1Achieved, s.on1);
    EXPECT_EQ(bar->star3Achieved, s.on3);
  }
  // A star that turns on pops.
  engine.Frame();
  EXPECT_TRUE(bar->star3Image->animator->IsInState("Pop"));

  // The markers sit on the bar at their share of the third threshold; the third at its end.
  const eng::Vec3 at = bar->progressBarImage->transform()->localPosition();
  const float width = eng::RectTransform::Of(bar->progressBarImage->gameObject())->size().x;
  // With a width of zero all the markers would share one place and the position checks below would
  // prove nothing.
  ASSERT_GT(width, 0);
  // Markers use the same cut-down percentages as the bar: 1000 of 3000 is 33 %, so the factor is
  // 0.33 and not a third. Marker and bar end therefore meet when the threshold is reached.
  EXPECT_NEAR(bar->star1Image->transform()->localPosition().x, at.x + width * 0.33f, 0.01f);
  EXPECT_NEAR(bar->star2Image->transform()->localPosition().x, at.x + width * 0.66f, 0.01f);
  EXPECT_NEAR(bar->star3Image->transform()->localPosition().x, at.x + width, 0.01f);
  EXPECT_FLOAT_EQ(bar->star2Image->transform()->localPosition().y, at.y);

  // A new level's thresholds start the bar empty with every star off.
  ui->InitializeProgressBar(500, 700, 900);
  EXPECT_FLOAT_EQ(bar->progressSlider->value(), 0.f);
  EXPECT_FALSE(bar->star1Image->isOn());
  EXPECT_FALSE(bar->star3Achieved);
  // 450 of the new third threshold, 900, is 50 %; measured against the earlier 3000 it would be
  // 15.
  EXPECT_EQ(bar->GetProgressValue(450), 50);
}

TEST_F(Hud, AThirdThresholdOfZeroKeepsTheBarEmptyAndTheMarkersOnIt) {
  ProgressBar* bar = ui->progressBar.get();
  // The percentage is a share of the third threshold, so a zero there must be caught before
  // dividing. The value is then 0 for any score, while the stars are still compared with their own
  // thresholds: 700 passes 300.
  ui->InitializeProgressBar(300, 600, 0);
  ui->SetProgressBar(700);
  EXPECT_EQ(bar->GetProgressValue(700), 0);
  EXPECT_FLOAT_EQ(bar->progressSlider->value(), 0.f);
  EXPECT_TRUE(bar->star1Image->isOn());  // the thresholds still count
  const float x0 = bar->progressBarImage->transform()->localPosition().x;
  for (ProgressStar* star : {bar->star1Image.get(), bar->star2Image.get(), bar->star3Image.get()})
    EXPECT_TRUE(std::isfinite(star->transform()->localPosition().x));
  // At 0 % the marker sits at the very start of the bar, the same x as the bar image.
  EXPECT_FLOAT_EQ(bar->star1Image->transform()->localPosition().x, x0);
}

TEST_F(Hud, AGoalWidgetShowsItsGoalsIconAndTarget) {
  Level level;
  struct Case {
    std::function<std::unique_ptr<Goal>()> make;
    const char* icon;
    const char* amount;
    // Zero for the destroy-all goals, which have no number and show "All" instead.
    int target;
  };
  const Case cases[] = {
      {[] { return std::make_unique<CollectCandyGoal>(CandyColor::Red, 10); }, "Game/Red", "10", 10},
      {[] { return std::make_unique<CollectElementGoal>(ElementType::Ice, 5); }, "Game/Ice", "5", 5},
      {[] { return std::make_unique<CollectSpecialBlockGoal>(SpecialBlockType::Marshmallow, 4); }, "Game/Marshmallow",
       "4", 4},
      {[] { return std::make_unique<CollectCollectableGoal>(CollectableType::Ball, 6); }, "Game/Ball", "6", 6},
      {[] { return std::make_unique<DestroyAllChocolateGoal>(); }, "Game/Chocolate", "All", 0},
      {[] { return std::make_unique<DestroyAllPoisonedIceGoal>(); }, "Game/PoisonedIce", "All", 0},
      {[] { return std::make_unique<CollectCandyFromLampGoal>(7); }, "Game/CandyFromLamp", "7", 7},
      {[] { return std::make_unique<CollectScarabsGoal>(3); }, "Game/Scarab", "3", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    // The goal lives for one pass of the loop while its widget stays in the group, so this test
    // must not update the display after the loop.
    std::unique_ptr<Goal> goal = c.make();
    GoalUiElement* widget = NewWidget();
    widget->Fill(goal.get(), level);
    EXPECT_EQ(widget->currentGoal, goal.get());
    // Without this stop, a missing picture would give null on both sides of the next check and
    // pass.
    ASSERT_NE(eng::Sprites::Load(c.icon), nullptr);
    EXPECT_EQ(widget->image->sprite(), eng::Sprites::Load(c.icon));
    EXPECT_EQ(widget->amountText->text(), c.amount);
    EXPECT_EQ(widget->targetAmount, c.target);
    EXPECT_FALSE(Shown(widget->tickImage.get()));
  }
}

// The widget shows what is left, not what was collected: with a target of 5, a tally of 2 reads
// "3".
TEST_F(Hud, AGoalWidgetCountsDownToItsTickAndNeverBelowZero) {
  Level level;
  CollectCandyGoal goal(CandyColor::Green, 5);
  GoalUiElement* widget = NewWidget();
  widget->Fill(&goal, level);
  GameState state;
  state.Reset();

  // The steps share one widget. The tick and its sound come at the step that reaches 5; at 9 the
  // widget is already complete, so it stays ticked and silent.
  struct Step {
    int collected;
    const char* shown;
    bool ticked;
    int reachedSounds;
  };
  const Step steps[] = {{0, "5", false, 0}, {2, "3", false, 0}, {5, "0", true, 1}, {9, "0", true, 0}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.collected);
    // The tally is written directly, which lets a step jump by several candies in one update.
    state.collectedCandies[CandyColor::Green] = s.collected;
    EXPECT_EQ(PlaysOf("ReachedGoal", [&] { ui->UpdateGoals(state); }), s.reachedSounds);
    EXPECT_EQ(widget->amountText->text(), s.shown);
    EXPECT_EQ(widget->isCompleted, s.ticked);
    EXPECT_EQ(Shown(widget->tickImage.get()), s.ticked);
    EXPECT_EQ(Shown(widget->amountText.get()), !s.ticked);
  }
  // The widget's own amount stops at the target, although the tally has gone on to 9.
  EXPECT_EQ(widget->currentAmount, 5);

  // Overshooting in one step shows 0 too.
  CollectCandyGoal other(CandyColor::Red, 4);
  GoalUiElement* second = NewWidget();
  second->Fill(&other, level);
  // 4 - 11 would be -7, but the text is held at 0 and the goal still counts as reached.
  state.collectedCandies[CandyColor::Red] = 11;
  second->UpdateGoal(state, false);
  EXPECT_EQ(second->amountText->text(), "0");
  EXPECT_TRUE(second->isCompleted);

  // A raised target already met by the tally ticks again at once, showing 0.
  widget->targetAmount = 8;
  // The second argument forces a completed widget to be worked out again. The tally of 9 covers
  // the new target of 8, so it remains complete and its amount is capped at 8.
  widget->UpdateGoal(state, true);
  EXPECT_TRUE(widget->isCompleted);
  EXPECT_EQ(widget->currentAmount, 8);
}

TEST_F(Hud, AForcedUpdateAfterARaisedTargetShowsWhatIsMissing) {
  Level level;
  CollectElementGoal goal(ElementType::Syrup1, 4);
  GoalUiElement* widget = NewWidget();
  widget->Fill(&goal, level);
  GameState state;
  state.Reset();
  state.collectedElements[ElementType::Syrup1] = 4;
  ui->UpdateGoals(state);
  ASSERT_TRUE(widget->isCompleted);

  goal.amount = 7;
  // The widget took its own copy of the target in Fill, so changing goal.amount alone would leave
  // the display counting down from 4.
  widget->targetAmount = goal.amount;
  // Forcing the update reopens the completed widget: the tick goes away, the number returns, and 7
  // - 4 = 3 are still missing.
  widget->UpdateGoal(state, true);
  EXPECT_FALSE(widget->isCompleted);
  EXPECT_EQ(widget->amountText->text(), "3");
  EXPECT_TRUE(Shown(widget->amountText.get()));
  EXPECT_FALSE(Shown(widget->tickImage.get()));

  state.collectedElements[ElementType::Syrup1] = 7;
  // Reaching the raised target is a new completion, so the sound plays a second time.
  EXPECT_EQ(PlaysOf("ReachedGoal", [&] { ui->UpdateGoals(state); }), 1);
  EXPECT_TRUE(widget->isCompleted);
}

// The state only reports that the board is clear. The update through the widget is what sets the
// goal's completed flag, which IsComplete reads.
TEST_F(Hud, ADestroyAllGoalTicksWhenTheBoardReportsItDone) {
  Level level;
  DestroyAllChocolateGoal chocolate;
  DestroyAllPoisonedIceGoal ice;
  GoalUiElement* chocolateWidget = NewWidget();
  GoalUiElement* iceWidget = NewWidget();
  chocolateWidget->Fill(&chocolate, level);
  iceWidget->Fill(&ice, level);
  GameState state;
  state.Reset();

  ui->UpdateGoals(state);
  EXPECT_FALSE(chocolate.completed);
  EXPECT_EQ(chocolateWidget->amountText->text(), "All");
  EXPECT_TRUE(Shown(chocolateWidget->amountText.get()));

  // Only the chocolate flag is raised. Both widgets are updated by the same call, so the ice goal
  // staying open shows that each one reads its own flag.
  state.destroyedAllChocolates = true;
  EXPECT_EQ(PlaysOf("ReachedGoal", [&] { ui->UpdateGoals(state); }), 1);
  EXPECT_TRUE(chocolate.completed);
  EXPECT_TRUE(chocolateWidget->isCompleted);
  EXPECT_TRUE(Shown(chocolateWidget->tickImage.get()));
  EXPECT_FALSE(ice.completed);
  // The state still reports the chocolate as destroyed, but a completed widget does not sound
  // again.
  EXPECT_EQ(PlaysOf("ReachedGoal", [&] { ui->UpdateGoals(state); }), 0);  // once
}

// The end-of-level popups show copies of the display's widgets: a tick for a reached goal, a
// cross for a missed one.
TEST_F(Hud, ACopiedWidgetShowsTheSameGoalWithItsTickOrCross) {
  Level level;
  CollectCandyGoal reached(CandyColor::Blue, 3), missed(CandyColor::Yellow, 9);
  GameState state;
  state.Reset();
  state.collectedCandies[CandyColor::Blue] = 3;
  state.collectedCandies[CandyColor::Yellow] = 4;
  // Blue has 3 of 3 and gets the tick; yellow has 4 of 9 and gets the cross.
  for (Goal* goal : {static_cast<Goal*>(&reached), static_cast<Goal*>(&missed)}) {
    GoalUiElement* source = NewWidget();
    source->Fill(goal, level);
    source->UpdateGoal(state, false);
    // The copy hangs on the canvas and not in the goal group, so the display's own updates do not
    // reach it. What it shows comes from the two calls below.
    GoalUiElement* copy = BuildGoalUiElement(canvasObject)->GetComponent<GoalUiElement>();
    copy->CopyFrom(*source);
    // Copying alone does not settle the outcome. This call chooses between tick and cross and
    // hides the number in both cases; the text copied from the source stays set underneath.
    copy->SetCompletedTick(source->isCompleted);
    EXPECT_EQ(copy->currentGoal, goal);
    EXPECT_EQ(copy->targetAmount, source->targetAmount);
    EXPECT_EQ(copy->image->sprite(), source->image->sprite());
    EXPECT_EQ(copy->amountText->text(), source->amountText->text());
    EXPECT_EQ(copy->isCompleted, goal == &reached);
    EXPECT_EQ(Shown(copy->tickImage.get()), goal == &reached);
    EXPECT_EQ(Shown(copy->crossImage.get()), goal == &missed);
    EXPECT_FALSE(Shown(copy->amountText.get()));
  }
}

TEST_F(Hud, SetGoalsBuildsOneWidgetPerGoalAndShowsTheScoreGoalWhereItFits) {
  struct Case {
    const char* name;
    int candyGoals;
    int score;  // 0: no score goal
    // Expected size of each goal widget. In this table only three goals together with a score goal
    // shrink, to 0.8; one or two keep their full size.
    float scale;
    // Two different items can show the score goal: one beside other goals, the other when the
    // score is the only goal. Both stay hidden if there is no score goal.
    bool scoreItem, scoreOnlyItem;
  };
  // One after the other on the same display: every level shows its own score item again.
  const Case cases[] = {{"score only", 0, 5000, 1, false, true},
                        {"three goals and a score", 3, 3000, 0.8f, true, false},
                        {"two goals", 2, 0, 1, false, false},
                        {"score only again", 0, 1200, 1, false, true},
                        {"one goal and a score", 1, 800, 1, true, false}};
  std::vector<std::unique_ptr<Level>> levels;  // each lives as long as its widgets may read it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto level = std::make_unique<Level>();
    for (int i = 0; i < c.candyGoals; ++i)
      level->goals.push_back(std::make_unique<CollectCandyGoal>(static_cast<CandyColor>(i), 10 + i));
    if (c.score) level->goals.push_back(std::make_unique<ReachScoreGoal>(c.score));
    ui->SetGoals(*level, true);

    const std::vector<GoalUiElement*> widgets = Widgets();
    // The score goal gets no widget of its own. The exact count also shows that the widgets of the
    // level before are gone, since every case uses the same display.
    ASSERT_EQ(static_cast<int>(widgets.size()), c.candyGoals);
    for (int i = 0; i < c.candyGoals; ++i) {
      EXPECT_EQ(widgets[i]->currentGoal, level->goals[static_cast<size_t>(i)].get());
      EXPECT_EQ(widgets[i]->amountText->text(), std::to_string(10 + i));
      EXPECT_FLOAT_EQ(widgets[i]->transform()->localScale().x, c.scale);
    }
    EXPECT_EQ(ui->scoreGoalItem->activeSelf(), c.scoreItem);
    EXPECT_EQ(ui->scoreGoalOnlyItem->activeSelf(), c.scoreOnlyItem);
    if (c.scoreItem) {
      EXPECT_EQ(ui->scoreGoalItemText->text(), std::to_string(c.score));
    }
    if (c.scoreOnlyItem) {
      EXPECT_EQ(ui->scoreGoalOnlyItemText->text(), std::to_string(c.score));
    }
    levels.push_back(std::move(level));
  }

  // Without scaling, three goals keep their size.
  Level three;
  for (int i = 0; i < 3; ++i) three.goals.push_back(std::make_unique<CollectCandyGoal>(CandyColor::Blue, 3));
  // The second argument allows shrinking; with false the widgets keep a scale of 1.
  ui->SetGoals(three, false);
  for (GoalUiElement* w : Widgets()) EXPECT_FLOAT_EQ(w->transform()->localScale().x, 1.f);
}

TEST_F(Hud, LimitLevelAndScoreTexts) {
  // The size is read before the first SetLimitType, because a time limit replaces it with 200 and
  // the moves limit has to bring this value back.
  const int ownSize = ui->limitText->fontSize();
  ui->SetLimitType(LimitType::Time);
  EXPECT_EQ(ui->limitText->fontSize(), 200);
  // A moves level after a time level shows the limit at the display's own size again.
  ui->SetLimitType(LimitType::Moves);
  EXPECT_EQ(ui->limitText->fontSize(), ownSize);

  ui->SetLimit(17);
  ui->SetLevel(42);
  ui->SetScore(12345);
  EXPECT_EQ(ui->limitText->text(), "17");
  EXPECT_EQ(ui->shownLimit(), 17);
  EXPECT_EQ(ui->levelText->text(), "42");
  EXPECT_EQ(ui->scoreText->text(), "12345");
  // The text form takes the string as it is, which suits a clock; the number form above also
  // records the value that shownLimit returns.
  ui->SetLimit(std::string("0:59"));
  EXPECT_EQ(ui->limitText->text(), "0:59");
}

// Object names and parents are part of the contract here, since other code finds the settings
// button and the popup templates by name. Renaming one means changing those who look for it.
TEST_F(Hud, TheDisplayHasThePlacesOthersLookFor) {
  EXPECT_EQ(hud.canvas->name(), "GameUICanvas");
  EXPECT_EQ(GameObject::Find("SettingsButton"), hud.settingsButton->gameObject());
  EXPECT_EQ(hud.settingsButton->gameObject()->parent(), hud.canvas);
  EXPECT_FALSE(hud.tapToSkipText->activeSelf());
  EXPECT_EQ(hud.boosterBar->name(), "BoosterBar");
  EXPECT_EQ(hud.boosterBar->children().size(), 0u);
  EXPECT_NE(ui->goalGroup->GetComponent<eng::HorizontalLayoutGroup>(), nullptr);
  for (const char* name : {kGoalUiElementTemplate, "Popups/InGameSettingsPopup", "Popups/ExitGamePopup"})
    EXPECT_TRUE(engine.templates().Has(name)) << name;
}

TEST_F(Hud, AComplimentShowsItsPictureAtItsOwnSize) {
  eng::Image* image = ::ui::Image("Compliment", canvasObject, "Fx/ComplimentGood", {10, 10});
  // Ensure may be called again on the same object: it returns the component already there, so no
  // second one starts competing for the image.
  ComplimentText* compliment = ComplimentText::Ensure(image->gameObject());
  ASSERT_EQ(ComplimentText::Ensure(image->gameObject()), compliment);
  EXPECT_EQ(PlaysOf("ComplimentText", [&] { compliment->SetComplimentType(ComplimentType::Super); }), 1);
  EXPECT_EQ(image->sprite(), eng::Sprites::Get("Fx/ComplimentSuper"));
  // The image was made 10 by 10, so equal sizes here mean it was resized to the picture.
  EXPECT_EQ(eng::RectTransform::Of(image->gameObject())->size(), image->sprite()->pixelSize());
  compliment->SetComplimentType(ComplimentType::Yummy);
  EXPECT_EQ(image->sprite(), eng::Sprites::Get("Fx/ComplimentYummy"));
  // A value with no picture of its own leaves the last one in place instead of blanking the image.
  compliment->SetComplimentType(static_cast<ComplimentType>(7));
  EXPECT_EQ(image->sprite(), eng::Sprites::Get("Fx/ComplimentYummy"));
}

// The board fills the display when it builds a level and after every goal change.
class HudOnBoard : public test::BoardFixture {
 protected:
  // The display has to be attached to the board before a level is loaded, because the board fills
  // it while building.
  HudOnBoard() {
    eng::Prefs().Open(":memory:");
    hud = BuildGameUiCanvas();
    board->gameUi = hud.gameUi;
  }
  HudObjects hud;
};

TEST_F(HudOnBoard, TheLevelBuildFillsTheDisplay) {
  const std::string goals =
      "\"goals\":[{\"$type\":\"Quorvane.Game.Common.CollectCandyGoal\",\"candyType\":\"Red\",\"amount\":30},"
      "{\"$type\":\"Quorvane.Game.Common.ReachScoreGoal\",\"score\":1500}]";
  std::string json = test::AsciiLevel({"......", "......", "......", "......", "......", "......"});
  // The level's own goals instead of the letters' default.
  const size_t from = json.find("\"goals\":");
  const size_t to = json.find("],\"tiles\"");
  // Replaces the text from the "goals" key up to and including the closing bracket at to, hence
  // the + 1. The comma before "tiles" stays, so the result is still valid JSON.
  json.replace(from, to + 1 - from, goals);
  Load(json);
  GameUi* ui = hud.gameUi;
  EXPECT_EQ(ui->limitText->text(), "20");
  EXPECT_EQ(ui->levelText->text(), "900");
  EXPECT_EQ(ui->scoreText->text(), "0");
  const auto widgets = ui->goalGroup->GetComponentsInChildren<GoalUiElement>(true);
  // Of the two goals only the candy goal gets a widget; the score goal appears in the item beside
  // it.
  ASSERT_EQ(widgets.size(), 1u);
  EXPECT_EQ(widgets[0]->amountText->text(), "30");
  EXPECT_TRUE(ui->scoreGoalItem->activeSelf());
  EXPECT_EQ(ui->scoreGoalItemText->text(), "1500");
  EXPECT_EQ(ui->progressBar->star3, 3000);

  // The tally is written straight into the state, so the goals need the explicit update below. 30
  // - 12 leaves 18.
  board->gameState.collectedCandies[CandyColor::Red] = 12;
  // The board passes the score on to the display, both to the text and to the bar, where 1200 is
  // enough for the first star.
  board->UpdateScore(1200);
  ui->UpdateGoals(board->gameState);
  EXPECT_EQ(widgets[0]->amountText->text(), "18");
  EXPECT_EQ(ui->scoreText->text(), "1200");
  EXPECT_TRUE(ui->progressBar->star1Image->isOn());
}

}  // namespace
