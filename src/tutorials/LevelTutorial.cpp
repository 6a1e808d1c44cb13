/*
 * Runs a level tutorial as a series of coroutine steps built from a table of specs. Steps() wraps
 * each spec in a closure and RunStep picks the coroutine for its kind, which typically switches on
 * the cover, raises pieces above it, shows a text, waits for time or a turn and puts things back.
 * The steps share state through gems, elements, raised_, subscriptions_ and swapFlags, so one step
 * may leave work for another: InfoThenSetUpStep leaves its cover, spotlight and listener on for a
 * SwipeOnlyStep to finish. CleanUpAfterFailure undoes what a broken run left in those lists.
 */
#include "tutorials/LevelTutorial.h"

#include <algorithm>
#include <stdexcept>

#include "board/api/GameManagerApi.h"
#include "board/hud/BoosterBar.h"
#include "board/hud/BuyBoosterButton.h"
#include "board/hud/GameUi.h"
#include "board/model/GameConfiguration.h"
#include "board/scene/GameScene.h"
#include "board/turn/GameBoard.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Settings.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "mechanics/Linker4x4.h"
#include "tutorials/TutorialArt.h"
#include "tutorials/TutorialManager.h"

namespace {

using Kind = TutorialStepSpec::Kind;
using Spot = TutorialStepSpec::Spot;

double Now() { return eng::Engine::Get().time().time(); }

// `restoring`: the renderers of inactive descendants too, so that a piece that went back to its pool
// since it was raised (a matched piece) does not come out of it drawn over the cover.
std::vector<eng::SpriteRenderer*> RenderersOf(eng::GameObject* go, RendererSet set, bool restoring = false) {
  // A null object gives an empty list, so callers can loop over the result without testing it.
  // `restoring` matters for RendererSet::All alone; Own and First look at the object itself and
  // not at its descendants.
  std::vector<eng::SpriteRenderer*> out;
  if (!go) return out;
  switch (set) {
    case RendererSet::All:
      for (eng::SpriteRenderer* r : go->GetComponentsInChildren<eng::SpriteRenderer>(restoring)) out.push_back(r);
      break;
    case RendererSet::Own:
      out = go->GetComponents<eng::SpriteRenderer>();
      break;
    case RendererSet::First:
      if (auto* r = go->GetComponent<eng::SpriteRenderer>()) out.push_back(r);
      break;
  }
  return out;
}

// A null object or one without an animator is passed over silently, so pieces that have no
// animation can still be marked and reset.
void Trigger(eng::GameObject* go, const char* name) {
  if (auto* animator = go ? go->GetComponent<eng::Animator>() : nullptr) animator->SetTrigger(name);
}

void CoverOn(TutorialManager& m) {
  if (eng::GameObject* cover = m.GameFieldCover.get()) cover->SetActive(true);
}
void CoverOff(TutorialManager& m) {
  if (eng::GameObject* cover = m.GameFieldCover.get()) cover->SetActive(false);
}
// The base order a: the cover's sorting order, read when a step starts its spotlight.
int BaseOrder(TutorialManager& m) {
  // Without a cover, or with a cover that has no sprite renderer, the constant stands in, so the
  // orders derived from a still have a base.
  eng::GameObject* cover = m.GameFieldCover.get();
  const auto* r = cover ? cover->GetComponent<eng::SpriteRenderer>() : nullptr;
  return r ? r->sortingOrder() : TutorialManager::kCoverOrder;
}

// The tween is killed before the hand is hidden; a swipe still in flight could otherwise go on
// moving it after a later step has placed it.
void HideHand(TutorialManager& m) {
  if (eng::GameObject* hand = m.Handle.get()) {
    eng::KillTweens(hand);
    hand->SetActive(false);
  }
}

// Puts the goal group one order above the cover through an overriding canvas. A canvas that is
// already there is reused, so lifting twice does not add a second one.
void GoalPanelLift(TutorialManager& m, int a) {
  ::GameUi* ui = m.GameUi.get();
  eng::GameObject* group = ui ? ui->goalGroup.get() : nullptr;
  if (!group) return;
  auto* canvas = group->GetComponent<eng::Canvas>();
  if (!canvas) canvas = group->AddComponent<eng::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = a + 1;
}
// Does nothing when the group has no canvas, so a step may ask for goalCleanup without knowing
// whether the panel was lifted.
void GoalPanelCleanup(TutorialManager& m) {
  ::GameUi* ui = m.GameUi.get();
  eng::GameObject* group = ui ? ui->goalGroup.get() : nullptr;
  if (auto* canvas = group ? group->GetComponent<eng::Canvas>() : nullptr) eng::GameObject::Destroy(canvas);
}

// False also when there is no board or its scene is not a GameScene. BoosterButtonStep loops until
// this turns true and BoosterTargetStep until it turns false.
bool InBoosterMode(TutorialManager& m) {
  GameBoard* board = m.Board.get();
  auto* scene = board ? dynamic_cast<GameScene*>(board->gameScene.get()) : nullptr;
  return scene && scene->BoosterMode();
}

// The world point under the centre of a user-interface element, seen by the board's camera.
eng::Vec3 WorldPositionOf(TutorialManager& m, eng::GameObject* go) {
  // The centre is the mean of two opposite corners: (100, 40) and (300, 120) give (200, 80). That
  // screen point goes through the camera, and z is set to 0 to land on the board's plane. Without
  // a RectTransform or a camera the object's own position is returned, and for a null object the
  // origin.
  eng::RectTransform* rt = go ? eng::RectTransform::Of(go) : nullptr;
  GameBoard* board = m.Board.get();
  eng::Camera* camera = board && board->mainCamera ? board->mainCamera.get() : eng::Camera::main();
  if (!rt || !camera) return go ? go->transform()->position() : eng::Vec3{};
  eng::Vec2 corners[4];
  rt->GetWorldCorners(corners);
  const eng::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  eng::Vec3 world = camera->ScreenToWorldPoint({centre.x, centre.y, 10});
  world.z = 0;
  return world;
}

}  // namespace

