// Any text read as a level file must give a level or a clear error, never a crash or a hang: the
// reader, its checks of what laying out and playing the level need, the goals' counts and the writer.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/model/Level.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    eng::log::SetMinimumLevel(eng::log::Level::Error);  // warnings about odd levels are expected here
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    Level level = eng::json::FromJson<Level>(text, "Levels/1");
    eng::json::Context ctx("Levels/1");
    level.Validate(ctx);
    level.CheckPlayable(ctx, 9);
    level.ComputeGoalTargets();
    (void)eng::json::ToJson(level);
  } catch (const eng::json::Error&) {
  }
  return 0;
}
