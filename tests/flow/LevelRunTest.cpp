// A level run through the in-level scene: the goals popup, the level start with its bonuses, the
// end-of-level check and what it stores, and leaving or restarting a level mid-cascade.

#include <gtest/gtest.h>

#include "../board/BoardFixture.h"
#include "board/popups/BoardPopups.h"
#include "board/turn/BombGem.h"
#include "board/popups/ExitGamePopup.h"
#include "board/scene/GameScene.h"
#include "board/hud/HudBuilder.h"
#include "engine/storage/Settings.h"
#include "flow/LevelPopups.h"
#include "engine/render/Camera.h"
#include "framework/FrameworkAnimations.h"
#include "framework/StateManager.h"
#include "framework/StateLoader.h"
#include "framework/UiBuilder.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"
#include "board/api/TutorialsApi.h"
#include "engine/core/Log.h"
#include "events/LiveEvents.h"
#include "TestSupport.h"

namespace {

using test::AsciiLevel;

// Fixture that joins a GameScene, the game manager and the live events to the board from
// BoardFixture. A typical test seeds the stored keys, calls StartLevel, sets a score or move
// limit, triggers CheckEndGame and then waits for a popup. Keys and bonus choices have to be set
// before StartLevel, because the level start spends them.
class LevelRun : public test::BoardFixture {
 protected:
  LevelRun() {
    // Opened before anything else so that a test begins without stored progress: several of them
    // assert that a key is absent, or that it reads 0 because nothing wrote it.
    eng::Prefs().Open(":memory:");
    RegisterFrameworkAnimations();
    RegisterHudTemplates();
    RegisterBoardPopups();
    RegisterLevelPopups();
    // The scope lives to the end of the constructor, so the scene's canvas, board, ui and pool are
    // all assigned while it is still open.
    eng::BuildScope scope;
    manager = eng::GameObject::Create("GameManager")->AddComponent<ZiraziRoravManager>();
    BuildLiveEventsObject();
    eng::GameObject* sceneObject = eng::GameObject::Create("Scene");
    scene = sceneObject->AddComponent<GameScene>();
    scene->canvas = ui::Canvas("Canvas", nullptr, 20);
    scene->gameBoard = board;
    scene->gameUi = ui;
    scene->fxPool = fxPool;
    // Closes the loop between the two: the scene reaches the board through gameBoard, the board
    // reaches the scene through gameScene.
    board->gameScene = scene;
  }

  // Stores a level as "Levels/<id>" and enters it.
  void EnterLevel(int id, const std::string& json) {
    std::string j = json;
    // Relies on the level text holding exactly "id":900, which is 8 characters; for id 3 it
    // becomes "id":3. If the text were not there, find would return npos and replace would throw.
    j.replace(j.find("\"id\":900"), 8, "\"id\":" + std::to_string(id));
    engine.resources().SetText(Level::ResourceName(id), j);
    manager->SetLastSelectedLevel(id);
    // This begins the run and keeps its task. No frame is run here, so a caller can look at the
    // scene before the popup appears, as the curtain test does.
    run = scene->StartCoreGameplay();
  }
  // The same, then plays its start: goals popup, level start.
  void StartLevel(int id, const std::string& json) {
    EnterLevel(id, json);
    engine.RunUntil([&] { return run.IsCompleted(); }, 2000);
    // The level start locks the board while it places the bonuses, then hands it over.
    engine.RunUntil([&] { return board->flags.inputLocked; }, 30);
    // The wait for the lock above has to come first. Between the end of the run and the locking
    // the board is still unlocked, and this wait alone would return at once, before the bonuses
    // are placed.
    engine.RunUntil([&] { return !board->flags.inputLocked; }, 2000);
  }

  // Meets every goal (the levels here have one score goal).
  void MeetGoals() { board->gameState.score = std::max(board->gameState.score, 1000); }

  // Gives the object of that type in the scenes, or nullptr when there is none. It does not tell
  // an old popup from a new one, so a test that plays several levels must close the previous popup
  // first.
  template <class T>
  T* Shown() {
    return engine.scenes().FindObjectOfType<T>();
  }

  // Runs frames until the condition holds and returns false when the frame budget is used up, so
  // callers wrap it in an assertion.
  bool WaitFor(const std::function<bool()>& pred, int frames = 600) { return engine.RunUntil(pred, frames); }

  // A board of 4 by 4 with no line at the start and at least one move: the Y in the third row
  // swapped with the B below it turns YYBY into YYYY. By default awardSpecialCandies is off, so a
  // win adds no bonus play to the score.
  std::string Level1(bool award = false) {
    return AsciiLevel({"RBGY", "GYRB", "BRYG", "YYBY"}, "\"Blue\",\"Green\",\"Red\",\"Yellow\"",
                      std::string("\"awardSpecialCandies\":") + (award ? "true" : "false"));
  }

