#pragma once
// What the board and the in-level scene use of the live events (bonus rush, season pass,
// competitions). The event services register themselves here; each may be absent.

#include "engine/tasks/Cancellation.h"

class ILiveEvents {
 public:
  virtual ~ILiveEvents() = default;

  // Bonus rush.
  virtual bool IsBonusRushActive() const = 0;
  // The rush progress earned in this level (it replaces the earlier value); a service without a
  // running rush keeps nothing.
  virtual void EarnProgress(int /*progress*/) {}
  virtual bool EarnedEnoughForNextStep() const { return false; }
  virtual int EarnedProgress() const { return 0; }

  // Season pass.
  virtual bool IsSeasonStarted() const { return false; }
  virtual int SeasonProgress() const { return 0; }
  virtual void SetSeasonProgress(int /*value*/) {}

  // Competitions.
  virtual bool IsCompetitionStarted() const { return false; }
  // Sends the player's progress to the competition server without waiting for the answer.
  virtual void SendCompetitionProgress(eng::CancellationToken /*token*/) {}

  static ILiveEvents* Get() { return instance_; }
  static void Register(ILiveEvents* e) { instance_ = e; }
  static void Unregister(ILiveEvents* e) {
    if (instance_ == e) instance_ = nullptr;
  }

 private:
  static inline ILiveEvents* instance_ = nullptr;
};
