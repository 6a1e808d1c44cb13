/*
 * Builds the tutorial display, puts the stored data onto the tutorials made from the step tables,
 * and runs the first due tutorial at each level start. Two small components tie world objects to
 * the screen: one fits the cover and its bands to the board, the other draws the hand on a canvas.
 * StartTutorials, Update and OnDestroy share run_, through which a run is cancelled, while
 * runNumber_ lets an overtaken run notice that the display is no longer its own. EndRun puts the
 * display back after a run that did not finish normally.
 */
#include "tutorials/TutorialManager.h"

#include <map>

#include "board/api/GameManagerApi.h"
#include "board/hud/BoosterBar.h"
#include "board/hud/BuyBoosterButton.h"
#include "board/hud/GameUi.h"
#include "board/hud/HudBuilder.h"
#include "board/scene/GameScene.h"
#include "board/turn/GameBoard.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/json/Record.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/Raster.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/FileUtils.h"
#include "framework/UiBuilder.h"
#include "tutorials/FeatureTutorials.h"
#include "tutorials/LevelTutorial.h"
#include "tutorials/TutorialArt.h"

namespace {

// One tutorial's data: its stored key, its level and its texts in the five languages.
struct TutorialData {
  std::string key;
  int level = 0;
  std::vector<TutorialText> texts;
  template <class V>
  void Visit(V& v) {
    // These strings are the field names in the data resource, so renaming one means changing the
    // data too.
    v("key", key);
    v("level", level);
    v("texts", texts);
  }
};
struct TutorialDataFile {
  // Keyed by LevelTutorial::Name, not by the stored completion key.
  std::map<std::string, TutorialData> tutorials;
  template <class V>
  void Visit(V& v) {
    v("tutorials", tutorials);
  }
};

// Keeps the user-interface half of the cover (bands over the display above and below the board)
// shown exactly while the cover is, fitted to the board on screen.
class TutorialCover : public eng::Component {
 public:
  eng::Ref<GameBoard> board;
  eng::Ref<eng::GameObject> bands;
  eng::Ref<eng::GameObject> top, bottom;

 protected:
  void OnEnable() override {
    Fit();
    if (bands) bands->SetActive(true);
  }
  void OnDisable() override {
    if (bands) bands->SetActive(false);
  }
  // Refitted each frame, so the cover follows a camera or screen size that changes while it is
  // shown.
  void Update() override { Fit(); }

 private:
  void Fit() {
    GameBoard* b = board.get();
    eng::Camera* camera = b && b->mainCamera ? b->mainCamera.get() : eng::Camera::main();
    if (!camera) return;
    // The cover fills the camera's view.
    const eng::Vec3 c = camera->transform()->position();
    const eng::Vec2 view = camera->viewSize();
    transform()->SetPosition({c.x, c.y, 0});
    transform()->SetLocalScale({view.x / 0.08f + 2, view.y / 0.08f + 2, 1});
    // The world half is placed by now. Without tiles there is no board edge to measure, so the
    // bands keep the anchors they had.
    if (!b || b->tilePositions.empty() || !top || !bottom) return;
    // Finds the board's upper and lower edges. Positions are widened by half a unit, so rows from
    // y = -4 to y = 4 give lo = -4.5 and hi = 4.5. The start values lie outside any real board, so
    // the first tile replaces both.
    float hi = -1e9f, lo = 1e9f;
    for (const eng::Vec3& p : b->tilePositions) {
      hi = std::max(hi, p.y + 0.5f);
      lo = std::min(lo, p.y - 0.5f);
    }
    const float h = static_cast<float>(eng::Engine::Get().screen().height);
    if (h <= 0) return;
    // Turns the edges into fractions of the screen height, usable as anchors. An upper edge at
    // pixel 1500 of 2000 gives 0.75, and the top band covers 0.75 to 1. The clamp gives a band no
    // height when the board reaches past the screen on that side.
    const float topFrac = std::clamp(camera->WorldToScreenPoint({0, hi, 0}).y / h, 0.f, 1.f);
    const float bottomFrac = std::clamp(camera->WorldToScreenPoint({0, lo, 0}).y / h, 0.f, 1.f);
    eng::RectTransform* t = eng::RectTransform::Of(top.get());
    t->SetAnchors({0, topFrac}, {1, 1});
    // With no size added to the anchors, the band fills exactly the area between them at any
    // resolution.
    t->SetSizeDelta({0, 0});
    t->SetAnchoredPosition({0, 0});
    eng::RectTransform* bt = eng::RectTransform::Of(bottom.get());
    bt->SetAnchors({0, 0}, {1, bottomFrac});
    bt->SetSizeDelta({0, 0});
    bt->SetAnchoredPosition({0, 0});
  }
};

// The hand is moved as a world object over the board, and drawn by a picture on the labels' canvas
// that follows it, so that it also shows over the display's lifted buttons.
class HandDisplay : public eng::Component {
 public:
  eng::Ref<GameBoard> board;
  eng::Ref<eng::Image> picture;

