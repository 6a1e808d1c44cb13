/*
 * Builds a playable board without the game's scene and turns it into text and back. AsciiLevel
 * writes rows of letters as level JSON, Load stores that JSON as a resource and resets the board
 * from it, and Grid and ColorAt read the pieces back as letters. The constructor wires pools,
 * camera, display, mechanics and presenter into the board, so a test only has to call Load before
 * it uses cells. Drag and RunUntilStill then advance the engine frame by frame.
 */
#include "BoardFixture.h"

#include "board/turn/BombGem.h"
#include "board/view/BoardPresenter.h"
#include "mechanics/GameMechanics.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"

namespace test {

std::string AsciiLevel(const std::vector<std::string>& rows, const std::string& colors, const std::string& extra) {
  const int h = static_cast<int>(rows.size());
  // The first row sets the width for the whole level. Cells are appended row by row with no
  // padding, so rows of unequal length would give a cell count that differs from width times
  // height.
  const int w = h ? static_cast<int>(rows[0].size()) : 0;
  std::string cells;
  auto add = [&](const std::string& c) { cells += (cells.empty() ? "" : ",") + c; };
  for (const auto& row : rows)
    for (char ch : row) {
      // The prefix leaves the type string open; each case below adds the type name and the closing
      // quote.
      const std::string ns = "\"$type\":\"Quorvane.Game.Common.";
      switch (ch) {
        case 'B': add("{" + ns + "CandyTile\",\"type\":\"BlueCandy\"}"); break;
        case 'G': add("{" + ns + "CandyTile\",\"type\":\"GreenCandy\"}"); break;
        case 'O': add("{" + ns + "CandyTile\",\"type\":\"OrangeCandy\"}"); break;
        case 'P': add("{" + ns + "CandyTile\",\"type\":\"PurpleCandy\"}"); break;
        case 'R': add("{" + ns + "CandyTile\",\"type\":\"RedCandy\"}"); break;
        case 'Y': add("{" + ns + "CandyTile\",\"type\":\"YellowCandy\"}"); break;
        case '.': add("{" + ns + "CandyTile\",\"type\":\"RandomCandy\"}"); break;
        case 'i': add("{" + ns + "CandyTile\",\"type\":\"RandomCandy\",\"elementType\":\"Ice\"}"); break;
        case '#': add("{" + ns + "HoleTile\"}"); break;
        case '_': add("{" + ns + "EmptyTile\"}"); break;
        case '*': add("{" + ns + "SpecialCandyTile\",\"type\":\"ColorBomb\"}"); break;
        case 'h': add("{" + ns + "SpecialCandyTile\",\"type\":\"RedCandyHorizontalStriped\"}"); break;
        case 'v': add("{" + ns + "SpecialCandyTile\",\"type\":\"RedCandyVerticalStriped\"}"); break;
        case 'w': add("{" + ns + "SpecialCandyTile\",\"type\":\"RedCandyWrapped\"}"); break;
        case 'x': add("{" + ns + "SpecialBlockTile\",\"type\":\"Chocolate\"}"); break;
        case 'u': add("{" + ns + "SpecialBlockTile\",\"type\":\"Unbreakable\"}"); break;
        case 'c': add("{" + ns + "CollectableTile\",\"type\":\"Cherry\"}"); break;
        case 'g': add("{" + ns + "BombGemTile\",\"type\":\"RedCandy\"}"); break;
        // Any other letter becomes a null cell, which the board lays out as an empty one.
        default: add("null"); break;
      }
    }
  // The extra text goes in raw after the tiles, so it must be bare "key":value pairs without a
  // leading comma or outer braces.
  return "{\"id\":900,\"width\":" + std::to_string(w) + ",\"height\":" + std::to_string(h) +
         ",\"limitType\":\"Moves\",\"limit\":20,\"availableColors\":[" + colors +
         "],\"score1\":1000,\"score2\":2000,\"score3\":3000,"
         "\"goals\":[{\"$type\":\"Quorvane.Game.Common.ReachScoreGoal\",\"score\":1000}],\"tiles\":[" +
         cells + "]" + (extra.empty() ? "" : "," + extra) + "}";
}

BoardFixture::BoardFixture(eng::EngineOptions options) : engine(options) {
  engine.System<eng::TweenSystem>();
  eng::BuildScope scope;
  eng::GameObject* root = eng::GameObject::Create("Board");
  tilePool = BuildTilePool(root);
  fxPool = BuildFxPool(root);
  eng::GameObject* cam = eng::GameObject::Create("BoardCamera");
  cam->transform()->SetPosition({0, 0, -10});
  camera = cam->AddComponent<eng::Camera>();
  ui = eng::GameObject::Create("GameUi")->AddComponent<GameUi>();
  board = root->AddComponent<GameBoard>();
  board->SetMechanics(CreateBoardMechanics());
  board->SetPresenter(std::make_unique<BoardPresenter>(*board));
  board->tilePool = tilePool;
  board->fxPool = fxPool;
  board->mainCamera = camera;
  board->gameUi = ui;
}

GameBoard* BoardFixture::Load(const std::string& json, int number) {
  // The text must be stored first, because Read below looks the level up by the same number.
  engine.resources().SetText(Level::ResourceName(number), json);
  // Read, not Load: board tests lay out boards that the game would refuse to play (no move, one colour).
  board->ResetLevelData(std::make_shared<Level>(Level::Read(number)));
  return board;
}

eng::Vec2 BoardFixture::CellScreen(int x, int y) const {
  // Positions are stored row by row: on a board four wide, cell (1, 2) is entry 9. There is no
  // range check, so the cell must lie on a loaded board.
  const eng::Vec3 p = board->tilePositions[static_cast<size_t>(x + y * board->width())];
  const eng::Vec3 s = camera->WorldToScreenPoint(p);
  return {s.x, s.y};
}

// HandleInput is called by hand after each frame, so the board meets press, move and release one
// at a time. The pointer jumps straight to the target cell.
void BoardFixture::Drag(int x1, int y1, int x2, int y2) {
  auto& input = engine.System<eng::Input>();
  input.InjectPointerDown(CellScreen(x1, y1));
  engine.Frame();
  board->HandleInput();
  input.InjectPointerMove(CellScreen(x2, y2));
  engine.Frame();
  board->HandleInput();
  input.InjectPointerUp(CellScreen(x2, y2));
  engine.Frame();
  board->HandleInput();
}

bool BoardFixture::RunUntilStill(int maxFrames) {
  // Gives work that was just started one frame to raise its flags; otherwise the first check could
  // take the board for still. This frame is not counted in maxFrames.
  engine.Frame();
  return engine.RunUntil(
      [this] {
        return !board->flags.isGravityInProgress && !board->flags.currentlySwapping && !board->flags.inputLocked;
      },
      maxFrames);
}

// Kinds are tested from the special to the general, so a piece that also answers to Candy or
// SpecialBlock gets its own letter. The result is not a full round trip: a hole holds no piece and
// reads '_', ice is not shown, and a piece of no listed kind reads '?'.
std::vector<std::string> BoardFixture::Grid() const {
  std::vector<std::string> rows;
  for (int y = 0; y < board->height(); ++y) {
    std::string row;
    for (int x = 0; x < board->width(); ++x) {
      const eng::GameObject* go = board->GetTile(x, y);
      char c = '?';
      if (!go)
        c = '_';
      else if (go->GetComponent<ColorBomb>())
        c = '*';
      else if (const auto* s = go->GetComponent<StripedCandy>())
        c = s->direction == StripeDirection::Horizontal ? 'h' : 'v';
      else if (go->GetComponent<WrappedCandy>())
        c = 'w';
      else if (go->GetComponent<BombGem>())
        c = 'g';
      else if (const auto* candy = go->GetComponent<Candy>())
        c = "BGOPRY"[static_cast<int>(candy->color)];
      else if (go->GetComponent<Unbreakable>())
        c = 'u';
      else if (go->GetComponent<SpecialBlock>())
        c = 'x';
      else if (go->GetComponent<Collectable>())
        c = 'c';
      row += c;
    }
    rows.push_back(row);
  }
  return rows;
}

char BoardFixture::ColorAt(int x, int y) const {
  const Candy* c = PieceAt<Candy>(x, y);
  // The colour's enum value indexes the letters, so the string must follow the enum's order; value
  // 4 gives 'R'.
  return c ? "BGOPRY"[static_cast<int>(c->color)] : ' ';
}

}  // namespace test
