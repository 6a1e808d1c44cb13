/*
 * Measures each goal by comparing a target held by the goal with a count read from GameState. For
 * candies, elements, blocks and collectables, a target without a stored amount is counted from the
 * level's cells on first use and kept; family tests decide which layers or variants belong to it.
 * IsComplete, SetComplete and Progress reach that target through GetCount, so whichever runs first
 * fixes it. The tally is read under the goal's exact kind, so the family tests shape the target
 * and not the collected count. The destroy-all goals use neither number and rely on a flag of
 * their own.
 */
#include "board/model/Goal.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "board/model/GameState.h"
#include "board/model/Level.h"
#include "engine/json/Record.h"

const eng::json::TypeTable<Goal>& Goal::JsonTypes() {
  // Built on the first call and shared by later ones. The strings are the type names level files
  // use, so they must stay as they are even if a class is renamed.
  static const auto table = eng::json::TypeTable<Goal>("Goal")
                                .Add<ReachScoreGoal>("Quorvane.Game.Common.ReachScoreGoal")
                                .Add<CollectCandyGoal>("Quorvane.Game.Common.CollectCandyGoal")
                                .Add<CollectElementGoal>("Quorvane.Game.Common.CollectElementGoal")
                                .Add<CollectSpecialBlockGoal>("Quorvane.Game.Common.CollectSpecialBlockGoal")
                                .Add<CollectScarabsGoal>("Quorvane.Game.Common.CollectScarabsGoal")
                                .Add<CollectCollectableGoal>("Quorvane.Game.Common.CollectCollectableGoal")
                                .Add<DestroyAllPoisonedIceGoal>("Quorvane.Game.Common.DestroyAllPoisonedIceGoal")
                                .Add<CollectCandyFromLampGoal>("Quorvane.Game.Common.CollectCandyFromLampGoal")
                                .Add<DestroyAllChocolateGoal>("Quorvane.Game.Common.DestroyAllChocolateGoal");
  return table;
}

namespace {

// The stored amount when there is one (or the level was counted already), else count and store.
template <class Count>
int StoredOrCounted(int& amount, bool& counted, Count&& count) {
  // The flag matters when the count comes out as 0: without it every later call would walk the
  // level again. With amount 0 and 12 matching cells, the first call stores 12 and later calls
  // return it, or whatever amount has been changed to since.
  if (amount > 0 || counted) return amount;
  amount = count();
  counted = true;
  return amount;
}

// Cells of kind T for which the predicate holds on the cell's `type`.
template <class T, class Pred>
int CountCells(const Level& level, Pred&& pred) {
  int n = 0;
  // Null cells and cells of another class are skipped before the predicate sees a type.
  for (const auto& cell : level.tiles)
    if (const T* t = cell ? cell->As<T>() : nullptr; t && pred(t->type)) ++n;
  return n;
}

// Both ends are included. The family tests below depend on the declaration order of the enums: a
// member inserted between two range ends joins that family.
bool InRange(int value, int low, int high) { return value >= low && value <= high; }

template <class E>
int N(E e) {
  return static_cast<int>(e);
}

}  // namespace

// Completion is asked first, so a destroy-all goal jumps from 0 to 1 and a counted goal whose
// target is 0 shows as done.
float Goal::Progress(const GameState& state, const Level& level) {
  if (IsComplete(state, level)) return 1.0f;
  const int target = GetCount(level);
  if (target <= 0) return 0.0f;  // only the destroy-all goals have no target
  // The casts come before the division, since 5 / 20 in whole numbers would be 0 rather than 0.25.
  // The clamp guards against a negative count.
  return std::clamp(static_cast<float>(Collected(state)) / static_cast<float>(target), 0.0f, 1.0f);
}

// ---- families --------------------------------------------------------------------------------

bool CollectElementGoal::IsTheSameElementType(ElementType elementType, ElementType target) {
  using E = ElementType;
  // The match runs one way: a goal for Ice accepts Ice2 cells, but a goal for Ice2 accepts only
  // Ice2.
  switch (target) {
    case E::Ice: return elementType == E::Ice || elementType == E::Ice2;
    case E::Syrup1: return elementType == E::Syrup1 || elementType == E::Syrup2;
    case E::RainbowTile1: return elementType == E::RainbowTile1 || elementType == E::RainbowTile2;
    case E::Overlayer1: return elementType == E::Overlayer1 || elementType == E::Overlayer2;
    default: return elementType == target;
  }
}