// An index outside the table gives an empty text. The language value indexes the row directly, so
// each language needs a column there; an empty entry falls back to column 0.
std::string LevelTutorial::TextFor(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= Texts.size()) return "";
  const TutorialText& t = Texts[static_cast<size_t>(index)];
  const std::string& chosen = t[static_cast<size_t>(GetLanguage())];
  return chosen.empty() ? t[0] : chosen;
}

std::vector<TutorialStep> LevelTutorial::Steps() {
  std::vector<TutorialStep> steps;
  for (const TutorialStepSpec& spec : Table) {
    TutorialStep step;
    // The closure copies the spec but holds a bare `this`, so the steps must not outlive this
    // tutorial.
    step.Run = [this, spec](TutorialManager& m) { return RunStep(m, spec); };
    steps.push_back(std::move(step));
  }
  return steps;
}

// The spec is taken by value on purpose: this coroutine's frame keeps the copy alive while the
// step coroutines, which take it by reference, are suspended.
eng::Task<void> LevelTutorial::RunStep(TutorialManager& manager, TutorialStepSpec spec) {
  switch (spec.kind) {
    case Kind::Info: co_await InfoStep(manager, spec); break;
    case Kind::MoveDemo: co_await MoveDemoStep(manager, spec); break;
    case Kind::GoalPanel: co_await GoalPanelStep(manager, spec); break;
    case Kind::Pause: co_await PauseStep(manager); break;
    case Kind::BoosterButton: co_await BoosterButtonStep(manager, spec); break;
    case Kind::BoosterTarget: co_await BoosterTargetStep(manager, spec); break;
    case Kind::InfoThenSetUp: co_await InfoThenSetUpStep(manager, spec); break;
    case Kind::SwipeOnly: co_await SwipeOnlyStep(manager, spec); break;
  }
}

// ---- shared operations ----------------------------------------------------------------------

