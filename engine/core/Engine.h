#pragma once
// The engine instance: time, the random source, scenes, templates, resources, the task scheduler,
// the main-thread queue and the pluggable systems (input, tweens, rendering, audio, ...). One lives
// at a time; scene code reaches it through Engine::Get().
//
// A frame: time → systems' BeginFrame (input) → Start/Update of components → tasks due at the
// update step → systems' AfterUpdate (tweens) → main-thread queue → systems' Render → end-of-frame
// waits → systems' EndFrame → destroyed objects freed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/tasks/MainThreadQueue.h"
#include "engine/tasks/Scheduler.h"

namespace eng {

class Engine;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void BeginFrame() {}
  virtual void AfterUpdate() {}
  virtual void Render() {}
  virtual void EndFrame() {}
  // Before scenes are destroyed at shutdown.
  virtual void Shutdown() {}
};

// Size of the screen (the window's drawable area, or the headless target) in pixels.
struct Screen {
  int width = 540;
  int height = 960;
  float dpi = 96;
};
// The engine's screen in pixels, never smaller than 1 x 1 (a minimised window reports 0).
Vec2 ScreenSize();

struct EngineOptions {
  bool headless = true;
  double fixedStep = 1.0 / 60.0;  // headless frame length in seconds
  uint64_t seed = 1;
  std::string resourcesDir;  // empty: the folder found next to the executable or in the source tree
  std::shared_ptr<Clock> clock;  // null: the system clock
  Screen screen;                 // headless screen size; a window reports its own
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static Engine* TryGet();

  const EngineOptions& options() const { return options_; }
  bool headless() const { return options_.headless; }
  Time& time() { return time_; }
  Random& random() { return random_; }
  Clock& clock() { return *clock_; }
  SceneManager& scenes() { return *scenes_; }
  Templates& templates() { return templates_; }
  Resources& resources() { return resources_; }
  Scheduler& scheduler() { return scheduler_; }
  MainThreadQueue& mainThread() { return mainThread_; }
  Screen& screen() { return screen_; }

  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    systems_.push_back({std::type_index(typeid(T)), std::move(s)});
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    for (auto& [type, s] : systems_)
      if (type == std::type_index(typeid(T))) return static_cast<T*>(s.get());
    return nullptr;
  }
  // The system of type T, created with no arguments when missing.
  template <class T>
  T& System() {
    if (T* t = GetSystem<T>()) return *t;
    return AddSystem<T>();
  }

  // One frame. Headless: the fixed step; otherwise the real time since the previous frame.
  void Frame();
  void RunFrames(int n);
  // Runs frames until pred() holds (checked after each frame) or maxFrames have run.
  bool RunUntil(const std::function<bool()>& pred, int maxFrames = 100000);
  // Runs frames until `seconds` of game time have passed.
  void RunSeconds(double seconds);

  // Components visited by Update each frame: enabled, active, and overriding Update (as far as
  // known; one that does not leaves the list after its first call).
  size_t updatingComponents() const { return updates_.size() - updateHoles_; }

  void RequestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  bool inFrame() const { return inFrame_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class BuildScope;
  void Register(Component* c);
  void Unregister(Component* c);
  void AddToUpdates(Component* c);
  void RemoveFromUpdates(Component* c);
  size_t UpdatePlaceOf(uint64_t serial) const;
  // The base Update was reached: this class has nothing to do each frame.
  void Updateless(Component* c);
  void QueueStart(Component* c);
  void Bury(std::unique_ptr<GameObject> go);
  void Bury(std::unique_ptr<Component> c);
  void RunStarts();
  void RunUpdates();
  void FreeGraveyard();

  EngineOptions options_;
  std::shared_ptr<Clock> clock_;
  Time time_;
  Random random_;
  Resources resources_;
  Templates templates_;
  Scheduler scheduler_;
  MainThreadQueue mainThread_;
  Screen screen_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;

  // The components Update visits, in registration order: updateSerials_ ascending, each with its
  // component in updates_. A removed one leaves a hole (null, its serial kept) that it takes back
  // if enabled again; holes are swept at the frame's end.
  std::vector<Component*> updates_;
  std::vector<uint64_t> updateSerials_;
  size_t updateHoles_ = 0;
  size_t updateCursor_ = static_cast<size_t>(-1);  // the entry being updated, while RunUpdates runs
  uint64_t nextSerial_ = 1;
  // Classes seen not to override Update: their later instances never join the list.
  std::unordered_set<std::type_index> noUpdate_;
  std::vector<Component*> pendingStart_;  // null where a queued component went before its Start
  uint32_t startQueue_ = 0;                // counts the queues RunStarts took
  std::vector<std::unique_ptr<GameObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::vector<Component*> pendingAwake_;  // components created inside a BuildScope
  int buildDepth_ = 0;
  double lastSteady_ = -1;
  bool quit_ = false;
  bool inFrame_ = false;
  bool shuttingDown_ = false;
};

}  // namespace eng
