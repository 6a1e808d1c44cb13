/*
 * Checks how level JSON turns into a Level record, and which texts are refused. Some tests parse
 * text straight through FromJson. Others put it into the engine's resources under the name from
 * Level::ResourceName and call Level::Read or Level::Load, which add checks that parsing alone
 * does not make. Read compares the id, the size and the colours with what the level needs, and
 * Load also refuses a board that can hold no move. The helpers paste raw JSON fragments together,
 * so the expected messages depend on the exact text and cell order built here.
 */
#include "board/model/Level.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"

namespace {

// The reader matches the whole "$type" string, prefix included: a bare "CandyTile" is one of the
// rejected cases further down.
constexpr const char* kCell = "Quorvane.Game.Common.";

// Builds one cell as JSON text. The fields are raw members without braces, and nothing is escaped:
// kind CandyTile with "type": 7 gives {"$type": "Quorvane.Game.Common.CandyTile", "type": 7}.
std::string Cell(const std::string& kind, const std::string& fields = "") {
  std::string text = std::string(R"({"$type": ")") + kCell + kind + "\"";
  // The comma goes in only when fields follow, because JSON allows no trailing comma.
  if (!fields.empty()) text += ", " + fields;
  return text + "}";
}

// A level of one row holding the given cells.
std::string RowLevel(int id, const std::vector<std::string>& cells, const std::string& more = "") {
  // The width is taken from the number of cells and the height is 1, so tiles agrees with width x
  // height. Because the scores 1, 2, 3 ascend, the star thresholds give nothing to log.
  std::string text = R"({"id": )" + std::to_string(id) + R"(, "width": )" + std::to_string(cells.size()) +
                     R"(, "height": 1, "availableColors": ["Red", "Blue"], "score1": 1, "score2": 2, "score3": 3, "tiles": [)";
  // Cells are pasted in as they are, so a plain "null" is as good an entry as an object.
  for (std::size_t i = 0; i < cells.size(); ++i) text += (i ? ", " : "") + cells[i];
  return text + "]" + (more.empty() ? "" : ", " + more) + "}";
}

// gtest builds a new fixture for each test, so the engine is made and torn down around each one.
// Level::Read takes no engine argument but finds the texts set through this member, so the engine
// has to be alive during the call.
class LevelTest : public ::testing::Test {
 protected:
  // The message of the error that reading "Levels/<number>" from this text throws.
  std::string LoadError(int number, const std::string& text) {
    engine.resources().SetText(Level::ResourceName(number), text);
    // The capture must exist before Read runs, since the error is logged on the way to the throw.
    eng::log::LogCapture log;
    try {
      Level::Read(number);
    } catch (const eng::json::Error& e) {
      // One failure is reported twice with the same wording, in the log and in the exception.
      // Callers of this helper therefore check both with a single string.
      EXPECT_TRUE(log.Contains(e.what())) << "the failure is logged: " << e.what();
      return e.what();
    }
    // When a bad text loads after all, this string fails the caller's comparison and shows what
    // happened.
    return "(no error)";
  }
  eng::Engine engine;
};

// One cell's text and what the cell read from it must report.
struct CellCase {
  std::string json;
  LevelTileKind kind;
  ElementType element;
  int type;  // the kind's `type` field as a number; -1 for the kinds without one
};

// The kinds hold different enum types in their type fields, so the value is cast to int to fit one
// table column. As gives null for a cell of another kind, so a special candy falls through the
// CandyTile line to its own.
int TypeOf(const LevelTile& cell) {
  if (auto* c = cell.As<CandyTile>()) return static_cast<int>(c->type);
  if (auto* c = cell.As<SpecialCandyTile>()) return static_cast<int>(c->type);
  if (auto* c = cell.As<SpecialBlockTile>()) return static_cast<int>(c->type);
  if (auto* c = cell.As<CollectableTile>()) return static_cast<int>(c->type);
  if (auto* c = cell.As<BombGemTile>()) return static_cast<int>(c->type);
  if (auto* c = cell.As<ScarabTile>()) return static_cast<int>(c->type);
  return -1;
}

TEST_F(LevelTest, EveryCellKindReadsWithItsElementAndType) {
  // The integers pin the enum's numeric values, so moving an enumerator breaks a row here. A type
  // can be given by name or by number, as in the row with 7, and one left out reads as 0.
  const std::vector<CellCase> cases = {
      {Cell("LevelTile", R"("elementType": "Ice")"), LevelTileKind::LevelTile, ElementType::Ice, -1},
      {R"({"elementType": "Honey"})", LevelTileKind::LevelTile, ElementType::Honey, -1},  // no "$type"
      {"{}", LevelTileKind::LevelTile, ElementType::None, -1},
      {Cell("CandyTile", R"("elementType": "Syrup1", "type": "RandomCandy")"), LevelTileKind::CandyTile,
       ElementType::Syrup1, 6},
      {Cell("CandyTile"), LevelTileKind::CandyTile, ElementType::None, 0},  // type defaults to BlueCandy
      {Cell("SpecialCandyTile", R"("type": "GreenCandyWrapped")"), LevelTileKind::SpecialCandyTile,
       ElementType::None, 13},
      {Cell("SpecialCandyTile", R"("type": 7)"), LevelTileKind::SpecialCandyTile, ElementType::None, 7},
      {Cell("SpecialCandyTile", R"("type": "ColorBomb")"), LevelTileKind::SpecialCandyTile, ElementType::None, 18},
      {Cell("SpecialBlockTile", R"("elementType": "Ice2", "type": "MultilayerBlock8")"),
       LevelTileKind::SpecialBlockTile, ElementType::Ice2, 63},
      {Cell("CollectableTile", R"("type": "SwitchableDropActive")"), LevelTileKind::CollectableTile,
       ElementType::None, 25},
      {Cell("HoleTile"), LevelTileKind::HoleTile, ElementType::None, -1},
      {Cell("EmptyTile", R"("elementType": "TransporterClockwise")"), LevelTileKind::EmptyTile,
       ElementType::TransporterClockwise, -1},
      {Cell("BombGemTile", R"("type": "RandomCandy")"), LevelTileKind::BombGemTile, ElementType::None, 6},
      {Cell("ScarabTile", R"("elementType": "Overlayer2", "type": "YellowCandy")"), LevelTileKind::ScarabTile,
       ElementType::Overlayer2, 5},
  };
  std::vector<std::string> cells;
  for (const auto& c : cases) cells.push_back(c.json);
  // Added after the table's rows, so the null lands at index cases.size() and the earlier indexes
  // still match their cases.
  cells.push_back("null");
  const Level level = eng::json::FromJson<Level>(RowLevel(1, cells), "Levels/1");

  // An ASSERT, because the loop below indexes tiles by case number and would run past the end of a
  // shorter list.
  ASSERT_EQ(level.tiles.size(), cases.size() + 1);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].json);
    const LevelTile* cell = level.tiles[i].get();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->kind(), cases[i].kind);
    EXPECT_EQ(cell->elementType, cases[i].element);
    EXPECT_EQ(TypeOf(*cell), cases[i].type);
    // Asking for the base type succeeds whatever the kind, while the two As checks below must
    // succeed for their own kind only.
    EXPECT_TRUE(cell->Is<LevelTile>());
    EXPECT_EQ(cell->As<CandyTile>() != nullptr, cases[i].kind == LevelTileKind::CandyTile);
    EXPECT_EQ(cell->As<HoleTile>() != nullptr, cases[i].kind == LevelTileKind::HoleTile);
  }
  EXPECT_EQ(level.tiles.back(), nullptr) << "a JSON null cell is a null entry";
}

