/*
 * Opens the in-level settings popup and the leave-level popup in a scene with the real HUD canvas,
 * then presses their buttons and checks settings, sprites, texts and what is left open. The fakes
 * stand in for the game manager, analytics and live events. They register themselves when built
 * and unregister when destroyed, so a test declares them before it opens a popup and changes their
 * public fields to set the situation. Popups open and close over several frames, so the tests run
 * the engine before looking at the result.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/api/AnalyticsApi.h"
#include "board/popups/ExitGamePopup.h"
#include "board/turn/GameBoard.h"
#include "board/model/GameConfiguration.h"
#include "board/api/GameManagerApi.h"
#include "board/hud/HudBuilder.h"
#include "board/popups/InGameSettingsPopup.h"
#include "board/api/LiveEventsApi.h"
#include "engine/audio/ClipCatalogue.h"
#include "engine/core/Log.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "framework/BaseScene.h"
#include "framework/FrameworkFixture.h"
#include "framework/SoundManager.h"
#include "framework/StateManager.h"
#include "framework/TranslatedText.h"

namespace {

using eng::GameObject;

// The game manager as far as the leave-level popup reads it.
class FakeGameManager : public IGameManager {
 public:
  FakeGameManager() {
    // Three configured items give the popup three reward icons. They are filled in before
    // Register, so whoever finds the manager sees a complete configuration.
    config.WinStreakItems.resize(3);
    Register(this);
  }
  // Takes the fake out again, so the next test does not find a destroyed object.
  ~FakeGameManager() override { Unregister(this); }

  // Returned by reference, so a test can still change config after the fake has registered, as the
  // one without icons does.
  const GameConfiguration& gameConfig() const override { return config; }
  int lastSelectedLevel() const override { return 1; }
  void SetLastSelectedLevel(int) override {}
  bool unlockedNextLevel() const override { return false; }
  void SetUnlockedNextLevel(bool) override {}
  std::array<bool, 3>& bonusSelection() override { return bonuses; }
  // The warning follows this value. GetWinStreakStep stays 0 whatever streak is, so a popup that
  // read that one instead would fail the streak cases.
  int runtimeWinStreakStep() const override { return streak; }
  int GetBoosterCount(BoosterType) override { return 0; }
  void SetBoosterCount(BoosterType, int) override {}
  int GetBonusesCount(BonusType) override { return 0; }
  void SetBonusCount(BonusType, int) override {}
  int GetWinStreakStep() override { return 0; }
  void SetupWinStreakForLevel() override {}
  void UpdateWinStreakStep(bool) override {}
  void RestoreWinStreakIfReplayedOldLevel() override {}
  bool IsStarsLeagueAvailable() override { return false; }
  int NextLevel() override { return 1; }
  void SetNextLevel(int) override {}
  int LastPlayedLevel() override { return 0; }
  void SetLastPlayedLevel(int) override {}
  int LevelStars(int) override { return 0; }
  void SetLevelStars(int, int) override {}
  int LevelScore(int) override { return 0; }
  void SetLevelScore(int, int) override {}
  bool IsMoneboxAvailable() override { return false; }
  int MoneyBoxCoins() override { return 0; }
  void SaveSettings() override {}

  GameConfiguration config;
  std::array<bool, 3> bonuses{};
  int streak = 0;
};

// Records the back-to-menu records.
class FakeAnalytics : public IAnalytics {
 public:
  FakeAnalytics() { Register(this); }
  ~FakeAnalytics() override { Unregister(this); }
  void LevelStart() override {}
  void IncLevelAttempts() override {}
  void LevelPassed(int, int, const std::map<BoosterType, int>&) override {}
  void LevelFailed(const std::map<BoosterType, int>&) override {}
  void StarsLeagueNonThreeStarsLevelScore(int) override {}
  void ItemSpent(SinkResourceType, int, const std::string&) override {}
  // Appends instead of keeping the last value, so a record sent twice shows up as two entries.
  void SendBackToMenu(const std::string& location) override { backToMenu.push_back(location); }
  std::vector<std::string> backToMenu;
};

// The flag is read at the time of the call, so one fake serves a run of cases that switch the rush
// on and off.
class FakeLiveEvents : public ILiveEvents {
 public:
  FakeLiveEvents() { Register(this); }
  ~FakeLiveEvents() override { Unregister(this); }
  bool IsBonusRushActive() const override { return rushActive; }
  bool rushActive = false;
};

// The in-level scene's two canvases: "Canvas" for the popups above "GameUICanvas".
class Pause : public test::FrameworkFixture {
 protected:
  Pause() {
    // Settings start without any key, which the switch tests count on when they treat a missing
    // key as off.
    eng::Prefs().Open(":memory:");
    // Expected and shown texts both come from TranslatedText, so one fixed language keeps the
    // comparison independent of the machine.
    TranslatedText::ForceLanguage(TranslatedText::Language::English);
    canvasObject->GetComponent<eng::Canvas>()->sortingOrder = 20;
    scene = GameObject::Create("GameScene")->AddComponent<BaseScene>();
    scene->canvas = canvasObject;
    hud = BuildGameUiCanvas();
    // One frame lets the scene and the display start before a test uses them.
    engine.Frame();
  }
  // The forced language is static state that would outlast the fixture, so it is lifted here.
  ~Pause() override { TranslatedText::ForceLanguage(std::nullopt); }

  // Starts the opening and runs the engine until the task completes, giving up at the limit of
  // 120. The check is an EXPECT because gtest's ASSERT macros work only in functions that return
  // void.
  template <class T>
  T* Open(const std::string& name) {
    eng::Task<T*> t = scene->OpenPopupAsync<T>(name, true);
    engine.RunUntil([&] { return t.IsCompleted(); }, 120);
    EXPECT_TRUE(t.IsCompleted());
    T* popup = t.GetResult();
    engine.Frame();  // it starts
    return popup;
  }
  InGameSettingsPopup* OpenPause() { return Open<InGameSettingsPopup>("Popups/InGameSettingsPopup"); }
  ExitGamePopup* OpenExit() { return Open<ExitGamePopup>("Popups/ExitGamePopup"); }

  // A button's state is judged by its sprite, which the tests compare with the one Sprites::Get
  // returns for the expected name.
  static eng::SpritePtr Look(AnimatedButton* button) { return button->gameObject()->GetComponent<eng::Image>()->sprite(); }
  GameObject* SettingsButton() const { return hud.settingsButton->gameObject(); }

  BaseScene* scene = nullptr;
  HudObjects hud;
};

// A missing component counts as not shown, so callers need no null check of their own.
bool Shown(const eng::Component* c) { return c && c->gameObject()->activeSelf(); }

TEST_F(Pause, TheSwitchesShowOnExactlyWhileTheirSettingIsOne) {
  InGameSettingsPopup* popup = OpenPause();
  // Missing keys: both off.
  EXPECT_EQ(Look(popup->soundButton.get()), eng::Sprites::Get("UI/SoundOff"));
  EXPECT_EQ(Look(popup->musicButton.get()), eng::Sprites::Get("UI/MusicOff"));
  struct Case {
    std::optional<int> sound, music;
    bool soundOn, musicOn;
  };
  // Only the value 1 means on: 2 and -1 are both off, just like a missing key.
  const Case cases[] = {{0, 1, false, true}, {1, 0, true, false}, {1, 1, true, true}, {2, -1, false, false},
                        {std::nullopt, 1, false, true}};
  for (const Case& c : cases) {
    // The cases share one settings store, so an absent value has to delete the key. Otherwise the
    // last row would still see the 2 left by the row before it.
    for (auto [key, value] : {std::pair{"sound_enabled", c.sound}, std::pair{"music_enabled", c.music}}) {
      if (value)
        eng::Prefs().SetInt(key, *value);
      else
        eng::Prefs().DeleteKey(key);
    }
    // The settings were changed behind the popup's back, so it has to be told to look again.
    popup->UpdateButtons();
    EXPECT_EQ(Look(popup->soundButton.get()), eng::Sprites::Get(c.soundOn ? "UI/SoundOn" : "UI/SoundOff"));
    EXPECT_EQ(Look(popup->musicButton.get()), eng::Sprites::Get(c.musicOn ? "UI/MusicOn" : "UI/MusicOff"));
  }
}

TEST_F(Pause, PressingASwitchTogglesItsSettingAndItsLook) {
  GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  // Set before the popup opens, so that the first press on the sound switch turns it off.
  eng::Prefs().SetInt("sound_enabled", 1);
  engine.Frame();
  InGameSettingsPopup* popup = OpenPause();
  ASSERT_EQ(Look(popup->soundButton.get()), eng::Sprites::Get("UI/SoundOn"));

  Click(popup->soundButton->gameObject());
  engine.RunSeconds(0.1);
  EXPECT_EQ(eng::Prefs().GetInt("sound_enabled"), 0);
  EXPECT_EQ(Look(popup->soundButton.get()), eng::Sprites::Get("UI/SoundOff"));

  Click(popup->musicButton->gameObject());  // missing counts as off
  engine.RunSeconds(0.6);
  EXPECT_EQ(eng::Prefs().GetInt("music_enabled"), 1);
  EXPECT_EQ(Look(popup->musicButton.get()), eng::Sprites::Get("UI/MusicOn"));

  // A second press on the same switch brings 0 back to 1, which shows a toggle and not a one-way
  // change.
  Click(popup->soundButton->gameObject());
  engine.RunSeconds(0.1);
  EXPECT_EQ(eng::Prefs().GetInt("sound_enabled"), 1);
  EXPECT_EQ(Look(popup->soundButton.get()), eng::Sprites::Get("UI/SoundOn"));
}

TEST_F(Pause, ThePauseButtonStaysAboveThePopupUntilTheWayOut) {
  // A Ref turns false once its popup is destroyed, which the checks below rely on. A plain pointer
  // would be left dangling.
  eng::Ref<InGameSettingsPopup> popup = OpenPause();
  EXPECT_EQ(SettingsButton()->parent(), canvasObject);
  // The last sibling is drawn last, so this index is what keeps the button above the popup on the
  // shared canvas.
  EXPECT_EQ(SettingsButton()->transform()->GetSiblingIndex(), canvasObject->transform()->childCount() - 1);

  // A click beside the popup closes it; the button stays where it is.
  Click(eng::Vec2{20, 20});
  engine.RunSeconds(0.7);
  EXPECT_FALSE(popup);
  EXPECT_TRUE(scene->currentPopups.empty());
  EXPECT_EQ(SettingsButton()->parent(), canvasObject);

  // Leaving: the button goes back on the display and the leave-level popup opens.
  popup = OpenPause();
  ASSERT_TRUE(popup);
  popup->OnExitButtonPressed();
  popup->OnExitButtonPressed();  // a second press while it closes opens nothing more
  // Checked before any time runs: the button must move back during the press itself, not when the
  // popup has finished closing.
  EXPECT_EQ(SettingsButton()->parent(), hud.canvas);
  EXPECT_EQ(SettingsButton()->transform()->GetSiblingIndex(), hud.canvas->transform()->childCount() - 1);
  engine.RunSeconds(0.7);
  EXPECT_FALSE(popup);
  // Two presses must leave exactly one popup open, with one panel behind it.
  ASSERT_EQ(scene->currentPopups.size(), 1u);
  EXPECT_NE(scene->currentPopups[0]->GetComponent<ExitGamePopup>(), nullptr);
  EXPECT_EQ(scene->currentPanels.size(), 1u);
}

// What the leave-level popup warns about, by the win streak the level started with, the bonus
// rush and the board's bonus-rush count.
TEST_F(Pause, TheLeaveLevelWarningNamesWhatLeavingLoses) {
  FakeGameManager manager;
  FakeLiveEvents events;
  const std::string main = TranslatedText::GetLoseEventsProgressMainText();
  const std::string streakText = TranslatedText::GetMagicStreakColoredText();
  const std::string rushText = TranslatedText::GetBonusRushColoredText();
  struct Case {
    const char* name;
    int streak;
    bool rushActive;
    std::optional<int> boardCount;  // no board in the scene without one
    bool warned, streakIcon, rushIcon;
    std::string text, earned;
    int iconStep;
  };
  // When a board exists, its count decides about the rush: 0 gives no warning even during an
  // active rush, and 4 warns even without one. With no board the active flag decides, and the
  // earned text is "0". A streak of 7 is past the three icons, so the third is used.
  const Case cases[] = {
      {"nothing to lose", 0, false, std::nullopt, false, false, false, "", "", 0},
      {"streak 3 and 5 points", 3, true, 5, true, true, true, main + streakText + "& " + rushText, "5", 3},
      {"an active rush with nothing earned here", 2, true, 0, true, true, false, main + streakText, "", 2},
      {"an active rush with nothing earned and no streak", 0, true, 0, false, false, false, "", "", 0},
      {"points without a streak", 0, false, 4, true, false, true, main + rushText, "4", 0},
      {"an active rush outside a level", 0, true, std::nullopt, true, false, true, main + rushText, "0", 0},
      {"a step past the configured ones", 7, false, std::nullopt, true, true, false, main + streakText, "", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    manager.streak = c.streak;
    events.rushActive = c.rushActive;
    GameObject* boardObject = nullptr;
    // The board has to be in the scene before the popup opens, with its count already set.
    if (c.boardCount) {
      boardObject = GameObject::Create("Board");
      boardObject->AddComponent<GameBoard>()->bonusRushCounter = *c.boardCount;
    }
    eng::Ref<ExitGamePopup> popup = OpenExit();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->winStreakRewardIcons.size(), 3u);
    // The plain text and the loss panel exclude each other, so exactly one of them is active.
    EXPECT_EQ(popup->casualWarningTextObject->activeSelf(), !c.warned);
    EXPECT_EQ(popup->warningLoseEventsProgressPanel->activeSelf(), c.warned);
    if (c.warned) {
      EXPECT_EQ(popup->warningLoseEventsText->text(), c.text);
      EXPECT_EQ(Shown(popup->winStreakIcon.get()), c.streakIcon);
      EXPECT_EQ(Shown(popup->bonusRushIcon.get()), c.rushIcon);
      if (c.rushIcon) {
        EXPECT_EQ(popup->earnedBonusRushText->text(), c.earned);
      }
      if (c.streakIcon) {
        // Steps count from 1 and the icons from 0, so step 3 takes index 2. Rows without a streak
        // carry step 0, which has no icon, hence the condition around this check.
        EXPECT_EQ(popup->winStreakIcon->sprite(), popup->winStreakRewardIcons[static_cast<size_t>(c.iconStep - 1)]);
      }
      // The warning grows in to its full size.
      engine.RunSeconds(1.5);
      EXPECT_FLOAT_EQ(popup->warningLoseEventsProgressPanel->transform()->localScale().x, 1.f);
      EXPECT_FLOAT_EQ(popup->warningLoseEventsProgressPanel->transform()->localScale().y, 1.f);
    } else {
      // Without a warning the panel keeps the zero scale from which it would have grown.
      EXPECT_FLOAT_EQ(popup->warningLoseEventsProgressPanel->transform()->localScale().x, 0.f);
    }
    // Each case closes its popup and removes its board, since a board left behind would turn a
    // later case without one into a case with a count.
    popup->OnCloseButtonPressed();
    engine.RunSeconds(0.7);
    EXPECT_FALSE(popup);
    GameObject::Destroy(boardObject);
  }
}

TEST_F(Pause, AStreakWithoutAnIconHidesTheIcon) {
  FakeGameManager manager;
  manager.streak = 2;
  // Cleared before the popup opens, which builds its icon list from these items.
  manager.config.WinStreakItems.clear();
  ExitGamePopup* popup = OpenExit();
  EXPECT_TRUE(popup->winStreakRewardIcons.empty());
  EXPECT_FALSE(Shown(popup->winStreakIcon.get()));
  // Only the picture goes away: the streak of 2 is still named in the warning.
  EXPECT_EQ(popup->warningLoseEventsText->text(),
            TranslatedText::GetLoseEventsProgressMainText() + TranslatedText::GetMagicStreakColoredText());
}

TEST_F(Pause, LeavingSendsOneRecordAndOneStateChange) {
  FakeGameManager manager;
  FakeAnalytics analytics;
  // The level scene's two states, the board's showing.
  std::vector<std::string> events;
  {
    eng::BuildScope scope;
    // The levels root starts inactive with its camera off, so leaving has to switch this state on,
    // and the listener below sees it happen.
    GameObject* levels = GameObject::Create("Levels");
    auto* levelsCamera = GameObject::Create("MapCamera", levels)->AddComponent<eng::Camera>();
    levelsCamera->SetEnabled(false);
    levels->SetActive(false);
    GameObject* gameplay = GameObject::Create("CoreGameplay");
    auto* gameplayCamera = GameObject::Create("BoardCamera", gameplay)->AddComponent<eng::Camera>();
    auto* states = GameObject::Create("StateManager")->AddComponent<StateManager>();
    states->States.resize(2);
    states->States[0].name = "levels";
    states->States[0].root = levels;
    states->States[0].camera = levelsCamera;
    states->States[1].name = "gameplay";
    states->States[1].root = gameplay;
    states->States[1].camera = gameplayCamera;
    // Adds an entry whenever the state is enabled, so a repeated change would show as a second
    // "levels".
    states->States[0].onEnable.AddListener([&events] { events.push_back("levels"); });
  }
  eng::log::LogCapture log;
  eng::Ref<ExitGamePopup> popup = OpenExit();
  popup->OnExitButtonPressed();
  // The second press comes before any frame has run. It must add neither a record nor a state
  // change.
  popup->OnExitButtonPressed();
  EXPECT_TRUE(popup->actionStarted);
  engine.RunSeconds(1);
  EXPECT_EQ(analytics.backToMenu, std::vector<std::string>{"DuringGameplay"});
  EXPECT_EQ(events, std::vector<std::string>{"levels"});
  // A repeated request that got through and was merely logged as ignored would fail here, even
  // with the counts above correct.
  EXPECT_FALSE(log.Contains("ignored"));
  EXPECT_FALSE(popup);
}

TEST_F(Pause, ResumeClosesTheLeaveLevelPopupAndStaysInTheLevel) {
  FakeGameManager manager;
  FakeAnalytics analytics;
  eng::Ref<ExitGamePopup> popup = OpenExit();
  // Goes through a real click on the child found by name, so the button's wiring in the popup is
  // tested along with its handler.
  Click(popup->gameObject()->transform()->Find("ResumeButton")->gameObject());
  engine.RunSeconds(0.7);
  EXPECT_FALSE(popup);
  // The analytics fake is there so that a wrongly sent record would be caught.
  EXPECT_TRUE(analytics.backToMenu.empty());
}

}  // namespace
