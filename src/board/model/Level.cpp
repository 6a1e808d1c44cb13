#include "board/model/Level.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "framework/FileUtils.h"

std::string Level::ResourceName(int number) { return "Levels/" + std::to_string(number); }

bool Level::Exists(int number) { return FileUtils::FileExists(ResourceName(number)); }

Level Level::Load(int number) {
  const std::string resource = ResourceName(number);
  Level level = FileUtils::LoadJsonFile<Level>(resource);
  // The id keys the stored stars and scores and is compared with the next level to unlock: a
  // file that names another level would file the player's progress under the wrong number.
  if (level.id != number) {
    const eng::json::Error error(resource, "id",
                                 "is " + std::to_string(level.id) + ", the file is level " + std::to_string(number));
    eng::log::Error("Failed to read {}", error.what());
    throw error;
  }
  return level;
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