eng::GameObject* LevelTutorial::PieceAt(TutorialManager& m, TutorialCell c) const {
  // Throws instead of returning null, which is why callers use the result unchecked. A missing
  // board counts as a missing piece. The exception ends the step that is running.
  GameBoard* board = m.Board.get();
  eng::GameObject* go = board ? board->GetTile(c.x, c.y) : nullptr;
  if (!go) throw std::runtime_error(fmt::format("{}: no piece at ({},{})", Name, c.x, c.y));
  return go;
}

void LevelTutorial::Raise(eng::GameObject* go, RendererSet set, int order, bool relative, bool toCoverLayer) {
  for (eng::SpriteRenderer* r : RenderersOf(go, set)) {
    // The order and layer are recorded before they change; Restore and CleanUpAfterFailure rely on
    // these records.
    raised_.push_back({eng::Ref<eng::SpriteRenderer>(r), r->sortingOrder(), r->sortingLayerName()});
    // With `relative` the order is added, which keeps a block's renderers in their order among
    // themselves: 3 and 4 raised by 11 become 14 and 15. Otherwise they all get the same order.
    r->SetSortingOrder(relative ? r->sortingOrder() + order : order);
    // A floor element lies on the layer under the pieces: it joins the cover's layer to draw over it.
    if (toCoverLayer) r->SetSortingLayerName("Pieces");
  }
}

// Adds to gems and elements without clearing them, so what earlier calls raised stays listed until
// a step lets it go. If a cell throws, the cells before it are already raised and recorded, ready
// for CleanUpAfterFailure.
void LevelTutorial::SpotlightCells(TutorialManager& m, const TutorialStepSpec& s, const std::vector<TutorialCell>& cells,
                                   const std::vector<TutorialCell>& marked, int a) {
  GameBoard* board = m.Board.get();
  for (const TutorialCell& c : cells) {
    eng::GameObject* piece = PieceAt(m, c);
    eng::GameObject* object = piece;
    // For these two spots the cell's piece is just the way to the 2x2 block over it; the block is
    // what gets raised, marked and listed.
    if (s.spot == Spot::LinkedBlock || s.spot == Spot::Relative) {
      auto* link = piece->GetComponent<Linker4x4>();
      SpecialBlock* parent = link ? link->LinkToParent.get() : nullptr;
      if (!parent) throw std::runtime_error(fmt::format("{}: no 2x2 block over ({},{})", Name, c.x, c.y));
      object = parent->gameObject();
    }
    eng::GameObject* element = nullptr;
    if (s.spot == Spot::WithElement) {
      element = board ? board->GetTileElement(c.x, c.y) : nullptr;
      if (!element) throw std::runtime_error(fmt::format("{}: no floor element at ({},{})", Name, c.x, c.y));
    }
    gems.emplace_back(object);
    // A marked cell has an effect only if it is also among `cells`.
    if (std::find(marked.begin(), marked.end(), c) != marked.end()) Trigger(object, "SuggestedMatch");
    Raise(object, s.raise, s.spot == Spot::Relative ? a + 1 : a + s.pieceOrder, s.spot == Spot::Relative, false);
    if (element) {
      elements.emplace_back(element);
      Raise(element, RendererSet::All, a + s.elementOrder, false, true);
    }
  }
}