  ZiraziRoravManager* manager = nullptr;
  GameScene* scene = nullptr;
  // Task of the latest start or restart. Tests poll IsCompleted on it to learn that the goals
  // popup is over.
  eng::Task<void> run;
};

// Level files that would hang or break the board, read the way the game reads a level it starts.
TEST_F(LevelRun, LevelsThatCannotBePlayedAreRefusedNamingTheLevelAndTheFieldAndNothingIsStored) {
  const std::string colours = "\"Blue\",\"Green\",\"Red\",\"Yellow\"";
  const std::vector<std::string> rows = {"RBGY", "GYRB", "BRYG", "YYBY"};
  // Swaps the first occurrence of one piece of the level text for another. The searched text must
  // occur, otherwise replace throws at npos.
  auto with = [](std::string json, const std::string& from, const std::string& to) {
    return json.replace(json.find(from), from.size(), to);
  };
  // A playable level; the cases built from it change one field, so the reported error can come
  // from that field alone.
  const std::string plain = AsciiLevel(rows, colours);
  // Each error is the beginning of the expected report, not necessarily all of it. Repeated
  // colours count once, hence "got 1" for Red named twice, and goals are numbered from 0, so the
  // second goal is goals[1].
  const struct {
    const char* name;
    std::string json;
    std::string error;
  } cases[] = {
      {"a single cell", AsciiLevel({"."}, colours), "tiles: the board can never hold a move"},
      {"only holes", AsciiLevel({"###", "###", "###"}, colours), "tiles: the board can never hold a move"},
      {"only empty cells", AsciiLevel({"___", "___", "___"}, colours), "tiles: the board can never hold a move"},
      {"two rows of two", AsciiLevel({"..", ".."}, colours), "tiles: the board can never hold a move"},
      {"one colour", AsciiLevel(rows, "\"Red\""), "availableColors: needs at least two colours, got 1"},
      {"one colour named twice", AsciiLevel(rows, "\"Red\",\"Red\""), "availableColors: needs at least two colours, got 1"},
      {"no moves", with(plain, "\"limit\":20", "\"limit\":0"), "limit: a moves level needs at least one move, got 0"},
      {"fewer than no moves", with(plain, "\"limit\":20", "\"limit\":-3"),
       "limit: a moves level needs at least one move, got -3"},
      {"no goals", with(plain, R"([{"$type":"Quorvane.Game.Common.ReachScoreGoal","score":1000}])", "[]"),
       "goals: needs at least one goal"},
      {"a negative amount", with(plain, R"({"$type":"Quorvane.Game.Common.ReachScoreGoal","score":1000})",
                                 R"({"$type":"Quorvane.Game.Common.ReachScoreGoal","score":10},)"
                                 R"({"$type":"Quorvane.Game.Common.CollectCandyGoal","candyType":"Red","amount":-5})"),
       "goals[1].amount: must not be negative, got -5"},
      {"wider than the screen", AsciiLevel({"RBGYRBGYRB", "GYRBGYRBGY", "BRYGBRYGBR"}, colours),
       "width: 10 cells do not fit the screen, which shows 9 (maxFieldSize)"},
      {"taller than the screen", AsciiLevel(std::vector<std::string>(60, "RBG"), colours), "height: 60 cells do not fit"},
  };
  // Incremented before use, so the twelve cases take ids 41 to 52. A separate id for each case
  // keeps its level text and its report apart from the others.
  int number = 40;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int id = ++number;
    std::string json = c.json;
    json.replace(json.find("\"id\":900"), 8, "\"id\":" + std::to_string(id));
    engine.resources().SetText(Level::ResourceName(id), json);
    manager->SetLastSelectedLevel(id);
    std::string reported;
    // The listener writes to a string that lives for one pass of the loop, so it is removed below
    // before that string goes away.
    const int listener = scene->onLevelLoadFailed.AddListener([&](std::string why) { reported = why; });
    eng::log::LogCapture log;
    run = scene->StartCoreGameplay();
    engine.RunUntil([&] { return run.IsCompleted(); }, 100);
    scene->onLevelLoadFailed.RemoveListener(listener);
    const std::string expected = "Levels/" + std::to_string(id) + ": " + c.error;
    // rfind from position 0 yields 0 exactly when the report starts with the expected text, for
    // example "Levels/41: tiles: the board can never hold a move". Anything after that is left
    // open.
    EXPECT_EQ(reported.rfind(expected, 0), 0u) << reported;
    EXPECT_TRUE(log.Contains(expected));
    EXPECT_FALSE(scene->gameStarted);
    EXPECT_EQ(Shown<LevelGoalsPopup>(), nullptr);
  }
  // Looked at after all the refused levels: HasKey would also notice a stored 0, which GetInt
  // could not tell from a missing key.
  EXPECT_FALSE(eng::Prefs().HasKey("next_level"));
  EXPECT_FALSE(eng::Prefs().HasKey("last_played_level"));

