#pragma once
// The scene controller of the board state: starts and restarts levels, routes touches to the
// board once per frame, runs the booster-mode overlay, decides at the end of every turn whether
// the level is won or lost and opens the level's popups.

#include <memory>
#include <string>

#include "board/api/BoardListener.h"
#include "board/api/LevelSceneApi.h"
#include "board/model/Level.h"
#include "engine/tasks/Task.h"
#include "engine/ui/UiEvent.h"
#include "framework/BaseScene.h"

class GameBoard;
class GameUi;
class FxPool;
class BuyBoosterButton;
namespace eng {
class Text;
}

class GameScene : public BaseScene, public IBoardListener, public ILevelScene {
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

  // Booster mode: the dimming overlay and the instruction over it (set on the scene object), and
  // the id of the overlay's running fade, for cancelling it.
  eng::Ref<eng::Image> ingameBoosterPanel;
  eng::Ref<eng::Text> ingameBoosterText;
  int ingameBoosterBgTweenId = 0;
  // Raised with the reason when the selected level cannot be set up: the level does not start, and
  // the scene's owner takes the player somewhere else.
  eng::UiEvent<std::string> onLevelLoadFailed;

  bool BoosterMode() const { return boosterMode; }
  // Arms the button's booster: the next tap (or drag, for the switch) on the board applies it.
  void EnableBoosterMode(BuyBoosterButton* button) override;
  void DisableBoosterMode();
  bool IsAwardingBonus() const override;

  // Entering the "gameplay" state: reads the configuration, then sets the level up and starts it.
  eng::Task<void> StartCoreGameplay();
  // Sets the selected level up again and starts it after its goals popup.
  eng::Task<void> RestartGame();
  void StartGame();
  void EndGame();
  // Resumes a finished level with extra moves (after the out-of-moves popup's continue).
  void Continue(int extraCount);
  // Leaving the level: its board work ends and nothing of it is recorded any more.
  void LeaveLevel() override;

  // What the board tells the scene.
  void OnMoveMade(int movesLeft) override;
  eng::Task<void> OnTurnEnded(int bonusRushCount) override { return CheckEndGame(bonusRushCount); }
  eng::Task<void> OnBonusEnded() override { return OpenWinPopup(); }
  void OnBoosterModeEnded() override { DisableBoosterMode(); }
  void OnPraise(ComplimentType type) override { ShowComplimentText(static_cast<int>(type)); }

  // The end-of-level check, run at the end of every turn.
  virtual eng::Task<void> CheckEndGame(int bonusRushCount);
  eng::Task<void> OpenWinPopupAsync();
  // The win popup and the recording of the result (also when the end-of-level bonus ends).
  virtual eng::Task<void> OpenWinPopup();
  eng::Task<void> OpenWinPopupInternal();
  eng::Task<void> OpenLosePopup();
  eng::Task<void> OpenNoMovesOrTimePopupAsync(int bonusRushCount);
  eng::Task<void> OpenNoMovesOrTimePopup(int bonusRushCount);
  void OnPauseButtonPressed();
  // Shows a compliment (Good 0, Super 1, Yummy 2) over the board.
  void ShowComplimentText(int type);

 protected:
  void Start() override;
  void Update() override;

 private:
  eng::CancellationToken LevelRunToken() const;
  std::unique_ptr<eng::CancellationTokenSource> levelRun_;
  int runNumber_ = 0;  // which level run the running sequences belong to
};
