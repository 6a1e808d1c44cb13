#pragma once
// A headless engine with the renderer (for pointer input and screenshots) and the services, and
// the language chosen for the test (English unless a test says otherwise).

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/Services.h"
#include "engine/services/SystemLanguage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng::test {

class ServicesFixture : public ::testing::Test {
 protected:
  ServicesFixture() { OverrideSystemLanguage(Language::English); }
  ~ServicesFixture() override { OverrideSystemLanguage(std::nullopt); }

  // The screen point at the centre of a named element under `root`.
  Vec2 CentreOf(GameObject* root, const std::string& name) {
    Canvas::ForceUpdateCanvases();
    GameObject* go = Find(root, name);
    EXPECT_NE(go, nullptr) << name;
    if (!go) return {};
    Vec2 c[4];
    RectTransform::Of(go)->GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  void Click(GameObject* root, const std::string& name) {
    input.InjectClick(CentreOf(root, name));
    engine.Frame();
  }
  static GameObject* Find(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    for (const auto& child : root->children())
      if (GameObject* found = Find(child.get(), name)) return found;
    return nullptr;
  }
  std::string Screenshot(const std::string& file) {
    const std::string path = ::testing::TempDir() + "/" + file;
    EXPECT_TRUE(render.SaveScreenshot(path));
    return path;
  }

  Engine engine;
  RenderSystem& render = engine.AddSystem<RenderSystem>();
  Input& input = engine.System<Input>();
  Services& services = engine.System<Services>();
};

}  // namespace eng::test
