// The framework's rules on tutorials of the test's own: which tutorial is due, the language of its
// texts, a failing step's clean-up, the end of a run with its level, and the booster steps' top-up.

#include "TutorialFixture.h"
#include "board/hud/BuyBoosterButton.h"
#include "board/scene/GameScene.h"
#include "engine/services/SystemLanguage.h"

namespace test {
namespace {

using Kind = TutorialStepSpec::Kind;
using Pos = TutorialBase::TextPosition;

// `text` is an index into the tutorial's own texts, so the default 0 suits a tutorial with one
// step, while a second step passes 1 to show the second text given to Add.
TutorialStepSpec InfoStep(std::vector<TutorialCell> cells, double seconds, bool stores, int text = 0) {
  TutorialStepSpec s;
  s.kind = Kind::Info;
  s.cells = std::move(cells);
  s.seconds = seconds;
  s.stores = stores;
  s.text = text;
  return s;
}

// The tests keep using `m` and the tutorials hung below it after further Enter calls, so they rely
// on one manager lasting through every level start within a test.
class TutorialFrameworkTest : public TutorialFlow {
 protected:
  TutorialFrameworkTest() {
    Enter(5, 5);  // builds the board state and its tutorial manager
    m = Manager();
  }
  // A tutorial of the test's, first in priority, with one English text per step.
  LevelTutorial* Add(const std::string& name, int level, std::vector<TutorialStepSpec> table,
                     std::vector<std::string> texts) {
    eng::GameObject* go = eng::GameObject::Create(name, m->gameObject());
    auto* t = go->AddComponent<LevelTutorial>();
    // With name and key equal, Stored(name) looks up this tutorial's entry, "Tutorial_" plus the
    // name.
    t->Name = t->TutorialKey = name;
    t->TutorialLevel = level;
    t->Table = std::move(table);
    // One row per step, in the order English, Russian, Spanish, French, German. The prefixes show
    // which column was picked; English has none, so tests can wait for the plain text.
    for (const std::string& text : texts) t->Texts.push_back({text, "ru:" + text, "es:" + text, "fr:" + text, "de:" + text});
    // Each call inserts at the front, so the tutorial added last is looked at first: adding
    // "Later" and then "Sooner" puts "Sooner" ahead.
    m->Tutorials.insert(m->Tutorials.begin(), eng::Ref<TutorialBase>(t));
    return t;
  }
  // LabelText gives an empty string for a hidden label, so a match means that the label is visible
  // as well as holding the text.
  bool WaitForTop(const std::string& text, int frames = 600) {
    return WaitFor([&] { return LabelText(m->TextTop) == text; }, frames);
  }
  // This is also true when no run has started yet, so first wait for a step's text and only then
  // for the end.
  bool RunEnded(int frames = 900) { return WaitFor([&] { return m->running() == nullptr; }, frames); }

