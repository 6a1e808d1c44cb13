// Pieces that move with the candies or by themselves: movable water lilies, scarabs, colourful and
// switchable drops, and what the hooks find of them after a conveyor carried them.

#include <gtest/gtest.h>

#include "board/look/FxPool.h"
#include "board/look/TilePool.h"
#include "board/model/GameState.h"
#include "mechanics/ColorfulDropGameMechanic.h"
#include "mechanics/ConnectedObsGameMechanic.h"
#include "mechanics/KeyPathGameMechanic.h"
#include "mechanics/MechanicFixture.h"
#include "mechanics/MovableWaterlillyGameMechanic.h"
#include "mechanics/ScarabGameMechanic.h"
#include "mechanics/SwitchableDropGameMechanic.h"
#include "mechanics/Transporter.h"

namespace {

using C = CollectableType;

// Adds two records to the recording presenter: the waits taken through its pace, and the seconds
// given to every Move. Tests compare both lists exactly, so an extra wait or move fails them just
// as a missing one does.
class MovingPresenter final : public test::RecordingPresenter {
 public:
  using RecordingPresenter::RecordingPresenter;
  // Waits asked of the presenter's pace end up in the log, where a test reads them back as
  // log.waits.
  IBoardPace& pace() override { return log; }
  // Notes the duration first, then passes the call on, so whatever the base presenter does with a
  // move still happens.
  void Move(eng::GameObject* piece, eng::Vec3 to, float seconds) override {
    moves.push_back(seconds);
    RecordingPresenter::Move(piece, to, seconds);
  }
  test::WaitLog log;
  std::vector<float> moves;
};

// Puts a MovingPresenter on the fixture's board and wraps the hits and hooks, so that a test can
// drive one mechanic at a time without playing a whole turn.
class MovingPieces : public test::MechanicFixture {
 protected:
  // Both raw pointers are taken before the move, which leaves p empty. They name the same object,
  // shown through the fixture's type and moving through the derived one; the board holds it from
  // then on, so neither may be deleted here.
  MovingPieces() {
    auto p = std::make_unique<MovingPresenter>(*board);
    shown = p.get();
    moving = p.get();
    board->SetPresenter(std::move(p));
  }

  // A hit on the collectable in the cell by the piece in another cell (a direct hit when both are
  // the same cell).
  void HitBy(int x, int y, int hx, int hy, bool did = false) {
    // The piece that is hit comes first and the hitter last. The hitter decides the outcome for
    // coloured drops, and did = true stands for a blast in the drop tests.
    board->DestroyCollectablesInternal(board->GetTile(x, y), did, board->GetTile(hx, hy));
  }
  // A cell without a collectable reads as Cherry, which no legend here places, so a missing piece
  // fails a comparison instead of dereferencing null. Use CollectableAt to ask whether anything is
  // there.
  C KindAt(int x, int y) const {
    const Collectable* c = PieceAt<Collectable>(x, y);
    return c ? c->type : C::Cherry;
  }
  bool CollectableAt(int x, int y) const { return PieceAt<Collectable>(x, y) != nullptr; }
  template <class M>
  void TurnEnd() {
    // Calls the turn-end hook of this one mechanic directly, so no other mechanic's turn end mixes
    // into what the test checks.
    Run(Mechanic<M>().TurnEndUpdate(board));
  }
  // Runs the scarabs' check and returns its answer: true when scarabs climbed or entered, so the
  // board has to settle again. The task must be complete at once. That is an EXPECT because
  // gtest's fatal assertions cannot be used in a function that returns a value.
  bool Scarabs() {
    eng::Task<bool> t = Mechanic<ScarabGameMechanic>().CheckBeforeTurnEnd(board);
    EXPECT_TRUE(t.IsCompleted());
    return t.GetResult();
  }