  // Two colours still play, with a word about it.
  eng::log::LogCapture log;
  // Two different colours are the lowest count that is accepted: the level starts and the shortage
  // is logged, where one colour is refused.
  StartLevel(70, AsciiLevel({"RBRB", "BRBR", "RBRB", "BRRB"}, "\"Red\",\"Blue\""));
  EXPECT_TRUE(scene->gameStarted);
  EXPECT_TRUE(log.Contains("Levels/70: availableColors: only 2 colours"));
}

TEST_F(LevelRun, TheGoalsPopupShowsThenTheBoardIsHandedToThePlayer) {
  StartLevel(1, Level1());
  EXPECT_TRUE(scene->gameStarted);
  EXPECT_FALSE(scene->gameFinished);
  engine.RunSeconds(0.6);
  EXPECT_EQ(Shown<LevelGoalsPopup>(), nullptr);  // closed after 1.6 s, gone with its animation
  EXPECT_FALSE(board->flags.inputLocked);
}

TEST_F(LevelRun, TheGoalsShowOnceTheLoadingCurtainIsOpen) {
  BuildLoadingCurtain();
  StateLoader* curtain = StateLoader::Instance.get();
  ASSERT_NE(curtain, nullptr);
  // The curtain has to be fully closed before the level is entered, otherwise the goals popup
  // would not be held back by it from the start.
  eng::Task<void> closing = curtain->RunLoadingAnimation();
  ASSERT_TRUE(WaitFor([&] { return closing.IsCompleted(); }));
  // Entered behind the closed curtain, as a switch of state enters it.
  EnterLevel(1, Level1());
  // The run is given a full second behind the curtain, far longer than the 30 frames allowed for
  // the popup once the curtain is open.
  engine.RunSeconds(1);
  EXPECT_EQ(Shown<LevelGoalsPopup>(), nullptr);
  eng::Task<void> opening = curtain->CompleteLoadingAnimation();
  engine.RunSeconds(0.1);
  EXPECT_EQ(Shown<LevelGoalsPopup>(), nullptr);  // not while it fades out
  ASSERT_TRUE(WaitFor([&] { return opening.IsCompleted(); }));
  ASSERT_TRUE(WaitFor([&] { return Shown<LevelGoalsPopup>() != nullptr; }, 30));
  ASSERT_TRUE(WaitFor([&] { return run.IsCompleted(); }, 200));
  EXPECT_TRUE(scene->gameStarted);
}

// One row of the end-of-level table: the state of the board when the check runs, and the popup
// that must follow.
struct EndCase {
  const char* name;
  bool goalsMet;
  int movesLeft;
  bool bombExploded;
  const char* popup;  // "win", "moves" or "lose"
};

// GoogleTest finds this overload by argument lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

// Adds the parameter to the fixture, so that TEST_P bodies can use both GetParam and the level
// helpers.
class EndCheck : public LevelRun, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndCheck, DecidesTheLevelAsThePlayerExpects) {
  const EndCase& c = GetParam();
  std::string json = Level1();
  // The lowercase g puts a bomb at the end of the first row. A timer of 0, set below, then stands
  // for a bomb that went off.
  if (c.bombExploded) json = AsciiLevel({"RBGg", "GYRB", "BRYG", "YYBY"}, "\"Blue\",\"Green\",\"Red\",\"Yellow\"");
  StartLevel(1, json);
  if (c.goalsMet) MeetGoals();
  board->currentLimit = c.movesLeft;
  if (c.bombExploded)
    for (eng::GameObject* go : board->tiles)
      if (auto* b = go ? go->GetComponent<BombGem>() : nullptr) b->_timerValue = 0;
  scene->CheckEndGame(0).Forget();
  // No frame runs between the call and this line, so with the goals met the flag must be set
  // before the check first waits. With goals unmet the line demands nothing.
  EXPECT_TRUE(scene->gameFinished || !c.goalsMet);
  const std::string want = c.popup;
  ASSERT_TRUE(WaitFor([&] {
    return (want == "win" && Shown<WinPopup>()) || (want == "moves" && Shown<NoMovesOrTimePopup>()) ||
           (want == "lose" && Shown<LosePopup>());
  })) << c.name;
  // A win on level 1 stores 2 as the next level. After the other endings the key was never written
  // and reads 0.
  EXPECT_EQ(eng::Prefs().GetInt("next_level"), want == "win" ? 2 : 0) << c.name;
}

// The last row matters for the order of the checks: met goals win even though a bomb has gone off.
// The second row does the same for a move limit that has reached 0.
INSTANTIATE_TEST_SUITE_P(Cases, EndCheck,
                         ::testing::Values(EndCase{"goals met with moves left", true, 5, false, "win"},
                                           EndCase{"goals met on the last move", true, 0, false, "win"},
                                           EndCase{"out of moves", false, 0, false, "moves"},
                                           EndCase{"a bomb went off", false, 3, true, "lose"},
                                           EndCase{"a bomb went off on the winning move", true, 3, true, "win"}),
                         test::CaseName());

