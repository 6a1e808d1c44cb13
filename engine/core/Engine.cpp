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
  if (!noUpdate_.empty() && noUpdate_.count(std::type_index(typeid(*c)))) c->updates_ = false;
}

void Engine::Unregister(Component* c) {
  RemoveFromUpdates(c);
  c->updateSerial_ = 0;
  // Still waiting for its Start: leave a hole in its place. One in the queue RunStarts is working
  // through is skipped there by its flag (it stays in memory until the frame ends).
  if (c->startQueued_ && c->startQueue_ == startQueue_ && c->startSlot_ < pendingStart_.size() &&
      pendingStart_[c->startSlot_] == c)
    pendingStart_[c->startSlot_] = nullptr;
  c->startQueued_ = false;
}

size_t Engine::UpdatePlaceOf(uint64_t serial) const {
  return static_cast<size_t>(std::lower_bound(updateSerials_.begin(), updateSerials_.end(), serial) -
                             updateSerials_.begin());
}

// A component remembers where it was put; that place may have moved since (an entry added before
// it, a sweep), so it is checked before use and looked up by serial otherwise.
void Engine::AddToUpdates(Component* c) {
  if (c->inUpdateList_ || c->updateSerial_ == 0 || !c->updates_) return;
  c->inUpdateList_ = true;
  const uint64_t serial = c->updateSerial_;
  size_t at = c->updateSlot_;
  if (at >= updateSerials_.size() || updateSerials_[at] != serial) {
    if (updateSerials_.empty() || updateSerials_.back() < serial) {
      c->updateSlot_ = static_cast<uint32_t>(updates_.size());
      updates_.push_back(c);
      updateSerials_.push_back(serial);
      return;
    }
    at = UpdatePlaceOf(serial);
    c->updateSlot_ = static_cast<uint32_t>(at);
    if (at == updateSerials_.size() || updateSerials_[at] != serial) {
      updates_.insert(updates_.begin() + static_cast<ptrdiff_t>(at), c);
      updateSerials_.insert(updateSerials_.begin() + static_cast<ptrdiff_t>(at), serial);
      // Enabled during the update pass behind the entry being run: keep the cursor on that entry.
      if (updateCursor_ != static_cast<size_t>(-1) && at <= updateCursor_) ++updateCursor_;
      return;
    }
  }
  updates_[at] = c;  // back into the hole it left
  --updateHoles_;
}

void Engine::RemoveFromUpdates(Component* c) {
  if (!c->inUpdateList_) return;
  c->inUpdateList_ = false;
  size_t at = c->updateSlot_;
  if (at >= updates_.size() || updates_[at] != c) {
    at = UpdatePlaceOf(c->updateSerial_);
    if (at == updates_.size() || updates_[at] != c) return;
    c->updateSlot_ = static_cast<uint32_t>(at);
  }
  updates_[at] = nullptr;
  ++updateHoles_;
}

void Engine::QueueStart(Component* c) {
  c->startQueue_ = startQueue_;
  c->startSlot_ = static_cast<uint32_t>(pendingStart_.size());
  pendingStart_.push_back(c);
}

void Engine::Bury(std::unique_ptr<GameObject> go) { deadObjects_.push_back(std::move(go)); }
void Engine::Bury(std::unique_ptr<Component> c) { deadComponents_.push_back(std::move(c)); }

void Engine::RunStarts() {
  // Destroyed components leave the queue when they go; ones destroyed by an earlier Start in this
  // loop are still in memory until the frame ends and are skipped by their flag.
  std::vector<Component*> queue;
  queue.swap(pendingStart_);
  ++startQueue_;
  for (Component* c : queue) {
    if (!c || c->destroyed_) continue;
    c->startQueued_ = false;
    if (c->started_) continue;
    if (c->enabledState_)
      c->RunStart();
  }
}

void Engine::Updateless(Component* c) {
  c->updates_ = false;
  noUpdate_.insert(std::type_index(typeid(*c)));
  RemoveFromUpdates(c);
}

void Engine::RunUpdates() {
  // Entries added during the pass behind the cursor are visited in this pass, as they would be in
  // registration order; those added before it wait for the next frame.
  for (updateCursor_ = 0; updateCursor_ < updates_.size(); ++updateCursor_) {
    Component* c = updates_[updateCursor_];
    if (!c || !c->started_) continue;
    try {
      c->Update();
    } catch (const OperationCanceledException&) {
    } catch (const std::exception& e) {
      log::Error("Update of {} failed: {}", typeid(*c).name(), e.what());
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
    size_t k = 0;
    for (size_t i = 0; i < updates_.size(); ++i)
      if (Component* c = updates_[i]) {
        c->updateSlot_ = static_cast<uint32_t>(k);
        updates_[k] = c;
        updateSerials_[k++] = updateSerials_[i];
      }
    updates_.resize(k);
    updateSerials_.resize(k);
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
