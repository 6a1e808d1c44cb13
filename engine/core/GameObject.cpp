/*
 * Runs the life cycle of scene objects: linking them into a tree, converting between local and
 * world placement, switching components on and off, and tearing trees down. A linked GameObject is
 * owned by one unique_ptr, in its parent's children_ or its scene's roots_, so reparenting and
 * destruction both begin by taking that pointer out with DetachFromOwner. Activity flows
 * downwards: SetActive and SetParent call UpdateActiveInHierarchy, which recomputes the flag
 * through a subtree and has each component's RefreshEnabled raise OnEnable or OnDisable. World
 * placement is not stored but computed up the parent chain on request.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

namespace {
// Runs one component hook and stops its exceptions here, so that a throwing hook cannot cut short
// the loop or state change that called it. Cancellation counts as a normal end and leaves no log
// line.
template <class F>
void Guarded(const Component* c, const char* what, F&& f) {
  try {
    f();
  } catch (const OperationCanceledException&) {
  } catch (const std::exception& e) {
    log::Error("{} of {} failed: {}", what, typeid(*c).name(), e.what());
  } catch (...) {
    log::Error("{} of {} failed", what, typeid(*c).name());
  }
}
}  // namespace

// ---------------------------------------------------------------- Component

Component::~Component() = default;

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

// Returns a reference, so a component without an owner needs a string that outlives the call; the
// static one serves.
const std::string& Component::name() const {
  static const std::string empty;
  return owner_ ? owner_->name() : empty;
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  RefreshEnabled();
}

void Component::Update() {
  if (auto* e = Engine::TryGet()) e->Updateless(this);
}

bool Component::isActiveAndEnabled() const {
  return !destroyed_ && enabled_ && owner_ && owner_->activeInHierarchy();
}

// The source is made on first request, so components that never ask for a token pay nothing. A
// token first requested after destruction comes back already cancelled.
CancellationToken Component::DestroyToken() {
  if (!destroySource_) {
    destroySource_ = std::make_unique<CancellationTokenSource>();
    if (destroyed_) destroySource_->Cancel();
  }
  return destroySource_->Token();
}

void Component::RunAwake() {
  if (awakened_ || destroyed_) return;
  // Set before the hook, so a nested call cannot run Awake twice, and it stays set even if Awake
  // throws.
  awakened_ = true;
  Guarded(this, "Awake", [&] { Awake(); });
}

void Component::RunStart() {
  if (started_) return;
  started_ = true;
  Guarded(this, "Start", [&] { Start(); });
}

// Compares the state the component should have with the one last announced in enabledState_, and
// acts only on a difference. Callers may therefore call it after any change, and OnEnable and
// OnDisable strictly alternate. A component that disables itself inside Awake gets neither hook,
// because both states are still false.
void Component::RefreshEnabled() {
  const bool want = !destroyed_ && awakened_ && enabled_ && owner_ && owner_->activeInHierarchy();
  if (want == enabledState_) return;
  // Recorded before the hook runs: if OnEnable calls SetEnabled(false), the nested call sees true,
  // and OnDisable follows properly.
  enabledState_ = want;
  Engine* e = Engine::TryGet();
  if (want) {
    if (e) e->AddToUpdates(this);
    // startQueued_ is not reset here, so disabling and enabling again before Start has run does
    // not queue it a second time.
    if (!started_ && !startQueued_) {
      startQueued_ = true;
      if (e) e->QueueStart(this);
    }
    Guarded(this, "OnEnable", [&] { OnEnable(); });
  } else {
    if (e) e->RemoveFromUpdates(this);
    Guarded(this, "OnDisable", [&] { OnDisable(); });
  }
}

void Component::RunDestroy() {
  if (destroyed_) return;
  // OnDisable runs while destroyed_ is still false, so the component can still be found through
  // GetComponent on its owner during that hook.
  if (enabledState_) {
    enabledState_ = false;
    if (auto* e = Engine::TryGet()) e->RemoveFromUpdates(this);
    Guarded(this, "OnDisable", [&] { OnDisable(); });
  }
  destroyed_ = true;
  // Cached lookups may point at this component. Clearing them after destroyed_ is set means that a
  // lookup made inside OnDestroy searches afresh and skips it.
  if (owner_) owner_->lookups_.clear();
  // A component that never woke, such as one on an object that was never active, gets no OnDestroy
  // either.
  if (awakened_) Guarded(this, "OnDestroy", [&] { OnDestroy(); });
  MarkDestroyed();
  // Cancelled after the handles turn null, so code that reacts to the token already reads this
  // component as gone.
  if (destroySource_) destroySource_->Cancel();
  if (auto* e = Engine::TryGet()) e->Unregister(this);
}

// ---------------------------------------------------------------- Transform

Affine Transform::WorldMatrix() const {
  // The parent's matrix stands on the left, so the local transform applies first. With a parent at
  // x = 10 scaled by 2 and a local x of 3, the world x is 10 + 2 * 3 = 16.
  const Transform* p = parent();
  return p ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->WorldMatrix().Apply(localPosition_) : localPosition_;
}

// Inverse of position(): parent at x = 10 with scale 2, world 16 gives local 3. If the parent's
// matrix is singular, Inverse returns the identity and the world value is stored as it is.
void Transform::SetPosition(Vec3 world) {
  const Transform* p = parent();
  localPosition_ = p ? p->WorldMatrix().Inverse().Apply(world) : world;
}

float Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
  const Transform* p = parent();
  localRotation_ = p ? worldDegrees - p->rotation() : worldDegrees;
}

// Multiplies scales axis by axis and ignores rotation, so under a rotated, unevenly scaled parent
// it only approximates the true world shape.
Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  if (!p) return localScale_;
  const Vec3 ps = p->lossyScale();
  return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

Transform* Transform::parent() const {
  GameObject* go = gameObject();
  return go && go->parent() ? go->parent()->transform() : nullptr;
}

// Moves the object with its subtree to the end of the new parent's children, or of a scene's roots
// when newParent is null. With worldPositionStays the local values are recomputed so that the
// object stays in place; otherwise they are kept and the object moves with its new parent.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* go = gameObject();
  GameObject* np = newParent ? newParent->gameObject() : nullptr;
  if (!go || go->IsDestroyed()) return;
  if (np == go->parent() && np != nullptr) return;
  // A cycle would make the tree own itself and the walks up the parent chain endless.
  if (np && (np == go || newParent->IsChildOf(this))) {
    log::Error("cannot parent {} under its own descendant {}", go->name(), np->name());
    return;
  }
  if (np && np->IsDestroyed()) return;
  // Must be taken before DetachFromOwner, which clears parent_ and with it the old parent's share
  // of the matrix.
  const Affine world = WorldMatrix();
  Scene* oldScene = go->scene();
  auto owned = go->DetachFromOwner();
  if (!owned) return;
  if (np) {
    go->parent_ = np;
    np->children_.push_back(std::move(owned));
    go->SetSceneRecursive(np->scene());
  } else {
    Scene* s = oldScene ? oldScene : Engine::Get().scenes().ActiveScene();
    go->parent_ = nullptr;
    s->roots_.push_back(std::move(owned));
    go->SetSceneRecursive(s);
  }
  if (worldPositionStays) {
    const Affine local = np ? np->transform()->WorldMatrix().Inverse() * world : world;
    localPosition_ = {local.tx, local.ty, local.tz};
    localRotation_ = local.RotationDegrees();
    // ScaleX and ScaleY are lengths and lose the sign; a negative determinant reveals a mirrored
    // matrix, and the flip is put on y. A local scale of (-1, 1) comes back as a rotation of 180
    // degrees with scale (1, -1), which is the same matrix.
    const float det = local.a * local.d - local.b * local.c;
    const float sx = local.ScaleX();
    const float sy = det < 0 ? -local.ScaleY() : local.ScaleY();
    // Snap float noise so that round trips keep exact unit scales.
    auto snap = [](float v) { return std::fabs(v - std::round(v)) < 1e-5f ? std::round(v) : v; };
    localScale_ = {snap(sx), snap(sy), localScale_.z};
    if (std::fabs(localRotation_) < 1e-4f) localRotation_ = 0;
  }
  // Comes last, so that OnEnable and OnDisable see the final parent, scene and placement.
  go->UpdateActiveInHierarchy(np ? np->activeInHierarchy() : true);
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children().size()); }

Transform* Transform::GetChild(int i) const {
  auto& ch = gameObject()->children();
  if (i < 0 || i >= static_cast<int>(ch.size())) return nullptr;
  return ch[static_cast<size_t>(i)]->transform();
}

// Walks down one name per slash: "a/b" takes the first child named a, then its child b. It does
// not go back to try a second child named a. Inactive children count, and an empty path returns
// this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto& ch : cur->gameObject()->children())
      if (!ch->IsDestroyed() && ch->name() == part) {
        next = ch->transform();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

namespace {
std::vector<std::unique_ptr<GameObject>>* SiblingList(GameObject* go) {
  if (go->parent()) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&go->parent()->children());
  if (go->scene()) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&go->scene()->roots());
  return nullptr;
}
}  // namespace

int Transform::GetSiblingIndex() const {
  GameObject* go = gameObject();
  auto* list = SiblingList(go);
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == go) return static_cast<int>(i);
  return 0;
}

// The index counts positions after the object has been taken out: in A, B, C, moving A to 1 gives
// B, A, C. Values out of range are clamped, which SetAsLastSibling relies on with its huge index.
void Transform::SetSiblingIndex(int index) {
  GameObject* go = gameObject();
  auto* list = SiblingList(go);
  if (!list) return;
  const int cur = GetSiblingIndex();
  auto owned = std::move((*list)[static_cast<size_t>(cur)]);
  list->erase(list->begin() + cur);
  index = std::clamp(index, 0, static_cast<int>(list->size()));
  list->insert(list->begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// A transform counts as a child of itself, since the walk starts at this.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == ancestor) return true;
  return false;
}

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(std::string name) : name_(std::move(name)) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->owner_ = this;
  // The Transform bypasses Attach and is marked as woken and started, so it gets neither Awake nor
  // Start.
  t->awakened_ = true;
  t->started_ = true;
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Children and components go with the object; their hooks ran when it was destroyed.
  children_.clear();
  components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
  GameObject* raw = go.get();
  // A destroyed parent is treated like none: the new object goes to the active scene's roots.
  if (parent && !parent->destroyed_) {
    raw->parent_ = parent;
    raw->scene_ = parent->scene_;
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(go));
  } else {
    Scene* s = Engine::Get().scenes().ActiveScene();
    raw->scene_ = s;
    s->roots_.push_back(std::move(go));
  }
  return raw;
}

// Takes ownership and wakes the component at once if the object is active. On an inactive object
// Awake waits for the first activation in UpdateActiveInHierarchy.
void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  // A cached null for this component's type would otherwise hide it from GetComponent.
  lookups_.clear();
  Engine* e = Engine::TryGet();
  if (e) e->Register(raw);
  // While buildDepth_ is above zero, Awake is postponed; awakeQueued_ keeps
  // UpdateActiveInHierarchy from running it early.
  if (e && e->buildDepth_ > 0) {
    raw->awakeQueued_ = true;
    e->pendingAwake_.push_back(raw);
    return;
  }
  if (activeInHierarchy_) {
    raw->RunAwake();
    raw->RefreshEnabled();
  }
}

void GameObject::SetActive(bool on) {
  if (destroyed_ || activeSelf_ == on) return;
  activeSelf_ = on;
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_ && !destroyed_;
  // An unchanged flag ends the descent, because nothing below can change either: a child switched
  // off by itself stays off when its parent turns on.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Indexed loops, because a hook may add components or children and reallocate the vector.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (activeInHierarchy_ && !c->awakened_ && !c->awakeQueued_) c->RunAwake();
    c->RefreshEnabled();
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

// Unlinks the object and hands its ownership to the caller; null means that no list held it.
// scene_ is left alone, so callers update it with SetSceneRecursive.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  std::vector<std::unique_ptr<GameObject>>* list = nullptr;
  if (parent_)
    list = &parent_->children_;
  else if (scene_)
    list = &scene_->roots_;
  if (!list) return nullptr;
  for (auto it = list->begin(); it != list->end(); ++it)
    if (it->get() == this) {
      auto owned = std::move(*it);
      list->erase(it);
      parent_ = nullptr;
      return owned;
    }
  return nullptr;
}

void GameObject::SetSceneRecursive(Scene* s) {
  scene_ = s;
  for (auto& ch : children_) ch->SetSceneRecursive(s);
}

void GameObject::MarkDestroyedRecursive() {
  // Mark the whole tree first so that hooks see their neighbours as going.
  destroyed_ = true;
  for (auto& ch : children_) ch->MarkDestroyedRecursive();
}

void GameObject::Destroy(GameObject* go) {
  if (!go || go->destroyed_) return;
  // Holding the pointer here keeps the tree's memory valid while the hooks run, though its parent
  // or scene no longer lists it.
  auto owned = go->DetachFromOwner();
  go->MarkDestroyedRecursive();
  // Hooks top-down: OnDisable then OnDestroy per component, then the handles turn null.
  std::vector<GameObject*> order{go};
  // The list grows while it is read, level by level: for A with children B and C, and D under B,
  // the order is A, B, C, D.
  for (size_t i = 0; i < order.size(); ++i)
    for (auto& ch : order[i]->children_) order.push_back(ch.get());
  for (GameObject* g : order) {
    g->activeInHierarchy_ = false;
    for (size_t i = 0; i < g->components_.size(); ++i) g->components_[i]->RunDestroy();
  }
  for (GameObject* g : order) {
    g->MarkDestroyed();
    if (g->destroySource_) g->destroySource_->Cancel();
  }
  go->SetSceneRecursive(nullptr);
  // Without an engine, the tree is freed when this function returns.
  if (owned) {
    if (auto* e = Engine::TryGet())
      e->Bury(std::move(owned));
  }
}

void GameObject::Destroy(Component* c) {
  if (!c || c->destroyed_ || !c->owner_) return;
  GameObject* go = c->owner_;
  // transform_ is a raw pointer into components_ and is used without null checks, so it must last
  // as long as the object.
  if (c == go->transform_) {
    log::Error("a Transform cannot be removed from {}", go->name());
    return;
  }
  c->RunDestroy();
  for (auto it = go->components_.begin(); it != go->components_.end(); ++it)
    if (it->get() == c) {
      auto owned = std::move(*it);
      go->components_.erase(it);
      if (auto* e = Engine::TryGet()) e->Bury(std::move(owned));
      break;
    }
}

namespace {
GameObject* FindIn(GameObject* go, std::string_view name) {
  // An inactive object hides its whole subtree from the search.
  if (go->IsDestroyed() || !go->activeInHierarchy()) return nullptr;
  if (go->name() == name) return go;
  for (auto& ch : go->children())
    if (auto* f = FindIn(ch.get(), name)) return f;
  return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  for (Scene* s : Engine::Get().scenes().LoadedScenes())
    for (auto& r : s->roots())
      if (auto* f = FindIn(r.get(), name)) return f;
  return nullptr;
}

void GameObject::DontDestroyOnLoad(GameObject* go) {
  // Called on a child, it moves the whole tree, starting from the topmost ancestor.
  if (!go || go->destroyed_) return;
  while (go->parent_) go = go->parent_;
  Scene* persistent = Engine::Get().scenes().PersistentScene();
  if (go->scene_ == persistent) return;
  auto owned = go->DetachFromOwner();
  if (!owned) return;
  persistent->roots_.push_back(std::move(owned));
  go->SetSceneRecursive(persistent);
}

CancellationToken GameObject::DestroyToken() {
  if (!destroySource_) {
    destroySource_ = std::make_unique<CancellationTokenSource>();
    if (destroyed_) destroySource_->Cancel();
  }
  return destroySource_->Token();
}

}  // namespace eng
