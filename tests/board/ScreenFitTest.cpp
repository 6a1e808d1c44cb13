// The in-level screen on screens from 4:3 to 9:21: the display, the booster bar and the board
// inside the window, also after the window changed size; the board's clip region under the tops
// of its columns; which boosters the bar offers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/hud/BoosterBar.h"
#include "board/hud/BuyBoosterButton.h"
#include "board/hud/HudBuilder.h"
#include "engine/render/Bounds.h"
#include "engine/json/Record.h"
#include "engine/render/ClipArea.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AnimatedButton.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"

namespace {

using eng::Rect;
using eng::Vec2;

Rect Around(const Vec2* corners, int n) {
  const eng::Bounds b = eng::Bounds::Around(corners, n);
  return {b.min().x, b.min().y, b.size.x, b.size.y};
}
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
std::string Show(const Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.w) + " x " +
         std::to_string(r.h);
}

// The board state as the level scene builds it, with the shipped configuration read by the game
// manager, on a 540 x 960 window.
class ScreenFit : public test::BoardFixture {
 protected:
  ScreenFit() : BoardFixture(Options(540, 960)) {
    eng::Prefs().Open(":memory:");
    manager = eng::GameObject::Create("GameManager")->AddComponent<ZiraziRoravManager>();
    eng::GameObject* center = eng::GameObject::Create("BoardCenter");
    center->transform()->SetPosition({0, kBoardCenterHeight, 0});
    board->boardCenter = center->transform();
    hud = BuildGameUiCanvas();
    board->gameUi = hud.gameUi;
    bar = BoosterBar::Build(hud.boosterBar, nullptr);
  }

  // A full board of the configured largest size, at a level that offers every booster of the bar.
  void LoadLargestBoard() {
    manager->SetLastSelectedLevel(20);
    const int n = manager->gameConfig().maxFieldSize;
    Load(test::AsciiLevel(std::vector<std::string>(static_cast<size_t>(n), std::string(static_cast<size_t>(n), '.'))));
    bar->SetData(*board->level);
  }

  void Resize(int w, int h) {
    engine.screen().width = w;
    engine.screen().height = h;
    engine.Frame();
    eng::Canvas::ForceUpdateCanvases();
  }

  Rect ScreenRectOf(eng::GameObject* go) const {
    Vec2 c[4];
    eng::RectTransform::Of(go)->GetWorldCorners(c);
    return Around(c, 4);
  }
  Rect BoardRect() const {
    std::vector<Vec2> corners;
    for (const eng::Vec3& p : board->tilePositions)
      for (Vec2 d : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, 0.5f}})
        corners.push_back(camera->WorldToScreenPoint({p.x + d.x * board->tileW, p.y + d.y * board->tileH, 0}).xy());
    return Around(corners.data(), static_cast<int>(corners.size()));
  }

  ZiraziRoravManager* manager = nullptr;
  HudObjects hud;
  BoosterBar* bar = nullptr;
};

TEST_F(ScreenFit, EveryAspectKeepsTheDisplayTheBoosterBarAndTheBoardInsideTheWindow) {
  LoadLargestBoard();
  struct Size {
    int w, h;
  };
  // 4:3 and the tablets' exact sizes, 16:10, 16:9, then ever taller phones up to 9:21; each one
  // reached by resizing the window of the one before.
  const Size sizes[] = {{768, 1024}, {1536, 2048}, {600, 960},  {540, 960},  {500, 940}, {1080, 2160},
                        {540, 1170}, {1080, 2400}, {540, 1260}, {768, 1024}, {540, 960}};
  for (const Size& s : sizes) {
    SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
    Resize(s.w, s.h);
    const Rect window{-0.5f, -0.5f, static_cast<float>(s.w) + 1, static_cast<float>(s.h) + 1};
    auto inside = [&](const Rect& r) {
      return r.x >= window.x && r.y >= window.y && r.x + r.w <= window.x + window.w && r.y + r.h <= window.y + window.h;
    };
    const Rect top = ScreenRectOf(hud.canvas->transform()->Find("TopBar")->gameObject());
    const Rect pause = ScreenRectOf(hud.settingsButton->gameObject());
    const Rect boardRect = BoardRect();
    EXPECT_TRUE(inside(top)) << Show(top);
    EXPECT_TRUE(inside(pause)) << Show(pause);
    EXPECT_TRUE(inside(boardRect)) << Show(boardRect);
    EXPECT_FALSE(Overlap(boardRect, top)) << Show(boardRect) << " under " << Show(top);
    EXPECT_FALSE(Overlap(boardRect, pause)) << Show(pause);
    int shown = 0;
    for (auto& button : bar->buttons) {
      if (!button->gameObject()->activeInHierarchy()) continue;
      ++shown;
      const Rect r = ScreenRectOf(button->gameObject());
      EXPECT_TRUE(inside(r)) << Show(r);
      EXPECT_FALSE(Overlap(r, boardRect)) << Show(r);
      EXPECT_FALSE(Overlap(r, pause)) << Show(r);
    }
    EXPECT_EQ(shown, 3);
    // The bar's buttons sit in the middle of the window.
    const Rect first = ScreenRectOf(bar->buttons.front()->gameObject());
    const Rect last = ScreenRectOf(bar->buttons.back()->gameObject());
    EXPECT_NEAR(first.x + last.x + last.w, static_cast<float>(s.w), 1.f);
  }
}

