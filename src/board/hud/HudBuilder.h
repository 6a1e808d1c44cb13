#pragma once
// Builds the in-level heads-up display for the 1080 x 1920 portrait reference: the canvas
// "GameUICanvas" with its GameUi, laid out as
//   top bar      moves (or time) with its title | level number, score, three-star bar | goals
//                (the goal widgets in `goalGroup`, a row; the score-goal items)
//   "SettingsButton"  the pause button, in the lower left corner
//   "TapToSkip"       the notice of the skippable end-of-level bonus, under the top bar (hidden)
//   "BoosterBar"      the place of the booster bar along the bottom, centred (empty)
// and registers the templates the display opens or makes: "Popups/InGameSettingsPopup",
// "Popups/ExitGamePopup" and the goal widget (kGoalUiElementTemplate), with their pictures and
// animator controllers. Its canvas follows the configuration's canvas match for the screen
// (FitCanvasToScreen).

#include <functional>
#include <string>

#include "engine/core/GameObject.h"

class GameUi;
class AnimatedButton;
class AdjustCanvasToResolution;

// Where the in-level scene puts the board's centre (world units): room for the top bar above the
// board and the booster bar below it.
inline constexpr float kBoardCenterHeight = -0.4f;
// Where notices over the board stand: the line just under the top bar (canvas units from the top).
inline constexpr float kNoticeLineHeight = -392;

// The animator controllers of the display's own objects (registering twice is harmless):
//   "HudStar"  Idle; trigger "Pop" -> Pop (a swell) -> Idle            (the star markers)
//   "HudGoal"  Idle; trigger "GoalAchieved" -> GoalAchieved -> Idle    (icon, amount and tick of
//              a goal widget)
void RegisterHudAnimations();
// The templates above, the pictures and the animations. Registering twice is harmless.
void RegisterHudTemplates();

eng::GameObject* BuildGoalUiElement(eng::GameObject* parent);
eng::GameObject* BuildInGameSettingsPopup(eng::GameObject* parent);
eng::GameObject* BuildExitGamePopup(eng::GameObject* parent);

// The picture of a win-streak step (1 and up) and of the bonus rush, registered on first use.
std::string WinStreakIconSprite(int step);
inline constexpr const char* kBonusRushIconSprite = "Hud/BonusRush";
// The score goal's icon, a cup.
inline constexpr const char* kScoreGoalIconSprite = "Hud/ScoreGoal";

struct HudObjects {
  eng::GameObject* canvas = nullptr;  // "GameUICanvas", carrying the GameUi
  GameUi* gameUi = nullptr;
  AnimatedButton* settingsButton = nullptr;
  eng::GameObject* tapToSkipText = nullptr;  // for the board's `tapToSkipText`
  eng::GameObject* boosterBar = nullptr;
};

// The display under `parent` (the scene root when null). The pause button calls onPauseButton
// (the in-level scene's OnPauseButtonPressed).
HudObjects BuildGameUiCanvas(eng::GameObject* parent = nullptr, std::function<void()> onPauseButton = {});

// Gives a root canvas the configuration's canvas match for the screen, now and after every change
// of the screen's size. Nothing without a game manager (no configuration): the canvas keeps its
// own match.
AdjustCanvasToResolution* FitCanvasToScreen(eng::GameObject* canvas);
