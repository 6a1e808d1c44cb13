#pragma once
// A headless engine with helpers to build small scenes of cameras, sprites and canvases.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng::test {

// A one-unit white square (100 px at 100 ppu).
inline SpritePtr WhiteSquare() {
  static SpritePtr s = Sprite::Create(std::make_shared<Picture>("Test/White", 100, 100, [](Raster& r) {
    r.Fill(Shape::RoundedRect({-1, -1, 102, 102}, 0), Paint::Solid(Color::White()));
  }));
  return s;
}

// Close enough for colours read back from 8-bit pixels.
inline bool Near(Color a, Color b, float tol = 0.02f) {
  return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol &&
         std::fabs(a.a - b.a) <= tol;
}

class RenderFixture : public ::testing::Test {
 protected:
  Engine engine;

  Camera* MakeCamera(float size = 5, Vec3 at = {0, 0, -10}, Color background = Color::Black()) {
    GameObject* go = GameObject::Create("Camera");
    go->transform()->SetPosition(at);
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = size;
    cam->backgroundColor = background;
    return cam;
  }

  SpriteRenderer* MakeSprite(Vec3 at, Color color, std::string layer = "Default", int order = 0,
                             GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create("Sprite", parent);
    go->transform()->SetLocalPosition(at);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(WhiteSquare());
    r->SetColor(color);
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return r;
  }

  // A root canvas scaled for the 1080 x 1920 reference, matching the width.
  Canvas* MakeCanvas(int order = 0, std::string name = "Canvas") {
    GameObject* go = GameObject::Create(std::move(name));
    go->AddComponent<CanvasScaler>();
    auto* c = go->AddComponent<Canvas>();
    c->sortingOrder = order;
    return c;
  }

  // An image of `size` canvas units centred at `at` (from its parent's centre).
  Image* MakeImage(GameObject* parent, Vec2 at, Vec2 size, Color color = Color::White(),
                   std::string name = "Image") {
    GameObject* go = GameObject::Create(std::move(name), parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    auto* img = go->AddComponent<Image>();
    img->SetColor(color);
    return img;
  }
};

}  // namespace eng::test