// Outside Spot::Relative, pieces go to the spec's fixed pieceRestore and not to the order they
// were recorded with, so the spec must name the right resting order. Clears elements and raised_
// but leaves gems to the caller.
void LevelTutorial::Restore(const TutorialStepSpec& s, bool reset) {
  for (const auto& ref : gems) {
    eng::GameObject* go = ref.get();
    if (!go) continue;
    for (eng::SpriteRenderer* r : RenderersOf(go, s.restore, true)) {
      if (s.spot == Spot::Relative) {
        // Back by what was added: the raise remembered each renderer's own order.
        auto it = std::find_if(raised_.rbegin(), raised_.rend(), [r](const Raised& x) { return x.renderer.get() == r; });
        // Raise collects active renderers while this loop includes inactive ones, so a renderer
        // may have no record; it then keeps the order it has.
        r->SetSortingOrder(it != raised_.rend() ? it->order : r->sortingOrder());
      } else {
        r->SetSortingOrder(s.pieceRestore);
      }
    }
    if (reset) Trigger(go, "Reset");
  }
  for (const auto& ref : elements) {
    eng::GameObject* go = ref.get();
    if (!go) continue;
    for (eng::SpriteRenderer* r : RenderersOf(go, RendererSet::All, true)) {
      // The order comes from the spec, but the layer comes from the record, since Raise moved the
      // element to "Pieces".
      r->SetSortingOrder(s.elementRestore);
      auto it = std::find_if(raised_.rbegin(), raised_.rend(), [r](const Raised& x) { return x.renderer.get() == r; });
      if (it != raised_.rend()) r->SetSortingLayerName(it->layer);
    }
  }
  // Restored elements are let go: pooled, they may lie under other levels' pieces later.
  elements.clear();
  raised_.clear();
}

// Plays one swipe of the hand: 0.7 seconds of movement inside a wait of one second. The pieces are
// looked up anew on each call, so the hand follows the cells' present contents, and an empty cell
// throws.
eng::Task<void> LevelTutorial::SwipeCycle(TutorialManager& m, const TutorialStepSpec& s) {
  eng::GameObject* hand = m.Handle.get();
  eng::Vec3 a = PieceAt(m, s.from)->transform()->position();
  eng::Vec3 b = PieceAt(m, s.to)->transform()->position();
  if (s.offsetPoints) {
    // The fingertip on the pieces: unturned, the hand's pivot one unit right of them.
    const float turned = s.handRotation ? *s.handRotation : (hand ? hand->transform()->rotation() : 0.f);
    const eng::Vec2 tip = tutorial_art::Fingertip(turned);
    // Subtracting the fingertip's offset from the pivot puts the tip on the piece: with a tip at
    // (-1, 0), a piece at (2, 3) puts the pivot at (3, 3).
    a = {a.x - tip.x, a.y - tip.y, 0};
    b = {b.x - tip.x, b.y - tip.y, 0};
  }
  if (hand) {
    eng::KillTweens(hand);
    hand->transform()->SetPosition(a);
    if (s.handRotation) {
      // Saved on the first cycle alone; later cycles would read back the rotation set below and
      // lose the original one.
      if (!rotationBefore_) rotationBefore_ = hand->transform()->rotation();
      hand->transform()->SetRotation(*s.handRotation);
    }
    hand->SetActive(true);
    eng::MoveTo(hand->transform(), b, 0.7f);
  }
  // The wait runs even without a hand. Callers loop on this coroutine, and without a suspension
  // here they would spin and never let a turn happen.
  co_await eng::WaitSeconds(1.0, m.RunToken());
}

// Flag 0 leads to OnTurn and any other flag to OnSecondTurn. The listener holds a Ref instead of
// `this`, so a turn after the tutorial is gone does nothing. The id is kept with its flag for
// Unsubscribe.
void LevelTutorial::Subscribe(TutorialManager& m, int flag) {
  GameBoard* board = m.Board.get();
  if (!board) return;
  eng::Ref<LevelTutorial> self(this);
  const int id = board->OnTurn.AddListener([self, flag] {
    if (LevelTutorial* t = self.get()) (flag == 0 ? t->OnTurn() : t->OnSecondTurn());
  });
  subscriptions_.emplace_back(flag, id);
}

void LevelTutorial::Unsubscribe(TutorialManager& m, int flag) {
  GameBoard* board = m.Board.get();
  for (auto it = subscriptions_.begin(); it != subscriptions_.end();) {
    if (it->first == flag) {
      if (board) board->OnTurn.RemoveListener(it->second);
      // The entry is dropped even when the board is gone, as there is nothing left to remove the
      // listener from.
      it = subscriptions_.erase(it);
    } else {
      ++it;
    }
  }
}

