#pragma once
// The in-level heads-up display: moves left, level number, score with its star bar, one widget per
// goal. The board fills it when a level is built and updates it after every move, score change
// and goal change.

#include <string>

#include "board/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

class Level;
class GameState;

class GameUi : public eng::Component {
 public:
  eng::Ref<eng::GameObject> goalGroup;
  eng::Ref<eng::Text> limitTitleText;
  eng::Ref<eng::Text> limitText;
  eng::Ref<eng::Text> levelText;
  eng::Ref<eng::Text> scoreText;

  void SetLimitType(LimitType type);
  void SetLimit(int amount);
  void SetLimit(const std::string& amount);
  void SetLevel(int level);
  void SetScore(int score);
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
};
