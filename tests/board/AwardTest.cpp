// The end-of-level bonus: its timeline (waits, announcement, one conversion every 0.2 s, then one
// special candy per settle pass and the win popup), the skip and what it pays, and a board that
// runs out of plain candies.

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/popups/BoardPopups.h"
#include "board/scene/GameScene.h"
#include "board/model/GameplayConstants.h"
#include "board/popups/SpecialCandiesAwardPopup.h"
#include "engine/storage/Settings.h"
#include "framework/UiBuilder.h"

namespace {

using test::AsciiLevel;
using Rows = std::vector<std::string>;

// Counts the win popups the bonus opens; the end-of-turn check lets the level go on.
class WinRecorder : public GameScene {
 public:
  int winPopups = 0;
  eng::Task<void> CheckEndGame(int) override { co_return; }
  eng::Task<void> OpenWinPopup() override {
    ++winPopups;
    co_return;
  }
};

const Rows kBoard = {"BGBGYB",
                     "GBYBGY",
                     "BYGYBG",
                     "YGBGYB",
                     "GBYBGY",
                     "BYGYBG"};

class Award : public test::BoardFixture {
 protected:
  Award() {
    eng::Prefs().Open(":memory:");
    RegisterBoardPopups();
    canvas = ui::Canvas("GameUICanvas");
    scene = eng::GameObject::Create("Scene")->AddComponent<WinRecorder>();
    scene->canvas = canvas;
    engine.Frame();
    scene->gameBoard = board;
    board->gameScene = scene;
    skipHint = eng::GameObject::Create("TapToSkip", canvas);
    skipHint->SetActive(false);
    board->tapToSkipText = skipHint;
  }

  // A won level with `moves` left.
  void Load(const Rows& rows, const char* kind, int moves) {
    const std::string extra =
        std::string("\"awardSpecialCandies\":true,\"awardedSpecialCandyType\":\"") + kind + "\"";
    test::BoardFixture::Load(AsciiLevel(rows, "\"Blue\",\"Green\",\"Red\",\"Yellow\"", extra));
    board->currentLimit = moves;
  }

  int Specials() const {
    int n = 0;
    for (eng::GameObject* go : board->tiles)
      if (board->IsSpecialCandy(go)) ++n;
    return n;
  }

  double Now() { return engine.time().time(); }
  int MovesScore() const { return board->gameConfig->movesScore; }

