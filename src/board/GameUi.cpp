/*
 * Writes the level, limit and score into text widgets, skipping any that is unset. The numeric
 * limit and score are stored first, so reading them back works without a widget.
 */
#include "board/GameUi.h"

void GameUi::SetLimitType(LimitType type) {
  if (type == LimitType::Time && limitText) limitText->SetFontSize(200);
}

void GameUi::SetLimit(int amount) {
  limit_ = amount;
  if (limitText) limitText->SetText(std::to_string(amount));
}

// Leaves limit_ alone, so shownLimit() still returns the last numeric limit.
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

void GameUi::SetGoals(const Level&, bool) {}
void GameUi::InitializeProgressBar(int, int, int) {}
void GameUi::SetProgressBar(int) {}
void GameUi::UpdateGoals(const GameState&) {}