 protected:
  void OnEnable() override {
    Follow();
    if (picture) picture->gameObject()->SetActive(true);
  }
  void OnDisable() override {
    if (picture) picture->gameObject()->SetActive(false);
  }
  void Update() override { Follow(); }

 private:
  void Follow() {
    eng::Image* image = picture.get();
    GameBoard* b = board.get();
    eng::Camera* camera = b && b->mainCamera ? b->mainCamera.get() : eng::Camera::main();
    if (!image || !camera) return;
    eng::RectTransform* rt = eng::RectTransform::Of(image->gameObject());
    const eng::Canvas* canvas = rt->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.f;
    // The hand art is 128 px at 100 px a unit, so 1.28 world units wide. That is turned into
    // screen pixels and then into canvas units: at 100 pixels a unit and a canvas scale of 2 the
    // side is 64, which again covers 128 pixels. A scale of zero counts as 1 to avoid dividing by
    // it.
    const float side = 1.28f * camera->pixelsPerUnit() / (scale > 0 ? scale : 1.f);
    rt->SetSize({side, side});
    const eng::Vec3 screen = camera->WorldToScreenPoint(transform()->position());
    image->transform()->SetPosition({screen.x, screen.y, 0});
    // The picture turns about the same pivot as the world hand, so a step that rotates the hand
    // needs to change only the world object.
    image->transform()->SetRotation(transform()->rotation());
  }
};

const eng::Color kCoverColor(0.02f, 0.0f, 0.06f, 0.74f);

// Builds a hidden text panel; TutorialBase::SetText fills and shows it. The text box is smaller
// than the panel to leave a margin: a 1000 by 200 panel holds 930 by 164 of text. Neither part
// takes raycasts, so a label does not block taps on what lies under it.
eng::GameObject* Label(const char* name, eng::GameObject* canvas, eng::Vec2 size, eng::Vec2 at, eng::Vec2 anchor) {
  eng::GameObject* label = ui::Element(name, canvas, size, at, anchor);
  eng::Image* back = ui::Image("Panel", label, "UI/Panel", size, {}, eng::Color(0.16f, 0.1f, 0.32f, 0.94f));
  back->raycastTarget = false;
  eng::Text* text = ui::Text("Text", label, "", 44, {size.x - 70, size.y - 36}, {}, eng::Color::White(), true);
  text->raycastTarget = false;
  text->shadowOffset = {0, -3};
  label->SetActive(false);
  return label;
}

eng::GameObject* BuildManager(eng::GameObject* parent) {
  RegisterTutorialArt();
  eng::GameObject* go = eng::GameObject::Create(TutorialManager::kTemplate, parent);
  GameBoard* board = parent ? parent->GetComponentInChildren<GameBoard>(true) : nullptr;
  GameUi* gameUi = parent ? parent->GetComponentInChildren<GameUi>(true) : nullptr;

  // The cover's display half: bands over the heads-up display, at the cover's order on the
  // display's layer, so that a lifted goal panel or booster button draws over them.
  eng::GameObject* bands = ui::Canvas("TutorialCoverCanvas", go, TutorialManager::kCoverOrder);
  FitCanvasToScreen(bands);
  eng::Image* top = ui::Image("Top", bands, "", {0, 0}, {}, kCoverColor);
  eng::Image* bottom = ui::Image("Bottom", bands, "", {0, 0}, {}, kCoverColor);
  // The bands only dim the display. As raycast targets they could swallow taps meant for a lifted
  // booster button.
  top->raycastTarget = false;
  bottom->raycastTarget = false;
  bands->SetActive(false);

  eng::GameObject* cover = eng::GameObject::Create("GameFieldCover", go);
  auto* sr = cover->AddComponent<eng::SpriteRenderer>();
  sr->SetSprite("UI/White");
  sr->SetColor(kCoverColor);
  sr->SetSortingLayerName("Pieces");
  // Spotlights count from this order: a piece with pieceOrder 1 is raised to 11 and so draws over
  // the cover at 10.
  sr->SetSortingOrder(TutorialManager::kCoverOrder);
  auto* fit = cover->AddComponent<TutorialCover>();
  fit->board = board;
  fit->bands = bands;
  fit->top = top->gameObject();
  fit->bottom = bottom->gameObject();
  cover->SetActive(false);

  // The labels and the hand's picture, over the cover and the display.
  eng::GameObject* labels = ui::Canvas("TutorialCanvas", go, 15);
  FitCanvasToScreen(labels);
  eng::Image* handPicture = ui::Image("Hand", labels, tutorial_art::kHand, {128, 128});
  handPicture->raycastTarget = false;
  // Must equal the pivot registered with the hand art. The fingertip is at pixel 16 and the pivot
  // at 116, so (116 - 16) / 100 puts the tip one unit to the left, as tutorial_art::Fingertip
  // assumes.
  eng::RectTransform::Of(handPicture->gameObject())->SetPivot({116.f / 128.f, 112.f / 128.f});
  handPicture->gameObject()->SetActive(false);
  eng::GameObject* hand = eng::GameObject::Create("Handle", go);
  auto* follow = hand->AddComponent<HandDisplay>();
  follow->board = board;
  follow->picture = handPicture;
  hand->SetActive(false);
  auto* m = go->AddComponent<TutorialManager>();
  // Top just under the top bar, MiddleBottom just over the booster bar: each over the board's outer
  // rows at most, where the tutorials spotlight nothing.
  m->TextTop = Label("TextTop", labels, {1000, 200}, {0, -440}, {0.5f, 1});
  m->MiddleBottom = Label("MiddleBottom", labels, {1000, 200}, {0, 400}, {0.5f, 0});
  m->MiddleCenter = Label("MiddleCenter", labels, {1000, 260}, {0, 0}, {0.5f, 0.5f});
  // Later siblings draw on top. The labels were created after the hand's picture and would
  // otherwise cover it.
  handPicture->transform()->SetAsLastSibling();
  m->GameFieldCover = cover;
  m->Handle = hand;
  m->Board = board;
  m->GameUi = gameUi;

  // The table order becomes the order of Tutorials and thereby the priority, since StartTutorials
  // takes the first one that is due.
  for (auto& [name, table] : LevelTutorialTables()) {
    eng::GameObject* child = eng::GameObject::Create(name, go);
    auto* t = child->AddComponent<LevelTutorial>();
    t->Name = name;
    t->Table = std::move(table);
    m->Tutorials.emplace_back(t);
  }
  // Has to come after the loop, because the data is matched to the tutorials already in the list.
  m->LoadData();
  return go;
}

}  // namespace

