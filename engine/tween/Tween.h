#pragma once
// Tweens: animated changes of transforms, colours and values over time, with easing, delays,
// loops, completion callbacks and co_await.
//
//   MoveTo(piece->transform(), cellPos, swapSpeed).SetEase(Ease::InQuad).OnComplete([=] { ... });
//   LocalMoveYTo(t, jumpHeight, jumpTime).SetRelative().SetLoops(2, LoopType::Yoyo);
//   TweenValue(0, 1, 0.4f, [=](float a) { group->SetAlpha(a); }).SetTarget(overlay);
//   bool finished = co_await FadeTo(image, 0, 0.2f);   // false when it was killed
//   DelayedCall(0.6f, [=] { ... }, board);
//
// Timing: tweens run at the engine's after-update step, once per frame, on game time (or real time
// with SetUnscaledTime). A tween's clock starts at the beginning of the frame in which it was made:
// made before the tween step, it moves in that same step by the frame's time; made later in the
// frame (or between two frames, which counts as the frame just run), its first step also counts the
// time of that frame; made before the first frame, it counts one fixed step ahead. So a tween of d
// seconds has always ended when a WaitSeconds(d) begun at the same moment resumes, and code that
// waits out a tween sees its end value. The end value is written exactly when the tween completes;
// start values are read at the first step after the delay.
//
// A tween ends when it completes, when it is killed (no OnComplete), or quietly when the object it
// writes to or its target is destroyed. Callbacks run inside the tween step; they may start, kill
// or complete any tween, the running one included. A callback that throws is logged and ends its
// tween. Coroutines awaiting a tween resume after the step in which it ended (a kill outside the
// step resumes them at the next step).

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace eng {

class GameObject;
class Transform;

// `co_await` of a tween: resumes when the tween completes (true) or is killed (false). With a token,
// a cancellation ends the wait with OperationCanceledException (and kills the tween when asked).
class TweenAwaiter {
 public:
  TweenAwaiter(std::shared_ptr<detail::TweenCore> core, CancellationToken token, bool killOnCancel)
      : core_(std::move(core)), token_(std::move(token)), killOnCancel_(killOnCancel) {}
  bool await_ready();
  void await_suspend(std::coroutine_handle<> h);
  bool await_resume();

 private:
  std::shared_ptr<detail::TweenCore> core_;
  CancellationToken token_;
  bool killOnCancel_;
  std::shared_ptr<detail::TweenAwaitState> state_;
  bool readyCancelled_ = false;
};

// A handle to a running tween. Copies refer to the same tween; an empty handle (from a creation
// function given a null object) ignores every call and reads as ended.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  bool IsValid() const { return core_ != nullptr; }
  // Neither completed nor killed yet.
  bool IsActive() const { return core_ && core_->IsActive(); }
  bool IsCompleted() const { return core_ && core_->state() == detail::TweenCore::State::Completed; }
  bool IsKilled() const { return core_ && core_->state() == detail::TweenCore::State::Killed; }
  // Unique per tween unless SetId gave it a shared one.
  int id() const { return core_ ? core_->id_ : 0; }
  float duration() const { return core_ ? core_->duration_ : 0; }
  // Seconds played since the delay ended (all loops).
  double elapsed() const { return core_ ? core_->elapsed() : 0; }

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // Number of plays (1: once; negative: forever). With Yoyo, 2 plays go there and back.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The given end is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Plays from the given value to the current one, jumping to the given value at once. Call it
  // after SetRelative when both are wanted.
  Tween& From();
  // Ids of our own for groups; keep them below kFirstAutoId, where the unique ids start.
  Tween& SetId(int id);
  static constexpr int kFirstAutoId = 1 << 24;
  // Files the tween under another object for KillTweens and IsTweening; its destruction ends the
  // tween too. The tween stays filed under the object it writes to as well. Null: no other target.
  Tween& SetTarget(const Object* target);
  Tween& SetUnscaledTime(bool unscaled = true);
  Tween& Pause();
  Tween& Play();
  // After every step that changed the value, and once at completion. Replaces an earlier one.
  Tween& OnUpdate(std::function<void()> fn);
  // When the tween completes (not when it is killed). Replaces an earlier one.
  Tween& OnComplete(std::function<void()> fn);

  // Stops the tween; with complete, jumps to the end value and runs OnComplete first.
  void Kill(bool complete = false);
  // Jumps to the final value (the start again after an even number of yoyo plays) and completes.
  void Complete() { Kill(true); }

  TweenAwaiter AwaitCompletion(CancellationToken token = {}, bool killOnCancel = false) const {
    return TweenAwaiter(core_, std::move(token), killOnCancel);
  }
  TweenAwaiter operator co_await() const { return AwaitCompletion(); }

  const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

 private:
  std::shared_ptr<detail::TweenCore> core_;
};

