/*
 * Keeps the placed block parents with their kinds, and drops destroyed ones when the list is read.
 */
#include "mechanics/BlockParentRegistry.h"

#include <algorithm>

#include "mechanics/BigBomb.h"

void BlockParentRegistry::Add(SpecialBlockType kind, BigBomb* parent) {
  if (!parent) return;
  // Only the parent is compared, so adding it again under another kind keeps the first kind.
  for (const Entry& e : entries_)
    if (e.parent.get() == parent) return;
  entries_.push_back({kind, parent});
}

void BlockParentRegistry::Forget(SpecialBlockType kind) {
  std::erase_if(entries_, [kind](const Entry& e) { return e.kind == kind; });
}

std::vector<BigBomb*> BlockParentRegistry::Parents() {
  std::erase_if(entries_, [](const Entry& e) { return !e.parent; });
  std::vector<BigBomb*> out;
  out.reserve(entries_.size());
  for (const Entry& e : entries_) out.push_back(e.parent.get());
  return out;
}
