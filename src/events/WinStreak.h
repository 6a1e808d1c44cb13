#pragma once
// The win streak: each first win of a level from the configured start level moves the stored step
// one up (to the number of configured items at most); every level start places the current step's
// rewards on the board, one special piece per reward entry whatever its amount, after the chosen
// pre-level bonuses, and clears the stored step until the level is won. The step rules live in the
// game manager (its win-streak operations); this is what the board places and what the screens show.

#include <vector>

#include "board/model/ConfigRecords.h"

namespace WinStreak {

// The number of configured steps.
int StepCount();
// The stored step, clamped to the configured steps.
int StoredStep();
// The pieces a level start places for `step` (1-based), in list order: a striped piece for a line
// bonus, a wrapped one for a bomb bonus, a colour bomb for anything else.
std::vector<DailyBonusType> PiecesForStep(int step);

}  // namespace WinStreak