// The references are cleared afterwards, so a second call, as from CleanUpAfterFailure after a
// finished button step, does nothing.
void LevelTutorial::RemoveButtonLift() {
  if (graphicRaycaster) eng::GameObject::Destroy(graphicRaycaster.get());
  if (buttonCanvas) eng::GameObject::Destroy(buttonCanvas.get());
  graphicRaycaster = nullptr;
  buttonCanvas = nullptr;
}

// Walks the records from newest to oldest, so a renderer raised twice ends with the order and
// layer it had before the first raise.
void LevelTutorial::CleanUpAfterFailure(TutorialManager& manager) {
  // Raised renderers back to the orders and layers they had before the run.
  for (auto it = raised_.rbegin(); it != raised_.rend(); ++it)
    if (eng::SpriteRenderer* r = it->renderer.get()) {
      r->SetSortingOrder(it->order);
      r->SetSortingLayerName(it->layer);
    }
  raised_.clear();
  gems.clear();
  elements.clear();
  RemoveButtonLift();
  GiveTheHandItsRotationBack(manager);
  GameBoard* board = manager.Board.get();
  for (const auto& [flag, id] : subscriptions_)
    if (board) board->OnTurn.RemoveListener(id);
  subscriptions_.clear();
  if (eng::GameObject* hand = manager.Handle.get()) hand->transform()->SetRotation(originalRotation);
}

// ---- step kinds ----------------------------------------------------------------------------

eng::Task<void> LevelTutorial::InfoStep(TutorialManager& m, const TutorialStepSpec& s) {
  CoverOn(m);
  const int a = BaseOrder(m);
  stepStartTime = static_cast<float>(Now());
  SpotlightCells(m, s, s.cells, {}, a);
  SetText(m, s.label, TextFor(s.text));
  co_await eng::WaitSeconds(s.seconds, m.RunToken());
  if (s.keepCover) {
    // The cover stays on for the next step; only the orders go back, the lists stay.
    for (const auto& ref : gems)
      for (eng::SpriteRenderer* r : RenderersOf(ref.get(), s.restore, true)) r->SetSortingOrder(s.pieceRestore);
    for (const auto& ref : elements)
      for (eng::SpriteRenderer* r : RenderersOf(ref.get(), RendererSet::All, true)) r->SetSortingOrder(s.elementRestore);
    // Returning from this branch skips goalCleanup and stores as well, so a step with keepCover
    // does not record completion.
    DisableText(m, s.label);
    co_return;
  }
  CoverOff(m);
  Restore(s, false);
  gems.clear();
  DisableText(m, s.label);
  if (s.goalCleanup) GoalPanelCleanup(m);
  if (s.stores) SetCompleted();
}

// Repeats the swipe until the flag is set or the time limit passes. Both are tested between cycles
// of about a second, so a limit of 2.5 is noticed about 3 seconds in. A negative timeLimit means
// no limit.
eng::Task<void> LevelTutorial::MoveDemoStep(TutorialManager& m, const TutorialStepSpec& s) {
  const bool timed = s.timeLimit >= 0;
  if (timed) {
    // A timed demo clears its flag, so an earlier turn cannot end it at once. An untimed one
    // leaves it, and a flag already set skips the swipes.
    swapFlags[s.flag] = false;
    stepStartTime = static_cast<float>(Now());
  }
  CoverOn(m);
  const int a = BaseOrder(m);
  if (!timed) stepStartTime = static_cast<float>(Now());
  SpotlightCells(m, s, s.cells, s.marked, a);
  SetText(m, s.label, TextFor(s.text));
  if (s.subscribe) Subscribe(m, s.flag);
  while (!swapFlags[s.flag]) {
    if (timed && Now() - stepStartTime > s.timeLimit) break;
    co_await SwipeCycle(m, s);
  }
  DisableText(m, s.label);
  // Without removeSubscription the listener stays on the board for steps that follow.
  if (s.removeSubscription) Unsubscribe(m, s.flag);
  CoverOff(m);
  Restore(s, s.reset);
  gems.clear();
  if (s.hideHand) HideHand(m);
  GiveTheHandItsRotationBack(m);
  if (s.goalCleanup) GoalPanelCleanup(m);
  if (s.stores) SetCompleted();
}