// The first family that claims the target decides, and a target in no family needs an exact match.
// Some families open only for their base kind, as with Marshmallow, KeyPathKey and
// MultilayerBlock; in others, such as honeycombs and layered obstacles, any member stands for the
// whole family.
bool GoalHelper::IsTheSameSpecialType(SpecialBlockType specialBlockType, SpecialBlockType target) {
  using B = SpecialBlockType;
  const int k = N(specialBlockType);
  const int t = N(target);
  if (target == B::Marshmallow)
    return specialBlockType == B::Marshmallow || InRange(k, N(B::Marshmallow2), N(B::Marshmallow4));
  if (target == B::WaterLily || target == B::WaterLilyActive)
    return specialBlockType == B::WaterLily || specialBlockType == B::WaterLilyActive;
  if (InRange(t, N(B::Honeycomb4), N(B::Honeycomb2Alt))) return InRange(k, N(B::Honeycomb4), N(B::Honeycomb2Alt));
  if (InRange(t, N(B::ColorBoxRed), N(B::ColorBoxOrange2))) {
    // Each colour has its two layers side by side, the single layer on the even number.
    const int firstLayer = N(B::ColorBoxRed) + (t - N(B::ColorBoxRed)) / 2 * 2;
    // A target three past ColorBoxRed gives 3 / 2 * 2 = 2, so the kinds two and three past it
    // match; a target two past it gives the same pair.
    return k == firstLayer || k == firstLayer + 1;
  }
  // A two-layer box is one cell and counts once, in step with GameState::CountedAs, which sends
  // only the single-layer kinds to this entry.
  if (target == B::ColorBoxAllColors) return InRange(k, N(B::ColorBoxRed), N(B::ColorBoxOrange2));
  if (target == B::KeyPathKey) return specialBlockType == B::KeyPathKey || specialBlockType == B::KeyPath2Key;
  // MultilayerBlock8 is tested by name because the range stops at MultilayerBlock7.
  if (target == B::MultilayerBlock)
    return InRange(k, N(B::MultilayerBlock), N(B::MultilayerBlock7)) || specialBlockType == B::MultilayerBlock8;
  if (InRange(t, N(B::LinkedObs), N(B::LinkedObsLayer5))) return InRange(k, N(B::LinkedObs), N(B::LinkedObsLayer5));
  if (InRange(t, N(B::LayeredObstacle), N(B::LayeredObstacle6)))
    return InRange(k, N(B::LayeredObstacle), N(B::LayeredObstacle6));
  // A generator target takes in the chain ends as well, while an end target, tested next, takes
  // only the two ends.
  if (target == B::ChainGenerator || target == B::ChainGeneratorHorizontal)
    return InRange(k, N(B::ChainGenerator), N(B::ChainGeneratorEndHorizontal));
  if (target == B::ChainGeneratorEnd || target == B::ChainGeneratorEndHorizontal)
    return specialBlockType == B::ChainGeneratorEnd || specialBlockType == B::ChainGeneratorEndHorizontal;
  return k == t;
}

bool CollectCollectableGoal::IsTheSameCollectableType(CollectableType collectableType, CollectableType target) {
  using C = CollectableType;
  const int k = N(collectableType);
  const int t = N(target);
  // Each row holds the first and last member of one family, and any member may be the target.
  static constexpr std::pair<C, C> kFamilies[] = {
      {C::MultilayerCollectableLayer1, C::MultilayerCollectableLayer3},
      {C::MultilayerCollectableWithDropLayer1, C::MultilayerCollectableWithDropLayer3},
      {C::NewMultilayerCollectableLayer1, C::NewMultilayerCollectableLayer3},
      {C::MovableRainbowTileGeneratorLayer1, C::MovableRainbowTileGeneratorLayer3},
      {C::SwitchableDrop, C::SwitchableDropActive},
  };
  // The first row containing the target settles the answer, match or not, so rows must not
  // overlap.
  for (const auto& [first, last] : kFamilies)
    if (InRange(t, N(first), N(last))) return InRange(k, N(first), N(last));
  return k == t;
}

// The cast needs the first six CandyType values to carry the same numbers as the colours;
// reordering either enum would count the wrong candy. A value such as 6 or -1 becomes RandomCandy.
CandyType CollectCandyGoal::ToCandyType(CandyColor color) {
  const int n = N(color);
  return InRange(n, 0, 5) ? static_cast<CandyType>(n) : CandyType::RandomCandy;
}

// ---- ReachScoreGoal --------------------------------------------------------------------------

