// The whole progression in one run, as a player meets it: from a fresh store the map's button of
// the next level opens its start popup, Play opens the board, the auto-player moves by pointer, the
// win popup's Next goes on (to the next start popup, or through the map when it has something to
// show), and a lost level is given up and tried again with the next seed. Every popup on the way is
// answered with its own button (or closed, when it has none). After the last level the stored next
// level is past the last and the map's league step opens the stars league.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "UiProbe.h"
#include "autoplay/MoveScorer.h"
#include "levels/LevelRun.h"
#include "board/model/GameConfiguration.h"
#include "board/model/Level.h"
#include "board/scene/GameScene.h"
#include "board/turn/GameBoard.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/services/AdProviders.h"
#include "engine/services/Services.h"
#include "engine/storage/Settings.h"
#include "engine/tween/TweenSystem.h"
#include "events/LiveEvents.h"
#include "events/StarsLeague.h"
#include "flow/EndGamePopup.h"
#include "flow/LevelButton.h"
#include "flow/LevelScene.h"
#include "flow/NoMovesOrTimePopup.h"
#include "flow/StartLevelPopup.h"
#include "flow/WinPopup.h"
#include "framework/Popup.h"
#include "framework/StateManager.h"
#include "game/AdsLifecycleManager.h"
#include "game/GameServices.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"
#include "tutorials/TutorialManager.h"

namespace {

// Tries per level, each with the next seed: the shipped-level test wins every level within as many.
constexpr int kSeedsPerLevel = 12;
// Steps of the player without a level won or lost after which the run counts as stuck (a level
// takes a few hundred).
constexpr long kStallFrames = 20000;

class ProgressionRun : public ::testing::Test {
 protected:
  ProgressionRun() : engine(Options()) {
    eng::log::SetMinimumLevel(eng::log::Level::Error);
    engine.System<eng::TweenSystem>();
    eng::Prefs().Open(":memory:");
    // Each interstitial on the way shows and closes at once, as if watched to its end.
    eng::Services::Get().ads().SetProvider(std::make_unique<eng::ScriptedAdProvider>(eng::ScriptedAdProvider::Mode::Instant));
    {
      eng::BuildScope scope;
      BuildGameManagerObject();
    }
    BuildLiveEventsObject();
    if (AdsLifecycleManager* ads = AdsLifecycleManager::instance.get()) ads->Init();
    RegisterTutorialTemplates();
    RegisterLevelScene({Level::Count(), false, BoardPresentation::Instant, true});
    engine.scenes().LoadScene("LevelScene");
  }
  ~ProgressionRun() override { eng::log::SetMinimumLevel(eng::log::Level::Info); }

  // The level tool's engine: the same fixed date for the live events and offers.
  static eng::EngineOptions Options() {
    eng::EngineOptions e;
    levels::FixedRunEngineOptions(e, 1, (test::SourceDir() / "resources").string());
    return e;
  }

  template <class T>
  T* Open() {
    for (T* t : engine.scenes().FindObjectsOfType<T>())
      if (!t->isClosing() && t->gameObject()->activeInHierarchy()) return t;
    return nullptr;
  }
  std::string State() const {
    StateManager* states = StateManager::Instance.get();
    const auto* active = states && !states->isSwitching() ? states->ActiveState() : nullptr;
    return active ? active->name : "";
  }
  // An open popup other than the level's own four, which opens over them (a chest, a notice).
  Popup* OtherPopup() {
    for (Popup* p : engine.scenes().FindObjectsOfType<Popup>())
      if (!p->isClosing() && p->gameObject()->activeInHierarchy() && !dynamic_cast<WinPopup*>(p) &&
          !dynamic_cast<LosePopup*>(p) && !dynamic_cast<NoMovesOrTimePopup*>(p) && !dynamic_cast<StartLevelPopup*>(p))
        return p;
    return nullptr;
  }
  LevelScene* Map() { return engine.scenes().FindObjectOfType<LevelScene>(true); }
  GameScene* Game() { return engine.scenes().FindObjectOfType<GameScene>(); }

  // Presses the named button under `root` by pointer; false when it has none.
  bool Press(eng::GameObject* root, const std::string& button) {
    eng::GameObject* target = test::FindNamed(root, button);
    if (!target || !target->activeInHierarchy()) return false;
    test::InjectClickOn(engine, target);
    return true;
  }

  // The board's best move by the auto-player's judgement, pressed, dragged and released.
  bool Move(GameBoard& board) {
    const autoplay::Choice best = autoplay::ChooseMove(board);
    if (!best || !board.mainCamera) return false;
    auto screenOf = [&board](eng::GameObject* go) {
      const eng::Vec3 p = board.mainCamera->WorldToScreenPoint(go->transform()->position());
      return eng::Vec2{p.x, p.y};
    };
    const eng::Vec2 a = screenOf(best.from), b = screenOf(best.to);
    auto& input = engine.System<eng::Input>();
    input.InjectPointerDown(a);
    engine.Frame();
    input.InjectPointerMove(b);
    engine.Frame();
    input.InjectPointerUp(b);
    return true;
  }

