/*
 * Turns the board's presentation calls into tweens, animator triggers, pooled effects, sounds and
 * popups. Most calls return at once, and completion callbacks finish the work, such as sending a
 * piece back to its pool. A piece can vanish meanwhile, so the callbacks hold eng::Ref handles and
 * test them first. Some calls belong together: FallsBegin before Fall, JumpAlong before RideEnded,
 * BonusAppears through BonusPlaced, and HeldEffect before ReleaseEffect.
 */
#include "board/view/BoardPresenter.h"

#include <exception>
#include <string>

#include "board/api/BoardListener.h"
#include "board/hud/BombHelperText.h"
#include "board/hud/GameUi.h"
#include "board/look/FxPool.h"
#include "board/popups/SpecialCandiesAwardPopup.h"
#include "board/turn/BombGem.h"
#include "board/turn/GameBoard.h"
#include "board/turn/LampActivated.h"
#include "board/turn/MechanicHelpers.h"
#include "board/turn/Tile.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSpace.h"
#include "framework/BaseScene.h"
#include "framework/ObjectPool.h"
#include "framework/Popup.h"
#include "framework/SoundManager.h"

namespace {

// Gives null for a missing or inactive piece as well as for one without an animator, so a callback
// that runs after the piece has left the board needs only one test.
eng::Animator* LiveAnimator(eng::GameObject* piece) {
  if (!piece || !piece->activeInHierarchy()) return nullptr;
  return piece->GetComponent<eng::Animator>();
}

}  // namespace

void BoardPresenter::Sound(std::string_view name) { SoundManager::Play(name); }

void BoardPresenter::Effect(ObjectPool* pool, eng::Vec3 at) { PlaceEffect(pool, at); }

void BoardPresenter::EffectLater(float seconds, ObjectPool* pool, eng::Vec3 at) {
  // An effect of a level already left or rebuilt does not show in the next one.
  eng::Ref<ObjectPool> ref(pool);
  // Taken now, so that it belongs to the run that asked for the effect; read inside the callback
  // it would be the token of whatever run is current by then.
  const eng::CancellationToken level = board_.RunToken();
  eng::DelayedCall(seconds, [ref, at, level] {
    if (!level.IsCancellationRequested()) PlaceEffect(ref.get(), at);
  }, &board_);
}

void BoardPresenter::RetireLater(eng::GameObject* piece, float seconds, ObjectPool* effect) {
  if (!piece) return;
  // On the piece itself: its pool's reset at the next level build ends the wait with it.
  eng::Ref<eng::GameObject> ref(piece);
  eng::Ref<ObjectPool> fx(effect);
  eng::DelayedCall(seconds, [ref, fx] {
    // A piece that is inactive by now has already left play another way, and must not be returned
    // a second time.
    if (!ref || !ref->activeInHierarchy()) return;
    if (Tile* t = ref->GetComponent<Tile>()) t->isInDescruction = false;
    // Read before the piece goes back, so the effect appears where the piece stood at the end of
    // the wait, not at its start.
    const eng::Vec3 at = ref->transform()->position();
    ReturnToOwnPool(ref.get());
    PlaceEffect(fx.get(), at);
  }, piece);
}

void BoardPresenter::EffectFlight(ObjectPool* pool, eng::Vec3 from, eng::Vec3 to, float seconds) {
  if (eng::GameObject* fx = PlaceEffect(pool, from)) eng::MoveTo(fx->transform(), to, seconds);
}

void BoardPresenter::ShowFilled(eng::GameObject* piece, bool filled) {
  LampActivated* look = piece ? piece->GetComponent<LampActivated>() : nullptr;
  if (!look) return;
  if (filled)
    look->SetFilledState();
  else
    look->SetDefaultState();
}

eng::GameObject* BoardPresenter::HeldEffect(ObjectPool* pool, eng::Vec3 at) { return PlaceEffect(pool, at); }

