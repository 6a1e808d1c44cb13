#pragma once
// What the heads-up display and the in-level popups ask of the in-level scene they belong to. The
// scene implements it; those layers below it never name the scene.

class BuyBoosterButton;

class ILevelScene {
 public:
  virtual ~ILevelScene() = default;
  // Arms the button's booster: the next tap (or drag, for the switch) on the board applies it.
  virtual void EnableBoosterMode(BuyBoosterButton* button) = 0;
  // The end-of-level bonus is running: booster buttons refuse their taps.
  virtual bool IsAwardingBonus() const = 0;
  // The player leaves the level: it ends now and nothing more of it is recorded.
  virtual void LeaveLevel() = 0;
};