void TutorialManager::Awake() { ITutorials::Register(this); }

void TutorialManager::OnDestroy() {
  ITutorials::Unregister(this);
  // Steps still waiting on the run's token are told to stop, as the display they use is going
  // away.
  if (run_) run_->Cancel();
}

void TutorialManager::OnEnable() {
  for (eng::GameObject* label : {TextTop.get(), MiddleBottom.get(), MiddleCenter.get(), GameFieldCover.get()})
    if (label) label->SetActive(false);
}

void TutorialManager::Update() {
  if (!running_ || !run_) return;
  // A level that ended while its tutorial ran (won, lost) takes the run with it.
  GameBoard* board = Board.get();
  auto* scene = board ? dynamic_cast<GameScene*>(board->gameScene.get()) : nullptr;
  // This only signals the token. The clean-up happens in StartTutorials, once the cancellation
  // comes out of the awaited run.
  if (scene && (scene->gameFinished || !scene->gameStarted)) run_->Cancel();
}

LevelTutorial* TutorialManager::Find(const std::string& name) const {
  for (const auto& ref : Tutorials)
    if (auto* t = dynamic_cast<LevelTutorial*>(ref.get()); t && t->Name == name) return t;
  return nullptr;
}

// Copies key, level and texts onto each tutorial by name. A missing or unreadable resource is
// logged and changes nothing, so freshly built tutorials stay at level 0; no exception from
// reading gets out to the level scene.
void TutorialManager::LoadData() {
  TutorialDataFile data;
  try {
    if (!FileUtils::FileExists(kDataResource)) {
      eng::log::Warn("no tutorial data \"{}\": no level tutorial runs", kDataResource);
      return;
    }
    data = FileUtils::LoadJsonFile<TutorialDataFile>(kDataResource);
  } catch (const std::exception& e) {
    eng::log::Error("the tutorial data could not be read, no level tutorial runs: {}", e.what());
    return;
  }
  for (const auto& ref : Tutorials) {
    auto* t = dynamic_cast<LevelTutorial*>(ref.get());
    if (!t) continue;
    const auto it = data.tutorials.find(t->Name);
    if (it == data.tutorials.end()) {
      eng::log::Warn("tutorial {} has no data and never runs", t->Name);
      t->TutorialLevel = 0;
      continue;
    }
    // Falling back to the name keeps completion keys apart: a StartTutorial without a key is
    // stored as "Tutorial_StartTutorial" instead of sharing the bare prefix with others.
    t->TutorialKey = it->second.key.empty() ? t->Name : it->second.key;
    t->TutorialLevel = it->second.level;
    t->Texts = it->second.texts;
  }
}

