#pragma once
// A headless engine with rendering, input and the user-interface event system, a scene canvas and
// helpers to click on UI elements.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkAnimations.h"

namespace test {

class FrameworkFixture : public ::testing::Test {
 protected:
  FrameworkFixture() {
    engine.AddSystem<eng::RenderSystem>();
    RegisterFrameworkAnimations();
    canvasObject = eng::GameObject::Create("Canvas");
    canvasObject->AddComponent<eng::CanvasScaler>();
    canvasObject->AddComponent<eng::Canvas>();
  }

  // Screen point at the centre of a UI element.
  eng::Vec2 CenterOf(eng::GameObject* go) {
    eng::Canvas::ForceUpdateCanvases();
    eng::Vec2 c[4];
    eng::RectTransform::Of(go)->GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  void Click(eng::Vec2 screen, int button = 0) {
    engine.System<eng::Input>().InjectClick(screen, button);
    engine.Frame();
  }
  void Click(eng::GameObject* go, int button = 0) { Click(CenterOf(go), button); }

  eng::Engine engine;
  eng::GameObject* canvasObject = nullptr;
};

}  // namespace test
