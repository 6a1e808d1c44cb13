#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/render/ClipArea.h"
#include "engine/render/Png.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "TestSupport.h"

using namespace eng;
using eng::test::Near;
using eng::test::RenderFixture;

namespace {

const Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kGreen{0, 1, 0};

// A 100 x 100 screen seen by a camera of size 5: ten pixels per world unit.
class RenderingTest : public RenderFixture {
 protected:
  RenderingTest() {
    engine.screen() = {100, 100, 96};
    MakeCamera(5, {0, 0, -10}, Color(0.2f, 0.4f, 0.6f));
  }
  RenderSystem& render = engine.System<RenderSystem>();

  // Pixel colour at screen coordinates (origin bottom left).
  Color PixelAt(const Bitmap& b, int x, int y) const { return b.At(x, b.height - 1 - y); }
  Color Sample(int x, int y) { return PixelAt(render.Capture(), x, y); }

  // A root canvas where one canvas unit is one pixel.
  Canvas* PixelCanvas(int order = 0) {
    Canvas* c = MakeCanvas(order);
    c->GetComponent<CanvasScaler>()->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    return c;
  }
};

TEST_F(RenderingTest, SpritesSortByLayerThenOrderThenCreation) {
  struct Case {
    const char* layerA;
    int orderA;
    const char* layerB;
    int orderB;
    Color top;
  } cases[] = {
      {"Pieces", 0, "Default", 10, kRed},  // the layer decides before the order
      {"Default", 5, "Default", 3, kRed},
      {"Default", 0, "Default", 0, kBlue},  // equal: the later one is drawn last
      {"Effects", -3, "Background", 7, kRed},
  };
  for (const Case& c : cases) {
    SpriteRenderer* a = MakeSprite({0, 0, 0}, kRed, c.layerA, c.orderA);
    SpriteRenderer* b = MakeSprite({0, 0, 0}, kBlue, c.layerB, c.orderB);
    EXPECT_TRUE(Near(Sample(50, 50), c.top)) << c.layerA << c.orderA << " vs " << c.layerB << c.orderB;
    GameObject::Destroy(a->gameObject());
    GameObject::Destroy(b->gameObject());
  }
}

TEST_F(RenderingTest, HiddenSpritesAreNotDrawn) {
  MakeSprite({0, 0, 0}, kRed)->gameObject()->SetActive(false);
  MakeSprite({0, 0, 0}, kGreen)->SetEnabled(false);
  SpriteRenderer* culled = MakeSprite({0, 0, 0}, kBlue);
  culled->gameObject()->SetLayer(3);
  Camera::allCameras().front()->cullingMask = ~(1u << 3);
  EXPECT_TRUE(Near(Sample(50, 50), Color(0.2f, 0.4f, 0.6f)));
}

// Ten pixels per unit: the region's top edge at y = 0 is the screen's row 50, except over
// x = 2.5 to 3.5 (screen columns 75 to 85), where a strip reaches up.
TEST_F(RenderingTest, AClipAreaCutsItsLayerToItsRegion) {
  auto* clip = GameObject::Create("Clip")->AddComponent<ClipArea>();
  clip->areas = {{-100, -100, 200, 100}, {2.5f, 0, 1, 100}};
  const Color bg(0.2f, 0.4f, 0.6f);
  // A piece half above the edge keeps its lower half; a sprite of another layer is whole.
  MakeSprite({0, 0, 0}, kRed, "Pieces");
  MakeSprite({-3, 0, 0}, kGreen, "Default");
  // Turned by 45 degrees and scaled: cut along the edge, except where the strip reaches up.
  SpriteRenderer* turned = MakeSprite({3, 0, 0}, kBlue, "Pieces");
  turned->transform()->SetLocalRotation(45);
  turned->transform()->SetLocalScale({2, 2, 1});
  // Wholly above the edge: nothing of it.
  MakeSprite({0, 3, 0}, kRed, "Pieces");
  const Bitmap b = render.Capture();
  EXPECT_TRUE(Near(PixelAt(b, 50, 47), kRed));
  EXPECT_TRUE(Near(PixelAt(b, 50, 52), bg));
  EXPECT_TRUE(Near(PixelAt(b, 20, 47), kGreen));
  EXPECT_TRUE(Near(PixelAt(b, 20, 52), kGreen));
  EXPECT_TRUE(Near(PixelAt(b, 80, 40), kBlue));
  EXPECT_TRUE(Near(PixelAt(b, 80, 47), kBlue));
  EXPECT_TRUE(Near(PixelAt(b, 80, 53), kBlue));
  EXPECT_TRUE(Near(PixelAt(b, 90, 47), kBlue));
  EXPECT_TRUE(Near(PixelAt(b, 90, 52), bg));
  EXPECT_TRUE(Near(PixelAt(b, 50, 80), bg));

  // A label of the layer shows only while its anchor is inside the area.
  auto* label = GameObject::Create("Label")->AddComponent<TextMesh>();
  label->SetText("88");
  label->SetColor(kGreen);
  label->sortingLayerName = "Pieces";
  label->sortingOrder = 5;
  label->characterSize = 2;
  label->size = {3, 2};
  auto greenNear = [&](int y0) {
    const Bitmap shot = render.Capture();
    int n = 0;
    for (int y = y0; y < y0 + 20; ++y)
      for (int x = 40; x < 60; ++x) n += Near(PixelAt(shot, x, y), kGreen, 0.1f);
    return n;
  };
  label->transform()->SetPosition({0, -2, 0});
  EXPECT_GT(greenNear(20), 10);
  label->transform()->SetPosition({0, 2, 0});
  EXPECT_EQ(greenNear(60), 0);

  // Gone with its object: the layer is whole again.
  GameObject::Destroy(clip->gameObject());
  engine.Frame();
  EXPECT_TRUE(Near(Sample(50, 52), kRed));
}

TEST_F(RenderingTest, ScreenshotIsSavedAndReadsBack) {
  SpriteRenderer* s = MakeSprite({2, 0, 0}, kGreen);
  s->transform()->SetLocalScale({3, 3, 1});  // covers x 35..85 px, y 35..65 px
  Canvas* canvas = PixelCanvas();
  Image* img = MakeImage(canvas->gameObject(), {-40, 40}, {20, 20}, kRed);  // upper-left corner, over the world
  ASSERT_NE(img, nullptr);
  const std::string path = (::test::OutputDir() / "render_screenshot.png").string();
  std::remove(path.c_str());
  ASSERT_TRUE(render.SaveScreenshot(path));
  const Bitmap b = LoadPng(path);
  ASSERT_EQ(b.width, 100);
  ASSERT_EQ(b.height, 100);
  EXPECT_TRUE(Near(PixelAt(b, 70, 50), kGreen));
  EXPECT_TRUE(Near(PixelAt(b, 5, 5), Color(0.2f, 0.4f, 0.6f)));
  EXPECT_TRUE(Near(PixelAt(b, 10, 90), kRed));
  EXPECT_TRUE(Near(PixelAt(b, 25, 90), Color(0.2f, 0.4f, 0.6f)));
}

TEST_F(RenderingTest, ImagesFillByAmountMethodAndOrigin) {
  Canvas* canvas = PixelCanvas();
  Image* img = MakeImage(canvas->gameObject(), {0, 0}, {80, 80}, kRed);  // 10..90 px both ways
  img->type = Image::Type::Filled;
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    Vec2 filled, empty;
  } cases[] = {
      {Image::FillMethod::Horizontal, 0, 0.5f, {30, 50}, {70, 50}},
      {Image::FillMethod::Horizontal, 1, 0.25f, {80, 50}, {60, 50}},
      {Image::FillMethod::Vertical, 0, 0.5f, {50, 30}, {50, 70}},
      {Image::FillMethod::Vertical, 1, 0.25f, {50, 85}, {50, 60}},
      // Clockwise from the bottom: a quarter is the lower-left quarter.
      {Image::FillMethod::Radial360, 0, 0.25f, {30, 30}, {70, 30}},
      {Image::FillMethod::Radial360, 2, 0.5f, {70, 50}, {30, 50}},  // from the top, clockwise: the right half
  };
  for (const Case& c : cases) {
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->SetFillAmount(c.amount);
    const Bitmap b = render.Capture();
    EXPECT_TRUE(Near(PixelAt(b, static_cast<int>(c.filled.x), static_cast<int>(c.filled.y)), kRed))
        << static_cast<int>(c.method) << " origin " << c.origin;
    EXPECT_FALSE(Near(PixelAt(b, static_cast<int>(c.empty.x), static_cast<int>(c.empty.y)), kRed))
        << static_cast<int>(c.method) << " origin " << c.origin;
  }
  img->SetFillAmount(0);
  EXPECT_FALSE(Near(Sample(50, 50), kRed));
}

