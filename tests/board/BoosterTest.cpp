// Boosters: the four tap boosters' blasts on small literal boards, the taps they refuse, the
// switch booster's exchange, spending (stored count, use count, analytics, badge) and the booster
// button's tap rule. Input is injected at the cells' screen points and routed as the in-level scene
// routes it.

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/api/AnalyticsApi.h"
#include "board/popups/BoardPopups.h"
#include "board/hud/BuyBoosterButton.h"
#include "board/scene/GameScene.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ObjectPool.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"
#include "mechanics/GameMechanicBase.h"
#include "board/turn/MechanicHelpers.h"
#include "TestSupport.h"

namespace {

using test::AsciiLevel;
using Rows = std::vector<std::string>;

// Expected scores are built from these: a bomb that takes eight candies and a chocolate must score
// 8 * 60 + 100 = 580.
constexpr int kCandy = 60, kSpecial = 120, kBlock = 100;

// The end-of-turn check completes at once and decides nothing, so a test can run on until the
// board is still without the level being won or lost.
class QuietScene : public GameScene {
 public:
  eng::Task<void> CheckEndGame(int) override { co_return; }
};

struct Spent {
  SinkResourceType item;
  int amount;
  std::string context;
};

// Keeps the spending events and drops the others, so the size of spent is the number of charges
// made during a test.
class RecordingAnalytics final : public IAnalytics {
 public:
  std::vector<Spent> spent;
  void LevelStart() override {}
  void IncLevelAttempts() override {}
  void LevelPassed(int, int, const std::map<BoosterType, int>&) override {}
  void LevelFailed(const std::map<BoosterType, int>&) override {}
  void StarsLeagueNonThreeStarsLevelScore(int) override {}
  void ItemSpent(SinkResourceType item, int amount, const std::string& context) override {
    spent.push_back({item, amount, context});
  }
  void SendBackToMenu(const std::string&) override {}
};

// Chocolate taken in one hit, counted and scored by the mechanic (the real one is not built yet).
class OneHitChocolate final : public GameMechanicBase, public ISpecialBlockGameMechanic {
 public:
  OneHitChocolate() : GameMechanicBase("OneHitChocolate", MechanicClaims::Blocks({SpecialBlockType::Chocolate})) {}
  void DestroyBlock(Tile* tile, int idx, GameBoard* board, eng::GameObject*, bool) override {
    // The cast relies on the claim made in the constructor: the mechanic claims chocolate, which
    // is a SpecialBlock. The hit is applied while the block is still in its cell, and then the
    // cell is emptied.
    ApplyBlockHit(board, static_cast<SpecialBlock*>(tile));
    board->cells.Take(idx);
  }
};

// A mechanic that keeps boosters off its chocolate.
class ProtectedChocolate final : public GameMechanicBase,
                                 public ISpecialBlockGameMechanic,
                                 public IBoosterAlteredGameMechanic {
 public:
  ProtectedChocolate()
      : GameMechanicBase("ProtectedChocolate", MechanicClaims::Blocks({SpecialBlockType::Chocolate})) {}
  // Destroying does nothing here, so an unchanged grid alone would not prove a refusal. The
  // refusal test therefore also checks booster mode, the stored count and the analytics.
  void DestroyBlock(Tile*, int, GameBoard*, eng::GameObject*, bool) override {}
  bool IsBoosterDisabledForTile(const Tile*) const override { return true; }
};

// Copies out of the pool are all copies made less those waiting in it: 5 made with 2 waiting gives
// 3 in use. A null pool counts as none.
int InUse(ObjectPool* pool) { return pool ? pool->CopyCount() - static_cast<int>(pool->instances.size()) : 0; }

int Count(BoosterType t) { return StoredKeys::Boosters(t); }
void SetCount(BoosterType t, int n) { StoredKeys::SetBoosters(t, n); }

class Boosters : public test::BoardFixture {
 protected:
  Boosters() {
    // An in-memory store keeps the booster counts of one test from reaching the next and leaves no
    // file behind.
    eng::Prefs().Open(":memory:");
    TranslatedText::ForceLanguage(TranslatedText::Language::English);
    // The held boosters are the game manager's counts.
    eng::GameObject::Create("GameManager")->AddComponent<ZiraziRoravManager>();
    IAnalytics::Register(&analytics);
    canvas = ui::Canvas("GameUICanvas");
    scene = eng::GameObject::Create("Scene")->AddComponent<QuietScene>();
    scene->canvas = canvas;
    engine.Frame();
    scene->gameBoard = board;
    board->gameScene = scene;
    // One button serves all the tests; Arm changes its type, so Lollipop is just the starting
    // value.
    button = BuyBoosterButton::Create(canvas, BoosterType::Lollipop, scene);
  }
  // The recorder is a member and dies right after this body, so it has to be unregistered here or
  // the registry would keep a dangling pointer. The forced language is global too and is released
  // for later tests.
  ~Boosters() override {
    IAnalytics::Unregister(&analytics);
    TranslatedText::ForceLanguage(std::nullopt);
  }