TEST_F(LevelTest, EveryLevelFieldIsReadByName) {
  // Besides the known fields, the text holds an unknown last key, which must be passed over
  // without an error. Two of its lists are shorter than the arrays they fill.
  const Level level = eng::json::FromJson<Level>(R"({
      "id": 12, "width": 2, "height": 1, "tiles": [null, {}],
      "limitType": "Time", "limit": 90,
      "goals": [{"$type": "Quorvane.Game.Common.ReachScoreGoal", "score": 5000}],
      "availableColors": ["Red", "Yellow", "Red"],
      "multicolorBoxColors": ["Green", "Purple"],
      "score1": 100, "score2": 200, "score3": 300,
      "awardSpecialCandies": true, "awardedSpecialCandyType": "Wrapped",
      "collectableChance": 10, "honeycombFilledShare": 35, "bombGemChance": 5, "maxScarabsCount": 3,
      "availableBoosters": {"Bomb": true, "Cross": false},
      "dropGemsWithCrystals": true, "dropGemsColor": "Orange",
      "dropMultilayerCollectable": true, "dropNewMultilayerCollectable": true, "stopDropCherryCollectable": true,
      "unbreakable4x4Count": [1, 2, 3],
      "colorGeneratorCandyColor": "Yellow",
      "someFutureKey": 1})",
                                                 "Levels/12");
  EXPECT_EQ(level.id, 12);
  EXPECT_EQ(level.limitType, LimitType::Time);
  EXPECT_EQ(level.limit, 90);
  ASSERT_EQ(level.goals.size(), 1u);
  ASSERT_NE(level.goals[0]->As<ReachScoreGoal>(), nullptr);
  EXPECT_EQ(level.goals[0]->As<ReachScoreGoal>()->score, 5000);
  // The repeated Red stays, in file order: the list is not reduced to distinct colours.
  EXPECT_EQ(level.availableColors, (std::vector<CandyColor>{CandyColor::Red, CandyColor::Yellow, CandyColor::Red}));
  // The file gives two of the four colours, so slots 2 and 3 keep their default, Blue.
  EXPECT_EQ(level.multicolorBoxColors,
            (std::array<CandyColor, 4>{CandyColor::Green, CandyColor::Purple, CandyColor::Blue, CandyColor::Blue}));
  EXPECT_EQ(level.score1, 100);
  EXPECT_EQ(level.score2, 200);
  EXPECT_EQ(level.score3, 300);
  EXPECT_TRUE(level.awardSpecialCandies);
  EXPECT_EQ(level.awardedSpecialCandyType, AwardedSpecialCandyType::Wrapped);
  EXPECT_EQ(level.collectableChance, 10);
  EXPECT_EQ(level.honeycombFilledShare, 35);
  EXPECT_EQ(level.bombGemChance, 5);
  EXPECT_EQ(level.maxScarabsCount, 3);
  // A booster set to false is kept as an entry and is not dropped from the map.
  EXPECT_EQ(level.availableBoosters, (std::map<BoosterType, bool>{{BoosterType::Bomb, true}, {BoosterType::Cross, false}}));
  EXPECT_TRUE(level.dropGemsWithCrystals);
  EXPECT_EQ(level.dropGemsColor, CandyColor::Orange);
  EXPECT_TRUE(level.dropMultilayerCollectable);
  EXPECT_TRUE(level.dropNewMultilayerCollectable);
  EXPECT_TRUE(level.stopDropCherryCollectable);
  // Three numbers fill the first three of six slots and the others stay 0.
  EXPECT_EQ(level.unbreakable4x4Count, (std::array<int, 6>{1, 2, 3, 0, 0, 0}));
  EXPECT_EQ(level.colorGeneratorCandyColor, CandyColor::Yellow);

  // What the writer makes of it reads back to the same record.
  const std::string written = eng::json::ToJson(level);
  // The check is on text: the record is written, read back and written again, and the two strings
  // must match.
  EXPECT_EQ(eng::json::ToJson(eng::json::FromJson<Level>(written)), written);
}