TEST_F(RenderingTest, TextColourTagsOverrideTheTextColour) {
  engine.screen() = {200, 100, 96};
  Canvas* canvas = PixelCanvas();
  GameObject* go = GameObject::Create("Label", canvas->gameObject());
  RectTransform::Of(go)->SetSizeDelta({200, 100});
  auto* text = go->AddComponent<Text>();
  text->SetFontSize(60);
  text->bold = true;
  text->SetText("<color=#FF0000>MMM</color>");
  text->SetColor(Color::White());
  int red = 0, white = 0;
  const Bitmap b = render.Capture();
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) {
      const Color c = b.At(x, y);
      if (c.r > 0.9f && c.g < 0.1f && c.b < 0.1f) ++red;
      if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ++white;
    }
  EXPECT_GT(red, 200);  // the tagged run takes the tag's colour
  EXPECT_EQ(white, 0);
}

}  // namespace

namespace {

TEST_F(RenderingTest, WorldTextSortsWithTheSprites) {
  MakeSprite({0, 0, 0}, Color::White(), "Pieces", 0)->transform()->SetLocalScale({6, 6, 1});
  auto* label = GameObject::Create("Label")->AddComponent<TextMesh>();
  label->SetText("88");
  label->SetColor(kRed);
  label->characterSize = 4;
  label->size = {8, 5};
  auto count = [&] {
    int red = 0;
    const Bitmap b = render.Capture();
    for (int y = 0; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x)
        if (Near(b.At(x, y), kRed, 0.1f)) ++red;
    return red;
  };
  EXPECT_GT(count(), 150);
  label->sortingOrder = -1;  // now under the white square
  EXPECT_EQ(count(), 0);
}

// An engine with a window (the dummy video driver gives one without a screen).
class WindowBackEnd : public ::testing::Test {
 protected:
  static EngineOptions Windowed() {
    EngineOptions options;
    options.headless = false;
    options.clock = std::make_shared<ManualClock>();
    return options;
  }
  void SetUp() override {
    if (!render.hasWindow()) GTEST_SKIP() << "no video driver here";
  }
  Engine engine{Windowed()};
  RenderSystem& render = engine.System<RenderSystem>();
};

TEST_F(WindowBackEnd, OpensAWindowDrawsAndFollowsResizes) {
  EXPECT_EQ(engine.screen().width, 540);
  EXPECT_EQ(engine.screen().height, 960);
  GameObject::Create("Camera")->AddComponent<Camera>()->backgroundColor = kBlue;
  engine.Frame();
  const Bitmap shot = render.Capture();
  ASSERT_EQ(shot.width, 540);
  EXPECT_TRUE(Near(shot.At(10, 10), kBlue));
  render.SetWindowSize(720, 1280);
  engine.Frame();
  EXPECT_EQ(engine.screen().width, 720);
  EXPECT_EQ(engine.screen().height, 1280);
  EXPECT_EQ(render.Capture().height, 1280);
}

// The window's quads of shared pictures draw in a call or two, and a frame that changes nothing
// is neither drawn nor presented; a change is, at once.
TEST_F(WindowBackEnd, BatchesQuadsAndPresentsOnlyFramesThatChange) {
  auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
  cam->transform()->SetPosition({0, 0, -10});
  const SpritePtr dot = Sprite::Create(std::make_shared<Picture>("Test/Dot", 40, 40, [](Raster& r) {
    r.Fill(Shape::Circle({20, 20}, 18), Paint::Solid(Color::White()));
  }));
  std::vector<SpriteRenderer*> sprites;
  for (int i = 0; i < 40; ++i) {
    GameObject* go = GameObject::Create("Sprite");
    go->transform()->SetLocalPosition({static_cast<float>(i % 8) - 4, static_cast<float>(i / 8) - 2, 0});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(i % 2 ? dot : eng::test::WhiteSquare());  // the pictures take turns
    r->SetColor(i % 3 ? kRed : kBlue);
    sprites.push_back(r);
  }
  engine.Frame();
  EXPECT_LE(render.lastDrawCalls(), 2);
  const long presented = render.presentedFrames();
  engine.RunFrames(5);
  EXPECT_EQ(render.presentedFrames(), presented);
  sprites[7]->SetColor(kBlue);
  engine.Frame();
  EXPECT_EQ(render.presentedFrames(), presented + 1);
  sprites[7]->transform()->SetLocalPosition({0, 0, 0});
  engine.Frame();
  EXPECT_EQ(render.presentedFrames(), presented + 2);
  engine.Frame();
  EXPECT_EQ(render.presentedFrames(), presented + 2);
}

}  // namespace
