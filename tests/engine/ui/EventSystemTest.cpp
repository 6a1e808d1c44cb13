/*
 * Feeds pointer presses, moves and releases into the input system, runs engine frames, and checks
 * which objects hear of them and in what order. The targets are images that carry a Recorder, and
 * the Recorders append to one log owned by the fixture. A test therefore injects input, runs a
 * frame and only then reads the log. Hit tests can also be asked of the event system directly,
 * which shows the graphic under a point rather than the object that handles its events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/RenderFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"

using namespace eng;
using eng::test::RenderFixture;

namespace {

// Writes one line per event, made of the object's name and the kind of event, so that a single
// vector shows both the receiver and the order. The log pointer starts null and is used unchecked:
// set it before the first frame that can deliver an event, as Target does.
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
  std::vector<std::string>* log = nullptr;
  // Filled by clicks only; presses and releases leave it alone.
  std::vector<PointerButton> buttons;
  void OnPointerDown(const PointerEventData&) override { log->push_back(name() + ".down"); }
  void OnPointerUp(const PointerEventData&) override { log->push_back(name() + ".up"); }
  void OnPointerClick(const PointerEventData& e) override {
    log->push_back(name() + ".click");
    buttons.push_back(e.button);
  }
};

// One canvas unit is one pixel here (constant pixel size) so that positions read plainly.
class EventSystemTest : public RenderFixture {
 protected:
  // The member initialisers run before this body, so the canvas already exists here.
  EventSystemTest() {
    canvas->GetComponent<CanvasScaler>()->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  }
  Canvas* canvas = MakeCanvas();
  Input& input = engine.System<Input>();
  std::vector<std::string> log;

  // The image is what a raycast can hit and the Recorder beside it is what receives the event, so
  // both sit on the same object. The position is the image's centre: at {50, 0} with a size of 100
  // it covers x from 0 to 100.
  Recorder* Target(GameObject* parent, const std::string& name, Vec2 at, Vec2 size) {
    Image* img = MakeImage(parent, at, size, Color::White(), name);
    auto* r = img->gameObject()->AddComponent<Recorder>();
    r->log = &log;
    return r;
  }
  // Screen point of a canvas point given from the screen's centre.
  static Vec2 At(Vec2 fromCentre) { return Vec2{270, 480} + fromCentre; }
  // Press and release arrive in the same frame, and that one frame is enough for down, up and
  // click to be delivered. Tests that need to see the pressed state inject the two halves
  // themselves.
  void Click(Vec2 fromCentre, int button = 0) {
    input.InjectClick(At(fromCentre), button);
    engine.Frame();
  }
};

TEST_F(EventSystemTest, TheTopmostGraphicTakesThePointer) {
  GameObject* root = canvas->gameObject();
  Target(root, "under", {0, 0}, {200, 200});
  Target(root, "over", {50, 0}, {100, 100});  // a later sibling draws on top
  Canvas* front = MakeCanvas(5, "Front");
  // The fixture's constructor set only its own canvas to pixel units, so this one needs it too. At
  // a factor of 0.5 the image below would cover x from -50 to 0 and the point at -60 would miss
  // it.
  front->GetComponent<CanvasScaler>()->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  Target(front->gameObject(), "front", {-50, 0}, {100, 100});

  EventSystem& es = engine.System<EventSystem>();
  auto names = [&](Vec2 p) {
    std::vector<std::string> n;
    for (GameObject* g : es.RaycastAll(At(p))) n.push_back(g->name());
    return n;
  };
  EXPECT_EQ(names({60, 0}), (std::vector<std::string>{"over", "under"}));
  EXPECT_EQ(names({-60, 0}), (std::vector<std::string>{"front", "under"}));
  // The highest graphic ends at y = 100, so a point at 150 hits nothing and the list is empty.
  EXPECT_TRUE(names({0, 150}).empty());

  // No frame runs before the next query, so the raycast has to read the sorting order as it is
  // now.
  front->sortingOrder = -1;  // behind the first canvas now
  EXPECT_EQ(names({-60, 0}).front(), "under");
}

TEST_F(EventSystemTest, AClickIsAPressAndAReleaseOnTheSameHandler) {
  Target(canvas->gameObject(), "a", {-100, 0}, {100, 100});
  Target(canvas->gameObject(), "b", {100, 0}, {100, 100});
  Click({-100, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"a.down", "a.up", "a.click"}));

  log.clear();
  // The press gets a frame of its own, so the move and the release meet a pointer that is already
  // held on "a".
  input.InjectPointerDown(At({-100, 0}));
  engine.Frame();
  // "a" covers x from -150 to -50 and "b" from 50 to 150, so the release happens well inside "b".
  input.InjectPointerMove(At({100, 0}));
  input.InjectPointerUp(At({100, 0}));
  engine.Frame();
  // The release goes to the pressed object; no click, and nothing for the other one.
  EXPECT_EQ(log, (std::vector<std::string>{"a.down", "a.up"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAbove) {
  Recorder* parent = Target(canvas->gameObject(), "parent", {0, 0}, {300, 300});
  // The icon has no handler, so the events climb to its parent, while RaycastTop still names the
  // icon itself.
  GameObject* icon = MakeImage(parent->gameObject(), {0, 0}, {50, 50}, Color::White(), "icon")->gameObject();
  Click({0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"parent.down", "parent.up", "parent.click"}));
  EXPECT_EQ(engine.System<EventSystem>().RaycastTop(At({0, 0})), icon);
}

TEST_F(EventSystemTest, CanvasGroupsAndInactiveObjectsLetThePointerThrough) {
  Target(canvas->gameObject(), "back", {0, 0}, {300, 300});
  // The same rectangle as "back" but a later sibling, so it takes the click whenever it can be
  // hit.
  Recorder* cover = Target(canvas->gameObject(), "cover", {0, 0}, {300, 300});
  auto* group = cover->gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  Click({0, 0});
  EXPECT_EQ(log.back(), "back.click");
  // Blocking is restored first, so that in the next click only the inactive state can let the
  // pointer through.
  group->blocksRaycasts = true;
  cover->gameObject()->SetActive(false);
  Click({0, 0});
  EXPECT_EQ(log.back(), "back.click");
  cover->gameObject()->SetActive(true);
  Click({0, 0});
  EXPECT_EQ(log.back(), "cover.click");
}

TEST_F(EventSystemTest, ButtonsReportWhichPointerButtonClicked) {
  Recorder* r = Target(canvas->gameObject(), "target", {0, 0}, {100, 100});
  Click({0, 0}, 1);
  Click({0, 0}, 2);
  Click({0, 0}, 0);
  EXPECT_EQ(r->buttons, (std::vector<PointerButton>{PointerButton::Right, PointerButton::Middle, PointerButton::Left}));

  // Covers x from 150 to 250, clear of the target, which ends at 50.
  auto* button = MakeImage(canvas->gameObject(), {200, 0}, {100, 60})->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Click({200, 0}, 1);  // a button answers the left button only
  EXPECT_EQ(clicks, 0);
  Click({200, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ButtonsThatAreSwitchedOffDoNotClick) {
  auto* button = MakeImage(canvas->gameObject(), {0, 0}, {100, 60})->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  button->SetInteractable(false);
  Click({0, 0});
  // The button's own switch goes back on before the group's goes off, so each click is held back
  // by one cause alone.
  button->SetInteractable(true);
  auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  Click({0, 0});
  EXPECT_EQ(clicks, 0);
  // The last click shows that the listener is connected and the point is right, which gives the
  // zero above its meaning.
  group->interactable = true;
  Click({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ButtonsTintWhilePressed) {
  Image* img = MakeImage(canvas->gameObject(), {0, 0}, {100, 60});
  auto* button = img->gameObject()->AddComponent<Button>();
  // Press and release need separate frames here, or the pressed tint would be gone before it could
  // be read.
  input.InjectPointerDown(At({0, 0}));
  engine.Frame();
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(img->tint(), button->colors.pressed);
  EXPECT_EQ(img->color(), Color::White());  // the colour itself is left to tweens
  input.InjectPointerUp(At({0, 0}));
  engine.Frame();
  EXPECT_EQ(img->tint(), button->colors.normal);
}

TEST_F(EventSystemTest, ANestedCanvasTakesThePointerOnlyWithARaycaster) {
  Target(canvas->gameObject(), "cover", {0, 0}, {400, 400});
  Recorder* lifted = Target(canvas->gameObject(), "lifted", {0, 0}, {100, 100});
  lifted->transform()->SetAsFirstSibling();  // under the cover
  auto* lift = lifted->gameObject()->AddComponent<Canvas>();
  // Sibling order alone would leave the object under the cover; its own sorting is what lifts it
  // above.
  lift->overrideSorting = true;
  lift->sortingLayerName = "UI";
  lift->sortingOrder = 1;
  Click({0, 0});
  EXPECT_EQ(log.back(), "cover.click");  // drawn on top, but taps pass it by
  lifted->gameObject()->AddComponent<GraphicRaycaster>();
  Click({0, 0});
  EXPECT_EQ(log.back(), "lifted.click");
}

TEST_F(EventSystemTest, TellsWhetherThePointerIsOverTheInterface) {
  Target(canvas->gameObject(), "panel", {0, 0}, {100, 100});
  input.InjectPointerMove(At({0, 0}));
  engine.Frame();
  EXPECT_TRUE(IsPointerOverUi());
  input.InjectPointerMove(At({200, 0}));
  engine.Frame();
  EXPECT_FALSE(IsPointerOverUi());
}

TEST_F(EventSystemTest, AHandlerMayDestroyWhatItWasGiven) {
  auto* button = MakeImage(canvas->gameObject(), {0, 0}, {100, 60})->gameObject()->AddComponent<Button>();
  // The button is destroyed while its own click is still being delivered, so the dispatch has to
  // survive losing the object. The second click then finds nothing at that point.
  button->onClick.AddListener([button] { GameObject::Destroy(button->gameObject()); });
  Click({0, 0});
  Click({0, 0});
  EXPECT_EQ(engine.System<EventSystem>().RaycastTop(At({0, 0})), nullptr);
}

}  // namespace
