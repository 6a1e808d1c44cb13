#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/hud/GameplaySuggestions.h"
#include "board/turn/Tile.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"

namespace {

using eng::GameObject;

class Suggestions : public test::BoardFixture {
 protected:
  Suggestions() {
    eng::BuildScope scope;
    hint = GameObject::Create("GameplaySuggestions")->AddComponent<GameplaySuggestions>();
    hint->gameBoard = board;
  }

  // The pieces the hint animates now.
  std::vector<GameObject*> Shown() const {
    std::vector<GameObject*> out;
    for (const auto& piece : hint->_suggestions)
      if (piece) out.push_back(piece.get());
    return out;
  }
  static bool Pulsing(GameObject* piece) { return piece->GetComponent<eng::Animator>()->IsInState("SuggestedMatch"); }

  // A level of plain candies only: no special pair and no colour bomb to prefer.
  void LoadPlain() { Load(test::AsciiLevel({"......", "......", "......", "......", "......", "......"})); }

  GameplaySuggestions* hint = nullptr;
};

TEST_F(Suggestions, AMoveIsSuggestedEightSecondsAfterTheMovesWereLastRelisted) {
  eng::log::LogCapture log;
  LoadPlain();
  EXPECT_TRUE(log.Contains("Clear suggestions"));
  EXPECT_TRUE(log.Contains("Show suggestions...."));
  engine.RunSeconds(7.9);
  EXPECT_TRUE(Shown().empty());
  engine.RunSeconds(0.3);
  const std::vector<GameObject*> first = Shown();
  ASSERT_EQ(first.size(), 3u);  // the pieces of one move line
  EXPECT_TRUE(log.Contains("Show suggestions....ok (3)"));
  EXPECT_TRUE(log.Contains(first[0]->name()));
  engine.Frame();
  for (GameObject* piece : first) EXPECT_TRUE(Pulsing(piece));

  // A new listing (a swap, a fall, a turn's end) resets the pieces and starts the wait again.
  engine.RunSeconds(3);
  board->RelistPossibleSwaps();
  EXPECT_TRUE(Shown().empty());
  engine.Frame();
  for (GameObject* piece : first) EXPECT_FALSE(Pulsing(piece));
  engine.RunSeconds(5);
  board->RelistPossibleSwaps();  // before the wait ran out
  engine.RunSeconds(7.8);
  EXPECT_TRUE(Shown().empty());
  engine.RunSeconds(0.4);
  EXPECT_EQ(Shown().size(), 3u);
}

TEST_F(Suggestions, TutorialsSwitchTheHintOffButStillResetAnEarlierSuggestion) {
  LoadPlain();
  engine.RunSeconds(8.2);
  const std::vector<GameObject*> shown = Shown();
  ASSERT_FALSE(shown.empty());
  engine.Frame();

  board->SetTutorialMode(true);
  board->RelistPossibleSwaps();
  engine.Frame();
  for (GameObject* piece : shown) EXPECT_FALSE(Pulsing(piece));
  engine.RunSeconds(10);
  EXPECT_TRUE(Shown().empty());

  // A tutorial that starts while the hint waits keeps it from showing.
  board->SetTutorialMode(false);
  board->RelistPossibleSwaps();
  engine.RunSeconds(4);
  board->SetTutorialMode(true);
  engine.RunSeconds(5);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(Suggestions, ASpecialPairComesFirstThenAColourBombPair) {
  // Two striped candies one above the other, among ordinary moves.
  Load(test::AsciiLevel({"h.....", "v.....", "......", "......", "......", "......"}));
  engine.RunSeconds(8.2);
  std::vector<GameObject*> shown = Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(std::find(shown.begin(), shown.end(), board->GetTile(0, 0)) != shown.end());
  EXPECT_TRUE(std::find(shown.begin(), shown.end(), board->GetTile(0, 1)) != shown.end());

  // A colour bomb beside a candy, and no special pair.
  Load(test::AsciiLevel({"......", "......", "..*...", "......", "......", "......"}));
  engine.RunSeconds(8.2);
  shown = Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], board->GetTile(2, 2));
  EXPECT_NE(shown[1]->GetComponent<Candy>(), nullptr);
}

TEST_F(Suggestions, EveryListedMoveHasTheSameChanceTheLastOneToo) {
  LoadPlain();
  using Line = GameplaySuggestions::Line;
  const std::vector<Line> lines = {{board->GetTile(0, 0), board->GetTile(1, 0)},
                                   {board->GetTile(2, 0), board->GetTile(3, 0)},
                                   {board->GetTile(4, 0), board->GetTile(5, 0)}};
  std::map<GameObject*, int> picks;
  for (int i = 0; i < 300; ++i) {
    const std::vector<GameObject*> pieces = hint->ChooseSuggestion(lines);
    ASSERT_EQ(pieces.size(), 2u);
    ++picks[pieces[0]];
  }
  ASSERT_EQ(picks.size(), 3u);
  for (const auto& [first, count] : picks) EXPECT_GT(count, 60) << first->name();

  // A single move is the one suggested; with none there is nothing.
  EXPECT_EQ(hint->ChooseSuggestion({lines[2]}), (std::vector<GameObject*>{board->GetTile(4, 0), board->GetTile(5, 0)}));
  EXPECT_TRUE(hint->ChooseSuggestion({}).empty());
}

TEST_F(Suggestions, MovesWithAPieceThatCannotPulseAreLeftOut) {
  LoadPlain();
  eng::log::LogCapture log;
  GameObject* hidden = board->GetTile(3, 3);
  // Published by hand: one move with a piece off the board, one without.
  GameBoard::SwapLines lines = {{board->GetTile(2, 3), hidden}, {board->GetTile(0, 5), board->GetTile(1, 5)}};
  hidden->SetActive(false);
  board->onSwapAvailablesChanged.OnNext(lines);
  engine.RunSeconds(8.2);
  EXPECT_EQ(Shown(), (std::vector<GameObject*>{board->GetTile(0, 5), board->GetTile(1, 5)}));

  // Nothing left to suggest: nothing shows.
  board->onSwapAvailablesChanged.OnNext({{board->GetTile(2, 3), hidden}});
  engine.RunSeconds(8.2);
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(log.Contains("Show suggestions....ok (0)"));
  hidden->SetActive(true);
}

TEST_F(Suggestions, TheHintEndsWithItsObject) {
  LoadPlain();
  engine.RunSeconds(2);
  GameObject::Destroy(hint->gameObject());
  engine.RunSeconds(8);  // the pending wait ends quietly
  board->RelistPossibleSwaps();  // and nobody listens any more
  engine.Frame();
  EXPECT_EQ(board->onSwapAvailablesChanged.ObserverCount(), 0u);
}

}  // namespace
