/*
 * Writes level data into the texts, bar and goal widgets of the in-level display. SetGoals builds
 * the widgets from a template for a new level, and UpdateGoals then passes the running tally to
 * them. Each setter checks its own target first, so a partly filled display still updates the
 * rest.
 */
#include "board/hud/GameUi.h"

#include <vector>

#include "board/model/GameState.h"
#include "board/model/Goal.h"
#include "board/hud/GoalUiElement.h"
#include "board/model/Level.h"
#include "board/hud/ProgressBar.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
constexpr int kTimeLimitFontSize = 200;
}  // namespace

void GameUi::SetLimitType(LimitType type) {
  eng::Text* text = limitText.get();
  if (!text) return;
  // -1 means not taken yet. The size is read before the first change: with a text of size 110, a
  // time level sets 200 and a later moves level gets 110 back.
  if (limitFontSize_ < 0) limitFontSize_ = text->fontSize();
  // Restored for a moves level, so a time level played before does not leave its size behind.
  text->SetFontSize(type == LimitType::Time ? kTimeLimitFontSize : limitFontSize_);
}

void GameUi::SetLimit(int amount) {
  limit_ = amount;
  if (limitText) limitText->SetText(std::to_string(amount));
}

// Leaves limit_ alone, so shownLimit() still returns the last number set.
void GameUi::SetLimit(const std::string& amount) {
  if (limitText) limitText->SetText(amount);
}

void GameUi::SetLevel(int level) {
  if (levelText) levelText->SetText(std::to_string(level));
}

void GameUi::SetScore(int score) {
  score_ = score;
  if (scoreText) scoreText->SetText(std::to_string(score));
}

void GameUi::SetGoals(const Level& level, bool scaleImages) {
  eng::GameObject* group = goalGroup.get();
  if (group)
    for (GoalUiElement* widget : group->GetComponentsInChildren<GoalUiElement>(true))
      eng::GameObject::Destroy(widget->gameObject());

  // Both items are set every level: the one the level uses is shown, the other hidden.
  const ReachScoreGoal* scoreGoal = nullptr;
  // Stops at the first score goal; with none in the list scoreGoal ends as null and both items
  // below are hidden.
  for (const auto& goal : level.goals)
    if (goal && (scoreGoal = goal->As<ReachScoreGoal>())) break;
  // A lone score goal uses the large item; a score goal plus one candy goal uses the small one.
  const bool scoreOnly = scoreGoal && level.goals.size() == 1;
  if (scoreGoalItem) scoreGoalItem->SetActive(scoreGoal && !scoreOnly);
  if (scoreGoalOnlyItem) scoreGoalOnlyItem->SetActive(scoreOnly);
  if (scoreGoal) {
    eng::Text* text = (scoreOnly ? scoreGoalOnlyItemText : scoreGoalItemText).get();
    if (text) text->SetText(std::to_string(scoreGoal->score));
  }

  int widgets = 0;
  for (const auto& goal : level.goals) {
    if (!goal || goal->Is<ReachScoreGoal>()) continue;
    ++widgets;
    if (!group) continue;
    eng::GameObject* root = eng::Engine::Get().templates().Instantiate(goalTemplate, group);
    GoalUiElement* widget = root ? root->GetComponentInChildren<GoalUiElement>(true) : nullptr;
    if (!widget) {
      eng::log::Error("GameUi: the goal widget template '{}' makes no goal widget", goalTemplate);
      eng::GameObject::Destroy(root);
      continue;
    }
    widget->Fill(goal.get(), level);
  }

  // Counts widgets, not goals: a score goal with two others gives 2 and keeps full size.
  if (group && scaleImages && widgets > 2)
    for (GoalUiElement* widget : group->GetComponentsInChildren<GoalUiElement>(true))
      widget->transform()->SetLocalScale({0.8f, 0.8f, 1});
}

void GameUi::InitializeProgressBar(int score1, int score2, int score3) {
  if (progressBar) progressBar->Fill(score1, score2, score3);
}

void GameUi::SetProgressBar(int score) {
  if (progressBar) progressBar->UpdateProgressBar(score);
}

void GameUi::UpdateGoals(const GameState& state) {
  eng::GameObject* group = goalGroup.get();
  if (!group) return;
  // Unforced, so a widget that has reached its target stays ticked.
  for (GoalUiElement* widget : group->GetComponentsInChildren<GoalUiElement>(true)) widget->UpdateGoal(state, false);
}
