/*
 * Boils a level's simulated runs down to statistics, a move limit and star thresholds, puts the
 * chosen numbers into the level's JSON text and lists what is wrong with a level. ChooseLimit
 * expects runs played under kMeasureLimit, while ChooseThresholds expects runs at the limit
 * already chosen, so the limit comes first. WriteTuning then stores both results. The functions
 * share no state, and only WriteTuning touches the disk.
 */
#include "levels/LevelTuning.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "board/model/Level.h"
#include "engine/core/Engine.h"

namespace levels {

namespace {

double Median(std::vector<int> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  // An even count averages the middle pair; dividing by 2.0 keeps the half, so 3 and 8 give 5.5.
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// The value below which the share q of the sorted values lie (nearest rank).
int Quantile(const std::vector<int>& sorted, double q) {
  if (sorted.empty()) return 0;
  // Ten values with q = 0.85 give 8.5, rounded up to rank 9, which is index 8.
  const size_t rank = static_cast<size_t>(std::ceil(q * static_cast<double>(sorted.size())));
  // Raising the rank to at least 1 keeps the unsigned subtraction from wrapping when q is 0.
  return sorted[std::min(sorted.size(), std::max<size_t>(rank, 1)) - 1];
}

int Floor100(int v) { return v / 100 * 100; }
int Round100(double v) { return static_cast<int>(std::lround(v / 100.0)) * 100; }

}  // namespace

Measured Measure(const std::vector<RunResult>& runs) {
  Measured m;
  std::vector<int> left, score;
  std::map<std::string, int> errors;
  for (const RunResult& r : runs) {
    ++m.runs;
    // Lost runs still count in the win rate, but stay out of both medians.
    if (r.won) {
      ++m.wins;
      left.push_back(r.movesLeft);
      score.push_back(r.score);
    }
    m.maxRerollsAtSetUp = std::max(m.maxRerollsAtSetUp, r.rerollsAtSetUp);
    for (int i = 0; i < 3; ++i) m.specialsMade[i] += r.specialsMade[i];
    if (!r.error.empty()) ++errors[r.error];
  }
  m.winRate = m.runs ? static_cast<double>(m.wins) / m.runs : 0;
  m.medianMovesLeft = Median(left);
  m.medianScore = Median(score);
  for (const auto& [e, n] : errors) m.errors.push_back(e + " (" + std::to_string(n) + " runs)");
  return m;
}

// The level number is tested first, so a mechanic within the first ten levels still gives 0.9.
double TargetWinRate(int level, bool bringsAMechanic) {
  if (level <= 10) return 0.9;
  if (bringsAMechanic) return 0.8;
  // By the last digit of the level: 0 ends a wave on its hardest level, 1 starts the next easy,
  // 5 is the wave's first peak.
  static constexpr double kWave[10] = {0.40, 0.85, 0.75, 0.65, 0.55, 0.45, 0.80, 0.70, 0.60, 0.50};
  return kWave[level % 10];
}

LimitChoice ChooseLimit(int level, const std::map<int, LevelSummary>& summaries, const std::vector<RunResult>& needed) {
  LimitChoice c;
  std::set<std::string> earlier;
  for (const auto& [n, s] : summaries)
    if (n < level) earlier.insert(s.mechanics.begin(), s.mechanics.end());
  // Throws std::out_of_range when the map has no entry for the level.
  const LevelSummary& self = summaries.at(level);
  bool brings = false;
  for (const auto& m : self.mechanics) brings = brings || !earlier.count(m);
  c.target = TargetWinRate(level, brings);
  const int most = self.mechanics.empty() ? kMaxPlainLimit : kMaxLimit;

  std::vector<int> moves;
  // A lost run counts as 151 moves: it stays in the share but sorts behind the wins.
  for (const RunResult& r : needed) moves.push_back(r.won ? r.movesMade : kMeasureLimit + 1);
  std::sort(moves.begin(), moves.end());
  if (moves.empty()) {
    c.limit = self.limit;
    c.note = "no runs";
    return c;
  }
  // With ten runs and a target of 0.7 this is the seventh smallest move count.
  const int wanted = Quantile(moves, c.target);
  c.limit = std::clamp(wanted, kMinLimit, most);
  // Only the upper bound earns a note, since raising a limit to kMinLimit cannot cost wins.
  if (wanted > most) {
    // Counts the runs that fit the cap: 20, 30, 35 and 44 moves under a cap of 35 give 3, reported
    // as 75 %.
    const auto within = std::upper_bound(moves.begin(), moves.end(), most) - moves.begin();
    char note[96];
    std::snprintf(note, sizeof note, "needs %s moves for %.0f %% (wins %.0f %% at %d)",
                  wanted > kMeasureLimit ? "more" : std::to_string(wanted).c_str(), 100 * c.target,
                  100.0 * static_cast<double>(within) / static_cast<double>(moves.size()), most);
    c.note = note;
  }
  return c;
}

Thresholds ChooseThresholds(const LevelSummary& level, const std::vector<RunResult>& runs) {
  std::vector<int> wins;
  for (const RunResult& r : runs)
    if (r.won) wins.push_back(r.score);
  if (wins.empty()) return {level.score1, level.score2, level.score3};
  std::sort(wins.begin(), wins.end());
  Thresholds t;
  // Rounding down keeps the weakest win at or above one star: 1270 becomes 1200.
  t.score1 = std::max(100, Floor100(wins.front()));
  if (level.scoreGoal > 0) t.score1 = std::min(t.score1, level.scoreGoal);
  // The forced step of 100 keeps the stars ascending when scores bunch up: wins all at 500 give
  // 500, 600 and 700.
  t.score2 = std::max(t.score1 + 100, Round100(Median(wins)));
  t.score3 = std::max(t.score2 + 100, Round100(Quantile(wins, 0.8)));
  return t;
}

bool WriteTuning(const std::string& path, int limit, const Thresholds& t, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::stringstream buf;
  buf << in.rdbuf();
  std::string text = buf.str();
  auto set = [&](const char* key, int value) {
    // Group 1 holds everything before the number, so the file's own spacing survives the
    // replacement.
    const std::regex field(std::string("(\"") + key + "\"\\s*:\\s*)-?[0-9]+");
    std::smatch m;
    if (std::regex_search(text, m, field)) {
      text = m.prefix().str() + m[1].str() + std::to_string(value) + m.suffix().str();
      return;
    }
    // A file without the key gets it after the id.
    const std::regex id("\"id\"\\s*:\\s*-?[0-9]+");
    // Each missing key lands directly after the id, ahead of any inserted before it.
    if (std::regex_search(text, m, id))
      text = m.prefix().str() + m.str() + ", \"" + key + "\": " + std::to_string(value) + m.suffix().str();
  };
  set("limit", limit);
  set("score1", t.score1);
  set("score2", t.score2);
  set("score3", t.score3);
  // Opening with trunc empties the file, so the new text must be complete by now.
  std::ofstream out(path, std::ios::trunc);
  out << text;
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

std::vector<std::string> Problems(const LevelSummary& level, const Measured& m) {
  std::vector<std::string> p;
  if (!level.error.empty()) {
    p.push_back("does not load: " + level.error);
    return p;
  }
  // Zero runs also end up here; a rate of exactly kLowestWinRate passes.
  if (m.wins == 0)
    p.push_back("never won");
  else if (m.winRate < kLowestWinRate)
    p.push_back("won too rarely");
  if (m.maxRerollsAtSetUp > 1) p.push_back("re-rolls " + std::to_string(m.maxRerollsAtSetUp) + " times at load");
  for (const auto& e : m.errors) p.push_back(e);
  if (!(0 < level.score1 && level.score1 < level.score2 && level.score2 < level.score3))
    p.push_back("star thresholds do not ascend");
  return p;
}

std::vector<MechanicUse> MechanicUses(const std::map<int, LevelSummary>& summaries) {
  std::vector<MechanicUse> uses;
  std::map<std::string, size_t> at;
  for (const auto& [n, s] : summaries)
    for (const std::string& m : s.mechanics) {
      // Stores an index rather than a pointer, because uses may reallocate as it grows. Levels
      // come in ascending order, so the first sighting is the introducing level.
      const auto [it, isNew] = at.emplace(m, uses.size());
      if (isNew)
        uses.push_back({m, n, {}});
      else if (uses[it->second].later.empty() || uses[it->second].later.back() != n)
        uses[it->second].later.push_back(n);
    }
  return uses;
}

}  // namespace levels