  // The call is qualified because this overload hides the base class's Load.
  void Load(const Rows& rows) { test::BoardFixture::Load(AsciiLevel(rows)); }

  // Taps the button of a booster held three times.
  void Arm(BoosterType type, int held = 3) {
    // Type and stored count are set before the press because the press decides from them: with a
    // count of 0 it opens the buy popup instead of arming. The handler is called directly, so
    // nothing drawn over the button can block it.
    button->boosterType = type;
    SetCount(type, held);
    button->OnButtonPressed();
  }

  // One frame of the in-level scene's routing.
  void Route() {
    // The mode is read afresh each frame, so once a booster is spent or cancelled the next frame
    // goes back to ordinary input. The current button is read only while the mode is on.
    if (!scene->BoosterMode())
      board->HandleInput();
    else if (scene->currentBoosterButton->boosterType == BoosterType::Switch)
      board->HandleSwitchBoosterInput();
    else
      board->HandleBoosterInput(scene->currentBoosterButton->boosterType);
  }
  void Frame() {
    // The engine's frame comes first so that injected input has been taken up by the time the
    // board's handlers look at it.
    engine.Frame();
    Route();
  }
  void RunRouted(double seconds) {
    // Steps one fixed step at a time, so 0.3 seconds at a step of 0.02 would be about 15 frames.
    // The engine's own RunSeconds would advance time without calling Route, and the board would
    // see no input.
    for (double t = 0; t < seconds; t += engine.options().fixedStep) Frame();
  }

  // A press and release on a cell in one frame; the blast is on the board when this returns.
  void Tap(int x, int y) { TapAt(CellScreen(x, y)); }
  // Takes a screen point rather than a cell so that a test can also tap beside the board.
  void TapAt(eng::Vec2 screen) {
    engine.System<eng::Input>().InjectClick(screen);
    Frame();
  }
  // Press on one cell, move onto another, release: one frame each.
  void DragRouted(int x1, int y1, int x2, int y2) {
    // Press, move and release each get their own frame so the handler sees them as separate
    // states. A valid switch has begun but is still moving when this returns, which is why callers
    // run a further 0.3 seconds before looking at the cells.
    auto& input = engine.System<eng::Input>();
    input.InjectPointerDown(CellScreen(x1, y1));
    Frame();
    input.InjectPointerMove(CellScreen(x2, y2));
    Frame();
    input.InjectPointerUp(CellScreen(x2, y2));
    Frame();
  }

