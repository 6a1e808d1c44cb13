#include "board/model/Level.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "board/model/BlockSquares.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "framework/FileUtils.h"

std::string Level::ResourceName(int number) { return "Levels/" + std::to_string(number); }

bool Level::Exists(int number) { return FileUtils::FileExists(ResourceName(number)); }

namespace {

[[noreturn]] void Refuse(const std::string& resource, const std::string& field, const std::string& detail) {
  const eng::json::Error error(resource, field, detail);
  eng::log::Error("Failed to read {}", error.what());
  throw error;
}

// What a cell holds when the level starts, as far as moves go.
struct CellPiece {
  bool coloured = false;   // a piece that lines up by colour (candies, gems, striped and wrapped)
  bool movable = false;    // a piece that a swap moves (the coloured ones, collectables, colour bombs)
  bool special = false;    // striped, wrapped or colour bomb: two side by side are a move
  bool colourBomb = false;  // swapped with any piece, a move
};

CellPiece PieceOf(const LevelTile* cell) {
  CellPiece p;
  if (!cell) return p;
  switch (cell->kind()) {
    case LevelTileKind::CandyTile:
    case LevelTileKind::BombGemTile:
    case LevelTileKind::ScarabTile:
      p.coloured = p.movable = true;
      break;
    case LevelTileKind::SpecialCandyTile:
      p.movable = p.special = true;
      p.colourBomb = cell->As<SpecialCandyTile>()->type == SpecialCandyType::ColorBomb;
      p.coloured = !p.colourBomb;
      break;
    case LevelTileKind::CollectableTile:
      p.movable = true;
      break;
    default:
      break;
  }
  return p;
}

// Whether the pieces the level starts with can ever make a move, whatever colours they get: a
// colour bomb or two special pieces side by side, or three cells in a line whose colours one swap
// can complete. Refills only follow a move, so a board without one never gets another.
bool CanHoldAMove(const Level& level) {
  const int w = level.width, h = level.height;
  auto at = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? CellPiece{} : PieceOf(level.Cell(x, y)); };
  constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const CellPiece here = at(x, y);
      for (const auto& d : kSteps) {
        const CellPiece next = at(x + d[0], y + d[1]);
        if (here.colourBomb && next.movable) return true;
        if (here.special && next.special) return true;
      }
    }
  // A line of three from (x, y) along (dx, dy); the swap brings a coloured piece into one of its
  // cells from a neighbour outside the line.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (const auto& dir : {std::pair{1, 0}, std::pair{0, 1}}) {
        const auto [dx, dy] = dir;
        for (int m = 0; m < 3; ++m) {
          bool othersColoured = true;
          for (int k = 0; k < 3; ++k)
            if (k != m && !at(x + k * dx, y + k * dy).coloured) othersColoured = false;
          const int mx = x + m * dx, my = y + m * dy;
          if (!othersColoured || !at(mx, my).movable) continue;
          for (const auto& s : kSteps) {
            const int nx = mx + s[0], ny = my + s[1];
            const bool inLine = (nx - x) * dy == (ny - y) * dx && (nx - x) * dx + (ny - y) * dy >= 0 &&
                                (nx - x) * dx + (ny - y) * dy <= 2;
            if (!inLine && at(nx, ny).coloured) return true;
          }
        }
      }
  return false;
}

// A goal's count that the file sets: the amount, or the score of a score goal; null for the
// destroy-all goals, which have none.
const int* GoalTarget(const Goal& goal, const char*& field) {
  field = "amount";
  if (auto* g = goal.As<ReachScoreGoal>()) {
    field = "score";
    return &g->score;
  }
  if (auto* g = goal.As<CollectCandyGoal>()) return &g->amount;
  if (auto* g = goal.As<CollectElementGoal>()) return &g->amount;
  if (auto* g = goal.As<CollectSpecialBlockGoal>()) return &g->amount;
  if (auto* g = goal.As<CollectScarabsGoal>()) return &g->amount;
  if (auto* g = goal.As<CollectCollectableGoal>()) return &g->amount;
  if (auto* g = goal.As<CollectCandyFromLampGoal>()) return &g->amount;
  return nullptr;
}

}  // namespace

Level Level::Read(int number) {
  const std::string resource = ResourceName(number);
  Level level = FileUtils::LoadJsonFile<Level>(resource);
  // The id keys the stored stars and scores and is compared with the next level to unlock: a
  // file that names another level would file the player's progress under the wrong number.
  if (level.id != number)
    Refuse(resource, "id", "is " + std::to_string(level.id) + ", the file is level " + std::to_string(number));
  return level;
}

