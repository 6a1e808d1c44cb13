#include "engine/core/Engine.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

namespace eng {

namespace {
Engine* g_engine = nullptr;

std::string FindResourcesDir() {
  namespace fs = std::filesystem;
  if (const char* env = std::getenv("GAME_RESOURCES_DIR"); env && *env) return env;
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n > 0) {
    buf[n] = 0;
    fs::path dir = fs::path(buf).parent_path();
    for (int up = 0; up < 4 && !dir.empty(); ++up, dir = dir.parent_path()) {
      std::error_code ec;
      if (fs::exists(dir / "resources" / "game_configuration.json", ec)) return (dir / "resources").string();
    }
  }
#ifdef GAME_DEFAULT_RESOURCES_DIR
  return GAME_DEFAULT_RESOURCES_DIR;
#else
  return "resources";
#endif
}
}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      clock_(options_.clock ? options_.clock : std::make_shared<Clock>()),
      random_(options_.seed),
      resources_(options_.resourcesDir.empty() ? FindResourcesDir() : options_.resourcesDir) {
  if (g_engine) throw std::logic_error("only one Engine may exist at a time");
  g_engine = this;
  screen_ = options_.screen;
  scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
  shuttingDown_ = true;
  scheduler_.CancelAll();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->Shutdown();
  scenes_->DestroyAll();
  scheduler_.CancelAll();
  mainThread_.RunPending();
  FreeGraveyard();
  scenes_.reset();
  FreeGraveyard();
  while (!systems_.empty()) systems_.pop_back();
  g_engine = nullptr;
}

Vec2 ScreenSize() {
  const Screen& s = Engine::Get().screen();
  return {static_cast<float>(std::max(s.width, 1)), static_cast<float>(std::max(s.height, 1))};
}

Engine& Engine::Get() {
  if (!g_engine) throw std::logic_error("no Engine exists");
  return *g_engine;
}

Engine* Engine::TryGet() { return g_engine; }

void Engine::Register(Component* c) {
  c->updateSerial_ = nextSerial_++;
  if (c->updates_ == Component::Updates::Unknown && !noUpdate_.empty() &&
      noUpdate_.count(std::type_index(typeid(*c))))
    c->updates_ = Component::Updates::No;
}

void Engine::Unregister(Component* c) {
  RemoveFromUpdates(c);
  c->updateSerial_ = 0;
  if (c->startQueued_) {
    pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), c), pendingStart_.end());
    c->startQueued_ = false;
  }
}

namespace {
template <class V>
auto EntryOf(V& v, uint64_t serial) {
  return std::lower_bound(v.begin(), v.end(), serial, [](const auto& e, uint64_t s) { return e.serial < s; });
}
}  // namespace

void Engine::AddToUpdates(Component* c) {
  if (c->inUpdateList_ || c->updateSerial_ == 0 || c->updates_ == Component::Updates::No) return;
  c->inUpdateList_ = true;
  if (updates_.empty() || updates_.back().serial < c->updateSerial_) {
    updates_.push_back({c->updateSerial_, c});
    return;
  }
  auto it = EntryOf(updates_, c->updateSerial_);
  if (it != updates_.end() && it->serial == c->updateSerial_) {
    it->component = c;
    --updateHoles_;
    return;
  }
  const size_t at = static_cast<size_t>(it - updates_.begin());
  updates_.insert(it, {c->updateSerial_, c});
  // Enabled during the update pass behind the entry being run: keep the cursor on that entry.
  if (updateCursor_ != static_cast<size_t>(-1) && at <= updateCursor_) ++updateCursor_;
}

void Engine::RemoveFromUpdates(Component* c) {
  if (!c->inUpdateList_) return;
  c->inUpdateList_ = false;
  auto it = EntryOf(updates_, c->updateSerial_);
  if (it != updates_.end() && it->component == c) {
    it->component = nullptr;
    ++updateHoles_;
  }
}

void Engine::QueueStart(Component* c) { pendingStart_.push_back(c); }

void Engine::Bury(std::unique_ptr<GameObject> go) { deadObjects_.push_back(std::move(go)); }
void Engine::Bury(std::unique_ptr<Component> c) { deadComponents_.push_back(std::move(c)); }