TEST_F(LevelRun, BombsThatGoOffInOneTurnLoseTheLevelOnce) {
  // Two red bombs at 1 beside no line of theirs; the swap of (0,3) and (1,3) lines up yellows.
  StartLevel(1, AsciiLevel({"gBGg", "GYRB", "BRYG", "YBYY"}, "\"Blue\",\"Green\",\"Red\",\"Yellow\""));
  int bombs = 0;
  for (eng::GameObject* go : board->tiles)
    if (auto* b = go ? go->GetComponent<BombGem>() : nullptr) {
      // At 1, a single move brings both timers to 0 in the same turn, which is what could raise
      // two lose popups.
      b->_timerValue = 1;
      ++bombs;
    }
  ASSERT_EQ(bombs, 2);
  // The last row is YBYY; trading its first two pieces gives BYYY, a line of three that makes the
  // move count.
  Drag(0, 3, 1, 3);
  ASSERT_TRUE(WaitFor([&] { return Shown<LosePopup>() != nullptr; }, 3000));
  // Extra frames after the first popup, so that a second one would have had time to appear before
  // they are counted.
  engine.RunFrames(120);
  EXPECT_EQ(board->currentLimit, 19) << "lost by the move, not by the moves running out";
  EXPECT_EQ(engine.scenes().FindObjectsOfType<LosePopup>().size(), 1u);
  EXPECT_EQ(eng::Prefs().GetInt("next_level"), 0);
}

TEST_F(LevelRun, TheLevelGoesOnWhileGoalsAndMovesRemain) {
  StartLevel(1, Level1());
  board->currentLimit = 4;
  scene->CheckEndGame(0).Forget();
  // Score 0 is short of the goal and 4 moves are left, so the check must come to nothing. The
  // frames give a late popup the chance to show.
  engine.RunFrames(60);
  EXPECT_FALSE(scene->gameFinished);
  EXPECT_FALSE(scene->HasOpenPopup());
}

TEST_F(LevelRun, AWinStoresStarsThatNeverFallAndOnlyABetterScore) {
  eng::Prefs().SetInt("next_level", 5);
  // Level 3 lies below the stored next level 5, so playing it is a replay with an earlier best of
  // three stars and 5000 points.
  eng::Prefs().SetInt("level_stars_3", 3);
  eng::Prefs().SetInt("level_score_3", 5000);
  StartLevel(3, Level1());
  board->gameState.score = 2500;  // worth two stars
  scene->CheckEndGame(0).Forget();
  ASSERT_TRUE(WaitFor([&] { return Shown<WinPopup>() != nullptr; }));
  engine.RunFrames(5);
  // The popup shows the stars of this run, while the store keeps the better of both: 3 against 2
  // stays 3, and 5000 against 2500 stays 5000.
  EXPECT_EQ(Shown<WinPopup>()->shownStars, 2);
  EXPECT_EQ(eng::Prefs().GetInt("level_stars_3"), 3);
  EXPECT_EQ(eng::Prefs().GetInt("level_score_3"), 5000);
  EXPECT_EQ(eng::Prefs().GetInt("next_level"), 5);  // a replay stores no next level
  EXPECT_FALSE(manager->unlockedNextLevel());
  // The selection moves on to the level after the one won, 3 to 4, even though nothing was
  // unlocked.
  EXPECT_EQ(manager->lastSelectedLevel(), 4);
}

TEST_F(LevelRun, WinningTheFurthestLevelUnlocksTheNextAndKeepsTheBestScore) {
  // The level played equals the stored next level, which makes this a first win: next_level and
  // last_played_level both go to 6.
  eng::Prefs().SetInt("next_level", 5);
  StartLevel(5, Level1());
  board->gameState.score = 3200;
  scene->CheckEndGame(0).Forget();
  ASSERT_TRUE(WaitFor([&] { return Shown<WinPopup>() != nullptr; }));
  engine.RunFrames(5);
  EXPECT_EQ(eng::Prefs().GetInt("next_level"), 6);
  EXPECT_EQ(eng::Prefs().GetInt("last_played_level"), 6);
  EXPECT_EQ(eng::Prefs().GetInt("level_stars_5"), 3);
  EXPECT_EQ(eng::Prefs().GetInt("level_score_5"), 3200);
  EXPECT_TRUE(manager->unlockedNextLevel());
}

