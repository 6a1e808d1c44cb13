// The pictures of the art catalogue, drawn by code (see Art.h for the list of names).

#include <cmath>
#include <string>

#include "engine/render/Art.h"
#include "engine/render/GemArt.h"

namespace eng::detail {

namespace {

constexpr float kPi = 3.14159265358979f;

// Channels run 0..255, but alpha runs 0..1.
Color Rgb(int r, int g, int b, float a = 1) { return Color::Rgb(r, g, b).WithAlpha(a); }
Color White(float a) { return Color(1, 1, 1, a); }
Color Black(float a) { return Color(0, 0, 0, a); }

using Gem = GemKind;
using Palette = GemPalette;
// Indexed by the number that RegisterBuiltinArt casts to GemKind, so the order must match that
// enum.
const char* const kGemNames[] = {"Blue", "Green", "Orange", "Purple", "Red", "Yellow"};

Palette PaletteOf(Gem g) { return GemPaletteOf(g); }

// Paints over a gem that is already drawn. The bands are 8 wide around 34, 50 and 66, so
// horizontal ones cover y 30..38, 46..54 and 62..70 with gaps of 8. Cutting them with the gem's
// shape shrunk by 5 keeps the stripes off its rim.
void DrawStripes(Raster& r, Gem g, bool horizontal) {
  const Shape clip = GemShape(g).Grown(-5);
  const float at[3] = {34, 50, 66};
  for (float v : at) {
    const Box band = horizontal ? Box{0, v - 4, 100, 8} : Box{v - 4, 0, 8, 100};
    const Shape stripe = Shape::RoundedRect(band, 4).Intersect(clip);
    r.Fill(stripe.Moved({0, 1}), Paint::Solid(Black(0.25f)), 1.5f);
    r.Fill(stripe.Grown(1.2f), Paint::Solid(PaletteOf(g).dark.WithAlpha(0.7f)));
    r.Fill(stripe, Paint::Solid(White(0.95f)));
  }
}

void DrawWrapped(Raster& r, Gem g) {
  const Palette p = PaletteOf(g);
  const Shape wrapper = Shape::RoundedRect({19, 17, 62, 66}, 18);
  // The twists mirror each other about x = 50 (24 and 76, 9 and 91, 13 and 87); change both
  // together. Their inner ends reach past the wrapper's sides at 19 and 81, so no gap shows.
  const Shape twistL = Shape::Polygon({{24, 50}, {9, 35}, {13, 50}, {9, 65}}).Grown(2.5f);
  const Shape twistR = Shape::Polygon({{76, 50}, {91, 35}, {87, 50}, {91, 65}}).Grown(2.5f);
  // One joined outline gives a single shadow and a single dark rim, with no seams where the twists
  // meet the wrapper.
  const Shape all = wrapper.Union(twistL).Union(twistR);
  r.Shadow(all, {0, 3}, 5, Black(0.4f));
  r.Fill(all, Paint::Solid(p.dark));
  r.Fill(all.Grown(-2.5f), Paint::Linear({50, 14}, p.light, {50, 86}, p.base));
  r.Stroke(wrapper.Grown(-5), 2, Paint::Solid(White(0.55f)));
  // Glossy dots on the wrapper, then the gem inside.
  for (Vec2 d : {Vec2{28, 26}, Vec2{72, 26}, Vec2{28, 74}, Vec2{72, 74}})
    r.Fill(Shape::Circle(d, 2.6f), Paint::Solid(White(0.85f)), 1);
  DrawGem(r, g, 0.6f);
}

void DrawColorBomb(Raster& r) {
  const Vec2 c{50, 50};
  const Shape ball = Shape::Circle(c, 41);
  r.Shadow(ball, {0, 3.5f}, 5, Black(0.45f));
  r.Fill(ball, Paint::Solid(Rgb(45, 22, 12)));
  r.Fill(ball.Grown(-3), Paint::Radial({40, 34}, 60, Rgb(135, 80, 45), Rgb(40, 18, 8)));
  const Color sprinkle[] = {PaletteOf(Gem::Blue).base, PaletteOf(Gem::Green).base, PaletteOf(Gem::Orange).base,
                            PaletteOf(Gem::Purple).base, PaletteOf(Gem::Red).base, PaletteOf(Gem::Yellow).base};
  // Sprinkles on two rings, turned so that no two neighbours share a colour or an angle.
  int k = 0;
  // The inner ring has 7 sprinkles at radius 15, the outer 12 at radius 29. The outer ring is
  // turned by half a step, so it starts at 15 degrees and goes on in steps of 30.
  for (int ring = 0; ring < 2; ++ring) {
    const int n = ring == 0 ? 7 : 12;
    const float radius = ring == 0 ? 15.f : 29.f;
    for (int i = 0; i < n; ++i, ++k) {
      const float a = (static_cast<float>(i) + 0.5f * static_cast<float>(ring)) * 2 * kPi / static_cast<float>(n);
      const Vec2 m{c.x + radius * std::cos(a), c.y + radius * std::sin(a)};
      // k counts on across both rings, so the tilt differs from one sprinkle to the next even
      // where the angles of the rings come close.
      const float tilt = a * 1.7f + static_cast<float>(k);
      const Vec2 d{3.5f * std::cos(tilt), 3.5f * std::sin(tilt)};
      const Shape s = Shape::Segment(m - d, m + d, 4.2f);
      r.Fill(s.Moved({0, 1}), Paint::Solid(Black(0.35f)), 1);
      // Since 5 and 6 share no factor, six sprinkles in a row take six different colours: indices
      // 0, 5, 4, 3, 2, 1.
      r.Fill(s, Paint::Solid(sprinkle[(k * 5) % 6]));
    }
  }
  // Drawn last so that the gloss lies over the sprinkles as well as the ball.
  r.Fill(Shape::Ellipse({36, 30}, {13, 8}), Paint::Radial({36, 30}, 13, White(0.7f), White(0.05f)), 2);
}

// The fill is partly transparent, so what lies behind the board shows through. The shape leaves a
// margin of one pixel on each side of the 100-pixel tile.
void DrawCell(Raster& r, bool light) {
  const Color fill = light ? Rgb(96, 118, 210, 0.62f) : Rgb(70, 86, 180, 0.62f);
  const Shape cell = Shape::RoundedRect({1, 1, 98, 98}, 10);
  r.Fill(cell, Paint::Solid(fill));
  r.Stroke(cell.Grown(-2), 1.5f, Paint::Solid(White(light ? 0.16f : 0.1f)));
}

// The corners must fit in the nine-slice border of 56 given at registration, or they would be
// stretched. The left edge is at 10 and the radius is 40, so the curve ends at x = 50; on the
// right it starts at 150, past 200 - 56 = 144.
void DrawPanel(Raster& r) {
  const Box box{10, 8, 180, 180};
  const Shape panel = Shape::RoundedRect(box, 40);
  r.Shadow(panel, {0, 4}, 7, Black(0.45f));
  r.Fill(panel, Paint::Solid(Rgb(104, 62, 160)));
  r.Fill(panel.Grown(-5), Paint::Linear({0, 12}, Rgb(255, 251, 242), {0, 186}, Rgb(232, 222, 250)));
  r.Stroke(panel.Grown(-10), 2.5f, Paint::Solid(Rgb(200, 180, 235, 0.8f)));
}

// The corners fill the border of 48 exactly: the face starts at x = 8 with radius 40, which ends
// at 48. The lower edge, moved down by 8, ends at 102, so its curve starts at 62 = 110 - 48. A
// larger radius or inset needs larger borders in RegisterBuiltinArt.
void DrawButton(Raster& r) {
  const Shape face = Shape::RoundedRect({8, 6, 224, 88}, 40);
  const Shape depth = face.Moved({0, 8});
  r.Shadow(depth, {0, 3}, 5, Black(0.4f));
  r.Fill(depth, Paint::Solid(Rgb(28, 112, 36)));
  r.Fill(face, Paint::Solid(Rgb(30, 118, 38)));
  r.Fill(face.Grown(-3), Paint::Linear({0, 8}, Rgb(150, 238, 100), {0, 92}, Rgb(50, 178, 52)));
  // The gloss ends at y = 44, inside the top border, so it keeps its height when the button is
  // stretched.
  r.Fill(Shape::RoundedRect({26, 14, 188, 30}, 15), Paint::Linear({0, 14}, White(0.55f), {0, 44}, White(0.05f)), 1);
}

// Every measure follows the outer radius, so the small inner star of DrawStar has the same form as
// the large one.
Shape Star5(Vec2 c, float outer) { return Shape::Star(c, outer, outer * 0.48f, 5, 0, outer * 0.1f); }

// Both versions use the same outline at the same place, so switching between them does not shift
// the star.
void DrawStar(Raster& r, bool on) {
  const Vec2 c{64, 68};
  const Shape star = Star5(c, 60);
  r.Shadow(star, {0, 4}, 5, Black(on ? 0.35f : 0.25f));
  if (on) {
    r.Fill(star, Paint::Solid(Rgb(196, 108, 0)));
    r.Fill(star.Grown(-4), Paint::Linear({64, 10}, Rgb(255, 246, 150), {64, 120}, Rgb(252, 170, 20)));
    r.Fill(Star5(c, 34), Paint::Linear({64, 36}, White(0.45f), {64, 96}, White(0)));
    r.Fill(Shape::Ellipse({50, 46}, {10, 6}), Paint::Solid(White(0.75f)), 2);
  } else {
    r.Fill(star, Paint::Solid(Rgb(70, 64, 105)));
    r.Fill(star.Grown(-4), Paint::Linear({64, 10}, Rgb(150, 145, 185), {64, 120}, Rgb(105, 98, 145)));
  }
}

// A round badge with a symbol: the settings icons.
void DrawBadge(Raster& r, Color top, Color bottom, Color rim) {
  // The circle covers y 6..118 of 128, which leaves more room below than above for the shadow that
  // falls downwards.
  const Shape badge = Shape::Circle({64, 62}, 56);
  r.Shadow(badge, {0, 4}, 5, Black(0.4f));
  r.Fill(badge, Paint::Solid(rim));
  r.Fill(badge.Grown(-4), Paint::Linear({64, 8}, top, {64, 118}, bottom));
  r.Fill(Shape::Ellipse({64, 32}, {36, 16}), Paint::Linear({64, 16}, White(0.4f), {64, 48}, White(0)), 1);
}

// The symbol must be one joined shape: separate parts would each cast a shadow on the parts drawn
// before them.
void DrawSymbol(Raster& r, const Shape& s) {
  r.Fill(s.Moved({0, 3}), Paint::Solid(Black(0.3f)), 2);
  r.Fill(s, Paint::Solid(White(1)));
}

void DrawSlash(Raster& r) {
  const Shape slash = Shape::Segment({30, 30}, {98, 96}, 11);
  // The white edge, 3 wide, parts the red bar from the badge; it has to be drawn first.
  r.Fill(slash.Grown(3), Paint::Solid(White(1)));
  r.Fill(slash, Paint::Solid(Rgb(225, 40, 50)));
}

Shape Speaker() {
  const Shape box = Shape::RoundedRect({28, 50, 20, 26}, 3);
  const Shape cone = Shape::Polygon({{44, 52}, {66, 34}, {66, 92}, {44, 74}}).Grown(2);
  // A half-plane given as a distance function, negative to the right of x = 72. It cuts the rings
  // down to their right-hand arcs, clear of the cone that ends at about 68. The box bounds the
  // region and must cover all that is kept.
  const Shape right([](Vec2 p) { return 72 - p.x; }, {72, 0, 56, 128});
  Shape waves = box.Union(cone);
  for (float radius : {16.f, 28.f}) {
    const Shape arc = Shape::Circle({64, 63}, radius + 3).Border(6).Intersect(right);
    waves = waves.Union(arc);
  }
  return waves;
}

// The second head and stem are the first moved by 40 to the right and 8 up. The beam spans x
// 50..96 to cover the tops of both stems.
Shape Note() {
  const Shape h1 = Shape::Ellipse({44, 86}, {12, 9});
  const Shape h2 = Shape::Ellipse({84, 78}, {12, 9});
  const Shape s1 = Shape::Segment({53, 84}, {53, 36}, 7);
  const Shape s2 = Shape::Segment({93, 76}, {93, 28}, 7);
  const Shape beam = Shape::Polygon({{50, 32}, {96, 22}, {96, 36}, {50, 46}});
  return h1.Union(h2).Union(s1).Union(s2).Union(beam);
}

void DrawSettingsIcon(Raster& r, bool music, bool on) {
  if (on)
    DrawBadge(r, Rgb(110, 200, 255), Rgb(35, 110, 220), Rgb(20, 60, 150));
  else
    DrawBadge(r, Rgb(175, 175, 195), Rgb(110, 110, 135), Rgb(70, 70, 95));
  DrawSymbol(r, music ? Note() : Speaker());
  // Goes over the finished symbol, so the "off" icon still shows what is switched off.
  if (!on) DrawSlash(r);
}

void DrawClose(Raster& r) {
  DrawBadge(r, Rgb(255, 120, 110), Rgb(215, 35, 45), Rgb(140, 15, 30));
  // The strokes cross at (64, 62), the centre of the badge in DrawBadge; move both together.
  const Shape x = Shape::Segment({44, 42}, {84, 82}, 13).Union(Shape::Segment({84, 42}, {44, 82}, 13));
  DrawSymbol(r, x);
}

void DrawCurtain(Raster& r) {
  const float w = 540, h = 960;
  // Reaches 2 pixels past the picture on every side, so that the softened edge of the shape falls
  // outside it.
  r.Fill(Shape::RoundedRect({-2, -2, w + 4, h + 4}, 0), Paint::Linear({0, 0}, Rgb(92, 48, 170), {0, h}, Rgb(220, 80, 150)));
  // Soft bubbles of light, placed by a small fixed sequence.
  uint32_t seed = 7;
  // Gives values from 0 up to but not including 1. The unsigned product wraps by definition, and
  // the upper 24 bits fit a float exactly, so rounding cannot produce 1. From the seed 7 the first
  // value is about 0.239, which puts the first bubble at x = 129. The fixed seed gives the same
  // curtain on every run.
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / 16777216.f;
  };
  for (int i = 0; i < 26; ++i) {
    // Braces fix the order of the two calls, x before y; plain call arguments would not. Each
    // bubble takes three values, so changing their number also moves all the stars below.
    const Vec2 c{next() * w, next() * h};
    const float radius = 14 + next() * 46;
    r.Fill(Shape::Circle(c, radius), Paint::Radial(c, radius, White(0.16f), White(0.02f)), 6);
  }
  for (int i = 0; i < 18; ++i) {
    const Vec2 c{next() * w, next() * h};
    const float size = 6 + next() * 10;
    r.Fill(Shape::Star(c, size, size * 0.3f, 4, next() * 45), Paint::Solid(White(0.55f)), 1.5f);
  }
  // Three gems and the name in the middle.
  r.Fill(Shape::Circle({270, 420}, 150), Paint::Radial({270, 420}, 150, White(0.3f), White(0)), 20);
  DrawGem(r, Gem::Blue, 1.3f, {175, 440});
  DrawGem(r, Gem::Yellow, 1.3f, {365, 440});
  // Drawn after the other two, so the larger red gem lies in front.
  DrawGem(r, Gem::Red, 1.7f, {270, 400});
  r.Text("Gem Cascade", {272, 574}, 60, Black(0.25f));
  r.Text("Gem Cascade", {270, 570}, 60, White(1));
  r.Text("Loading", {270, 640}, 28, White(0.85f), false);
}

void DrawIcon(Raster& r) {
  const Shape tile = Shape::RoundedRect({4, 4, 120, 120}, 28);
  r.Fill(tile, Paint::Linear({0, 4}, Rgb(120, 70, 210), {0, 124}, Rgb(220, 80, 150)));
  DrawGem(r, Gem::Red, 1.05f, {64, 62});
}

// The white fades to nothing at radius 31, one pixel inside the 64-pixel picture, so no hard edge
// shows.
void DrawSoftCircle(Raster& r) {
  r.Fill(Shape::Circle({32, 32}, 31), Paint::Radial({32, 32}, 31, White(1), White(0)));
}

void DrawSpark(Raster& r) {
  r.Fill(Shape::Circle({32, 32}, 20), Paint::Radial({32, 32}, 20, White(0.6f), White(0)));
  r.Fill(Shape::Star({32, 32}, 30, 6, 4, 0), Paint::Solid(White(1)), 2);
}

}  // namespace