void Engine::RunStarts() {
  // Destroyed components leave the queue when they go; ones destroyed by an earlier Start in this
  // loop are still in memory until the frame ends and are skipped by their flag.
  std::vector<Component*> queue;
  queue.swap(pendingStart_);
  for (Component* c : queue) {
    if (c->destroyed_) continue;
    c->startQueued_ = false;
    if (c->started_) continue;
    if (c->enabledState_)
      c->RunStart();
  }
}

void Engine::RunUpdates() {
  // Entries added during the pass behind the cursor are visited in this pass, as they would be in
  // registration order; those added before it wait for the next frame.
  for (updateCursor_ = 0; updateCursor_ < updates_.size(); ++updateCursor_) {
    Component* c = updates_[updateCursor_].component;
    if (!c || !c->started_) continue;
    try {
      c->Update();
    } catch (const OperationCanceledException&) {
    } catch (const std::exception& e) {
      log::Error("Update of {} failed: {}", typeid(*c).name(), e.what());
    }
    if (c->updates_ == Component::Updates::No) {
      // Reached the base Update: this class has nothing to do each frame.
      noUpdate_.insert(std::type_index(typeid(*c)));
      RemoveFromUpdates(c);
    } else {
      c->updates_ = Component::Updates::Yes;
    }
  }
  updateCursor_ = static_cast<size_t>(-1);
}

void Engine::FreeGraveyard() {
  // Freeing can destroy more (children's unique_ptrs are already marked), so loop until empty.
  while (!deadObjects_.empty() || !deadComponents_.empty()) {
    auto objs = std::move(deadObjects_);
    deadObjects_.clear();
    auto comps = std::move(deadComponents_);
    deadComponents_.clear();
    objs.clear();
    comps.clear();
  }
  // Sweep the update list once a good share of it is holes.
  if (updateHoles_ > 64 && updateHoles_ * 4 > updates_.size()) {
    std::erase_if(updates_, [](const UpdateEntry& e) { return e.component == nullptr; });
    updateHoles_ = 0;
  }
}

void Engine::Frame() {
  inFrame_ = true;
  double dt = options_.fixedStep;
  if (!options_.headless) {
    const double now = clock_->SteadySeconds();
    dt = lastSteady_ < 0 ? options_.fixedStep : std::clamp(now - lastSteady_, 0.0, 0.1);
    lastSteady_ = now;
  }
  time_.Advance(dt);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->BeginFrame();
  RunStarts();
  RunUpdates();
  scheduler_.RunUpdateStep(time_.frameCount(), time_.time(), time_.realtimeSinceStartup());
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->AfterUpdate();
  mainThread_.RunPending();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->Render();
  scheduler_.RunEndOfFrame(time_.frameCount());
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->EndFrame();
  FreeGraveyard();
  inFrame_ = false;
}

void Engine::RunFrames(int n) {
  for (int i = 0; i < n && !quit_; ++i) Frame();
}

bool Engine::RunUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    Frame();
  }
  return pred();
}

void Engine::RunSeconds(double seconds) {
  const double end = time_.time() + seconds - 1e-9;
  while (time_.time() < end && !quit_) Frame();
}

// ---------------------------------------------------------------- waits and the main-thread queue

void detail::SubmitWait(Scheduler::Wait w, double seconds) {
  Engine& e = Engine::Get();
  w.frame = e.time().frameCount();
  if (w.kind == Scheduler::Kind::Seconds) w.deadline = e.time().time() + seconds;
  if (w.kind == Scheduler::Kind::RealSeconds) w.deadline = e.time().realtimeSinceStartup() + seconds;
  e.scheduler().Add(std::move(w));
}

Task<bool> WaitSecondsQuiet(double seconds, CancellationToken token) {
  try {
    co_await WaitSeconds(seconds, token);
  } catch (const OperationCanceledException&) {
    co_return false;
  }
  co_return true;
}

void MainThreadQueue::RunPending() {
  std::vector<std::function<void()>> now;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    now.swap(pending_);
  }
  for (auto& a : now) {
    try {
      a();
    } catch (const std::exception& e) {
      log::Error("main-thread action failed: {}", e.what());
    }
  }
}

}  // namespace eng