  // The same presenter as shown, kept under its own type to reach log and moves; the board owns
  // it.
  MovingPresenter* moving = nullptr;
};

// ---------------------------------------------------------------- movable water lilies

const std::map<char, std::string> kLily = {{'l', test::CollectableCell("MovableWaterlilly")}};

// The first hit only opens the lily and counts nothing. The second takes it in the same turn,
// although CanBeDestroyed is still false, and the count goes to the closed kind, so the active
// kind stays at 0.
TEST_F(MovingPieces, ALilyHitTwiceInATurnOpensThenGoesCountedOnceAsAClosedLily) {
  LoadRows({"R....", "l....", ".....", "....."}, kLily);
  const int score = board->gameState.score;
  HitBy(0, 1, 0, 0);
  EXPECT_EQ(KindAt(0, 1), C::MovableWaterlillyActive);
  EXPECT_TRUE(PieceAt<MovableWaterlilly>(0, 1)->JustActivated);
  EXPECT_FALSE(PieceAt<MovableWaterlilly>(0, 1)->CanBeDestroyed);
  EXPECT_EQ(board->gameState.Collected(C::MovableWaterlilly), 0);
  HitBy(0, 1, 0, 0);
  EXPECT_FALSE(CollectableAt(0, 1));
  EXPECT_EQ(board->gameState.Collected(C::MovableWaterlilly), 1);
  EXPECT_EQ(board->gameState.Collected(C::MovableWaterlillyActive), 0);
  // Scored when it opened and when it went.
  EXPECT_GT(board->gameState.score, score);
  // Both hits sound, the one that opens the lily and the one that takes it.
  EXPECT_EQ(shown->Sounds("Ball"), 2);
}

// The first turn end spares a lily that was just opened and sets CanBeDestroyed; the second turns
// it back. Closing again plays its effect but is no collection, so the count stays at 0.
TEST_F(MovingPieces, ALilyOpenedThisTurnStaysOpenThroughItsEndAndClosesAtTheNext) {
  LoadRows({"R....", "l....", ".....", "....."}, kLily);
  HitBy(0, 1, 0, 0);
  TurnEnd<MovableWaterlillyGameMechanic>();
  EXPECT_EQ(KindAt(0, 1), C::MovableWaterlillyActive);
  EXPECT_TRUE(PieceAt<MovableWaterlilly>(0, 1)->CanBeDestroyed);
  // It fell a row: the turn end finds it where it stands now.
  board->cells.Swap(board->cells.Index(0, 1), board->cells.Index(0, 2));
  // The swap above moved the lily from (0,1) to (0,2) without any hook being told, so a cell
  // remembered from the previous turn end would miss it.
  TurnEnd<MovableWaterlillyGameMechanic>();
  EXPECT_EQ(KindAt(0, 2), C::MovableWaterlilly);
  EXPECT_EQ(shown->Effects(fxPool->movableWaterLilyTurnBackParticles.get()), 1);
  EXPECT_EQ(board->gameState.Collected(C::MovableWaterlilly), 0);
}

// ---------------------------------------------------------------- scarabs

std::string ScarabCell(const std::string& colour) { return "{" + test::kNs + "ScarabTile\",\"type\":\"" + colour + "Candy\"}"; }

// Legend for the scarab tests: a red scarab, a block that stops a climb, and a collectable that
// does not.
const std::map<char, std::string> kScarabs = {{'s', ScarabCell("Red")},
                                              {'m', test::Block("Marshmallow")},
                                              {'b', test::CollectableCell("Ball")}};

// An empty cell counts as holding no scarab, so callers may pass any cell of the board.
bool ScarabAt(const GameBoard* board, int x, int y) {
  eng::GameObject* go = board->GetTile(x, y);
  return go && go->GetComponent<ScarabGem>();
}

// Covers one whole pass over six scarabs, four of which climb. Order matters: (4,3) can only rise
// because (4,2) has already left its cell, while (2,2) is stuck because (2,1) is held by the
// marshmallow above it.
TEST_F(MovingPieces, ScarabsClimbPastGemsAndCollectablesAndStayUnderBlocksAndScarabs) {
  LoadRows({"..m.b", ".sss.", "..s.s", "....s"}, kScarabs);
  eng::GameObject* ball = board->GetTile(4, 0);
  EXPECT_TRUE(Scarabs());
  // (1,1) climbs, (2,1) stays under the block, (3,1) climbs, (2,2) stays under a scarab that did not
  // move; (4,2) climbs, and (4,3) follows it into the cell it left.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 0}, {2, 2}, {4, 1}, {4, 2}})
    EXPECT_TRUE(ScarabAt(board, x, y)) << x << "," << y;
  EXPECT_EQ(board->GetTile(4, 2)->GetComponent<ScarabGem>() != nullptr, true);
  EXPECT_EQ(ball, board->GetTile(4, 0)) << "the ball stays above the scarab under it until its turn";
  // All climbs share a single wait of a quarter second instead of waiting one after another.
  EXPECT_EQ(moving->log.waits, std::vector<double>{0.25});
  // Four climbs make eight moves, since the scarab and the piece it changes places with both
  // travel.
  EXPECT_EQ(moving->moves, std::vector<float>(8, 0.25f));
  // The second pass of the turn does nothing.
  EXPECT_FALSE(Scarabs());
  // Next turn the leftmost of the two in the top row escapes, and nothing climbs.
  TurnEnd<ScarabGameMechanic>();
  // The turn end just before is what lets the check act again. It now finds scarabs at (1,0) and
  // (3,0), takes the left one and answers false, because an escape gives the board nothing to
  // settle.
  EXPECT_FALSE(Scarabs());
  EXPECT_FALSE(ScarabAt(board, 1, 0));
  EXPECT_TRUE(ScarabAt(board, 3, 0) && ScarabAt(board, 4, 1));
  // The scarab at (4,1) could pass the ball, as collectables do not stop a climb, but the escape
  // used up this turn's action.
  EXPECT_EQ(board->GetTile(4, 0), ball);
}

// Two scarabs stand in the top row, at (2,0) and (5,0), and only the left one goes. The one at
// (0,2) has free gems above it and still stays, and the goal's count does not change.
TEST_F(MovingPieces, ATopRowScarabEscapesUncountedAndNoScarabClimbsThatTurn) {
  LoadRows({"..s..s", "......", "s.....", "......"}, kScarabs,
           {test::Goal("CollectScarabsGoal", "\"amount\":3")}, "\"maxScarabsCount\":3");
  EXPECT_FALSE(Scarabs());
  EXPECT_FALSE(ScarabAt(board, 2, 0));
  EXPECT_TRUE(ScarabAt(board, 5, 0) && ScarabAt(board, 0, 2));
  EXPECT_EQ(board->gameState.collectedScarabs, 0);
  // n counted the escaped one: min(3 - 3, 3 - 3) spawns nothing.
  int scarabs = 0;
  // Adds 0 or 1 per cell, with the null test first because cells may be empty.
  for (eng::GameObject* go : board->tiles) scarabs += go && go->GetComponent<ScarabGem>();
  EXPECT_EQ(scarabs, 2);
}

// With no scarab on the board and none collected, the limit of 2 is smaller than the 5 the goal
// needs, so two enter. The check answers true although nothing climbed, because new pieces alone
// make the board settle again.
TEST_F(MovingPieces, NewScarabsEnterTheBottomRowUpToWhatTheGoalStillNeeds) {
  LoadRows({"......", "......", "......", "m.b..."}, kScarabs, {test::Goal("CollectScarabsGoal", "\"amount\":5")},
           "\"maxScarabsCount\":2");
  EXPECT_TRUE(Scarabs());
  int bottom = 0;
  for (int x = 0; x < 6; ++x) bottom += ScarabAt(board, x, 3);
  EXPECT_EQ(bottom, 2);
  // The marshmallow and the ball keep their cells; newcomers take only the places of the candies
  // in columns 1, 3, 4 and 5.
  EXPECT_FALSE(ScarabAt(board, 0, 3) || ScarabAt(board, 2, 3));
}

// One board and the colours a scarab entering it may have. The boards are fully literal, without
// random candies, so the answer is fixed.
struct ColourCase {
  const char* name;
  std::vector<std::string> rows;  // the new scarab enters column 2 of the bottom row
  // Listed in the order of the level's colours, Blue, Green, Red, Yellow, because the vectors are
  // compared element by element.
  std::vector<CandyColor> left;
};

class ScarabColours : public MovingPieces, public ::testing::WithParamInterface<ColourCase> {};

// Asks for the allowed colours directly instead of spawning, so the random pick among them plays
// no part.
TEST_P(ScarabColours, ANewScarabNeverCompletesALine) {
  LoadRows(GetParam().rows, kScarabs);
  EXPECT_EQ(ScarabGameMechanic::SpawnColours(board, 2), GetParam().left);
}

using CC = CandyColor;
// A colour drops out when two neighbours of it would make three with the newcomer: RR on the left
// rules out red, GG on the right green, B on both sides blue, YY above yellow. In the last case
// BB, YY and a column of GG apply together and leave red. The candy standing in column 2 itself
// does not count.
INSTANTIATE_TEST_SUITE_P(
    Rules, ScarabColours,
    ::testing::Values(ColourCase{"two left", {"BGYG", "YBRB", "RRBY"}, {CC::Blue, CC::Green, CC::Yellow}},
                      ColourCase{"two right", {"BGYGB", "YBRBY", "YGBGG"}, {CC::Blue, CC::Red, CC::Yellow}},
                      ColourCase{"both sides", {"BGYG", "YBRB", "YBRB"}, {CC::Green, CC::Red, CC::Yellow}},
                      ColourCase{"above", {"BGYG", "YBYB", "RGBR"}, {CC::Blue, CC::Green, CC::Red}},
                      ColourCase{"three rules", {"BGGRR", "YBGBY", "BBRYY"}, {CC::Red}}),
    test::CaseName());

// Uses the board of the last case above, where blue, yellow and green are ruled out. With red
// taken from the level nothing would remain, so the whole list comes back and a scarab can still
// be given a colour, even one that completes a line.
TEST_F(MovingPieces, WhenTheRulesLeaveNoColourAScarabTakesAnyOfTheLevel) {
  LoadRows({"BGGRR", "YBGBY", "BBRYY"}, kScarabs);
  board->level->availableColors = {CC::Blue, CC::Green, CC::Yellow};
  EXPECT_EQ(ScarabGameMechanic::SpawnColours(board, 2), board->level->availableColors);
}

// ---------------------------------------------------------------- colourful drops

const std::map<char, std::string> kDrops = {{'n', test::CollectableCell("ColorfulDropNeutral")},
                                            {'r', test::CollectableCell("ColorfulDropRed")},
                                            {'h', "{" + test::kNs + "SpecialCandyTile\",\"type\":\"RedCandyHorizontalStriped\"}"}};

// Red paints the neutral drop at (0,1) and a second red hit takes it, while blue leaves the red
// drop at (1,1) alone. A drop that was painted is counted as the neutral kind, so a goal is met
// whatever colour it went with. All three hits sound.
TEST_F(MovingPieces, ANeutralDropTakesItsHittersColourAndGoesOnlyToThatColour) {
  LoadRows({"R.B..", "nr...", ".....", "....."}, kDrops);
  HitBy(0, 1, 0, 0);
  EXPECT_EQ(KindAt(0, 1), C::ColorfulDropRed);
  EXPECT_EQ(board->gameState.Collected(C::ColorfulDropNeutral), 0);
  HitBy(1, 1, 2, 0);  // blue on red: nothing but the sound
  EXPECT_EQ(KindAt(1, 1), C::ColorfulDropRed);
  HitBy(0, 1, 0, 0);
  EXPECT_FALSE(CollectableAt(0, 1));
  EXPECT_EQ(board->gameState.Collected(C::ColorfulDropNeutral), 1);
  EXPECT_EQ(board->gameState.Collected(C::ColorfulDropRed), 0);
  EXPECT_EQ(shown->Sounds("Ball"), 3);
}

// A blast has no hitter of its own, so the drop is passed as both target and hitter with did =
// true. A coloured drop then needs no matching colour, and a neutral one gets a colour of the
// level.
TEST_F(MovingPieces, ABlastOverADropCollectsAColouredOneAndColoursANeutralOne) {
  // Green is the level's only colour besides the red of its drop.
  Load(test::RowsLevel({"GGBG.", "nrGB.", "BGBGB", "GBGBG"}, kDrops, {test::Goal("ReachScoreGoal", "\"score\":100000")},
                       "", "\"Green\",\"Blue\""));
  // Cut to one colour after loading, so the colour the blast gives the neutral drop is known in
  // advance.
  board->level->availableColors = {CandyColor::Green};
  HitBy(1, 1, 1, 1, true);
  EXPECT_FALSE(CollectableAt(1, 1));
  HitBy(0, 1, 0, 1, true);
  EXPECT_EQ(KindAt(0, 1), C::ColorfulDropGreen) << "the level's only colour";
  // A direct hit of a plain match changes nothing.
  HitBy(0, 1, 0, 1, false);
  EXPECT_EQ(KindAt(0, 1), C::ColorfulDropGreen);
  EXPECT_EQ(board->gameState.Collected(C::ColorfulDropNeutral), 1);
}

// The hitter here is a special candy and not a plain one; its red must be recognised too, or the
// red drop would stay.
TEST_F(MovingPieces, AStripedCandyHitsADropWithItsOwnColour) {
  LoadRows({"h....", "r....", "....."}, kDrops);
  HitBy(0, 1, 0, 0);
  EXPECT_FALSE(CollectableAt(0, 1));
}

// ---------------------------------------------------------------- switchable drops

const std::map<char, std::string> kSwitch = {{'o', test::CollectableCell("SwitchableDrop")},
                                             {'O', test::CollectableCell("SwitchableDropActive")}};

// A hit on a drop that is off changes nothing but still sounds. The turn end flips both drops, so
// the one at (0,1) is on and goes at the next hit, counted under the off kind.
TEST_F(MovingPieces, SwitchableDropsGoOnlyWhileOnAndAllSwitchAtTheTurnEnd) {
  LoadRows({"R.R..", "oO...", ".....", "....."}, kSwitch);
  HitBy(0, 1, 0, 0);
  EXPECT_EQ(KindAt(0, 1), C::SwitchableDrop);
  TurnEnd<SwitchableDropGameMechanic>();
  EXPECT_EQ(KindAt(0, 1), C::SwitchableDropActive);
  EXPECT_EQ(KindAt(1, 1), C::SwitchableDrop);
  // One wait covers the whole switch, however many drops flip; the effect is played per drop.
  EXPECT_EQ(moving->log.waits, std::vector<double>{0.2});
  EXPECT_EQ(shown->Effects(fxPool->switchableDropChangeStateParticles.get()), 2);
  HitBy(0, 1, 0, 0);
  EXPECT_FALSE(CollectableAt(0, 1));
  EXPECT_EQ(board->gameState.Collected(C::SwitchableDrop), 1);
  EXPECT_EQ(board->gameState.Collected(C::SwitchableDropActive), 0);
  EXPECT_EQ(shown->Sounds("Ball"), 2);
}

// The 0.2 second wait belongs to the switch itself, so a level without these drops must not be
// slowed at every turn end.
TEST_F(MovingPieces, ABoardWithoutSwitchableDropsEndsItsTurnWithoutWaiting) {
  LoadRows({".....", ".....", "....."}, {});
  TurnEnd<SwitchableDropGameMechanic>();
  EXPECT_TRUE(moving->log.waits.empty());
}

// ---------------------------------------------------------------- on a conveyor

TEST_F(MovingPieces, TheHooksFindWhatTheBeltCarriedWhereItStandsNow) {
  // A clockwise belt round the top left 2x2: an active connected obstacle, a lone key-path piece, a
  // neutral drop and a scarab ride it.
  const std::map<char, std::string> legend = {{'a', test::Block("ConnectedObsActive", "TransporterClockwise")},
                                              {'p', test::Block("KeyPath", "TransporterClockwise")},
                                              {'s', "{" + test::kNs + "ScarabTile\",\"type\":\"RedCandy\",\"elementType\":\"TransporterClockwise\"}"},
                                              {'n', "{" + test::kNs + "CollectableTile\",\"type\":\"ColorfulDropNeutral\",\"elementType\":\"TransporterClockwise\"}"}};
  LoadRows({"ap...", "sn...", ".....", ".....", "....."}, legend);
  ASSERT_NE(board->transporterController, nullptr);
  // A copy of the piece pointers by cell, so the comparison after the step proves that pieces
  // really changed places.
  const std::vector<eng::GameObject*> before = board->tiles;
  eng::Task<bool> step = board->transporterController->Step(board);
  ASSERT_TRUE(engine.RunUntil([&] { return step.IsCompleted(); }, 120));
  ASSERT_TRUE(step.GetResult());
  ASSERT_NE(board->tiles, before);
  int scarabY = -1;
  // Reads the row the scarab itself holds, not its index in tiles, so the step must have updated
  // the piece as well as the grid. In the top row it has nowhere to climb, which is why the last
  // check also accepts row 0.
  for (eng::GameObject* go : board->tiles)
    if (auto* s = go ? go->GetComponent<ScarabGem>() : nullptr) scarabY = s->y;
  ASSERT_GE(scarabY, 0);
  // The obstacle goes from the cell it rode to.
  eng::Task<bool> check = Mechanic<ConnectedObsGameMechanic>().CheckBeforeTurnEnd(board);
  ASSERT_TRUE(check.IsCompleted());
  EXPECT_TRUE(check.GetResult());
  // Searches the whole board, because an obstacle left at its new cell and one left at its old
  // cell would both be wrong.
  for (eng::GameObject* go : board->tiles) EXPECT_FALSE(go && go->GetComponent<SpecialBlock>() &&
                                                        go->GetComponent<SpecialBlock>()->type == SpecialBlockType::ConnectedObsActive);
  // The key-path piece is hit where it stands now and goes.
  for (int idx = 0; idx < board->cells.size(); ++idx)
    if (KeyPathGameMechanic::IsKeyPath(board->cells.At(idx)))
      board->DestroySpecialBlocksInternal(board->cells.At(idx), false, nullptr);
  for (eng::GameObject* go : board->tiles) EXPECT_FALSE(KeyPathGameMechanic::IsKeyPath(go));
  // The scarab climbs from its new row.
  EXPECT_TRUE(Scarabs() || scarabY == 0);
}

// The nine cells at the top left form a ring round (1,1). The candies on it close the belt, so a
// clockwise step takes the generator from (0,0) to (1,0), the lily from (1,0) to (2,0) and the
// drop from (2,2) to (1,2).
TEST_F(MovingPieces, GeneratorsLiliesAndSwitchableDropsRideAndAreFoundWhereTheyStop) {
  auto on = [](const char* kind, const char* type) {
    return "{" + test::kNs + kind + "\",\"type\":\"" + type + "\",\"elementType\":\"TransporterClockwise\"}";
  };
  const std::map<char, std::string> legend = {{'i', on("SpecialBlockTile", "ItemsGenerator")},
                                              {'w', on("CollectableTile", "MovableWaterlilly")},
                                              {'S', on("CollectableTile", "SwitchableDropActive")},
                                              {'c', on("CandyTile", "RandomCandy")}};
  LoadRows({"iwc...", "c.c...", "ccS...", "......", "......"}, legend);
  eng::Task<bool> step = board->transporterController->Step(board);
  ASSERT_TRUE(engine.RunUntil([&] { return step.IsCompleted(); }, 120));
  ASSERT_TRUE(step.GetResult());
  // One cell clockwise each.
  ASSERT_NE(PieceAt<SpecialBlock>(1, 0), nullptr);
  EXPECT_EQ(PieceAt<SpecialBlock>(1, 0)->type, SpecialBlockType::ItemsGenerator);
  EXPECT_EQ(KindAt(2, 0), C::MovableWaterlilly);
  EXPECT_EQ(KindAt(1, 2), C::SwitchableDropActive);
  // Standing in the right cell is not enough: the three pieces must also still react there, to a
  // destroying hit, an opening hit and the turn end.
  board->DestroySpecialBlocksInternal(board->GetTile(1, 0), false, nullptr);
  EXPECT_EQ(board->gameState.Collected(SpecialBlockType::ItemsGenerator), 1);
  HitBy(2, 0, 2, 0);
  EXPECT_EQ(KindAt(2, 0), C::MovableWaterlillyActive);
  TurnEnd<SwitchableDropGameMechanic>();
  EXPECT_EQ(KindAt(1, 2), C::SwitchableDrop);
}

}  // namespace