// Called by the catalogue on its first use. It hands over drawing functions and draws nothing
// itself.
void RegisterBuiltinArt() {
  for (int i = 0; i < 6; ++i) {
    const Gem g = static_cast<Gem>(i);
    const std::string colour = kGemNames[i];
    // The gem kind is captured by value because the function runs long after this loop has ended.
    Art::Register("Gem/" + colour, 100, 100, 100, [g](Raster& r) { DrawGem(r, g); });
    Art::Register("Gem/" + colour + "CandyHorizontalStriped", 100, 100, 100, [g](Raster& r) {
      DrawGem(r, g);
      DrawStripes(r, g, true);
    });
    Art::Register("Gem/" + colour + "CandyVerticalStriped", 100, 100, 100, [g](Raster& r) {
      DrawGem(r, g);
      DrawStripes(r, g, false);
    });
    Art::Register("Gem/" + colour + "CandyWrapped", 100, 100, 100, [g](Raster& r) { DrawWrapped(r, g); });
    // Aliases are resolved by name at each lookup, so replacing "Gem/Blue" later changes
    // "Game/Blue" too.
    Art::Alias("Game/" + colour, "Gem/" + colour);
  }
  Art::Register("Gem/ColorBomb", 100, 100, 100, DrawColorBomb);
  Art::Register("Board/CellLight", 100, 100, 100, [](Raster& r) { DrawCell(r, true); });
  Art::Register("Board/CellDark", 100, 100, 100, [](Raster& r) { DrawCell(r, false); });
  Art::Register("UI/Panel", 200, 200, 100, DrawPanel, {0.5f, 0.5f}, {56, 56, 56, 56});
  Art::Register("UI/Button", 240, 110, 100, DrawButton, {0.5f, 0.5f}, {48, 48, 48, 48});
  Art::Register("UI/White", 8, 8, 100, [](Raster& r) {
    // Drawn one pixel past each side, so the border pixels are fully white and the tile stretches
    // without pale edges.
    r.Fill(Shape::RoundedRect({-1, -1, 10, 10}, 0), Paint::Solid(Color::White()));
  });
  Art::Register("UI/StarOn", 128, 128, 100, [](Raster& r) { DrawStar(r, true); });
  Art::Register("UI/StarOff", 128, 128, 100, [](Raster& r) { DrawStar(r, false); });
  // The first flag picks music or sound, the second on or off.
  Art::Register("UI/SoundOn", 128, 128, 100, [](Raster& r) { DrawSettingsIcon(r, false, true); });
  Art::Register("UI/SoundOff", 128, 128, 100, [](Raster& r) { DrawSettingsIcon(r, false, false); });
  Art::Register("UI/MusicOn", 128, 128, 100, [](Raster& r) { DrawSettingsIcon(r, true, true); });
  Art::Register("UI/MusicOff", 128, 128, 100, [](Raster& r) { DrawSettingsIcon(r, true, false); });
  Art::Register("UI/Close", 128, 128, 100, DrawClose);
  Art::Register("UI/Curtain", 540, 960, 100, DrawCurtain);
  Art::Register("App/Icon", 128, 128, 100, DrawIcon);
  Art::Register("Fx/Circle", 64, 64, 100, DrawSoftCircle);
  Art::Register("Fx/Spark", 64, 64, 100, DrawSpark);
}

}  // namespace eng::detail
