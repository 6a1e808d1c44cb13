#pragma once
// Bomb gems: at the end of every turn in which no booster was spent each bomb on the board counts
// down; one that reaches 0 goes off and the board's end check loses the level. The first time in
// a level a bomb drops below 3, a warning shows (at most three times per installation).

#include "mechanics/GameMechanicBase.h"

class BombGemGameMechanic final : public GameMechanicBase, public ITurnEndUpdate {
 public:
  // How many times the warning has been shown on this installation.
  static constexpr const char* kHelpersShownCountKey = "BombGemGameMechanic_HelpersShownCount";
  static constexpr int kMaxHelpersShown = 2;  // shown while the count is at most this

  BombGemGameMechanic() : GameMechanicBase("BombGemGameMechanic", MechanicClaims::BombGems()) {}

  void Reset() override { IsHelperShown = false; }
  eng::Task<void> TurnEndUpdate(GameBoard* gameBoard) override;

  bool IsHelperShown = false;

 private:
  // Read from the stored settings at every use.
  static int HelpersShowTime();
  static void SetHelpersShowTime(int count);
};
