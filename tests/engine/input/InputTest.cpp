/*
 * Drives the input system through a real Engine and checks what game code would read from it.
 * Injected pointer events stay invisible until Engine::Frame, which turns them into button and
 * position state, so each test injects, steps a frame and then asserts.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

using namespace eng;

namespace {

class InputTest : public ::testing::Test {
 protected:
  Engine engine;
  Input& input = engine.System<Input>();
};

TEST_F(InputTest, InjectedEventsShowAtTheNextFrame) {
  input.InjectPointerDown({10, 20});
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  engine.Frame();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_EQ(input.mousePosition(), Vec2(10, 20));
  engine.Frame();
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButton(0));  // still held
  input.InjectPointerMove({30, 40});
  input.InjectPointerUp({35, 45});
  engine.Frame();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_EQ(input.mousePosition(), Vec2(35, 45));
  // The move and the up share this frame in the order they were injected; the down of two frames
  // ago is no longer listed.
  ASSERT_EQ(input.frameEvents().size(), 2u);
  EXPECT_EQ(input.frameEvents()[0].kind, PointerEvent::Kind::Move);
}

TEST_F(InputTest, APressAndAReleaseInOneFrameBothShow) {
  input.InjectPointerDown({5, 5}, 1);
  input.InjectPointerUp({5, 5}, 1);
  engine.Frame();
  EXPECT_TRUE(input.GetMouseButtonDown(1));
  EXPECT_TRUE(input.GetMouseButtonUp(1));
  EXPECT_FALSE(input.GetMouseButton(1));
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  engine.Frame();
  EXPECT_FALSE(input.GetMouseButtonDown(1));
  EXPECT_FALSE(input.GetMouseButtonUp(1));
}

TEST_F(InputTest, UnknownButtonsAreIgnored) {
  input.InjectPointerDown({1, 2}, 7);
  input.InjectPointerDown({1, 2}, -1);
  engine.Frame();
  for (int b : {-1, 0, 1, 2, 3, 7}) EXPECT_FALSE(input.GetMouseButtonDown(b)) << b;
  // A refused button does not discard the event's position.
  EXPECT_EQ(input.mousePosition(), Vec2(1, 2));
}

}  // namespace
