// The layers of the game include only downwards: each folder below may include itself and the
// folders listed before it, nothing listed after it, and never a sibling of its own rank. The build
// enforces the same order (one library per layer, each with an include root of its own); this test
// names it and points at the offending lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Bottom first; folders on one line share a rank and do not see each other.
const std::vector<std::vector<std::string>> kOrder = {
    {"engine"},
    {"framework"},
    {"board/model"},
    {"board/api"},
    {"board/look"},
    {"board/turn"},
    {"board/popups"},
    {"board/hud"},
    {"board/view"},
    {"board/scene"},
    {"mechanics"},
    {"game"},
    {"flow", "events", "tutorials"},
    {"app"},
};

// The one file that sees above its layer: the piece templates attach the pieces' components.
const char* const kPieceTemplates = "src/board/look/PieceTemplates.cpp";
const std::vector<std::string> kPieceTemplatesSee = {"board/turn", "mechanics"};

struct Place {
  std::string folder;
  int rank = -1;
};

// The layer of a path inside the repository ("src/board/turn/Tile.h") or of an include
// ("board/turn/Tile.h", "engine/core/Engine.h").
Place LayerOf(std::string path) {
  if (path.rfind("src/", 0) == 0) path = path.substr(4);
  Place best;
  for (int rank = 0; rank < static_cast<int>(kOrder.size()); ++rank)
    for (const std::string& folder : kOrder[static_cast<size_t>(rank)])
      if (path.rfind(folder + "/", 0) == 0 && folder.size() > best.folder.size()) best = {folder, rank};
  return best;
}

bool Allowed(const std::string& file, const Place& from, const Place& to) {
  if (to.rank < 0 || to.folder == from.folder) return true;
  if (file == kPieceTemplates)
    for (const std::string& seen : kPieceTemplatesSee)
      if (to.folder == seen) return true;
  return to.rank < from.rank;
}

TEST(LayerOrder, EveryIncludeGoesDownTheLayers) {
  const fs::path top = test::SourceDir();
  static const std::regex include("^\\s*#\\s*include\\s*\"([^\"]+)\"");
  std::string wrong;
  int files = 0;
  for (const char* root : {"engine", "src", "app"}) {
    for (const auto& e : fs::recursive_directory_iterator(top / root)) {
      const auto ext = e.path().extension();
      if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      const std::string file = fs::relative(e.path(), top).generic_string();
      const Place from = LayerOf(file);
      ASSERT_GE(from.rank, 0) << file << " lies in no layer of the list";
      ++files;
      std::ifstream in(e.path());
      std::string line;
      for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string target = m[1];
        if (target.rfind("src/", 0) == 0) {
          wrong += file + ":" + std::to_string(n) + ": includes through src/: " + target + "\n";
          continue;
        }
        if (!Allowed(file, from, LayerOf(target)))
          wrong += file + ":" + std::to_string(n) + ": " + from.folder + " includes " + target + "\n";
      }
    }
  }
  EXPECT_GT(files, 100);
  EXPECT_TRUE(wrong.empty()) << wrong;
}

// The test's own rule: a lower layer's include upwards is caught, a sibling's too.
TEST(LayerOrder, TheRuleRefusesUpwardsAndSideways) {
  const std::string file = "src/board/turn/GameBoard.cpp";
  EXPECT_FALSE(Allowed(file, LayerOf(file), LayerOf("board/hud/GameUi.h")));
  EXPECT_FALSE(Allowed(file, LayerOf(file), LayerOf("mechanics/Transporter.h")));
  EXPECT_TRUE(Allowed(file, LayerOf(file), LayerOf("board/look/FxPool.h")));
  EXPECT_TRUE(Allowed(file, LayerOf(file), LayerOf("engine/core/Engine.h")));
  EXPECT_FALSE(Allowed("src/flow/LevelScene.cpp", LayerOf("src/flow/LevelScene.cpp"), LayerOf("tutorials/TutorialManager.h")));
  EXPECT_TRUE(Allowed(kPieceTemplates, LayerOf(kPieceTemplates), LayerOf("board/turn/Tile.h")));
  EXPECT_FALSE(Allowed("src/board/look/FxPool.cpp", LayerOf("src/board/look/FxPool.cpp"), LayerOf("board/turn/Tile.h")));
}

}  // namespace
