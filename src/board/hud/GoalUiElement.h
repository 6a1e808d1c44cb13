#pragma once
// One goal of the level on the heads-up display (and in the goals and end-of-level popups): the
// goal's icon and the amount still missing, counting down to a tick once the goal is reached.
//
// The widget keeps a pointer to its goal, which the level owns: the display rebuilds its widgets
// at every level build, before the previous level goes.

#include "board/model/Enums.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Goal;
class GameState;
class Level;

class GoalUiElement : public eng::Component {
 public:
  eng::Ref<eng::Image> image;  // the goal's icon
  eng::Ref<eng::Text> amountText;
  eng::Ref<eng::Image> tickImage;
  eng::Ref<eng::Image> crossImage;
  bool isCompleted = false;  // written only here
  Goal* currentGoal = nullptr;
  int targetAmount = 0;  // level mechanics raise it during play, then force an update
  int currentAmount = 0;

  // Shows the goal's icon and target. Nothing more for a null goal or a kind without a widget.
  virtual void Fill(Goal* goal, const Level& level);
  // Follows the tally: the amount still missing, the tick once reached. `forced` also brings a
  // reached goal back when its target was raised.
  virtual void UpdateGoal(const GameState& state, bool forced);
  void SetCompletedTick(bool completed);
  int GetGoalAmount(const GameState& gameState, SpecialBlockType specialBlockType) const;

  // Takes over another widget's goal, icon, amounts and text (the end-of-level popups show copies
  // of the display's widgets); the tick follows with SetCompletedTick(source.isCompleted).
  void CopyFrom(const GoalUiElement& source);

 protected:
  void Awake() override;

 private:
  // The icon from the texture resource at `path`; a missing one leaves the icon as it is.
  void SetIcon(const std::string& path);
  // The tally's count toward the goal; 0 for a kind without one.
  int CountOf(const GameState& state) const;
};
