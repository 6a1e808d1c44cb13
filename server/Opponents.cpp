/*
 * Builds simulated opponents from a seed and later works out how far each has got at a given time.
 * MakeOpponents gives every opponent a start, a finish and a seed of its own; OpponentProgressAt
 * redraws the step times from those values and the goal, so no step has to be stored. The order
 * and number of draws are part of the result: changing them gives other opponents for the same
 * seed and shifts the scores of opponents already in play.
 */
#include "server/Opponents.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace competition {
namespace {

// splitmix64: small, fast and the same on every platform.
struct Draw {
  unsigned long long state;
  unsigned long long Next() {
    unsigned long long z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Uniform in [0, n).
  int Below(int n) { return static_cast<int>(Next() % static_cast<unsigned long long>(n)); }
  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
};

constexpr std::array<std::string_view, 40> kNames = {
    "Mia",   "Leo",    "Zoë",   "Noah",  "Aiko",  "Mateo",  "Léa",    "Jonas", "Amara",  "Sven",
    "Chloé", "Ravi",   "Nadia", "Kenji", "Lucía", "Oskar",  "Emma",   "Yusuf", "Björn",  "Ana",
    "Felix", "Maëlle", "Tariq", "Ivy",   "Ольга", "Дмитрий", "Hana",  "Diego", "Freya",  "Omar",
    "Elif",  "Luca",   "Sofía", "Ilya",  "Nora",  "Jürgen", "Priya",  "Milo",  "Inès",   "Kai"};

std::string MakeId(Draw& d) {
  static constexpr std::string_view kChars = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string id;
  for (int i = 0; i < 20; ++i) id += kChars[static_cast<size_t>(d.Below(static_cast<int>(kChars.size())))];
  return id;
}

}  // namespace

std::vector<Opponent> MakeOpponents(unsigned long long seed, int count, Millis now, Millis windowEnd) {
  Draw d{seed};
  std::array<size_t, kNames.size()> order;
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Names are not reused within a field, so a count of 50 gives 40 opponents; a negative count
  // gives none.
  count = std::clamp(count, 0, static_cast<int>(kNames.size()));
  std::vector<Opponent> out;
  // At least a minute, so that a competition made in the last moments of a window still gets
  // finishes spread out after now.
  const Millis span = std::max<Millis>(windowEnd - now, kMinute);
  for (int i = 0; i < count; ++i) {
    // A partial Fisher-Yates shuffle keeps the names of one field distinct.
    const size_t pick = static_cast<size_t>(i + d.Below(static_cast<int>(order.size()) - i));
    std::swap(order[static_cast<size_t>(i)], order[pick]);
    Opponent o;
    o.name = std::string(kNames[order[static_cast<size_t>(i)]]);
    o.id = MakeId(d);
    o.avatar = std::to_string(d.Below(kAvatarCount));
    o.frame = std::to_string(d.Below(kFrameCount));
    o.progressAvatar = d.Below(kProgressAvatarCount);
    o.start = now;
    // Finishing somewhere between a third of the time left and half again as long as it: some
    // opponents beat a player who takes their time, some never finish.
    o.finish = now + static_cast<Millis>(static_cast<double>(span) * (0.3 + 1.2 * d.Unit()));
    o.seed = d.Next();
    out.push_back(std::move(o));
  }
  return out;
}

Progress OpponentProgressAt(const Opponent& o, int goal, Millis t) {
  // With a goal of 0 or less the vector below would be empty and back() undefined.
  if (goal <= 0 || t < o.start) return {0, o.start};
  Draw d{o.seed};
  std::vector<double> steps(static_cast<size_t>(goal));
  // The last step is fixed at 1.0, so the full score falls exactly on the finish. With goal 3, a
  // span of 1000 ms and draws of 0.75 and 0.25, the steps come 250, 750 and 1000 ms after the
  // start.
  for (int i = 0; i + 1 < goal; ++i) steps[static_cast<size_t>(i)] = d.Unit();
  steps.back() = 1.0;
  std::sort(steps.begin(), steps.end());
  Progress p{0, o.start};
  const double span = static_cast<double>(o.finish - o.start);
  for (double u : steps) {
    const Millis at = o.start + static_cast<Millis>(span * u);
    // The steps are sorted, so the first one still ahead ends the count; a step exactly at t
    // counts.
    if (at > t) break;
    ++p.score;
    p.reachedAt = at;
  }
  return p;
}

}  // namespace competition
