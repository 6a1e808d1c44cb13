/*
 * Keeps a level's tally in plain counters and in one map per enum. Reset has to run first: it
 * gives every map an entry for each declared member. The add, read and set operations then look an
 * entry up and never create one, so a value outside the enum's table throws instead of growing a
 * map. The plain counters have no entry that could be missing, so their two add operations test
 * the reset flag themselves.
 */
#include "board/model/GameState.h"

#include <stdexcept>
#include <string>

namespace {

template <class E>
void FillWithZeros(std::map<E, int>& dictionary) {
  // emplace leaves an existing key alone, so without clearing first a second Reset would keep the
  // old counts.
  dictionary.clear();
  for (const auto& member : eng::EnumTableOf<E>().members) dictionary.emplace(member.value, 0);
}

// M is deduced as const in the readers and non-const in the writers, so one lookup serves both.
// The flag only shapes the message; the missing entry is what throws.
template <class E, class M>
auto& EntryOf(M& dictionary, E key, const char* name, bool wasReset) {
  auto it = dictionary.find(key);
  if (it == dictionary.end()) {
    std::string message = std::string("GameState: ") + name + " has no entry for " + NameOf(key);
    if (!wasReset) message += " (the state was never reset)";
    throw std::logic_error(message);
  }
  return it->second;
}

}  // namespace

void GameState::Reset() {
  score = 0;
  collectedCandiesFromLamp = 0;
  collectedScarabs = 0;
  FillWithZeros(collectedCandies);
  FillWithZeros(collectedElements);
  FillWithZeros(collectedSpecialBlocks);
  FillWithZeros(collectedCollectables);
  destroyedAllChocolates = false;
  destroyedAllPoisonedIce = false;
  // Set last, so a first Reset that throws while filling a map does not count as done.
  reset_ = true;
}

void GameState::RequireReset(const char* operation) const {
  if (!reset_) throw std::logic_error(std::string("GameState: ") + operation + " on a state that was never reset");
}

void GameState::AddCandy(CandyColor candy) { ++EntryOf(collectedCandies, candy, "collectedCandies", reset_); }

void GameState::AddCandyFromLamp(CandyColor) {
  RequireReset("AddCandyFromLamp");
  ++collectedCandiesFromLamp;
}

void GameState::AddScarab() {
  RequireReset("AddScarab");
  ++collectedScarabs;
}

void GameState::AddElement(ElementType element) {
  ++EntryOf(collectedElements, element, "collectedElements", reset_);
}

// After ColorBoxRed and ColorBoxBlue are added, ColorBoxAllColors stands at 2 and their own
// entries are unchanged.
SpecialBlockType GameState::CountedAs(SpecialBlockType block) {
  using B = SpecialBlockType;
  switch (block) {
    case B::ColorBoxRed:
    case B::ColorBoxBlue:
    case B::ColorBoxGreen:
    case B::ColorBoxYellow:
    case B::ColorBoxPurple:
    case B::ColorBoxOrange: return B::ColorBoxAllColors;
    case B::ChainGeneratorEndHorizontal: return B::ChainGeneratorEnd;
    default: return block;
  }
}

void GameState::AddSpecialBlock(SpecialBlockType block) {
  ++EntryOf(collectedSpecialBlocks, CountedAs(block), "collectedSpecialBlocks", reset_);
}

void GameState::AddCollectable(CollectableType collectable) {
  ++EntryOf(collectedCollectables, collectable, "collectedCollectables", reset_);
}

int GameState::Collected(CandyColor candy) const {
  return EntryOf(collectedCandies, candy, "collectedCandies", reset_);
}
int GameState::Collected(ElementType element) const {
  return EntryOf(collectedElements, element, "collectedElements", reset_);
}
// Looks up the exact kind without CountedAs, so callers pass the kind that was counted.
int GameState::Collected(SpecialBlockType block) const {
  return EntryOf(collectedSpecialBlocks, block, "collectedSpecialBlocks", reset_);
}
int GameState::Collected(CollectableType collectable) const {
  return EntryOf(collectedCollectables, collectable, "collectedCollectables", reset_);
}

// Replaces the count rather than adding to it.
void GameState::SetCollected(CandyColor candy, int count) {
  EntryOf(collectedCandies, candy, "collectedCandies", reset_) = count;
}
void GameState::SetCollected(ElementType element, int count) {
  EntryOf(collectedElements, element, "collectedElements", reset_) = count;
}
void GameState::SetCollected(SpecialBlockType block, int count) {
  EntryOf(collectedSpecialBlocks, block, "collectedSpecialBlocks", reset_) = count;
}
void GameState::SetCollected(CollectableType collectable, int count) {
  EntryOf(collectedCollectables, collectable, "collectedCollectables", reset_) = count;
}
