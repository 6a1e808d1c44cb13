#pragma once
// The in-level heads-up display: moves left (or the time), the level number, the score with its
// three-star bar, and one widget per goal with the amount still missing. The board fills it when
// a level is built and updates it after every move, score change and goal change.
//
// Every field is set on the scene object (HudBuilder lays the display out); a display with some
// fields missing updates the rest.

#include <string>

#include "board/model/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

class Level;
class GameState;
class ProgressBar;

// The template of one goal widget (an object carrying a GoalUiElement).
inline constexpr const char* kGoalUiElementTemplate = "Hud/GoalUiElement";

class BombHelperText;

class GameUi : public eng::Component {
 public:
  // The warning shown when a bomb gem is about to go off.
  eng::Ref<BombHelperText> bombHelperText;
  // Parent of the goal widgets; also where collected pieces fly to.
  eng::Ref<eng::GameObject> goalGroup;
  eng::Ref<eng::Text> limitTitleText;  // not written by code
  eng::Ref<eng::Text> limitText;
  eng::Ref<eng::Text> levelText;
  eng::Ref<eng::Text> scoreText;
  eng::Ref<ProgressBar> progressBar;
  std::string goalTemplate = kGoalUiElementTemplate;
  // The score goal beside other goals, and the score goal of a level that has no other goal.
  eng::Ref<eng::GameObject> scoreGoalItem;
  eng::Ref<eng::Text> scoreGoalItemText;
  eng::Ref<eng::GameObject> scoreGoalOnlyItem;
  eng::Ref<eng::Text> scoreGoalOnlyItemText;

  // A time level shows its limit larger; a moves level at the display's own size.
  void SetLimitType(LimitType type);
  void SetLimit(int amount);
  void SetLimit(const std::string& amount);
  void SetLevel(int level);
  void SetScore(int score);
  // Rebuilds the goal widgets: one per goal that is not a score goal, scaled to 0.8 when there are
  // more than two and `scaleImages` is set; the score goal shows in the item that fits the level.
  void SetGoals(const Level& level, bool scaleImages);
  void InitializeProgressBar(int score1, int score2, int score3);
  void SetProgressBar(int score);
  void UpdateGoals(const GameState& state);

  // What the display shows, for code that reads it back.
  int shownLimit() const { return limit_; }
  int shownScore() const { return score_; }

 private:
  int limit_ = 0;
  int score_ = 0;
  int limitFontSize_ = -1;  // the limit's own size, taken before a time level enlarges it
};
