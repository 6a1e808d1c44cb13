// The listing of possible moves agrees with the board's own line test on every neighbouring pair:
// the same swaps in the same order, and for each unblocked one the line it would make.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/core/Engine.h"

namespace {

using test::AsciiLevel;

class PossibleMoves : public test::BoardFixture {
 protected:
  // The listing as the line test gives it: exchange, test both cells, exchange back.
  void Expected(std::vector<GameBoard::Swap>& swaps, GameBoard::SwapLines& lines) {
    const int w = board->width(), h = board->height();
    std::vector<eng::GameObject*> m1, m2;
    auto pair = [&](int x, int y, int x2, int y2) {
      eng::GameObject* t = board->GetTile(x, y);
      eng::GameObject* r = board->GetTile(x2, y2);
      if (!t || !r) return;
      // A piece on ice or under an overlay, or a block, takes no part in a swap.
      auto held = [&](eng::GameObject* go, int i) {
        return go->GetComponent<Tile>() &&
               (board->isIce(board->LevelCell(i)) || go->GetComponent<SpecialBlock>() || board->IsBlockingByOverlay(i));
      };
      const bool blocked = held(t, x + y * w) || held(r, x2 + y2 * w);
      EXPECT_EQ(board->isSwapBlocked({t, r}), blocked);
      board->cells.Swap(x + y * w, x2 + y2 * w);
      const bool a = board->HasMatch(x, y, m1);
      const bool b = board->HasMatch(x2, y2, m2);
      board->cells.Swap(x + y * w, x2 + y2 * w);
      if (!a && !b) return;
      swaps.push_back({t, r});
      if (blocked) return;
      if (a && !m1.empty())
        lines.push_back(m1);
      else if (b && !m2.empty())
        lines.push_back(m2);
    };
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (x < w - 1) pair(x, y, x + 1, y);
        if (y < h - 1) pair(x, y, x, y + 1);
      }
  }
};

TEST_F(PossibleMoves, TheListingAgreesWithTheLineTest) {
  eng::Random& rng = engine.random();
  // Random boards of 3 to 9 cells a side, of candies with stripes, rings, colour bombs, bomb gems,
  // blocks, holes and empty cells, some covered by ice or an overlay.
  const std::string kinds = "BGRYBGRYBGRYhvw*gxu#_";
  size_t listedSwaps = 0, listedLines = 0;
  for (int round = 0; round < 40; ++round) {
    const int w = rng.Range(3, 10), h = rng.Range(3, 10);
    std::vector<std::string> rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), 'B'));
    for (auto& row : rows)
      for (char& c : row) c = kinds[static_cast<size_t>(rng.Range(0, static_cast<int>(kinds.size())))];
    std::string json = AsciiLevel(rows);
    for (int k = 0; k < w * h / 8; ++k) {
      size_t pos = json.find("\"tiles\":[") + 9;
      const int cell = rng.Range(0, w * h);
      for (int i = 0; i < cell; ++i) pos = json.find('}', pos) + 2;
      if (json.compare(pos, 4, "null") == 0 || json.compare(pos + 1, 13, "\"elementType\"") == 0) continue;
      json.insert(pos + 1, rng.Range(0, 2) ? "\"elementType\":\"Ice\"," : "\"elementType\":\"Overlayer1\",");
    }
    Load(json);
    // Listed, listed again, and again after a cell's cover or ice changed in place.
    for (int change = 0; change < 4; ++change) {
      if (change >= 2)
        if (LevelTile* cell = board->LevelCell(rng.Range(0, w * h)))
          cell->elementType = std::array{ElementType::None, ElementType::Ice, ElementType::Overlayer1}[static_cast<size_t>(
              rng.Range(0, 3))];
      std::vector<GameBoard::Swap> swaps;
      GameBoard::SwapLines lines, listed;
      Expected(swaps, lines);
      const std::vector<GameBoard::Swap> got = board->DetectPossibleSwaps(listed);
      ASSERT_EQ(got.size(), swaps.size()) << round << "/" << change;
      for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].tileA, swaps[i].tileA) << round << "/" << change;
        EXPECT_EQ(got[i].tileB, swaps[i].tileB) << round << "/" << change;
      }
      EXPECT_EQ(listed, lines) << round << "/" << change;
      if (change > 0) continue;
      listedSwaps += got.size();
      listedLines += listed.size();
    }
  }
  // The boards offered plenty of moves, and some of them were blocked.
  EXPECT_GT(listedLines, 40u);
  EXPECT_GT(listedSwaps, listedLines);
}

}  // namespace