std::string ReachScoreGoal::ToString() const { return "Reach " + std::to_string(score) + " points"; }
// Reaching the score exactly is enough, and a target of 0 is met from the start.
bool ReachScoreGoal::IsComplete(const GameState& state, const Level&) { return score <= state.score; }
int ReachScoreGoal::GetCount(const Level&) { return score; }
void ReachScoreGoal::SetComplete(GameState& state, const Level&) { state.score = score; }
int ReachScoreGoal::Collected(const GameState& state) const { return state.score; }

// ---- CollectCandyGoal ------------------------------------------------------------------------

std::string CollectCandyGoal::ToString() const {
  // Prints the amount as it stands, so a goal whose target is not yet counted shows 0 here.
  return "Collect " + std::to_string(amount) + " " + NameOf(candyType);
}
bool CollectCandyGoal::IsComplete(const GameState& state, const Level& level) {
  // GetCount may store the target during this test, which is why the method is not const. If no
  // cell matches, the target is 0 and the goal is met at once.
  return Collected(state) >= GetCount(level);
}
int CollectCandyGoal::GetCount(const Level& level) {
  return StoredOrCounted(amount, counted_, [&] {
    const CandyType wanted = ToCandyType(candyType);
    // Without this exit the fallback value would match every random cell.
    if (wanted == CandyType::RandomCandy) return 0;  // random cells never count
    return CountCells<CandyTile>(level, [wanted](CandyType t) { return t == wanted; });
  });
}
void CollectCandyGoal::SetComplete(GameState& state, const Level& level) {
  // Goes through GetCount, not amount, so that a target still to be counted is settled before it
  // is written to the tally.
  state.SetCollected(candyType, GetCount(level));
}
int CollectCandyGoal::Collected(const GameState& state) const { return state.Collected(candyType); }

// ---- CollectElementGoal ----------------------------------------------------------------------

std::string CollectElementGoal::ToString() const {
  return "Collect " + std::to_string(amount) + " " + NameOf(elementType);
}
bool CollectElementGoal::IsComplete(const GameState& state, const Level& level) {
  return Collected(state) >= GetCount(level);
}
int CollectElementGoal::GetCount(const Level& level) {
  return StoredOrCounted(amount, counted_, [&] {
    int n = 0;
    // The element is read from the cell itself whatever its class, so no cast is needed. A
    // two-layer cell adds 1, not 2.
    for (const auto& cell : level.tiles)
      if (cell && IsTheSameElementType(cell->elementType, elementType)) ++n;
    return n;
  });
}
void CollectElementGoal::SetComplete(GameState& state, const Level& level) {
  state.SetCollected(elementType, GetCount(level));
}
int CollectElementGoal::Collected(const GameState& state) const { return state.Collected(elementType); }

// ---- CollectSpecialBlockGoal -----------------------------------------------------------------

std::string CollectSpecialBlockGoal::ToString() const {
  return "Collect " + std::to_string(amount) + " " + NameOf(specialBlockType);
}
bool CollectSpecialBlockGoal::IsComplete(const GameState& state, const Level& level) {
  return Collected(state) >= GetCount(level);
}
int CollectSpecialBlockGoal::GetCount(const Level& level) {
  return StoredOrCounted(amount, counted_, [&] {
    using B = SpecialBlockType;
    const B target = specialBlockType;
    const int matching = CountCells<SpecialBlockTile>(
        level, [target](SpecialBlockType t) { return GoalHelper::IsTheSameSpecialType(t, target); });
    if (InRange(N(target), N(B::Honeycomb4), N(B::Honeycomb2Alt))) {
      // The honeycomb mechanic marks only this share of the cells; single precision, rounded down.
      const float share = static_cast<float>(matching) / 100.0f;
      // With 25 cells and a filled share of 50 this is 0.25 * 50 = 12.5, so the target is 12. Keep
      // the order of operations: multiplying first can round differently and move the floored
      // result by one.
      const float marked = share * static_cast<float>(level.honeycombFilledShare);
      return static_cast<int>(std::floor(marked));
    }
    // Whole-number division: 8 matching cells make 2 blocks.
    if (target == B::SyrupGenerator || target == B::NMCollectableGenerator || target == B::LampGenerator ||
        target == B::MultiColorBox)
      return matching / 4;  // one block covers four cells of the file
    return matching;
  });
}
void CollectSpecialBlockGoal::SetComplete(GameState& state, const Level& level) {
  // Writes the same entry that Collected reads, so IsComplete holds straight afterwards.
  state.SetCollected(specialBlockType, GetCount(level));
}
int CollectSpecialBlockGoal::Collected(const GameState& state) const { return state.Collected(specialBlockType); }

