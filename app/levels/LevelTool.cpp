// The level tool: plays every shipped level with the auto-player over many seeds and prints what
// it measured, one row a level; with --tune it first measures the moves each level needs, then sets
// the level's move limit and star thresholds in its file from those numbers.
//
// Each level is played in a child process of its own (the engine is one per process), several at
// a time.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <cstring>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "levels/LevelRun.h"
#include "levels/LevelTuning.h"

namespace {

// The defaults stand for whatever the command line leaves out; main replaces a `last` of 0 once it
// knows which files exist.
struct ToolOptions {
  int first = 1;
  int last = 0;  // 0: the last level present
  int seeds = 50;
  int jobs = 4;
  bool tune = false;
  bool markdown = false;
  bool pending = false;
  bool mechanics = false;
  std::string resources;
};

const char* kHelp =
    "match3-levels [options]: plays the shipped levels with the auto-player and prints, per level,\n"
    "its size, mechanics, goal families, moves, win rate, median moves left, median score and star\n"
    "thresholds.\n"
    "  --levels A-B     only levels A to B (or --levels N for one)\n"
    "  --seeds N        seeds 1 to N per level (default 50)\n"
    "  --jobs N         levels played at once, each in a process of its own (default 4)\n"
    "  --resources DIR  read the levels and the configuration from DIR\n"
    "  --tune           measure the moves each level needs with a generous limit, then write the\n"
    "                   level's limit (its win-rate target, in waves) and score1..3 (from the\n"
    "                   winning scores at that limit) into its file, and print the new numbers\n"
    "  --markdown       print the table as Markdown\n"
    "  --pending        also the levels waiting in LevelsPending/ for the numbers before them\n"
    "  --mechanics      play nothing: list each mechanic of the level files with the level that\n"
    "                   brings it and the later levels that use it again\n";

// Returns false for an unknown option or a bad range or seed count, and main then prints the help.
// When an option is repeated, the later value wins.
bool Parse(int argc, char** argv, ToolOptions& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Steps `i` past the value so that the loop does not read it as an option. At the end of the
    // line it gives "", which atoi turns into 0: a bare --levels or --seeds is refused, while a
    // bare --jobs becomes 1.
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--levels") {
      const std::string v = value();
      const size_t dash = v.find('-');
      // "5-9" gives 5 and 9. "7" has no dash, so substr takes the whole text and both ends become
      // 7. "5-" ends in 0 and is refused below.
      o.first = std::atoi(v.substr(0, dash).c_str());
      o.last = dash == std::string::npos ? o.first : std::atoi(v.substr(dash + 1).c_str());
      if (o.first < 1 || o.last < o.first) return false;
    } else if (a == "--seeds") {
      o.seeds = std::atoi(value().c_str());
      if (o.seeds < 1) return false;
    } else if (a == "--jobs") {
      o.jobs = std::max(1, std::atoi(value().c_str()));
    } else if (a == "--resources") {
      o.resources = value();
    } else if (a == "--tune") {
      o.tune = true;
    } else if (a == "--markdown") {
      o.markdown = true;
    } else if (a == "--pending") {
      o.pending = true;
    } else if (a == "--mechanics") {
      o.mechanics = true;
    } else {
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------- runs in child processes

std::string Encode(const levels::RunResult& r) {
  // One run is one line, eleven numbers and then the error, which comes last because it may
  // contain spaces. A win in 15 of 20 moves could read "1 1 20 15 5 4200 0 0 2 1 0 -". Decode
  // reads the fields in this same order, so the two must change together.
  std::ostringstream o;
  o << r.started << ' ' << r.won << ' ' << r.limit << ' ' << r.movesMade << ' ' << r.movesLeft << ' ' << r.score << ' '
    << r.rerollsAtSetUp << ' ' << r.rerollsInPlay << ' ' << r.specialsMade[0] << ' ' << r.specialsMade[1] << ' '
    << r.specialsMade[2] << ' ' << (r.error.empty() ? "-" : r.error) << '\n';
  return o.str();
}

levels::RunResult Decode(const std::string& line) {
  levels::RunResult r;
  std::istringstream in(line);
  in >> r.started >> r.won >> r.limit >> r.movesMade >> r.movesLeft >> r.score >> r.rerollsAtSetUp >> r.rerollsInPlay >>
      r.specialsMade[0] >> r.specialsMade[1] >> r.specialsMade[2];
  // Skips the blank after the last number, then takes the rest of the line, spaces included.
  std::getline(in >> std::ws, r.error);
  if (r.error == "-") r.error.clear();
  // A line that could not be read gets an error of its own, so it does not pass for a level that
  // was simply lost.
  if (!in && r.error.empty() && !r.started) r.error = "the run gave no result";
  return r;
}

// An empty limit plays the one in the level's file. Tuning sets it on a copy for the measuring
// pass, then on the job itself for the final pass.
struct Job {
  int level = 0;
  std::optional<int> limit;
  std::string file;  // the level's file when it is not the resources' own
};

// Plays each job's level over seeds 1..seeds, `jobs` levels at a time; one result list per job.
std::vector<std::vector<levels::RunResult>> RunAll(const std::vector<Job>& work, const ToolOptions& o) {
  // Sized up front and filled by job index, so each result list stays in step with its entry in
  // `work`.
  std::vector<std::vector<levels::RunResult>> results(work.size());
  struct Child {
    pid_t pid;
    int fd;
    size_t job;
    std::string out;
  };
  std::vector<Child> running;
  size_t next = 0;
  // Reads one child's pipe to its end, reaps the child and files its results. Reading comes before
  // waitpid because a child blocked on a full pipe would never exit.
  auto drain = [&](Child& c) {
    char buf[4096];
    ssize_t n;
    while ((n = read(c.fd, buf, sizeof buf)) > 0) c.out.append(buf, static_cast<size_t>(n));
    close(c.fd);
    int status = 0;
    waitpid(c.pid, &status, 0);
    std::istringstream lines(c.out);
    std::string line;
    while (std::getline(lines, line))
      if (!line.empty()) results[c.job].push_back(Decode(line));
    // Fills the gap left by a child that stopped early, so the count still matches the seeds: 47
    // lines out of 50 are followed by three runs that carry this error.
    while (static_cast<int>(results[c.job].size()) < o.seeds) {
      levels::RunResult lost;
      lost.error = "the level's process ended early";
      results[c.job].push_back(lost);
    }
  };
  while (next < work.size() || !running.empty()) {
    // Tops the pool up to the job limit, after which one child is drained and the loop returns
    // here. With 4 jobs and 10 levels, four start at once and the fifth starts when the first has
    // been read.
    while (next < work.size() && static_cast<int>(running.size()) < o.jobs) {
      int fds[2];
      if (pipe(fds) != 0) {
        std::perror("pipe");
        std::exit(1);
      }
      // The child gets a copy of stdout's buffer, so text still waiting in it could otherwise be
      // printed by both processes.
      std::fflush(stdout);
      const pid_t pid = fork();
      if (pid == 0) {
        close(fds[0]);
        // The child plays its level's seeds one after another; each PlayLevel call destroys its
        // engine on return, before the next one builds another.
        for (int seed = 1; seed <= o.seeds; ++seed) {
          levels::RunOptions ro;
          ro.level = work[next].level;
          ro.seed = static_cast<uint64_t>(seed);
          ro.limit = work[next].limit;
          ro.levelFile = work[next].file;
          ro.resourcesDir = o.resources;
          const std::string line = Encode(levels::PlayLevel(ro));
          // Written as soon as the run ends, so the seeds already finished reach the parent even
          // if a later one brings the process down.
          if (write(fds[1], line.data(), line.size()) < 0) _exit(1);
        }
        close(fds[1]);
        // Leaves without running the exit handlers and stream flushes that the child inherited
        // from the parent.
        _exit(0);
      }
      // The parent has to drop its write end, since the read in drain sees the end of the pipe
      // only when no process holds that end open. It also keeps children forked later from
      // inheriting it.
      close(fds[1]);
      running.push_back({pid, fds[0], next, {}});
      ++next;
    }
    // The oldest child first: its pipe is read to the end, so none of them blocks on a full pipe
    // for long (a level's results are a few kilobytes).
    drain(running.front());
    running.erase(running.begin());
  }
  return results;
}

// ---------------------------------------------------------------- the table

struct Row {
  levels::LevelSummary level;
  levels::Measured measured;
  std::string note;
};

std::string Join(const std::vector<std::string>& items, const char* sep) {
  std::string s;
  for (const auto& i : items) s += (s.empty() ? "" : sep) + i;
  // An empty list prints as "-", so the column is never blank.
  return s.empty() ? "-" : s;
}

// Removes the first occurrence of each word wherever it stands: "CollectGemsGoal" loses "Collect",
// then "Goal", and comes out as "Gems".
std::string Shorten(std::string goal) {
  for (const char* drop : {"Collect", "Goal", "DestroyAll"}) {
    const size_t at = goal.find(drop);
    if (at != std::string::npos) goal.erase(at, std::strlen(drop));
  }
  return goal;
}

// Turns the rows into text cells once, then prints that one table as Markdown or as padded
// columns. The cells of a row must keep the order of `head`, because the layout code picks columns
// by index.
void Print(const std::vector<Row>& rows, const ToolOptions& o) {
  const char* head[] = {"level", "size", "mechanics", "goal families", "moves", "win %", "moves left", "score",
                        "stars 1/2/3", "re-rolls", "notes"};
  std::vector<std::vector<std::string>> table;
  for (const Row& r : rows) {
    std::vector<std::string> goals;
    for (const auto& g : r.level.goalFamilies) goals.push_back(Shorten(g));
    char win[16], left[16], score[16];
    // The win rate is a fraction: 0.58 prints as 58.
    std::snprintf(win, sizeof win, "%.0f", 100.0 * r.measured.winRate);
    // %g keeps a half when there is one and drops empty decimals: 4.5 stays 4.5, and 4 prints as
    // 4.
    std::snprintf(left, sizeof left, "%g", r.measured.medianMovesLeft);
    std::snprintf(score, sizeof score, "%.0f", r.measured.medianScore);
    table.push_back({std::to_string(r.level.id), std::to_string(r.level.width) + "x" + std::to_string(r.level.height),
                     Join(r.level.mechanics, " "), Join(goals, " "), std::to_string(r.level.limit), win, left, score,
                     std::to_string(r.level.score1) + "/" + std::to_string(r.level.score2) + "/" +
                         std::to_string(r.level.score3),
                     std::to_string(r.measured.maxRerollsAtSetUp), r.note.empty() ? "" : r.note});
  }
  if (o.markdown) {
    std::string line = "|";
    for (const char* h : head) line += std::string(" ") + h + " |";
    std::puts(line.c_str());
    line = "|";
    // Columns 2, 3 and 10 (mechanics, goal families and notes) hold words and align left; the
    // others align right. The plain table repeats the same three indices below, so a new column
    // means changing both.
    for (size_t i = 0; i < std::size(head); ++i) line += i == 2 || i == 3 || i == 10 ? "---|" : "--:|";
    std::puts(line.c_str());
    for (const auto& row : table) {
      line = "|";
      for (const auto& cell : row) line += " " + cell + " |";
      std::puts(line.c_str());
    }
    return;
  }
  // Each column is as wide as its longest cell or its heading, so the padding computed in printRow
  // cannot go below zero.
  std::vector<size_t> width(std::size(head));
  for (size_t i = 0; i < width.size(); ++i) width[i] = std::strlen(head[i]);
  for (const auto& row : table)
    for (size_t i = 0; i < row.size(); ++i) width[i] = std::max(width[i], row[i].size());
  auto printRow = [&](const std::vector<std::string>& row) {
    std::string line;
    for (size_t i = 0; i < row.size(); ++i) {
      const bool left = i == 2 || i == 3 || i == 10;
      const std::string pad(width[i] - row[i].size(), ' ');
      line += (left ? row[i] + pad : pad + row[i]) + (i + 1 < row.size() ? "  " : "");
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    std::puts(line.c_str());
  };
  std::vector<std::string> h(std::begin(head), std::end(head));
  printRow(h);
  for (const auto& row : table) printRow(row);
}

}  // namespace

// Gathers the level files, summarises them, then either lists the mechanics or plays, tunes and
// prints. It returns 0 when all is well, 1 without any level files, 2 for bad arguments or an
// empty range, and 3 when a level has problems or a mechanic returns too seldom.
int main(int argc, char** argv) {
  ToolOptions o;
  if (!Parse(argc, argv, o)) {
    std::fputs(kHelp, stderr);
    return 2;
  }
  const std::string root = levels::ResourcesRoot(o.resources);
  std::vector<int> present = levels::LevelsPresent(o.resources);
  std::map<int, std::string> files;  // every level's file
  for (int n : present) files[n] = root + "/Levels/" + std::to_string(n) + ".json";
  if (o.pending)
    for (int n : levels::LevelsPresent(o.resources, "LevelsPending"))
      if (!files.count(n)) files[n] = root + "/LevelsPending/" + std::to_string(n) + ".json";
  if (present.empty()) {
    std::fprintf(stderr, "match3-levels: no level files\n");
    return 1;
  }
  // The map is sorted by number, so its last key is the highest level, pending ones included. The
  // check above guarantees that there is one.
  if (o.last == 0) o.last = files.rbegin()->first;

  std::map<int, levels::LevelSummary> summaries;
  std::vector<Job> work;
  for (const auto& [n, file] : files) {
    // Summaries start at the lowest level even when the range starts later, because the mechanic
    // list and the choice of limit are handed the whole map. With --levels 5-7, levels 1 to 7 are
    // summarised and 5 to 7 are played.
    if (n > o.last) break;
    const bool own = std::find(present.begin(), present.end(), n) != present.end();
    // An empty path means that the level is read from the resources; a pending level is not there
    // and needs its file named.
    summaries[n] = levels::Summarise(n, o.resources, own ? std::string() : file);
    if (n >= o.first) work.push_back({n, std::nullopt, own ? std::string() : file});
  }
  if (o.mechanics) {
    // Each mechanic should come back in two later levels at least, mixed with others.
    int few = 0;
    std::printf("%-28s %5s %5s  later levels\n", "mechanic", "first", "later");
    for (const levels::MechanicUse& u : levels::MechanicUses(summaries)) {
      std::string later;
      for (int n : u.later) later += (later.empty() ? "" : " ") + std::to_string(n);
      std::printf("%-28s %5d %5zu  %s%s\n", u.mechanic.c_str(), u.first, u.later.size(), later.c_str(),
                  u.later.size() < 2 ? "  (fewer than two)" : "");
      // The comparison adds 1 for each mechanic with fewer than two later levels, and any such
      // mechanic makes the exit code 3.
      few += u.later.size() < 2;
    }
    return few ? 3 : 0;
  }
  if (work.empty()) {
    std::fprintf(stderr, "match3-levels: no level files from %d to %d\n", o.first, o.last);
    return 2;
  }
  // The game plays the levels up to the first missing number.
  int gap = 0;
  for (size_t i = 0; i < present.size() && !gap; ++i)
    if (present[i] != static_cast<int>(i) + 1) gap = static_cast<int>(i) + 1;
  // With no gap among the shipped levels, the first missing number is the one after them. For 40
  // shipped levels that is 41: a pending 42 brings the message below, while a pending 41 alone
  // follows on directly and does not.
  if (!gap && files.rbegin()->first > static_cast<int>(present.size())) gap = static_cast<int>(present.size()) + 1;
  if (gap && files.rbegin()->first > gap)
    std::fprintf(stderr, "match3-levels: no file for level %d: the game stops at level %d\n", gap, gap - 1);

  std::vector<std::string> notes(work.size());
  if (o.tune) {
    // The moves each seed needs, with room to spare; then the limit that gives the level its
    // target win rate.
    std::vector<Job> measure = work;
    // The generous limit goes on the copy, so the jobs in `work` stay without one until it has
    // been chosen.
    for (Job& j : measure) j.limit = levels::kMeasureLimit;
    const auto needed = RunAll(measure, o);
    for (size_t i = 0; i < work.size(); ++i) {
      const int n = work[i].level;
      const levels::LimitChoice choice = levels::ChooseLimit(n, summaries, needed[i]);
      // Every job gets a limit here, which the write step further down relies on when it
      // dereferences it.
      work[i].limit = choice.limit;
      notes[i] = choice.note;
    }
  }
  // In a tuning run this is a second full pass, now at the chosen limits, and the star thresholds
  // come from its scores.
  const auto results = RunAll(work, o);

  std::vector<Row> rows;
  int failures = 0;
  for (size_t i = 0; i < work.size(); ++i) {
    const int n = work[i].level;
    Row row;
    row.level = summaries[n];
    row.measured = levels::Measure(results[i]);
    row.note = notes[i];
    // A level whose summary failed to load is left out of the tuning, so its file is not
    // rewritten.
    if (o.tune && row.level.error.empty()) {
      const levels::Thresholds t = levels::ChooseThresholds(row.level, results[i]);
      std::string error;
      if (!levels::WriteTuning(files[n], *work[i].limit, t, error)) {
        row.note += (row.note.empty() ? "" : "; ") + error;
      } else {
        // The row takes the new numbers only after the file was written, so the table and the
        // problem check below see what the file now holds.
        row.level.limit = *work[i].limit;
        row.level.score1 = t.score1;
        row.level.score2 = t.score2;
        row.level.score3 = t.score3;
      }
    }
    for (const std::string& problem : levels::Problems(row.level, row.measured)) {
      row.note += (row.note.empty() ? "" : "; ") + problem;
      // Counts problems and not levels, so one level can add several; the exit code asks only
      // whether there were any.
      ++failures;
    }
    rows.push_back(std::move(row));
  }
  Print(rows, o);
  // Every shape of special gem is made somewhere: a row of four, an L or T, a row of five.
  long made[3] = {0, 0, 0};
  for (const Row& r : rows)
    for (int i = 0; i < 3; ++i) made[i] += r.measured.specialsMade[i];
  std::printf("\nspecial gems made by the auto-player's moves: %ld striped, %ld wrapped, %ld colour bombs\n", made[0],
              made[1], made[2]);
  return failures ? 3 : 0;
}