void BoardPresenter::ReleaseEffect(eng::GameObject* effect) {
  // An effect the level's pool reset already took back stays where its pool has it.
  if (effect && effect->activeSelf()) ReturnToOwnPool(effect);
}

// For a striped candy this uses the tiles cached by Explode, so Explode has to come first for the
// same hit.
void BoardPresenter::PieceExplodes(Tile& piece) { piece.ShowExplosionFx(board_.fxPool.get()); }

void BoardPresenter::Trigger(eng::GameObject* piece, const char* trigger) {
  if (eng::Animator* a = LiveAnimator(piece)) a->SetTrigger(trigger);
}

void BoardPresenter::SetSortingOrder(eng::GameObject* piece, int order) {
  if (auto* sr = piece ? piece->GetComponent<eng::SpriteRenderer>() : nullptr) sr->SetSortingOrder(order);
}

void BoardPresenter::Upright(eng::GameObject* piece) {
  if (piece) piece->transform()->SetLocalRotation(0);
}

void BoardPresenter::Move(eng::GameObject* piece, eng::Vec3 to, float seconds) {
  if (piece) eng::MoveTo(piece->transform(), to, seconds);
}

// Makes a new flag for each batch of falls. Pieces still falling from an earlier batch keep the
// old flag, so the batches do not silence each other.
void BoardPresenter::FallsBegin() { fallSounded_ = std::make_shared<bool>(false); }

void BoardPresenter::Fall(eng::GameObject* piece, eng::Vec3 to, float seconds) {
  if (!piece) return;
  eng::Ref<eng::GameObject> ref(piece);
  // Copied into the callback so that a later FallsBegin cannot swap it. It is dereferenced
  // unchecked, so it must not be null when a piece lands.
  std::shared_ptr<bool> sounded = fallSounded_;
  eng::MoveTo(piece->transform(), to, seconds).SetEase(eng::Ease::InQuad).OnComplete([ref, sounded] {
    eng::Animator* a = LiveAnimator(ref.get());
    if (!a) return;
    a->SetTrigger("Falling");
    // The first live piece to land plays the sound: five landings in one batch give five triggers
    // and one sound. A piece without a live animator has returned above and does not use the sound
    // up.
    if (!*sounded) {
      *sounded = true;
      SoundManager::Play("CandyFalling");
    }
  });
}

void BoardPresenter::DropIn(eng::GameObject* piece, eng::Vec3 from, eng::Vec3 to, float seconds) {
  if (!piece) return;
  // Set before the tween is made, so the drop starts from the given point and not from where the
  // pooled object last was.
  piece->transform()->SetPosition(from);
  eng::Ref<eng::GameObject> ref(piece);
  eng::MoveTo(piece->transform(), to, seconds).SetEase(eng::Ease::InQuad).OnComplete([ref] {
    if (eng::Animator* a = LiveAnimator(ref.get())) a->SetTrigger("Falling");
  });
}

