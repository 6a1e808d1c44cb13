#pragma once
// What the board tells the in-level scene that runs it: a counted move, the end of a turn, the end
// of the end-of-level bonus and the end of booster mode. The scene implements it; the board never
// names the scene.

#include "board/model/Enums.h"
#include "engine/tasks/Task.h"

class IBoardListener {
 public:
  virtual ~IBoardListener() = default;
  // A move was counted; `movesLeft` may be below 0 here, before the count is shown.
  virtual void OnMoveMade(int movesLeft) = 0;
  // The settle loop has come to rest: the end-of-level check (also after every pass of the bonus).
  virtual eng::Task<void> OnTurnEnded(int bonusRushCount) = 0;
  // The end-of-level bonus fired its last candy or was skipped: the win popup follows.
  virtual eng::Task<void> OnBonusEnded() = 0;
  // A booster was applied, or its tap missed the board.
  virtual void OnBoosterModeEnded() = 0;
  // The presenter praises a long cascade or a combo: the scene shows it over the board.
  virtual void OnPraise(ComplimentType type) = 0;
};