TEST_F(LevelTest, AMinimalFileKeepsEveryDefault) {
  // This goes through Read, so it also shows that these five fields are enough to pass the file
  // checks.
  engine.resources().SetText("Levels/3", R"({"id": 3, "width": 1, "height": 1, "tiles": [null],
                                             "availableColors": ["Red"]})");
  const Level level = Level::Read(3);
  EXPECT_EQ(level.multicolorBoxColors, (std::array<CandyColor, 4>{CandyColor::Blue, CandyColor::Blue,
                                                                  CandyColor::Blue, CandyColor::Blue}));
  EXPECT_EQ(level.unbreakable4x4Count, (std::array<int, 6>{0, 0, 0, 0, 0, 0}));

  // A default-built Level with just the file's fields filled in. Since both records must write the
  // same JSON, the checks on expected below also speak for the level that was read.
  Level expected;
  expected.id = 3;
  expected.width = 1;
  expected.height = 1;
  expected.tiles.push_back(nullptr);
  expected.availableColors = {CandyColor::Red};
  EXPECT_EQ(eng::json::ToJson(level), eng::json::ToJson(expected));
  EXPECT_EQ(expected.limitType, LimitType::Moves);
  EXPECT_EQ(expected.awardedSpecialCandyType, AwardedSpecialCandyType::Striped);
  EXPECT_FALSE(expected.awardSpecialCandies);
  EXPECT_EQ(expected.dropGemsColor, CandyColor::Blue);
  EXPECT_EQ(expected.colorGeneratorCandyColor, CandyColor::Blue);
  EXPECT_TRUE(expected.goals.empty());
  EXPECT_TRUE(expected.availableBoosters.empty());
}

