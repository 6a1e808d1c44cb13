#pragma once
// A candy with a countdown: one less at every counting turn end, a red label from 2, warning
// animations at 3, 2 and 1, and the level is lost when it reaches 0.

#include "board/turn/Tile.h"
#include "engine/render/TextMesh.h"
#include "engine/tasks/Task.h"

class BombGem : public Candy {
 public:
  float jumpTime = 0.2f;
  float jumpHeight = 0.2f;
  float textBlinkingTime = 0.3f;
  eng::Ref<eng::TextMesh> _bombTimerText;
  int _timerValue = 7;

  void ShowExplosionFx(FxPool* pool) override;
  void UpdateGameState(GameState*) override {}

  // Countdown back to 7; with `random` the value is drawn from [7, 8) of the game's random source.
  void ResetBombTimer(bool random);
  void UpdateTimerLabel();
  // One less on the countdown and its label; the warning animations are the presenter's
  // (ActivateHelpersAnimations).
  void UpdateBombTimer();
  bool NeedToShowHelper() const { return _timerValue < 3; }
  bool IsBombShouldExplode() const { return _timerValue <= 0; }
  void ActivateHelpersAnimations();

 protected:
  void OnDestroy() override;
  // A bomb taken again from its pool carries nothing of its last use: no warning animation
  // running, an opaque label.
  void ResetForReuse() override;

 private:
  eng::Task<void> Jump(eng::CancellationToken token);
  eng::Task<void> TextBlink(eng::CancellationToken token);
  eng::Task<void> Blinking(eng::CancellationToken token);
  eng::Task<void> HelpersAnimation1(eng::CancellationToken token);
  eng::Task<void> HelpersAnimation2(eng::CancellationToken token);
  eng::Task<void> HelpersAnimation3(eng::CancellationToken token);

  std::unique_ptr<eng::CancellationTokenSource> _cancellationTokenSource;
};
