// Praise over the board: which compliment a turn earns by its chain of matches and its combo, and
// the compliments a real turn shows on the in-level scene's canvas.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/turn/CascadePraise.h"
#include "board/turn/Combo.h"
#include "board/hud/ComplimentText.h"
#include "board/scene/GameScene.h"
#include "engine/render/Art.h"
#include "framework/UiBuilder.h"

namespace {

using test::AsciiLevel;
using Praise = std::optional<ComplimentType>;

TEST(CascadePraise, GrowsWithTheChainAndOnlyUpwardsWithinATurn) {
  struct Step {
    const char* what;  // "pass", "combo:<kind>" or "end"
    Praise shown;
  };
  const TwoStripedCandyCombo stripes(nullptr, nullptr);
  const ColorBombWithWrappedCandyCombo bombAndWrapped(nullptr, nullptr);
  const TwoColorBombCombo twoBombs(nullptr, nullptr);
  const Step steps[] = {
      // A long cascade: Good at the third matching pass, Super at the fifth, Yummy at the seventh.
      {"pass", {}}, {"pass", {}}, {"pass", ComplimentType::Good}, {"pass", {}}, {"pass", ComplimentType::Super},
      {"pass", {}}, {"pass", ComplimentType::Yummy}, {"pass", {}}, {"end", {}},
      // A short one praises nothing; the count starts again with every turn.
      {"pass", {}}, {"pass", {}}, {"end", {}}, {"pass", {}}, {"pass", {}}, {"pass", ComplimentType::Good}, {"end", {}},
      // A plain combo earns Good at once, so its cascade's third pass adds nothing, its fifth Super.
      {"combo:stripes", ComplimentType::Good}, {"pass", {}}, {"pass", {}}, {"pass", {}}, {"pass", {}},
      {"pass", ComplimentType::Super}, {"end", {}},
      {"combo:bombAndWrapped", ComplimentType::Super}, {"pass", {}}, {"pass", {}}, {"pass", {}}, {"end", {}},
      // Two colour bombs: the most there is, and nothing after it.
      {"combo:twoBombs", ComplimentType::Yummy}, {"pass", {}}, {"pass", {}}, {"pass", {}}, {"pass", {}},
      {"pass", {}}, {"pass", {}}, {"pass", {}}};
  CascadePraise praise;
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(i++) + " " + s.what);
    const std::string what = s.what;
    Praise got;
    if (what == "pass")
      got = praise.OnMatchPass();
    else if (what == "end")
      praise.EndTurn();
    else if (what == "combo:stripes")
      got = praise.OnCombo(stripes);
    else if (what == "combo:bombAndWrapped")
      got = praise.OnCombo(bombAndWrapped);
    else
      got = praise.OnCombo(twoBombs);
    EXPECT_EQ(got, s.shown);
  }
}

// The in-level scene's compliments on a real board: its effect pools and its canvas.
class PraiseOnBoard : public test::BoardFixture {
 protected:
  PraiseOnBoard() {
    scene = eng::GameObject::Create("Scene")->AddComponent<GameScene>();
    scene->canvas = ui::Canvas("Canvas", nullptr, 20);
    scene->fxPool = fxPool;
    scene->gameBoard = board;
    board->gameScene = scene;
    engine.Frame();
  }

  std::vector<ComplimentText*> Showing() const {
    return scene->canvas->GetComponentsInChildren<ComplimentText>();
  }
  // The pictures shown, in order, while the board settles.
  std::vector<eng::SpritePtr> PlayAndWatch() {
    std::vector<eng::SpritePtr> seen;
    for (int frame = 0; frame < 3000; ++frame) {
      engine.Frame();
      for (ComplimentText* c : Showing())
        if (seen.empty() || seen.back() != c->complimentImage->sprite()) seen.push_back(c->complimentImage->sprite());
      if (frame > 10 && !board->flags.isGravityInProgress && !board->flags.inputLocked && !board->flags.currentlySwapping) break;
    }
    return seen;
  }

  GameScene* scene = nullptr;
};

TEST_F(PraiseOnBoard, AChainOfThreeMatchesShowsGood) {
  // Dragging the bottom left candy right makes a red column; the fall then lines up green on the
  // bottom row, and the next fall yellow.
  Load(AsciiLevel({"YGBR",
                   "BRGB",
                   "GBRG",
                   "RGBR",
                   "RYYB",
                   "GRGY"}));
  Drag(0, 5, 1, 5);
  const std::vector<eng::SpritePtr> seen = PlayAndWatch();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), eng::Sprites::Get("Fx/ComplimentGood"));
}

TEST_F(PraiseOnBoard, TwoColourBombsShowYummyAndALaterPraiseReplacesTheOneOnShow) {
  Load(AsciiLevel({"**GB",
                   "GBYR",
                   "BRGY",
                   "YGBR"}));
  Drag(0, 0, 1, 0);
  const std::vector<eng::SpritePtr> seen = PlayAndWatch();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen.front(), eng::Sprites::Get("Fx/ComplimentYummy"));

  scene->ShowComplimentText(static_cast<int>(ComplimentType::Good));
  scene->ShowComplimentText(static_cast<int>(ComplimentType::Super));
  ASSERT_EQ(Showing().size(), 1u);
  EXPECT_EQ(Showing().front()->complimentImage->sprite(), eng::Sprites::Get("Fx/ComplimentSuper"));
  // A finished level praises nothing.
  engine.RunSeconds(2);
  scene->gameFinished = true;
  scene->ShowComplimentText(static_cast<int>(ComplimentType::Good));
  EXPECT_TRUE(Showing().empty());
}

}  // namespace
