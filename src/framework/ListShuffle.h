#pragma once
// Shuffles lists in place with the game's one random source, so a seeded game repeats exactly.

#include <utility>

#include "engine/core/Engine.h"

struct ListShuffle {
  // Fisher-Yates from the end: while n > 1, pick k in [0, n), decrease n, swap the items at k and
  // n. Lists of zero or one item are left as they are.
  template <class List>
  static void Shuffle(List& list) {
    eng::Random& rng = eng::Engine::Get().random();
    int n = static_cast<int>(list.size());
    while (n > 1) {
      const int k = rng.Range(0, n);
      --n;
      using std::swap;
      swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
  }
};
