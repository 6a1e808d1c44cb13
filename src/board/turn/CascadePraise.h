#pragma once
// What a turn has earned in praise (the compliment over the board): its chain of matches grows
// from Good at 3 matching passes (the player's own and two cascades) to Super at 5 and Yummy at 7;
// a combo of two special pieces earns its praise at once, two colour bombs the most. A turn shows
// each praise once and only ever a greater one than it showed before.

#include <optional>

#include "board/model/Enums.h"

class Combo;

class CascadePraise {
 public:
  static constexpr int kGoodPasses = 3;
  static constexpr int kSuperPasses = 5;
  static constexpr int kYummyPasses = 7;

  // A pass of the turn found matches: the praise to show now, if any.
  std::optional<ComplimentType> OnMatchPass();
  // The turn's combo: the praise to show now, if any.
  std::optional<ComplimentType> OnCombo(const Combo& combo);
  // The board is still again: the next turn starts from nothing.
  void EndTurn() { *this = {}; }

 private:
  std::optional<ComplimentType> Raise(ComplimentType to);
  int passes_ = 0;
  std::optional<ComplimentType> shown_;
};
