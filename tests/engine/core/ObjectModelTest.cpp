/*
 * Runs game objects, components, scenes and templates on a real engine, a new one for each test.
 * Probe writes its hook calls to a list reached through a global pointer, and Ticker writes a
 * label on each Update, so tests can compare the order of hooks and of visits. Tests call Frame or
 * RunFrames themselves: Start and Update wait for a frame, while Awake, OnEnable and OnDestroy can
 * run inside the call that causes them. A destroyed object stays readable until the frame ends,
 * and some checks rely on that.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

// Null until the first fixture is built, and Probe's hooks do not check it, so a Probe belongs
// only in tests that use the fixture.
std::vector<std::string>* g_events = nullptr;

// The label is read when a hook runs, so changing it after AddComponent renames only the later
// events.
struct Probe : Component {
  std::string label = "probe";
  int updates = 0;
  void Awake() override { g_events->push_back(label + ".Awake"); }
  void OnEnable() override { g_events->push_back(label + ".OnEnable"); }
  void Start() override { g_events->push_back(label + ".Start"); }
  // Counted rather than listed, so the last entry in the event list stays the latest change of
  // state.
  void Update() override { ++updates; }
  void OnDisable() override { g_events->push_back(label + ".OnDisable"); }
  void OnDestroy() override { g_events->push_back(label + ".OnDestroy"); }
};

// Has no hooks of its own, which makes it a plain target for look-ups and a component without
// per-frame work.
struct Other : Component {};

class ObjectModel : public ::testing::Test {
 protected:
  // The body runs after both members are built and before the test adds its first Probe.
  ObjectModel() { g_events = &events; }
  std::vector<std::string> events;  // outlives the engine, whose shutdown still runs hooks
  Engine engine;
};

TEST_F(ObjectModel, LifecycleRunsInOrderAndUpdatesWhileActive) {
  GameObject* go = GameObject::Create("a");
  Probe* p = go->AddComponent<Probe>();
  // On an active object both hooks have run by the time AddComponent returns; Start comes with the
  // next frame, together with the first Update.
  EXPECT_EQ(events, (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
  engine.Frame();
  EXPECT_EQ(events.back(), "probe.Start");
  EXPECT_EQ(p->updates, 1);
  go->SetActive(false);
  engine.Frame();
  EXPECT_EQ(p->updates, 1);
  EXPECT_EQ(events.back(), "probe.OnDisable");
  go->SetActive(true);
  engine.Frame();
  EXPECT_EQ(p->updates, 2);
  // Switching off and on again must not run Start a second time.
  EXPECT_EQ(std::count(events.begin(), events.end(), "probe.Start"), 1);
  GameObject::Destroy(go);
  // OnDestroy runs inside Destroy, without waiting for a frame.
  EXPECT_EQ(events.back(), "probe.OnDestroy");
}

TEST_F(ObjectModel, ComponentOnInactiveObjectWakesOnFirstActivation) {
  GameObject* go = GameObject::Create("a");
  // Switched off before the component is added, so even Awake has to wait for the activation
  // below.
  go->SetActive(false);
  go->AddComponent<Probe>();
  EXPECT_TRUE(events.empty());
  go->SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
}

TEST_F(ObjectModel, BuildScopeDefersAwakeUntilFieldsAreSet) {
  std::string seen;
  struct Reader : Component {
    std::string value;
    std::string* out = nullptr;
    // Writes through out unchecked, so the pointer must be set before Awake runs.
    void Awake() override { *out = value; }
  };
  {
    // While the scope is open AddComponent leaves Awake pending, and the closing brace lets it
    // run. Without the scope Awake would run inside AddComponent, with out still null.
    BuildScope scope;
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Reader>();
    r->out = &seen;
    r->value = "set before Awake";
  }
  EXPECT_EQ(seen, "set before Awake");
}

TEST_F(ObjectModel, RefsReadNullAfterDestroyAndMemoryLivesToFrameEnd) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent);
  Probe* p = child->AddComponent<Probe>();
  // One Ref each for the parent, the child and the child's component; destroying only the parent
  // must clear all three.
  Ref<GameObject> rp(parent), rc(child);
  Ref<Probe> rprobe(p);
  GameObject::Destroy(parent);
  EXPECT_FALSE(rp);
  EXPECT_FALSE(rc);
  EXPECT_FALSE(rprobe);
  EXPECT_TRUE(child->IsDestroyed());  // still readable until the frame ends
  EXPECT_EQ(GameObject::Find("child"), nullptr);
  // From here on the raw pointers may dangle, so only the Ref is asked.
  engine.Frame();
  EXPECT_FALSE(rc);
}

TEST_F(ObjectModel, DestroyTokenCancelsWithTheObject) {
  GameObject* go = GameObject::Create("a");
  auto* c = go->AddComponent<Other>();
  // Both tokens are taken before the destruction and kept by the test, so they can be asked
  // afterwards without touching the object.
  CancellationToken objToken = go->DestroyToken();
  CancellationToken compToken = c->DestroyToken();
  EXPECT_FALSE(objToken.IsCancellationRequested());
  GameObject::Destroy(go);
  EXPECT_TRUE(objToken.IsCancellationRequested());
  EXPECT_TRUE(compToken.IsCancellationRequested());
}

TEST_F(ObjectModel, TransformsFollowTheParentChain) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->SetLocalPosition({10, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 1});
  GameObject* child = GameObject::Create("child", parent);
  child->transform()->SetLocalPosition({1, 1, 0});
  // The parent's position plus its scale times the local position: 10 + 2 * 1 = 12 and 0 + 2 * 1 =
  // 2.
  EXPECT_EQ(child->transform()->position(), Vec3(12, 2, 0));
  child->transform()->SetPosition({14, 4, 0});
  // The same sum solved for the local position: (14 - 10) / 2 = 2 and (4 - 0) / 2 = 2.
  EXPECT_EQ(child->transform()->localPosition(), Vec3(2, 2, 0));

  // Re-parenting keeps the world position by default, the local one on request.
  GameObject* other = GameObject::Create("other");
  child->transform()->SetParent(other->transform());
  EXPECT_EQ(child->transform()->position(), Vec3(14, 4, 0));
  // The new parent has scale 1, so the child's local scale takes over the 2 it had from its old
  // parent.
  EXPECT_EQ(child->transform()->localScale(), Vec3(2, 2, 1));
  child->transform()->SetParent(parent->transform(), false);
  // With false the local numbers stay and the world position moves, here to 10 + 2 * 14 = 38 and 2
  // * 4 = 8.
  EXPECT_EQ(child->transform()->localPosition(), Vec3(14, 4, 0));
  EXPECT_EQ(parent->transform()->Find("child"), child->transform());
}

TEST_F(ObjectModel, FindByTypeAndNameSkipInactiveUnlessAsked) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a);
  b->AddComponent<Other>();
  b->SetActive(false);
  EXPECT_EQ(engine.scenes().FindObjectOfType<Other>(), nullptr);
  EXPECT_NE(engine.scenes().FindObjectOfType<Other>(true), nullptr);
  EXPECT_EQ(GameObject::Find("b"), nullptr);
  b->SetActive(true);
  EXPECT_EQ(GameObject::Find("b"), b);
  // The search starts at a and goes down to b, so both calls must give the same component.
  EXPECT_EQ(a->GetComponentInChildren<Other>(), b->GetComponent<Other>());
}

// Look-ups are remembered, so they must follow every change of the object's components.
TEST_F(ObjectModel, ComponentLookupsFollowAddsAndDestructions) {
  struct Base : Component {};
  struct Derived : Base {};
  GameObject* go = GameObject::Create("a");
  // Asked while nothing fits, so a remembered null would show up as a wrong answer after the add
  // below.
  EXPECT_EQ(go->GetComponent<Base>(), nullptr);
  Derived* d = go->AddComponent<Derived>();
  EXPECT_EQ(go->GetComponent<Base>(), d);
  EXPECT_EQ(go->GetComponent<Derived>(), d);
  EXPECT_EQ(go->GetComponent<Other>(), nullptr);
  Base* b = go->AddComponent<Base>();
  EXPECT_EQ(go->GetComponent<Base>(), d);  // still the first one that fits
  // Destroys the component only. The object lives on, and the look-up for Base must move to the
  // next one that fits.
  GameObject::Destroy(d);
  EXPECT_EQ(go->GetComponent<Base>(), b);
  EXPECT_EQ(go->GetComponent<Derived>(), nullptr);
  // In its own OnDestroy a component is already gone from its object's look-ups.
  struct SelfLookup : Component {
    // Points to a variable of the test, so the result can be read after the component is gone.
    SelfLookup** seen = nullptr;
    void OnDestroy() override { *seen = GetComponent<SelfLookup>(); }
  };
  SelfLookup* seen = nullptr;
  SelfLookup* self = go->AddComponent<SelfLookup>();
  self->seen = &seen;
  EXPECT_EQ(go->GetComponent<SelfLookup>(), self);
  // Set to something other than null first, so the null below proves that OnDestroy ran and found
  // nothing.
  seen = self;
  GameObject::Destroy(self);
  EXPECT_EQ(seen, nullptr);
  EXPECT_EQ(go->GetComponent<SelfLookup>(), nullptr);
  EXPECT_EQ(go->GetComponent<Base>(), b);
  GameObject* other = GameObject::Create("b");
  Base* onOther = other->AddComponent<Base>();
  EXPECT_EQ(other->GetComponent<Base>(), onOther);
  GameObject::Destroy(other);
  EXPECT_EQ(other->GetComponent<Base>(), nullptr);  // the object lives until the frame ends
}

TEST_F(ObjectModel, ScenesLoadByNameAndKeepPersistentObjects) {
  int built = 0;
  engine.scenes().Register("One", [&](Scene&) {
    ++built;
    GameObject::Create("inOne");
  });
  engine.scenes().Register("Two", [&](Scene&) { GameObject::Create("inTwo"); });
  ASSERT_TRUE(engine.scenes().LoadScene("One"));
  GameObject* keeper = GameObject::Create("keeper");
  // Without this the keeper would go when the next scene loads, as inOne does.
  GameObject::DontDestroyOnLoad(keeper);
  Ref<GameObject> inOne(GameObject::Find("inOne"));
  ASSERT_TRUE(engine.scenes().LoadScene("Two"));
  EXPECT_FALSE(inOne);
  EXPECT_EQ(GameObject::Find("keeper"), keeper);
  EXPECT_NE(GameObject::Find("inTwo"), nullptr);
  log::LogCapture capture;
  // An unknown name returns false and leaves that name in the log; it does not throw.
  EXPECT_FALSE(engine.scenes().LoadScene("Nope"));
  EXPECT_TRUE(capture.Contains("Nope"));
}

TEST_F(ObjectModel, TemplatesInstantiateUnderAParent) {
  // The builder must return the root it made, since that is what Instantiate hands back, and must
  // pass the parent on to Create for the root to hang below it.
  engine.templates().Register("Thing", [](GameObject* parent) {
    GameObject* root = GameObject::Create("Thing", parent);
    GameObject::Create("Part", root)->AddComponent<Other>();
    return root;
  });
  GameObject* holder = GameObject::Create("holder");
  GameObject* t = engine.templates().Instantiate("Thing", holder);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->parent(), holder);
  EXPECT_NE(t->GetComponentInChildren<Other>(), nullptr);
  // A name that was never registered gives null.
  EXPECT_EQ(engine.templates().Instantiate("Missing"), nullptr);
}

// Records its label each Update, and may run an action there (on the first call only).
struct Ticker : Component {
  std::string label;
  // Update writes through this unchecked, so it must be set before the first frame.
  std::vector<std::string>* order = nullptr;
  std::function<void()> action;
  void Update() override {
    order->push_back(label);
    // The action is taken out before it is called, so it runs once, and a new one set during the
    // call is not wiped.
    if (auto a = std::exchange(action, nullptr)) a();
  }
};

// The frame visits enabled components whose class overrides Update, in the order they were made,
// however they were switched off and on, also from inside the update pass.
TEST_F(ObjectModel, TheUpdateListFollowsEnableDisableAndDestroy) {
  std::vector<std::string> order;
  std::vector<Ticker*> t;
  for (const char* label : {"a", "b", "c", "d", "e"}) {
    GameObject* go = GameObject::Create(label);
    go->AddComponent<Other>();  // nothing to do each frame: leaves the list after one visit
    t.push_back(go->AddComponent<Ticker>());
    t.back()->label = label;
    t.back()->order = &order;
  }
  auto frame = [&] {
    order.clear();
    engine.Frame();
    std::string seen;
    for (auto& l : order) seen += l;
    return seen;
  };
  EXPECT_EQ(frame(), "abcde");
  // Ten components were made, but the five of type Other have left the list.
  EXPECT_EQ(engine.updatingComponents(), 5u);

  // Covers both ways of switching off: the component alone, and the whole object it sits on.
  t[1]->SetEnabled(false);
  t[3]->gameObject()->SetActive(false);
  EXPECT_EQ(frame(), "ace");
  EXPECT_EQ(engine.updatingComponents(), 3u);
  t[1]->SetEnabled(true);
  t[3]->gameObject()->SetActive(true);
  EXPECT_EQ(frame(), "abcde");  // back in their places, not at the end

  // Switched on inside the pass: one behind the running component runs in this frame, one before
  // it in the next; one destroyed there is not visited again.
  t[1]->SetEnabled(false);
  t[3]->SetEnabled(false);
  // The action runs in c's turn. The turn of b has gone by, d is still ahead, and e is destroyed
  // before its own, so this frame gives "acd".
  t[2]->action = [&] {
    t[1]->SetEnabled(true);
    t[3]->SetEnabled(true);
    GameObject::Destroy(t[4]->gameObject());
  };
  EXPECT_EQ(frame(), "acd");
  // Now b is back in its place, and c only writes its label because its action is used up.
  EXPECT_EQ(frame(), "abcd");
  EXPECT_EQ(engine.updatingComponents(), 4u);
  // Removes only the component; its object stays, but no longer has anything to update.
  GameObject::Destroy(t[0]);
  EXPECT_EQ(frame(), "bcd");
  EXPECT_EQ(engine.updatingComponents(), 3u);
}

// Many switched off at once leave holes that are swept away; switched on again, they still run in
// the order they were made.
TEST_F(ObjectModel, TheUpdateListKeepsItsOrderThroughASweep) {
  std::vector<std::string> order;
  std::vector<Ticker*> t;
  for (int i = 0; i < 200; ++i) {
    t.push_back(GameObject::Create("t")->AddComponent<Ticker>());
    t.back()->label = std::to_string(i);
    t.back()->order = &order;
  }
  engine.Frame();
  // Leaves every fourth object on, 50 of 200.
  for (int i = 0; i < 200; ++i)
    if (i % 4 != 0) t[static_cast<size_t>(i)]->gameObject()->SetActive(false);
  engine.Frame();
  EXPECT_EQ(engine.updatingComponents(), 50u);
  // The first round tests the order after objects are switched off and on. In the second all
  // objects are already active, so it tests the order after the components themselves were
  // switched at the end of the first.
  for (int round = 0; round < 2; ++round) {
    // Switched on from last to first, so a list that simply appended would come out in the wrong
    // order.
    for (int i = 199; i >= 0; --i) t[static_cast<size_t>(i)]->gameObject()->SetActive(true);
    order.clear();
    engine.Frame();
    // Ends the test on a wrong count, because the loop below reads 200 entries by index.
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], std::to_string(i));
    for (int i = 0; i < 200; i += 2) t[static_cast<size_t>(i)]->SetEnabled(false);
    engine.Frame();
    EXPECT_EQ(engine.updatingComponents(), 100u);
    for (int i = 0; i < 200; i += 2) t[static_cast<size_t>(i)]->SetEnabled(true);
  }
}

TEST_F(ObjectModel, ExceptionInUpdateIsLoggedAndTheLoopGoesOn) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  // Made before the probe and so visited before it; an exception that ended the pass would leave
  // the probe without its updates.
  GameObject::Create("t")->AddComponent<Thrower>();
  Probe* p = GameObject::Create("p")->AddComponent<Probe>();
  log::LogCapture capture;
  engine.RunFrames(2);
  EXPECT_TRUE(capture.Contains("boom"));
  EXPECT_EQ(p->updates, 2);
}

TEST_F(ObjectModel, RandomIsSeededAndExcludesUpperBound) {
  // The same seed must give the same sequence, so each pass of the loop draws exactly once from
  // each generator to keep them in step.
  Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    const int v = a.Range(0, 3);
    EXPECT_EQ(v, b.Range(0, 3));
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 3);
  }
  // With equal bounds no value lies below the upper one, and the lower bound is returned.
  EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