TEST_F(LevelRun, AFirstWinNeverPutsStoredProgressBack) {
  // A next level that reads as missing (a text where a number belongs) makes level 1 the furthest.
  eng::Prefs().SetString("next_level", "seven");
  eng::Prefs().SetInt("last_played_level", 5);
  StartLevel(1, Level1());
  MeetGoals();
  scene->CheckEndGame(0).Forget();
  ASSERT_TRUE(WaitFor([&] { return Shown<WinPopup>() != nullptr; }));
  EXPECT_EQ(eng::Prefs().GetInt("next_level"), 2);
  // A win on level 1 would bring this key to 2, but the stored 5 is higher and stays.
  EXPECT_EQ(eng::Prefs().GetInt("last_played_level"), 5);
}

TEST_F(LevelRun, AScoreBelowTheFirstThresholdShowsNoStarsAndStoresNone) {
  StartLevel(1, AsciiLevel({"RBGY", "GYRB", "BRYG", "YYBY"}, "\"Blue\",\"Green\",\"Red\",\"Yellow\"", "\"awardSpecialCandies\":false"));
  // The level's goal is met by collecting, its first star needs more points.
  board->level->goals.clear();
  // With the goal list emptied no goal is unmet, so the check ends in a win at score 0. The list
  // is emptied after the start because a level file without goals is refused.
  scene->CheckEndGame(0).Forget();
  ASSERT_TRUE(WaitFor([&] { return Shown<WinPopup>() != nullptr; }));
  engine.RunFrames(5);
  EXPECT_EQ(Shown<WinPopup>()->shownStars, 0);
  // Without a star the key is not written at all, not even as 0, hence HasKey and not GetInt.
  EXPECT_FALSE(eng::Prefs().HasKey("level_stars_1"));
}

TEST_F(LevelRun, ChosenBonusesAndWinStreakRewardsArePlacedAndSpent) {
  eng::Prefs().SetInt("num_bonuses_0", 1);  // line
  eng::Prefs().SetInt("num_bonuses_2", 1);  // colour bomb
  eng::Prefs().SetInt("win_streak_step_key", 2);
  // The index is shared with the stored counts: choice 0 spends num_bonuses_0 and choice 2 spends
  // num_bonuses_2.
  manager->bonusSelection()[0] = true;
  manager->bonusSelection()[2] = true;
  StartLevel(1, Level1());
  int striped = 0, bombs = 0;
  for (eng::GameObject* go : board->tiles) {
    // The condition gives 0 or 1, so a tile adds at most one here, and an empty cell, a null
    // pointer, adds nothing.
    striped += go && (go->GetComponent<StripedCandy>() || go->GetComponent<WrappedCandy>());
    bombs += go && go->GetComponent<ColorBomb>();
  }
  const auto& step = manager->gameConfig().WinStreakItems;
  ASSERT_GE(step.size(), 2u);
  // A lower bound: the two chosen bonuses plus one piece for each reward of the streak step. Steps
  // count from 1, so stored step 2 reads its rewards at index 1.
  EXPECT_GE(striped + bombs, 2 + static_cast<int>(step[1].Rewards.size()));
  EXPECT_EQ(eng::Prefs().GetInt("num_bonuses_0"), 0);
  EXPECT_EQ(eng::Prefs().GetInt("num_bonuses_2"), 0);
  // The stored step drops to 0 as the level starts, and the manager holds the value for the time
  // of the level. A win writes the stored step again.
  EXPECT_EQ(eng::Prefs().GetInt("win_streak_step_key"), 0);
  EXPECT_EQ(manager->runtimeWinStreakStep(), 2);
  EXPECT_FALSE(manager->bonusSelection()[0]);
}

TEST_F(LevelRun, ABonusWithoutAStoredCountIsNeitherPlacedNorStoredBelowZero) {
  manager->bonusSelection()[1] = true;  // bomb, none held
  StartLevel(1, Level1());
  for (eng::GameObject* go : board->tiles) EXPECT_EQ(go ? go->GetComponent<WrappedCandy>() : nullptr, nullptr);
  // A missing count reads 0, so spending a bonus that is not held would show up here as -1.
  EXPECT_EQ(eng::Prefs().GetInt("num_bonuses_1"), 0);
}

TEST_F(LevelRun, AStoredWinStreakStepBeyondTheStepsCountsAsTheLast) {
  const int steps = static_cast<int>(manager->gameConfig().WinStreakItems.size());
  eng::Prefs().SetInt("win_streak_step_key", steps + 5);
  StartLevel(1, Level1());
  // Steps count from 1, so the last one equals the number of steps; five beyond it is brought back
  // to that number.
  EXPECT_EQ(manager->runtimeWinStreakStep(), steps);
  EXPECT_EQ(eng::Prefs().GetInt("win_streak_step_key"), 0);
}

