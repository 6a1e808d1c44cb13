/*
 * Counts the matching passes of a turn and turns them, or the class of a combo, into praise, with
 * each candidate going through Raise.
 */
#include "board/turn/CascadePraise.h"

#include "board/turn/Combo.h"

std::optional<ComplimentType> CascadePraise::Raise(ComplimentType to) {
  // The enum's numeric order is the ranking. Once a combo has earned Yummy, passes 3, 5 and 7
  // return nothing.
  if (shown_ && static_cast<int>(*shown_) >= static_cast<int>(to)) return std::nullopt;
  shown_ = to;
  return to;
}

std::optional<ComplimentType> CascadePraise::OnMatchPass() {
  ++passes_;
  if (passes_ == kYummyPasses) return Raise(ComplimentType::Yummy);
  if (passes_ == kSuperPasses) return Raise(ComplimentType::Super);
  if (passes_ == kGoodPasses) return Raise(ComplimentType::Good);
  return std::nullopt;
}

std::optional<ComplimentType> CascadePraise::OnCombo(const Combo& combo) {
  if (dynamic_cast<const TwoColorBombCombo*>(&combo)) return Raise(ComplimentType::Yummy);
  if (dynamic_cast<const ColorBombWithStripedCandyCombo*>(&combo) ||
      dynamic_cast<const ColorBombWithWrappedCandyCombo*>(&combo))
    return Raise(ComplimentType::Super);
  return Raise(ComplimentType::Good);
}
