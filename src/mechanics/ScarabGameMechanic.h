#pragma once
// Scarab gems: once per turn, before it ends, the scarabs climb one row and new ones appear in the
// bottom row, up to what the level's scarab goal still needs.

#include <vector>

#include "mechanics/GameMechanicBase.h"

class ScarabGameMechanic final : public GameMechanicBase, public ITurnEndUpdate, public ICheckBeforeTurnEnd {
 public:
  static constexpr float kClimbTime = 0.25f;

  ScarabGameMechanic() : GameMechanicBase("ScarabGameMechanic", MechanicClaims::Scarabs()) {}

  void Reset() override { updatedInCurrentTurn = false; }
  eng::Task<void> TurnEndUpdate(GameBoard*) override {
    updatedInCurrentTurn = false;
    co_return;
  }
  // The climb and the spawn, once a turn: true when a scarab moved or entered.
  eng::Task<bool> CheckBeforeTurnEnd(GameBoard* gameBoard) override;

  // The colours a new scarab at the bottom of column c may take without completing a line of
  // three; all of the level's colours when the rules leave none.
  static std::vector<CandyColor> SpawnColours(const GameBoard* gameBoard, int c);

 private:
  bool updatedInCurrentTurn = false;
};