TEST_F(LevelTest, TheResourceIsLevelsAndTheNumberInDecimal) {
  EXPECT_EQ(Level::ResourceName(7), "Levels/7");
  EXPECT_EQ(Level::ResourceName(120), "Levels/120");
  // Numbers far past the shipped levels.
  engine.resources().SetText("Levels/90010", RowLevel(90010, {"{}"}));
  EXPECT_TRUE(Level::Exists(90010));
  EXPECT_FALSE(Level::Exists(90011));
  EXPECT_EQ(Level::Read(90010).id, 90010);
}

TEST_F(LevelTest, BadFilesAreRejectedWithAMessageNamingTheLevelAndTheField) {
  struct Case {
    std::string text;
    std::string error;
  };
  // A fragment without braces that each case completes. At 2 x 2 it needs four cells, so cases
  // that test something else carry four.
  const std::string good = R"("id": 7, "width": 2, "height": 2, "availableColors": ["Red"])";
  // A zero width has its own check because the cell count would not catch it: 0 x 2 is 0, which
  // matches the empty tiles. A missing id reads as 0 and so fails as a mismatch. A goal must name
  // its "$type", whereas a cell without one is a plain LevelTile.
  const std::vector<Case> cases = {
      {"{" + good + R"(, "tiles": [{}, {}, {}]})", "Levels/7: tiles holds 3 cells, width x height is 4"},
      {"{" + good + R"(, "tiles": [{}, {}, {}, {}, {}]})", "Levels/7: tiles holds 5 cells, width x height is 4"},
      {"{" + good + "}", "Levels/7: tiles holds 0 cells, width x height is 4"},
      {R"({"id": 7, "width": 0, "height": 2, "tiles": [], "availableColors": ["Red"]})",
       "Levels/7: width: must be positive, got 0"},
      {R"({"id": 7, "width": 2, "height": -1, "tiles": [], "availableColors": ["Red"]})",
       "Levels/7: height: must be positive, got -1"},
      {R"({"id": 7, "width": 1, "height": 1, "tiles": [{}], "availableColors": []})",
       "Levels/7: availableColors: needs at least one colour for new candies"},
      {"{" + good + R"(, "tiles": [{}, {"$type": "Quorvane.Game.Common.LavaTile"}, {}, {}]})",
       "Levels/7: tiles[1].$type: unknown LevelTile type 'Quorvane.Game.Common.LavaTile'"},
      {"{" + good + R"(, "tiles": [{}, {}, {}, {"$type": "CandyTile"}]})",
       "Levels/7: tiles[3].$type: unknown LevelTile type 'CandyTile'"},
      {"{" + good + R"(, "tiles": [{"elementType": "Lava"}, {}, {}, {}]})",
       "Levels/7: tiles[0].elementType: unknown ElementType 'Lava'"},
      {"{" + good + R"(, "tiles": [{}, {}, {}, {"$type": "Quorvane.Game.Common.CandyTile", "type": "PinkCandy"}]})",
       "Levels/7: tiles[3].type: unknown CandyType 'PinkCandy'"},
      {"{" + good + R"(, "tiles": [{}, {}, {}, {}], "limitType": "Turns"})",
       "Levels/7: limitType: unknown LimitType 'Turns'"},
      {"{" + good + R"(, "tiles": [{}, {}, {}, {}], "goals": [{"$type": "Quorvane.Game.Common.WinGoal"}]})",
       "Levels/7: goals[0].$type: unknown Goal type 'Quorvane.Game.Common.WinGoal'"},
      {"{" + good + R"(, "tiles": [{}, {}, {}, {}], "goals": [{"score": 10}]})",
       "Levels/7: goals[0]: missing \"$type\" of a Goal"},
      {"{" + good + R"(, "tiles": [{}, {}, {}, {}], "goals": [null]})", "Levels/7: goals[0]: expected a Goal, got null"},
      {"{" + good + R"(, "tiles": [{}, {}, {}, {}], "multicolorBoxColors": ["Red", "Red", "Red", "Red", "Red"]})",
       "Levels/7: multicolorBoxColors: expected at most 4 items, got 5"},
      {R"({"id": 3, "width": 1, "height": 1, "tiles": [{}], "availableColors": ["Red"]})",
       "Levels/7: id: is 3, the file is level 7"},
      {R"({"width": 1, "height": 1, "tiles": [{}], "availableColors": ["Red"]})",
       "Levels/7: id: is 0, the file is level 7"},
  };
  for (const auto& c : cases) EXPECT_EQ(LoadError(7, c.text), c.error) << c.text;

  // LoadError would store a text under the number first, so the missing resource is tested
  // directly, with a number that has none.
  eng::log::LogCapture log;
  EXPECT_THROW(Level::Load(90099), eng::json::Error);
  EXPECT_TRUE(log.Contains("Levels/90099: resource not found"));
}

