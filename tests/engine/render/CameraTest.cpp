/*
 * Checks how a camera maps screen pixels to world points and back, which cameras are listed and in
 * what order, and the world bounds of a sprite. The numbers in the first test rest on the
 * fixture's default 540 x 960 screen, whose origin is the lower left corner.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderFixture.h"

using namespace eng;
using eng::test::RenderFixture;

namespace {

class CameraTest : public RenderFixture {};

TEST_F(CameraTest, OrthographicSizeFiveOnAPortraitScreen) {
  Camera* cam = MakeCamera(5, {0, 0, -10});
  EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 96.f);  // 960 px over 10 units
  // The orthographic size fixes the height; the width follows from the screen: 540 px / 96 = 5.625
  // units.
  EXPECT_FLOAT_EQ(cam->viewSize().x, 5.625f);
  EXPECT_FLOAT_EQ(cam->viewSize().y, 10.f);

  struct Case {
    Vec2 screen;
    Vec2 world;
  } cases[] = {
      {{270, 480}, {0, 0}},        // centre
      {{0, 0}, {-2.8125f, -5}},    // lower left
      {{540, 960}, {2.8125f, 5}},  // upper right
      {{366, 480}, {1, 0}},        // one unit right
  };
  for (const Case& c : cases) {
    const Vec3 w = cam->ScreenToWorldPoint(Vec3(c.screen));
    EXPECT_NEAR(w.x, c.world.x, 1e-4f) << c.screen.x << "," << c.screen.y;
    EXPECT_NEAR(w.y, c.world.y, 1e-4f);
    const Vec3 back = cam->WorldToScreenPoint(w);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
  }
}

TEST_F(CameraTest, FollowsItsPositionAndTheScreen) {
  Camera* cam = MakeCamera(4, {3, -2, -10});
  Vec3 w = cam->ScreenToWorldPoint({270, 480, 10});
  EXPECT_NEAR(w.x, 3, 1e-5f);
  EXPECT_NEAR(w.y, -2, 1e-5f);
  EXPECT_NEAR(w.z, 0, 1e-5f);  // ten units in front of the camera
  // The screen changes after the camera was made, so its size has to be read afresh. The upper
  // right corner is then 4 up and 4 * 1080 / 1920 = 2.25 right of the camera, at (5.25, 2).
  engine.screen() = {1080, 1920, 96};
  w = cam->ScreenToWorldPoint({1080, 1920, 0});
  EXPECT_NEAR(w.x, 3 + 4 * 1080.f / 1920.f, 1e-4f);
  EXPECT_NEAR(w.y, 2, 1e-4f);
}

TEST_F(CameraTest, DrawOrderIsByDepthAndSkipsOffCameras) {
  // Created ahead of the camera with the lower depth, so a list in creation order would fail the
  // check.
  Camera* front = MakeCamera();
  front->depth = 2;
  Camera* back = MakeCamera();
  back->depth = -1;
  Camera* off = MakeCamera();
  off->SetEnabled(false);
  Camera* hidden = MakeCamera();
  hidden->gameObject()->SetActive(false);
  const std::vector<Camera*> expected{back, front};
  EXPECT_EQ(Camera::allCameras(), expected);
  front->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), front);
}

TEST_F(CameraTest, SpriteBoundsFollowScaleAndRotation) {
  SpriteRenderer* r = MakeSprite({1, 2, 0}, Color::White());
  r->transform()->SetLocalScale({2, 0.5f, 1});
  Bounds b = r->bounds();
  EXPECT_NEAR(b.center.x, 1, 1e-5f);
  EXPECT_NEAR(b.center.y, 2, 1e-5f);
  EXPECT_NEAR(b.size.x, 2, 1e-5f);
  EXPECT_NEAR(b.size.y, 0.5f, 1e-5f);
  // Turning the 2 x 0.5 sprite by 90 degrees swaps the sides of its axis-aligned box, while the
  // centre stays put.
  r->transform()->SetLocalRotation(90);
  b = r->bounds();
  EXPECT_NEAR(b.size.x, 0.5f, 1e-5f);
  EXPECT_NEAR(b.size.y, 2, 1e-5f);
}

}  // namespace
