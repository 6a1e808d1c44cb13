/*
 * Checks which 2D colliders a world point hits, given their transform, enabled state, active state
 * and layer. Make builds an object with its collider, and the tests then query Physics2D directly
 * or through Hits; no frame is run in between, so changes must show at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Physics2D.h"

using namespace eng;

namespace {

class Physics2DTest : public ::testing::Test {
 protected:
  Engine engine;
  template <class C>
  C* Make(Vec3 at, float rotation = 0, Vec3 scale = Vec3::One(), GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create("Collider", parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalRotation(rotation);
    go->transform()->SetLocalScale(scale);
    return go->AddComponent<C>();
  }
  // Searches the whole overlap list, so a collider counts as hit even if others cover the same
  // point.
  static bool Hits(Vec2 p, const Collider2D* c) {
    for (Collider2D* h : Physics2D::OverlapPointAll(p))
      if (h == c) return true;
    return false;
  }
};

TEST_F(Physics2DTest, BoxesTurnAndStretchWithTheirTransform) {
  auto* box = Make<BoxCollider2D>({2, 1, 0}, 0, {2, 1, 1});  // 2 x 1 world units around (2, 1)
  struct Case {
    Vec2 p;
    bool inside;
  } straight[] = {{{2, 1}, true}, {{2.9f, 1.4f}, true}, {{3, 1.5f}, true}, {{3.1f, 1}, false}, {{2, 1.6f}, false}};
  // The point (3, 1.5) is exactly the box's corner, so the edge counts as inside.
  for (const Case& c : straight) EXPECT_EQ(Hits(c.p, box), c.inside) << c.p.x << "," << c.p.y;

  box->transform()->SetLocalRotation(90);  // now 1 wide and 2 high
  // The turned box spans x 1.5 to 2.5 and y 0 to 2, so (2.9, 1), inside before the turn, now
  // misses.
  const Case turned[] = {{{2, 1.9f}, true}, {{2.9f, 1}, false}, {{2.4f, 0.2f}, true}, {{2.6f, 1}, false}};
  for (const Case& c : turned) EXPECT_EQ(Hits(c.p, box), c.inside) << c.p.x << "," << c.p.y;

  box->offset = {0.5f, 0};  // half a local unit along x: one world unit up, after the turn and the scale
  // With the offset the box spans y 1 to 3, so 2.8 is in and 0.2 is out.
  EXPECT_TRUE(Hits({2, 2.8f}, box));
  EXPECT_FALSE(Hits({2, 0.2f}, box));
}

TEST_F(Physics2DTest, CirclesStayRoundWithTheLargerScale) {
  GameObject* parent = GameObject::Create("Board");
  parent->transform()->SetLocalPosition({-1, 0, 0});
  parent->transform()->SetLocalScale({0.5f, 0.5f, 1});
  auto* circle = Make<CircleCollider2D>({4, 0, 0}, 0, {3, 1, 1}, parent);  // centre (1, 0), radius 0.5 * 1.5
  // The radius is 0.75 in each direction, though the y scale is smaller. The point (1.6, 0.6) lies
  // about 0.85 from the centre and misses, while a square of that half size would contain it.
  EXPECT_TRUE(Hits({1, 0.7f}, circle));
  EXPECT_TRUE(Hits({1.7f, 0}, circle));
  EXPECT_FALSE(Hits({1, 0.8f}, circle));
  EXPECT_FALSE(Hits({1.6f, 0.6f}, circle));
}

TEST_F(Physics2DTest, OnlyEnabledCollidersOnActiveObjectsAnswer) {
  auto* a = Make<BoxCollider2D>({0, 0, 0});
  auto* b = Make<CircleCollider2D>({0, 0, 0});
  auto* off = Make<BoxCollider2D>({0, 0, 0});
  off->SetEnabled(false);
  auto* hidden = Make<BoxCollider2D>({0, 0, 0});
  hidden->gameObject()->SetActive(false);
  auto* gone = Make<BoxCollider2D>({0, 0, 0});
  // The object must leave the queries right away, without waiting for a frame.
  GameObject::Destroy(gone->gameObject());
  auto* flat = Make<BoxCollider2D>({0, 0, 0}, 0, {0, 1, 1});
  (void)flat;
  EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0.1f}), (std::vector<Collider2D*>{a, b}));
  EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}), a);
  b->gameObject()->SetLayer(4);
  // The mask has one bit per layer, so 1u << 4 selects layer 4 and leaves out a.
  EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0.1f}, 1u << 4), (std::vector<Collider2D*>{b}));
  EXPECT_TRUE(Physics2D::OverlapPointAll({5, 5}).empty());
}

}  // namespace
