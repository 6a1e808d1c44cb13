#pragma once
// The per-level tally that the goals and the heads-up display read: the score and, per kind, how
// many candies, floor elements, blocks, collectables and scarabs the player has cleared. The board
// resets it when it builds a level; pieces and mechanics add to it.

#include <map>

#include "board/model/Enums.h"

class GameState {
 public:
  // Zeroes the counters and fills every dictionary with one entry per declared member, at 0.
  void Reset();

  // Each adds 1. They need the entries that Reset makes: on a state that was never reset (or for a
  // value that is no declared member) they throw std::logic_error and change nothing.
  void AddCandy(CandyColor candy);
  void AddCandyFromLamp(CandyColor candy);  // the colour does not matter
  void AddScarab();
  void AddElement(ElementType element);
  // Single-layer colour boxes count together as ColorBoxAllColors, both chain ends as
  // ChainGeneratorEnd; every other kind counts as itself.
  void AddSpecialBlock(SpecialBlockType block);
  void AddCollectable(CollectableType collectable);

  // The entry AddSpecialBlock raises for a block of this kind.
  static SpecialBlockType CountedAs(SpecialBlockType block);

  // One dictionary entry; throws std::logic_error as the Add operations do.
  int Collected(CandyColor candy) const;
  int Collected(ElementType element) const;
  int Collected(SpecialBlockType block) const;
  int Collected(CollectableType collectable) const;
  void SetCollected(CandyColor candy, int count);
  void SetCollected(ElementType element, int count);
  void SetCollected(SpecialBlockType block, int count);
  void SetCollected(CollectableType collectable, int count);

  bool WasReset() const { return reset_; }

  int score = 0;
  std::map<CandyColor, int> collectedCandies;
  int collectedCandiesFromLamp = 0;
  std::map<ElementType, int> collectedElements;
  std::map<SpecialBlockType, int> collectedSpecialBlocks;
  std::map<CollectableType, int> collectedCollectables;
  bool destroyedAllChocolates = false;   // set by the board when no chocolate is left
  bool destroyedAllPoisonedIce = false;  // set by the board when no poisoned ice is left
  int collectedScarabs = 0;

 private:
  void RequireReset(const char* operation) const;
  bool reset_ = false;
};