void LevelTutorial::GiveTheHandItsRotationBack(TutorialManager& m) {
  if (!rotationBefore_) return;
  if (eng::GameObject* hand = m.Handle.get()) hand->transform()->SetRotation(*rotationBefore_);
  // Emptied so that the next turned swipe saves the hand's rotation afresh.
  rotationBefore_.reset();
}

eng::Task<void> LevelTutorial::GoalPanelStep(TutorialManager& m, const TutorialStepSpec& s) {
  stepStartTime = static_cast<float>(Now());
  CoverOn(m);
  GoalPanelLift(m, BaseOrder(m));
  SetText(m, TextPosition::Top, TextFor(s.text));
  co_await eng::WaitSeconds(s.seconds, m.RunToken());
  DisableText(m, TextPosition::Top);
  CoverOff(m);
  GoalPanelCleanup(m);
  // This step spotlights no cells itself; what is put back here are pieces and elements that an
  // earlier keepCover step left in the lists, with this spec's restore values.
  Restore(s, false);
  gems.clear();
  if (s.stores) SetCompleted();
}

eng::Task<void> LevelTutorial::PauseStep(TutorialManager& m) {
  // A MoveDemo step without hideHand leaves the hand showing, so it is taken away here.
  HideHand(m);
  CoverOn(m);
  co_await eng::WaitSeconds(0.2, m.RunToken());
  CoverOff(m);
}

// Makes sure the player holds the booster, lifts its button above the cover and points at it until
// booster mode begins. The mode is polled once a second, so the step may end up to a second after
// the tap.
eng::Task<void> LevelTutorial::BoosterButtonStep(TutorialManager& m, const TutorialStepSpec& s) {
  IGameManager* gm = IGameManager::Get();
  if (gm && gm->GetBoosterCount(s.booster) <= 0) {
    // A booster that tops itself up on every start of its level would be free for ever: the top-up
    // happens once and is recorded.
    const std::string once = kKeyPrefix + TutorialKey + "_toppedUp";
    const bool everyStart = !s.topUpOnce;
    if (everyStart || !eng::Prefs().HasKey(once)) {
      const auto& amounts = gm->gameConfig().ingameBoosterAmount;
      const auto it = amounts.find(s.booster);
      // The amount comes from the game's configuration, or is 1 if the booster has no entry there.
      gm->SetBoosterCount(s.booster, it != amounts.end() ? it->second : 1);
      // Recorded at the moment of giving and not at the end of the step, so leaving the level
      // halfway does not earn a second top-up.
      if (!everyStart) eng::Prefs().SetInt(once, 1);
      if (GameBoard* board = m.Board.get())
        if (BoosterBar* bar = board->boosterBar.get()) bar->UpdateAmount();
    }
  }
  button = nullptr;
  for (BuyBoosterButton* b : eng::Engine::Get().scenes().FindObjectsOfType<BuyBoosterButton>())
    if (b->boosterType == s.booster) {
      button = b;
      break;
    }
  if (!button) throw std::runtime_error(fmt::format("{}: no booster button of type {}", Name, static_cast<int>(s.booster)));
  if (BuyBoosterButton* b = button.get()) {
    b->UpdateAmount(BuyBoosterButton::HeldCount(s.booster));
    auto* canvas = b->gameObject()->AddComponent<eng::Canvas>();
    canvas->overrideSorting = true;
    // A fixed order, unlike the goal panel's a + 1, so it does not follow a change of the cover's
    // order.
    canvas->sortingOrder = 11;
    buttonCanvas = canvas;
    // A canvas nested in another needs a raycaster of its own for the button to keep taking taps.
    graphicRaycaster = b->gameObject()->AddComponent<eng::GraphicRaycaster>();
  }
  // The text index is fixed: the button step shows text 0 and BoosterTargetStep text 1, and the
  // spec's `text` is not read.
  SetText(m, s.label, TextFor(0));
  CoverOn(m);
  eng::GameObject* hand = m.Handle.get();
  // Read before the loop sets the rotation to 0; the end of the step puts it back.
  if (hand) originalRotation = hand->transform()->rotation();
  while (!InBoosterMode(m)) {
    const eng::Vec3 at = WorldPositionOf(m, button ? button->gameObject() : nullptr);
    if (hand) {
      eng::KillTweens(hand);
      hand->SetActive(true);
      // One unit right of the button's centre line: the fingertip (left of the hand's pivot) above it.
      hand->transform()->SetPosition({at.x + 1, at.y + 2, 0});
      hand->transform()->SetRotation(0);
      eng::MoveTo(hand->transform(), {at.x + 1, at.y + 1, 0}, 0.7f);
    }
    co_await eng::WaitSeconds(1.0, m.RunToken());
  }
  CoverOff(m);
  RemoveButtonLift();
  DisableText(m, s.label);
  HideHand(m);
  if (hand) hand->transform()->SetRotation(originalRotation);
}