  TutorialManager* m = nullptr;
};

// After the four calls the list begins KeyWithoutValue, Elsewhere, Sooner, Later. On level 9 the
// first is passed over for its stored key and the second for its level, which leaves Sooner to
// run.
TEST_F(TutorialFrameworkTest, OnlyTheFirstDueTutorialOfALevelRunsAndAnyStoredKeyCountsAsDone) {
  Add("Later", 9, {InfoStep({{1, 1}}, 1, true)}, {"Later"});
  Add("Sooner", 9, {InfoStep({{0, 0}}, 1, true)}, {"Sooner"});
  Add("Elsewhere", 10, {InfoStep({{0, 0}}, 1, true)}, {"Elsewhere"});
  Add("KeyWithoutValue", 9, {InfoStep({{0, 0}}, 1, true)}, {"KeyWithoutValue"});
  eng::Prefs().SetString("Tutorial_KeyWithoutValue", "");

  manager->SetLastSelectedLevel(11);
  EXPECT_FALSE(m->NextLevelHasTutorial());
  manager->SetLastSelectedLevel(9);
  EXPECT_TRUE(m->NextLevelHasTutorial());

  Enter(9, 9);
  ASSERT_TRUE(WaitForTop("Sooner"));
  ASSERT_TRUE(RunEnded());
  EXPECT_EQ(Stored("Sooner"), "completed");
  EXPECT_EQ(Stored("Later"), "<none>");
  Enter(9, 9);
  ASSERT_TRUE(WaitForTop("Later"));
  ASSERT_TRUE(RunEnded());
  Enter(9, 9);
  // Waiting for a null run would succeed at once, so a start is given 30 frames in which to appear
  // before the check.
  engine.RunFrames(30);
  EXPECT_EQ(m->running(), nullptr) << "every tutorial of the level is done";
  EXPECT_FALSE(m->NextLevelHasTutorial());
  EXPECT_EQ(Stored("Elsewhere"), "<none>");
}

TEST_F(TutorialFrameworkTest, TextsFollowTheDeviceLanguage) {
  const struct {
    eng::Language language;
    // The column of the row built by Add, which GetLanguage must return for this language.
    int index;
    std::string shown;
  } cases[] = {{eng::Language::English, 0, "Hello"},   {eng::Language::Russian, 1, "ru:Hello"},
               {eng::Language::Spanish, 2, "es:Hello"}, {eng::Language::French, 3, "fr:Hello"},
               {eng::Language::German, 4, "de:Hello"}};
  LevelTutorial* t = Add("Hello", 9, {InfoStep({{0, 0}}, 1, false)}, {"Hello"});
  for (const auto& c : cases) {
    eng::OverrideSystemLanguage(c.language);
    EXPECT_EQ(TutorialBase::GetLanguage(), c.index);
    EXPECT_EQ(t->TextFor(0), c.shown);
  }
  eng::OverrideSystemLanguage(eng::Language::German);
  Enter(9, 9);
  EXPECT_TRUE(WaitForTop("de:Hello"));
  // The other tests compare English texts, so the override must not stay on German.
  eng::OverrideSystemLanguage(eng::Language::English);
}

TEST_F(TutorialFrameworkTest, AFailingStepEndsTheRunWithEverythingPutBackAndTheLevelGoesOn) {
  // A demonstration (subscribed to the board's turn, hand shown), then an information step whose
  // second cell lies off the 5x5 board.
  TutorialStepSpec demo;
  demo.kind = Kind::MoveDemo;
  demo.cells = demo.marked = {{0, 0}, {1, 0}};
  demo.from = {1, 1};
  demo.to = {1, 2};
  Add("Broken", 9, {demo, InfoStep({{2, 2}, {8, 8}}, 3, true, 1)}, {"Swap", "Never"});
  // Taken before the level starts and compared relatively, since the board may have listeners of
  // its own: one more during the demonstration, the same number after the failure.
  const int listeners = Board()->OnTurn.listenerCount();

  Enter(9, 9);
  ASSERT_TRUE(WaitForTop("Swap"));
  EXPECT_EQ(Board()->OnTurn.listenerCount(), listeners + 1);
  // The swap comes from the board's own list of possible ones, so it counts as a turn; a swap that
  // bounces would not end the demonstration.
  AnySwapThroughThePointer();
  ASSERT_TRUE(Shown(m->TextTop)) << "the demonstration ends at its next test, within a second";
  // Cell (2,2) comes before the bad cell (8,8) in the step, so its piece is the one that needs
  // restoring. The order 3 differs from the usual 0, so a reset to a fixed 0 would be noticed.
  eng::SpriteRenderer* raisedFirst = Board()->GetTile(2, 2)->GetComponent<eng::SpriteRenderer>();
  raisedFirst->SetSortingOrder(3);  // an order of its own before the failing step raises it
  ASSERT_TRUE(RunEnded(120));
  EXPECT_FALSE(CoverShown());
  EXPECT_FALSE(Shown(m->TextTop));
  EXPECT_FALSE(Shown(m->Handle));
  EXPECT_FALSE(Board()->IsTutorialMode());
  EXPECT_EQ(raisedFirst->sortingOrder(), 3) << "raised orders back as they were";
  EXPECT_EQ(Board()->OnTurn.listenerCount(), listeners) << "handlers dropped";
  EXPECT_EQ(Stored("Broken"), "<none>");
  // The level start went on: the board takes the player's swaps, without the tutorial.
  Settle(1);
  EXPECT_FALSE(Board()->flags.inputLocked);
  const int moves = Board()->currentLimit;
  AnySwapThroughThePointer();
  EXPECT_EQ(Board()->currentLimit, moves - 1);
}

TEST_F(TutorialFrameworkTest, ARestartEndsTheRunningTutorialAndTheNextStartRunsItOnceFromItsFirstStep) {
  TutorialStepSpec goals;
  goals.kind = Kind::GoalPanel;
  goals.text = 1;
  goals.seconds = 4;
  // Only this last step stores the key, so a run cut off during it leaves the tutorial due again.
  goals.stores = true;
  Add("Twice", 9, {InfoStep({{0, 0}}, 1, false), goals}, {"First", "Goals"});
  Enter(9, 9);
  ASSERT_TRUE(WaitForTop("Goals"));
  ASSERT_NE(GoalCanvas(), nullptr);

  Enter(9, 9);  // restarts the level while the goal panel is lifted
  engine.RunFrames(1);
  EXPECT_EQ(GoalCanvas(), nullptr) << "the lift ends with the run";
  ASSERT_TRUE(WaitForTop("First"));
  int firstShown = 0;
  // "First" is on screen at this point, so starting from true leaves that showing uncounted. Only
  // a change from another text back to "First" adds one, as a second run over the steps would
  // cause.
  bool wasFirst = true;
  ASSERT_TRUE(WaitFor([&] {
    const bool first = LabelText(m->TextTop) == "First";
    firstShown += first && !wasFirst;
    wasFirst = first;
    return m->running() == nullptr;
  }, 900));
  EXPECT_EQ(firstShown, 0) << "one run over the steps, not two";
  EXPECT_EQ(Stored("Twice"), "completed");
  EXPECT_FALSE(CoverShown());
}

TEST_F(TutorialFrameworkTest, ALevelThatEndsDuringItsTutorialTakesTheRunAndTheLevelStartWithIt) {
  // At 30 seconds the step cannot finish by itself within the five frames allowed below, so the
  // end of the run must come from the level's end.
  Add("Long", 9, {InfoStep({{0, 0}}, 30, true)}, {"Long"});
  manager->SetBonusCount(BonusType::Line, 1);
  // The bonus is both owned and selected before the level starts, so a level start that went on
  // after the win would use it up and the count of 1 would drop.
  manager->bonusSelection()[static_cast<size_t>(BonusType::Line)] = true;
  Enter(9, 9);
  ASSERT_TRUE(WaitForTop("Long"));
  ASSERT_NE(Win(), nullptr);
  ASSERT_TRUE(RunEnded(5));
  EXPECT_FALSE(CoverShown());
  EXPECT_FALSE(Board()->IsTutorialMode());
  EXPECT_EQ(Stored("Long"), "<none>");
  Settle(2);
  EXPECT_EQ(manager->GetBonusesCount(BonusType::Line), 1) << "the ended level places no pre-level bonus";
}

TEST_F(TutorialFrameworkTest, TheBoosterButtonStepTopsAnEmptyBoosterUpAndLeavesAHeldOneAsItIs) {
  const int pack = manager->gameConfig().ingameBoosterAmount.at(BoosterType::Lollipop);
  // Held counts of -1 and 0 both count as empty and become the configured pack; 2 stays 2.
  for (const auto& [held, expected] : {std::pair{-1, pack}, {0, pack}, {2, 2}}) {
    SCOPED_TRACE(held);
    // The tutorial has to be due again in each round, whatever the round before stored.
    eng::Prefs().DeleteKey("Tutorial_LollipopHelperTutorial");
    manager->SetBoosterCount(BoosterType::Lollipop, held);
    Enter(4, 4);
    ASSERT_TRUE(WaitFor([&] { return Shown(m->MiddleBottom); }, 600));
    EXPECT_EQ(manager->GetBoosterCount(BoosterType::Lollipop), expected);
    LevelTutorial* t = m->Find("LollipopHelperTutorial");
    ASSERT_TRUE(t->button);
    EXPECT_NE(t->button->GetComponent<eng::Canvas>(), nullptr);
    EXPECT_NE(t->button->GetComponent<eng::GraphicRaycaster>(), nullptr);
  }
  // Leaving the level mid-step removes the button's lift.
  LevelTutorial* t = m->Find("LollipopHelperTutorial");
  Enter(5, 5);
  engine.RunFrames(2);
  EXPECT_EQ(t->button->GetComponent<eng::Canvas>(), nullptr);
  EXPECT_EQ(t->button->GetComponent<eng::GraphicRaycaster>(), nullptr);
}

TEST_F(TutorialFrameworkTest, TheColorBombTutorialGivesItsBoosterOnceThoughItsRunIsCutShort) {
  manager->SetBoosterCount(BoosterType::ColorBomb, 0);
  Enter(12, 12);
  ASSERT_TRUE(WaitFor([&] { return Shown(m->MiddleCenter); }, 600));
  EXPECT_EQ(manager->GetBoosterCount(BoosterType::ColorBomb), manager->gameConfig().ingameBoosterAmount.at(BoosterType::ColorBomb));
  LevelTutorial* t = m->Find("ColorBombHelperTutorial");
  ASSERT_TRUE(t->button);
  EXPECT_TRUE(t->button->gameObject()->activeInHierarchy()) << "its own button on its level";
  // The player spends it elsewhere and the run is cut short: the next start gives none again.
  manager->SetBoosterCount(BoosterType::ColorBomb, 0);
  // The text appears again, so the tutorial itself is still due, yet the count stays 0: the gift
  // is remembered apart from the tutorial's completion.
  Enter(12, 12);
  ASSERT_TRUE(WaitFor([&] { return Shown(m->MiddleCenter); }, 600));
  EXPECT_EQ(manager->GetBoosterCount(BoosterType::ColorBomb), 0);
  Enter(5, 5);
  ASSERT_TRUE(WaitFor([&] { return !t->button->gameObject()->activeInHierarchy(); }, 120))
      << "the button belongs to its level only";
}

}  // namespace
}  // namespace test