TEST_F(LevelRun, RestartingMidCascadeEndsTheOldRunBeforeTheBoardIsRebuilt) {
  StartLevel(1, Level1());
  board->ApplyGravityAsync(0).Forget();  // a settle pass of the first run
  // Lets the settle pass get under way, so that the restart meets it in the middle and not before
  // its first step.
  engine.RunFrames(2);
  run = scene->RestartGame();
  // Both conditions are needed: the run ends with the goals popup, and the board may be locked
  // again after that while the level start works.
  ASSERT_TRUE(WaitFor([&] { return run.IsCompleted() && !board->flags.inputLocked; }, 2000));
  EXPECT_TRUE(scene->gameStarted);
  // A flag still set here would mean the first run's pass was dropped without clearing it, or is
  // still going on the rebuilt board.
  EXPECT_FALSE(board->flags.isGravityInProgress);
  EXPECT_EQ(board->tiles.size(), 16u);
}

TEST_F(LevelRun, LeavingMidCascadeRecordsNothingOfTheAbandonedLevel) {
  // Makes level 1 the furthest one, so a win that slipped through would change the key to 2.
  eng::Prefs().SetInt("next_level", 1);
  StartLevel(1, Level1());
  MeetGoals();
  board->ApplyGravityAsync(0.5f).Forget();  // would end the turn, and win, half a second later
  engine.RunFrames(2);
  scene->LeaveLevel();
  // Well past the half second after which the pending pass would have ended the turn.
  engine.RunSeconds(3);
  EXPECT_EQ(eng::Prefs().GetInt("next_level"), 1);
  EXPECT_EQ(Shown<WinPopup>(), nullptr);
}

TEST_F(LevelRun, ConfirmingTheLeaveEndsTheLevelBeforeTheCurtainHasClosed) {
  // The two states of the level scene behind the curtain, as the game builds them.
  BuildLoadingCurtain();
  eng::GameObject* map = eng::GameObject::Create("Levels");
  auto* mapCamera = eng::GameObject::Create("MapCamera", map)->AddComponent<eng::Camera>();
  // The map starts switched off with its camera disabled and gameplay starts on, so the later wait
  // for the opposite proves that the switch took place.
  mapCamera->SetEnabled(false);
  map->SetActive(false);
  eng::GameObject* play = eng::GameObject::Create("CoreGameplay");
  auto* playCamera = eng::GameObject::Create("BoardCamera", play)->AddComponent<eng::Camera>();
  auto* states = eng::GameObject::Create("StateManager")->AddComponent<StateManager>();
  states->States.resize(2);
  // The order is fixed: index 0 is the map that the exit leads to, index 1 is gameplay, whose
  // onDisable is used below.
  for (auto [i, name, root, camera] : {std::tuple{0, "levels", map, mapCamera}, {1, "gameplay", play, playCamera}}) {
    states->States[i].name = name;
    states->States[i].root = root;
    states->States[i].camera = camera;
  }
  eng::Ref<GameScene> sceneRef(scene);
  // Fires when the gameplay state is switched off, which is later than the end of the pending
  // winning turn. The checks at the end therefore hold only if confirming the exit ends the level
  // by itself.
  states->States[1].onDisable.AddListener([sceneRef] {
    if (sceneRef) sceneRef->LeaveLevel();
  });

  eng::Prefs().SetInt("next_level", 1);
  StartLevel(1, Level1());
  MeetGoals();
  eng::Task<ExitGamePopup*> open = scene->OpenPopupAsync<ExitGamePopup>("Popups/ExitGamePopup", true);
  // GetResult below needs the finished task, so the popup must have opened before its button is
  // pressed.
  ASSERT_TRUE(WaitFor([&] { return open.IsCompleted(); }));
  // The winning turn ends 0.2 s from now, while the curtain (0.35 s) is still closing.
  board->ApplyGravityAsync(0.2f).Forget();
  open.GetResult()->OnExitButtonPressed();
  ASSERT_TRUE(WaitFor([&] { return map->activeSelf() && !play->activeSelf(); }, 600));
  engine.RunSeconds(2);
  EXPECT_EQ(eng::Prefs().GetInt("next_level"), 1);
  EXPECT_EQ(eng::Prefs().GetInt("last_played_level"), 0);
  EXPECT_FALSE(eng::Prefs().HasKey("level_stars_1"));
  EXPECT_FALSE(eng::Prefs().HasKey("level_score_1"));
  EXPECT_EQ(Shown<WinPopup>(), nullptr);
}

TEST_F(LevelRun, ABoardThatTheReRollsLeaveWithoutAMoveEndsAsOutOfMovesWhenItStarts) {
  // Room for a move, but the ice locks every piece: no re-roll can make one.
  StartLevel(1, AsciiLevel({"iii", "iii"}));
  EXPECT_TRUE(board->noMovesLeft());
  // No move was made, yet the limit is set to 0, so the level ends through the popup for running
  // out of moves and not through the lose popup.
  EXPECT_EQ(board->currentLimit, 0);
  EXPECT_TRUE(scene->gameFinished);
  EXPECT_TRUE(WaitFor([&] { return Shown<NoMovesOrTimePopup>() != nullptr; }));
}