// Meant to follow BoosterButtonStep, since it lasts as long as booster mode does. If the mode is
// already off on entry, the loop is skipped and the step ends at once.
eng::Task<void> LevelTutorial::BoosterTargetStep(TutorialManager& m, const TutorialStepSpec& s) {
  eng::GameObject* hand = m.Handle.get();
  eng::Vec3 p = PieceAt(m, s.target)->transform()->position();
  if (hand) {
    originalRotation = hand->transform()->rotation();
    hand->transform()->SetPosition({p.x + 1, p.y, 0});
    hand->transform()->SetRotation(0);
    hand->SetActive(true);
  }
  SetText(m, s.label, TextFor(1));
  while (InBoosterMode(m)) {
    // Looked up again in each cycle because the piece on the target cell may have changed. The
    // hand then dips from one unit above the piece's height down to it.
    p = PieceAt(m, s.target)->transform()->position();
    if (hand) {
      eng::KillTweens(hand);
      hand->transform()->SetPosition({p.x + 1, p.y + 1, 0});
      eng::MoveTo(hand->transform(), {p.x + 1, p.y, 0}, 0.7f);
    }
    co_await eng::WaitSeconds(1.0, m.RunToken());
  }
  if (hand) {
    eng::KillTweens(hand);
    hand->transform()->SetPosition({0, 0, 0});
    hand->transform()->SetRotation(originalRotation);
    hand->SetActive(false);
  }
  DisableText(m, s.label);
  if (s.stores) SetCompleted();
}

// Shows a timed text, then spotlights the setUp cells with a second text and returns without
// waiting. Cover, text, raised pieces and listener stay on for a SwipeOnlyStep, which must use the
// same flag and label.
eng::Task<void> LevelTutorial::InfoThenSetUpStep(TutorialManager& m, const TutorialStepSpec& s) {
  CoverOn(m);
  int a = BaseOrder(m);
  stepStartTime = static_cast<float>(Now());
  SpotlightCells(m, s, s.cells, {}, a);
  SetText(m, s.label, TextFor(s.text));
  co_await eng::WaitSeconds(s.seconds, m.RunToken());
  CoverOn(m);
  // The first cells are not put back before this second spotlight; they stay in gems until the
  // later step restores them.
  a = BaseOrder(m);
  SpotlightCells(m, s, s.setUp, s.marked, a);
  SetText(m, s.label, TextFor(s.secondText));
  Subscribe(m, s.flag);
}

// Neither subscribes nor spotlights; it relies on an earlier step for both. A flag that is already
// set ends it without a swipe.
eng::Task<void> LevelTutorial::SwipeOnlyStep(TutorialManager& m, const TutorialStepSpec& s) {
  while (!swapFlags[s.flag]) co_await SwipeCycle(m, s);
  HideHand(m);
  DisableText(m, s.label);
  CoverOff(m);
  // Pieces raised under an earlier spec are restored with this one, so its spot, restore set and
  // restore orders must suit what that step raised.
  Restore(s, s.reset);
  gems.clear();
  if (s.goalCleanup) GoalPanelCleanup(m);
  if (s.stores) SetCompleted();
}
