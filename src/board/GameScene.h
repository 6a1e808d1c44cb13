#pragma once
// The scene controller of the board state: starts and restarts levels, routes touches to the
// board once per frame, runs the booster-mode overlay, decides at the end of every turn whether
// the level is won or lost and opens the level's popups.

#include <memory>

#include "board/Level.h"
#include "engine/tasks/Task.h"
#include "framework/BaseScene.h"

class GameBoard;
class GameUi;
class FxPool;
class BuyBoosterButton;

class GameScene : public BaseScene {
 public:
  eng::Ref<GameBoard> gameBoard;
  eng::Ref<GameUi> gameUi;
  std::shared_ptr<Level> level;
  eng::Ref<FxPool> fxPool;
  bool adsExtraMovesUsed = false;
  int extraMovesUsedIndex = 0;
  bool gameStarted = false;
  bool gameFinished = false;
  bool boosterMode = false;
  eng::Ref<BuyBoosterButton> currentBoosterButton;

  bool BoosterMode() const { return boosterMode; }
  void DisableBoosterMode() { boosterMode = false; }

  // The end-of-level check, run at the end of every turn.
  virtual eng::Task<void> CheckEndGame(int bonusRushCount);
  // The win popup and the recording of the result (also when the end-of-level bonus ends).
  virtual eng::Task<void> OpenWinPopup();
};
