/*
 * Runs the cloud start-up from Awake without waiting for it there, and turns its end into a flag
 * that WaitInitialization polls.
 */
#include "game/CloudServiceManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Cloud.h"
#include "engine/services/Services.h"
#include "engine/tasks/Waits.h"

void CloudServiceManager::Awake() {
  eng::GameObject::DontDestroyOnLoad(gameObject());
  InitCloudServices().Forget();
}

eng::Task<void> CloudServiceManager::InitCloudServices() {
  eng::Ref<CloudServiceManager> self(this);
  try {
    eng::Cloud& cloud = eng::Services::Get().cloud();
    // Both outcomes are subscribed to before Initialize is called, so a result that arrives during
    // the call is still logged.
    done_ = cloud.initialized.Subscribe([](const eng::Unit&) { eng::log::Info("cloud services initialized"); });
    failed_ = cloud.initializationFailed.Subscribe(
        [](const std::string& why) { eng::log::Info("cloud services failed to initialize: {}", why); });
    co_await cloud.Initialize(_environment);
  } catch (const std::exception& e) {
    eng::log::Error("cloud services start-up: {}", e.what());
  }
  // Whatever happened, the start-up has ended: nobody waits for it any longer.
  if (self) initialized = true;
}

eng::Task<void> CloudServiceManager::WaitInitialization() {
  if (initialized) co_return;
  eng::Ref<CloudServiceManager> self(this);
  // A destroyed manager ends the wait too, as its flag can no longer be read.
  auto done = [self] { return !self || self->initialized; };
  co_await eng::WaitUntil(done, DestroyToken());
}
