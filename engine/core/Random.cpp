/*
 * Advances a 64-bit state by a multiply and an add, and scrambles the previous state into each
 * 32-bit output, from which the other draws are scaled.
 */
#include "engine/core/Random.h"

namespace eng {

void Random::Seed(uint64_t seed) {
  seed_ = seed;
  state_ = 0;
  // The increment has to be odd for the state to run through its full period.
  inc_ = (seed << 1u) | 1u;
  NextU32();
  state_ += seed ^ 0x9e3779b97f4a7c15ULL;
  NextU32();
}

uint32_t Random::NextU32() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const uint32_t rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Keeps the high half of draw times span: for Range(3, 13), a draw of 2147483648 gives 3 + 5 =
  // 8.
  return static_cast<int>(minInclusive + static_cast<int64_t>((uint64_t{NextU32()} * span) >> 32));
}

float Random::Value() { return static_cast<float>(NextU32() / 4294967295.0); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace eng
