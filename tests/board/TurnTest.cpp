// A turn on small literal boards: swaps, match shapes and the special pieces they leave, falls and
// refills, cascades, the bottom collection, the conveyor, the mechanics' turn hooks in list order,
// and the end of a turn.

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/turn/BombGem.h"
#include "board/view/FastBoardPresenter.h"
#include "board/scene/GameScene.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "mechanics/Transporter.h"
#include "TestSupport.h"

namespace {

using test::AsciiLevel;

// Counts the end-of-level checks the settle loop asks for.
class RecordingScene : public GameScene {
 public:
  int endChecks = 0;
  eng::Task<void> CheckEndGame(int) override {
    ++endChecks;
    co_return;
  }
};

class Turn : public test::BoardFixture {
 protected:
  Turn() {
    scene = eng::GameObject::Create("Scene")->AddComponent<RecordingScene>();
    board->gameScene = scene;
  }

  // Plays the player's swap of two cells through the board's own match pass.
  void PlayerSwapMatch(int x1, int y1, int x2, int y2) {
    board->PlayerSwap(board->GetTile(x1, y1), board->GetTile(x2, y2), GameBoard::SwapKind::Listed);
    pass = board->HandleMatches(true);
  }

  std::string Row(int y) const {
    std::string s;
    for (int x = 0; x < board->width(); ++x) s += ColorAt(x, y);
    return s;
  }

