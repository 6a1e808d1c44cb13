#pragma once
// A level goal: its target count, whether the tally meets it, and how to force it met. Level files
// list goals as objects whose "$type" is the kind's full name ("Quorvane.Game.Common.CollectCandyGoal").
//
// The colour, element, block and collectable goals with an `amount` of 0 or less aim at everything
// of their kind in the level: the first GetCount counts the level's cells and stores the result in
// `amount`, which then holds for the rest of the level (Level::ComputeGoalTargets does this for all
// goals at set-up; mechanics read and raise `amount` from then on).

#include <string>

#include "board/model/Enums.h"

namespace eng::json {
template <class Base>
class TypeTable;
}

class GameState;
class Level;

// One member per kind, named after the class.
enum class GoalKind {
  ReachScoreGoal = 0,
  CollectCandyGoal = 1,
  CollectElementGoal = 2,
  CollectSpecialBlockGoal = 3,
  CollectScarabsGoal = 4,
  CollectCollectableGoal = 5,
  DestroyAllPoisonedIceGoal = 6,
  CollectCandyFromLampGoal = 7,
  DestroyAllChocolateGoal = 8,
};
inline constexpr eng::EnumMember<GoalKind> kGoalKindMembers[] = {
    {GoalKind::ReachScoreGoal, "ReachScoreGoal"},
    {GoalKind::CollectCandyGoal, "CollectCandyGoal"},
    {GoalKind::CollectElementGoal, "CollectElementGoal"},
    {GoalKind::CollectSpecialBlockGoal, "CollectSpecialBlockGoal"},
    {GoalKind::CollectScarabsGoal, "CollectScarabsGoal"},
    {GoalKind::CollectCollectableGoal, "CollectCollectableGoal"},
    {GoalKind::DestroyAllPoisonedIceGoal, "DestroyAllPoisonedIceGoal"},
    {GoalKind::CollectCandyFromLampGoal, "CollectCandyFromLampGoal"},
    {GoalKind::DestroyAllChocolateGoal, "DestroyAllChocolateGoal"},
};
constexpr eng::EnumTable<GoalKind> DescribeEnum(GoalKind) { return {"GoalKind", kGoalKindMembers}; }

class Goal {
 public:
  virtual ~Goal() = default;

  GoalKind kind() const { return kind_; }
  template <class T>
  bool Is() const {
    return kind_ == T::kKind;
  }
  template <class T>
  T* As() {
    return Is<T>() ? static_cast<T*>(this) : nullptr;
  }
  template <class T>
  const T* As() const {
    return Is<T>() ? static_cast<const T*>(this) : nullptr;
  }

  // The text form, for logs ("Collect 20 Red").
  virtual std::string ToString() const = 0;
  // The state needs Reset first (its dictionaries throw otherwise).
  virtual bool IsComplete(const GameState& state, const Level& level) = 0;
  // The target; may count the level's cells once and store the count (see above).
  virtual int GetCount(const Level& level) = 0;
  // Makes the tally meet the goal (the debug win command).
  virtual void SetComplete(GameState& state, const Level& level) = 0;

  // The tally's count toward the goal (0 for the destroy-all goals, which have no count).
  virtual int Collected(const GameState& state) const = 0;
  // Share of the goal done, 0 to 1: 1 once complete; a target of 0 never divides.
  float Progress(const GameState& state, const Level& level);

  static const eng::json::TypeTable<Goal>& JsonTypes();

  template <class V>
  void Visit(V&) {}

 protected:
  explicit Goal(GoalKind kind) : kind_(kind) {}
  Goal(const Goal&) = default;
  Goal& operator=(const Goal&) = default;

 private:
  GoalKind kind_;
};

class GoalHelper {
 public:
  // Whether a block cell of the first kind counts toward a goal for the second.
  static bool IsTheSameSpecialType(SpecialBlockType specialBlockType, SpecialBlockType target);
};

class ReachScoreGoal final : public Goal {
 public:
  static constexpr GoalKind kKind = GoalKind::ReachScoreGoal;
  ReachScoreGoal() : Goal(kKind) {}
  explicit ReachScoreGoal(int s) : Goal(kKind), score(s) {}

  std::string ToString() const override;
  bool IsComplete(const GameState& state, const Level& level) override;
  int GetCount(const Level& level) override;
  void SetComplete(GameState& state, const Level& level) override;
  int Collected(const GameState& state) const override;

  int score = 0;

  template <class V>
  void Visit(V& v) {
    v("score", score);
  }
};

class CollectCandyGoal final : public Goal {
 public:
  static constexpr GoalKind kKind = GoalKind::CollectCandyGoal;
  CollectCandyGoal() : Goal(kKind) {}
  CollectCandyGoal(CandyColor color, int a) : Goal(kKind), candyType(color), amount(a) {}

  // The level-file candy of that colour; RandomCandy for a value that is no colour.
  static CandyType ToCandyType(CandyColor color);

  std::string ToString() const override;
  bool IsComplete(const GameState& state, const Level& level) override;
  // Counts the fixed candy cells of the colour (random cells do not count).
  int GetCount(const Level& level) override;
  void SetComplete(GameState& state, const Level& level) override;
  int Collected(const GameState& state) const override;

  CandyColor candyType = CandyColor::Blue;
  int amount = 0;

  template <class V>
  void Visit(V& v) {
    v("candyType", candyType);
    v("amount", amount);
  }

 private:
  bool counted_ = false;
};

class CollectElementGoal final : public Goal {
 public:
  static constexpr GoalKind kKind = GoalKind::CollectElementGoal;
  CollectElementGoal() : Goal(kKind) {}
  CollectElementGoal(ElementType element, int a) : Goal(kKind), elementType(element), amount(a) {}

