// The step tables of the game's level tutorials, in priority order. Cells are (x, y): x the column
// from the left, y the row from the top. Keys, levels and texts are data ("tutorials").

#include "tutorials/LevelTutorial.h"

namespace {

using Kind = TutorialStepSpec::Kind;
using Spot = TutorialStepSpec::Spot;
using Pos = TutorialBase::TextPosition;
using Cells = std::vector<TutorialCell>;

Cells Row(int y, std::initializer_list<int> xs) {
  Cells out;
  for (int x : xs) out.push_back({x, y});
  return out;
}
Cells Column(int x, int y0, int y1) {
  Cells out;
  for (int y = y0; y <= y1; ++y) out.push_back({x, y});
  return out;
}
Cells Join(std::initializer_list<Cells> parts) {
  Cells out;
  for (const Cells& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TutorialStepSpec Info(Cells cells, double seconds, bool stores, Pos label = Pos::Top, int text = 0) {
  TutorialStepSpec s;
  s.kind = Kind::Info;
  s.cells = std::move(cells);
  s.seconds = seconds;
  s.stores = stores;
  s.label = label;
  s.text = text;
  return s;
}

TutorialStepSpec Demo(Cells cells, Cells marked, TutorialCell from, TutorialCell to, int text, bool reset, bool stores,
                      Pos label = Pos::Top) {
  TutorialStepSpec s;
  s.kind = Kind::MoveDemo;
  s.cells = std::move(cells);
  s.marked = std::move(marked);
  s.from = from;
  s.to = to;
  s.text = text;
  s.reset = reset;
  s.stores = stores;
  s.label = label;
  return s;
}

// The first demonstrations of the first level and of amber: the first renderer only, the handler
// removed at the end, no goal-panel clean-up, no "Reset", no completion.
TutorialStepSpec FirstRendererDemo(Cells cells, Cells marked, TutorialCell from, TutorialCell to) {
  TutorialStepSpec s = Demo(std::move(cells), std::move(marked), from, to, 0, false, false, Pos::MiddleBottom);
  s.raise = RendererSet::First;
  s.restore = RendererSet::First;
  s.removeSubscription = true;
  s.goalCleanup = false;
  return s;
}

// The special pieces' demonstrations: everything raised, the pieces' own renderers restored.
TutorialStepSpec SpecialDemo(Cells cells, TutorialCell from, TutorialCell to, bool hideHand) {
  Cells marked = cells;
  TutorialStepSpec s = Demo(std::move(cells), std::move(marked), from, to, 0, true, true);
  s.restore = RendererSet::Own;
  s.offsetPoints = true;
  s.hideHand = hideHand;
  return s;
}

// A demonstration whose swipe, between the pieces' own positions, would put the fingertip one cell
// beside the swap it shows: it swipes between the offset points, from A's piece to B's.
TutorialStepSpec OnSwap(TutorialStepSpec s) {
  s.offsetPoints = true;
  return s;
}

TutorialStepSpec Pause() {
  TutorialStepSpec s;
  s.kind = Kind::Pause;
  return s;
}

TutorialStepSpec GoalPanel(int text, double seconds) {
  TutorialStepSpec s;
  s.kind = Kind::GoalPanel;
  s.text = text;
  s.seconds = seconds;
  s.stores = true;
  return s;
}

std::vector<TutorialStepSpec> Booster(BoosterType type, TutorialCell target, Pos first, Pos second, bool topUpOnce) {
  TutorialStepSpec button;
  button.kind = Kind::BoosterButton;
  button.booster = type;
  button.label = first;
  button.topUpOnce = topUpOnce;
  TutorialStepSpec aim;
  aim.kind = Kind::BoosterTarget;
  aim.booster = type;
  aim.target = target;
  aim.label = second;
  aim.stores = true;
  return {button, aim};
}

// A one-step information tutorial over a 2x2 block: the block linked from the piece at (3, 4).
std::vector<TutorialStepSpec> LinkedBlock(double seconds, bool relative) {
  TutorialStepSpec s = Info({{3, 4}}, seconds, true);
  s.spot = relative ? Spot::Relative : Spot::LinkedBlock;
  return {s};
}

}  // namespace

std::vector<std::pair<std::string, std::vector<TutorialStepSpec>>> LevelTutorialTables() {
  std::vector<std::pair<std::string, std::vector<TutorialStepSpec>>> t;

  // The first level: the demonstrated match, then the goal panel.
  {
    TutorialStepSpec demo = FirstRendererDemo({{3, 3}, {4, 3}, {5, 3}, {5, 4}}, {{3, 3}, {4, 3}, {5, 4}}, {6, 4}, {6, 3});
    TutorialStepSpec goals = GoalPanel(1, 4);
    t.push_back({"StartTutorial", {demo, goals}});
  }

  // Move demonstrations.
  // The hand shows (4,5) onto (4,4): the marks go on the three pieces of the row that swap forms
  // (the piece it moves up among them), not on the one it moves down.
  t.push_back({"AmberTutorial",
               {FirstRendererDemo({{3, 4}, {4, 4}, {5, 4}, {4, 5}}, {{3, 4}, {5, 4}, {4, 5}}, {5, 5}, {5, 4})}});
  {
    Cells balls;
    for (int y = 2; y <= 7; ++y) {
      Cells r = Row(y, {0, 1, 3, 4, 6, 7});
      balls.insert(balls.end(), r.begin(), r.end());
    }
    const Cells demo{{2, 1}, {2, 2}, {2, 3}, {3, 1}};
    t.push_back({"BallTutorial", {Info(balls, 3, true), OnSwap(Demo(demo, demo, {3, 1}, {2, 1}, 1, true, true))}});
  }
  {
    Cells crystals;
    for (int x = 0; x <= 8; ++x) {
      const int y0 = x % 2 == 0 ? 4 : 5;
      crystals.push_back({x, y0});
      crystals.push_back({x, y0 + 2});
    }
    const Cells demo{{3, 4}, {4, 4}, {5, 4}, {4, 5}};
    t.push_back(
        {"CrystalUnderGemTutorial", {Info(crystals, 5, true), OnSwap(Demo(demo, demo, {4, 5}, {4, 4}, 1, false, true))}});
  }
  {
    const Cells first{{5, 4}, {6, 4}, {7, 4}, {7, 3}};
    // The hand turned a quarter: swiping from the piece of (0,3) to that of (0,4) its fingertip
    // would point one cell below them, beside the swap of (1,3) onto (1,4) that forms the marked
    // match; it swipes with its fingertip on that swap.
    TutorialStepSpec second = Demo({{1, 4}, {2, 4}, {3, 4}, {4, 4}, {1, 3}}, {{1, 4}, {2, 4}, {3, 4}, {1, 3}}, {1, 3},
                                   {1, 4}, 2, true, false);
    second.flag = 1;
    second.handRotation = 90;
    second.offsetPoints = true;
    t.push_back({"ColorfulDropTutorial",
                 {Info(Column(4, 1, 7), 3, false), Demo(first, first, {8, 3}, {8, 4}, 1, true, false), second}});
    t.push_back(
        {"SwitchableDropTutorial", {Info(Column(4, 2, 7), 4, false), Demo(first, first, {8, 3}, {8, 4}, 1, true, true)}});
  }
  {
    TutorialStepSpec ice = Info(Join({Row(3, {2, 3, 4, 5}), Row(5, {1, 2, 3, 4, 5, 6})}), 5, false, Pos::MiddleBottom);
    ice.spot = Spot::WithElement;
    ice.pieceOrder = 1;
    ice.elementOrder = 2;
    ice.pieceRestore = 0;
    ice.elementRestore = 1;
    ice.keepCover = true;
    const Cells demo{{3, 1}, {3, 2}, {3, 3}, {4, 1}};
    t.push_back(
        {"PoisonedIceTutorial", {ice, OnSwap(Demo(demo, demo, {4, 1}, {3, 1}, 1, false, true, Pos::MiddleBottom))}});
  }
  {
    TutorialStepSpec first;
    first.kind = Kind::InfoThenSetUp;
    first.cells = Row(7, {0, 1, 2, 3, 4, 5, 6});
    first.setUp = {{2, 6}, {3, 6}, {5, 6}, {4, 6}};
    first.marked = {{2, 6}, {3, 6}, {5, 6}};
    first.seconds = 4;
    first.label = Pos::MiddleCenter;
    TutorialStepSpec second;
    second.kind = Kind::SwipeOnly;
    second.from = {5, 6};
    second.to = {4, 6};
    second.label = Pos::MiddleCenter;
    second.stores = true;
    t.push_back({"ItemsGeneratorTutorial", {first, OnSwap(second)}});
  }

  // Special pieces.
  t.push_back({"BombBonusTutorial", {SpecialDemo({{1, 4}, {2, 4}, {3, 4}, {4, 4}, {3, 3}, {3, 2}}, {4, 4}, {3, 4}, true)}});
  {
    TutorialStepSpec use = Demo({{3, 3}, {3, 4}}, {{3, 3}, {3, 4}}, {3, 4}, {3, 3}, 1, false, true);
    use.timeLimit = 2;
    use = OnSwap(use);
    t.push_back({"ColorBombBonusTutorial",
                 {SpecialDemo({{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {3, 3}}, {3, 4}, {3, 3}, false), Pause(), use}});
  }
  {
    const Cells cells{{3, 3}, {3, 4}, {4, 3}, {5, 3}};
    TutorialStepSpec use = Demo(cells, cells, {3, 4}, {3, 3}, 1, true, true);
    use.timeLimit = 4;
    use.restore = RendererSet::Own;
    use.offsetPoints = true;
    use.subscribe = false;
    t.push_back({"LineBonusTutorial",
                 {SpecialDemo({{2, 3}, {3, 3}, {4, 3}, {4, 2}, {5, 3}}, {4, 2}, {4, 3}, false), Pause(), use}});
  }

  // Boosters.
  t.push_back({"LollipopHelperTutorial", Booster(BoosterType::Lollipop, {3, 3}, Pos::MiddleBottom, Pos::MiddleBottom, false)});
  t.push_back({"BombHelperTutorial", Booster(BoosterType::Bomb, {4, 4}, Pos::MiddleBottom, Pos::MiddleBottom, false)});
  t.push_back({"CrossHelperTutorial", Booster(BoosterType::Cross, {4, 4}, Pos::MiddleBottom, Pos::MiddleBottom, false)});
  // Completes like the others, and its top-up is given once.
  t.push_back({"ColorBombHelperTutorial", Booster(BoosterType::ColorBomb, {4, 2}, Pos::MiddleCenter, Pos::Top, true)});

  // One-step information tutorials.
  {
    Cells chains;
    for (int y = 4; y <= 8; ++y) {
      chains.push_back({2, y});
      chains.push_back({6, y});
    }
    t.push_back({"ChainGeneratorTutorial", {Info(chains, 5, true)}});
  }
  t.push_back({"ColorGenTutorial", {Info({{0, 4}, {4, 6}, {8, 4}}, 6, true)}});
  t.push_back({"ConnectedObsTutorial", {Info(Row(4, {2, 3, 4, 5, 6}), 6, true)}});
  {
    TutorialStepSpec s = Info(Column(4, 3, 5), 8, true);
    s.raise = s.restore = RendererSet::Own;
    t.push_back({"GemBombTutorial", {s}});
  }
  t.push_back({"GenItemDestroyableTutorial", {Info(Column(4, 2, 8), 5, true)}});
  t.push_back({"GoldMineTutorial", LinkedBlock(6, false)});
  t.push_back({"LampGeneratorTutorial", LinkedBlock(6, false)});
  {
    Cells blocks;
    for (int x = 0; x <= 7; ++x) {
      Cells c = Column(x, 4, 8);
      blocks.insert(blocks.end(), c.begin(), c.end());
    }
    t.push_back({"LayerBlockTutorial", {Info(blocks, 5, true)}});
  }
  {
    TutorialStepSpec s = Info(Join({Row(3, {0, 1, 2, 3, 5, 6, 7, 8}), Row(5, {0, 1, 2, 3, 5, 6, 7, 8}),
                                    Row(7, {0, 1, 2, 3, 5, 6, 7, 8})}),
                              6, true);
    s.raise = s.restore = RendererSet::Own;
    t.push_back({"LinkedObsTutorial", {s}});
  }
  {
    TutorialStepSpec s =
        Info(Join({Column(1, 0, 4), Column(3, 0, 4), Column(5, 0, 4), Column(7, 0, 4)}), 6, true, Pos::MiddleBottom);
    s.raise = RendererSet::First;
    s.restore = RendererSet::All;
    t.push_back({"MovablelillyTutorial", {s}});
  }
  t.push_back({"MulticolorBoxTutorial", LinkedBlock(6, false)});
  t.push_back({"NightSkyMoveGeneratorTutorial", {Info(Row(4, {2, 3, 4, 5, 6}), 6, true)}});
  t.push_back({"ScarabsTutorial", {Info({{2, 8}, {6, 8}}, 6, true)}});
  t.push_back({"SyrupGeneratorTutorial", LinkedBlock(6, true)});
  {
    Cells square;
    for (int y = 2; y <= 6; ++y) {
      Cells r = Row(y, {2, 3, 4, 5, 6});
      square.insert(square.end(), r.begin(), r.end());
    }
    TutorialStepSpec s = Info(square, 5, true);
    s.spot = Spot::WithElement;
    s.pieceOrder = 2;
    s.elementOrder = 1;
    s.pieceRestore = 0;
    s.elementRestore = -1;
    t.push_back({"UnderLayerTutorial", {s}});
  }
  t.push_back({"WaterLillyTutorial",
               {Info(Join({Row(4, {3, 4, 5}), Row(5, {2, 3, 4, 5, 6}), Row(6, {2, 3, 4, 5, 6})}), 6, true)}});

  // Two-step information tutorials.
  t.push_back({"DropTutorial", {Info({{4, 2}}, 3, true), Info(Column(4, 3, 7), 5, true, Pos::Top, 1)}});
  {
    TutorialStepSpec path = Info({{3, 3}, {4, 3}, {5, 3}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, {5, 6}, {4, 6}, {3, 6}, {3, 7}}, 7, true);
    path.raise = path.restore = RendererSet::Own;
    TutorialStepSpec end = Info({{3, 7}}, 6, true, Pos::Top, 1);
    end.raise = end.restore = RendererSet::Own;
    t.push_back({"KeyPathTutorial", {path, end}});
  }
  t.push_back({"LampTutorial", {Info({{0, 4}, {4, 6}, {8, 4}}, 6, true), GoalPanel(1, 4)}});
  t.push_back({"RBGenTutorial", {Info({{0, 4}, {4, 6}, {8, 4}}, 7, true), GoalPanel(1, 6)}});
  return t;
}