  RecordingScene* scene = nullptr;
  eng::Task<bool> pass;
};

// ---------------------------------------------------------------- detectors

struct DetectCase {
  const char* name;
  std::vector<std::string> rows;
  int t, l, h, v;  // matches found by each detector
  size_t firstSize;  // pieces in the first T (or L, or H) match
};

void PrintTo(const DetectCase& c, std::ostream* os) { *os << c.name; }

class Detect : public test::BoardFixture, public ::testing::WithParamInterface<DetectCase> {};

TEST_P(Detect, FindsEachShapeOnce) {
  const DetectCase& c = GetParam();
  // Unmatched cells are a colour bomb (which never matches), so the set-up keeps the board.
  std::vector<std::string> rows = c.rows;
  rows.push_back(std::string(rows[0].size(), '*'));
  Load(AsciiLevel(rows, "\"Blue\",\"Green\",\"Red\",\"Yellow\""));
  const auto T = board->tShapedMatchDetector->DetectMatches(*board);
  const auto L = board->lShapedMatchDetector->DetectMatches(*board);
  const auto H = board->horizontalMatchDetector->DetectMatches(*board);
  const auto V = board->verticalMatchDetector->DetectMatches(*board);
  EXPECT_EQ(static_cast<int>(T.size()), c.t) << c.name;
  EXPECT_EQ(static_cast<int>(L.size()), c.l) << c.name;
  EXPECT_EQ(static_cast<int>(H.size()), c.h) << c.name;
  EXPECT_EQ(static_cast<int>(V.size()), c.v) << c.name;
  const auto& first = !T.empty() ? T : !L.empty() ? L : H;
  if (!first.empty()) {
    EXPECT_EQ(first[0].tiles.size(), c.firstSize) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Detect,
    ::testing::Values(DetectCase{"five in a row", {"RRRRR", "*****"}, 0, 0, 1, 0, 5},
                      DetectCase{"four and three", {"RRRRBRRR", "********"}, 0, 0, 2, 0, 4},
                      DetectCase{"L", {"R**", "R**", "RRR"}, 0, 1, 1, 1, 5},
                      DetectCase{"T", {"RRR", "*R*", "*R*"}, 1, 0, 1, 1, 5},
                      DetectCase{"bar of five with a stem", {"RRRRR", "**R**", "**R**"}, 1, 2, 1, 1, 7},
                      DetectCase{"plus", {"*R*", "RRR", "*R*"}, 0, 0, 1, 1, 3},
                      DetectCase{"a colour bomb breaks a run", {"RR*RR", "*****"}, 0, 0, 0, 0, 0},
                      DetectCase{"striped candies match by colour", {"RhR", "***"}, 0, 0, 1, 0, 3}),
    test::CaseName());

// ---------------------------------------------------------------- the player's match

struct MadeCase {
  const char* name;
  std::vector<std::string> rows;
  int x1, y1, x2, y2;  // the swap: the piece at (x1, y1) moves to (x2, y2)
  const char* made;    // "h", "v", "w" or "*" at (x2, y2)
};

void PrintTo(const MadeCase& c, std::ostream* os) { *os << c.name; }

class Made : public Turn, public ::testing::WithParamInterface<MadeCase> {};

TEST_P(Made, TheSpecialPieceAppearsWhereTheSwappedPieceWent) {
  const MadeCase& c = GetParam();
  Load(AsciiLevel(c.rows, "\"Blue\",\"Green\",\"Red\",\"Yellow\",\"Orange\",\"Purple\""));
  PlayerSwapMatch(c.x1, c.y1, c.x2, c.y2);
  const std::string made = c.made;
  if (made == "h") {
    ASSERT_NE(PieceAt<StripedCandy>(c.x2, c.y2), nullptr);
    EXPECT_EQ(PieceAt<StripedCandy>(c.x2, c.y2)->direction, StripeDirection::Horizontal);
  } else if (made == "v") {
    ASSERT_NE(PieceAt<StripedCandy>(c.x2, c.y2), nullptr);
    EXPECT_EQ(PieceAt<StripedCandy>(c.x2, c.y2)->direction, StripeDirection::Vertical);
  } else if (made == "w") {
    EXPECT_NE(PieceAt<WrappedCandy>(c.x2, c.y2), nullptr);
  } else {
    EXPECT_NE(PieceAt<ColorBomb>(c.x2, c.y2), nullptr);
  }
  EXPECT_TRUE(RunUntilStill());
  EXPECT_TRUE(pass.IsCompleted());
}

INSTANTIATE_TEST_SUITE_P(
    Specials, Made,
    ::testing::Values(
        // A horizontal swap completing a row of four: horizontal stripes at the new cell.
        // A vertical swap completing a row of four: vertical stripes in the new cell.
        MadeCase{"row of four by a vertical swap", {"GBRY", "RRGR"}, 2, 0, 2, 1, "v"},
        // A horizontal swap completing a column of four: horizontal stripes.
        MadeCase{"column of four by a horizontal swap", {"BRYO", "YRBG", "OGRB", "GRYB"}, 2, 2, 1, 2, "h"},
        MadeCase{"row of five", {"RRGRR", "BORYP"}, 2, 1, 2, 0, "*"},
        MadeCase{"T", {"BRYO", "YRBG", "RGRB", "ORYP"}, 1, 3, 1, 2, "w"},
        MadeCase{"L", {"RBYO", "RPGB", "GRRY", "RBOP"}, 0, 3, 0, 2, "w"}),
    test::CaseName());

// ---------------------------------------------------------------- the one swap

struct SwapCase {
  const char* name;
  std::vector<std::string> rows;
  const char* element;  // a floor element under one of the pieces, or null
  bool underSecond;     // under the piece dragged onto, else under the selected one
  int x1, y1, x2, y2;   // the selected piece, and the one it is dragged onto
  GameBoard::SwapResult result;
  bool moveCounted;
  bool boardChanged;  // once settled
};

void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.name; }

// Each case with the default presenter and with the fast one, which settles within the swap.
class SwapTable : public Turn, public ::testing::WithParamInterface<std::tuple<SwapCase, bool>> {};

TEST_P(SwapTable, TheSwapDecidesAsTheInputDoes) {
  const SwapCase& c = std::get<0>(GetParam());
  if (std::get<1>(GetParam())) board->SetPresenter(std::make_unique<FastBoardPresenter>(*board));
  std::string json = AsciiLevel(c.rows, "\"Blue\",\"Green\",\"Red\",\"Yellow\",\"Orange\",\"Purple\"");
  if (c.element) {
    const int w = static_cast<int>(c.rows[0].size());
    const int cell = c.underSecond ? c.x2 + c.y2 * w : c.x1 + c.y1 * w;
    size_t pos = json.find("\"tiles\":[") + 9;
    for (int i = 0; i < cell; ++i) pos = json.find('}', pos) + 2;
    json.insert(pos + 1, std::string("\"elementType\":\"") + c.element + "\",");
  }
  Load(json);
  const std::vector<std::string> before = Grid();
  const int moves = board->currentLimit;
  eng::GameObject* selected = board->GetTile(c.x1, c.y1);
  EXPECT_EQ(board->TrySwap(selected, board->GetTile(c.x2, c.y2)), c.result);
  EXPECT_EQ(board->currentLimit, moves - (c.moveCounted ? 1 : 0));
  if (std::get<1>(GetParam())) {
    // Nothing waits: the whole turn has happened inside the call.
    EXPECT_FALSE(board->flags.isGravityInProgress || board->flags.currentlySwapping || board->flags.inputLocked);
  }
  ASSERT_TRUE(RunUntilStill());
  EXPECT_EQ(Grid() != before, c.boardChanged);
  if (!c.boardChanged) {
    EXPECT_EQ(selected->transform()->position(), board->tilePositions[static_cast<size_t>(c.x1 + c.y1 * board->width())]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwapTable,
    ::testing::Combine(::testing::Values(
        SwapCase{"a listed swap", {"RRGR", "BOYP", "YPBO"}, nullptr, false, 3, 0, 2, 0, GameBoard::SwapResult::Accepted, true, true},
        SwapCase{"a swap that makes no line", {"RBGR", "BOYP", "YPBO", "BBGB"}, nullptr, false, 1, 1, 2, 1,
                 GameBoard::SwapResult::Refused, false, false},
        // A selection the cover reached afterwards: listed, but blocked.
        SwapCase{"a listed swap a covered cell blocks", {"RRGR", "BOYP", "YPBO"}, "Overlayer1", false, 3, 0, 2, 0,
                 GameBoard::SwapResult::Refused, false, false},
        SwapCase{"two striped candies", {"BGOY", "GhvB", "OYBG"}, nullptr, false, 1, 1, 2, 1, GameBoard::SwapResult::Combo, true,
                 true},
        SwapCase{"a colour bomb and a candy", {"BGOY", "G*RB", "OYBG"}, nullptr, false, 1, 1, 2, 1, GameBoard::SwapResult::Combo,
                 true, true},
        SwapCase{"a diagonal neighbour", {"RRGR", "BOYP", "YPBO"}, nullptr, false, 0, 0, 1, 1, GameBoard::SwapResult::Ignored,
                 false, false},
        SwapCase{"onto a piece locked in ice", {"RRGR", "BOYP", "YPBO"}, "Ice", true, 3, 0, 2, 0, GameBoard::SwapResult::Ignored,
                 false, false}), ::testing::Bool()),
    [](const auto& info) {
      std::string n = std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? " fast" : "");
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(Turn, ADragOntoANeighbourSwapsCountsAMoveAndSettles) {
  Load(AsciiLevel({"RRGR", "BOYP", "YPBO"}, "\"Blue\",\"Green\",\"Red\",\"Yellow\",\"Orange\",\"Purple\""));
  const int before = board->currentLimit;
  int turns = 0;
  board->OnTurn.AddListener([&] { ++turns; });
  Drag(3, 0, 2, 0);
  EXPECT_EQ(board->currentLimit, before - 1);  // counted when the swap starts
  EXPECT_EQ(turns, 1);
  ASSERT_TRUE(RunUntilStill());
  EXPECT_GE(scene->endChecks, 1);
  EXPECT_EQ(board->gameState.collectedCandies.at(CandyColor::Red) >= 3, true);
}

TEST_F(Turn, DiagonalAndFarDragsDoNothingButTheSelectionStays) {
  Load(AsciiLevel({"RBGR", "BOYP", "YPBO"}, "\"Blue\",\"Green\",\"Red\",\"Yellow\",\"Orange\",\"Purple\""));
  const int before = board->currentLimit;
  auto& input = engine.System<eng::Input>();
  input.InjectPointerDown(CellScreen(0, 0));
  engine.Frame();
  board->HandleInput();
  input.InjectPointerMove(CellScreen(1, 1));
  engine.Frame();
  board->HandleInput();
  input.InjectPointerMove(CellScreen(2, 0));
  engine.Frame();
  board->HandleInput();
  EXPECT_EQ(board->currentLimit, before);
  EXPECT_EQ(board->selectedTile, board->GetTile(0, 0));
}

TEST_F(Turn, AWrongSwapBouncesBackUnchangedAndCostsNoMove) {
  Load(AsciiLevel({"RBGR", "BOYP", "YPBO", "BBGB"}, "\"Blue\",\"Green\",\"Red\",\"Yellow\",\"Orange\",\"Purple\""));
  const auto before = board->tiles;
  const int moves = board->currentLimit;
  Drag(1, 1, 2, 1);
  ASSERT_TRUE(RunUntilStill());
  EXPECT_EQ(board->tiles, before);
  EXPECT_EQ(board->currentLimit, moves);
  EXPECT_EQ(board->GetTile(1, 1)->transform()->position(), board->tilePositions[5]);
}

TEST_F(Turn, TheLastMoveCannotLeaveTheLevelUndecided) {
  // A listed swap whose match pass finds nothing still settles and asks for the end check.
  Load(AsciiLevel({"RBGY", "GYRB", "BRYG", "YYBY"}, "\"Blue\",\"Green\",\"Red\",\"Yellow\""));
  board->possibleSwaps = {GameBoard::Swap{board->GetTile(0, 0), board->GetTile(1, 0)}};
  Drag(0, 0, 1, 0);
  ASSERT_TRUE(RunUntilStill());
  EXPECT_EQ(scene->endChecks, 1);
}

TEST_F(Turn, AListedSwapThatABlockingCellForbidsIsRefused) {
  std::string json = AsciiLevel({"RRGR", "BOYP", "YPBO"}, "\"Blue\",\"Green\",\"Red\",\"Yellow\",\"Orange\",\"Purple\"");
  // An overlay over the green candy.
  const size_t at = json.find("\"type\":\"GreenCandy\"");
  json.insert(at, "\"elementType\":\"Overlayer1\",");
  Load(json);
  const int moves = board->currentLimit;
  Drag(2, 0, 3, 0);
  ASSERT_TRUE(RunUntilStill());
  EXPECT_EQ(board->currentLimit, moves);
}

// ---------------------------------------------------------------- falls and refills

TEST_F(Turn, PiecesFallPastHolesStopAtBlockersAndKnowTheirRowAtOnce) {
  // Columns, top to bottom: [A, empty, B, empty]; [A, hole, empty, empty]; [A, blocker, G, bomb].
  Load(AsciiLevel({"RRY", "_#x", "B_G", "__*"}, "\"Blue\",\"Green\",\"Red\",\"Yellow\""));
  eng::GameObject* a0 = board->GetTile(0, 0);
  eng::GameObject* b0 = board->GetTile(0, 2);
  eng::GameObject* a1 = board->GetTile(1, 0);
  eng::GameObject* a2 = board->GetTile(2, 0);
  board->autoCombinationStep = 1;
  EXPECT_TRUE(board->ApplyGravityInternal());
  EXPECT_EQ(board->GetTile(0, 3), b0);
  EXPECT_EQ(board->GetTile(0, 2), a0);
  EXPECT_EQ(a0->GetComponent<Tile>()->y, 2);  // before the fall arrives
  EXPECT_NE(board->GetTile(0, 0), nullptr);  // new pieces dropped in
  EXPECT_NE(board->GetTile(0, 1), nullptr);
  EXPECT_EQ(board->GetTile(1, 3), a1);  // passed the hole to the bottom
  EXPECT_EQ(board->GetTile(1, 1), nullptr);  // the hole stays empty
  EXPECT_EQ(board->GetTile(2, 0), a2);  // the chocolate below holds it
  EXPECT_EQ(board->GetTile(2, 1)->GetComponent<Chocolate>() != nullptr, true);
  engine.RunSeconds(1);
  EXPECT_EQ(a0->transform()->position(), board->tilePositions[6]);
}

// The bomb gem's warning jump while it falls one row, the jump begun before the fall or after it.
class BombJump : public Turn, public ::testing::WithParamInterface<bool> {};

TEST_P(BombJump, TheBombLandsOnItsCell) {
  const bool jumpFirst = GetParam();
  Load(AsciiLevel({"RRGRg", "BYBY_"}, "\"Blue\",\"Green\",\"Red\",\"Yellow\""));
  BombGem* bomb = PieceAt<BombGem>(4, 0);
  ASSERT_NE(bomb, nullptr);
  auto jump = [&] {
    bomb->_timerValue = 3;
    bomb->ActivateHelpersAnimations();  // one jump up and down
  };
  board->autoCombinationStep = 1;
  if (jumpFirst) jump();
  engine.RunSeconds(0.1);
  board->ApplyGravityInternal();
  engine.RunSeconds(0.1);
  if (!jumpFirst) jump();
  engine.RunSeconds(2);
  EXPECT_EQ(board->GetTile(4, 1), bomb->gameObject());
  const eng::Vec3 at = bomb->transform()->position();
  EXPECT_NEAR(at.x, board->tilePositions[9].x, 1e-5f);
  EXPECT_NEAR(at.y, board->tilePositions[9].y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Order, BombJump, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "JumpThenFall" : "FallThenJump"; });

TEST_F(Turn, CascadesFallQuickerDownToAQuarterSecond) {
  Load(AsciiLevel({"...", "..."}));
  auto config = std::make_shared<GameConfiguration>(std::move(const_cast<GameConfiguration&>(*board->gameConfig)));
  config->gravityFallSpeed = 0.4f;
  board->gameConfig = config;
  const float expected[] = {0.4f, 0.35f, 0.3f, 0.25f, 0.25f};
  for (int step = 1; step <= 5; ++step) {
    board->autoCombinationStep = step;
    EXPECT_FLOAT_EQ(board->getGravityFallSpeed(), expected[step - 1]) << step;
  }
}

// ---------------------------------------------------------------- the settle loop

TEST_F(Turn, TwoCollectablesStackedAtTheBottomGoInOnePass) {
  std::string json = AsciiLevel({"RBG", "YRB", "__G", "__B"}, "\"Blue\",\"Green\",\"Red\",\"Yellow\"");
  // Two cherries at the bottom of the first column.
  const std::string cherry = "{\"$type\":\"Quorvane.Game.Common.CollectableTile\",\"type\":\"Cherry\"}";
  const size_t tilesAt = json.find("\"tiles\":[") + 9;
  std::string cells = json.substr(tilesAt);
  size_t pos = 0;
  for (int i = 0; i < 6; ++i) pos = cells.find('}', pos) + 2;  // after the 6th cell
  cells.replace(pos, cells.find('}', pos) - pos + 1, cherry);
  pos = 0;
  for (int i = 0; i < 9; ++i) pos = cells.find('}', pos) + 2;
  cells.replace(pos, cells.find('}', pos) - pos + 1, cherry);
  json = json.substr(0, tilesAt) + cells;
  Load(json);
  ASSERT_NE(PieceAt<Collectable>(0, 2), nullptr);
  ASSERT_NE(PieceAt<Collectable>(0, 3), nullptr);
  board->ApplyGravityAsync(0).Forget();
  engine.RunFrames(2);
  // Both gone at the first quiet pass; the pieces above fall in the next one.
  ASSERT_TRUE(RunUntilStill());
  EXPECT_EQ(board->gameState.collectedCollectables.at(CollectableType::Cherry), 2);
}

// A mechanic that records its hooks; the first check-before-turn-end asks for one more pass.
struct Recorder : IGameMechanic, ICheckBeforeTurnEnd, ITurnEndUpdate {
  std::vector<std::string>* log;
  std::string tag;
  int recheckTimes;
  Recorder(std::vector<std::string>* l, std::string t, int recheck) : log(l), tag(std::move(t)), recheckTimes(recheck) {}
  bool IsIce() const override { return false; }
  bool IsObstacle() const override { return false; }
  bool IsComplexObstacle(const Tile*) const override { return false; }
  bool IsCurrentMechanic(const LevelTile*) const override { return false; }
  bool IsCurrentMechanic(const Tile*) const override { return false; }
  void Reset() override {}
  const char* name() const override { return "Recorder"; }
  eng::Task<bool> CheckBeforeTurnEnd(GameBoard*) override {
    log->push_back(tag + ".check");
    co_return recheckTimes-- > 0;
  }
  eng::Task<void> TurnEndUpdate(GameBoard*) override {
    log->push_back(tag + ".end");
    co_return;
  }
};

TEST_F(Turn, TurnHooksRunInListOrderOnlyWhenTheBoardIsStill) {
  std::vector<std::string> log;
  board->ReplaceMechanic(2, std::make_unique<Recorder>(&log, "a", 1));
  board->ReplaceMechanic(5, std::make_unique<Recorder>(&log, "b", 0));
  Load(AsciiLevel({"RBGY", "GYRB", "BRYG", "YYBY"}, "\"Blue\",\"Green\",\"Red\",\"Yellow\""));
  board->ApplyGravityAsync(0).Forget();
  ASSERT_TRUE(RunUntilStill());
  // a asks once for another pass: both are asked again before the turn ends, then the turn-end
  // hooks run once, in list order.
  EXPECT_EQ(log, (std::vector<std::string>{"a.check", "b.check", "a.check", "b.check", "a.end", "b.end"}));
  EXPECT_FALSE(board->flags.inputLocked);
  EXPECT_EQ(scene->endChecks, 1);
}

// A clockwise belt under the first three cells of the top row (the first red, blue and green).
std::string BeltLevel() {
  std::string json = AsciiLevel({"RBGY", "YRBG", "GYRB", "BBYB"}, "\"Blue\",\"Green\",\"Red\",\"Yellow\"");
  for (const char* type : {"RedCandy", "BlueCandy", "GreenCandy"}) {
    const std::string from = std::string("\"type\":\"") + type + "\"}";
    json.replace(json.find(from), from.size(), std::string("\"type\":\"") + type + "\",\"elementType\":\"TransporterClockwise\"}");
  }
  return json;
}

TEST_F(Turn, TheConveyorMovesOncePerTurnAndNotWithoutMoves) {
  Load(BeltLevel());
  ASSERT_EQ(static_cast<Transporter&>(*board->transporterController).Transporters.size(), 1u);
  eng::GameObject* first = board->GetTile(0, 0);
  board->ApplyGravityAsync(0).Forget();
  ASSERT_TRUE(RunUntilStill());
  EXPECT_EQ(board->GetTile(1, 0), first);  // one step along the loop, once in the turn
  EXPECT_EQ(first->GetComponent<Tile>()->x, 1);
  board->currentLimit = 0;
  board->ApplyGravityAsync(0).Forget();
  ASSERT_TRUE(RunUntilStill());
  EXPECT_EQ(board->GetTile(1, 0), first);  // no step without moves left
}

TEST_F(Turn, TheConveyorsClosingStepShrinksJumpsAndGrowsBackToFullSize) {
  Load(BeltLevel());
  // The loop's last cell (2, 0) does not touch its first (0, 0): that piece makes the closing step.
  eng::GameObject* last = board->GetTile(2, 0);
  eng::Transform* t = last->transform();
  const Tile* piece = last->GetComponent<Tile>();
  eng::Task<bool> step = board->transporterController->Step(board);
  engine.RunSeconds(0.06);  // shrinking where it stood
  EXPECT_EQ(t->position(), board->tilePositions[2]);
  EXPECT_LT(t->localScale().x, 1.f);
  EXPECT_GT(t->localScale().x, 0.f);
  // It jumps to the first cell only once it has shrunk to nothing, and grows back there.
  ASSERT_TRUE(engine.RunUntil([&] { return t->position() == board->tilePositions[0]; }, 30));
  EXPECT_LT(t->localScale().x, 0.1f);
  ASSERT_TRUE(engine.RunUntil([&] { return step.IsCompleted(); }, 60));
  EXPECT_TRUE(step.GetResult());
  EXPECT_EQ(t->localScale(), eng::Vec3::One());
  EXPECT_EQ(t->position(), board->tilePositions[0]);
  EXPECT_EQ(piece->x, 0);
  EXPECT_EQ(piece->y, 0);
}

TEST_F(Turn, AfterATurnWithoutAnyPossibleMoveTheLevelEndsAsOutOfMoves) {
  Load(AsciiLevel({"..."}));  // a single row of three can never hold a move
  board->currentLimit = 5;
  board->ApplyGravityAsync(0).Forget();
  ASSERT_TRUE(RunUntilStill(20000));
  EXPECT_TRUE(board->noMovesLeft());
  EXPECT_EQ(board->currentLimit, 0);
  EXPECT_GE(scene->endChecks, 1);
}

// ---------------------------------------------------------------- explosions

TEST_F(Turn, ASpecialCandyReachedByAComboIsCountedAndScoredOnce) {
  // Red appears only as the striped candy: no refill or re-roll can add a red piece.
  Load(AsciiLevel({"RBGY", "hGYB", "YBGY"}, "\"Blue\",\"Green\",\"Yellow\""));
  const int red = board->gameState.collectedCandies.at(CandyColor::Red);
  const int score = board->gameState.score;
  int expected = 0;
  for (int x = 0; x < 4; ++x) expected += board->TileScore(board->GetTile(x, 1));
  // A combo hands the striped candy over without naming it as a cause: its row goes, itself once.
  board->ExplodeTileNonRecursive(board->GetTile(0, 1));
  EXPECT_EQ(board->gameState.collectedCandies.at(CandyColor::Red), red + 1);
  EXPECT_EQ(board->gameState.score, score + expected);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(board->GetTile(x, 1), nullptr);
}

TEST_F(Turn, PoisonedIceCountsAsDestroyedOnlyWhenNoCellHasItLeft) {
  std::string json = AsciiLevel({"RBGY", "GYRB", "BRYG"}, "\"Blue\",\"Green\",\"Red\",\"Yellow\"");
  const size_t at = json.find("\"type\":\"RedCandy\"");  // the first cell
  json.insert(at, "\"elementType\":\"PoisonedIce\",");
  Load(json);
  // The piece on the ice goes, the ice stays: the goal is not met by an empty cell.
  GameBoard::ReturnToPool(board->GetTile(0, 0));
  board->SetTile(nullptr, 0, 0);
  board->UpdateGoalsAfterDestroy();
  board->autoCombinationStep = 1;
  board->ApplyGravityInternal();
  EXPECT_FALSE(board->gameState.destroyedAllPoisonedIce);
  board->LevelCell(0)->elementType = ElementType::None;  // the ice breaks
  board->UpdateGoalsAfterDestroy();
  EXPECT_TRUE(board->gameState.destroyedAllPoisonedIce);
}

TEST_F(Turn, ARemovedPieceDoesNotFireItsAreaAgainOverTheNewPieceInItsCell) {
  Load(AsciiLevel({"RRGR", "BOYP", "YPBO"}, "\"Blue\",\"Green\",\"Red\",\"Yellow\",\"Orange\",\"Purple\""));
  eng::GameObject* candy = board->GetTile(0, 0);
  board->ExplodeTile(candy, false);
  eng::GameObject* bomb = board->CreateColorBomb(0, 0);
  const int score = board->gameState.score;
  board->ExplodeTile(candy, false);  // already gone: nothing happens
  EXPECT_EQ(board->GetTile(0, 0), bomb);
  EXPECT_EQ(board->gameState.score, score);
}

}  // namespace