// IsActive compares with the last selected level, so the answer concerns the level selected at the
// time of the call.
bool TutorialManager::NextLevelHasTutorial() const {
  for (const auto& t : Tutorials)
    if (t && t->IsActive()) return true;
  return false;
}

bool TutorialManager::ShouldShowRewardedAdTutorial() const {
  // Only a map that carries the tutorial can show it: without one the win popup goes on as usual.
  return screens::Find<ILevelMapTutorials>() && RewardedAdTutorial::ShouldShowRewardedAdTutorial();
}

// Takes null for a tutorial that no longer exists: the cast then yields null and only the shared
// display is reset.
void TutorialManager::EndRun(TutorialBase* tutorial) {
  if (auto* level = dynamic_cast<LevelTutorial*>(tutorial)) level->CleanUpAfterFailure(*this);
  for (eng::GameObject* go : {TextTop.get(), MiddleBottom.get(), MiddleCenter.get(), GameFieldCover.get()})
    if (go) go->SetActive(false);
  if (eng::GameObject* hand = Handle.get()) {
    // Stopped before hiding, so that no swipe still in progress goes on moving the hand.
    eng::KillTweens(hand);
    hand->SetActive(false);
  }
  // The member GameUi hides the class of the same name, hence the leading "::". Removing the
  // canvas from the goal group ends its lift over the cover.
  if (::GameUi* ui = GameUi.get())
    if (eng::GameObject* group = ui->goalGroup.get())
      if (auto* canvas = group->GetComponent<eng::Canvas>()) eng::GameObject::Destroy(canvas);
  // An exception skips the line in TutorialBase::Process that leaves tutorial mode, so it is done
  // here.
  if (GameBoard* board = Board.get()) board->SetTutorialMode(false);
}

