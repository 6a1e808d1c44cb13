// Every level tutorial played through on its level: the shipped level where it has one, else a
// plain 9x9 literal level standing in for the mechanic's level that has not shipped yet. Each starts
// at its level's start, shows its texts in order, ends when the player does what it asks (a swap,
// the booster) or its time is up, and stores its completion where its table says so.

#include <map>
#include <set>

#include "TutorialFixture.h"
#include "board/hud/BuyBoosterButton.h"
#include "board/scene/GameScene.h"
#include "board/turn/Tile.h"
#include "mechanics/Linker4x4.h"

namespace test {
namespace {

using Kind = TutorialStepSpec::Kind;
using SwapCells = std::pair<TutorialCell, TutorialCell>;

// The swap each shipped demonstration shows, and the cells of the match it forms.
struct Demonstration {
  SwapCells swap;
  std::set<std::pair<int, int>> match;
};
const std::map<std::string, Demonstration>& Demonstrations() {
  static const std::map<std::string, Demonstration> d{
      {"StartTutorial", {{{5, 4}, {5, 3}}, {{3, 3}, {4, 3}, {5, 3}}}},
      {"LineBonusTutorial", {{{4, 2}, {4, 3}}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}}},
      {"BombBonusTutorial", {{{4, 4}, {3, 4}}, {{1, 4}, {2, 4}, {3, 4}, {3, 3}, {3, 2}}}},
      {"ColorBombBonusTutorial", {{{3, 4}, {3, 3}}, {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}}},
      {"BallTutorial", {{{3, 1}, {2, 1}}, {{2, 1}, {2, 2}, {2, 3}}}},
      {"PoisonedIceTutorial", {{{4, 1}, {3, 1}}, {{3, 1}, {3, 2}, {3, 3}}}},
  };
  return d;
}

constexpr int kLiteralLevel = 20;
// The tutorials whose steps are saved as pictures to look at.
const std::set<std::string> kPictured{"BallTutorial", "LollipopHelperTutorial", "ColorBombHelperTutorial",
                                      "UnderLayerTutorial", "PoisonedIceTutorial", "LineBonusTutorial",
                                      "SyrupGeneratorTutorial", "ItemsGeneratorTutorial"};

class LevelTutorialsTest : public TutorialFlow {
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
  static std::set<std::pair<int, int>> Lines(const std::vector<std::string>& g) {
    std::set<std::pair<int, int>> out;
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
  void TapCell(TutorialCell c) {
    const eng::Vec2 at = Board()->mainCamera->WorldToScreenPoint(PieceAt(c.x, c.y)).xy();
    engine.System<eng::Input>().InjectClick(at);
    engine.RunFrames(2);
  }

  // Plays the tutorial `t` through, step by step, as its table asks.
  void PlayThrough(LevelTutorial& t) {
    picturing_ = kPictured.count(t.Name) ? t.Name : "";
    pictures_ = 0;
    bool demonstrated = false;
    for (size_t i = 0; i < t.Table.size(); ++i) {
      const TutorialStepSpec& s = t.Table[i];
      SCOPED_TRACE("step " + std::to_string(i + 1));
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
          const auto demo = Demonstrations().find(t.Name);
          if (demo != Demonstrations().end() && !demonstrated) {
            const auto [a, b] = demo->second.swap;
            std::vector<std::string> g = Colours();
            std::swap(g[static_cast<size_t>(a.y)][static_cast<size_t>(a.x)], g[static_cast<size_t>(b.y)][static_cast<size_t>(b.x)]);
            EXPECT_EQ(Lines(g), demo->second.match) << "the demonstrated swap forms exactly its match";
            const int moves = Board()->currentLimit;
            DragCell(a.x, a.y, b.x, b.y);
            EXPECT_EQ(Board()->currentLimit, moves - 1) << "the demonstrated swap is accepted";
            demonstrated = true;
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
  std::string literal = AsciiLevel(std::vector<std::string>(9, "........."), "\"Blue\",\"Green\",\"Red\",\"Yellow\"");
  literal.replace(literal.find("\"id\":900"), 8, "\"id\":" + std::to_string(kLiteralLevel));
  engine.resources().SetText(Level::ResourceName(kLiteralLevel), literal);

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
    int level = t->TutorialLevel;
    if (level > 0) {
      ShippedLevel(level);
    } else {
      level = kLiteralLevel;
      t->TutorialLevel = level;
    }
    Enter(level, level);
    if (HasFatalFailure()) return;
    PlayThrough(*t);
    if (HasFatalFailure()) return;
    if (t->IsActive()) {
      // Never stored: it stays due on its level (and would take the literal level's next start).
      EXPECT_TRUE(Manager()->NextLevelHasTutorial());
      t->TutorialLevel = 0;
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
