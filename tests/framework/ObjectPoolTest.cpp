/*
 * Exercises the object pool through its whole cycle: copies are made from a named template or a
 * factory, handed out active, returned inactive to a stack, and gathered again by Reset. Each copy
 * carries a PooledObject that points back to its pool, which is how it finds its way home. The
 * list shuffle and the frame rate setter are tested at the end, each on an engine of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "framework/AutoKillPooled.h"
#include "framework/ListShuffle.h"
#include "framework/ObjectPool.h"
#include "framework/PooledObject.h"
#include "framework/SetFps.h"

using namespace eng;

namespace {

// Records what a piece saw when it woke.
struct PieceProbe : Component {
  bool pooledWhenAwake = false;
  int awakes = 0;
  void Awake() override {
    ++awakes;
    auto* p = GetComponent<PooledObject>();
    // True only if the back reference was set before Awake ran, so a component may rely on its
    // pool from the start.
    pooledWhenAwake = p && p->pool;
  }
};

GameObject* MakePiece(GameObject* parent) {
  GameObject* go = GameObject::Create("Piece", parent);
  go->transform()->SetLocalPosition({3, 4, 0});
  go->AddComponent<PieceProbe>();
  return go;
}

class Pools : public ::testing::Test {
 protected:
  Pools() {
    engine.templates().Register("Test/Piece", &MakePiece);
    pool = MakePool("CandyPool", "Test/Piece");
  }
  ObjectPool* MakePool(const char* name, ObjectPool::Template t, int initialSize = 0) {
    GameObject* go = GameObject::Create(name);
    // The offset separates world from local placement: a piece made at x = 3 would end up at 13 if
    // it kept its local position under the pool.
    go->transform()->SetLocalPosition({10, 0, 0});
    auto* p = go->AddComponent<ObjectPool>();
    p->objectTemplate = std::move(t);
    p->initialSize = initialSize;
    return p;
  }
  bool OnStack(ObjectPool* p, GameObject* go) {
    // Exactly one entry is required, so a copy stacked twice fails as well as a missing one.
    return std::count_if(p->instances.begin(), p->instances.end(), [&](auto& r) { return r.get() == go; }) == 1;
  }

  Engine engine;
  ObjectPool* pool = nullptr;
};

TEST_F(Pools, EmptyPoolGrowsAndGivesBackTheSameCopy) {
  GameObject* a = pool->GetObject();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->parent(), pool->gameObject());
  EXPECT_TRUE(a->GetComponent<PooledObject>()->pool.Is(pool));
  EXPECT_TRUE(a->GetComponent<PieceProbe>()->pooledWhenAwake);
  // The copy keeps the template's world position under the pool.
  EXPECT_FLOAT_EQ(a->transform()->position().x, 3);
  EXPECT_FLOAT_EQ(a->transform()->position().y, 4);

  pool->ReturnObject(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool->GetObject(), a);
  GameObject* b = pool->GetObject();  // empty again: grows by one
  EXPECT_NE(b, a);
  EXPECT_EQ(pool->CopyCount(), 2);
  EXPECT_EQ(a->GetComponent<PieceProbe>()->awakes, 1);
}

// With two entries for one copy, the next two GetObject calls would hand the same object to two
// users.
TEST_F(Pools, ReturningTwiceKeepsOneEntry) {
  GameObject* a = pool->GetObject();
  pool->ReturnObject(a);
  pool->ReturnObject(a);
  EXPECT_EQ(pool->instances.size(), 1u);
  EXPECT_EQ(pool->GetObject(), a);
  EXPECT_NE(pool->GetObject(), a);
}

TEST_F(Pools, InitializeMakesIdleCopiesFromAFactory) {
  int built = 0;
  ObjectPool* fx = MakePool("FxPool",
                            [&built](GameObject* parent) {
                              ++built;
                              return MakePiece(parent);
                            },
                            3);
  fx->Initialize();
  EXPECT_EQ(built, 3);
  ASSERT_EQ(fx->instances.size(), 3u);
  for (auto& r : fx->instances) {
    EXPECT_FALSE(r->activeSelf());
    EXPECT_TRUE(r->GetComponent<PieceProbe>()->pooledWhenAwake);
  }
  // Newest on top.
  GameObject* top = fx->instances.back().get();
  EXPECT_EQ(fx->GetObject(), top);
  // Still 3: the request was served from the idle copies without calling the factory.
  EXPECT_EQ(built, 3);
}

TEST_F(Pools, MissingTemplateGivesNullAndAnError) {
  log::LogCapture logs;
  ObjectPool* broken = MakePool("Broken", "Test/NoSuchTemplate", 2);
  broken->Initialize();
  EXPECT_EQ(broken->GetObject(), nullptr);
  EXPECT_TRUE(logs.Contains("made no object"));
  // Failed copies must not leave null entries on the stack, even though Initialize was asked for
  // two.
  EXPECT_TRUE(broken->instances.empty());
}

TEST_F(Pools, ResetTakesBackCopiesWhereverTheyAre) {
  GameObject* board = GameObject::Create("Board");
  GameObject* stays = pool->GetObject();
  GameObject* moved = pool->GetObject();
  moved->transform()->SetParent(board->transform());
  GameObject* hidden = pool->GetObject();
  hidden->transform()->SetParent(board->transform());
  hidden->SetActive(false);  // put away by hand, never returned
  GameObject* destroyed = pool->GetObject();
  destroyed->transform()->SetParent(board->transform());
  GameObject* idle = pool->GetObject();
  pool->ReturnObject(idle);
  // No frame runs between this and Reset, which must leave the destroyed copy out by itself: five
  // were made, four come back.
  GameObject::Destroy(destroyed);

  // A copy of another pool left under this pool's object goes back to its own pool.
  ObjectPool* other = MakePool("OtherPool", "Test/Piece");
  GameObject* stranger = other->GetObject();
  stranger->transform()->SetParent(pool->transform());

  pool->Reset();
  for (GameObject* go : {stays, moved, hidden, idle}) {
    EXPECT_FALSE(go->activeSelf()) << go->name();
    EXPECT_TRUE(OnStack(pool, go));
  }
  EXPECT_EQ(pool->instances.size(), 4u);
  EXPECT_EQ(pool->CopyCount(), 4);
  EXPECT_FALSE(stranger->activeSelf());
  EXPECT_TRUE(OnStack(other, stranger));
  EXPECT_FALSE(OnStack(pool, stranger));

  // Copies destroyed while idle (with the board they were moved under) are skipped, not handed out.
  GameObject::Destroy(board);
  // The board takes "moved" and "hidden" with it, so two of the four stack entries are now dead.
  engine.Frame();
  std::vector<Ref<GameObject>> got;
  for (int i = 0; i < 4; ++i) got.emplace_back(pool->GetObject());
  for (auto& r : got) EXPECT_TRUE(r && r->activeInHierarchy());
  EXPECT_TRUE(got[0].Is(stays));
  EXPECT_TRUE(got[1].Is(idle));
  // Two survivors plus two newly made copies: the dead ones no longer count.
  EXPECT_EQ(pool->CopyCount(), 4);
}

TEST_F(Pools, ReturnEndsTweensAndDelayedCallsOfTheCopy) {
  GameObject* a = pool->GetObject();
  bool called = false;
  MoveTo(a->transform(), {100, 0, 0}, 1.0f);
  DelayedCall(0.5f, [&called] { called = true; }, a);
  // At 0.2 s both the 1 s move and the 0.5 s call are still pending. The 1.5 s run after the
  // return goes past the end of both, so either one left alive would show.
  engine.RunSeconds(0.2);
  pool->ReturnObject(a);
  const Vec3 where = a->transform()->position();
  engine.RunSeconds(1.5);
  EXPECT_FALSE(called);
  EXPECT_FLOAT_EQ(a->transform()->position().x, where.x);
}

TEST_F(Pools, AutoKillReturnsTheEffectAfterItsTime) {
  ObjectPool* fx = MakePool("Sparkles", [](GameObject* parent) {
    GameObject* go = GameObject::Create("Sparkle", parent);
    go->AddComponent<AutoKillPooled>()->time = 0.5f;
    return go;
  });
  GameObject* a = fx->GetObject();
  // The effect lives 0.5 s: it is still active at 0.4 s and gone by 0.55 s.
  engine.RunSeconds(0.4);
  EXPECT_TRUE(a->activeSelf());
  engine.RunSeconds(0.15);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(OnStack(fx, a));

  // Each use counts from zero again.
  EXPECT_EQ(fx->GetObject(), a);
  // Time left over from the first use would send the copy back almost at once.
  EXPECT_EQ(a->GetComponent<AutoKillPooled>()->accTime, 0.f);
  engine.RunSeconds(0.4);
  EXPECT_TRUE(a->activeSelf());
  engine.RunSeconds(0.15);
  EXPECT_FALSE(a->activeSelf());
}

TEST_F(Pools, AutoKillWithoutAPoolDestroysTheObject) {
  GameObject* loose = GameObject::Create("Loose");
  loose->AddComponent<AutoKillPooled>()->time = 0.1f;
  // The Ref turns false once the object is destroyed, whereas the raw pointer could not be tested.
  Ref<GameObject> ref(loose);
  engine.RunSeconds(0.2);
  EXPECT_FALSE(ref);
}

TEST_F(Pools, CopiesOutliveTheirPoolSafely) {
  GameObject* a = pool->GetObject();
  // Detached first, because a child would be destroyed together with the pool.
  a->transform()->SetParent(nullptr);
  Ref<GameObject> ref(a);
  GameObject::Destroy(pool->gameObject());
  engine.Frame();
  ASSERT_TRUE(ref);
  a->GetComponent<PooledObject>()->ReturnToPool();  // nowhere to go: it is destroyed
  EXPECT_FALSE(ref);
}

TEST(ListShuffle, TwoItemsSwapAboutHalfTheTime) {
  Engine engine;
  engine.random().Seed(12345);
  int swapped = 0;
  constexpr int kTrials = 4000;
  for (int i = 0; i < kTrials; ++i) {
    std::vector<int> v{1, 2};
    ListShuffle::Shuffle(v);
    if (v[0] == 2) ++swapped;
  }
  // The bounds are 1800 and 2200 swaps of 4000. An even shuffle has a standard deviation of about
  // 32, so they lie some six deviations from the mean, and the fixed seed makes the result
  // repeatable.
  EXPECT_GT(swapped, kTrials * 45 / 100);
  EXPECT_LT(swapped, kTrials * 55 / 100);
}

TEST(ListShuffle, UsesTheGameRandomSourceAndKeepsTheItems) {
  Engine engine;
  const std::vector<std::string> letters{"a", "b", "c", "d", "e", "f", "g", "h"};
  auto run = [&](uint64_t seed) {
    engine.random().Seed(seed);
    auto v = letters;
    ListShuffle::Shuffle(v);
    return v;
  };
  const auto first = run(7);
  EXPECT_EQ(run(7), first);  // the same seed repeats the same game
  EXPECT_NE(run(8), first);
  auto sorted = first;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, letters);

  // Lists with nothing to shuffle leave the random source untouched.
  engine.random().Seed(7);
  // Shuffling these between the seeding and the real list must still give the first result for
  // seed 7. A single number drawn for either would shift the sequence.
  std::vector<int> empty, one{5};
  ListShuffle::Shuffle(empty);
  ListShuffle::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{5});
  auto v = letters;
  ListShuffle::Shuffle(v);
  EXPECT_EQ(v, first);
}

TEST(SetFps, SetsTheTargetFrameRateWhenItStarts) {
  Engine engine;
  GameObject::Create("Fps")->AddComponent<SetFps>()->fps = 30;
  // Adding the component changes nothing yet; the rate is applied in the first frame.
  EXPECT_EQ(engine.time().targetFrameRate(), 60);
  engine.Frame();
  EXPECT_EQ(engine.time().targetFrameRate(), 30);
}

}  // namespace
