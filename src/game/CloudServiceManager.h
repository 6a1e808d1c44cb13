#pragma once
// Starts the cloud back-end once, in the environment "production", and lets others wait until
// that start-up has ended, whether it succeeded or failed (a failure is logged and the game goes
// on). It lives on a scene object of the first scene and survives scene loads; callers find it as
// the single component of its type.

#include "engine/core/Component.h"
#include "engine/reactive/Subscription.h"
#include "engine/tasks/Task.h"

class CloudServiceManager : public eng::Component {
 public:
  static constexpr const char* _environment = "production";

  // Set once the start-up has ended, successfully or not.
  bool initialized = false;

  // Completes once `initialized` is set (tested once a frame), at once when it already is.
  eng::Task<void> WaitInitialization();

 protected:
  void Awake() override;

 private:
  eng::Task<void> InitCloudServices();
  eng::Subscription done_, failed_;
};