// ---- CollectScarabsGoal ----------------------------------------------------------------------

int CollectScarabsGoal::LeftCount(const GameState& state, const Level& level) {
  // With 10 wanted and 7 collected this gives 3.
  return GetCount(level) - state.collectedScarabs;
}
std::string CollectScarabsGoal::ToString() const { return "Collect " + std::to_string(amount) + " scarabs"; }
bool CollectScarabsGoal::IsComplete(const GameState& state, const Level&) { return state.collectedScarabs >= amount; }
// The amount is taken as written: 0 is not a request to count the level, and such a goal is
// complete at once.
int CollectScarabsGoal::GetCount(const Level&) { return amount; }
void CollectScarabsGoal::SetComplete(GameState& state, const Level&) { state.collectedScarabs = amount; }
int CollectScarabsGoal::Collected(const GameState& state) const { return state.collectedScarabs; }

// ---- CollectCollectableGoal ------------------------------------------------------------------

std::string CollectCollectableGoal::ToString() const {
  return "Collect " + std::to_string(amount) + " " + NameOf(collectableType);
}
bool CollectCollectableGoal::IsComplete(const GameState& state, const Level& level) {
  return Collected(state) >= GetCount(level);
}
int CollectCollectableGoal::GetCount(const Level& level) {
  return StoredOrCounted(amount, counted_, [&] {
    const CollectableType target = collectableType;
    int n = CountCells<CollectableTile>(
        level, [target](CollectableType t) { return IsTheSameCollectableType(t, target); });
    // Only a goal for exactly Layer1 gets this addition; goals for the other layers count
    // collectable cells alone. With 3 such cells and 2 generator cells the target is 5.
    if (target == CollectableType::MultilayerCollectableLayer1) {
      // Chain generators release these collectables.
      using B = SpecialBlockType;
      n += CountCells<SpecialBlockTile>(
          level, [](B t) { return InRange(N(t), N(B::ChainGenerator), N(B::ChainGeneratorEndHorizontal)); });
    }
    return n;
  });
}
void CollectCollectableGoal::SetComplete(GameState& state, const Level& level) {
  state.SetCollected(collectableType, GetCount(level));
}
int CollectCollectableGoal::Collected(const GameState& state) const { return state.Collected(collectableType); }

// ---- DestroyAllPoisonedIceGoal ---------------------------------------------------------------

std::string DestroyAllPoisonedIceGoal::ToString() const { return "Destroy all poisoned ice"; }
bool DestroyAllPoisonedIceGoal::IsComplete(const GameState&, const Level&) { return completed; }
// A target of 0 makes Progress return before it divides.
int DestroyAllPoisonedIceGoal::GetCount(const Level&) { return 0; }
// Only the goal changes; destroyedAllPoisonedIce in the state keeps its value.
void DestroyAllPoisonedIceGoal::SetComplete(GameState&, const Level&) { completed = true; }
int DestroyAllPoisonedIceGoal::Collected(const GameState&) const { return 0; }

// ---- CollectCandyFromLampGoal ----------------------------------------------------------------

std::string CollectCandyFromLampGoal::ToString() const { return "Collect " + std::to_string(amount) + " from lamp"; }
bool CollectCandyFromLampGoal::IsComplete(const GameState& state, const Level&) {
  // Reads a plain counter, so unlike the goals backed by a map this does not throw on a state that
  // was never reset.
  return state.collectedCandiesFromLamp >= amount;
}
// Lamp candies are not cells that could be counted, so the amount is used as given, even when it
// is 0.
int CollectCandyFromLampGoal::GetCount(const Level&) { return amount; }
void CollectCandyFromLampGoal::SetComplete(GameState& state, const Level&) { state.collectedCandiesFromLamp = amount; }
int CollectCandyFromLampGoal::Collected(const GameState& state) const { return state.collectedCandiesFromLamp; }

// ---- DestroyAllChocolateGoal -----------------------------------------------------------------

std::string DestroyAllChocolateGoal::ToString() const { return "Destroy all chocolate"; }
// The state is not consulted, so destroyedAllChocolates has no effect until something sets the
// goal's own flag.
bool DestroyAllChocolateGoal::IsComplete(const GameState&, const Level&) { return completed; }
int DestroyAllChocolateGoal::GetCount(const Level&) { return 0; }
void DestroyAllChocolateGoal::SetComplete(GameState&, const Level&) { completed = true; }
int DestroyAllChocolateGoal::Collected(const GameState&) const { return 0; }
