#pragma once
// The level scene as the game builds it (map and board states, the heads-up display, the popup
// canvas), with the game manager's long-lived object, on a manual clock, with the live events and
// the tutorials played by fakes and an advertising network the test answers by hand. Levels are
// JSON literals stored as "Levels/<n>"; a level is won or lost through the in-level scene's own
// end-of-level check.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../board/BoardFixture.h"
#include "../game/ConfigEdit.h"
#include "../game/FakeEvents.h"
#include "TestSupport.h"
#include "UiProbe.h"
#include "board/api/TutorialsApi.h"
#include "board/scene/GameScene.h"
#include "board/turn/GameBoard.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/AdProviders.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/Services.h"
#include "engine/services/SystemLanguage.h"
#include "engine/storage/Settings.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/LevelPopups.h"
#include "flow/LevelScene.h"
#include "framework/StateManager.h"
#include "framework/UiBuilder.h"
#include "engine/core/Templates.h"
#include "game/AdsLifecycleManager.h"
#include "game/GameServices.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace test {

struct FakeTutorials : ITutorials {
  bool due = false;
  bool rewardedAdTutorial = false;
  eng::Task<void> StartTutorials() override { co_return; }
  bool NextLevelHasTutorial() const override { return due; }
  bool ShouldShowRewardedAdTutorial() const override { return rewardedAdTutorial; }
};

// A popup of a screen built elsewhere, standing in for it: a panel that closes on a tap.
struct StandInPopup : Popup {
  std::string name;
  void OnBackgroundClick() override { Close(); }
};

class LevelFlow : public ::testing::Test {
 protected:
  LevelFlow() : clock(std::make_shared<eng::ManualClock>()), engine(Options(clock)) {
    clock->SetLocal(*eng::DateTime::FromParts(2025, 1, 15, 10, 0));
    engine.System<eng::TweenSystem>();
    eng::Prefs().Open(":memory:");
    eng::OverrideSystemLanguage(eng::Language::English);
    eng::AnalyticsLog::Get().Clear();
    eng::AnalyticsLog::Get().SetDirectory("");
    ILiveEvents::Register(&events);
    ITutorials::Register(&tutorials);
    auto provider = std::make_unique<eng::ManualAdProvider>();
    ads = provider.get();
    eng::Services::Get().ads().SetProvider(std::move(provider));
    {
      eng::BuildScope scope;
      BuildGameManagerObject();
    }
    manager = ZiraziRoravManager::instance.get();
    AdsLifecycleManager::instance->Init();
    // Every level of the game is a small score level the tests win or lose at will.
    for (int id = 1; id <= manager->gameConfig().levelsCount; ++id) SetLevel(id);
    // The map's automatic popups stay off here; their own test turns them on.
    RegisterLevelScene({manager->gameConfig().levelsCount, false, BoardPresentation::Instant, false});
    engine.scenes().LoadScene("LevelScene");
    engine.RunFrames(30);
  }
  ~LevelFlow() override {
    ILiveEvents::Unregister(&events);
    ITutorials::Unregister(&tutorials);
    eng::OverrideSystemLanguage(std::nullopt);
  }

  static eng::EngineOptions Options(std::shared_ptr<eng::Clock> c) {
    eng::EngineOptions o;
    o.clock = std::move(c);
    o.seed = 4242;
    o.screen.width = 540;
    o.screen.height = 960;
    return o;
  }

  // Level `id`: a small board whose goals are 6 red and 4 blue gems.
  void SetLevel(int id) {
    std::string json = AsciiLevel({"RBGYR", "GYRBG", "BRYGB", "YYBYR", "RGBRY"}, "\"Blue\",\"Green\",\"Red\",\"Yellow\"",
                                  "\"awardSpecialCandies\":false");
    json.replace(json.find("\"id\":900"), 8, "\"id\":" + std::to_string(id));
    const std::string score = R"({"$type":"Quorvane.Game.Common.ReachScoreGoal","score":1000})";
    json.replace(json.find(score), score.size(),
                 R"({"$type":"Quorvane.Game.Common.CollectCandyGoal","candyType":"Red","amount":6},)"
                 R"({"$type":"Quorvane.Game.Common.CollectCandyGoal","candyType":"Blue","amount":4})");
    engine.resources().SetText(Level::ResourceName(id), json);
  }
  // Meets the level's goals (`met` of them, all by default) with `score` points, as play would.
  void Play(int score, size_t met = 99) {
    GameBoard* board = Board();
    board->gameState.score = score;
    for (size_t i = 0; i < board->level->goals.size() && i < met; ++i)
      board->level->goals[i]->SetComplete(board->gameState, *board->level);
    if (board->gameUi) {
      board->gameUi->SetScore(score);
      board->gameUi->UpdateGoals(board->gameState);
    }
  }

  GameScene* Game() { return engine.scenes().FindObjectOfType<GameScene>(true); }
  GameBoard* Board() { return Game() ? Game()->gameBoard.get() : nullptr; }
  std::string State() const {
    StateManager* states = StateManager::Instance.get();
    StateManager::StateConfig* active = states && !states->isSwitching() ? states->ActiveState() : nullptr;
    return active ? active->name : "";
  }