// The game plays a level only when its starting pieces can make a move, whatever colours they get.
TEST_F(LevelTest, ABoardCanHoldAMoveWhenOneSwapCanLineUpThreeOrSpecialPiecesMeet) {
  // '.' a random candy, '#' a hole, '_' an empty cell, 'x' a block, 'c' a cherry, '*' a colour
  // bomb, 'h' a striped candy.
  const std::map<char, std::string> kinds = {
      {'.', Cell("CandyTile", R"("type": "RandomCandy")")}, {'#', Cell("HoleTile")}, {'_', Cell("EmptyTile")},
      {'x', Cell("SpecialBlockTile", R"("type": "Chocolate")")}, {'c', Cell("CollectableTile", R"("type": "Cherry")")},
      {'*', Cell("SpecialCandyTile", R"("type": "ColorBomb")")},
      {'h', Cell("SpecialCandyTile", R"("type": "RedCandyHorizontalStriped")")}};
  // Rows within a case must be equally long, because the width comes from the first row and the
  // cell count has to equal width x height.
  const struct {
    std::vector<std::string> rows;
    bool playable;
  } cases[] = {
      {{"...."}, true},                   // the fourth swaps into the end of the three
      {{"..."}, false},                   // three in a row and nothing to swap in
      {{"...", "#.#"}, true},             // one below the middle swaps up
      {{"..", ".."}, false},              // no line of three fits
      {{"..x."}, false},                  // a block neither lines up nor moves
      {{"..c."}, true},                   // a cherry moves out of the way of the candy
      {{"c.c", "c.c"}, false},            // cherries never line up
      {{"*."}, true},                     // a colour bomb swaps with any piece
      {{"h#", "h_"}, true},               // two special pieces side by side
      {{"._.", "_._", "._."}, false},     // empty cells fill only after a move
  };
  // Raised before use, so the first case is level 501 and each case has a resource of its own.
  int number = 500;
  for (const auto& c : cases) {
    std::string cells, label;
    for (const auto& row : c.rows) {
      label += row + " ";
      // Rows are joined from top to bottom, the order in which Level indexes its cells. The comma
      // test looks at the whole string, so it also separates the last cell of one row from the
      // first of the next.
      for (char ch : row) cells += (cells.empty() ? "" : ", ") + kinds.at(ch);
    }
    SCOPED_TRACE(label);
    ++number;
    engine.resources().SetText(
        Level::ResourceName(number),
        R"({"id": )" + std::to_string(number) + R"(, "width": )" + std::to_string(c.rows[0].size()) +
            R"(, "height": )" + std::to_string(c.rows.size()) +
            R"(, "limit": 5, "availableColors": ["Red", "Blue", "Green"], "score3": 3, "tiles": [)" + cells +
            R"(], "goals": [{"$type": "Quorvane.Game.Common.ReachScoreGoal", "score": 100}]})");
    // A new capture for each case, so a message from an earlier board cannot satisfy the check.
    eng::log::LogCapture log;
    if (c.playable) {
      EXPECT_NO_THROW(Level::Load(number, 9));
    } else {
      EXPECT_THROW(Level::Load(number, 9), eng::json::Error);
      EXPECT_TRUE(log.Contains("tiles: the board can never hold a move"));
    }
  }
}