TEST_F(LevelRun, ContinueResumesTheLevelWithTheConfiguredExtraMoves) {
  // Exactly the first price of extra moves, so a balance of 0 at the end shows that it was charged
  // once and in full.
  StoredKeys::SetCoins(manager->gameConfig().extraMovesCost.front());
  StartLevel(1, Level1());
  board->currentLimit = 0;
  scene->CheckEndGame(0).Forget();
  ASSERT_TRUE(WaitFor([&] { return Shown<NoMovesOrTimePopup>() != nullptr; }));
  engine.RunFrames(5);
  Shown<NoMovesOrTimePopup>()->OnPlayButtonPressed();
  // No frame runs after the button press, so the purchase, the new limit and the reopened level
  // must all be in place when the handler returns.
  EXPECT_FALSE(scene->gameFinished);
  EXPECT_EQ(board->currentLimit, manager->gameConfig().numExtraMoves);
  EXPECT_EQ(scene->extraMovesUsedIndex, 1);
  EXPECT_EQ(StoredKeys::Coins(), 0);
}

TEST_F(LevelRun, AFirstWinFromTheMoneyBoxsStartLevelFliesItsCoinsIntoTheBoxAReplayDoesNot) {
  const GameConfiguration& config = manager->gameConfig();
  const int start = config.moneyBoxStartLevel;
  for (bool firstWin : {true, false}) {
    SCOPED_TRACE(firstWin ? "first win" : "replay");
    // Next level equal to the level played makes a first win; one higher makes the same level a
    // replay.
    eng::Prefs().SetInt("next_level", firstWin ? start : start + 1);
    StoredKeys::SetMoneyBoxCoins(100);
    StartLevel(start, Level1());
    board->gameState.score = 3200;
    scene->CheckEndGame(0).Forget();
    ASSERT_TRUE(WaitFor([&] { return Shown<WinPopup>() != nullptr; }, 1500));
    // The level's reward and its moves left (none are left over here: the level awards no bonus).
    const int earned = config.levelCompletedCoinsReward + board->remainedMoves * config.movesCoinsReward;
    // The box is set back to 100 in each pass, so the replay must leave it at 100 and cannot pass
    // on the first win's coins.
    EXPECT_EQ(StoredKeys::MoneyBoxCoins(), firstWin ? 100 + earned : 100);
    Shown<WinPopup>()->Close();
    // Gives the closed popup time to go. Were it still there, the next pass would find it at once
    // and check the store before its own win.
    engine.RunSeconds(0.7);
  }
}

