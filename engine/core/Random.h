#pragma once
// The game's one random source (PCG32). Integer ranges exclude their upper bound; a float range
// includes both ends. Seeded explicitly for tests and replays; the same seed gives the same game.

#include <cstdint>
#include <vector>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }

  void Seed(uint64_t seed);
  uint64_t seed() const { return seed_; }

  uint32_t NextU32();
  // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform in [min, max].
  float Range(float min, float max);
  // Uniform in [0, 1].
  float Value();

  // Fisher-Yates from the end: while n > 1, k in [0, n), n -= 1, swap items k and n.
  template <class T>
  void Shuffle(std::vector<T>& v) {
    int n = static_cast<int>(v.size());
    while (n > 1) {
      const int k = Range(0, n);
      --n;
      std::swap(v[k], v[n]);
    }
  }

 private:
  uint64_t state_ = 0, inc_ = 0, seed_ = 0;
};

}  // namespace eng
