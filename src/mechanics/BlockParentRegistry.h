#pragma once
// The parent objects of the step-counting 2x2 blocks of the running level, as their mechanics
// placed them. The 2x2 mechanics share one registry (the board's list is built with it), so the
// per-turn clean-up of every block reads this short list instead of searching the scene.

#include <vector>

#include "board/model/Enums.h"
#include "engine/core/Object.h"

class BigBomb;

class BlockParentRegistry {
 public:
  struct Entry {
    SpecialBlockType kind;
    eng::Ref<BigBomb> parent;
  };

  // Records a placed parent (once, however often it is added).
  void Add(SpecialBlockType kind, BigBomb* parent);
  // Forgets the parents of one kind: the kind's mechanic does it when a level is loaded.
  void Forget(SpecialBlockType kind);
  // The parents that still exist, in the order they were added.
  std::vector<BigBomb*> Parents();

 private:
  std::vector<Entry> entries_;
};