TEST_F(LevelRun, TheWinStreakRisesOnFirstWinsFromItsStartLevelAndAReplayKeepsItOutsideTheStarsLeague) {
  const GameConfiguration& config = manager->gameConfig();
  const int start = config.winStreakStartLevel;
  // stepBefore is stored ahead of the start and stepAfter is expected after the win. Below the
  // start level a first win keeps 1 at 1, at the start level it raises 1 to 2, and an ordinary
  // replay returns the 2 it began with.
  const struct {
    const char* name;
    int nextLevel, level, stepBefore, stepAfter;
  } cases[] = {
      {"a first win below the start level", start - 1, start - 1, 1, 1},
      {"a first win at the start level", start, start, 1, 2},
      {"a replay", start + 3, start, 2, 2},
      // Past the last level with stars missing: the stars league, whose wins raise the streak.
      {"a replay in the stars league", config.levelsCount + 1, start, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Prefs().SetInt("next_level", c.nextLevel);
    eng::Prefs().SetInt("win_streak_step_key", c.stepBefore);
    StartLevel(c.level, Level1());
    EXPECT_EQ(eng::Prefs().GetInt("win_streak_step_key"), 0) << "0 while the level is played";
    board->gameState.score = 3200;
    scene->CheckEndGame(0).Forget();
    ASSERT_TRUE(WaitFor([&] { return Shown<WinPopup>() != nullptr; }, 1500));
    // The store read 0 during play, so even an unchanged step has to be written back by the win.
    EXPECT_EQ(eng::Prefs().GetInt("win_streak_step_key"), c.stepAfter);
    Shown<WinPopup>()->Close();
    engine.RunSeconds(0.7);
  }
}

// The live events with a win streak whose pieces note what the level start had done by then.
struct NotingEvents : LiveEvents {
  // Mutable because the overridden method is const. The -1 cannot be mistaken for a stored count
  // and means that the pieces were never asked for.
  mutable int bonusesLeftWhenAsked = -1;
  mutable bool asked = false;
  std::vector<DailyBonusType> WinStreakPieces() const override {
    asked = true;
    bonusesLeftWhenAsked = eng::Prefs().GetInt("num_bonuses_2");
    // Hands on to the real pieces, so the level start still places them and they can be counted on
    // the board.
    return LiveEvents::WinStreakPieces();
  }
};
struct NotingTutorials : ITutorials {
  // Must be set before the level starts, since StartTutorials reads through it without a check.
  const NotingEvents* events = nullptr;
  // Starts out as the failing answer, as does the -1 below, so a tutorial that never ran cannot
  // pass for one that ran first.
  bool streakAskedDuringTutorial = true;
  int bonusesDuringTutorial = -1;
  eng::Task<void> StartTutorials() override {
    streakAskedDuringTutorial = events->asked;
    bonusesDuringTutorial = eng::Prefs().GetInt("num_bonuses_2");
    co_return;
  }
};

TEST_F(LevelRun, TheLevelStartRunsTheTutorialThenPlacesTheBonusesThenTheStreaksPieces) {
  // The fixture's own live events object makes way, and a frame is run before the noting one is
  // created, so that the level start finds the replacement.
  eng::GameObject::Destroy(eng::Engine::Get().scenes().FindObjectOfType<LiveEvents>()->gameObject());
  engine.Frame();
  NotingEvents* events = nullptr;
  {
    eng::BuildScope scope;
    events = eng::GameObject::Create("LiveEvents")->AddComponent<NotingEvents>();
  }
  NotingTutorials tutorials;
  tutorials.events = events;
  // Registered by address, and the object is local to this test, so it is unregistered again
  // before the test ends.
  ITutorials::Register(&tutorials);
  eng::Prefs().SetInt("num_bonuses_2", 1);
  eng::Prefs().SetInt("win_streak_step_key", 3);
  manager->bonusSelection()[2] = true;
  StartLevel(1, Level1());
  ITutorials::Unregister(&tutorials);
  EXPECT_FALSE(tutorials.streakAskedDuringTutorial);
  EXPECT_EQ(tutorials.bonusesDuringTutorial, 1);
  EXPECT_TRUE(events->asked);
  EXPECT_EQ(events->bonusesLeftWhenAsked, 0) << "the chosen bonus was placed first";
  int bombs = 0, specials = 0;
  for (eng::GameObject* go : board->tiles) {
    bombs += go && go->GetComponent<ColorBomb>();
    specials += go && (go->GetComponent<StripedCandy>() || go->GetComponent<WrappedCandy>());
  }
  // The bonus's colour bomb, then step 3's line, bomb and colour bomb.
  EXPECT_EQ(bombs, 2);
  // The streak's line and bomb, counted together as striped or wrapped pieces; its colour bomb is
  // in the other count, next to the chosen bonus.
  EXPECT_EQ(specials, 2);
  EXPECT_EQ(manager->runtimeWinStreakStep(), 3);
}

TEST_F(LevelRun, AWinRaisesTheSeasonByTheRiseOfTheLevelsBestStarsAndReportsCompetitionProgress) {
  // Sets up both halves: level 3 is a replay with a best of one star, level 6 will be a first win.
  eng::Prefs().SetInt("next_level", 6);
  eng::Prefs().SetInt("level_stars_3", 1);
  eng::Prefs().SetInt("competition_started", 1);
  engine.RunFrames(2);
  ILiveEvents* events = ILiveEvents::Get();
  eng::Task<void> season = events->CheckEndOfSeason();
  ASSERT_TRUE(events->IsSeasonStarted());
  events->SetSeasonProgress(4);
  // A replay to three stars: two more stars for the season, no competition step.
  StartLevel(3, Level1());
  board->gameState.score = 3200;
  scene->CheckEndGame(0).Forget();
  ASSERT_TRUE(WaitFor([&] { return Shown<WinPopup>() != nullptr; }, 1500));
  engine.RunFrames(5);
  // 4 plus the rise from one star to three: 4 + (3 - 1) = 6. Adding all the stars of the run would
  // give 7.
  EXPECT_EQ(events->SeasonProgress(), 6);
  EXPECT_EQ(eng::Prefs().GetInt("SeasonPass_Progress"), 6);
  Shown<WinPopup>()->Close();
  engine.RunSeconds(0.7);

  // A first win while joined: the progress goes to the server (none here: no record comes back).
  eng::log::LogCapture log;
  // The capture above starts after the replay, so the logged request can only belong to this win.
  StartLevel(6, Level1());
  board->gameState.score = 1000;
  scene->CheckEndGame(0).Forget();
  ASSERT_TRUE(WaitFor([&] { return Shown<WinPopup>() != nullptr; }, 1500));
  engine.RunFrames(5);
  EXPECT_TRUE(log.Contains("Send UpdateCompetitionProgress Request"));
  EXPECT_TRUE(log.Contains("UpdateCompetitionProgress Request ended. Result is null."));
  // Level 6 had no stars before, so the rise equals all the stars it has just stored.
  EXPECT_EQ(events->SeasonProgress(), 6 + eng::Prefs().GetInt("level_stars_6"));
}

}  // namespace