  // Whether a cell's element of the first kind counts toward a goal for the second (both ice
  // layers toward Ice, both syrup layers toward Syrup1, and so on).
  static bool IsTheSameElementType(ElementType elementType, ElementType target);

  std::string ToString() const override;
  bool IsComplete(const GameState& state, const Level& level) override;
  int GetCount(const Level& level) override;
  void SetComplete(GameState& state, const Level& level) override;
  int Collected(const GameState& state) const override;

  ElementType elementType = ElementType::None;
  int amount = 0;

  template <class V>
  void Visit(V& v) {
    v("elementType", elementType);
    v("amount", amount);
  }

 private:
  bool counted_ = false;
};

class CollectSpecialBlockGoal final : public Goal {
 public:
  static constexpr GoalKind kKind = GoalKind::CollectSpecialBlockGoal;
  CollectSpecialBlockGoal() : Goal(kKind) {}
  CollectSpecialBlockGoal(SpecialBlockType block, int a) : Goal(kKind), specialBlockType(block), amount(a) {}

  std::string ToString() const override;
  bool IsComplete(const GameState& state, const Level& level) override;
  // Counts the block cells of the family; honeycombs by the level's filled share, the four-cell
  // blocks (syrup, collectable and lamp generators, multi-colour box) once per four cells.
  int GetCount(const Level& level) override;
  void SetComplete(GameState& state, const Level& level) override;
  int Collected(const GameState& state) const override;

  SpecialBlockType specialBlockType = SpecialBlockType::Marshmallow;
  int amount = 0;

  template <class V>
  void Visit(V& v) {
    v("specialBlockType", specialBlockType);
    v("amount", amount);
  }

 private:
  bool counted_ = false;
};

class CollectScarabsGoal final : public Goal {
 public:
  static constexpr GoalKind kKind = GoalKind::CollectScarabsGoal;
  CollectScarabsGoal() : Goal(kKind) {}
  explicit CollectScarabsGoal(int a) : Goal(kKind), amount(a) {}

  // Scarabs still to collect (the scarab mechanic caps new scarabs with it); negative once passed.
  int LeftCount(const GameState& state, const Level& level);

  std::string ToString() const override;
  bool IsComplete(const GameState& state, const Level& level) override;
  int GetCount(const Level& level) override;
  void SetComplete(GameState& state, const Level& level) override;
  int Collected(const GameState& state) const override;

  int amount = 0;

  template <class V>
  void Visit(V& v) {
    v("amount", amount);
  }
};

class CollectCollectableGoal final : public Goal {
 public:
  static constexpr GoalKind kKind = GoalKind::CollectCollectableGoal;
  CollectCollectableGoal() : Goal(kKind) {}
  CollectCollectableGoal(CollectableType collectable, int a) : Goal(kKind), collectableType(collectable), amount(a) {}

  // Whether a collectable of the first kind counts toward a goal for the second (the layers of one
  // multilayer collectable, the two switchable drops).
  static bool IsTheSameCollectableType(CollectableType collectableType, CollectableType target);

  std::string ToString() const override;
  bool IsComplete(const GameState& state, const Level& level) override;
  // Counts the collectable cells of the family; a MultilayerCollectableLayer1 goal also counts
  // the chain-generator block cells.
  int GetCount(const Level& level) override;
  void SetComplete(GameState& state, const Level& level) override;
  int Collected(const GameState& state) const override;

  CollectableType collectableType = CollectableType::Cherry;
  int amount = 0;

  template <class V>
  void Visit(V& v) {
    v("collectableType", collectableType);
    v("amount", amount);
  }

 private:
  bool counted_ = false;
};

class DestroyAllPoisonedIceGoal final : public Goal {
 public:
  static constexpr GoalKind kKind = GoalKind::DestroyAllPoisonedIceGoal;
  DestroyAllPoisonedIceGoal() : Goal(kKind) {}

  std::string ToString() const override;
  // Only the goal's own flag counts (the heads-up display sets it from the state's flag).
  bool IsComplete(const GameState& state, const Level& level) override;
  int GetCount(const Level& level) override;
  void SetComplete(GameState& state, const Level& level) override;
  int Collected(const GameState& state) const override;

  bool completed = false;

  template <class V>
  void Visit(V& v) {
    v("completed", completed);
  }
};

class CollectCandyFromLampGoal final : public Goal {
 public:
  static constexpr GoalKind kKind = GoalKind::CollectCandyFromLampGoal;
  CollectCandyFromLampGoal() : Goal(kKind) {}
  explicit CollectCandyFromLampGoal(int a) : Goal(kKind), amount(a) {}

  std::string ToString() const override;
  bool IsComplete(const GameState& state, const Level& level) override;
  int GetCount(const Level& level) override;
  void SetComplete(GameState& state, const Level& level) override;
  int Collected(const GameState& state) const override;

  int amount = 0;

  template <class V>
  void Visit(V& v) {
    v("amount", amount);
  }
};

class DestroyAllChocolateGoal final : public Goal {
 public:
  static constexpr GoalKind kKind = GoalKind::DestroyAllChocolateGoal;
  DestroyAllChocolateGoal() : Goal(kKind) {}

  std::string ToString() const override;
  // Only the goal's own flag counts (the heads-up display sets it from the state's flag).
  bool IsComplete(const GameState& state, const Level& level) override;
  int GetCount(const Level& level) override;
  void SetComplete(GameState& state, const Level& level) override;
  int Collected(const GameState& state) const override;

  bool completed = false;

  template <class V>
  void Visit(V& v) {
    v("completed", completed);
  }
};