void BoardPresenter::FlyToGoals(eng::GameObject* piece) {
  if (!piece) return;
  auto* sr = piece->GetComponent<eng::SpriteRenderer>();
  // Remembered for the landing: the object is pooled, and a changed order would follow it into its
  // next use.
  const int order = sr ? sr->sortingOrder() : 0;
  if (sr) sr->SetSortingOrder(100);
  // It flies over the board's edge to the goals: on the effects' layer, which the board does not
  // clip, and to where the goals show on the screen.
  std::vector<std::pair<eng::Ref<eng::SpriteRenderer>, std::string>> layers;
  for (eng::SpriteRenderer* r : piece->GetComponentsInChildren<eng::SpriteRenderer>()) {
    layers.emplace_back(r, r->sortingLayerName());
    r->SetSortingLayerName("Effects");
  }
  GameUi* ui = board_.gameUi.get();
  // Without a display, goal group or camera the target is the piece's own position: it stays in
  // place for the second and is then returned as usual.
  eng::Vec3 target = piece->transform()->position();
  if (ui && ui->goalGroup && board_.mainCamera) target = eng::UiToWorld(*ui->goalGroup->transform(), *board_.mainCamera);
  eng::Ref<eng::GameObject> ref(piece);
  eng::MoveTo(piece->transform(), target, 1.0f).OnComplete([ref, order, layers] {
    // Each renderer gets back its own layer, since children may differ from the parent.
    // Tile::ResetLooks restores only alpha, scale and rotation, so the layers must be put right
    // here.
    for (const auto& [r, layer] : layers)
      if (r) r->SetSortingLayerName(layer);
    if (!ref) return;
    if (auto* r = ref->GetComponent<eng::SpriteRenderer>()) r->SetSortingOrder(order);
    // Called for its side effects, such as the Kill trigger of a candy; the returned cells are
    // dropped. It has to precede the return to the pool, because a candy sets its trigger only
    // while active.
    if (Tile* t = ref->GetComponent<Tile>()) t->Explode();
    GameBoard::ReturnToPool(ref.get());
  });
}

void BoardPresenter::Ride(eng::GameObject* piece, eng::Vec3 to, float seconds) {
  if (piece) eng::MoveTo(piece->transform(), to, seconds).SetEase(eng::Ease::InQuad);
}

void BoardPresenter::JumpAlong(eng::GameObject* piece, eng::Vec3 to, float seconds) {
  if (!piece) return;
  if (auto* animator = piece->GetComponent<eng::Animator>()) {
    // Keeps the animator from driving the piece while the scale tweens run. It stays off until
    // RideEnded, which finds it in pausedByRide_.
    animator->SetEnabled(false);
    pausedByRide_.emplace_back(animator);
  }
  // The closing step of a loop whose ends do not touch: the piece shrinks away, jumps to the first
  // cell and grows back there to its full size.
  eng::Ref<eng::GameObject> go(piece);
  // Each half takes the full time: with seconds = 0.2 the piece shrinks for 0.2 and grows for
  // another 0.2, 0.4 in all.
  eng::ScaleTo(piece->transform(), eng::Vec3::Zero(), seconds).SetEase(eng::Ease::InQuad).OnComplete([go, to, seconds] {
    if (!go) return;
    go->transform()->SetPosition(to);
    eng::ScaleTo(go->transform(), eng::Vec3::One(), seconds).SetEase(eng::Ease::InQuad).OnComplete([go] {
      if (go) go->transform()->SetLocalScale(eng::Vec3::One());
    });
  });
}

void BoardPresenter::RideEnded() {
  for (auto& a : pausedByRide_)
    if (a) a->SetEnabled(true);
  // Emptied so that the next ride starts with no animators from this one; a repeated call then
  // does nothing.
  pausedByRide_.clear();
}

// Starts the bonus sequence: the piece waits at the world origin, three times its size and in
// front at order 10. Its animator stays off until BonusPlaced.
void BoardPresenter::BonusAppears(eng::GameObject* piece) {
  if (!piece) return;
  if (auto* animator = piece->GetComponent<eng::Animator>()) animator->SetEnabled(false);
  SetSortingOrder(piece, 10);
  piece->transform()->SetPosition({0, 0, 0});
  piece->transform()->SetLocalScale({3, 3, 3});
}

void BoardPresenter::BonusFlies(eng::GameObject* piece, eng::Vec3 to) {
  if (!piece) return;
  // The move ends after 0.25 seconds but the shrinking runs for 0.5, so the piece is still
  // changing size on arrival. BonusLands writes the final position and scale directly.
  eng::MoveTo(piece->transform(), to, 0.25f);
  eng::ScaleTo(piece->transform(), 1.f, 0.5f);
}

void BoardPresenter::BonusLands(eng::GameObject* piece, eng::Vec3 at) {
  if (!piece) return;
  piece->transform()->SetPosition(at);
  piece->transform()->SetLocalScale({1, 1, 1});
}

