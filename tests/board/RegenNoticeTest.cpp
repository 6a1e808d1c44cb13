// The no-move notice: the board's no-move check opens it once per check, however many re-rolls it
// takes; its dots grow every 0.1 s and it closes itself after 0.75 s.

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/popups/BoardPopups.h"
#include "board/scene/GameScene.h"
#include "board/popups/RegenLevelPopup.h"
#include "engine/ui/Text.h"
#include "framework/TranslatedText.h"
#include "framework/UiBuilder.h"

namespace {

using test::AsciiLevel;

// Gives the board a scene with just a canvas, which is where the notice opens and where Notice()
// looks for it.
class RegenNotice : public test::BoardFixture {
 protected:
  RegenNotice() {
    RegisterBoardPopups();
    // The expected texts are English. The override is static and would outlast this test, so the
    // destructor lifts it.
    TranslatedText::ForceLanguage(TranslatedText::Language::English);
    canvas = ui::Canvas("GameUICanvas");
    scene = eng::GameObject::Create("Scene")->AddComponent<GameScene>();
    scene->canvas = canvas;
    engine.Frame();
    board->gameScene = scene;
  }
  ~RegenNotice() override { TranslatedText::ForceLanguage(std::nullopt); }

  RegenLevelPopup* Notice() const { return canvas->GetComponentInChildren<RegenLevelPopup>(); }

  eng::GameObject* canvas = nullptr;
  GameScene* scene = nullptr;
};

TEST_F(RegenNotice, ABoardWithoutAMoveIsReRolledBehindTheNoticeWhoseDotsGrow) {
  Load(AsciiLevel({"BGBGY", "GBYBG", "BYGYB", "YGBGY", "GBYBG"}));
  board->possibleSwaps.clear();  // as if the last turn had left no move
  board->CheckExistenceOfPossibleSwaps();
  // The re-roll is finished when the call returns; only the notice plays on over the following
  // frames.
  EXPECT_FALSE(board->possibleSwaps.empty());
  ASSERT_EQ(scene->currentPanels.size(), 1u);

  // Its text starts with the popup's first frame.
  ASSERT_TRUE(engine.RunUntil([&] { return Notice() && !Notice()->text->text().empty(); }, 60));
  RegenLevelPopup* notice = Notice();
  ASSERT_NE(notice->text.get(), nullptr);
  const double shown = engine.time().time();
  std::vector<std::string> texts{notice->text->text()};
  std::vector<double> at{shown};
  // The notice destroys itself later, so the lambdas test this reference before reading the text;
  // the raw pointer would dangle.
  eng::Ref<RegenLevelPopup> ref(notice);
  ASSERT_TRUE(engine.RunUntil(
      [&] {
        if (ref && ref->text->text() != texts.back()) {
          texts.push_back(ref->text->text());
          at.push_back(engine.time().time());
        }
        return texts.size() == 5;
      },
      60));
  // The dots wrap from three back to one. Five texts mean four changes, about 0.4 s, which fits
  // within the 0.75 s on show.
  EXPECT_EQ(texts, (std::vector<std::string>{"Regenerating level.", "Regenerating level..", "Regenerating level...",
                                             "Regenerating level.", "Regenerating level.."}));
  // A change is seen only at a frame, so a gap may run over by up to one and a half steps, but
  // fall short only by rounding.
  for (size_t i = 1; i < at.size(); ++i) {
    EXPECT_GE(at[i] - at[i - 1], RegenLevelPopup::kDotTime - 1e-6);
    EXPECT_LT(at[i] - at[i - 1], RegenLevelPopup::kDotTime + engine.options().fixedStep * 1.5);
  }

  // It closes by itself; the panel goes with it.
  ASSERT_TRUE(engine.RunUntil([&] { return !ref; }, 120));
  EXPECT_GE(engine.time().time() - shown, RegenLevelPopup::kShowTime);
  engine.RunSeconds(0.3);
  EXPECT_TRUE(scene->currentPanels.empty());
  EXPECT_TRUE(scene->currentPopups.empty());
}

TEST_F(RegenNotice, ABoardThatCanNeverHaveAMoveShowsOneNoticeAndEndsAsOutOfMoves) {
  // Two cells can never form a line of three, so no re-roll helps and the check has to give up.
  Load(AsciiLevel({"BG"}));
  board->CheckExistenceOfPossibleSwaps();
  EXPECT_EQ(scene->currentPanels.size(), 1u);
  EXPECT_TRUE(board->noMovesLeft());
  // Twice the notice's 0.75 s, so it has closed itself here too.
  engine.RunSeconds(1.5);
  EXPECT_TRUE(scene->currentPanels.empty());
}

}  // namespace
