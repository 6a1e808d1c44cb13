// Every level tutorial on its shipped level: the level lays out what each step points at (pieces
// on the listed cells, the floor elements, the 2x2 link), each demonstrated swap is legal and forms
// exactly its marked match, and the level starts without a re-roll; then each tutorial is played
// through: it starts at its level's start, shows its texts in order, ends when the player does
// what it asks (a swap, the booster) or its time is up, and stores its completion where its table
// says so.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "TutorialFixture.h"
#include "board/hud/BuyBoosterButton.h"
#include "board/scene/GameScene.h"
#include "board/turn/Tile.h"
#include "mechanics/Linker4x4.h"
#include "tutorials/TutorialArt.h"

namespace test {
namespace {

using Kind = TutorialStepSpec::Kind;
using Spot = TutorialStepSpec::Spot;
using Cell = std::pair<int, int>;

// A swap a demonstration shows (the piece at `from` dragged onto `to`) and the cells of the match
// it forms.
struct Demonstration {
  TutorialCell from, to;
  std::set<Cell> match;
};
// Each tutorial's demonstrations, in the order of its steps that wait for a swap (a time-limited
// one, left to its limit, has none).
const std::map<std::string, std::vector<Demonstration>>& Demonstrations() {
  static const std::map<std::string, std::vector<Demonstration>> d{
      {"StartTutorial", {{{5, 4}, {5, 3}, {{3, 3}, {4, 3}, {5, 3}}}}},
      {"LineBonusTutorial", {{{4, 2}, {4, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}}}},
      {"BombBonusTutorial", {{{4, 4}, {3, 4}, {{1, 4}, {2, 4}, {3, 4}, {3, 3}, {3, 2}}}}},
      {"ColorBombBonusTutorial", {{{3, 4}, {3, 3}, {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}}}},
      {"AmberTutorial", {{{4, 5}, {4, 4}, {{3, 4}, {4, 4}, {5, 4}}}}},
      {"BallTutorial", {{{3, 1}, {2, 1}, {{2, 1}, {2, 2}, {2, 3}}}}},
      {"CrystalUnderGemTutorial", {{{4, 5}, {4, 4}, {{3, 4}, {4, 4}, {5, 4}}}}},
      {"ColorfulDropTutorial", {{{7, 3}, {7, 4}, {{5, 4}, {6, 4}, {7, 4}}}, {{1, 3}, {1, 4}, {{1, 4}, {2, 4}, {3, 4}}}}},
      {"SwitchableDropTutorial", {{{7, 3}, {7, 4}, {{5, 4}, {6, 4}, {7, 4}}}}},
      {"PoisonedIceTutorial", {{{4, 1}, {3, 1}, {{3, 1}, {3, 2}, {3, 3}}}}},
      {"ItemsGeneratorTutorial", {{{5, 6}, {4, 6}, {{2, 6}, {3, 6}, {4, 6}}}}},
  };
  return d;
}
const std::vector<Demonstration>& DemonstrationsOf(const std::string& name) {
  static const std::vector<Demonstration> none;
  const auto it = Demonstrations().find(name);
  return it == Demonstrations().end() ? none : it->second;
}
bool WaitsForASwap(const TutorialStepSpec& s) {
  return (s.kind == Kind::MoveDemo || s.kind == Kind::SwipeOnly) && s.timeLimit < 0;
}

// The tutorials whose steps are saved as pictures to look at.
const std::set<std::string> kPictured{"BallTutorial", "LollipopHelperTutorial", "ColorBombHelperTutorial",
                                      "UnderLayerTutorial", "PoisonedIceTutorial", "LineBonusTutorial",
                                      "SyrupGeneratorTutorial", "ItemsGeneratorTutorial", "AmberTutorial",
                                      "ColorfulDropTutorial", "KeyPathTutorial", "LinkedObsTutorial",
                                      "CrystalUnderGemTutorial", "DropTutorial", "ScarabsTutorial"};

class TutorialBoardTest : public TutorialFlow {
 protected:
  // The colour letters of the board's candies, ' ' elsewhere.
  std::vector<std::string> Colours() {
    GameBoard* b = Board();
    std::vector<std::string> rows(static_cast<size_t>(b->height()), std::string(static_cast<size_t>(b->width()), ' '));
    for (int y = 0; y < b->height(); ++y)
      for (int x = 0; x < b->width(); ++x)
        if (eng::GameObject* go = b->GetTile(x, y))
          if (auto* c = go->GetComponent<Candy>(); c && !b->IsSpecialCandy(go))
            rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = "BGOPRY"[static_cast<int>(c->color)];
    return rows;
  }
  static std::set<Cell> Lines(const std::vector<std::string>& g) {
    std::set<Cell> out;
    const int h = static_cast<int>(g.size()), w = h ? static_cast<int>(g[0].size()) : 0;
    auto at = [&](int x, int y) { return g[static_cast<size_t>(y)][static_cast<size_t>(x)]; };
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const char c = at(x, y);
        if (c == ' ') continue;
        if (x + 2 < w && at(x + 1, y) == c && at(x + 2, y) == c)
          for (int k = x; k < w && at(k, y) == c; ++k) out.insert({k, y});
        if (y + 2 < h && at(x, y + 1) == c && at(x, y + 2) == c)
          for (int k = y; k < h && at(x, k) == c; ++k) out.insert({x, k});
      }
    return out;
  }
  // The lines on the board once the demonstration's swap is made.
  std::set<Cell> LinesAfter(const Demonstration& d) {
    std::vector<std::string> g = Colours();
    std::swap(g[static_cast<size_t>(d.from.y)][static_cast<size_t>(d.from.x)],
              g[static_cast<size_t>(d.to.y)][static_cast<size_t>(d.to.x)]);
    return Lines(g);
  }
  // Checks the board as it stands against the demonstration: the swap is one the board lists, it
  // forms exactly its match, and the marked pieces are that match (a mark may stay on the piece
  // the swap moves out of it, to the other swap cell).
  void ExpectDemonstration(const Demonstration& d, const std::vector<TutorialCell>& marked) {
    const GameBoard::Swap* listed = nullptr;
    for (const GameBoard::Swap& s : Board()->possibleSwaps) {
      const Tile* a = s.tileA ? s.tileA->GetComponent<Tile>() : nullptr;
      const Tile* b = s.tileB ? s.tileB->GetComponent<Tile>() : nullptr;
      if (a && b && ((a->x == d.from.x && a->y == d.from.y && b->x == d.to.x && b->y == d.to.y) ||
                     (b->x == d.from.x && b->y == d.from.y && a->x == d.to.x && a->y == d.to.y)))
        listed = &s;
    }
    EXPECT_NE(listed, nullptr) << "the swap (" << d.from.x << "," << d.from.y << ") onto (" << d.to.x << ","
                               << d.to.y << ") is a legal move";
    EXPECT_EQ(LinesAfter(d), d.match) << "the demonstrated swap forms exactly its match";
    std::set<Cell> moved;
    for (TutorialCell c : marked) {
      if (c == d.from) c = d.to;
      else if (c == d.to) c = d.from;
      moved.insert({c.x, c.y});
    }
    for (const Cell& c : d.match) EXPECT_TRUE(moved.count(c)) << "marked: " << c.first << "," << c.second;
    for (const Cell& c : moved)
      if (!d.match.count(c)) {
        EXPECT_TRUE(c == Cell(d.from.x, d.from.y) || c == Cell(d.to.x, d.to.y))
            << "a mark beside the match: " << c.first << "," << c.second;
      }
  }
};

// Each level tutorial's shipped level lays out what its steps need, as it starts.
TEST_F(TutorialBoardTest, EveryTutorialsShippedLevelHoldsWhatItsStepsPointAt) {
  engine.RunFrames(1);
  Enter(2, 2);
  ASSERT_NE(Manager(), nullptr);
  std::vector<LevelTutorial*> tutorials;
  for (const auto& ref : Manager()->Tutorials) tutorials.push_back(static_cast<LevelTutorial*>(ref.get()));
  // Only what a level starts with: no tutorial runs.
  for (LevelTutorial* t : tutorials) eng::Prefs().SetString("Tutorial_" + t->TutorialKey, "completed");
  std::set<int> levels;
  for (LevelTutorial* t : tutorials) {
    SCOPED_TRACE(t->Name + " on level " + std::to_string(t->TutorialLevel));
    ASSERT_GT(t->TutorialLevel, 0) << "every tutorial has its level";
    EXPECT_TRUE(levels.insert(t->TutorialLevel).second) << "one tutorial a level";
    ShippedLevel(t->TutorialLevel);
    Enter(t->TutorialLevel, t->TutorialLevel);
    if (HasFatalFailure()) return;
    GameBoard* board = Board();
    EXPECT_EQ(board->rerolls().atSetUp, 0) << "no re-roll at the start";
    EXPECT_TRUE(Lines(Colours()).empty()) << "no match lies on the board at the start";
    auto piece = [&](TutorialCell c) {
      eng::GameObject* go = board->GetTile(c.x, c.y);
      EXPECT_NE(go, nullptr) << "a piece at " << c.x << "," << c.y;
      return go;
    };
    const std::vector<Demonstration>& demos = DemonstrationsOf(t->Name);
    size_t demo = 0;
    const std::vector<TutorialCell>* marked = nullptr;
    for (const TutorialStepSpec& s : t->Table) {
      for (const TutorialCell& c : s.cells) {
        eng::GameObject* go = piece(c);
        if (!go) continue;
        if (s.spot == Spot::WithElement) {
          EXPECT_NE(board->GetTileElement(c.x, c.y), nullptr) << "a floor element at " << c.x << "," << c.y;
        }
        if (s.spot == Spot::LinkedBlock || s.spot == Spot::Relative) {
          auto* link = go->GetComponent<Linker4x4>();
          EXPECT_TRUE(link && link->LinkToParent) << "a 2x2 block over " << c.x << "," << c.y;
        }
      }
      for (const TutorialCell& c : s.setUp) piece(c);
      if (s.kind == Kind::MoveDemo || s.kind == Kind::SwipeOnly) {
        piece(s.from);
        piece(s.to);
      }
      if (s.kind == Kind::BoosterTarget) piece(s.target);
      if (!s.marked.empty()) marked = &s.marked;
      if (!WaitsForASwap(s)) continue;
      ASSERT_LT(demo, demos.size()) << "a demonstrated swap for each step that waits for one";
      ASSERT_NE(marked, nullptr);
      ExpectDemonstration(demos[demo++], *marked);
    }
    EXPECT_EQ(demo, demos.size());
  }
}

class LevelTutorialsTest : public TutorialBoardTest {
 protected:
  bool WaitForText(eng::Ref<eng::GameObject> label, const std::string& text, int frames = 900) {
    if (!WaitFor([&] { return LabelText(label) == text; }, frames)) return false;
    if (!picturing_.empty()) {
      Settle(0.9);
      Screenshot(picturing_ + "-" + std::to_string(++pictures_) + ".png");
    }
    return true;
  }
  std::string picturing_;
  int pictures_ = 0;
  eng::Ref<eng::GameObject> LabelOf(TutorialBase::TextPosition p) {
    TutorialManager* m = Manager();
    return p == TutorialBase::TextPosition::Top ? m->TextTop
           : p == TutorialBase::TextPosition::MiddleBottom ? m->MiddleBottom
                                                            : m->MiddleCenter;
  }
  // Over a whole swipe cycle, the hand's fingertip glides from the piece the swap drags to the one
  // it drags it onto, and never leaves that way.
  void ExpectTheHandShows(const Demonstration& d) {
    const eng::Vec3 a = PieceAt(d.from.x, d.from.y), b = PieceAt(d.to.x, d.to.y);
    float nearA = 1e9f, nearB = 1e9f, off = 0;
    for (int frame = 0; frame < 66; ++frame) {
      engine.RunFrames(1);
      if (!Shown(Manager()->Handle)) continue;
      const eng::Transform* hand = Manager()->Handle->transform();
      const eng::Vec2 tip = tutorial_art::Fingertip(hand->rotation());
      const float x = hand->position().x + tip.x, y = hand->position().y + tip.y;
      const float dx = b.x - a.x, dy = b.y - a.y;
      const float along = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
      off = std::max(off, std::hypot(x - (a.x + along * dx), y - (a.y + along * dy)));
      nearA = std::min(nearA, std::hypot(x - a.x, y - a.y));
      nearB = std::min(nearB, std::hypot(x - b.x, y - b.y));
    }
    EXPECT_LT(off, 0.15f) << "the fingertip stays on the swap's two pieces";
    EXPECT_LT(nearA, 0.1f) << "the fingertip starts on the piece dragged";
    EXPECT_LT(nearB, 0.1f) << "the fingertip ends on the piece it is dragged onto";
  }
  void TapCell(TutorialCell c) {
    const eng::Vec2 at = Board()->mainCamera->WorldToScreenPoint(PieceAt(c.x, c.y)).xy();
    engine.System<eng::Input>().InjectClick(at);
    engine.RunFrames(2);
  }