  eng::GameObject* canvas = nullptr;
  WinRecorder* scene = nullptr;
  eng::GameObject* skipHint = nullptr;
};

TEST_F(Award, MovesBecomeSpecialCandiesThatGoOffOneByOneBeforeTheWinPopup) {
  Load(kBoard, "Wrapped", 5);
  const GameConfiguration& config = *board->gameConfig;
  const double start = Now();
  eng::Task<void> bonus = board->AwardSpecialCandies();
  EXPECT_TRUE(board->flags.currentlyAwarding);

  // Waits and the announcement: nothing to skip yet.
  bool announced = false;
  std::vector<double> conversions;
  std::vector<int> wrappedSeen;
  int limit = board->currentLimit;
  ASSERT_TRUE(engine.RunUntil(
      [&] {
        if (canvas->GetComponentInChildren<SpecialCandiesAwardPopup>()) announced = true;
        if (board->currentLimit != limit) {
          limit = board->currentLimit;
          conversions.push_back(Now() - start);
          wrappedSeen.push_back(Specials());
        }
        if (conversions.empty()) {
          EXPECT_FALSE(board->flags.canSkipAwarding);
          EXPECT_FALSE(skipHint->activeSelf());
        }
        return limit == 0;
      },
      600));
  EXPECT_TRUE(announced);
  ASSERT_EQ(conversions.size(), 5u);
  EXPECT_GE(conversions[0], config.beforeSpecialCandiesDelay + config.afterSpecialCandiesDelay);
  const double step = engine.options().fixedStep;
  for (size_t i = 1; i < conversions.size(); ++i) {
    EXPECT_NEAR(conversions[i] - conversions[i - 1], GameplayConstants::TimeBetweenRewardedCandiesCreation,
                step * 1.5);
    EXPECT_EQ(wrappedSeen[i], wrappedSeen[i - 1] + 1);
  }
  EXPECT_EQ(board->remainedMoves, 5);
  EXPECT_TRUE(board->flags.canSkipAwarding);
  EXPECT_TRUE(skipHint->activeSelf());
  EXPECT_EQ(Specials(), 5);
  for (eng::GameObject* go : board->tiles)
    if (board->IsSpecialCandy(go)) {
      EXPECT_NE(go->GetComponent<WrappedCandy>(), nullptr);
    }

  // Then they go off, one settle pass each, and the win popup opens once.
  EXPECT_EQ(scene->winPopups, 0);
  ASSERT_TRUE(engine.RunUntil([&] { return bonus.IsCompleted(); }, 3000));
  EXPECT_FALSE(bonus.IsFaulted());
  EXPECT_EQ(Specials(), 0);
  EXPECT_EQ(scene->winPopups, 1);
  EXPECT_FALSE(board->flags.currentlyAwarding);
  EXPECT_FALSE(board->flags.canSkipAwarding);
  EXPECT_FALSE(skipHint->activeSelf());
  EXPECT_FALSE(board->flags.isGravityInProgress);
  // The announcement closed itself.
  EXPECT_EQ(canvas->GetComponentInChildren<SpecialCandiesAwardPopup>(), nullptr);
  for (const std::string& row : Grid()) EXPECT_EQ(row.find('_'), std::string::npos) << row;
}

TEST_F(Award, SkippingPaysTheMovesAndSpecialsLeftAndOpensTheWinPopupOnce) {
  Rows rows = kBoard;
  rows[0][0] = 'h';  // a striped candy left from play
  Load(rows, "Striped", 5);
  eng::Task<void> bonus = board->AwardSpecialCandies();
  ASSERT_TRUE(engine.RunUntil([&] { return board->currentLimit == 2; }, 600));  // the third conversion
  ASSERT_EQ(Specials(), 4);
  const int score = board->gameState.score;
  board->EndAwardingSpecialCandies();
  EXPECT_EQ(board->gameState.score, score + MovesScore() * (2 + 4));
  EXPECT_EQ(board->currentLimit, 0);
  EXPECT_EQ(scene->winPopups, 1);
  EXPECT_FALSE(board->flags.currentlyAwarding);
  EXPECT_FALSE(board->flags.canSkipAwarding);
  EXPECT_FALSE(skipHint->activeSelf());
  // A second tap pays nothing more.
  board->EndAwardingSpecialCandies();
  EXPECT_EQ(board->gameState.score, score + MovesScore() * 6);

  engine.RunSeconds(3);
  EXPECT_TRUE(bonus.IsCanceled());
  EXPECT_EQ(scene->winPopups, 1);
  EXPECT_EQ(Specials(), 4);  // paid for, never fired
  EXPECT_EQ(board->gameState.score, score + MovesScore() * 6);
}

TEST_F(Award, ASkipDuringASettlePassLeavesTheBoardStill) {
  Load(kBoard, "Wrapped", 3);
  eng::Task<void> bonus = board->AwardSpecialCandies();
  ASSERT_TRUE(engine.RunUntil([&] { return board->currentLimit == 0 && board->flags.isGravityInProgress; }, 900));
  board->EndAwardingSpecialCandies();
  engine.Frame();
  EXPECT_FALSE(board->flags.isGravityInProgress);
  EXPECT_FALSE(board->flags.inputLocked);
  eng::Task<void> still = board->WaitForApplyingGravity();
  ASSERT_TRUE(engine.RunUntil([&] { return still.IsCompleted(); }, 5));
  engine.RunSeconds(2);
  EXPECT_TRUE(bonus.IsCanceled());
  EXPECT_EQ(scene->winPopups, 1);
  EXPECT_FALSE(board->flags.isGravityInProgress);
}

TEST_F(Award, ATapBeforeTheCandiesAreMadeDoesNotSkip) {
  Load(kBoard, "Striped", 2);
  eng::Task<void> bonus = board->AwardSpecialCandies();
  const GameConfiguration& config = *board->gameConfig;
  // During the first wait, and during the announcement and the second wait.
  for (double at : {config.beforeSpecialCandiesDelay * 0.5, 1.0, 0.5}) {
    engine.RunSeconds(at);
    ASSERT_FALSE(board->flags.canSkipAwarding);
    board->EndAwardingSpecialCandies();
    EXPECT_TRUE(board->flags.currentlyAwarding);
    EXPECT_EQ(board->currentLimit, 2);
    EXPECT_EQ(scene->winPopups, 0);
  }
  ASSERT_TRUE(engine.RunUntil([&] { return bonus.IsCompleted(); }, 3000));
  EXPECT_FALSE(bonus.IsFaulted());
  EXPECT_EQ(scene->winPopups, 1);
}

TEST_F(Award, MovesWithoutAPlainCandyLeftArePaidAndTheWinFollows) {
  // One plain candy: one move becomes a striped candy, the other three have nothing left to become.
  Load({"#B#"}, "Striped", 4);
  eng::Task<void> bonus = board->AwardSpecialCandies();
  ASSERT_TRUE(engine.RunUntil([&] { return bonus.IsCompleted(); }, 3000));
  EXPECT_FALSE(bonus.IsFaulted());
  EXPECT_EQ(board->currentLimit, 0);
  EXPECT_EQ(scene->winPopups, 1);
  EXPECT_FALSE(board->flags.currentlyAwarding);
  // Three moves paid as the skip pays them, and the striped candy's own blast.
  EXPECT_EQ(board->gameState.score, MovesScore() * 3 + board->gameConfig->GetTileScore(TileScoreType::SpecialCandy));
}

TEST_F(Award, ABoardWithoutCandiesPaysEveryMove) {
  Load({"uuu"}, "Wrapped", 3);
  eng::Task<void> bonus = board->AwardSpecialCandies();
  ASSERT_TRUE(engine.RunUntil([&] { return bonus.IsCompleted(); }, 600));
  EXPECT_EQ(board->gameState.score, MovesScore() * 3);
  EXPECT_EQ(scene->winPopups, 1);
}

}  // namespace
