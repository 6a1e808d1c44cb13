// Any text read as the configuration must give a record or a clear error, never a crash: the
// reader, the bounds it keeps timings and sizes in, the look-ups and the writer.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/model/GameConfiguration.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    eng::log::SetMinimumLevel(eng::log::Level::Error);  // warnings about odd values are expected here
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    GameConfiguration config = eng::json::FromJson<GameConfiguration>(text, "game_configuration");
    config.KeepWithinBounds("game_configuration");
    (void)config.GetZoomLevel(1080, 1920);
    (void)config.GetCanvasScalingMatch(1080, 2340);
    (void)config.GetTileScore(TileScoreType::SpecialCandy);
    (void)config.GetElementScore(ElementType::Ice);
    (void)eng::json::ToJson(config);
  } catch (const eng::json::Error&) {
  }
  return 0;
}