  RecordingAnalytics analytics;
  eng::GameObject* canvas = nullptr;
  QuietScene* scene = nullptr;
  BuyBoosterButton* button = nullptr;
};

// Rows run from the top and x counts along the string, so (2, 2) is the G in "BYGYB". No three
// equal letters stand in a line, so nothing matches before the booster is used.
const Rows kPlain = {"BGBGY",
                     "GBYBG",
                     "BYGYB",
                     "YGBGY",
                     "GBYBG"};

// ---------------------------------------------------------------- tap boosters

struct BlastCase {
  const char* name;
  BoosterType booster;
  Rows rows;
  int x, y;
  Rows after;  // the board right after the tap, before anything falls
  int score;
  // A pointer to member lets the static case table name a pool before any fixture, and so any
  // FxPool, exists.
  eng::Ref<ObjectPool> FxPool::*effect;  // an effect of the booster's own, or null
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failures instead
// of its raw bytes.
void PrintTo(const BlastCase& c, std::ostream* os) { *os << c.name; }

class Blast : public Boosters, public ::testing::WithParamInterface<BlastCase> {};

// The grid and score are checked right after the tap's single frame. Later falls and refills would
// fill the gaps and could add score from new matches.
TEST_P(Blast, DestroysItsCellsOnceSpendsOneAndCostsNoMove) {
  const BlastCase& c = GetParam();
  board->ReplaceMechanic(19, std::make_unique<OneHitChocolate>());
  Load(c.rows);
  const int moves = board->currentLimit;
  Arm(c.booster);
  ASSERT_TRUE(scene->BoosterMode());
  Tap(c.x, c.y);
  EXPECT_EQ(Grid(), c.after);
  EXPECT_EQ(board->gameState.score, c.score);
  if (c.effect) {
    // At least one, because a blast may show a copy of its effect on several cells.
    EXPECT_GE(InUse((fxPool->*c.effect).get()), 1);
  }
  EXPECT_FALSE(scene->BoosterMode());
  EXPECT_EQ(board->selectedTile, nullptr);
  EXPECT_EQ(Count(c.booster), 2);
  EXPECT_EQ(board->boosterUsing[c.booster], 1);
  ASSERT_EQ(analytics.spent.size(), 1u);
  // The two values belong to different enums, so they are compared by name. This also keeps the
  // names of the two enums in step.
  EXPECT_EQ(eng::NameOf(analytics.spent[0].item), eng::NameOf(c.booster));
  EXPECT_EQ(analytics.spent[0].amount, 1);
  EXPECT_EQ(analytics.spent[0].context, "DuringGameplay");
  // Arm stored 3, so after one use the stored count and the badge must both read 2.
  EXPECT_EQ(button->amountText->text(), "2");
  // The board settles by itself, and no move was spent.
  ASSERT_TRUE(RunUntilStill());
  EXPECT_EQ(board->currentLimit, moves);
  for (const std::string& row : Grid()) EXPECT_EQ(row.find('_'), std::string::npos) << row;
}

// The scores follow from the cells inside the board. A 3x3 bomb at (0, 0) reaches 2 * 2 = 4
// candies, 240 points, and at the top edge 3 * 2 = 6, 360 points. The cross covers 5 + 5 - 1 = 9
// cells, 540 points. The colour bomb replaces the striped candy, whose row still goes: four
// candies and one special, 240 + 120 = 360.
INSTANTIATE_TEST_SUITE_P(
    Boosters, Blast,
    ::testing::Values(
        BlastCase{"lollipop", BoosterType::Lollipop, kPlain, 2, 2,
                  {"BGBGY", "GBYBG", "BY_YB", "YGBGY", "GBYBG"}, kCandy, &FxPool::lollipopActivationExplosion},
        BlastCase{"bomb in a corner", BoosterType::Bomb, kPlain, 0, 0,
                  {"__BGY", "__YBG", "BYGYB", "YGBGY", "GBYBG"}, 4 * kCandy, &FxPool::wrappedCandyExplosion},
        BlastCase{"bomb at an edge", BoosterType::Bomb, kPlain, 2, 0,
                  {"B___Y", "G___G", "BYGYB", "YGBGY", "GBYBG"}, 6 * kCandy, &FxPool::wrappedCandyExplosion},
        BlastCase{"cross", BoosterType::Cross, kPlain, 1, 2,
                  {"B_BGY", "G_YBG", "_____", "Y_BGY", "G_YBG"}, 9 * kCandy, &FxPool::verticalProjectileExplosion},
        BlastCase{"colour bomb on a striped candy", BoosterType::ColorBomb,
                  {"BGBGY", "GhYBG", "BYGYB", "YGBGY", "GBYBG"}, 1, 1,
                  {"BGBGY", "_*___", "BYGYB", "YGBGY", "GBYBG"}, 4 * kCandy + kSpecial, nullptr},
        // A block is scored by its own hit, once.
        BlastCase{"lollipop on a chocolate", BoosterType::Lollipop,
                  {"BGBGY", "GBYBG", "BYxYB", "YGBGY", "GBYBG"}, 2, 2,
                  {"BGBGY", "GBYBG", "BY_YB", "YGBGY", "GBYBG"}, kBlock, nullptr},
        BlastCase{"bomb over a chocolate", BoosterType::Bomb,
                  {"BGBGY", "GBYBG", "BYxYB", "YGBGY", "GBYBG"}, 1, 1,
                  {"___GY", "___BG", "___YB", "YGBGY", "GBYBG"}, 8 * kCandy + kBlock, nullptr}),
    test::CaseName());

TEST_F(Boosters, ABlockTakenByABoosterShowsOneDestructionEffect) {
  board->ReplaceMechanic(19, std::make_unique<OneHitChocolate>());
  Load(Rows{"BGBGY", "GBYBG", "BYxYB", "YGBGY", "GBYBG"});
  ObjectPool* effects = fxPool->GetSpecialBlockExplosion(SpecialBlockType::Chocolate);
  ASSERT_NE(effects, nullptr);
  // Taken before the tap so the check measures the difference. The exact + 1 fails if both the
  // booster and the block's own hit show an effect.
  const int before = InUse(effects);
  Arm(BoosterType::Lollipop);
  Tap(2, 2);
  EXPECT_EQ(InUse(effects), before + 1);
}

TEST_F(Boosters, TheUsesReportedWithALevelAreThatLevelsOwn) {
  Load(kPlain);
  Arm(BoosterType::Lollipop);
  Tap(2, 2);
  ASSERT_TRUE(RunUntilStill());
  // Without a use on record first, the zeros checked after the second load would prove nothing.
  ASSERT_EQ(board->boosterUsing[BoosterType::Lollipop], 1);
  Load(kPlain);  // the next level (or a replay)
  // The size matters as well as the zeros: an emptied map would pass the loop below without a
  // single check.
  EXPECT_EQ(board->boosterUsing.size(), 5u);
  for (const auto& [type, uses] : board->boosterUsing) EXPECT_EQ(uses, 0) << eng::NameOf(type);
}

TEST_F(Boosters, TheCrossShowsBothProjectilesAndCountsTheChosenPieceOnce) {
  Load(kPlain);
  Arm(BoosterType::Cross);
  // From the corner the cross still covers a whole row and a whole column: 5 + 5 - 1 = 9 pieces.
  Tap(4, 4);
  EXPECT_EQ(InUse(fxPool->verticalProjectileExplosion.get()), 1);
  EXPECT_EQ(InUse(fxPool->horizontalProjectileExplosion.get()), 1);
  EXPECT_EQ(board->gameState.score, 9 * kCandy);
  int counted = 0;
  // Summed over all colours; a chosen piece counted once for each line would make this 10.
  for (auto& [colour, n] : board->gameState.collectedCandies) counted += n;
  EXPECT_EQ(counted, 9);
}

// ---------------------------------------------------------------- refused taps

struct RefusalCase {
  const char* name;
  BoosterType booster;
  int x, y;  // on the board below
  // Null when the board needs no preparation. A plain function pointer is enough because the
  // lambdas in the table capture nothing.
  void (*prepare)(GameBoard&);
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// 'u' unbreakable at (2,0), 'c' cherry at (3,3), 'x' chocolate at (4,4).
const Rows kObstacles = {"BGuGY",
                         "GBYBG",
                         "BYGYB",
                         "YGBcY",
                         "GBYBx"};

class Refused : public Boosters, public ::testing::WithParamInterface<RefusalCase> {};

// A refused tap on a piece leaves the booster armed for another try, unlike a tap beside the
// board, which cancels it.
TEST_P(Refused, KeepsBoosterModeAndSpendsNothing) {
  const RefusalCase& c = GetParam();
  Load(kObstacles);
  // Runs after loading and before arming, so the button must still arm while input is locked or
  // the board settles; it is the tap that is refused.
  if (c.prepare) c.prepare(*board);
  const Rows before = Grid();
  Arm(c.booster);
  Tap(c.x, c.y);
  EXPECT_TRUE(scene->BoosterMode());
  EXPECT_EQ(Grid(), before);
  EXPECT_EQ(Count(c.booster), 3);
  EXPECT_EQ(board->boosterUsing[c.booster], 0);
  EXPECT_TRUE(analytics.spent.empty());
}

// The same chocolate can be refused for different reasons: the colour bomb takes no blocks, while
// the lollipop is refused only because the mechanic protects the piece.
INSTANTIATE_TEST_SUITE_P(
    Taps, Refused,
    ::testing::Values(
        RefusalCase{"lollipop on an unbreakable block", BoosterType::Lollipop, 2, 0, nullptr},
        RefusalCase{"bomb on an unbreakable block", BoosterType::Bomb, 2, 0, nullptr},
        RefusalCase{"colour bomb on a block", BoosterType::ColorBomb, 4, 4, nullptr},
        RefusalCase{"colour bomb on a collectable", BoosterType::ColorBomb, 3, 3, nullptr},
        // The bottom row collects a cherry; nothing else takes it.
        RefusalCase{"lollipop on a cherry", BoosterType::Lollipop, 3, 3, nullptr},
        RefusalCase{"a piece a mechanic protects", BoosterType::Lollipop, 4, 4,
                    [](GameBoard& b) { b.ReplaceMechanic(19, std::make_unique<ProtectedChocolate>()); }},
        RefusalCase{"while input is locked", BoosterType::Lollipop, 1, 1, [](GameBoard& b) { b.flags.inputLocked = true; }},
        RefusalCase{"while a swap moves", BoosterType::Bomb, 1, 1, [](GameBoard& b) { b.flags.currentlySwapping = true; }},
        RefusalCase{"while the board settles", BoosterType::Cross, 1, 1,
                    [](GameBoard& b) { b.flags.isGravityInProgress = true; }}),
    test::CaseName());

TEST_F(Boosters, ATapBesideTheBoardLeavesBoosterModeAndSpendsNothingSoTheTurnStillCounts) {
  Load(kPlain);
  Arm(BoosterType::Bomb);
  // Entering booster mode spends nothing: the countdowns of the turn still run.
  EXPECT_FALSE(board->flags.boosterUsed);
  TapAt({2, 2});  // the screen's corner, far from any piece
  EXPECT_FALSE(scene->BoosterMode());
  EXPECT_EQ(Count(BoosterType::Bomb), 3);
  EXPECT_TRUE(analytics.spent.empty());
  EXPECT_FALSE(board->flags.boosterUsed);
}

TEST_F(Boosters, TheCountNeverGoesBelowZero) {
  Load(kPlain);
  Arm(BoosterType::Lollipop, 1);
  // Arming checked the count while it was 1; the tap then spends from 0. A plain subtraction would
  // store -1, and the badge must show the more sign, not a number.
  SetCount(BoosterType::Lollipop, 0);  // changed meanwhile (a restored save, say)
  Tap(2, 2);
  EXPECT_EQ(Count(BoosterType::Lollipop), 0);
  EXPECT_FALSE(button->amountGroup->activeSelf());
  EXPECT_TRUE(button->moreGroup->activeSelf());
}

// ---------------------------------------------------------------- the switch booster

struct SwitchCase {
  const char* name;
  Rows rows;
  int x1, y1, x2, y2;  // press on (x1, y1), drag onto (x2, y2)
  bool exchanged;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class Switch : public Boosters, public ::testing::WithParamInterface<SwitchCase> {};

// Pieces are compared by object and not by letter, so an exchange is seen even where two letters
// are equal. A refused drag must leave both the pieces and the armed booster as they were.
TEST_P(Switch, ExchangesAnyTwoNeighboursWithoutTheSwapRules) {
  const SwitchCase& c = GetParam();
  Load(c.rows);
  eng::GameObject* pressed = board->GetTile(c.x1, c.y1);
  eng::GameObject* target = board->GetTile(c.x2, c.y2);
  const int moves = board->currentLimit;
  Arm(BoosterType::Switch);
  DragRouted(c.x1, c.y1, c.x2, c.y2);
  RunRouted(0.3);
  if (c.exchanged) {
    EXPECT_EQ(board->GetTile(c.x2, c.y2), pressed);
    EXPECT_EQ(board->GetTile(c.x1, c.y1), target);
    // The coordinates kept in the pieces must follow the cells. In the case (2, 2) to (2, 3) the
    // target's y goes from 3 to 2.
    EXPECT_EQ(pressed->GetComponent<Tile>()->x, c.x2);
    EXPECT_EQ(target->GetComponent<Tile>()->y, c.y1);
    EXPECT_FALSE(scene->BoosterMode());
    EXPECT_EQ(Count(BoosterType::Switch), 2);
    EXPECT_EQ(board->boosterUsing[BoosterType::Switch], 1);
    ASSERT_EQ(analytics.spent.size(), 1u);
    EXPECT_EQ(analytics.spent[0].item, SinkResourceType::Switch);
  } else {
    EXPECT_EQ(board->GetTile(c.x1, c.y1), pressed);
    EXPECT_EQ(board->GetTile(c.x2, c.y2), target);
    EXPECT_TRUE(scene->BoosterMode());
    EXPECT_EQ(Count(BoosterType::Switch), 3);
  }
  ASSERT_TRUE(RunUntilStill());
  // Holds for both outcomes: neither an exchange nor a refused drag may cost a move.
  EXPECT_EQ(board->currentLimit, moves);
}

// The accepted pairs are one step apart in a row or a column. The diagonal is one step in both
// directions, and the last case jumps from x = 0 to x = 2 in a single pointer move.
INSTANTIATE_TEST_SUITE_P(
    Drags, Switch,
    ::testing::Values(SwitchCase{"neighbours that make no match", kPlain, 0, 0, 1, 0, true},
                      SwitchCase{"a block and a candy", {"BGBGY", "GBYBG", "BYxYB", "YGBGY", "GBYBG"}, 2, 2, 2, 3, true},
                      SwitchCase{"a diagonal", kPlain, 1, 1, 2, 2, false},
                      SwitchCase{"two cells apart", kPlain, 0, 0, 2, 0, false}),
    test::CaseName());

TEST_F(Boosters, ASwitchThatMakesAMatchResolvesItAsThePlayersMatch) {
  Load({"BBGB",
        "GYBY",
        "YGYG"});
  Arm(BoosterType::Switch);
  DragRouted(2, 0, 3, 0);  // B G -> the top row reads B B B G
  RunRouted(0.3);
  // Three B at 60 give 180. Pieces that fall in afterwards may match too, so this is a lower
  // bound.
  EXPECT_GE(board->gameState.score, 3 * kCandy);
  ASSERT_TRUE(RunUntilStill());
  EXPECT_EQ(board->currentLimit, 20);
}

TEST_F(Boosters, ASwitchThatLeavesNoMoveStillEndsTheTurnWithTheNoMoveCheck) {
  // The notice checked at the end is a popup, so the board's popups have to be registered before
  // the turn ends.
  RegisterBoardPopups();
  // Exchanging the two top-left pieces leaves R G G / R G Y / B B R: no match and no move.
  Load({"GRG",
        "RGY",
        "BBR"});
  Arm(BoosterType::Switch);
  DragRouted(0, 0, 1, 0);
  RunRouted(0.3);
  ASSERT_TRUE(RunUntilStill());
  EXPECT_FALSE(board->flags.inputLocked);
  EXPECT_FALSE(board->flags.boosterUsed);
  // The board was re-rolled until a move exists, with the notice.
  EXPECT_NE(Grid(), (Rows{"RGG", "RGY", "BBR"}));
  // The stored list of swaps and the board's own query must agree that the new layout can be
  // played.
  EXPECT_FALSE(board->possibleSwaps.empty());
  EXPECT_FALSE(board->noMovesLeft());
  EXPECT_FALSE(scene->currentPanels.empty());
}

TEST_F(Boosters, AClickOnAPieceThenMovingThePointerWithoutPressingExchangesNothing) {
  Load(kPlain);
  eng::GameObject* clicked = board->GetTile(0, 0);
  Arm(BoosterType::Switch);
  // Press and release fall in one frame, so no button is held when the pointer moves next. If the
  // press outlived the release, that move would count as a drag and spend the booster.
  Tap(0, 0);
  engine.System<eng::Input>().InjectPointerMove(CellScreen(1, 0));
  RunRouted(0.3);
  EXPECT_EQ(board->GetTile(0, 0), clicked);
  EXPECT_TRUE(scene->BoosterMode());
  EXPECT_EQ(Count(BoosterType::Switch), 3);
}

TEST_F(Boosters, OneArmedSwitchIsSpentOnceWhateverIsDraggedDuringItsExchange) {
  Load(kPlain);
  Arm(BoosterType::Switch);
  DragRouted(0, 0, 1, 0);
  // Makes sure the second drag really overlaps the first exchange; otherwise the test would pass
  // without trying the case.
  EXPECT_TRUE(board->flags.currentlySwapping);
  eng::GameObject* a = board->GetTile(3, 3);
  DragRouted(3, 3, 4, 3);  // while the first exchange still moves
  RunRouted(0.3);
  EXPECT_EQ(board->GetTile(3, 3), a);
  // One charge from 3 leaves 2; a second charge for the later drag would leave 1.
  EXPECT_EQ(Count(BoosterType::Switch), 2);
  EXPECT_EQ(board->boosterUsing[BoosterType::Switch], 1);
  EXPECT_EQ(analytics.spent.size(), 1u);
}

// ---------------------------------------------------------------- the booster button

TEST_F(Boosters, TheButtonArmsOnlyWhenABoosterIsHeldAndNotDuringTheBonus) {
  // Remembers the button it is given, so the test can tell that the popup was opened for this
  // button and not merely opened.
  struct BuyPopup : Popup, IBuyBoostersPopup {
    BuyBoosterButton* forButton = nullptr;
    void SetBooster(BuyBoosterButton* b) override { forButton = b; }
  };
  engine.templates().Register(BuyBoosterButton::kBuyPopup, [](eng::GameObject* parent) {
    eng::GameObject* root = ui::Element("BuyBoostersPopup", parent, {600, 600});
    root->AddComponent<BuyPopup>();
    return root;
  });
  Load(kPlain);

  // Three bombs are held here, so the refusal can come only from the bonus flag. The flag is
  // lowered again before the next case, which tests the count alone.
  board->flags.currentlyAwarding = true;
  Arm(BoosterType::Bomb);
  EXPECT_FALSE(scene->BoosterMode());
  board->flags.currentlyAwarding = false;

  Arm(BoosterType::Bomb, 0);
  EXPECT_FALSE(scene->BoosterMode());
  // Gives the popup time to be built under the canvas before it is looked up.
  engine.RunSeconds(0.3);
  auto* popup = canvas->GetComponentInChildren<BuyPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->forButton, button);

