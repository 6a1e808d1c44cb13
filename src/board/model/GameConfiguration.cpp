#include "board/model/GameConfiguration.h"

#include "engine/core/Engine.h"
#include "engine/json/Record.h"

template GameConfiguration FileUtils::LoadJsonFile<GameConfiguration>(std::string_view path);

const eng::json::TypeTable<ScoreOverride>& ScoreOverride::JsonTypes() {
  static const auto table = eng::json::TypeTable<ScoreOverride>("ScoreOverride")
                                .Add<TileScore>("Quorvane.Game.Common.TileScore")
                                .Add<ElementScore>("Quorvane.Game.Common.ElementScore");
  return table;
}

GameConfiguration GameConfiguration::Load(std::string_view resource) {
  return FileUtils::LoadJsonFile<GameConfiguration>(resource);
}

int GameConfiguration::GetTileScore(TileScoreType type) const {
  for (const auto& item : scoreOverrides)
    if (const auto* tile = dynamic_cast<const TileScore*>(item.get()); tile && tile->type == type) return tile->score;
  return defaultTileScore;
}

int GameConfiguration::GetElementScore(ElementType type) const {
  for (const auto& item : scoreOverrides)
    if (const auto* element = dynamic_cast<const ElementScore*>(item.get()); element && element->type == type)
      return element->score;
  return defaultTileScore;
}

float GameConfiguration::GetZoomLevel() const {
  const eng::Screen& screen = eng::Engine::Get().screen();
  return GetZoomLevel(screen.width, screen.height);
}

float GameConfiguration::GetZoomLevel(int width, int height) const {
  for (const auto& o : resolutionOverrides) {
    if (o.width == 0 && o.height == 0) continue;  // aspect-ratio overrides are for the canvas only
    if (o.width == width && o.height == height) return o.zoomLevel;
  }
  return defaultZoomLevel;
}

float GameConfiguration::GetCanvasScalingMatch() const {
  const eng::Screen& screen = eng::Engine::Get().screen();
  return GetCanvasScalingMatch(screen.width, screen.height);
}

float GameConfiguration::GetCanvasScalingMatch(int width, int height) const {
  if (width <= 0 || height <= 0) return defaultCanvasScalingMatch;  // no screen yet: nothing to match
  const float ratio = static_cast<float>(height) / static_cast<float>(width);
  for (const auto& o : resolutionOverrides) {
    const bool byRatio = o.width == 0 && o.height == 0;
    if (byRatio ? (ratio > o.aspectRatioMin && ratio < o.aspectRatioMax) : (o.width == width && o.height == height))
      return o.canvasScalingMatch;
  }
  return defaultCanvasScalingMatch;
}

void GameConfiguration::Validate(eng::json::Context& ctx) const {
  auto require = [&ctx](const char* field, bool ok, const std::string& what) {
    if (ok) return;
    auto at = ctx.Key(field);
    ctx.Fail(what);
  };
  require("extraMovesCost", !extraMovesCost.empty(), "needs at least one price");
  require("competitionDaysEnabling", competitionDaysEnabling.size() == 7,
          "needs exactly 7 flags (Sunday first), got " + std::to_string(competitionDaysEnabling.size()));
  // The competition screens show the prizes of the first three places.
  require("competitionRewards", competitionRewards.size() >= 3,
          "needs the prizes of at least 3 places, got " + std::to_string(competitionRewards.size()));
  require("SeasonPassConfiguration", !SeasonPassConfiguration.empty(), "needs at least one step");
  require("BonusRushConfiguration", !BonusRushConfiguration.empty(), "needs at least one step");
  require("WinStreakItems", !WinStreakItems.empty(), "needs at least one step");
  // The sales ring counts its position modulo the number of items.
  require("SaleItems", !SaleItems.empty(), "needs at least one item");
  ValidateEconomy(ctx);
}
