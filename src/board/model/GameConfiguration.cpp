/*
 * Turns a JSON resource into a usable record of game settings and answers score, zoom and canvas
 * lookups from it. Load parses first, KeepWithinBounds then repairs values in place, and
 * CheckEconomy, being const, only inspects the result. LoadOrDefaults sends a default-built record
 * through the same repair when parsing throws. The lookups scan the override lists in order and do
 * no range checks of their own, so they count on that repair having run.
 */
#include "board/model/GameConfiguration.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "framework/ResolutionOverride.h"

// Emits the one instantiation that the header's extern template declaration promises; without it
// the users of the reader would fail to link.
template GameConfiguration FileUtils::LoadJsonFile<GameConfiguration>(std::string_view path);

const eng::json::TypeTable<ScoreOverride>& ScoreOverride::JsonTypes() {
  // Built on the first call and shared by later ones. The lookups below tell these two subclasses
  // apart by dynamic_cast.
  static const auto table = eng::json::TypeTable<ScoreOverride>("ScoreOverride")
                                .Add<TileScore>("Quorvane.Game.Common.TileScore")
                                .Add<ElementScore>("Quorvane.Game.Common.ElementScore");
  return table;
}

GameConfiguration GameConfiguration::Load(std::string_view resource) {
  GameConfiguration config = FileUtils::LoadJsonFile<GameConfiguration>(resource);
  config.KeepWithinBounds(resource);
  config.CheckEconomy(resource);
  return config;
}

GameConfiguration GameConfiguration::LoadOrDefaults(std::string_view resource, std::string& error) {
  // Cleared first, so a caller that reuses the string sees it empty after a successful load.
  error.clear();
  try {
    return Load(resource);
  } catch (const eng::json::Error& e) {
    error = e.what();
  }
  GameConfiguration defaults;
  // Needed even here: a default-built record has maxFieldSize 0 and defaultZoomLevel 0, which
  // become 9 and 1, each with a warning.
  defaults.KeepWithinBounds(resource);
  return defaults;
}

int GameConfiguration::GetTileScore(TileScoreType type) const {
  // An entry of another subclass, or a null one, makes the cast yield null and is passed over.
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
    // Orientation counts: an override for 1080 x 1920 does not match a 1920 x 1080 screen.
    if (o.width == width && o.height == height) return o.zoomLevel;
  }
  return defaultZoomLevel;
}

float GameConfiguration::GetCanvasScalingMatch() const {
  const eng::Screen& screen = eng::Engine::Get().screen();
  return GetCanvasScalingMatch(screen.width, screen.height);
}

float GameConfiguration::GetCanvasScalingMatch(int width, int height) const {
  return CanvasMatchFor(defaultCanvasScalingMatch, resolutionOverrides, width, height);
}

void GameConfiguration::KeepWithinBounds(std::string_view resource) {
  auto warn = [resource](const std::string& field, const std::string& value, const std::string& bounds,
                         const std::string& used) {
    eng::log::Warn("{}: {}: {} is out of bounds ({}); using {}", resource, field, value, bounds, used);
  };
  auto text = [](float f) { return fmt::format("{}", f); };
  // A timing of 1e30 freezes every fall; a negative one makes no sense. 0 (the default) skips it.
  using Timing = float GameConfiguration::*;
  // Only the fields listed here are bounded, so a new timing needs its own row.
  const std::pair<const char*, Timing> timings[] = {
      {"gravityFallSpeed", &GameConfiguration::gravityFallSpeed},
      {"explodeGeneratedTilesDelayBefore", &GameConfiguration::explodeGeneratedTilesDelayBefore},
      {"gravityFallDelay", &GameConfiguration::gravityFallDelay},
      {"applyGravityDelay", &GameConfiguration::applyGravityDelay},
      {"beforeSpecialCandiesDelay", &GameConfiguration::beforeSpecialCandiesDelay},
      {"afterSpecialCandiesDelay", &GameConfiguration::afterSpecialCandiesDelay},
      {"swapSpeed", &GameConfiguration::swapSpeed},
      {"wrongSwapSpeed", &GameConfiguration::wrongSwapSpeed},
      {"afterTwoColorBombExplosionDelay", &GameConfiguration::afterTwoColorBombExplosionDelay},
  };
  const GameConfiguration defaults;
  const std::string timingBounds = "0 to " + text(kLongestTiming) + " s";
  for (const auto& [field, member] : timings) {
    float& value = this->*member;
    // Written as the accepted range so that NaN, which fails both comparisons, is replaced too. 10
    // stays; 10.5 becomes 0.
    if (value >= 0 && value <= kLongestTiming) continue;
    // Warn before the assignment, while value still holds the rejected number.
    warn(field, text(value), timingBounds, text(defaults.*member));
    value = defaults.*member;
  }
  // The camera frames a field of this many cells; 0 would shrink the board to a dot.
  if (maxFieldSize < kMinFieldSize || maxFieldSize > kMaxFieldSize) {
    warn("maxFieldSize", std::to_string(maxFieldSize),
         std::to_string(kMinFieldSize) + " to " + std::to_string(kMaxFieldSize), std::to_string(kDefaultMaxFieldSize));
    // The field's own initializer is 0, itself out of bounds, so the constant is used: 2 or 13
    // becomes 9, while 3 and 12 stay.
    maxFieldSize = kDefaultMaxFieldSize;
  }
  auto zoomOk = [](float z) { return z > 0 && z <= 10; };
  auto matchOk = [](float m) { return m >= 0 && m <= 1; };
  if (!zoomOk(defaultZoomLevel)) {
    warn("defaultZoomLevel", text(defaultZoomLevel), "more than 0, up to 10", "1");
    // A literal, because the record's initial zoom of 0 would fail the same test.
    defaultZoomLevel = 1;
  }
  if (!matchOk(defaultCanvasScalingMatch)) {
    warn("defaultCanvasScalingMatch", text(defaultCanvasScalingMatch), "0 to 1", text(defaults.defaultCanvasScalingMatch));
    defaultCanvasScalingMatch = defaults.defaultCanvasScalingMatch;
  }
  // Runs after both defaults are repaired, since they are the fallbacks here: with a
  // defaultZoomLevel of 0 and an override zoom of -2, the default first becomes 1 and the override
  // then takes that 1.
  for (size_t i = 0; i < resolutionOverrides.size(); ++i) {
    ResolutionOverride& o = resolutionOverrides[i];
    const std::string at = "resolutionOverrides[" + std::to_string(i) + "].";
    // Only overrides of an exact size set the zoom.
    if ((o.width != 0 || o.height != 0) && !zoomOk(o.zoomLevel)) {
      warn(at + "zoomLevel", text(o.zoomLevel), "more than 0, up to 10", "defaultZoomLevel");
      o.zoomLevel = defaultZoomLevel;
    }
    if (!matchOk(o.canvasScalingMatch)) {
      warn(at + "canvasScalingMatch", text(o.canvasScalingMatch), "0 to 1", "defaultCanvasScalingMatch");
      o.canvasScalingMatch = defaultCanvasScalingMatch;
    }
  }
}
