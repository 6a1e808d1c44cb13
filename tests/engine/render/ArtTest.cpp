/*
 * Checks the drawn art at three levels: finding sprites by name or path, filling shapes into a
 * bitmap, and rendering a full scene. A picture is registered under a name with its size and a
 * drawing callback, and Sprites hands it out under that name. The gallery test builds a board and
 * a panel, has RenderSystem save a PNG, loads it back and samples pixels where the camera says the
 * gems are.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Art.h"
#include "engine/render/Png.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "TestSupport.h"

using namespace eng;
using eng::test::RenderFixture;

namespace {

// The gallery uses these both to place the gems and to know which colour to expect, with the same
// index shift, so the order may change but its % 6 needs exactly six entries.
const char* const kColours[] = {"Blue", "Green", "Orange", "Purple", "Red", "Yellow"};

TEST(Sprites, LookUpByNameAndByResourcePath) {
  // Compares pointers: both names must lead to the very same sprite, not to two equal ones.
  EXPECT_EQ(Sprites::Find("Gem/Red"), Sprites::Find("Game/Red"));
  EXPECT_NE(Sprites::Find("Gem/Red"), nullptr);
  EXPECT_FLOAT_EQ(Sprites::Find("Gem/Red")->worldSize().x, 1.f);  // one board cell
  EXPECT_EQ(Sprites::Find("Gem/Nothing"), nullptr);
  EXPECT_NE(Sprites::Get("Gem/Nothing"), nullptr);  // a placeholder to draw meanwhile
  // The placeholder is not made anew on each call, so repeated lookups give the same pointer.
  EXPECT_EQ(Sprites::Get("Gem/Nothing"), Sprites::Get("Gem/Nothing"));

  Engine engine;
  EXPECT_NE(Sprites::Load("Game/Red"), nullptr);
  EXPECT_EQ(Sprites::Load("Game/Chocolate"), nullptr);  // a path no picture has yields nothing
  // Paths that climb out of the art folder or start at the root give null, like any other path
  // without a picture.
  EXPECT_EQ(Sprites::Load("../etc/passwd"), nullptr);
  EXPECT_EQ(Sprites::Load("/etc/passwd"), nullptr);

  // 10 px at 10 px per unit makes a sprite one unit wide, as checked below.
  Art::Register("Test/Dot", 10, 10, 10, [](Raster& r) { r.Fill(Shape::Circle({5, 5}, 4), Paint::Solid(Color::White())); });
  ASSERT_NE(Sprites::Find("Test/Dot"), nullptr);
  EXPECT_FLOAT_EQ(Sprites::Find("Test/Dot")->worldSize().x, 1.f);
}

TEST(Raster, ShapesCoverTheirInsideAtEveryScale) {
  for (float scale : {1.f, 2.f, 0.5f}) {
    Raster r(40, 40, scale);
    r.Fill(Shape::Circle({20, 20}, 10), Paint::Solid(Color(1, 0, 0)));
    // Ends at 8 and so stays clear of the circle, which starts at 10. Its half alpha therefore
    // reaches the bitmap unmixed.
    r.Fill(Shape::RoundedRect({0, 0, 8, 8}, 0), Paint::Solid(Color(0, 0, 1, 0.5f)));
    const Bitmap b = r.Finish();
    ASSERT_EQ(b.width, static_cast<int>(40 * scale));
    // Shapes are given in unscaled coordinates, but the bitmap has 40 * scale pixels a side, 80 at
    // scale 2 and 20 at 0.5, so sample points are scaled too.
    auto at = [&](float x, float y) { return b.At(static_cast<int>(x * scale), static_cast<int>(y * scale)); };
    EXPECT_EQ(at(20, 20), Color(1, 0, 0)) << scale;
    EXPECT_EQ(at(35, 35).a, 0.f) << scale;
    EXPECT_NEAR(at(4, 4).a, 0.5f, 0.01f) << scale;
  }
  // Edges are anti-aliased: the pixel whose centre lies on the outline is half covered.
  Raster r(20, 20);
  // The outline crosses x = 10.5 + 5 = 15.5, the centre of pixel 15, in row 10, whose centre is at
  // 10.5.
  r.Fill(Shape::Circle({10.5f, 10.5f}, 5), Paint::Solid(Color::White()));
  EXPECT_NEAR(r.Finish().At(15, 10).a, 0.5f, 0.02f);
}

class ArtGallery : public RenderFixture {};

// Draws every gem and the interface pieces as they look in the game, saves the picture (to
// $ART_GALLERY_PNG or the test folder) for a look, and checks that each gem shows its colour.
TEST_F(ArtGallery, EveryGemShowsItsColour) {
  engine.screen() = {540, 960, 96};
  // The view is 11.2 units high, so a unit takes about 85.7 px and the six columns need about 514
  // of the 540 px.
  MakeCamera(5.6f, {0, -0.5f, -10}, Color::Rgb(40, 28, 78));
  const std::vector<std::string> kinds{"", "CandyHorizontalStriped", "CandyVerticalStriped", "CandyWrapped"};
  // A 6 x 6 board: cells, the six colours in four forms, the colour bomb.
  const float x0 = -2.5f, y0 = 4.0f;
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      GameObject* cell = GameObject::Create("Cell");
      cell->transform()->SetPosition({x0 + static_cast<float>(x), y0 - static_cast<float>(y), 0});
      auto* r = cell->AddComponent<SpriteRenderer>();
      r->SetSprite((x + y) % 2 ? "Board/CellDark" : "Board/CellLight");
      r->SetSortingLayerName("Background");
      // Rows 0 to 3 show the six colours in one form each. Row 4 repeats the plain gems shifted by
      // two colours, and row 5 starts with the bomb and goes on shifted by four.
      std::string name;
      if (y < 4)
        name = std::string("Gem/") + kColours[x] + kinds[static_cast<size_t>(y)];
      else if (y == 4)
        name = std::string("Gem/") + kColours[(x + 2) % 6];
      else
        name = x == 0 ? "Gem/ColorBomb" : std::string("Gem/") + kColours[(x + 4) % 6];
      GameObject* gem = GameObject::Create("Gem");
      gem->transform()->SetPosition(cell->transform()->position());
      auto* g = gem->AddComponent<SpriteRenderer>();
      g->SetSprite(name);
      g->SetSortingLayerName("Pieces");
    }
  // The interface: a panel with a button, stars and the settings icons.
  Canvas* canvas = MakeCanvas();
  // The 540 px screen is half the reference width, so a canvas unit is half a pixel. The panel's
  // top edge, at -250 units, lies about 355 px above the bottom, below the last row of cells,
  // which ends near 394 px. The sampled gems stay uncovered.
  Image* panel = MakeImage(canvas->gameObject(), {0, -560}, {960, 620});
  panel->SetSprite("UI/Panel");
  panel->type = Image::Type::Sliced;
  Image* button = MakeImage(panel->gameObject(), {0, -190}, {420, 150});
  button->SetSprite("UI/Button");
  button->type = Image::Type::Sliced;
  const char* icons[] = {"UI/StarOn", "UI/StarOn", "UI/StarOff", "UI/SoundOn", "UI/SoundOff",
                         "UI/MusicOn", "UI/MusicOff", "UI/Close"};
  // Eight icons, 100 units apart from -350 to 350, are centred on the panel. The bound must match
  // the length of the icons array.
  for (int i = 0; i < 8; ++i) {
    Image* icon = MakeImage(panel->gameObject(), {-350 + 100.f * static_cast<float>(i), 140}, {90, 90});
    icon->SetSprite(icons[i]);
  }
  Image* curtain = MakeImage(panel->gameObject(), {-300, -60}, {135, 240});
  curtain->SetSprite("UI/Curtain");
  Image* white = MakeImage(panel->gameObject(), {300, -60}, {120, 60}, Color::Rgb(40, 40, 60, 200));
  white->SetSprite("UI/White");
  Image* unknown = MakeImage(panel->gameObject(), {150, -60}, {100, 100});
  unknown->SetSprite("Block/NotDrawnYet");
  Image* icon = MakeImage(panel->gameObject(), {0, -40}, {110, 110});
  icon->SetSprite("App/Icon");

  RenderSystem& render = engine.System<RenderSystem>();
  const char* env = std::getenv("ART_GALLERY_PNG");
  // getenv may return null, so the pointer is tested before its first character. An unset or empty
  // variable falls back to the test folder.
  const std::string path = env && *env ? env : (::test::OutputDir() / "art_gallery.png").string();
  ASSERT_TRUE(render.SaveScreenshot(path));
  const Bitmap b = LoadPng(path);
  ASSERT_EQ(b.width, 540);

  // The middle of each plain gem (row 4 of the board) in its colour's dominant channels.
  for (int x = 0; x < 6; ++x) {
    const Camera* c = Camera::allCameras().front();
    const Vec3 s = c->WorldToScreenPoint({x0 + static_cast<float>(x), y0 - 4, 0});
    // Screen y grows upwards while bitmap rows run downwards, hence the flip: a gem centre about
    // 522.9 px up is read from row 960 - 1 - 522 = 437.
    const Color px = b.At(static_cast<int>(s.x), b.height - 1 - static_cast<int>(s.y));
    const std::string colour = kColours[(x + 2) % 6];
    SCOPED_TRACE(colour);
    // Channels are compared with each other and not with an exact colour, which leaves room for
    // shading. A colour without a rule below keeps this false and fails.
    bool shows = false;
    if (colour == "Red") shows = px.r > px.g + 0.3f;
    if (colour == "Green") shows = px.g > px.r + 0.2f;
    if (colour == "Blue") shows = px.b > px.r + 0.3f;
    if (colour == "Yellow") shows = std::min(px.r, px.g) > px.b + 0.3f;
    if (colour == "Orange") shows = px.r > px.b + 0.4f && px.r > px.g;
    if (colour == "Purple") shows = px.b > px.g + 0.3f && px.r > px.g;
    EXPECT_TRUE(shows) << px.r << " " << px.g << " " << px.b;
  }
}

}  // namespace
