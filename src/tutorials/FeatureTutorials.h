#pragma once
// The feature tutorials of the level-start popup (the pre-level bonuses, the win-streak strip) and
// of the level map (the season-pass, profile and rewarded-video buttons). Each lifts an element of
// its screen above a dimming panel of its own (an overriding canvas on the "UI" layer, order 1, with
// an input raycaster where the element must still take taps) and stores its completion as an int.
// The screens hand their elements over through screens::AttachLevelStartTutorials and
// screens::AttachLevelMapTutorials (src/game/Screens.h).

#include "board/model/Enums.h"
#include "engine/core/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/Screens.h"

namespace eng {
class Canvas;
class GraphicRaycaster;
}  // namespace eng

// A lift of one element: added canvas (and raycaster), destroyed again by Off.
struct TutorialLift {
  eng::Ref<eng::Canvas> canvas;
  eng::Ref<eng::GraphicRaycaster> raycaster;
  void On(eng::GameObject* element, bool takesTaps);
  void Off();
  bool lifted() const { return static_cast<bool>(canvas); }
};

class BonusesTutorial : public eng::Component {
 public:
  static constexpr const char* kKey = "Bonuses_Tutorial_Completed";
  // The stock of bonuses is given once, whether or not the run reaches its end.
  static constexpr const char* kToppedUpKey = "Bonuses_Tutorial_ToppedUp";

  eng::Ref<eng::GameObject> panel, textLabelStep1, textLabelStep2, _bonusesPanel, _colorBomb;
  TutorialLift _bonusesCanvas;
  std::function<void()> updateBonusesCount;

  eng::Task<void> StartTutorial();
  static bool IsTutorialCompleted();
  static void SetTutorialCompleted();

 protected:
  void Start() override { StartTutorial().Forget(); }
  void OnDestroy() override { _bonusesCanvas.Off(); }
};

class WinStreakTutorial : public eng::Component {
 public:
  static constexpr const char* kKey = "WinStreak_Tutorial_Completed";

  eng::Ref<eng::GameObject> panel, textLabelStep1, tutorialArrow, _winStreakPanel, winStreakInfoButton;
  TutorialLift _winStreakCanvas;
  eng::Ref<eng::GraphicRaycaster> _buttonGraphicRaycaster;
  TutorialLift _buttonLift;

  eng::Task<void> StartTutorial();
  static bool IsTutorialCompleted();
  static void SetTutorialCompleted();

 protected:
  // Tested when the popup is created, before the bonuses tutorial started with it may store its key.
  void Awake() override;
  void Start() override {
    if (due_) StartTutorial().Forget();
  }

 private:
  bool due_ = false;
};

// A map tutorial that lifts one button and points at it with its panel's text and hand.
class MapPointerTutorial : public eng::Component {
 public:
  eng::Ref<eng::GameObject> button, panel, hand;
  TutorialLift lift;

  // Leaving the map ends a run that waits on it; the next visit starts it again.
  void OnDisable() override { run_.Cancel(); }

 protected:
  // Lifts the button and shows the pointer; the source is cancelled when the map is left or the
  // tutorial goes.
  eng::CancellationTokenSource ShowPointer();
  void HidePointer();

 private:
  eng::CancellationTokenSource run_;
};

class SeasonPassTutorial : public MapPointerTutorial {
 public:
  static constexpr const char* kKey = "SeasonPass_Tutorial_Completed";
  eng::Task<void> StartTutorial();
  static bool IsTutorialCompleted();
  static void SetTutorialCompleted();
};

class UserProfileTutorial : public MapPointerTutorial {
 public:
  static constexpr const char* kKey = "UserProfile_Tutorial_Completed";
  eng::Task<void> StartTutorial();
  static bool IsTutorialCompleted();
  static void SetTutorialCompleted();
};

class RewardedAdTutorial : public eng::Component, public IRewardedAdTutorial {
 public:
  static constexpr const char* kOnStartAfterKey = "RewardedAdTutorial_on_start_after";
  static constexpr const char* kHasNotBoosterKey = "RewardedAdTutorial_has_not_booster";

  bool ShownInCurrentSession = false;
  eng::Ref<eng::GameObject> button, panel;
  TutorialLift lift;
  bool isTutorialActive = false;

  static bool ShouldShowRewardedAdTutorial();
  static bool ShouldShowRewardedAdTutorialIfNoBoosters();
  static bool HasNotBooster(BoosterType type);

  eng::Task<void> CheckTutorial();
  eng::Task<void> StartTutorial();
  void EndTutorial() override;
  void ClearActive() override { isTutorialActive = false; }
};

// What the map's chain awaits, on the map's object beside the three tutorials.
class LevelMapFeatureTutorials : public eng::Component, public ILevelMapTutorials {
 public:
  eng::Ref<SeasonPassTutorial> seasonPass;
  eng::Ref<UserProfileTutorial> userProfile;
  eng::Ref<RewardedAdTutorial> rewardedAd;

  eng::Task<void> StartSeasonPassTutorial() override;
  eng::Task<void> StartUserProfileTutorial() override;
  bool RewardedAdTutorialShownInCurrentSession() const override;
  void SetRewardedAdTutorialShownInCurrentSession(bool shown) override;
  eng::Task<void> CheckRewardedAdTutorial() override;
};

// Builds the tutorials' panels, texts, hand and arrow on the screens' elements.
void AttachLevelStartFeatureTutorials(const LevelStartTutorialParts& parts);
void AttachLevelMapFeatureTutorials(const LevelMapTutorialParts& parts);
// Registers the level-start popup's part "Tutorials/StartLevelPopup", which attaches them there.
void RegisterLevelStartPopupTutorials();
