/*
 * Drives a tween from creation to its end. The creation functions wrap a getter and setter, a path
 * or a plain wait in a TweenCore, and Launch hands it to the TweenSystem. Advance turns elapsed
 * time into delay, loop and eased progress and writes the value. Finish is the one place where a
 * tween leaves the Active state, whether by completion, kill, failure or a destroyed object, and
 * it then passes the result to the awaiting coroutines. Tween handles share the core, so their
 * setters change what the next step reads.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

namespace {
// Float frame times add up to a hair under round durations; a tween this close to its end ends now
// rather than one frame late.
constexpr double kEps = 1e-5;

// With a tween system the coroutine is queued, so it does not run in the middle of Finish. The
// fallback resumes it on the spot, and sets resumed first so that a second call for the same
// state, or a cancellation arriving meanwhile, returns without touching the handle again.
void ResumeLater(const std::shared_ptr<detail::TweenAwaitState>& s) {
  if (Engine* e = Engine::TryGet())
    if (TweenSystem* sys = e->GetSystem<TweenSystem>()) {
      sys->QueueResume(s);
      return;
    }
  // No system left to run the resume: let the coroutine go now rather than never.
  if (s->queued || s->resumed) return;
  s->resumed = true;
  s->token.Unregister(s->registration);
  s->handle.resume();
}
}  // namespace

// ---------------------------------------------------------------- core

namespace detail {

// Runs code that may throw and reports whether it got through. OperationCanceledException is not
// logged, but it still returns false, so callers treat it as a failure like the others.
template <class F>
bool TweenCore::Guarded(const char* what, F&& f) {
  try {
    f();
    return true;
  } catch (const OperationCanceledException&) {
  } catch (const std::exception& e) {
    log::Error("tween {} failed: {}", what, e.what());
  } catch (...) {
    log::Error("tween {} failed", what);
  }
  return false;
}

// The game object is looked up now, while the object is known to exist, and kept for later walks
// up the hierarchy. With null, alive stays empty: Alive() then reads true, so a missing target
// does not end the tween, and Under() matches nothing.
void TweenCore::Filing::Set(const Object* o) {
  object = o;
  alive = o ? o->AliveHandle() : nullptr;
  gameObject = nullptr;
  if (auto* g = dynamic_cast<const GameObject*>(o))
    gameObject = g;
  else if (auto* c = dynamic_cast<const Component*>(o))
    gameObject = c->gameObject();
}

// The alive check must come first, since the stored pointers may dangle once the object is
// destroyed. Parents are followed at the time of the call, so a tween on a child matches under
// whichever ancestors it has now.
bool TweenCore::Filing::Under(const Object* o, const GameObject* asObject) const {
  if (!object || !alive->alive) return false;
  if (object == o) return true;
  if (!asObject) return false;
  for (const GameObject* g = gameObject; g; g = g->parent())
    if (g == asObject) return true;
  return false;
}

void TweenCore::SetGuard(const Object* o) { guard_.Set(o); }
void TweenCore::SetTarget(const Object* o) { target_.Set(o); }

bool TweenCore::IsFiledUnder(const Object* o, const GameObject* asObject) const {
  if (!o || state_ != State::Active || !Alive()) return false;
  return target_.Under(o, asObject) || guard_.Under(o, asObject);
}

bool TweenCore::Alive() const { return guard_.Alive() && target_.Alive(); }

// Order matters here: the alive check precedes Startup and Apply because both may go through raw
// pointers to the object.
void TweenCore::Advance(double seconds) {
  if (state_ != State::Active || paused_) return;
  if (!Alive()) {
    Finish(false);
    return;
  }
  double t = seconds;
  if (!started_) {
    if (delay_ > 0) {
      delayElapsed_ += t;
      if (delayElapsed_ < delay_ - kEps) return;
      // The part of the step beyond the delay goes to playing: with a delay of 0.5, 0.48 already
      // waited and a step of 0.05, the tween starts with 0.03. The max covers a delay that ended
      // up to kEps early.
      t = std::max(0.0, delayElapsed_ - delay_);
    }
    started_ = true;
    if (!Guarded("start", [&] { Startup(); })) {
      Finish(false);
      return;
    }
  }
  elapsed_ += t;
  const double d = duration_;
  const bool forever = loops_ < 0;
  // Handled apart because the code below divides by d. An endless tween of no length writes its
  // end value at every step and stays active.
  if (d <= 0) {
    if (forever)
      ApplyAndNotify(1);
    else
      Finish(true);
    return;
  }
  // The tolerance applies to the whole run: two plays of 0.5 end at 1.0, and 0.999995 already
  // counts as the end.
  if (!forever && elapsed_ >= d * loops_ - kEps) {
    Finish(true);
    return;
  }
  // The index of the current play, from 0. With d 0.5 and 0.7 elapsed, play is 1 and local is 0.4;
  // under Yoyo that play runs backwards and eases 0.6 instead, retracing the forward curve. Just
  // before a boundary kEps already selects the next play, which makes the difference slightly
  // negative, hence the clamp.
  const double play = std::floor((elapsed_ + kEps) / d);
  const float local = static_cast<float>(std::clamp((elapsed_ - play * d) / d, 0.0, 1.0));
  const bool backwards = loopType_ == LoopType::Yoyo && std::fmod(play, 2.0) == 1.0;
  ApplyAndNotify(EvaluateEase(ease_, backwards ? 1 - local : local));
}

void TweenCore::ApplyAndNotify(float p) {
  if (!Guarded("update", [&] { Apply(p); })) {
    Finish(false);
    return;
  }
  if (state_ != State::Active || !onUpdate_) return;  // the setter may have killed it
  auto fn = onUpdate_;  // the callback may replace itself
  if (!Guarded("OnUpdate", *fn)) Finish(false);
}

// A kill leaves the value where it is. A request to complete becomes a kill when the guard or
// target is gone, so neither the setter nor the callbacks run then.
void TweenCore::Finish(bool complete) {
  if (state_ != State::Active) return;
  if (!complete || !Alive()) {
    state_ = State::Killed;
    NotifyAwaiters();
    return;
  }
  // Marked first, so that callbacks killing or completing this tween find it ended.
  state_ = State::Completed;
  bool ok = true;
  // Completing before the first step, for instance during the delay, still needs Startup: without
  // it a relative end would not be resolved and a path would have no nodes.
  if (!started_) {
    started_ = true;
    ok = Guarded("start", [&] { Startup(); });
  }
  if (ok) {
    // The final progress is exactly 0 or 1 and skips the easing. Two Yoyo plays end back at the
    // start, three at the end; an endless tween completed by hand goes to the end value.
    const bool backAtStart = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
    ok = Guarded("update", [&] { Apply(backAtStart ? 0.f : 1.f); });
  }
  if (ok && onUpdate_) {
    auto fn = onUpdate_;
    ok = Guarded("OnUpdate", *fn);
  }
  if (!ok) {
    // A failing setter or OnUpdate turns the completion into a kill, so OnComplete is skipped and
    // awaiters get false. A throwing OnComplete is only logged, and the tween remains completed.
    state_ = State::Killed;
  } else if (onComplete_) {
    auto fn = onComplete_;
    Guarded("OnComplete", *fn);
  }
  NotifyAwaiters();
}

// Only possible before the first step, since it swaps the ends that Startup would otherwise
// settle. If the swap throws, the tween is killed and false is returned.
bool TweenCore::MakeFrom() {
  if (started_ || state_ != State::Active || !Alive()) return false;
  bool made = false;
  if (!Guarded("From", [&] { made = DoMakeFrom(); })) Finish(false);
  return made;
}

void TweenCore::NotifyAwaiters() {
  if (awaiters_.empty()) return;
  // Taken out of the member first, because ResumeLater may run a coroutine right here while the
  // loop is still going.
  auto list = std::move(awaiters_);
  awaiters_.clear();
  for (auto& s : list) {
    s->completed = state_ == State::Completed;
    ResumeLater(s);
  }
}

}  // namespace detail

// ---------------------------------------------------------------- awaiting

bool TweenAwaiter::await_ready() {
  // Tested before the token, so awaiting a tween that has already ended yields its result even if
  // the token is cancelled. An empty handle does not suspend either.
  if (!core_ || !core_->IsActive()) return true;
  if (token_.IsCancellationRequested()) {
    readyCancelled_ = true;
    if (killOnCancel_) core_->Finish(false);
    return true;
  }
  return false;
}

// The wait state is shared by this awaiter, the core's list and the resume path. The token
// callback holds only weak pointers, so a long-lived token does not keep the tween or the wait
// alive.
void TweenAwaiter::await_suspend(std::coroutine_handle<> h) {
  state_ = std::make_shared<detail::TweenAwaitState>();
  state_->handle = h;
  state_->token = token_;
  core_->AddAwaiter(state_);
  if (!token_.CanBeCanceled()) return;
  std::weak_ptr<detail::TweenAwaitState> weakState = state_;
  std::weak_ptr<detail::TweenCore> weakCore = core_;
  const bool kill = killOnCancel_;
  state_->registration = token_.Register([weakState, weakCore, kill] {
    auto s = weakState.lock();
    if (!s || s->queued || s->resumed) return;
    // Set before Finish, so that await_resume throws rather than returning false. Without kill the
    // tween plays on and only the wait ends.
    s->cancelled = true;
    if (kill)
      if (auto c = weakCore.lock()) c->Finish(false);
    ResumeLater(s);
  });
}

bool TweenAwaiter::await_resume() {
  if (readyCancelled_) throw OperationCanceledException();
  // No state means the coroutine never suspended, so the answer comes from the core; an empty
  // handle gives false.
  if (!state_) return core_ && core_->state() == detail::TweenCore::State::Completed;
  if (state_->cancelled) throw OperationCanceledException();
  return state_->completed;
}

// ---------------------------------------------------------------- handle

Tween& Tween::SetEase(Ease ease) {
  if (core_) core_->ease_ = ease;
  return *this;
}

// Negative, infinite and NaN delays become 0. Once the tween has started the delay is no longer
// read.
Tween& Tween::SetDelay(float seconds) {
  if (core_) core_->delay_ = std::isfinite(seconds) ? std::max(0.f, seconds) : 0.f;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_) {
    // Zero plays would make the total length 0 and end the tween at its first step, so it is taken
    // as one play.
    core_->loops_ = loops == 0 ? 1 : loops;
    core_->loopType_ = type;
  }
  return *this;
}

// Takes effect in Startup or From(), so a change after the first step does nothing.
Tween& Tween::SetRelative(bool relative) {
  if (core_) core_->relative_ = relative;
  return *this;
}

Tween& Tween::From() {
  // The IsActive test keeps the warning away from tweens that had already ended or that MakeFrom
  // has just killed after logging the failure.
  if (core_ && !core_->MakeFrom() && core_->IsActive())
    log::Warn("tween From() ignored: the tween has started or cannot play backwards");
  return *this;
}

Tween& Tween::SetId(int id) {
  if (core_) core_->id_ = id;
  return *this;
}

// Replaces the target only; the guard set by Launch stays, and the destruction of either one ends
// the tween.
Tween& Tween::SetTarget(const Object* target) {
  if (core_) core_->SetTarget(target);
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (core_) core_->unscaled_ = unscaled;
  return *this;
}

Tween& Tween::Pause() {
  if (core_) core_->paused_ = true;
  return *this;
}

Tween& Tween::Play() {
  if (core_) core_->paused_ = false;
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  // An empty function is stored as null, so the stepping code need only test the pointer before
  // calling.
  if (core_) core_->onUpdate_ = fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (core_) core_->onComplete_ = fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr;
  return *this;
}

void Tween::Kill(bool complete) {
  if (core_) core_->Finish(complete);
}

// ---------------------------------------------------------------- creation

namespace detail {

// Guard and target are filed before the system receives the core. A null guard, as for plain
// values, ties the tween to no object.
Tween Launch(std::shared_ptr<TweenCore> core, const Object* guard) {
  if (!std::isfinite(core->duration_) || core->duration_ < 0) {
    log::Warn("tween duration {} is not a length of time; the tween ends at the next step", core->duration_);
    core->duration_ = 0;
  }
  core->SetGuard(guard);
  core->SetTarget(guard);
  Engine::Get().System<TweenSystem>().Add(core);
  return Tween(std::move(core));
}

Tween NullTarget(const char* what) {
  log::Error("{}: no object to tween", what);
  return {};
}

}  // namespace detail

namespace {

// V follows from the type of end: a Vec3 tweens a vector, a float a single number. The lambdas
// hold the raw Transform, which works because it is also the guard, so they are not called after
// its destruction.
template <class V, class Get, class Set>
Tween TransformTween(Transform* t, const char* what, Get get, Set set, V end, float duration) {
  if (!t) return detail::NullTarget(what);
  return detail::Launch(std::make_shared<detail::PropertyTween<V>>(std::move(get), std::move(set), end, duration),
                        t);
}

// Moves along a polyline or a Catmull-Rom curve through the points, at an even speed by the length
// of the segments.
class PathTween final : public detail::TweenCore {
 public:
  PathTween(Transform* t, std::vector<Vec3> points, float duration, PathType type, bool local)
      : TweenCore(duration), t_(t), points_(std::move(points)), type_(type), local_(local) {}

 protected:
  void Startup() override {
    const Vec3 start = local_ ? t_->localPosition() : t_->position();
    nodes_.assign(1, start);
    // Relative points are each offset from the start, not from the previous point: from x 2,
    // offsets 1 and 3 give nodes at 2, 3 and 5, with cumulative lengths 0, 1 and 3.
    for (const Vec3& p : points_) nodes_.push_back(relative_ ? start + p : p);
    cumulative_.assign(1, 0.0);
    for (size_t i = 0; i + 1 < nodes_.size(); ++i) cumulative_.push_back(cumulative_.back() + SegmentLength(i));
  }

  void Apply(float p) override {
    const Vec3 pos = PointAt(p);
    if (local_)
      t_->SetLocalPosition(pos);
    else
      t_->SetPosition(pos);
  }

 private:
  // The Catmull-Rom branch gives exactly p1 at u 0 and p2 at u 1. The first and last segments lack
  // an outer neighbour and use their own end node in its place.
  Vec3 SegmentPoint(size_t i, float u) const {
    const Vec3& p1 = nodes_[i];
    const Vec3& p2 = nodes_[i + 1];
    if (type_ == PathType::Linear) return Lerp(p1, p2, u);
    const Vec3& p0 = nodes_[i > 0 ? i - 1 : i];
    const Vec3& p3 = nodes_[i + 2 < nodes_.size() ? i + 2 : i + 1];
    const float u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
  }

  // Curves are measured as eight straight chords, so the length is approximate, as is the even
  // speed within a curved segment.
  double SegmentLength(size_t i) const {
    if (type_ == PathType::Linear) return Distance(nodes_[i], nodes_[i + 1]);
    constexpr int kSamples = 8;
    double len = 0;
    Vec3 prev = nodes_[i];
    for (int k = 1; k <= kSamples; ++k) {
      const Vec3 cur = SegmentPoint(i, static_cast<float>(k) / kSamples);
      len += Distance(prev, cur);
      prev = cur;
    }
    return len;
  }

  Vec3 PointAt(float p) const {
    // Easings that overshoot are held at the ends of the path here. A path without points has only
    // its start node and stays there.
    if (p <= 0 || nodes_.size() < 2) return nodes_.front();
    if (p >= 1) return nodes_.back();
    const double total = cumulative_.back();
    if (total <= 0) return nodes_.back();
    const double s = p * total;
    // Finds the segment containing distance s. With lengths 0, 1, 3 and p 0.5, s is 1.5, the
    // segment is 1 and u is 0.25, so nodes at x 3 and 5 give 3.5. Repeated points produce equal
    // entries, which upper_bound steps past.
    const size_t seg = static_cast<size_t>(std::upper_bound(cumulative_.begin(), cumulative_.end(), s) -
                                           cumulative_.begin()) - 1;
    const size_t i = std::min(seg, nodes_.size() - 2);
    const double len = cumulative_[i + 1] - cumulative_[i];
    const float u = len > 0 ? static_cast<float>((s - cumulative_[i]) / len) : 1.f;
    return SegmentPoint(i, std::clamp(u, 0.f, 1.f));
  }

  Transform* t_;
  std::vector<Vec3> points_;
  PathType type_;
  bool local_;
  std::vector<Vec3> nodes_;
  std::vector<double> cumulative_;
};

}  // namespace

Tween MoveTo(Transform* t, Vec3 worldPosition, float duration) {
  return TransformTween(
      t, "MoveTo", [t] { return t->position(); }, [t](const Vec3& v) { t->SetPosition(v); }, worldPosition,
      duration);
}

Tween LocalMoveTo(Transform* t, Vec3 localPosition, float duration) {
  return TransformTween(
      t, "LocalMoveTo", [t] { return t->localPosition(); }, [t](const Vec3& v) { t->SetLocalPosition(v); },
      localPosition, duration);
}

Tween LocalMoveXTo(Transform* t, float x, float duration) {
  return TransformTween(
      t, "LocalMoveXTo", [t] { return t->localPosition().x; },
      [t](const float& v) {
        // The position is read afresh at each write, so a tween of y on the same Transform can run
        // alongside this one.
        Vec3 p = t->localPosition();
        p.x = v;
        t->SetLocalPosition(p);
      },
      x, duration);
}

Tween LocalMoveYTo(Transform* t, float y, float duration) {
  return TransformTween(
      t, "LocalMoveYTo", [t] { return t->localPosition().y; },
      [t](const float& v) {
        Vec3 p = t->localPosition();
        p.y = v;
        t->SetLocalPosition(p);
      },
      y, duration);
}

Tween MoveAlongPath(Transform* t, std::vector<Vec3> points, float duration, PathType type, bool local) {
  if (!t) return detail::NullTarget("MoveAlongPath");
  return detail::Launch(std::make_shared<PathTween>(t, std::move(points), duration, type, local), t);
}

Tween ScaleTo(Transform* t, Vec3 scale, float duration) {
  return TransformTween(
      t, "ScaleTo", [t] { return t->localScale(); }, [t](const Vec3& v) { t->SetLocalScale(v); }, scale,
      duration);
}

Tween ScaleTo(Transform* t, float uniformScale, float duration) {
  return ScaleTo(t, Vec3(uniformScale, uniformScale, uniformScale), duration);
}

Tween RotateTo(Transform* t, float worldDegrees, float duration) {
  return TransformTween(
      t, "RotateTo", [t] { return t->rotation(); }, [t](const float& v) { t->SetRotation(v); }, worldDegrees,
      duration);
}

Tween LocalRotateTo(Transform* t, float degrees, float duration) {
  return TransformTween(
      t, "LocalRotateTo", [t] { return t->localRotation(); }, [t](const float& v) { t->SetLocalRotation(v); },
      degrees, duration);
}

// The start is given, so no getter is needed, even for From().
Tween TweenValue(float from, float to, float duration, std::function<void(float)> onValue) {
  return detail::Launch(std::make_shared<detail::PropertyTween<float>>(
                            from,
                            [fn = std::move(onValue)](const float& v) {
                              if (fn) fn(v);
                            },
                            to, duration),
                        nullptr);
}

// The wait is the tween's duration, so SetDelay on the handle adds to it. Launch gets no guard;
// the target alone ties the call to an object, and null leaves it untied.
Tween DelayedCall(float seconds, std::function<void()> fn, const Object* target) {
  auto core = std::make_shared<detail::WaitTween>(seconds);
  core->ease_ = Ease::Linear;
  if (fn) core->onComplete_ = std::make_shared<const std::function<void()>>(std::move(fn));
  Tween t = detail::Launch(core, nullptr);
  core->SetTarget(target);
  return t;
}

// ---------------------------------------------------------------- queries and control

namespace {
// Null when there is no engine or no tween system, in which case the functions below report 0 or
// false instead of failing.
TweenSystem* System() {
  Engine* e = Engine::TryGet();
  return e ? e->GetSystem<TweenSystem>() : nullptr;
}
}  // namespace

void KillTweens(const GameObject* target) { KillTweens(static_cast<const Object*>(target), false); }

int KillTweens(const Object* target, bool complete) {
  TweenSystem* s = System();
  return s ? s->Kill(target, complete) : 0;
}

int KillTweensById(int id, bool complete) {
  TweenSystem* s = System();
  return s ? s->KillById(id, complete) : 0;
}

bool IsTweening(const Object* target) {
  TweenSystem* s = System();
  return s && s->IsTweening(target);
}

bool IsTweeningId(int id) {
  TweenSystem* s = System();
  return s && s->IsTweeningId(id);
}

}  // namespace eng