  // Plays the tutorial `t` through, step by step, as its table asks.
  void PlayThrough(LevelTutorial& t) {
    picturing_ = kPictured.count(t.Name) ? t.Name : "";
    pictures_ = 0;
    const std::vector<Demonstration>& demos = DemonstrationsOf(t.Name);
    size_t demo = 0;
    const std::vector<TutorialCell>* marked = nullptr;
    for (size_t i = 0; i < t.Table.size(); ++i) {
      const TutorialStepSpec& s = t.Table[i];
      SCOPED_TRACE("step " + std::to_string(i + 1));
      if (!s.marked.empty()) marked = &s.marked;
      switch (s.kind) {
        case Kind::Info:
        case Kind::GoalPanel:
          ASSERT_TRUE(WaitForText(LabelOf(s.kind == Kind::GoalPanel ? TutorialBase::TextPosition::Top : s.label),
                                  t.TextFor(s.text)));
          break;
        case Kind::Pause: break;
        case Kind::InfoThenSetUp:
          ASSERT_TRUE(WaitForText(LabelOf(s.label), t.TextFor(s.text)));
          ASSERT_TRUE(WaitForText(LabelOf(s.label), t.TextFor(s.secondText)));
          break;
        case Kind::MoveDemo:
        case Kind::SwipeOnly: {
          if (s.kind == Kind::MoveDemo) {
            ASSERT_TRUE(WaitForText(LabelOf(s.label), t.TextFor(s.text)));
          }
          if (s.timeLimit >= 0) break;  // left to its time limit
          ASSERT_TRUE(WaitFor([&] { return Shown(Manager()->Handle); }, 120)) << "the hand swipes";
          if (demo < demos.size()) {
            // The board as this step finds it, after what the steps before it made happen.
            const Demonstration& d = demos[demo++];
            ASSERT_TRUE(WaitFor([&] { return !Board()->flags.inputLocked; }, 300));
            ASSERT_NE(marked, nullptr);
            ExpectDemonstration(d, *marked);
            ExpectTheHandShows(d);
            const int moves = Board()->currentLimit;
            DragCell(d.from.x, d.from.y, d.to.x, d.to.y);
            EXPECT_EQ(Board()->currentLimit, moves - 1) << "the demonstrated swap is accepted";
          } else {
            AnySwapThroughThePointer();
          }
          break;
        }
        case Kind::BoosterButton: {
          ASSERT_TRUE(WaitForText(LabelOf(s.label), t.TextFor(0)));
          ASSERT_TRUE(t.button);
          EXPECT_GT(BuyBoosterButton::HeldCount(s.booster), 0) << "topped up";
          ASSERT_NE(t.button->GetComponent<eng::Canvas>(), nullptr) << "lifted";
          Settle(1);  // the level's goals popup has faded out
          InjectClickOn(engine, t.button->gameObject());
          engine.RunFrames(10);
          ASSERT_TRUE(static_cast<GameScene*>(Game())->BoosterMode()) << "the lifted button takes the tap";
          break;
        }
        case Kind::BoosterTarget:
          ASSERT_TRUE(WaitForText(LabelOf(s.label), t.TextFor(1)));
          TapCell(s.target);
          break;
      }
    }
    ASSERT_TRUE(WaitFor([&] { return Manager()->running() == nullptr; }, 900)) << "the run ends";
    // Nothing stays over the cover, the pieces the demonstrations' matches sent back to their pool
    // and drew again since included.
    Settle(0.5);
    for (int y = 0; y < Board()->height(); ++y)
      for (int x = 0; x < Board()->width(); ++x)
        if (Board()->GetTile(x, y)) {
          EXPECT_LT(FirstOrder(x, y), TutorialManager::kCoverOrder) << x << "," << y;
        }
    EXPECT_FALSE(CoverShown());
    EXPECT_FALSE(Board()->IsTutorialMode());
    EXPECT_NEAR(Manager()->Handle->transform()->rotation(), 0.f, 0.01f) << "the hand's own rotation again";
    bool stores = false;
    for (const auto& s : t.Table) stores = stores || s.stores;
    EXPECT_EQ(Stored(t.TutorialKey), stores ? "completed" : "<none>");
  }
};

TEST_F(LevelTutorialsTest, EveryTutorialRunsOnItsLevelShowsItsTextsEndsAndIsStored) {
  engine.RunFrames(1);
  // The manager exists once the board state has been built.
  Enter(2, 2);
  ASSERT_NE(Manager(), nullptr);
  std::vector<std::string> names;
  for (const auto& ref : Manager()->Tutorials) names.push_back(static_cast<LevelTutorial*>(ref.get())->Name);
  EXPECT_EQ(names.size(), 35u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    LevelTutorial* t = Manager()->Find(name);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->Texts.size(), std::max<size_t>(1, t->Texts.size()));
    for (const TutorialText& text : t->Texts)
      for (const std::string& s : text) EXPECT_FALSE(s.empty()) << "a text in each of the five languages";
    const int level = t->TutorialLevel;
    ASSERT_GT(level, 0);
    ShippedLevel(level);
    Enter(level, level);
    if (HasFatalFailure()) return;
    PlayThrough(*t);
    if (HasFatalFailure()) return;
    if (t->IsActive()) {
      // Never stored: it stays due on its level.
      EXPECT_TRUE(Manager()->NextLevelHasTutorial());
      continue;
    }
    // Done: a restart of its level runs no tutorial.
    Enter(level, level);
    engine.RunFrames(5);
    EXPECT_EQ(Manager()->running(), nullptr);
  }
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// What the spotlights leave behind on their shipped levels: the syrup generator's block gets its own
// orders back (the relative raise), the under-layer's elements lie at -1 on their own layer again.
TEST_F(TutorialFlow, SpotlightsLeaveTheOrdersTheirTablesGive) {
  ShippedLevel(50);
  Enter(50, 50);
  ASSERT_TRUE(WaitFor([&] { return CoverShown(); }, 60));
  auto* link = Board()->GetTile(3, 4)->GetComponent<Linker4x4>();
  ASSERT_TRUE(link && link->LinkToParent);
  std::vector<std::pair<eng::SpriteRenderer*, int>> raised;
  for (auto* r : link->LinkToParent->gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(false))
    raised.emplace_back(r, r->sortingOrder());
  ASSERT_GE(raised.size(), 1u);
  ASSERT_TRUE(WaitFor([&] { return Manager()->running() == nullptr; }, 900));
  for (auto [r, order] : raised) EXPECT_EQ(r->sortingOrder(), order - (TutorialManager::kCoverOrder + 1));

  ShippedLevel(25);
  Enter(25, 25);
  ASSERT_TRUE(WaitFor([&] { return CoverShown(); }, 60));
  eng::SpriteRenderer* element = Board()->GetTileElement(4, 4)->GetComponent<eng::SpriteRenderer>();
  const std::string layer = "Background";
  EXPECT_EQ(element->sortingOrder(), TutorialManager::kCoverOrder + 1);
  EXPECT_EQ(FirstOrder(4, 4), TutorialManager::kCoverOrder + 2) << "the piece over its element, both over the cover";
  ASSERT_TRUE(WaitFor([&] { return Manager()->running() == nullptr; }, 900));
  for (int y = 2; y <= 6; ++y)
    for (int x = 2; x <= 6; ++x) {
      auto* r = Board()->GetTileElement(x, y)->GetComponent<eng::SpriteRenderer>();
      EXPECT_EQ(r->sortingOrder(), -1);
      EXPECT_EQ(r->sortingLayerName(), layer);
      EXPECT_EQ(FirstOrder(x, y), 0);
    }
}

}  // namespace
}  // namespace test
