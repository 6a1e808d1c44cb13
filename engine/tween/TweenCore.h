#pragma once
// The state shared by a tween's handles and the tween system: timing, easing, loops, target,
// callbacks and the coroutines awaiting its end. Scene code uses the Tween handle (Tween.h); this
// header is for the creation functions and the system.

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tween/Ease.h"

namespace eng {

class GameObject;
class TweenSystem;

// How a tween that plays more than once starts its next play.
enum class LoopType {
  Restart,  // every play runs from the start value to the end value
  Yoyo,     // every second play runs back from the end value to the start value
};

namespace detail {

// One coroutine suspended in `co_await tween`.
struct TweenAwaitState {
  std::coroutine_handle<> handle;
  CancellationToken token;
  int registration = 0;
  bool queued = false;     // waiting in the system's resume list
  bool resumed = false;
  bool cancelled = false;  // the token ended the wait before the tween ended
  bool completed = false;  // the tween ran to its end (false: killed)
};

class TweenCore {
 public:
  enum class State { Active, Completed, Killed };

  explicit TweenCore(float duration) : duration_(duration) {}
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // ---- settings, written through the handle
  float duration_ = 0;
  float delay_ = 0;
  Ease ease_ = kDefaultEase;
  int loops_ = 1;  // plays in all; negative: forever
  LoopType loopType_ = LoopType::Restart;
  bool relative_ = false;
  bool unscaled_ = false;
  bool paused_ = false;
  int id_ = 0;
  // Shared, so that a callback replacing itself does not destroy the function it runs in.
  std::shared_ptr<const std::function<void()>> onUpdate_;
  std::shared_ptr<const std::function<void()>> onComplete_;

  // The object the tween writes to: the tween ends quietly once it is destroyed. Set once by the
  // creation function.
  void SetGuard(const Object* o);
  // The object the tween is filed under for KillTweens and IsTweening, besides the guard (by
  // default the guard itself).
  void SetTarget(const Object* o);
  // Whether the running tween is filed under `o`: its target or guard is `o`, or, when `o` is a game
  // object (`asObject`, the same pointer), that object, one of its components or descendants.
  bool IsFiledUnder(const Object* o, const GameObject* asObject) const;

  State state() const { return state_; }
  bool IsActive() const { return state_ == State::Active; }
  bool started() const { return started_; }
  double elapsed() const { return elapsed_; }

  // Moves the tween on by `seconds` of its own time (game or real).
  void Advance(double seconds);
  // Ends the tween: with `complete` it jumps to its final value and runs OnUpdate and OnComplete;
  // otherwise it just stops. Nothing happens when it has already ended.
  void Finish(bool complete);
  // Makes the value given at creation the start and the current value the end; writes the start at
  // once. False when this kind of tween has no such mode.
  bool MakeFrom();

  void AddAwaiter(std::shared_ptr<TweenAwaitState> s) { awaiters_.push_back(std::move(s)); }

  // Time of the creating frame, counted on the first step (see TweenSystem).
  double creditScaled_ = 0;
  double creditUnscaled_ = 0;

 protected:
  // Reads the start values; called at the first step after the delay.
  virtual void Startup() = 0;
  // Writes the value at eased progress `p` (exactly the start at 0 and the end at 1).
  virtual void Apply(float p) = 0;
  virtual bool DoMakeFrom() { return false; }
  bool Alive() const;

 private:
  void ApplyAndNotify(float p);
  void NotifyAwaiters();
  template <class F>
  bool Guarded(const char* what, F&& f);

  // An object filed under, with its game object (read only while the object is alive).
  struct Filing {
    std::shared_ptr<AliveBlock> alive;
    const Object* object = nullptr;
    const GameObject* gameObject = nullptr;
    void Set(const Object* o);
    bool Alive() const { return !alive || alive->alive; }
    bool Under(const Object* o, const GameObject* asObject) const;
  };
  Filing guard_;
  Filing target_;
  double delayElapsed_ = 0;
  double elapsed_ = 0;
  bool started_ = false;
  State state_ = State::Active;
  std::vector<std::shared_ptr<TweenAwaitState>> awaiters_;
};

// Value arithmetic for the property tweens.
inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 TweenLerp(Vec3 a, Vec3 b, float t) { return Lerp(a, b, t); }
inline Color TweenLerp(Color a, Color b, float t) { return Lerp(a, b, t); }
inline float TweenAdd(float a, float b) { return a + b; }
inline Vec3 TweenAdd(Vec3 a, Vec3 b) { return a + b; }
inline Color TweenAdd(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// A tween of one value read and written through two functions. The start is read when the tween
// starts (after its delay) unless it was given or set by From().
template <class V>
class PropertyTween final : public TweenCore {
 public:
  using Getter = std::function<V()>;
  using Setter = std::function<void(const V&)>;

  PropertyTween(Getter get, Setter set, V end, float duration)
      : TweenCore(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}
  // With a fixed start value (the getter may be empty then).
  PropertyTween(V start, Setter set, V end, float duration)
      : TweenCore(duration), set_(std::move(set)), start_(start), end_(end), haveStart_(true) {}

 protected:
  void Startup() override {
    if (!haveStart_) start_ = get_();
    if (relative_ && !fromSet_) end_ = TweenAdd(start_, end_);
  }
  void Apply(float p) override {
    if (p == 1.f)
      set_(end_);
    else if (p == 0.f)
      set_(start_);
    else
      set_(TweenLerp(start_, end_, p));
  }
  bool DoMakeFrom() override {
    const V given = end_;
    end_ = haveStart_ ? start_ : get_();
    start_ = relative_ ? TweenAdd(end_, given) : given;
    haveStart_ = fromSet_ = true;
    set_(start_);
    return true;
  }

 private:
  Getter get_;
  Setter set_;
  V start_{};
  V end_;
  bool haveStart_ = false;
  bool fromSet_ = false;
};

// A tween that only waits: a delayed call is one whose OnComplete is the call.
class WaitTween final : public TweenCore {
 public:
  using TweenCore::TweenCore;

 protected:
  void Startup() override {}
  void Apply(float) override {}
};

}  // namespace detail
}  // namespace eng