enum class PathType {
  Linear,      // straight lines between the points
  CatmullRom,  // a smooth curve through the points
};

// ---- transforms (the tween is filed under the Transform, so under its game object too)
Tween MoveTo(Transform* t, Vec3 worldPosition, float duration);
Tween LocalMoveTo(Transform* t, Vec3 localPosition, float duration);
Tween LocalMoveXTo(Transform* t, float x, float duration);
Tween LocalMoveYTo(Transform* t, float y, float duration);
// Through `points` from the current position at an even speed along the way (world positions, or
// local ones with `local`; offsets from the start with SetRelative).
Tween MoveAlongPath(Transform* t, std::vector<Vec3> points, float duration, PathType type = PathType::Linear,
                    bool local = false);
Tween ScaleTo(Transform* t, Vec3 scale, float duration);
Tween ScaleTo(Transform* t, float uniformScale, float duration);
// Rotation in degrees about z; no wrapping, so 720 turns twice.
Tween RotateTo(Transform* t, float worldDegrees, float duration);
Tween LocalRotateTo(Transform* t, float degrees, float duration);

// A float from `from` to `to`, given to `onValue` at every step. Give it a target with SetTarget to
// tie it to an object.
Tween TweenValue(float from, float to, float duration, std::function<void(float)> onValue);

// Calls `fn` after `seconds` of game time, unless killed or `target` is destroyed first.
Tween DelayedCall(float seconds, std::function<void()> fn, const Object* target = nullptr);

// ---- anything with a colour (sprite renderers, images, texts) or a fill amount (images)
template <class G>
concept Colored = std::derived_from<G, Object> && requires(G& g, const G& cg, Color c) {
  { cg.color() } -> std::convertible_to<Color>;
  g.SetColor(c);
};
template <class G>
concept Fillable = std::derived_from<G, Object> && requires(G& g, const G& cg, float v) {
  { cg.fillAmount() } -> std::convertible_to<float>;
  g.SetFillAmount(v);
};

namespace detail {
// Hands a new tween to the tween system and returns its handle.
Tween Launch(std::shared_ptr<TweenCore> core, const Object* guard);
// Logs a creation call made with a null object; returns the empty handle.
Tween NullTarget(const char* what);
}  // namespace detail

// The alpha alone; red, green and blue stay whatever they are meanwhile.
template <Colored G>
Tween FadeTo(G* graphic, float alpha, float duration) {
  if (!graphic) return detail::NullTarget("FadeTo");
  return detail::Launch(std::make_shared<detail::PropertyTween<float>>(
                            [graphic] { return static_cast<float>(Color(graphic->color()).a); },
                            [graphic](const float& a) {
                              Color c = graphic->color();
                              c.a = a;
                              graphic->SetColor(c);
                            },
                            alpha, duration),
                        graphic);
}

template <Colored G>
Tween ColorTo(G* graphic, Color color, float duration) {
  if (!graphic) return detail::NullTarget("ColorTo");
  return detail::Launch(std::make_shared<detail::PropertyTween<Color>>(
                            [graphic] { return Color(graphic->color()); },
                            [graphic](const Color& c) { graphic->SetColor(c); }, color, duration),
                        graphic);
}

template <Fillable G>
Tween FillTo(G* graphic, float amount, float duration) {
  if (!graphic) return detail::NullTarget("FillTo");
  return detail::Launch(std::make_shared<detail::PropertyTween<float>>(
                            [graphic] { return static_cast<float>(graphic->fillAmount()); },
                            [graphic](const float& v) { graphic->SetFillAmount(v); }, amount, duration),
                        graphic);
}

// ---- queries and control

// Ends every tween and delayed call whose target is `target`, one of its components or one of its
// descendants. Killed tweens do not run their completion callbacks. A tween counts as targeting the
// object it writes to as well as the target it was given.
void KillTweens(const GameObject* target);
// The same for any object (a component: the tweens filed under it); with `complete` the tweens jump
// to their end and run OnComplete instead. Returns how many were ended.
int KillTweens(const Object* target, bool complete = false);
// Ends every tween with this id. Returns how many were ended.
int KillTweensById(int id, bool complete = false);
// Whether a running tween or delayed call is filed under `target` (as KillTweens would find it).
bool IsTweening(const Object* target);
bool IsTweeningId(int id);

}  // namespace eng