// Pieces waiting over a column show only once they enter its first cell: the region is open below
// the lowest column top and to the sides, and reaches up to each column's own top.
TEST_F(ScreenFit, TheBoardShowsItsPiecesOnlyUnderTheTopsOfTheirColumns) {
  // The first cells of the columns are in rows 2, 1, 0, 1 and 1.
  Load(test::AsciiLevel({"##.##", "#.#..", ".....", "....."}));
  const auto* clip = board->GetComponent<eng::ClipArea>();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->sortingLayerName, "Pieces");
  auto shows = [&](float x, float y) {
    return std::any_of(clip->areas.begin(), clip->areas.end(), [&](const Rect& r) { return r.Contains({x, y}); });
  };
  const float tileH = board->tileH;
  const int starts[] = {2, 1, 0, 1, 1};
  for (int x = 0; x < 5; ++x) {
    SCOPED_TRACE(x);
    const eng::Vec3 cell = board->tilePositions[static_cast<size_t>(x + starts[x] * 5)];
    const float top = cell.y + tileH / 2;
    EXPECT_TRUE(shows(cell.x, top - 0.02f));
    EXPECT_FALSE(shows(cell.x, top + 0.02f));
    EXPECT_FALSE(shows(cell.x, top + tileH));  // where the next refill waits
  }
  // Nothing is cut at the sides or below the board.
  const eng::Vec3 bottomLeft = board->tilePositions[15];
  EXPECT_TRUE(shows(bottomLeft.x - 3 * board->tileW, bottomLeft.y));
  EXPECT_TRUE(shows(bottomLeft.x, bottomLeft.y - 5 * tileH));
  const eng::Vec3 right = board->tilePositions[4 + 1 * 5];
  EXPECT_TRUE(shows(right.x + 3 * board->tileW, right.y + tileH * 0.4f));
}

// A collectable taken at the bottom flies over the board's edge to the goals on the screen: drawn
// on a layer the board does not clip, and back on its own when it lands.
TEST_F(ScreenFit, ACollectedPieceFliesUnclippedToTheGoals) {
  Load(test::AsciiLevel({"RBGY", "YRBG", "cGYR"}));
  eng::GameObject* cherry = board->GetTile(0, 2);
  ASSERT_NE(cherry, nullptr);
  auto* sprite = cherry->GetComponent<eng::SpriteRenderer>();
  const std::string layer = sprite->sortingLayerName();
  const eng::Vec3 goals = eng::UiToWorld(*hud.gameUi->goalGroup->transform(), *camera);
  const float before = (cherry->transform()->position() - goals).Length();
  board->ApplyGravityAsync(0).Forget();
  ASSERT_TRUE(engine.RunUntil([&] { return board->GetTile(0, 2) != cherry; }, 120));
  EXPECT_EQ(sprite->sortingLayerName(), "Effects");
  engine.RunSeconds(0.5);
  EXPECT_LT((cherry->transform()->position() - goals).Length(), before * 0.8f);
  engine.RunSeconds(0.6);  // the flight takes a second
  EXPECT_FALSE(cherry->activeSelf());
  EXPECT_EQ(sprite->sortingLayerName(), layer);
}

TEST_F(ScreenFit, TheBarOffersTheBoostersWhoseStartLevelIsReached) {
  struct Case {
    const char* name;
    std::string starts;  // the configuration's boosterStartLevel
    int level;
    bool lollipop, bomb, cross;
  };
  const Case cases[] = {
      {"all reached", R"({"Lollipop": 4, "Bomb": 6, "Cross": 8})", 8, true, true, true},
      {"below the later ones", R"({"Lollipop": 4, "Bomb": 6, "Cross": 8})", 5, true, false, false},
      {"no start level for the bomb", R"({"Lollipop": 1, "Cross": 1})", 30, true, false, true},
      {"none configured", "{}", 30, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameConfiguration config = GameConfiguration::Load();
    config.boosterStartLevel =
        eng::json::FromJson<GameConfiguration>("{\"boosterStartLevel\": " + c.starts + "}", "test").boosterStartLevel;
    manager->config = std::make_shared<const GameConfiguration>(std::move(config));
    manager->SetLastSelectedLevel(c.level);
    StoredKeys::SetBoosters(BoosterType::Bomb, 2);
    bar->SetData(Level{});
    std::map<BoosterType, bool> shown;
    for (auto& b : bar->buttons) shown[b->boosterType] = b->gameObject()->activeSelf();
    EXPECT_EQ(shown[BoosterType::Lollipop], c.lollipop);
    EXPECT_EQ(shown[BoosterType::Bomb], c.bomb);
    EXPECT_EQ(shown[BoosterType::Cross], c.cross);
  }
}

}  // namespace
