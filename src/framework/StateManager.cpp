/*
 * Runs one state switch at a time in a fixed order: close the curtain, turn tempCamera on, shut
 * down the active state, bring up the target, open the curtain, turn tempCamera off. The stages
 * are awaited and the manager may be destroyed meanwhile, so the coroutines hold a reference that
 * they can test before using it again.
 */
#include "framework/StateManager.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "framework/StateLoader.h"

eng::Ref<StateManager> StateManager::Instance;

void StateManager::Awake() {
  if (StateManager* old = Instance.get(); old && old != this) eng::GameObject::Destroy(old);
  Instance = this;
}

StateManager::StateConfig* StateManager::GetByName(std::string_view state) {
  for (auto& s : States)
    if (s.name == state) return &s;
  return nullptr;
}

StateManager::StateConfig* StateManager::ActiveState() {
  for (auto& s : States)
    if (s.camera && s.camera->enabled() && s.root) return &s;
  return nullptr;
}

namespace {
// Clears the switch flag however the switch ends.
struct SwitchGuard {
  // The flag lies inside the manager, so it is written only while the manager still exists.
  eng::Ref<StateManager> manager;
  bool* flag;
  ~SwitchGuard() {
    if (manager) *flag = false;
  }
};
}  // namespace

eng::Task<void> StateManager::ChangeState(std::string newState) {
  if (!IsAlive()) co_return;
  if (switching_) {
    eng::log::Warn("ChangeState({}) ignored: a state switch is already running", newState);
    co_return;
  }
  // An index is carried across the waits, because a pointer would dangle if States were
  // reallocated; States.size() stands for "not found".
  size_t target = States.size();
  for (size_t i = 0; i < States.size(); ++i)
    if (States[i].name == newState) {
      target = i;
      break;
    }
  if (target == States.size()) throw std::runtime_error("no state named '" + newState + "'");

  // Raised after the name check, so an unknown name throws without leaving the flag set.
  switching_ = true;
  eng::Ref<StateManager> self(this);
  SwitchGuard guard{self, &switching_};
  eng::CancellationToken token = DestroyToken();

  StateLoader* loader = StateLoader::Instance.get();
  if (loader) co_await loader->RunLoadingAnimation();
  if (!self) co_return;
  if (tempCamera) tempCamera->SetActive(true);

  if (StateConfig* active = ActiveState()) {
    active->onDisable.Invoke();
    if (active->camera) active->camera->SetEnabled(false);
    eng::Ref<eng::GameObject> root = active->root;
    root->SetActive(false);
    auto inactive = [root] { return !root || !root->activeSelf(); };
    co_await eng::WaitUntil(inactive, token);
  } else {
    // Nothing was showing (first switch of a scene set up without an active state): go on to the
    // target so that the curtain still opens.
    eng::log::Warn("ChangeState({}): no state was active", newState);
  }
  co_await self->ActivateNewState(target);
}

eng::Task<void> StateManager::ActivateNewState(size_t index) {
  eng::Ref<StateManager> self(this);
  eng::CancellationToken token = DestroyToken();
  StateConfig* config = &States[index];
  // A state with no root gets the template, whatever its name; storing the root lets later
  // switches reuse it.
  if (!config->root) {
    eng::GameObject* root = eng::Engine::Get().templates().Instantiate("CoreGameplay", nullptr);
    if (!root) throw std::runtime_error("the CoreGameplay template is missing");
    config->root = root;
    config->camera = root->GetComponentInChildren<eng::Camera>(true);
  }
  eng::Ref<eng::GameObject> root = config->root;
  root->SetActive(true);
  if (config->camera) config->camera->SetEnabled(true);
  auto active = [root] { return !root || root->activeSelf(); };
  co_await eng::WaitUntil(active, token);
  co_await eng::WaitSeconds(0.2, token);
  if (!self) co_return;
  // Looked up again by index, since config was taken before the waits. onEnable runs before the
  // curtain starts to open.
  self->States[index].onEnable.Invoke();
  if (StateLoader* loader = StateLoader::Instance.get()) co_await loader->CompleteLoadingAnimation();
  if (self && self->tempCamera) self->tempCamera->SetActive(false);
}