void BoardPresenter::BonusPlaced(eng::GameObject* piece) {
  if (!piece) return;
  if (auto* animator = piece->GetComponent<eng::Animator>()) animator->SetEnabled(true);
  // Goes to order 0, not to a remembered value, so any other order must be set after this call.
  SetSortingOrder(piece, 0);
}

void BoardPresenter::Praise(ComplimentType type) {
  if (IBoardListener* scene = board_.listener()) scene->OnPraise(type);
}

void BoardPresenter::BombCountedDown(BombGem& bomb) { bomb.ActivateHelpersAnimations(); }

void BoardPresenter::ShowBombWarning() {
  GameUi* ui = board_.gameUi.get();
  // Started without being awaited, so the turn does not wait for the warning.
  if (BombHelperText* helper = ui ? ui->bombHelperText.get() : nullptr) helper->Show().Forget();
}

void BoardPresenter::EffectToGoals(ObjectPool* pool, eng::Vec3 from, float seconds) {
  eng::GameObject* fx = PlaceEffect(pool, from);
  if (!fx) return;
  GameUi* ui = board_.gameUi.get();
  // Starts as the effect's own place: with no goals to aim at, it stays there for the given time
  // and then goes back to its pool.
  eng::Vec3 target = from;
  if (ui && ui->goalGroup && board_.mainCamera) target = eng::UiToWorld(*ui->goalGroup->transform(), *board_.mainCamera);
  // Filed under the effect: a level left or rebuilt resets the effect pools, and the flight with them.
  eng::Ref<eng::GameObject> ref(fx);
  eng::MoveTo(fx->transform(), target, seconds).OnComplete([ref] {
    if (ref) GameBoard::ReturnToPool(ref.get());
  });
}

// Differs from FlyToGoals in that the caller sets the time, the sorting layers stay as they are
// and Explode is not called on arrival.
void BoardPresenter::PieceToGoals(eng::GameObject* piece, float seconds) {
  if (!piece) return;
  auto* sr = piece->GetComponent<eng::SpriteRenderer>();
  const int order = sr ? sr->sortingOrder() : 0;
  if (sr) sr->SetSortingOrder(100);
  GameUi* ui = board_.gameUi.get();
  eng::Vec3 target = piece->transform()->position();
  if (ui && ui->goalGroup && board_.mainCamera) target = eng::UiToWorld(*ui->goalGroup->transform(), *board_.mainCamera);
  // On the piece: a level rebuilt resets its pool, which ends the flight and the piece's look with it.
  eng::Ref<eng::GameObject> ref(piece);
  eng::MoveTo(piece->transform(), target, seconds).OnComplete([ref, order] {
    if (!ref) return;
    if (auto* r = ref->GetComponent<eng::SpriteRenderer>()) r->SetSortingOrder(order);
    GameBoard::ReturnToPool(ref.get());
  });
}

void BoardPresenter::ShowRegenNotice() {
  if (BaseScene* scene = board_.gameScene.get()) scene->OpenPopupAsync<Popup>("Popups/RegenLevelPopup", true).Forget();
}

eng::Task<void> BoardPresenter::AnnounceBonus() {
  BaseScene* scene = board_.gameScene.get();
  if (!scene) co_return;
  // A local of the coroutine lives in its frame, so the name stays valid while the popup is
  // opening.
  std::string name = SpecialCandiesAwardPopup::kTemplate;
  try {
    SpecialCandiesAwardPopup* popup = co_await scene->OpenPopupAsync<SpecialCandiesAwardPopup>(name, true);
    (void)popup;
  } catch (const eng::OperationCanceledException&) {
    // Cancellation has to reach the caller: treated like a failed popup, it would let the bonus go
    // on in a run that has been stopped.
    throw;
  } catch (const std::exception& e) {
    // The announcement is only a show: the bonus goes on without it.
    eng::log::Error("the bonus popup did not open: {}", e.what());
  }
}