  // One step of the player: answers what is on screen. False when nothing could be done yet.
  bool Act() {
    if (Popup* other = OtherPopup()) {
      // The map's and the end popups' offers, rewards and notices: taken or closed as a player
      // does, once the popup has settled. Some go on their own (the money box's earnings); one
      // that neither goes nor has a button is closed after a long wait.
      if (other != lastOther_) {
        lastOther_ = other;
        otherFrames_ = 0;
      }
      ++otherFrames_;
      if (otherFrames_ == 90)
        for (const char* button : {"CollectButton", "ClaimButton", "OkButton", "TapArea", "CloseButton"})
          if (Press(other->gameObject(), button)) return true;
      if (otherFrames_ >= 900) {
        other->Close();
        otherFrames_ = 0;
        return true;
      }
      return false;
    }
    if (WinPopup* win = Open<WinPopup>()) return Press(win->gameObject(), "NextButton");
    if (NoMovesOrTimePopup* moves = Open<NoMovesOrTimePopup>()) return Press(moves->gameObject(), "ExitButton");
    if (LosePopup* lose = Open<LosePopup>()) {
      if (!lossCounted_) {
        lossCounted_ = true;
        ++losses[tryLevel_];
      }
      // The next try's seed, whether the retry opens the start popup or the board at once.
      engine.random().Seed(static_cast<uint64_t>(1 + losses[tryLevel_]));
      return Press(lose->gameObject(), "RepeatButton");
    }
    if (StartLevelPopup* start = Open<StartLevelPopup>()) {
      // Each try of a level plays from its own seed: 1 for the first, the next after a loss.
      tryLevel_ = StoredKeys::NextLevel();
      engine.random().Seed(static_cast<uint64_t>(1 + losses[tryLevel_]));
      return Press(start->gameObject(), "PlayButton");
    }
    const std::string state = State();
    if (state == "gameplay") {
      GameScene* game = Game();
      GameBoard* board = game ? game->gameBoard.get() : nullptr;
      if (!board || !game->gameStarted || game->gameFinished || game->HasOpenPopup()) return false;
      lossCounted_ = false;
      const GameBoard::TurnFlags& f = board->flags;
      if (f.inputLocked || f.currentlySwapping || f.isGravityInProgress || f.currentlyAwarding) return false;
      return Move(*board);
    }
    // The map's season-pass tutorial points at the pass's button until it is pressed.
    if (state == "levels" && Map() && Map()->seasonPassButton) {
      eng::GameObject* pointer = test::FindNamed(Map()->canvas.get(), "SeasonPassTutorialPanel");
      if (pointer && pointer->activeInHierarchy()) {
        test::InjectClickOn(engine, Map()->seasonPassButton.get());
        return true;
      }
    }
    if (state == "levels" && StoredKeys::StoredNextLevel() <= Level::Count()) {
      for (LevelButton* button : engine.scenes().FindObjectsOfType<LevelButton>())
        if (button->numLevel == StoredKeys::NextLevel()) {
          if (!Press(button->gameObject(), "Button")) button->OnButtonPressed();
          return true;
        }
    }
    return false;
  }

  eng::Engine engine;
  int tryLevel_ = 0;  // the level the current try plays
  std::map<int, int> losses;
  bool lossCounted_ = false;
  Popup* lastOther_ = nullptr;
  int otherFrames_ = 0;
};

TEST_F(ProgressionRun, EveryLevelIsWonThroughTheMapAndTheStarsLeagueOpensAfterTheLast) {
  const int count = ZiraziRoravManager::Configuration()->levelsCount;
  ASSERT_EQ(count, Level::Count());
  // A run that stops moving on (no level won or lost for long) ends here, not in the timeout.
  int progress = -1;
  long lastProgress = 0;
  for (long frame = 0; StoredKeys::StoredNextLevel() <= count && frame - lastProgress < kStallFrames; ++frame) {
    if (losses[StoredKeys::NextLevel()] >= kSeedsPerLevel) break;
    // After each action the screen gets a few frames to answer it.
    engine.RunFrames(Act() ? 8 : 1);
    const int now = StoredKeys::StoredNextLevel() * (kSeedsPerLevel + 1) + losses[StoredKeys::NextLevel()];
    if (now != progress) {
      progress = now;
      lastProgress = frame;
    }
  }
  EXPECT_EQ(StoredKeys::StoredNextLevel(), count + 1) << "stopped at level " << StoredKeys::StoredNextLevel()
                                                      << " after " << losses[StoredKeys::StoredNextLevel()] << " losses";
  for (const auto& [n, lost] : losses) EXPECT_LT(lost, kSeedsPerLevel) << "level " << n;

  // On through the last win popup to the map, whose visit opens the stars league.
  bool league = false, onMap = false;
  for (int frame = 0; frame < 20000 && !league; ++frame) {
    onMap = onMap || State() == "levels";
    league = onMap && (Open<StarsLeaguePopup>() || Open<StarsLeagueWelcomePopup>() ||
                       (Map() && Map()->starsLeagueButton && Map()->starsLeagueButton->activeSelf()));
    if (league) break;
    engine.RunFrames(Act() ? 8 : 1);
  }
  EXPECT_TRUE(onMap) << "the last win popup did not lead to the map";
  EXPECT_TRUE(ZiraziRoravManager::instance->IsStarsLeagueAvailable());
  EXPECT_TRUE(league) << "the stars league did not open after the last level";
}

}  // namespace