  // The road after a win has gone on to level `id`: its start popup is open, or its board is up.
  bool Onward(int id) { return Shown<StartLevelPopup>() != nullptr || NextBoardOf(id); }
  // Presses Play on the open level-start popup and waits for that level's board to start.
  bool PlayFromStartPopup(int id) {
    StartLevelPopup* start = nullptr;
    if (!WaitFor([&] { return (start = Shown<StartLevelPopup>()) != nullptr; }, 600)) return false;
    start->Play();
    return WaitFor([&] { return NextBoardOf(id) && Game()->gameStarted; }, 1200);
  }
  // The board state is on screen with level `id` on it.
  bool NextBoardOf(int id) { return State() == "gameplay" && Board() && Board()->level && Board()->level->id == id; }
  // Plays level `id` with the stored next level `next` up to the point where the player moves.
  void Enter(int id, int next) {
    StoredKeys::SetNextLevel(next);
    manager->SetLastSelectedLevel(id);
    if (State() == "gameplay") {
      Game()->RestartGame().Forget();
    } else {
      StateManager::Instance->ChangeState("gameplay").Forget();
    }
    ASSERT_TRUE(WaitFor([&] { return Game() && Game()->gameStarted && Board() && !Board()->flags.inputLocked &&
                                     Board()->level && Board()->level->id == id; }, 3000))
        << "level " << id;
  }
  // Wins the level being played with `score` points (3000 makes three stars) and waits for the win
  // popup's first frame.
  WinPopup* Win(int score = 3000) {
    Play(score);
    Game()->CheckEndGame(0).Forget();
    EXPECT_TRUE(WaitFor([&] { return Shown<WinPopup>() != nullptr; }, 600));
    engine.RunFrames(2);
    return Shown<WinPopup>();
  }
  // Runs out of moves in the level being played and waits for the out-of-moves popup.
  NoMovesOrTimePopup* OutOfMoves(int bonusRush = 0) {
    Play(900, 1);
    Board()->currentLimit = 0;
    Game()->CheckEndGame(bonusRush).Forget();
    EXPECT_TRUE(WaitFor([&] { return Shown<NoMovesOrTimePopup>() != nullptr; }, 600));
    engine.RunFrames(2);
    return Shown<NoMovesOrTimePopup>();
  }

  // Registers a stand-in for the popup template `name` of another screen.
  void StandIn(const std::string& name) {
    engine.templates().Register(name, [name](eng::GameObject* parent) {
      eng::GameObject* root = ui::Element(name.substr(name.find('/') + 1), parent, {600, 400});
      ui::Image("Back", root, "UI/Panel", {600, 400});
      root->AddComponent<StandInPopup>()->name = name;
      return root;
    });
  }
  // Runs out of moves and gives up: the lose popup's first frame.
  LosePopup* Lose() {
    NoMovesOrTimePopup* moves = OutOfMoves();
    if (!moves) return nullptr;
    moves->OnExitButtonPressed();
    EXPECT_TRUE(WaitFor([&] { return Shown<LosePopup>() != nullptr; }, 600));
    engine.RunFrames(2);
    return Shown<LosePopup>();
  }
  // The manager's configuration with the test's changes.
  void EditConfig(const std::function<void(GameConfiguration&)>& edit) { test::EditConfig(*manager, edit); }

  template <class T>
  T* Shown() {
    for (T* t : engine.scenes().FindObjectsOfType<T>())
      if (auto* p = dynamic_cast<Popup*>(t); !p || !p->isClosing()) return t;
    return nullptr;
  }
  bool WaitFor(const std::function<bool()>& pred, int frames = 600) { return engine.RunUntil(pred, frames); }
  void Settle(double seconds = 1) { engine.RunSeconds(seconds); }

  static eng::GameObject* Find(eng::GameObject* root, const std::string& name) { return FindNamed(root, name); }
  // Clicks the centre of a named element under `root`.
  void Click(eng::GameObject* root, const std::string& name, int frames = 20) {
    eng::GameObject* go = Find(root, name);
    ASSERT_NE(go, nullptr) << name;
    InjectClickOn(engine, go);
    engine.RunFrames(frames);
  }
  std::string Screenshot(const std::string& file) {
    const std::string path = (OutputDir() / file).string();
    EXPECT_TRUE(render.SaveScreenshot(path));
    return path;
  }
  // How many interstitials the test's network was asked to show.
  int InterstitialShows() const {
    int n = 0;
    for (const auto& r : ads->requests()) n += r.show && r.format == eng::AdFormat::Interstitial;
    return n;
  }
  void AnswerInterstitial(eng::AdAnswer::Kind kind) {
    eng::AdAnswer a;
    a.format = eng::AdFormat::Interstitial;
    a.kind = kind;
    ads->Answer(a);
  }

  std::shared_ptr<eng::ManualClock> clock;
  eng::Engine engine;
  eng::RenderSystem& render = engine.AddSystem<eng::RenderSystem>();
  FakeEvents events;
  FakeTutorials tutorials;
  eng::ManualAdProvider* ads = nullptr;
  ZiraziRoravManager* manager = nullptr;
};

}  // namespace test
