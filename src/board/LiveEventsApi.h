#pragma once
// What the board and the in-level scene use of the live events (bonus rush, season pass,
// competitions). The event services register themselves here; each may be absent.

class ILiveEvents {
 public:
  virtual ~ILiveEvents() = default;

  // Bonus rush.
  virtual bool IsBonusRushActive() const = 0;
  // The rush progress earned in this level (it replaces the earlier value); a service without a
  // running rush keeps nothing.
  virtual void EarnProgress(int /*progress*/) {}

  static ILiveEvents* Get() { return instance_; }
  static void Register(ILiveEvents* e) { instance_ = e; }
  static void Unregister(ILiveEvents* e) {
    if (instance_ == e) instance_ = nullptr;
  }

 private:
  static inline ILiveEvents* instance_ = nullptr;
};
