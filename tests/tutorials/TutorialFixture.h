#pragma once
// The level scene of the game with its real tutorial manager and the shipped tutorial data, on the
// manual clock of the level-flow fixture. Levels are the fixture's small score levels unless a test
// puts a shipped level or a JSON literal in their place.

#include "../flow/LevelFlowFixture.h"
#include "board/hud/GameUi.h"
#include "board/turn/Tile.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "tutorials/LevelTutorial.h"
#include "tutorials/TutorialManager.h"

namespace test {

class TutorialFlow : public LevelFlow {
 protected:
  TutorialFlow() { RegisterTutorialTemplates(); }
  // The feature tutorials' hooks are process-wide: left set, the next test's map would be built
  // with tutorials of its own, which a test of one test's map does not expect.
  ~TutorialFlow() override { screens::SetFeatureTutorialHooks({}, {}); }

  // The shipped level `id` in place of the fixture's.
  void ShippedLevel(int id) { engine.resources().Remove(Level::ResourceName(id)); }

  TutorialManager* Manager() { return engine.scenes().FindObjectOfType<TutorialManager>(true); }
  bool CoverShown() {
    TutorialManager* m = Manager();
    return m && m->GameFieldCover && m->GameFieldCover->activeInHierarchy();
  }
  bool Shown(eng::Ref<eng::GameObject> go) { return go && go->activeInHierarchy(); }
  std::string LabelText(eng::Ref<eng::GameObject> label) {
    if (!Shown(label)) return "";
    auto texts = label->GetComponentsInChildren<eng::Text>(true);
    return texts.empty() ? "" : texts.front()->text();
  }
  int FirstOrder(int x, int y) {
    eng::GameObject* go = Board()->GetTile(x, y);
    auto* r = go ? go->GetComponent<eng::SpriteRenderer>() : nullptr;
    return r ? r->sortingOrder() : -999;
  }
  bool Suggested(int x, int y) {
    eng::GameObject* go = Board()->GetTile(x, y);
    auto* a = go ? go->GetComponent<eng::Animator>() : nullptr;
    return a && a->IsInState("SuggestedMatch");
  }
  eng::Vec3 PieceAt(int x, int y) { return Board()->GetTile(x, y)->transform()->position(); }
  eng::Vec3 HandAt() { return Manager()->Handle->transform()->position(); }
  eng::Canvas* GoalCanvas() { return Board()->gameUi->goalGroup->GetComponent<eng::Canvas>(); }
  std::string Stored(const std::string& key) {
    return eng::Prefs().HasKey("Tutorial_" + key) ? eng::Prefs().GetString("Tutorial_" + key) : "<none>";
  }
  // Any swap the board lists, through the pointer.
  void AnySwapThroughThePointer() {
    ASSERT_TRUE(WaitFor([&] { return !Board()->flags.inputLocked && !Board()->possibleSwaps.empty(); }, 300));
    const GameBoard::Swap s = Board()->possibleSwaps.front();
    const Tile* a = s.tileA->GetComponent<Tile>();
    const Tile* b = s.tileB->GetComponent<Tile>();
    DragCell(a->x, a->y, b->x, b->y);
  }
  // A player's drag from one cell onto its neighbour, through the pointer.
  void DragCell(int x1, int y1, int x2, int y2) {
    eng::Camera* camera = Board()->mainCamera.get();
    auto screen = [&](int x, int y) { return camera->WorldToScreenPoint(PieceAt(x, y)).xy(); };
    const eng::Vec2 from = screen(x1, y1), to = screen(x2, y2);
    auto& input = engine.System<eng::Input>();
    input.InjectPointerDown(from);
    engine.RunFrames(1);
    input.InjectPointerMove(to);
    engine.RunFrames(1);
    input.InjectPointerUp(to);
    engine.RunFrames(1);
  }
};

}  // namespace test