  Arm(BoosterType::Bomb, 1);
  EXPECT_TRUE(scene->BoosterMode());
  EXPECT_EQ(scene->currentBoosterButton.get(), button);
}

TEST_F(Boosters, TheBadgeShowsTheCountOrTheMoreSign) {
  // Starting at 0 shows the more sign first, so the step to 3 also checks that it is hidden again.
  // With 12 the badge must show two digits.
  for (int amount : {0, 3, 12}) {
    button->UpdateAmount(amount);
    EXPECT_EQ(button->moreGroup->activeSelf(), amount == 0) << amount;
    EXPECT_EQ(button->amountGroup->activeSelf(), amount != 0) << amount;
    if (amount) {
      EXPECT_EQ(button->amountText->text(), std::to_string(amount));
    }
  }
}

TEST_F(Boosters, TheOverlayTextAsksForACellExceptForTheSwitchAndTheCross) {
  // The scene's overlay is built here by hand. The text "before" is a marker: finding it unchanged
  // shows that arming the cross or the switch did not write a prompt.
  scene->ingameBoosterPanel = ui::Image("BoosterPanel", canvas, "", {1080, 1920}, {}, eng::Color(0, 0, 0, 0.6f));
  scene->ingameBoosterText = ui::Text("BoosterText", canvas, "before", 60, {900, 120});
  Load(kPlain);
  for (BoosterType type : {BoosterType::Cross, BoosterType::Switch}) {
    Arm(type);
    EXPECT_EQ(scene->ingameBoosterText->text(), "before");
    scene->DisableBoosterMode();
  }
  Arm(BoosterType::Lollipop);
  EXPECT_EQ(scene->ingameBoosterText->text(), "Select a cell:");
  // Long enough for the fade-in to finish, so alpha can be compared with its end value.
  engine.RunSeconds(0.5);
  auto* group = scene->ingameBoosterPanel->GetComponent<eng::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->blocksRaycasts);
  scene->DisableBoosterMode();
  engine.RunSeconds(0.3);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  // The panel measures 1080 by 1920, so if it still blocked raycasts at alpha 0 it would swallow
  // taps while invisible.
  EXPECT_FALSE(group->blocksRaycasts);
}

}  // namespace
