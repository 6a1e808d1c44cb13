#pragma once
// The least a turn can cost, measured beside the game's turns in the same run: a 9 x 9 grid of
// colours, no objects, no mechanics. A turn swaps the first pair that makes a line, then clears
// every line of three or more, lets the columns fall and refills from the top until no line is
// left.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <utility>

class Kernel {
 public:
  static constexpr int N = 9;
  explicit Kernel(uint32_t seed) : rng_(seed) {
    for (int& c : cells_) c = Draw();
    Settle();
  }
  bool Turn() {
    for (int y = 0; y < N; ++y)
      for (int x = 0; x < N; ++x)
        for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
          if (x + dx >= N || y + dy >= N) continue;
          std::swap(At(x, y), At(x + dx, y + dy));
          if (Lines()) {
            Settle();
            return true;
          }
          std::swap(At(x, y), At(x + dx, y + dy));
        }
    return false;
  }
  void Reset() {
    for (int& c : cells_) c = Draw();
    Settle();
  }

 private:
  int& At(int x, int y) { return cells_[static_cast<size_t>(x + y * N)]; }
  int Draw() {
    rng_ = rng_ * 1664525u + 1013904223u;
    return static_cast<int>((rng_ >> 16) % 6);
  }
  // Marks the cells of every line of three or more; true when there is one.
  bool Lines() {
    bool any = false;
    marked_.fill(false);
    for (int y = 0; y < N; ++y)
      for (int x = 0; x < N; ++x) {
        const int c = At(x, y);
        if (x + 2 < N && At(x + 1, y) == c && At(x + 2, y) == c) {
          any = true;
          for (int i = x; i < N && At(i, y) == c; ++i) marked_[static_cast<size_t>(i + y * N)] = true;
        }
        if (y + 2 < N && At(x, y + 1) == c && At(x, y + 2) == c) {
          any = true;
          for (int j = y; j < N && At(x, j) == c; ++j) marked_[static_cast<size_t>(x + j * N)] = true;
        }
      }
    return any;
  }
  void Settle() {
    while (Lines())
      for (int x = 0; x < N; ++x) {
        int write = N - 1;
        for (int y = N - 1; y >= 0; --y)
          if (!marked_[static_cast<size_t>(x + y * N)]) At(x, write--) = At(x, y);
        while (write >= 0) At(x, write--) = Draw();
      }
  }
  uint32_t rng_;
  std::array<int, N * N> cells_{};
  std::array<bool, N * N> marked_{};
};

// Turns of the kernel per second of wall time.
inline void KernelTurns(benchmark::State& state) {
  Kernel k(7);
  for (auto _ : state) {
    if (!k.Turn()) k.Reset();
  }
  state.counters["turns/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
