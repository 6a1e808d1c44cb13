#pragma once
// What the board and the level popups use of the tutorials: the level's due tutorial, run at level
// start, and whether one is due next. The tutorial manager of the level scene registers itself here.

#include "engine/tasks/Task.h"

class ITutorials {
 public:
  virtual ~ITutorials() = default;
  // Runs the first tutorial due at the selected level; completes at once when none is due.
  virtual eng::Task<void> StartTutorials() = 0;
  // A tutorial is due on the selected level (the win popup asks after the selection moved on).
  virtual bool NextLevelHasTutorial() const { return false; }
  // The level map will spotlight its rewarded-video button on its next visit.
  virtual bool ShouldShowRewardedAdTutorial() const { return false; }

  static ITutorials* Get() { return instance_; }
  static void Register(ITutorials* t) { instance_ = t; }
  static void Unregister(ITutorials* t) {
    if (instance_ == t) instance_ = nullptr;
  }

 private:
  static inline ITutorials* instance_ = nullptr;
};