void TutorialManager::KeepColorBombButton() {
  const LevelTutorial* t = Find("ColorBombHelperTutorial");
  const IGameManager* gm = IGameManager::Get();
  // Looks at the level only, not at the completion key, so the button is also there when the level
  // is replayed. The test for a level above 0 rules out a tutorial that got no data.
  const bool here = t && gm && t->TutorialLevel > 0 && gm->lastSelectedLevel() == t->TutorialLevel;
  GameBoard* board = Board.get();
  BoosterBar* bar = board ? board->boosterBar.get() : nullptr;
  if (!colorBombButton_ && here && bar && bar->gameObject()->parent()) {
    // Beside the bar, to its right (the bar's layout keeps to its three buttons).
    eng::GameObject* barObject = bar->gameObject();
    BuyBoosterButton* b =
        BuyBoosterButton::Create(barObject->parent(), BoosterType::ColorBomb, board->gameScene.get(), {}, {160, 160});
    eng::RectTransform* barRect = eng::RectTransform::Of(barObject);
    eng::RectTransform* rt = eng::RectTransform::Of(b->gameObject());
    // With the bar's own anchors, the offset is measured from the same point: a bar at x = 0 puts
    // the button at x = 425, at the same height.
    rt->SetAnchors(barRect->anchorMin(), barRect->anchorMax());
    rt->SetAnchoredPosition({barRect->anchoredPosition().x + 425, barRect->anchoredPosition().y});
    colorBombButton_ = b;
  }
  if (BuyBoosterButton* b = colorBombButton_.get()) {
    // The button is created once and afterwards only shown or hidden, with its count refreshed at
    // each level start.
    b->gameObject()->SetActive(here);
    if (here) b->UpdateAmount(BuyBoosterButton::HeldCount(BoosterType::ColorBomb));
  }
}

eng::Task<void> TutorialManager::StartTutorials() {
  // The manager can be destroyed while the run is awaited; this reference tells afterwards whether
  // its members may still be touched.
  eng::Ref<TutorialManager> self(this);
  KeepColorBombButton();
  // A run still going (a replay started over it) ends before the next one begins.
  if (run_) run_->Cancel();
  // Cleaned up here, because a run that finds a newer number in runNumber_ leaves the display
  // alone.
  if (running_) EndRun(running_.get());
  running_ = nullptr;

  TutorialBase* chosen = nullptr;
  for (const auto& t : Tutorials)
    if (t && t->IsActive()) {
      chosen = t.get();
      break;
    }
  if (!chosen) co_return;

  GameBoard* board = Board.get();
  // Cancelled by whichever comes first, the end of the board's run or the destruction of this
  // manager. Without a board the latter is the only source.
  run_ = std::make_unique<eng::CancellationTokenSource>(eng::CancellationTokenSource::CreateLinked(
      board ? board->RunToken() : DestroyToken(), DestroyToken()));
  // If run 1 is still suspended when a restart makes the number 2, run 1 later finds 1 != 2 and
  // leaves without clearing run_ and running_, which belong to run 2 by then.
  const int runNumber = ++runNumber_;
  running_ = chosen;
  eng::Ref<TutorialBase> tutorial(chosen);
  eng::log::Info("tutorial {} starts", chosen->TutorialKey);
  // The handlers only note the outcome, so that no member is used before the checks below.
  // Cancellation has its own handler ahead of the general one and is not logged as an error.
  bool cancelled = false, failed = false;
  try {
    co_await chosen->Run(*this);
  } catch (const eng::OperationCanceledException&) {
    cancelled = true;
  } catch (const std::exception& e) {
    failed = true;
    eng::log::Error("tutorial {} ended early: {}", tutorial ? tutorial->TutorialKey : std::string("?"), e.what());
  }
  // Must precede the comparison below, which already reads a member.
  if (!self) throw eng::OperationCanceledException();
  if (runNumber != runNumber_) {
    // A newer run has taken over; this one leaves everything to it.
    throw eng::OperationCanceledException();
  }
  if (cancelled || failed) EndRun(tutorial.get());
  running_ = nullptr;
  run_.reset();
  // A failed step ends here and the caller continues with the level, whereas cancellation is
  // passed on so that the awaiting level start stops as well.
  if (cancelled) {
    eng::log::Info("tutorial cancelled with its level");
    throw eng::OperationCanceledException();
  }
}

void RegisterTutorialTemplates() {
  // BuildManager is only handed over here; the hand and arrow art is registered when it runs.
  eng::Engine::Get().templates().Register(TutorialManager::kTemplate, BuildManager);
  screens::SetFeatureTutorialHooks(AttachLevelStartFeatureTutorials, AttachLevelMapFeatureTutorials);
  RegisterLevelStartPopupTutorials();
}
