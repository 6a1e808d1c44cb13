#pragma once
// A headless in-level board: the tile and effect pools, the board camera, the heads-up display
// and the board itself, with helpers to lay levels out from JSON literals or rows of letters.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/look/FxPool.h"
#include "board/turn/GameBoard.h"
#include "board/hud/GameUi.h"
#include "board/model/Level.h"
#include "board/turn/Tile.h"
#include "board/look/TilePool.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"

namespace test {

// Rows of letters to level cells: B G O P R Y a candy of that colour, '.' a random candy,
// '#' a hole, '_' an empty cell, '*' a colour bomb, 'h'/'v' a horizontal/vertical striped red candy,
// 'w' a wrapped red candy, 'x' a chocolate block, 'u' an unbreakable block, 'c' a cherry, 'g' a red
// bomb gem, 'i' a random candy on ice (locked in its cell). Colours are the level's available colours.
std::string AsciiLevel(const std::vector<std::string>& rows, const std::string& colors = "\"Blue\",\"Green\",\"Red\",\"Yellow\"",
                       const std::string& extra = "");

class BoardFixture : public ::testing::Test {
 protected:
  static eng::EngineOptions Options(int screenW = 1080, int screenH = 1920) {
    eng::EngineOptions o;
    o.seed = 12345;
    o.screen.width = screenW;
    o.screen.height = screenH;
    return o;
  }

  explicit BoardFixture(eng::EngineOptions options = Options());

  // Lays out the level given as JSON (stored as "Levels/<number>").
  GameBoard* Load(const std::string& json, int number = 900);

  // Screen point of a cell's centre through the board camera.
  eng::Vec2 CellScreen(int x, int y) const;
  // A press on one cell, a drag onto another and the release, one frame each.
  void Drag(int x1, int y1, int x2, int y2);
  // Runs frames until the board is still (no settle pass, no swap, input open); false on timeout.
  bool RunUntilStill(int maxFrames = 3000);

  // The piece's colour letter ("BGOPRY"), or ' ' for no candy.
  char ColorAt(int x, int y) const;
  // The board as rows of the letters AsciiLevel reads: a candy's colour letter, 'h'/'v' striped and
  // 'w' wrapped candies (any colour), '*' colour bomb, 'g' bomb gem, 'x' a block ('u' unbreakable),
  // 'c' a collectable, '_' an empty cell.
  std::vector<std::string> Grid() const;
  template <class T>
  T* PieceAt(int x, int y) const {
    eng::GameObject* go = board->GetTile(x, y);
    return go ? go->GetComponent<T>() : nullptr;
  }

  eng::Engine engine;
  TilePool* tilePool = nullptr;
  FxPool* fxPool = nullptr;
  eng::Camera* camera = nullptr;
  GameUi* ui = nullptr;
  GameBoard* board = nullptr;
};

}  // namespace test