Level Level::Load(int number, int maxFieldSize) {
  Level level = Read(number);
  eng::json::Context ctx(ResourceName(number));
  try {
    level.CheckPlayable(ctx, maxFieldSize);
  } catch (const eng::json::Error& e) {
    eng::log::Error("Failed to read {}", e.what());
    throw;
  }
  return level;
}

int Level::Count() {
  int n = 0;
  while (Exists(n + 1)) ++n;
  return n;
}

void Level::Validate(eng::json::Context& ctx) const {
  if (width <= 0) {
    auto at = ctx.Key("width");
    ctx.Fail("must be positive, got " + std::to_string(width));
  }
  if (height <= 0) {
    auto at = ctx.Key("height");
    ctx.Fail("must be positive, got " + std::to_string(height));
  }
  const std::int64_t cells = static_cast<std::int64_t>(width) * height;
  if (static_cast<std::int64_t>(tiles.size()) != cells)
    ctx.Fail("tiles holds " + std::to_string(tiles.size()) + " cells, width x height is " + std::to_string(cells));
  if (availableColors.empty()) {
    auto at = ctx.Key("availableColors");
    ctx.Fail("needs at least one colour for new candies");
  }

  const std::string& where = ctx.resource();
  if (score3 <= 0)
    eng::log::Warn("{}: score3 is {}: the star bar needs a positive third threshold", where, score3);
  else if (!(score1 <= score2 && score2 <= score3))
    eng::log::Warn("{}: the star thresholds {}, {}, {} do not ascend", where, score1, score2, score3);
}

void Level::CheckPlayable(eng::json::Context& ctx, int maxFieldSize) const {
  // The camera frames maxFieldSize cells; a larger board spills off the screen.
  if (maxFieldSize > 0)
    for (const auto& [field, size] : {std::pair{"width", width}, std::pair{"height", height}})
      if (size > maxFieldSize) {
        auto at = ctx.Key(field);
        ctx.Fail(std::to_string(size) + " cells do not fit the screen, which shows " + std::to_string(maxFieldSize) +
                 " (maxFieldSize)");
      }
  const std::set<CandyColor> colours(availableColors.begin(), availableColors.end());
  if (colours.size() < 2) {
    auto at = ctx.Key("availableColors");
    // With one colour every new candy matches the ones around it and the first move never settles.
    ctx.Fail("needs at least two colours, got " + std::to_string(colours.size()));
  }
  if (limitType == LimitType::Moves && limit <= 0) {
    auto at = ctx.Key("limit");
    ctx.Fail("a moves level needs at least one move, got " + std::to_string(limit));
  }
  if (goals.empty()) {
    auto at = ctx.Key("goals");
    ctx.Fail("needs at least one goal");
  }
  for (std::size_t i = 0; i < goals.size(); ++i) {
    const char* field = nullptr;
    const int* target = goals[i] ? GoalTarget(*goals[i], field) : nullptr;
    if (target && *target < 0) {
      auto at = ctx.Key("goals");
      auto item = ctx.Index(i);
      auto key = ctx.Key(field);
      ctx.Fail("must not be negative, got " + std::to_string(*target));
    }
  }
  CheckBlockSquares(*this, ctx);
  if (!CanHoldAMove(*this)) {
    auto at = ctx.Key("tiles");
    ctx.Fail("the board can never hold a move: no three cells in a line that one swap can fill with one colour");
  }
  if (colours.size() < 3)
    eng::log::Warn("{}: availableColors: only {} colours; new candies keep lining up by themselves", ctx.resource(),
                   colours.size());
}

LevelTile* Level::CellAt(int index) {
  if (index < 0 || index >= static_cast<int>(tiles.size())) return nullptr;
  return tiles[static_cast<std::size_t>(index)].get();
}

const LevelTile* Level::CellAt(int index) const { return const_cast<Level*>(this)->CellAt(index); }

LevelTile* Level::Cell(int x, int y) {
  if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
  return CellAt(x + y * width);
}

const LevelTile* Level::Cell(int x, int y) const { return const_cast<Level*>(this)->Cell(x, y); }

void Level::ComputeGoalTargets() {
  for (auto& goal : goals)
    if (goal) goal->GetCount(*this);
}
