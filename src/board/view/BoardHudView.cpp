/*
 * Passes the turn's values on to the display widgets, which it looks up anew at each call through
 * the board or, for booster buttons, the loaded scenes. A missing widget makes the call do
 * nothing, so a board can run without a display. No score or count is kept here.
 */
#include "board/view/BoardHudView.h"

#include "board/hud/BoosterBar.h"
#include "board/hud/BuyBoosterButton.h"
#include "board/hud/GameUi.h"
#include "board/hud/GoalUiElement.h"
#include "board/model/Goal.h"
#include "board/model/Level.h"
#include "board/turn/GameBoard.h"
#include "engine/core/Engine.h"

void BoardHudView::LevelLaidOut(const Level& level) {
  if (BoosterBar* bar = board_.boosterBar.get()) bar->SetData(level);
  if (GameUi* ui = board_.gameUi.get()) {
    ui->SetLimitType(level.limitType);
    ui->SetLimit(level.limit);
    ui->SetLevel(level.id);
    ui->SetGoals(level, true);
    ui->InitializeProgressBar(level.score1, level.score2, level.score3);
  }
}

void BoardHudView::ScoreChanged(int score) {
  if (GameUi* ui = board_.gameUi.get()) {
    ui->SetScore(score);
    ui->SetProgressBar(score);
  }
}

void BoardHudView::GoalsChanged(const GameState& state) {
  if (GameUi* ui = board_.gameUi.get()) ui->UpdateGoals(state);
}

void BoardHudView::MovesChanged(int moves) {
  // Uses the same field that LevelLaidOut filled with the level's limit, so the remaining moves
  // replace it.
  if (GameUi* ui = board_.gameUi.get()) ui->SetLimit(moves);
}

void BoardHudView::BoostersChanged(BoosterType type, int held) {
  for (BuyBoosterButton* button : eng::Engine::Get().scenes().FindObjectsOfType<BuyBoosterButton>(true))
    if (button->boosterType == type) button->UpdateAmount(held);
}

void BoardHudView::ShowSkipHint(bool shown) {
  if (eng::GameObject* hint = board_.tapToSkipText.get()) hint->SetActive(shown);
}

void BoardHudView::ElementGoalTargetChanged(ElementType element, int amount, const GameState& state) {
  GameUi* ui = board_.gameUi.get();
  if (!ui || !ui->goalGroup) return;
  for (GoalUiElement* widget : ui->goalGroup->GetComponentsInChildren<GoalUiElement>(true)) {
    const auto* goal = widget->currentGoal ? widget->currentGoal->As<CollectElementGoal>() : nullptr;
    // As gives null for another kind of goal, so such widgets are passed over along with those for
    // other elements. The loop goes on after a match, and several widgets for one element are all
    // updated.
    if (!goal || goal->elementType != element) continue;
    // Set before UpdateGoal, so the refresh runs with the new target in place. The goal object
    // itself is not changed.
    widget->targetAmount = amount;
    widget->UpdateGoal(state, true);
  }
}