TEST_F(LevelTest, ThresholdsThatCannotFillTheStarBarAreLoggedButLoad) {
  // Ends in a comma so that the thresholds can follow. The three texts share one resource name,
  // each replacing the one before.
  const std::string base = R"({"id": 4, "width": 1, "height": 1, "tiles": [{}], "availableColors": ["Red"], )";
  eng::log::LogCapture log;
  engine.resources().SetText("Levels/4", base + R"("score1": 10, "score2": 20, "score3": 0})");
  EXPECT_NO_THROW(Level::Read(4));
  // The values 10, 20, 0 do not ascend either, but the message looked for is the one about the
  // zero.
  EXPECT_TRUE(log.Contains("Levels/4: score3 is 0"));
  engine.resources().SetText("Levels/4", base + R"("score1": 30, "score2": 20, "score3": 40})");
  EXPECT_NO_THROW(Level::Read(4));
  EXPECT_TRUE(log.Contains("Levels/4: the star thresholds 30, 20, 40 do not ascend"));
  // The capture still holds the two earlier messages, and the last check needs an empty log.
  log.Clear();
  engine.resources().SetText("Levels/4", base + R"("score1": 10, "score2": 20, "score3": 40})");
  EXPECT_NO_THROW(Level::Read(4));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(LevelTest, CellsAreAddressedRowByRowFromTheTop) {
  // 3 columns, 2 rows: index x + y * 3.
  const Level level = eng::json::FromJson<Level>(R"({"width": 3, "height": 2, "tiles": [
      {"elementType": "Honey"}, {"elementType": "Ice"}, {"elementType": "Syrup1"},
      {"elementType": "Syrup2"}, null, {"elementType": "Ice2"}]})");
  EXPECT_EQ(level.Cell(0, 0)->elementType, ElementType::Honey);
  EXPECT_EQ(level.Cell(2, 0)->elementType, ElementType::Syrup1);
  EXPECT_EQ(level.Cell(0, 1)->elementType, ElementType::Syrup2);
  EXPECT_EQ(level.Cell(2, 1)->elementType, ElementType::Ice2);
  EXPECT_EQ(level.Cell(1, 1), nullptr);
  // Both calls must give the same cell object, as 2 + 1 * 3 is 5.
  EXPECT_EQ(level.CellAt(5), level.Cell(2, 1));
  // Each coordinate needs its own range check: (3, 0) works out to index 3, which is a real cell,
  // the one at (0, 1). Null is also the answer for an empty cell, so a caller cannot tell the two
  // apart.
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, 2}, {0, -1}}) EXPECT_EQ(level.Cell(x, y), nullptr) << x << "," << y;
  EXPECT_EQ(level.CellAt(6), nullptr);
  EXPECT_EQ(level.CellAt(-1), nullptr);
}

// A cell copied through a base reference would keep the other kind's tag on a bare cell.
static_assert(!std::is_copy_constructible_v<LevelTile> && !std::is_copy_assignable_v<LevelTile>);
// A concrete kind must stay copyable as a whole. A protected copy constructor in the base
// satisfies both this and the assertion above.
static_assert(std::is_copy_constructible_v<CandyTile>);

}  // namespace
