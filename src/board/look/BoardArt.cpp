// The board's pictures, drawn by code in the style of the engine's gems: a soft drop shadow, a dark
// rim, a body lit from the upper left and a gleam. Layered pieces show their layers as a stack, as
// pips or as a number, so that a player reads how many hits are left.

#include "board/look/BoardArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Art.h"
#include "engine/render/GemArt.h"

using eng::Art;
using eng::Box;
using eng::Color;
using eng::Paint;
using eng::Raster;
using eng::Shape;
using eng::Vec2;

namespace {

constexpr float kPi = 3.14159265358979f;
// Listed by hand rather than walked from the enum: PaletteOf allows for CandyColor values outside
// 0 to 5, and such a value has no gem to draw.
constexpr CandyColor kColours[] = {CandyColor::Blue,   CandyColor::Green, CandyColor::Orange,
                                   CandyColor::Purple, CandyColor::Red,   CandyColor::Yellow};

Color Rgb(int r, int g, int b, float a = 1) { return Color::Rgb(r, g, b).WithAlpha(a); }
Color White(float a) { return Color(1, 1, 1, a); }
Color Black(float a) { return Color(0, 0, 0, a); }
Color Mix(Color a, Color b, float t) { return eng::Lerp(a, b, t); }
// Scales the three channels and keeps the alpha, so a translucent colour stays as translucent. k
// is the share taken away: 0.35 turns a channel of 0.8 into 0.52.
Color Darker(Color c, float k) { return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k), c.a}; }
// The look of switched-off generators. The weights add up to 1, so white ends at (0.9, 0.9, 0.96)
// and black at (0.05, 0.05, 0.06): no result is fully white or black, and the grey leans slightly
// to blue.
Color Grey(Color c) {
  const float l = 0.3f * c.r + 0.55f * c.g + 0.15f * c.b;
  return {l * 0.85f + 0.05f, l * 0.85f + 0.05f, l * 0.9f + 0.06f, c.a};
}

// A half plane: the part of the picture above the line y = at (smaller y).
Shape Above(float at) {
  // The function is a signed distance, negative inside: with at = 30 a point at y = 20 gives -10
  // and belongs to the shape, one at y = 40 gives 10 and does not. The box has to enclose
  // everything the function calls inside a picture, so it starts far outside and ends at the line.
  return Shape([at](Vec2 p) { return p.y - at; }, Box{-1000, -1000, 3000, 1000 + at});
}

// The rainbow the multi-colour pieces use, red to purple.
const std::array<Color, 6> kRainbow{Rgb(240, 60, 70), Rgb(250, 150, 40), Rgb(250, 220, 50),
                                    Rgb(70, 200, 90), Rgb(50, 140, 240), Rgb(160, 80, 220)};

// ------------------------------------------------------------------ gems

static_assert(static_cast<int>(eng::GemKind::Yellow) == static_cast<int>(CandyColor::Yellow) &&
              static_cast<int>(eng::GemKind::Blue) == static_cast<int>(CandyColor::Blue));
// The cast works because both enums give a colour the same number; a change of order has to be
// made in both.
eng::GemKind KindOf(CandyColor g) { return static_cast<eng::GemKind>(static_cast<int>(g)); }
Shape GemShape(CandyColor g, float s = 1, Vec2 at = {50, 50}) { return eng::GemShape(KindOf(g), s, at); }
void DrawGem(Raster& r, CandyColor g, float s = 1, Vec2 centre = {50, 50}) { eng::DrawGem(r, KindOf(g), s, centre); }

// Lays white bands over a gem that is already drawn, so g, s and centre must be those given to
// DrawGem. The colour only selects the outline to clip by; shrinking it by 4 * s keeps the gem's
// edge visible at the band ends. At s = 0.5 the bands are 3.5 high and 7 apart.
void DrawMiniStripes(Raster& r, CandyColor g, float s, Vec2 centre) {
  const Shape clip = GemShape(g, s, centre).Grown(-4 * s);
  for (float v : {-14.f, 0.f, 14.f}) {
    const Shape band = Shape::RoundedRect({centre.x - 50 * s, centre.y + v * s - 3.5f * s, 100 * s, 7 * s}, 3 * s);
    r.Fill(band.Intersect(clip), Paint::Solid(White(0.95f)));
  }
}

// The bomb covers the middle of the gem and leaves its edge to tell the colour. Its centre is 4
// below the gem's, which makes room for the fuse and spark. The light plate stays blank here; no
// number is part of the picture.
void DrawBombGem(Raster& r, CandyColor g) {
  DrawGem(r, g);
  const Vec2 c{50, 54};
  const Shape ring = Shape::Circle(c, 23);
  r.Shadow(ring, {0, 2}, 3, Black(0.45f));
  r.Fill(ring, Paint::Radial({44, 46}, 30, Rgb(80, 80, 95), Rgb(18, 18, 26)));
  // The fuse and its spark.
  r.Fill(Shape::Segment({63, 36}, {71, 23}, 4.5f), Paint::Solid(Rgb(120, 85, 50)));
  r.Fill(Shape::Circle({72, 20}, 7), Paint::Radial({72, 20}, 7, Rgb(255, 250, 200), Rgb(255, 140, 20, 0)), 2);
  r.Fill(Shape::Star({72, 20}, 7, 2.5f, 4, 20), Paint::Solid(Rgb(255, 230, 120)), 0.5f);
  // The plate that carries the countdown.
  const Shape plate = Shape::Circle(c, 16.5f);
  r.Fill(plate, Paint::Linear({50, 38}, Rgb(255, 252, 240), {50, 70}, Rgb(225, 215, 195)));
  r.Stroke(plate, 1.5f, Paint::Solid(Black(0.35f)));
}

void DrawScarab(Raster& r, CandyColor g) {
  DrawGem(r, g);
  const Color shell = Rgb(28, 22, 16, 0.88f), gold = Rgb(255, 215, 100, 0.9f);
  // Legs first, under the shell.
  for (int side : {-1, 1})
    for (int i = 0; i < 3; ++i) {
      // Three pairs at y 48, 57 and 66. The feet are offset by -6, 0 and 6, so the front legs
      // reach forward, the middle ones straight out and the hind legs back; side mirrors them
      // about x = 50.
      const float y = 48 + 9.f * static_cast<float>(i);
      const float sx = static_cast<float>(side);
      r.Fill(Shape::Segment({50 + sx * 10, y}, {50 + sx * 22, y + (static_cast<float>(i) - 1) * 6}, 3),
             Paint::Solid(shell));
    }
  r.Fill(Shape::Segment({46, 31}, {40, 22}, 2.2f).Union(Shape::Segment({54, 31}, {60, 22}, 2.2f)), Paint::Solid(shell));
  r.Fill(Shape::Circle({50, 35}, 7), Paint::Solid(shell));
  const Shape body = Shape::Ellipse({50, 57}, {14, 18});
  r.Fill(body, Paint::Solid(shell));
  r.Fill(Shape::Segment({50, 42}, {50, 74}, 1.6f), Paint::Solid(gold));
  r.Fill(Shape::Ellipse({44, 52}, {3.5f, 6}), Paint::Solid(White(0.35f)), 1.5f);
  r.Stroke(body, 1.2f, Paint::Solid(gold.WithAlpha(0.6f)));
}

void DrawSparkle(Raster& r, Vec2 at, float size, Color c) {
  r.Fill(Shape::Circle(at, size * 0.8f), Paint::Radial(at, size * 0.8f, c.WithAlpha(0.6f), c.WithAlpha(0)), 1);
  r.Fill(Shape::Star(at, size, size * 0.25f, 4, 0), Paint::Solid(c), 0.5f);
}

// The halo is drawn first since it would otherwise veil the gem, and the gem is shrunk to 0.86 to
// leave a ring of the halo around it.
void DrawCandyFromLamp(Raster& r, CandyColor g) {
  r.Fill(Shape::Circle({50, 50}, 49), Paint::Radial({50, 50}, 49, Rgb(255, 245, 170, 0.95f), Rgb(255, 200, 60, 0)), 4);
  DrawGem(r, g, 0.86f);
  DrawSparkle(r, {17, 20}, 9, Rgb(255, 250, 210));
  DrawSparkle(r, {84, 78}, 7, Rgb(255, 250, 210));
  DrawSparkle(r, {82, 18}, 5, Rgb(255, 250, 210));
}

// ------------------------------------------------------------------ shared pieces

// A raised slab: shadow, rim, a body lit from above and a gloss on its upper part.
void DrawSlab(Raster& r, const Shape& body, Color top, Color bottom, Color rim, float rimWidth = 3) {
  // Taking the bounds of the shape lets the gradients span any slab, whatever its size or place.
  // Whatever belongs on a slab has to be drawn after this call, since the rim fill covers the
  // whole body.
  const Box b = body.bounds();
  r.Shadow(body, {0, 3}, 5, Black(0.4f));
  r.Fill(body, Paint::Solid(rim));
  // The rim is not a stroke: the whole body was filled with the rim colour, and this shrunken copy
  // leaves a border of rimWidth uncovered.
  const Shape inner = body.Grown(-rimWidth);
  r.Fill(inner, Paint::Linear({0, b.y}, top, {0, b.y + b.h}, bottom));
  // The gloss covers the top 40 % of the height and almost fades out at its lower edge. For a
  // crate from y = 14 with a height of 76 it ends at 14 + 30.4 = 44.4.
  r.Fill(inner.Grown(-3).Intersect(Above(b.y + b.h * 0.4f)),
         Paint::Linear({0, b.y}, White(0.42f), {0, b.y + b.h * 0.4f}, White(0.02f)), 1);
}

// Layer pips: a row of small white dots (two rows past five).
void DrawPips(Raster& r, int n, Vec2 centre, float radius = 4.2f, Color fill = White(0.97f)) {
  const float step = radius * 2.7f;
  // Past five dots the upper row takes the odd one: n = 7 gives perRow = 4, so rows of 4 and 3.
  // For n = 0 perRow is 0 too, but the loop that divides by it never runs.
  const int perRow = n > 5 ? (n + 1) / 2 : n;
  for (int i = 0; i < n; ++i) {
    const int row = i / perRow, col = i % perRow;
    // The last row may be shorter and is centred by its own count: for n = 7 the second row has
    // min(4, 7 - 4) = 3 dots and starts one step left of the centre.
    const int inRow = std::min(perRow, n - row * perRow);
    // With two rows the block is lifted by half a step, so the rows lie evenly above and below
    // centre.y; a single row lies on it.
    const Vec2 at{centre.x + (static_cast<float>(col) - (static_cast<float>(inRow) - 1) / 2) * step,
                  centre.y + static_cast<float>(row) * step - (n > perRow ? step / 2 : 0)};
    const Shape dot = Shape::Circle(at, radius);
    r.Fill(dot.Grown(1.6f), Paint::Solid(Black(0.55f)), 0.5f);
    r.Fill(dot, Paint::Solid(fill));
  }
}

// Charge pips: `of` rings, the first `filled` of them lit.
void DrawCharge(Raster& r, int filled, int of, Vec2 centre, Color lit) {
  const float step = 13;
  for (int i = 0; i < of; ++i) {
    // Centres the row on centre.x: with of = 2 the rings lie 6.5 to the left and right.
    const Vec2 at{centre.x + (static_cast<float>(i) - (static_cast<float>(of) - 1) / 2) * step, centre.y};
    const Shape dot = Shape::Circle(at, 4.6f);
    r.Fill(dot.Grown(1.5f), Paint::Solid(Black(0.6f)));
    r.Fill(dot, Paint::Solid(i < filled ? lit : Rgb(70, 60, 80)));
    if (i < filled) r.Fill(Shape::Circle(at, 7), Paint::Radial(at, 7, lit.WithAlpha(0.5f), lit.WithAlpha(0)), 2);
  }
}

// A number on a dark round plate.
void DrawNumber(Raster& r, int n, Vec2 at, float radius, Color plate) {
  const Shape disc = Shape::Circle(at, radius);
  r.Fill(disc.Grown(2), Paint::Solid(Black(0.5f)));
  r.Fill(disc, Paint::Radial({at.x - radius * 0.3f, at.y - radius * 0.4f}, radius * 1.6f, Mix(plate, White(1), 0.25f),
                             plate));
  const std::string text = std::to_string(n);
  // A dark copy slightly down and to the right goes under the white digits and keeps them readable
  // on a light plate. The text size follows the plate: a radius of 20 gives 27.
  r.Text(text, {at.x + 0.8f, at.y + 1.2f}, radius * 1.35f, Black(0.45f));
  r.Text(text, at, radius * 1.35f, White(1));
}

// ------------------------------------------------------------------ blocks

void DrawMarshmallow(Raster& r, int layers) {
  // Ordered by layer count: the more layers, the deeper the pink of the top one. The colour
  // peeking out just below the top is the one the picture with one layer less has on top.
  const Color tops[] = {Rgb(255, 240, 246), Rgb(255, 208, 226), Rgb(248, 170, 202), Rgb(232, 122, 172)};
  const int top = std::clamp(layers, 1, 4) - 1;
  const Shape pillow = Shape::RoundedRect({12, 10, 76, 64}, 24);
  // The lower layers peek out under the top one.
  for (int k = top; k >= 1; --k) {
    // Each lower layer is pushed down by 6 per step, and the farthest is drawn first so that the
    // nearer ones cover it. With 3 layers, k = 2 lies 12 lower in tops[0] and k = 1 lies 6 lower
    // in tops[1], under a pillow in tops[2]. Four layers reach y = 92, still inside the picture.
    const Shape under = pillow.Moved({0, 6.f * static_cast<float>(k)});
    const Color c = Darker(tops[top - k], 0.08f);
    r.Shadow(under, {0, 2}, 3, Black(0.3f));
    r.Fill(under, Paint::Solid(Darker(c, 0.25f)));
    r.Fill(under.Grown(-2.5f), Paint::Solid(c));
  }
  DrawSlab(r, pillow, White(1), tops[top], Darker(tops[top], 0.35f), 2.5f);
  r.Fill(Shape::Ellipse({36, 26}, {12, 6}), Paint::Solid(White(0.75f)), 3);
  DrawPips(r, layers, {50, 50}, 4.2f, Rgb(255, 255, 255));
}

void DrawChocolate(Raster& r) {
  const Shape bar = Shape::RoundedRect({8, 8, 84, 84}, 10);
  r.Shadow(bar, {0, 3}, 5, Black(0.45f));
  r.Fill(bar, Paint::Solid(Rgb(62, 32, 16)));
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Squares of 22 at a pitch of 25 leave grooves of 3 in which the dark bar shows. They run
      // from 14 to 86, a margin of 6 inside the bar.
      const Box b{14 + 25.f * static_cast<float>(i), 14 + 25.f * static_cast<float>(j), 22, 22};
      const Shape sq = Shape::RoundedRect(b, 4);
      r.Fill(sq, Paint::Linear({0, b.y}, Rgb(160, 98, 56), {0, b.y + b.h}, Rgb(100, 56, 28)));
      r.Stroke(sq.Grown(-1.5f), 1.2f, Paint::Solid(Rgb(200, 140, 95, 0.6f)));
    }
  r.Fill(Shape::Ellipse({30, 22}, {10, 4}), Paint::Solid(White(0.3f)), 2);
}

void DrawUnbreakable(Raster& r) {
  const Shape plate = Shape::RoundedRect({8, 8, 84, 84}, 12);
  DrawSlab(r, plate, Rgb(205, 210, 222), Rgb(105, 110, 126), Rgb(52, 56, 68));
  const Shape brace = Shape::Segment({24, 24}, {76, 76}, 9).Union(Shape::Segment({76, 24}, {24, 76}, 9));
  r.Fill(brace.Moved({0, 1.5f}), Paint::Solid(Black(0.3f)), 1);
  r.Fill(brace, Paint::Linear({0, 20}, Rgb(150, 155, 170), {0, 80}, Rgb(85, 90, 104)));
  for (Vec2 at : {Vec2{19, 19}, Vec2{81, 19}, Vec2{19, 81}, Vec2{81, 81}}) {
    r.Fill(Shape::Circle(at, 4.5f), Paint::Solid(Rgb(60, 64, 76)));
    // Setting the light disc up and to the left of the dark one leaves a wider dark edge at the
    // lower right, which reads as a rivet lit from the upper left.
    r.Fill(Shape::Circle(at - Vec2{0.8f, 0.8f}, 3), Paint::Solid(Rgb(225, 228, 236)));
  }
}

Shape LilyPad(Vec2 c, float radius) {
  // The notch is a wedge that starts at the pad's centre. Its flat far side lies outside the disc,
  // at 1.2 radii, so the cut opens through the rim.
  const Shape notch =
      Shape::Polygon({c, {c.x - radius * 0.18f, c.y - radius * 1.2f}, {c.x + radius * 0.3f, c.y - radius * 1.2f}});
  return Shape::Circle(c, radius).Subtract(notch);
}

void DrawFlower(Raster& r, Vec2 c, float size, bool open) {
  // Lengths of the petals and the bud are fractions of `size`, so one drawing serves the large
  // lily (26) and the movable one (28 open, 22 closed).
  if (open) {
    const Shape outer = Shape::Star(c, size, size * 0.55f, 6, 0, size * 0.12f);
    r.Fill(outer.Moved({0, 1.5f}), Paint::Solid(Black(0.25f)), 1.5f);
    r.Fill(outer, Paint::Radial(c, size, Rgb(255, 215, 235), Rgb(235, 85, 160)));
    // Six petals are 60 degrees apart, so turning the inner star by 30 puts its petals between the
    // outer ones.
    r.Fill(Shape::Star(c, size * 0.62f, size * 0.35f, 6, 30, size * 0.08f), Paint::Solid(Rgb(255, 170, 210)));
    r.Fill(Shape::Circle(c, size * 0.24f), Paint::Radial(c, size * 0.24f, Rgb(255, 250, 160), Rgb(245, 180, 30)));
  } else {
    const Shape bud = Shape::Ellipse({c.x, c.y + size * 0.15f}, {size * 0.45f, size * 0.6f})
                          .Union(Shape::Polygon({{c.x - size * 0.3f, c.y - size * 0.1f},
                                                 {c.x, c.y - size * 0.85f},
                                                 {c.x + size * 0.3f, c.y - size * 0.1f}}));
    r.Fill(bud.Moved({0, 1.5f}), Paint::Solid(Black(0.25f)), 1.5f);
    r.Fill(bud, Paint::Linear({c.x, c.y - size}, Rgb(255, 200, 225), {c.x, c.y + size}, Rgb(220, 80, 150)));
    r.Fill(Shape::Segment({c.x, c.y - size * 0.6f}, {c.x, c.y + size * 0.55f}, 1.4f),
           Paint::Solid(Rgb(190, 60, 120, 0.7f)));
  }
}

void DrawWaterLily(Raster& r, bool active) {
  const Vec2 c{50, 52};
  const Shape pad = LilyPad(c, 40);
  r.Shadow(pad, {0, 3}, 4, Black(0.35f));
  r.Fill(pad, Paint::Solid(Rgb(30, 105, 45)));
  r.Fill(pad.Grown(-3), Paint::Radial({40, 38}, 60, Rgb(150, 225, 110), Rgb(45, 140, 60)));
  for (int i = 0; i < 7; ++i) {
    const float a = kPi * (0.75f + 0.25f * static_cast<float>(i));
    r.Fill(Shape::Segment(c, {c.x + 30 * std::cos(a), c.y + 30 * std::sin(a)}, 1.6f),
           Paint::Solid(Rgb(200, 245, 170, 0.45f)));
  }
  if (active) DrawFlower(r, {50, 52}, 26, true);
}

// charge has to be 0, 1 or 2, as it indexes glass directly. It shows in four ways: the colour of
// the glass, the flame (none, 0.7 of its size, full size), the halo at 2 and the lit pips on the
// base.
void DrawLamp(Raster& r, int charge) {
  const Color glass[] = {Rgb(80, 70, 95), Rgb(240, 175, 70), Rgb(255, 238, 130)};
  if (charge == 2)
    r.Fill(Shape::Circle({50, 50}, 48), Paint::Radial({50, 50}, 48, Rgb(255, 240, 150, 0.9f), Rgb(255, 200, 60, 0)), 4);
  const Color gold = Rgb(205, 150, 45), goldDark = Rgb(110, 70, 15);
  r.Stroke(Shape::Circle({50, 10}, 5), 2.5f, Paint::Solid(goldDark));
  const Shape cap = Shape::RoundedRect({32, 13, 36, 11}, 5);
  const Shape body = Shape::RoundedRect({25, 22, 50, 52}, 13);
  const Shape base = Shape::RoundedRect({29, 73, 42, 15}, 5);
  r.Shadow(body.Union(base), {0, 3}, 5, Black(0.4f));
  r.Fill(body, Paint::Solid(goldDark));
  r.Fill(body.Grown(-3), Paint::Radial({42, 38}, 50, Mix(glass[charge], White(1), 0.45f), glass[charge]));
  if (charge > 0) {
    const float s = charge == 1 ? 0.7f : 1.f;
    const Shape flame = Shape::Ellipse({50, 52}, {7 * s, 12 * s})
                            .Union(Shape::Polygon({{50 - 6 * s, 48}, {50, 52 - 22 * s}, {50 + 6 * s, 48}}));
    r.Fill(flame, Paint::Radial({50, 54}, 14 * s, Rgb(255, 255, 230), Rgb(255, 130, 20)), 1);
  }
  // The cage bars are drawn after the glass and the flame, which puts both behind them; cap and
  // base then close the cage above and below.
  for (float x : {37.f, 63.f}) r.Fill(Shape::Segment({x, 24}, {x, 72}, 3), Paint::Solid(gold));
  r.Fill(cap, Paint::Linear({0, 13}, Rgb(245, 200, 90), {0, 24}, gold));
  r.Fill(base, Paint::Linear({0, 73}, Rgb(240, 195, 85), {0, 88}, Rgb(150, 100, 25)));
  DrawCharge(r, charge, 2, {50, 81}, Rgb(255, 245, 150));
}

// One drawing for both crates: rim, planks and the piece on top are shades of `bottom`, so two
// colours recolour the whole. The cracks mark the destroyable generator.
void DrawCrate(Raster& r, Color top, Color bottom, bool cracked) {
  const Shape crate = Shape::RoundedRect({10, 14, 80, 76}, 10);
  DrawSlab(r, crate, top, bottom, Darker(bottom, 0.45f));
  for (float y : {38.f, 64.f}) r.Fill(Shape::Segment({14, y}, {86, y}, 2), Paint::Solid(Darker(bottom, 0.35f)));
  r.Fill(Shape::RoundedRect({38, 6, 24, 12}, 4), Paint::Solid(Darker(bottom, 0.3f)));
  const Shape star = Shape::Star({50, 52}, 21, 9.5f, 5, 0, 2);
  r.Fill(star.Moved({0, 2}), Paint::Solid(Black(0.3f)), 1.5f);
  r.Fill(star, Paint::Linear({0, 32}, Rgb(255, 245, 150), {0, 72}, Rgb(245, 165, 20)));
  if (cracked) {
    const Shape crack = Shape::Segment({18, 22}, {30, 34}, 2.2f)
                            .Union(Shape::Segment({30, 34}, {24, 46}, 2.2f))
                            .Union(Shape::Segment({82, 70}, {70, 62}, 2.2f))
                            .Union(Shape::Segment({70, 62}, {74, 84}, 2.2f));
    r.Fill(crack, Paint::Solid(Rgb(50, 20, 10, 0.85f)));
  }
}

void DrawGemGenerator(Raster& r) {
  const Shape box = Shape::RoundedRect({12, 26, 76, 62}, 12);
  DrawSlab(r, box, Rgb(175, 155, 225), Rgb(85, 62, 140), Rgb(45, 30, 80));
  // The ellipse reaches down to y = 42; cutting it at 30 leaves a cap whose flat lower side
  // overlaps the box, which starts at y = 26, so no gap opens between them.
  const Shape dome = Shape::Ellipse({50, 27}, {24, 15}).Intersect(Above(30));
  r.Fill(dome, Paint::Radial({44, 18}, 26, Rgb(235, 245, 255, 0.95f), Rgb(140, 170, 220, 0.8f)));
  DrawGem(r, CandyColor::Red, 0.26f, {40, 58});
  DrawGem(r, CandyColor::Blue, 0.26f, {60, 58});
  DrawGem(r, CandyColor::Yellow, 0.26f, {50, 72});
  for (float x : {22.f, 78.f}) r.Fill(Shape::Circle({x, 76}, 3.5f), Paint::Solid(Rgb(120, 255, 200)));
}

// One cell form for the honeycomb blocks, the honeycomb piece and the honey on the floor. The
// corner rounding is a share of the radius, so cells of different sizes look alike.
Shape Hexagon(Vec2 c, float radius) { return Shape::RegularPolygon(c, radius, 6, 30, radius * 0.12f); }

// Honeycomb blocks: `layers` wax layers over cells that are capped, open and full of honey, or
// open and empty.
enum class Cells { Capped, Honey, Empty };
// The wax darkens with the number of layers, while `cells` is chosen independently: RegisterBlock
// draws 3 and 2 layers capped, and 1 layer with honey or empty. A count outside 1 to 3 takes the
// nearest wax colour.
void DrawHoneycombBlock(Raster& r, int layers, Cells cells) {
  const Color wax[] = {Rgb(250, 208, 120), Rgb(232, 166, 52), Rgb(196, 122, 24)};
  const Color w = wax[std::clamp(layers, 1, 3) - 1];
  const Shape outer = Hexagon({50, 50}, 47);
  DrawSlab(r, outer, Mix(w, White(1), 0.35f), w, Darker(w, 0.5f), 3.5f);
  const float ring = 22;
  // One cell in the middle and six around it at 60 degree steps: the first at (72, 50), the fourth
  // opposite at (28, 50).
  std::vector<Vec2> at{{50, 50}};
  for (int i = 0; i < 6; ++i) {
    const float a = kPi / 3 * static_cast<float>(i);
    at.push_back({50 + ring * std::cos(a), 50 + ring * std::sin(a)});
  }
  for (Vec2 c : at) {
    const Shape cell = Hexagon(c, 10.5f);
    switch (cells) {
      case Cells::Capped:
        r.Fill(cell, Paint::Solid(Darker(w, 0.28f)));
        r.Fill(cell.Grown(-2), Paint::Radial({c.x - 3, c.y - 3}, 12, Mix(w, White(1), 0.3f), w));
        break;
      case Cells::Honey:
        r.Fill(cell, Paint::Solid(Rgb(150, 80, 0)));
        r.Fill(cell.Grown(-1.8f), Paint::Radial({c.x - 3, c.y - 3}, 12, Rgb(255, 230, 110), Rgb(235, 150, 10)));
        break;
      case Cells::Empty:
        r.Fill(cell, Paint::Solid(Darker(w, 0.35f)));
        r.Fill(cell.Grown(-2), Paint::Solid(Rgb(120, 80, 40, 0.75f)));
        break;
    }
  }
  DrawPips(r, layers, {50, 88}, 3.8f);
}

void DrawHoneycombPiece(Raster& r) {
  const Vec2 cs[] = {{36, 40}, {64, 40}, {50, 64}};
  // The union needs a shape to start from, so the loop adds the first cell a second time, which
  // changes nothing. Joining the cells gives the piece one shadow instead of three that darken
  // each other.
  Shape all = Hexagon(cs[0], 19);
  for (Vec2 c : cs) all = all.Union(Hexagon(c, 19));
  r.Shadow(all, {0, 3}, 5, Black(0.4f));
  r.Fill(all, Paint::Solid(Rgb(150, 80, 5)));
  for (Vec2 c : cs) {
    r.Fill(Hexagon(c, 16), Paint::Radial({c.x - 5, c.y - 6}, 22, Rgb(255, 240, 140), Rgb(240, 150, 10)));
    r.Fill(Shape::Ellipse({c.x - 5, c.y - 6}, {5, 3}), Paint::Solid(White(0.6f)), 1.5f);
  }
  r.Fill(Shape::Ellipse({62, 86}, {4, 6}).Union(Shape::Segment({62, 72}, {62, 84}, 5)),
         Paint::Solid(Rgb(245, 165, 20)));
}

// Steel frame of the 2x2 pictures.
void DrawSteelFrame(Raster& r, Color panelTop, Color panelBottom) {
  // The 2x2 pictures are 200 x 200, so coordinates here run to 200 and the centre is (100, 100).
  // The panel covers 22 to 178, and callers draw on it afterwards.
  const Shape frame = Shape::RoundedRect({6, 6, 188, 188}, 26);
  DrawSlab(r, frame, Rgb(210, 215, 228), Rgb(100, 106, 124), Rgb(45, 48, 60), 4);
  const Shape panel = Shape::RoundedRect({22, 22, 156, 156}, 18);
  r.Fill(panel.Grown(2), Paint::Solid(Black(0.45f)));
  r.Fill(panel, Paint::Linear({0, 22}, panelTop, {0, 178}, panelBottom));
  for (Vec2 at : {Vec2{14, 14}, Vec2{186, 14}, Vec2{14, 186}, Vec2{186, 186}}) {
    r.Fill(Shape::Circle(at, 5), Paint::Solid(Rgb(50, 54, 66)));
    r.Fill(Shape::Circle(at - Vec2{1, 1}, 3.2f), Paint::Solid(Rgb(230, 232, 240)));
  }
}

// Sockets of the step markers, at (±60, ±60) from the centre.
void DrawSockets(Raster& r) {
  // The sockets are drawn empty; the step marker is a picture of its own. They must follow the
  // frame or slab, which would cover them.
  for (Vec2 at : {Vec2{40, 40}, Vec2{160, 40}, Vec2{40, 160}, Vec2{160, 160}}) {
    r.Fill(Shape::Circle(at, 11), Paint::Solid(Black(0.55f)));
    r.Fill(Shape::Circle(at, 8), Paint::Solid(Rgb(40, 40, 52)));
  }
}

void DrawColourCollection(Raster& r, CandyColor c) {
  const GemPalette p = PaletteOf(c);
  DrawSteelFrame(r, p.base.WithAlpha(0.9f), p.dark);
  // Bars over the panel: the box stays shut until enough gems of its colour are collected.
  for (float x : {52.f, 100.f, 148.f})
    r.Fill(Shape::Segment({x, 26}, {x, 174}, 6), Paint::Solid(Rgb(60, 64, 78, 0.55f)));
  // The gem is drawn after the bars and so lies in front of them; the dark plate near the bottom
  // is left blank.
  DrawGem(r, c, 1.15f, {100, 84});
  const Shape plate = Shape::RoundedRect({60, 132, 80, 40}, 14);
  r.Fill(plate.Grown(2), Paint::Solid(White(0.4f)));
  r.Fill(plate, Paint::Solid(Rgb(25, 25, 35, 0.85f)));
}

// Only the places of neck, fuse and spark follow the radius; their sizes are fixed pixels (the cap
// is 18 x 14). They suit the radius of 46 used here, while a much smaller ball would look
// overloaded. The DrawBomb without centre and radius further down draws the booster's icon.
void DrawBomb(Raster& r, Vec2 c, float radius) {
  const Shape ball = Shape::Circle(c, radius);
  r.Shadow(ball, {0, 4}, 6, Black(0.5f));
  r.Fill(ball, Paint::Radial({c.x - radius * 0.35f, c.y - radius * 0.4f}, radius * 1.5f, Rgb(110, 110, 130),
                             Rgb(15, 15, 22)));
  const Vec2 neck{c.x + radius * 0.55f, c.y - radius * 0.75f};
  r.Fill(Shape::RoundedRect({neck.x - 9, neck.y - 8, 18, 14}, 3), Paint::Solid(Rgb(80, 80, 95)));
  r.Fill(Shape::Segment({neck.x + 2, neck.y - 6}, {neck.x + 14, neck.y - 24}, 5), Paint::Solid(Rgb(150, 110, 60)));
  const Vec2 spark{neck.x + 16, neck.y - 27};
  r.Fill(Shape::Circle(spark, 12), Paint::Radial(spark, 12, Rgb(255, 250, 200), Rgb(255, 120, 20, 0)), 3);
  r.Fill(Shape::Star(spark, 11, 3.5f, 6, 10), Paint::Solid(Rgb(255, 225, 110)), 0.5f);
  r.Fill(Shape::Ellipse({c.x - radius * 0.4f, c.y - radius * 0.45f}, {radius * 0.28f, radius * 0.16f}),
         Paint::Solid(White(0.55f)), 2);
}

void DrawBigBombBox(Raster& r) {
  const Shape box = Shape::RoundedRect({6, 6, 188, 188}, 26);
  DrawSlab(r, box, Rgb(95, 95, 112), Rgb(38, 38, 48), Rgb(20, 20, 26), 4);
  // Hazard band along the bottom.
  const Shape band = Shape::RoundedRect({20, 150, 160, 26}, 8);
  r.Fill(band, Paint::Solid(Rgb(250, 200, 30)));
  for (int i = 0; i < 8; ++i) {
    // Each stripe is a slanted piece 12 wide every 24, so dark and yellow take equal shares. The
    // row starts at x = 14, left of the band's edge at 20, hence the clipping.
    const float x = 14 + 24.f * static_cast<float>(i);
    r.Fill(Shape::Polygon({{x, 176}, {x + 12, 150}, {x + 24, 150}, {x + 12, 176}}).Intersect(band),
           Paint::Solid(Rgb(30, 30, 34)));
  }
  DrawSockets(r);
  DrawBomb(r, {98, 96}, 46);
}

void DrawSyrupGenerator(Raster& r) {
  const Shape pot = Shape::RoundedRect({22, 58, 156, 128}, 48);
  r.Shadow(pot, {0, 4}, 6, Black(0.45f));
  r.Fill(pot, Paint::Solid(Rgb(60, 30, 40)));
  r.Fill(pot.Grown(-4), Paint::Radial({70, 90}, 150, Rgb(170, 110, 120), Rgb(80, 35, 50)));
  const Shape rim = Shape::Ellipse({100, 62}, {84, 22});
  r.Fill(rim, Paint::Solid(Rgb(70, 35, 45)));
  r.Fill(rim.Grown(-6), Paint::Radial({90, 56}, 80, Rgb(240, 130, 150), Rgb(170, 50, 80)));
  for (Vec2 b : {Vec2{78, 60}, Vec2{118, 56}, Vec2{100, 66}})
    r.Stroke(Shape::Circle(b, 6), 2, Paint::Solid(White(0.6f)));
  for (float x : {50.f, 140.f}) {
    // The term x > 100 is true only for the right drip and makes it 16 longer, so the two do not
    // end level: their round ends are centred at y = 104 and 120.
    const Shape drip = Shape::Segment({x, 70}, {x, 100 + (x > 100 ? 16.f : 0.f)}, 9)
                           .Union(Shape::Circle({x, 104 + (x > 100 ? 16.f : 0.f)}, 7));
    r.Fill(drip, Paint::Solid(Rgb(210, 80, 110)));
  }
  DrawSockets(r);
}

// Declared early because the 2x2 generators below show these pieces on their fronts. The default
// scale and centre stand here and must not be repeated at the definitions, which C++ would reject.
void DrawCherry(Raster& r, float s = 1, Vec2 centre = {50, 50});
void DrawNewMultilayer(Raster& r, int layers, float s = 1, Vec2 centre = {50, 50});

void DrawNMGenerator(Raster& r) {
  DrawSteelFrame(r, Rgb(120, 220, 215), Rgb(20, 110, 120));
  DrawSockets(r);
  // At 1.2 the outermost shell has a radius of (31 + 16) * 1.2 = 56.4 around (100, 100), which
  // leaves the corner sockets uncovered: their nearest points are about 74 from the centre.
  DrawNewMultilayer(r, 3, 1.2f, {100, 100});
}

void DrawLampGenerator(Raster& r) {
  const Shape crate = Shape::RoundedRect({6, 6, 188, 188}, 26);
  DrawSlab(r, crate, Rgb(225, 170, 100), Rgb(150, 90, 40), Rgb(80, 45, 20), 4);
  for (float y : {62.f, 138.f}) r.Fill(Shape::Segment({12, y}, {188, y}, 3), Paint::Solid(Rgb(110, 60, 25)));
  r.Fill(Shape::Circle({100, 100}, 62), Paint::Radial({100, 100}, 62, Rgb(255, 250, 220, 0.8f), Rgb(255, 230, 160, 0)),
         6);
  DrawSockets(r);
  DrawCherry(r, 1.2f, {100, 100});
}

void DrawMultiColorBox(Raster& r) {
  const Shape frame = Shape::RoundedRect({6, 6, 188, 188}, 26);
  DrawSlab(r, frame, Rgb(255, 245, 215), Rgb(215, 170, 90), Rgb(120, 80, 30), 4);
  for (int k = 0; k < 4; ++k) {
    // k runs through the slots row by row: the remainder picks the column and the quotient the
    // row, so k = 1 is the upper right slot at (104, 18) and k = 2 the lower left at (18, 104).
    // The slots are drawn empty; the coloured parts are separate pictures.
    const float x = k % 2 ? 104.f : 18.f, y = k / 2 ? 104.f : 18.f;
    const Shape slot = Shape::RoundedRect({x, y, 78, 78}, 14);
    r.Fill(slot.Grown(2), Paint::Solid(Rgb(120, 80, 30, 0.6f)));
    r.Fill(slot, Paint::Solid(Rgb(70, 45, 25)));
  }
  r.Fill(Shape::Star({100, 100}, 16, 6, 4, 45), Paint::Solid(Rgb(255, 230, 120)), 1);
}

void DrawMultiColorPart(Raster& r, CandyColor c) {
  const GemPalette p = PaletteOf(c);
  // Drawn on an 80 x 80 picture. The slab is 74 wide, a little less than the 78 of a slot in
  // DrawMultiColorBox.
  const Shape part = Shape::RoundedRect({3, 3, 74, 74}, 13);
  DrawSlab(r, part, p.light, p.base, p.dark, 3);
  DrawGem(r, c, 0.48f, {40, 40});
}

// The bonus generators: a pedestal under a glass dome with the special gem they make.
void DrawBonusGenerator(Raster& r, int which, int charge) {
  // charge runs from 0 to 2 and lights that many pips; only at 2 does the halo appear, drawn first
  // so that it stays behind the generator. which selects the gem under the dome: 0 striped, 1
  // wrapped, 2 both.
  if (charge == 2)
    r.Fill(Shape::Circle({50, 46}, 48), Paint::Radial({50, 46}, 48, Rgb(255, 200, 245, 0.85f), Rgb(255, 120, 220, 0)),
           4);
  const Shape base = Shape::RoundedRect({14, 60, 72, 30}, 11);
  DrawSlab(r, base, Rgb(245, 150, 220), Rgb(150, 50, 135), Rgb(80, 20, 75), 3);
  const Shape dome = Shape::Circle({50, 42}, 30);
  r.Fill(dome.Grown(2), Paint::Solid(Rgb(80, 20, 75, 0.7f)));
  r.Fill(dome, Paint::Radial({42, 32}, 40, Rgb(250, 245, 255, 0.95f), Rgb(200, 170, 230, 0.9f)));
  auto striped = [&](Vec2 at, float s) {
    DrawGem(r, CandyColor::Red, s, at);
    DrawMiniStripes(r, CandyColor::Red, s, at);
  };
  // The wrapper is 60 * s wide and the gem inside is drawn at 0.62 * s. For the bomb generator s =
  // 0.72 gives a wrapper of 43.2 and a gem scale of about 0.45, which fits the dome's width of 60.
  auto wrapped = [&](Vec2 at, float s) {
    const Shape wrap = Shape::RoundedRect({at.x - 30 * s, at.y - 30 * s, 60 * s, 60 * s}, 18 * s);
    r.Fill(wrap, Paint::Solid(Rgb(175, 70, 5)));
    r.Fill(wrap.Grown(-2.5f * s),
           Paint::Linear({0, at.y - 30 * s}, Rgb(255, 215, 120), {0, at.y + 30 * s}, Rgb(250, 140, 30)));
    DrawGem(r, CandyColor::Orange, s * 0.62f, at);
  };
  if (which == 0) striped({50, 42}, 0.5f);
  if (which == 1) wrapped({50, 42}, 0.72f);
  if (which == 2) {
    striped({39, 42}, 0.3f);
    wrapped({61, 42}, 0.42f);
  }
  // The gloss comes after the gems, which puts them behind the glass.
  r.Fill(Shape::Ellipse({40, 26}, {9, 5}), Paint::Solid(White(0.7f)), 2);
  DrawCharge(r, charge, 2, {50, 77}, Rgb(255, 240, 160));
}

void DrawColorBox(Raster& r, CandyColor c, int layers) {
  const GemPalette p = PaletteOf(c);
  const Shape box = Shape::RoundedRect({13, 30, 74, 60}, 8);
  const Shape lid = Shape::RoundedRect({8, 20, 84, 20}, 6);
  // Box, second wrapping, lid and ribbon are drawn from back to front; the wrapping has to stay
  // between box and lid, so that the lid and the ribbon lie over it.
  DrawSlab(r, box, p.light, p.base, p.dark, 2.5f);
  if (layers >= 2) {
    // A second wrapping: a lattice over the box and a band across it.
    for (int i = -3; i <= 3; ++i) {
      const float x = 50 + 16.f * static_cast<float>(i);
      r.Fill(Shape::Segment({x - 20, 34}, {x + 20, 88}, 2.2f).Intersect(box.Grown(-3)), Paint::Solid(White(0.45f)));
    }
    r.Fill(Shape::RoundedRect({13, 52, 74, 12}, 2), Paint::Solid(Rgb(255, 245, 200)));
  }
  DrawSlab(r, lid, Mix(p.light, White(1), 0.3f), p.base, p.dark, 2.5f);
  r.Fill(Shape::RoundedRect({44, 20, 12, 70}, 2),
         Paint::Linear({0, 20}, Rgb(255, 250, 210), {0, 90}, Rgb(240, 200, 90)));
  const Shape bow = Shape::Ellipse({39, 15}, {11, 7}).Union(Shape::Ellipse({61, 15}, {11, 7}));
  r.Fill(bow.Grown(1.5f), Paint::Solid(Rgb(170, 120, 20)));
  r.Fill(bow, Paint::Solid(Rgb(255, 230, 120)));
  r.Fill(Shape::Circle({50, 17}, 5), Paint::Solid(Rgb(240, 190, 60)));
  DrawPips(r, layers, {28, 78}, 4);
}

void DrawColorBoxAllColours(Raster& r) {
  const Shape box = Shape::RoundedRect({13, 30, 74, 60}, 8);
  r.Shadow(box, {0, 3}, 5, Black(0.4f));
  r.Fill(box, Paint::Solid(Rgb(60, 40, 70)));
  for (size_t i = 0; i < kRainbow.size(); ++i) {
    // Stripes of 12 at a pitch of 11.7 overlap by 0.3, which avoids hairline gaps between the
    // colours. Six of them span 15 to 85.5 and are clipped to the inside of the box.
    const float x = 15 + 11.7f * static_cast<float>(i);
    r.Fill(Shape::RoundedRect({x, 32, 12, 56}, 0).Intersect(box.Grown(-2)), Paint::Solid(kRainbow[i]));
  }
  const Shape lid = Shape::RoundedRect({8, 20, 84, 20}, 6);
  DrawSlab(r, lid, Rgb(255, 255, 255), Rgb(210, 200, 230), Rgb(90, 70, 110), 2.5f);
  r.Fill(Shape::Ellipse({39, 15}, {11, 7}).Union(Shape::Ellipse({61, 15}, {11, 7})), Paint::Solid(Rgb(255, 230, 120)));
}

// Key-path pieces: a stone tile (a key on it for the key kinds), dim until it can break; the
// two-layer kinds have an outer ring of stone.
void DrawKeyPath(Raster& r, bool key, bool twoLayers, bool active) {
  if (twoLayers) {
    // The outer slab reaches from 4 to 96 and the tile drawn over it from 14 to 86, so a ring of
    // 10 stays visible.
    const Shape outer = Shape::RoundedRect({4, 4, 92, 92}, 28);
    DrawSlab(r, outer, Rgb(130, 120, 110), Rgb(75, 68, 60), Rgb(40, 35, 30), 3);
  }
  const Shape tile = Shape::RoundedRect({14, 14, 72, 72}, 22);
  if (active)
    DrawSlab(r, tile, Rgb(240, 220, 160), Rgb(175, 140, 70), Rgb(100, 70, 20), 3);
  else
    DrawSlab(r, tile, Rgb(165, 155, 140), Rgb(98, 90, 80), Rgb(55, 50, 42), 3);
  if (active) r.Stroke(tile.Grown(1), 2.5f, Paint::Solid(Rgb(255, 245, 170, 0.9f)));
  if (key) {
    const Color gold = active ? Rgb(255, 215, 60) : Rgb(170, 140, 90);
    const Color dark = active ? Rgb(150, 95, 0) : Rgb(90, 75, 50);
    const Shape bow = Shape::Circle({38, 40}, 12).Border(6);
    const Shape shaft = Shape::Segment({46, 48}, {72, 72}, 7);
    const Shape teeth = Shape::Segment({62, 62}, {56, 70}, 5).Union(Shape::Segment({70, 70}, {64, 78}, 5));
    // Joining bow, shaft and teeth first gives one dark outline around the key; outlining the
    // parts one by one would draw lines across it where they meet.
    const Shape keyShape = bow.Union(shaft).Union(teeth);
    r.Fill(keyShape.Grown(1.8f), Paint::Solid(dark));
    r.Fill(keyShape, Paint::Solid(gold));
    if (active) DrawSparkle(r, {70, 28}, 8, Rgb(255, 255, 220));
  } else {
    r.Stroke(Shape::Circle({50, 50}, 15), 3, Paint::Solid(active ? Rgb(255, 240, 180, 0.9f) : Rgb(60, 55, 48, 0.6f)));
  }
  if (twoLayers) DrawPips(r, 2, {50, 92}, 3.4f);
}

void DrawArm(Raster& r, bool link) {
  // The bar keeps 4 free above and below in either picture: 4 + 14 + 4 is the height of 22
  // registered for the link arm, 4 + 18 + 4 the 26 of the path arm. A change of thickness has to
  // be matched in RegisterBoardArt.
  const Shape bar = Shape::RoundedRect({1, 4, 34, link ? 14.f : 18.f}, link ? 7.f : 5.f);
  if (link) {
    r.Fill(bar, Paint::Solid(Rgb(60, 55, 80)));
    r.Fill(bar.Grown(-2), Paint::Linear({0, 4}, Rgb(200, 195, 225), {0, 18}, Rgb(120, 110, 150)));
  } else {
    r.Fill(bar, Paint::Solid(Rgb(70, 60, 45)));
    r.Fill(bar.Grown(-2), Paint::Linear({0, 4}, Rgb(220, 200, 150), {0, 22}, Rgb(150, 125, 80)));
  }
}

void DrawCrystals(Raster& r, bool active) {
  if (active)
    r.Fill(Shape::Circle({50, 52}, 48), Paint::Radial({50, 52}, 48, Rgb(150, 255, 255, 0.8f), Rgb(60, 200, 255, 0)), 4);
  const Color top = active ? Rgb(210, 255, 255) : Rgb(185, 180, 205);
  const Color bottom = active ? Rgb(30, 170, 220) : Rgb(95, 88, 120);
  const Color rim = active ? Rgb(10, 80, 120) : Rgb(50, 45, 70);
  // Listed from back to front: the tallest shard, in the middle, is last and overlaps the two at
  // its sides.
  const std::vector<std::vector<Vec2>> shards{{{22, 86}, {26, 40}, {36, 30}, {44, 86}},
                                              {{60, 86}, {62, 36}, {72, 26}, {80, 86}},
                                              {{36, 88}, {42, 22}, {50, 10}, {58, 22}, {64, 88}}};
  for (const auto& pts : shards) {
    const Shape s = Shape::Polygon(pts).Grown(1.5f);
    DrawSlab(r, s, top, bottom, rim, 2.5f);
  }
  r.Fill(Shape::Segment({48, 22}, {46, 80}, 2), Paint::Solid(White(0.5f)));
}

void DrawMultilayerBlock(Raster& r, int layers) {
  // Maps 1 to 8 layers onto 0 to 1, so a single layer is pale teal and eight are dark blue; 4
  // layers give 3 / 7, about 0.43 of the way.
  const float t = static_cast<float>(layers - 1) / 7.f;
  const Color top = Mix(Rgb(170, 235, 230), Rgb(70, 95, 170), t);
  const Color bottom = Mix(Rgb(70, 170, 170), Rgb(25, 30, 90), t);
  const Shape slab = Shape::RoundedRect({8, 8, 84, 84}, 14);
  DrawSlab(r, slab, top, bottom, Darker(bottom, 0.5f), 3);
  // Seams of the stacked layers along the lower edge.
  for (int i = 1; i < std::min(layers, 6); ++i) {
    // At most five seams are drawn, from y = 86 up to 70 in steps of 4. A sixth would lie at 66,
    // behind the number plate, whose dark edge ends at 46 + 22 = 68. Beyond six layers the number
    // alone tells the count.
    const float y = 90 - 4.f * static_cast<float>(i);
    r.Fill(Shape::Segment({16, y}, {84, y}, 1.2f), Paint::Solid(Black(0.3f)));
  }
  DrawNumber(r, layers, {50, 46}, 20, Darker(bottom, 0.35f));
}

void DrawRainbowGenerator(Raster& r, int charge, bool disabled) {
  // Passes a colour through unless the generator is switched off, in which case it becomes grey;
  // this spares a second set of colours.
  auto ink = [disabled](Color c) { return disabled ? Grey(c) : c; };
  if (charge == 2 && !disabled)
    r.Fill(Shape::Circle({50, 48}, 48), Paint::Radial({50, 48}, 48, Rgb(255, 255, 255, 0.85f), Rgb(200, 150, 255, 0)),
           4);
  const Shape base = Shape::RoundedRect({12, 64, 76, 26}, 10);
  DrawSlab(r, base, ink(Rgb(120, 110, 170)), ink(Rgb(55, 45, 95)), ink(Rgb(30, 25, 55)), 3);
  for (size_t i = 0; i < kRainbow.size(); ++i) {
    // Arcs from the outside in, red first. Each band is 4.6 wide at a pitch of 4.5, so neighbours
    // overlap slightly and leave no gap; the cut at y = 62, the height of their common centre,
    // keeps the upper half.
    const float radius = 38 - 4.5f * static_cast<float>(i);
    r.Fill(Shape::Circle({50, 62}, radius).Border(4.6f).Intersect(Above(62)),
           Paint::Solid(ink(kRainbow[i]).WithAlpha(0.95f)));
  }
  const Shape prism = Shape::Polygon({{50, 24}, {68, 60}, {32, 60}}).Grown(1.5f);
  r.Fill(prism.Grown(1.5f), Paint::Solid(ink(Rgb(70, 60, 110))));
  r.Fill(prism, Paint::Linear({40, 24}, Rgb(255, 255, 255, 0.95f), {60, 60}, ink(Rgb(190, 210, 255, 0.9f))));
  // A switched-off generator shows no charge, whatever the caller passes, and gets a bar across
  // its front.
  DrawCharge(r, disabled ? 0 : charge, 2, {50, 78}, Rgb(255, 250, 200));
  if (disabled) r.Fill(Shape::Segment({20, 22}, {80, 82}, 7), Paint::Solid(Rgb(90, 90, 100, 0.8f)));
}

void DrawColourGenerator(Raster& r, int charge, bool disabled) {
  auto ink = [disabled](Color c) { return disabled ? Grey(c) : c; };
  if (charge == 2 && !disabled)
    r.Fill(Shape::Circle({50, 50}, 48), Paint::Radial({50, 50}, 48, Rgb(255, 240, 200, 0.85f), Rgb(255, 180, 80, 0)),
           4);
  const Shape bucket = Shape::Polygon({{20, 34}, {80, 34}, {72, 88}, {28, 88}}).Grown(2);
  DrawSlab(r, bucket, ink(Rgb(225, 230, 240)), ink(Rgb(130, 140, 160)), ink(Rgb(60, 65, 80)), 3);
  const Shape paint = Shape::Ellipse({50, 34}, {30, 9});
  r.Fill(paint, Paint::Solid(ink(Rgb(60, 40, 70))));
  for (size_t i = 0; i < kRainbow.size(); ++i) {
    // Six blobs of paint 60 degrees apart on a flat ellipse, 17 by 4.5, which follows the
    // foreshortened opening of the bucket.
    const float a = kPi * 2 * static_cast<float>(i) / 6.f;
    const Vec2 at{50 + 17 * std::cos(a), 34 + 4.5f * std::sin(a)};
    r.Fill(Shape::Circle(at, 6), Paint::Solid(ink(kRainbow[i])));
  }
  r.Fill(Shape::Segment({28, 36}, {26, 52}, 5).Union(Shape::Circle({26, 54}, 4)), Paint::Solid(ink(kRainbow[0])));
  r.Fill(Shape::Segment({66, 36}, {68, 48}, 5).Union(Shape::Circle({68, 50}, 4)), Paint::Solid(ink(kRainbow[4])));
  DrawCharge(r, disabled ? 0 : charge, 2, {50, 72}, Rgb(255, 240, 150));
  if (disabled) r.Fill(Shape::Segment({20, 22}, {80, 82}, 7), Paint::Solid(Rgb(90, 90, 100, 0.8f)));
}

void DrawLinkedObs(Raster& r, int layers) {
  // Runs from 0 for one layer to 1 for five, from pale lilac to deep purple; three layers lie
  // halfway.
  const float t = static_cast<float>(layers - 1) / 4.f;
  const Color top = Mix(Rgb(215, 205, 235), Rgb(130, 100, 180), t);
  const Color bottom = Mix(Rgb(140, 130, 170), Rgb(60, 35, 100), t);
  const Shape block = Shape::RoundedRect({10, 10, 80, 80}, 18);
  DrawSlab(r, block, top, bottom, Darker(bottom, 0.5f), 3);
  const Shape a = Shape::Ellipse({40, 44}, {15, 10}).Border(5);
  const Shape b = Shape::Ellipse({60, 44}, {15, 10}).Border(5);
  // The dark outline is taken from both rings together and drawn before either of them; then b
  // covers a where they cross.
  r.Fill(a.Union(b).Grown(1.5f), Paint::Solid(Rgb(40, 35, 55)));
  r.Fill(a, Paint::Solid(Rgb(225, 225, 240)));
  r.Fill(b, Paint::Solid(Rgb(190, 190, 210)));
  DrawPips(r, layers, {50, 74}, 4);
}

void DrawLayeredObstacle(Raster& r, int layers) {
  // One layer gives 0 and six give 1, from light wood to dark. Six is also the first count that
  // DrawPips splits, into two rows of three.
  const float t = static_cast<float>(layers - 1) / 5.f;
  const Color top = Mix(Rgb(240, 205, 150), Rgb(150, 90, 45), t);
  const Color bottom = Mix(Rgb(190, 140, 85), Rgb(85, 45, 20), t);
  const Shape crate = Shape::RoundedRect({8, 8, 84, 84}, 8);
  DrawSlab(r, crate, top, bottom, Darker(bottom, 0.55f), 3.5f);
  const Color seam = Darker(bottom, 0.45f);
  r.Stroke(Shape::RoundedRect({17, 17, 66, 66}, 4), 3, Paint::Solid(seam));
  r.Fill(Shape::Segment({20, 20}, {80, 80}, 5).Intersect(Shape::RoundedRect({17, 17, 66, 66}, 4)),
         Paint::Solid(seam.WithAlpha(0.7f)));
  const Shape plate = Shape::RoundedRect({27, layers > 3 ? 34.f : 40.f, 46, layers > 3 ? 32.f : 20.f}, 9);
  r.Fill(plate, Paint::Solid(Black(0.35f)));
  DrawPips(r, layers, {50, 50}, 4.2f);
}

// A chain piece; `horizontal` lays it along the row instead of the column.
void DrawChain(Raster& r, bool end, bool horizontal) {
  // Positions are given for the upright chain, and P swaps x and y for the one along the row, so a
  // single set of numbers draws both: the lock at (50, 54) moves to (54, 50).
  auto P = [horizontal](float x, float y) { return horizontal ? Vec2{y, x} : Vec2{x, y}; };
  auto link = [&](float y, bool flat) {
    const Vec2 c = P(50, y);
    // The comparison acts as an exclusive or: a link lies broad when it is flat in an upright
    // chain or not flat in a horizontal one, so the links turn with the chain.
    const Vec2 radii = flat != horizontal ? Vec2{13, 5} : Vec2{7, 13};
    const Shape l = Shape::Ellipse(c, radii + Vec2{3, 3}).Subtract(Shape::Ellipse(c, radii - Vec2{2, 2}));
    r.Fill(l.Grown(1.2f), Paint::Solid(Rgb(45, 48, 60)));
    r.Fill(l, Paint::Linear(P(40, y - 10), Rgb(225, 230, 240), P(60, y + 10), Rgb(120, 125, 140)));
  };
  if (!end) {
    // The remainder picks the outer links: 2 and 98 both leave 2 and are flat, 26 and 74 both
    // leave 26 and are not. The outer two are cut by the picture's edge, so pieces laid end to end
    // run on into each other.
    for (float y : {2.f, 26.f, 74.f, 98.f}) link(y, static_cast<int>(y) % 48 == 2);
    // The lock on the chain.
    const Vec2 c = P(50, 54);
    // Only half of the ring is kept as the shackle: the upper half for an upright chain, the left
    // half for a horizontal one, where the ring's centre is (40, 50). The lock body is drawn next
    // and covers the cut ends.
    r.Stroke(Shape::Circle(P(50, 40), 11)
                 .Intersect(horizontal ? Shape([](Vec2 p) { return p.x - 40; }, Box{0, 0, 100, 100}) : Above(40)),
             5, Paint::Solid(Rgb(150, 150, 165)));
    const Shape body = Shape::RoundedRect({c.x - 19, c.y - 15, 38, 32}, 8);
    DrawSlab(r, body, Rgb(255, 220, 100), Rgb(200, 130, 20), Rgb(110, 65, 0), 2.5f);
    r.Fill(Shape::Circle({c.x, c.y - 2}, 4.5f).Union(Shape::Segment({c.x, c.y}, {c.x, c.y + 9}, 4)),
           Paint::Solid(Rgb(80, 45, 0)));
  } else {
    // The end piece has chain on one side only: two links come in from the top, or from the left
    // when horizontal, and meet the round plate.
    link(4, true);
    link(28, false);
    const Vec2 c = P(50, 60);
    const Shape plate = Shape::Circle(c, 24);
    DrawSlab(r, plate, Rgb(200, 205, 220), Rgb(95, 100, 118), Rgb(45, 48, 60), 3);
    r.Fill(Shape::Circle(c, 8), Paint::Solid(Rgb(45, 48, 60)));
    r.Fill(Shape::Circle(c, 5), Paint::Solid(Rgb(160, 165, 180)));
  }
}

// ------------------------------------------------------------------ collectables

void DrawCherry(Raster& r, float s, Vec2 centre) {
  // Positions are written for a 100 x 100 picture and mapped here to the wanted scale and centre;
  // lengths are multiplied by s where they are used. At s = 1.2 around (100, 100) the berry at
  // (34, 66) lands at (80.8, 119.2) with a radius of 20.4.
  auto at = [&](float x, float y) { return Vec2{centre.x + (x - 50) * s, centre.y + (y - 50) * s}; };
  const Color stem = Rgb(90, 120, 30);
  r.Fill(Shape::Segment(at(36, 56), at(54, 16), 4 * s).Union(Shape::Segment(at(66, 60), at(54, 16), 4 * s)),
         Paint::Solid(stem));
  const Shape leaf = Shape::Ellipse(at(68, 18), Vec2{13, 6} * s);
  r.Fill(leaf, Paint::Linear(at(56, 14), Rgb(150, 220, 80), at(80, 24), Rgb(50, 140, 40)));
  for (Vec2 c : {at(34, 66), at(66, 70)}) {
    const Shape berry = Shape::Circle(c, 17 * s);
    r.Shadow(berry, Vec2{0, 3} * s, 4 * s, Black(0.4f));
    r.Fill(berry, Paint::Solid(Rgb(120, 0, 20)));
    r.Fill(berry.Grown(-2.5f * s),
           Paint::Radial({c.x - 6 * s, c.y - 7 * s}, 22 * s, Rgb(255, 110, 110), Rgb(170, 0, 25)));
    r.Fill(Shape::Ellipse({c.x - 6 * s, c.y - 7 * s}, Vec2{5, 3.5f} * s), Paint::Solid(White(0.8f)), 1.5f * s);
  }
}

void DrawWatermelon(Raster& r) {
  const Vec2 c{50, 36};
  // The slice is the lower half of a disc: subtracting Above(c.y) removes what lies over the
  // centre. Rind, pale layer and flesh are discs of 44, 39 and 35 around the same centre, which
  // gives bands of 5 and 4 along the curve.
  const Shape bowl = Shape::Circle(c, 44).Subtract(Above(c.y));
  r.Shadow(bowl, {0, 3}, 5, Black(0.4f));
  r.Fill(bowl, Paint::Solid(Rgb(30, 110, 40)));
  r.Fill(Shape::Circle(c, 39).Subtract(Above(c.y + 1)), Paint::Solid(Rgb(240, 250, 210)));
  const Shape flesh = Shape::Circle(c, 35).Subtract(Above(c.y + 1));
  r.Fill(flesh, Paint::Radial({50, 40}, 40, Rgb(255, 120, 120), Rgb(225, 30, 50)));
  for (Vec2 s : {Vec2{34, 48}, Vec2{50, 54}, Vec2{66, 48}, Vec2{42, 62}, Vec2{58, 62}})
    r.Fill(Shape::Ellipse(s, {2.2f, 3.5f}), Paint::Solid(Rgb(40, 20, 20)));
  r.Fill(Shape::RoundedRect({14, 36, 72, 4}, 2), Paint::Solid(White(0.35f)));
}

void DrawBall(Raster& r) {
  const Vec2 c{50, 50};
  const Shape ball = Shape::Circle(c, 38);
  r.Shadow(ball, {0, 3}, 5, Black(0.4f));
  r.Fill(ball, Paint::Solid(Rgb(60, 60, 80)));
  const Color wedge[] = {Rgb(240, 50, 60),   Rgb(250, 250, 250), Rgb(40, 130, 240),
                         Rgb(250, 250, 250), Rgb(255, 200, 30),  Rgb(250, 250, 250)};
  for (int i = 0; i < 6; ++i) {
    // Six triangles of 60 degrees, the first starting at the top. Their outer side is a straight
    // chord, at its nearest 60 * cos(30) = 52 from the centre and so outside the ball's 36; after
    // clipping only the round edge shows.
    const float a0 = kPi / 3 * static_cast<float>(i) - kPi / 2, a1 = a0 + kPi / 3;
    const Shape w = Shape::Polygon(
        {c, {c.x + 60 * std::cos(a0), c.y + 60 * std::sin(a0)}, {c.x + 60 * std::cos(a1), c.y + 60 * std::sin(a1)}});
    r.Fill(w.Intersect(ball.Grown(-2)), Paint::Solid(wedge[i]));
  }
  r.Fill(ball.Grown(-2), Paint::Radial({38, 34}, 60, White(0), Black(0.35f)));
  r.Fill(Shape::Circle(c, 6), Paint::Solid(Rgb(250, 250, 250)));
  r.Fill(Shape::Ellipse({36, 30}, {11, 7}), Paint::Solid(White(0.7f)), 2);
}

// Shelled collectables: a core under layers - 1 shells; the number of shells and the pips tell
// the hits left.
void DrawShelled(Raster& r, int layers, float s, Vec2 centre, Color shellTop, Color shellBottom,
                 const std::function<void(float, Vec2)>& core) {
  // Shells are drawn from the largest to the smallest, each leaving a ring 8 * s wide of the one
  // below. With 3 layers the radii are 47 and 39, with 2 only 39, and with 1 the loop does not run
  // and the core stands alone.
  for (int k = layers - 1; k >= 1; --k) {
    const Shape shell = Shape::Circle(centre, (31 + 8.f * static_cast<float>(k)) * s);
    if (k == layers - 1) r.Shadow(shell, Vec2{0, 3} * s, 5 * s, Black(0.4f));
    r.Fill(shell, Paint::Solid(Darker(shellBottom, 0.4f)));
    r.Fill(shell.Grown(-2.5f * s),
           Paint::Linear({0, centre.y - 40 * s}, Mix(shellTop, White(1), 0.1f * static_cast<float>(k)),
                         {0, centre.y + 40 * s}, shellBottom));
    r.Stroke(shell.Grown(-6 * s), 1.4f * s, Paint::Solid(White(0.35f)));
  }
  // The core is handed in as a function, so the kinds share the shells and differ in what lies
  // inside. It gets the scale as well and may enlarge itself, as the drop and the heart do by
  // 1.25.
  core(s, centre);
}

void DrawNugget(Raster& r, float s, Vec2 c) {
  const Shape star = Shape::Star(c, 28 * s, 14 * s, 6, 0, 3 * s);
  r.Shadow(star, Vec2{0, 2} * s, 3 * s, Black(0.4f));
  r.Fill(star, Paint::Solid(Rgb(150, 90, 0)));
  r.Fill(star.Grown(-2 * s), Paint::Radial({c.x - 6 * s, c.y - 6 * s}, 26 * s, Rgb(255, 245, 160), Rgb(235, 160, 20)));
}

void DrawDrop(Raster& r, float s, Vec2 c, Color light, Color dark) {
  const Vec2 centre{c.x, c.y + 5 * s}, tip{c.x, c.y - 22 * s};
  const float radius = 15 * s, d = centre.y - tip.y;
  // Finds where straight sides from the tip touch the circle: the angle at the centre between the
  // tip and a touching point has the cosine radius / d. Here that is 15 / 27, about 56 degrees at
  // any scale above 0, since s cancels out. p1 and p2 are these points, so the sides pass into the
  // round part without a corner.
  const float beta = std::acos(radius / d);
  const Vec2 p1{centre.x - radius * std::sin(beta), centre.y - radius * std::cos(beta)};
  const Vec2 p2{centre.x + radius * std::sin(beta), centre.y - radius * std::cos(beta)};
  const Shape drop = Shape::Circle(centre, radius).Union(Shape::Polygon({tip, p2, centre, p1}));
  r.Shadow(drop, Vec2{0, 2} * s, 3 * s, Black(0.35f));
  r.Fill(drop, Paint::Solid(dark));
  r.Fill(drop.Grown(-2 * s), Paint::Radial({c.x - 5 * s, c.y - 2 * s}, 24 * s, light, dark));
  r.Fill(Shape::Ellipse({c.x - 5 * s, c.y + 1 * s}, Vec2{3, 5} * s), Paint::Solid(White(0.75f)), 1.5f * s);
}

void DrawHeart(Raster& r, float s, Vec2 c) {
  // Two discs side by side and a triangle below. The triangle's upper corners lie 10.3 from the
  // nearer disc's centre, about on its outline of radius 10, so the sides run on from the lobes
  // almost smoothly.
  const Shape heart =
      Shape::Circle({c.x - 8 * s, c.y - 5 * s}, 10 * s)
          .Union(Shape::Circle({c.x + 8 * s, c.y - 5 * s}, 10 * s))
          .Union(Shape::Polygon({{c.x - 17.5f * s, c.y - 1 * s}, {c.x + 17.5f * s, c.y - 1 * s}, {c.x, c.y + 19 * s}}));
  r.Shadow(heart, Vec2{0, 2} * s, 3 * s, Black(0.4f));
  r.Fill(heart, Paint::Solid(Rgb(150, 20, 80)));
  r.Fill(heart.Grown(-2 * s), Paint::Radial({c.x - 7 * s, c.y - 8 * s}, 26 * s, Rgb(255, 170, 210), Rgb(225, 40, 120)));
}

// The bare core of a layered collectable keeps a faint ring of its shell, so that it never reads as
// a candy of the board (the star core beside a yellow gem, the drop beside a blue one).
void DrawCoreRing(Raster& r, int layers, Color shell) {
  // With more layers the shells themselves are visible. The ring has to be drawn before the core,
  // around the same centre (50, 48), or its tint would lie over it.
  if (layers != 1) return;
  r.Fill(Shape::Circle({50, 48}, 36), Paint::Radial({50, 48}, 36, shell.WithAlpha(0.05f), shell.WithAlpha(0.35f)));
  r.Stroke(Shape::Circle({50, 48}, 36), 3, Paint::Solid(shell.WithAlpha(0.9f)));
}

void DrawMultilayerCollectable(Raster& r, int layers) {
  DrawCoreRing(r, layers, Rgb(215, 165, 105));
  DrawShelled(r, layers, 1, {50, 48}, Rgb(215, 165, 105), Rgb(140, 85, 40),
              [&](float s, Vec2 c) { DrawNugget(r, s, c); });
  // The pips come last because the outermost shell of three layers reaches y = 95 and would cover
  // a row at 92.
  DrawPips(r, layers, {50, 92}, 3.4f);
}

void DrawMultilayerWithDrop(Raster& r, int layers) {
  DrawCoreRing(r, layers, Rgb(170, 215, 220));
  DrawShelled(r, layers, 1, {50, 48}, Rgb(170, 215, 220), Rgb(70, 125, 140),
              [&](float s, Vec2 c) { DrawDrop(r, s * 1.25f, c, Rgb(170, 225, 255), Rgb(20, 90, 200)); });
  DrawPips(r, layers, {50, 92}, 3.4f);
}

// Only the shells and the heart, without ring or pips, so that the 2x2 generator can show the
// piece at its own scale. DrawNewMultilayerPiece adds both for the board picture.
void DrawNewMultilayer(Raster& r, int layers, float s, Vec2 centre) {
  DrawShelled(r, layers, s, centre, Rgb(210, 170, 245), Rgb(110, 60, 170),
              [&](float k, Vec2 c) { DrawHeart(r, k * 1.25f, c); });
}

void DrawNewMultilayerPiece(Raster& r, int layers) {
  DrawCoreRing(r, layers, Rgb(210, 170, 245));
  DrawNewMultilayer(r, layers, 1, {50, 48});
  DrawPips(r, layers, {50, 92}, 3.4f);
}

void DrawRainbowOrb(Raster& r, float s, Vec2 c) {
  const Shape orb = Shape::Circle(c, 22 * s);
  r.Shadow(orb, Vec2{0, 2} * s, 3 * s, Black(0.4f));
  r.Fill(orb, Paint::Solid(Rgb(60, 40, 90)));
  // Filled discs from large to small, each leaving a ring of 3.2 * s of the one before: red
  // outside at 20, purple in the middle at 4.
  for (size_t i = 0; i < kRainbow.size(); ++i)
    r.Fill(Shape::Circle(c, (20 - 3.2f * static_cast<float>(i)) * s), Paint::Solid(kRainbow[i]));
  r.Fill(Shape::Ellipse({c.x - 7 * s, c.y - 8 * s}, Vec2{6, 4} * s), Paint::Solid(White(0.75f)), 1.5f * s);
}

void DrawMovableRainbowGenerator(Raster& r, int layers) {
  DrawShelled(r, layers, 1, {50, 48}, Rgb(235, 240, 255, 0.9f), Rgb(150, 160, 200, 0.9f),
              [&](float s, Vec2 c) { DrawRainbowOrb(r, s * 1.2f, c); });
  DrawPips(r, layers, {50, 92}, 3.4f);
}

void DrawMovableLily(Raster& r, bool open) {
  r.Stroke(Shape::Ellipse({50, 66}, {42, 18}), 2.5f, Paint::Solid(Rgb(160, 220, 255, 0.8f)));
  // Cutting the round pad with a flatter ellipse makes it look seen from the side, lying on the
  // ring of water drawn before it: 22 above and below the centre instead of 30.
  const Shape pad = LilyPad({50, 62}, 30).Intersect(Shape::Ellipse({50, 62}, {40, 22}));
  r.Shadow(pad, {0, 3}, 4, Black(0.35f));
  r.Fill(pad, Paint::Solid(Rgb(30, 105, 45)));
  r.Fill(pad.Grown(-2.5f), Paint::Radial({40, 54}, 40, Rgb(150, 225, 110), Rgb(45, 140, 60)));
  DrawFlower(r, {50, 46}, open ? 28.f : 22.f, open);
}

Shape Bubble() { return Shape::Circle({50, 50}, 40); }

void DrawColourfulDrop(Raster& r, Color light, Color dark, bool neutral) {
  const Shape bubble = Bubble();
  r.Shadow(bubble, {0, 3}, 5, Black(0.3f));
  // The bubble takes a weak tint of the drop's dark colour; the neutral one gets a fixed blue-grey
  // instead.
  r.Fill(bubble, Paint::Radial({40, 36}, 60, White(0.55f), (neutral ? Rgb(190, 200, 220) : dark).WithAlpha(0.45f)));
  r.Stroke(bubble.Grown(-1), 3, Paint::Solid(White(0.9f)));
  DrawDrop(r, 1.15f, {50, 52}, light, dark);
  // Drawn after the drop, so the gleam lies on the bubble's surface and the drop looks enclosed.
  r.Fill(Shape::Ellipse({33, 28}, {9, 5}), Paint::Solid(White(0.8f)), 2);
}

void DrawSwitchableDrop(Raster& r, bool on) {
  if (on)
    r.Fill(Shape::Circle({50, 50}, 48), Paint::Radial({50, 50}, 48, Rgb(255, 255, 200, 0.9f), Rgb(120, 255, 230, 0)),
           4);
  const Shape bubble = Bubble();
  r.Shadow(bubble, {0, 3}, 5, Black(0.35f));
  r.Fill(bubble, Paint::Solid(on ? Rgb(20, 140, 150) : Rgb(70, 72, 85)));
  r.Fill(bubble.Grown(-3), Paint::Radial({40, 36}, 60, on ? Rgb(200, 255, 245) : Rgb(170, 172, 185),
                                         on ? Rgb(30, 190, 190) : Rgb(95, 97, 110)));
  if (on)
    DrawDrop(r, 1.05f, {50, 52}, Rgb(255, 255, 210), Rgb(250, 190, 20));
  else
    DrawDrop(r, 1.05f, {50, 52}, Rgb(200, 200, 210), Rgb(110, 110, 125));
  // The switch mark: a power ring.
  const Shape ring = Shape::Circle({50, 57}, 8).Border(2.6f).Subtract(Shape::RoundedRect({47, 45, 6, 8}, 0));
  // Ring and bar together form the mark; the piece 6 wide cut from the ring's top leaves room on
  // both sides of the bar of 2.6.
  const Color mark = on ? Rgb(140, 80, 0) : Rgb(50, 50, 60);
  r.Fill(ring.Union(Shape::Segment({50, 47}, {50, 56}, 2.6f)), Paint::Solid(mark));
  r.Fill(Shape::Ellipse({34, 28}, {9, 5}), Paint::Solid(White(0.7f)), 2);
}

// ------------------------------------------------------------------ floor elements

void DrawCornerPips(Raster& r, int n) {
  for (int i = 0; i < n; ++i) {
    const Vec2 at{12 + 9.f * static_cast<float>(i), 12};
    r.Fill(Shape::Circle(at, 3.8f), Paint::Solid(Black(0.45f)));
    r.Fill(Shape::Circle(at, 2.6f), Paint::Solid(White(0.95f)));
  }
}

void DrawHoney(Raster& r) {
  const Shape cover = Shape::RoundedRect({2, 2, 96, 90}, 14);
  r.Fill(cover, Paint::Linear({0, 2}, Rgb(255, 205, 80, 0.85f), {0, 92}, Rgb(220, 130, 10, 0.85f)));
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) {
      // Odd rows are shifted by 11.5, half the pitch of 23, so that the cells interlock like a
      // comb.
      const Vec2 c{16 + 23.f * static_cast<float>(i) + (j % 2 ? 11.5f : 0.f), 16 + 20.f * static_cast<float>(j)};
      r.Stroke(Hexagon(c, 10), 1.5f, Paint::Solid(Rgb(255, 240, 170, 0.5f)));
    }
  for (Vec2 d : {Vec2{24, 92}, Vec2{58, 92}, Vec2{82, 92}})
    r.Fill(Shape::Segment({d.x, 86}, {d.x, d.y + 1}, 7).Union(Shape::Circle({d.x, d.y + 2}, 4.5f)),
           Paint::Solid(Rgb(225, 135, 10, 0.9f)));
  r.Stroke(cover.Grown(-1), 2, Paint::Solid(Rgb(255, 235, 150, 0.7f)));
}

void DrawIce(Raster& r, int layers, bool poisoned) {
  // Two layers show three times: a denser cover, a second frame inside the first and a second pip.
  // Poison changes the colours and the marks on the surface, not the layer signs.
  const float a = layers >= 2 ? 0.78f : 0.55f;
  const Color top = poisoned ? Rgb(200, 255, 150, a) : Rgb(230, 248, 255, a);
  const Color bottom = poisoned ? Rgb(90, 170, 80, a) : Rgb(120, 190, 240, a);
  const Shape ice = Shape::RoundedRect({3, 3, 94, 94}, 12);
  r.Fill(ice, Paint::Linear({0, 3}, top, {0, 97}, bottom));
  r.Fill(Shape::Polygon({{6, 6}, {44, 6}, {6, 40}}), Paint::Solid(White(0.35f)));
  r.Fill(Shape::Polygon({{94, 60}, {94, 94}, {62, 94}}), Paint::Solid(White(0.2f)));
  r.Stroke(ice.Grown(-1.5f), 2.5f, Paint::Solid(White(0.8f)));
  if (layers >= 2) r.Stroke(ice.Grown(-7), 2, Paint::Solid(White(0.6f)));
  if (poisoned) {
    for (Vec2 b : {Vec2{80, 20}, Vec2{20, 78}, Vec2{86, 80}, Vec2{14, 50}})
      r.Fill(Shape::Circle(b, 4), Paint::Solid(Rgb(150, 60, 180, 0.75f)));
    r.Fill(Shape::Segment({70, 8}, {88, 30}, 2).Union(Shape::Segment({8, 70}, {30, 90}, 2)),
           Paint::Solid(Rgb(110, 40, 140, 0.7f)));
  } else {
    r.Fill(Shape::Segment({72, 8}, {90, 28}, 1.6f).Union(Shape::Segment({80, 18}, {92, 16}, 1.6f)),
           Paint::Solid(White(0.8f)));
  }
  DrawCornerPips(r, layers);
}

void DrawSyrup(Raster& r, int layers) {
  // The second layer makes the puddle denser, its outer colour darker and its edge twice as wide.
  const float a = layers >= 2 ? 0.85f : 0.62f;
  const Shape puddle = Shape::RoundedRect({2, 2, 96, 96}, 20);
  r.Fill(puddle, Paint::Radial({40, 36}, 80, Rgb(235, 130, 150, a),
                               (layers >= 2 ? Rgb(130, 30, 60) : Rgb(180, 60, 90)).WithAlpha(a)));
  for (Vec2 g : {Vec2{26, 24}, Vec2{74, 70}, Vec2{72, 22}})
    r.Fill(Shape::Ellipse(g, {8, 5}), Paint::Solid(White(0.45f)), 2);
  r.Stroke(puddle.Grown(-2), layers >= 2 ? 4.f : 2.f, Paint::Solid(Rgb(110, 20, 50, 0.7f)));
  DrawCornerPips(r, layers);
}

void DrawRainbowTile(Raster& r, int layers) {
  const float a = layers >= 2 ? 0.72f : 0.45f;
  const Shape tile = Shape::RoundedRect({3, 3, 94, 94}, 12);
  // A band's lower end lies 100 further right than its upper one, so the row starts at x = -96: i
  // = -6 meets the bottom from 4 to 20. Starting at 0 would leave the lower left half of the tile
  // bare.
  for (int i = -6; i < 12; ++i) {
    const float x = 16.f * static_cast<float>(i);
    const Shape band = Shape::Polygon({{x, 0}, {x + 16, 0}, {x + 116, 100}, {x + 100, 100}});
    // The 12 keeps the index from going negative: i = -6 gives 6 % 6 = 0 and i = -1 gives 11 % 6 =
    // 5. In C++ -1 % 6 is -1, which as size_t would be far out of range.
    r.Fill(band.Intersect(tile), Paint::Solid(kRainbow[static_cast<size_t>((i + 12) % 6)].WithAlpha(a)));
  }
  r.Stroke(tile.Grown(-1.5f), layers >= 2 ? 4.f : 2.f, Paint::Solid(White(0.75f)));
  DrawCornerPips(r, layers);
}

void DrawOverlayer(Raster& r, int layers) {
  // The glass stays thin even with two layers, 0.5 at most, so that what lies behind it can be
  // read; the frames stand out instead.
  const float a = layers >= 2 ? 0.5f : 0.32f;
  const Shape glass = Shape::RoundedRect({2, 2, 96, 96}, 10);
  r.Fill(glass, Paint::Linear({0, 0}, Rgb(245, 240, 255, a), {100, 100}, Rgb(170, 160, 230, a)));
  r.Fill(Shape::Polygon({{8, 30}, {30, 8}, {44, 8}, {8, 44}}), Paint::Solid(White(0.45f)));
  r.Fill(Shape::Polygon({{56, 92}, {92, 56}, {92, 64}, {64, 92}}), Paint::Solid(White(0.3f)));
  r.Stroke(glass.Grown(-2), 4, Paint::Solid(Rgb(255, 255, 255, 0.85f)));
  if (layers >= 2) r.Stroke(glass.Grown(-9), 3, Paint::Solid(Rgb(220, 215, 255, 0.75f)));
  DrawCornerPips(r, layers);
}

// The turning arrow over a conveyor cell; the belt pieces under it draw the belt.
void DrawConveyorTurn(Raster& r, bool clockwise) {
  const Vec2 c{50, 50};
  r.Fill(Shape::Circle(c, 36), Paint::Radial(c, 36, Rgb(20, 20, 30, 0.55f), Rgb(20, 20, 30, 0)), 4);
  // In picture coordinates (y down) a growing angle turns clockwise on the screen. The arc runs
  // round from one side of the gap at the top to the other, where the head points on.
  const float gapAt = -kPi / 2, half = 0.55f;
  // A wedge of twice 0.55 radians, about 63 degrees, taken out of the ring at the top. Its outer
  // points lie 60 from the centre, beyond the ring's radius of 27, so the cut goes right through.
  const Shape gap = Shape::Polygon({c,
                                    {c.x + 60 * std::cos(gapAt - half), c.y + 60 * std::sin(gapAt - half)},
                                    {c.x + 60 * std::cos(gapAt + half), c.y + 60 * std::sin(gapAt + half)}});
  const Shape arc = Shape::Circle(c, 27).Border(8).Subtract(gap);
  // Clockwise, the arc starts right of the gap, at -90 + 31.5 = -58.5 degrees, and runs by way of
  // the bottom to its left side at -121.5, where the head belongs. Anticlockwise it is the mirror
  // image.
  const float headAt = clockwise ? gapAt - half : gapAt + half;
  const float dir = clockwise ? 1.f : -1.f;
  const Vec2 n{std::cos(headAt), std::sin(headAt)};
  const Vec2 t = Vec2{-n.y, n.x} * dir;  // the way the arc runs at its head
  const Vec2 h = c + n * 23;
  // The tip lies 15 ahead along the arc, into the gap; the base is 26 wide against the band's 8
  // and set back by 1, so that it overlaps the arc's end.
  const Shape head = Shape::Polygon({h + t * 15, h + n * 13 - t * 1, h - n * 13 - t * 1});
  const Shape arrow = arc.Union(head);
  r.Fill(arrow.Grown(2), Paint::Solid(Rgb(60, 35, 0, 0.8f)));
  r.Fill(arrow, Paint::Linear({0, 20}, Rgb(255, 235, 130), {0, 80}, Rgb(245, 170, 30)));
}

Color BeltTop() { return Rgb(120, 125, 140); }
Color BeltBottom() { return Rgb(40, 42, 52); }

// The gradient runs across the belt, so `vertical` has to agree with how the band lies; the treads
// are placed by the same flag. Both count on the range 30 to 70 that the belt covers in the
// straight and end pieces.
void DrawBelt(Raster& r, const Shape& band, bool vertical) {
  r.Fill(band.Grown(2), Paint::Solid(Rgb(25, 25, 32)));
  r.Fill(band, vertical ? Paint::Linear({30, 0}, BeltTop(), {70, 0}, BeltBottom())
                        : Paint::Linear({0, 30}, BeltTop(), {0, 70}, BeltBottom()));
  for (int i = 0; i < 7; ++i) {
    const float v = 7 + 14.f * static_cast<float>(i);
    const Shape tread = vertical ? Shape::Segment({34, v}, {66, v}, 2.5f) : Shape::Segment({v, 34}, {v, 66}, 2.5f);
    r.Fill(tread.Intersect(band.Grown(-2)), Paint::Solid(White(0.22f)));
  }
}

void DrawConveyorPiece(Raster& r, const std::string& piece) {
  const Shape cell = Shape::RoundedRect({0, 0, 100, 100}, 0);
  // An arrow is drawn without the plate and keeps a transparent ground, so it can lie over a belt
  // piece without hiding it.
  if (piece.rfind("Arrow", 0) != 0) {
    const Shape plate = Shape::RoundedRect({2, 2, 96, 96}, 10);
    r.Fill(plate, Paint::Linear({0, 2}, Rgb(92, 98, 120, 0.85f), {0, 98}, Rgb(50, 54, 70, 0.85f)));
    r.Stroke(plate.Grown(-2), 2, Paint::Solid(White(0.18f)));
  }
  // The band runs from -4 to 104, past both edges, so neither its ends nor their dark border fall
  // into the picture and belts of neighbouring cells join without a line.
  if (piece == "LineH") DrawBelt(r, Shape::RoundedRect({-4, 30, 108, 40}, 0), false);
  if (piece == "LineV") DrawBelt(r, Shape::RoundedRect({30, -4, 40, 108}, 0), true);
  auto corner = [&](Vec2 c) {
    // A quarter of a ring around a corner of the cell. Radii 30 and 70 meet the cell's sides where
    // the straight belts arrive: for AngleRD the centre is (100, 100), so the ring opens to the
    // right side and to the bottom.
    const Shape ring = Shape::Circle(c, 70).Subtract(Shape::Circle(c, 30)).Intersect(cell);
    r.Fill(ring.Grown(2).Intersect(cell), Paint::Solid(Rgb(25, 25, 32)));
    r.Fill(ring, Paint::Radial(c, 70, BeltTop(), BeltBottom()));
    for (int i = 1; i < 6; ++i) {
      // Treads lie every 15 degrees, and the added quarter turns aim them from the corner into the
      // cell: 0 for (0, 0), 90 for (100, 0), 180 for (100, 100) and -90 for (0, 100). For (100,
      // 100) they run from 195 to 255 degrees, which with y down is up and to the left.
      const float a = kPi / 12 * static_cast<float>(i) * 1.0f + (c.x > 50 ? kPi / 2 : 0) +
                      (c.y > 50 ? (c.x > 50 ? kPi / 2 : -kPi / 2) : 0);
      r.Fill(Shape::Segment({c.x + 34 * std::cos(a), c.y + 34 * std::sin(a)},
                            {c.x + 66 * std::cos(a), c.y + 66 * std::sin(a)}, 2.5f)
                 .Intersect(ring),
             Paint::Solid(White(0.22f)));
    }
  };
  if (piece == "AngleRD") corner({100, 100});
  if (piece == "AngleRU") corner({100, 0});
  if (piece == "AngleLD") corner({0, 100});
  if (piece == "AngleLU") corner({0, 0});
  // An end piece has its rounded end inside the cell, 28 from the side it is named after, and runs
  // out past the opposite side: EndL covers x from 28 to 118, EndR from -18 to 72.
  if (piece == "EndL") DrawBelt(r, Shape::RoundedRect({28, 30, 90, 40}, 20), false);
  if (piece == "EndR") DrawBelt(r, Shape::RoundedRect({-18, 30, 90, 40}, 20), false);
  if (piece == "EndU") DrawBelt(r, Shape::RoundedRect({30, 28, 40, 90}, 20), true);
  if (piece == "EndD") DrawBelt(r, Shape::RoundedRect({30, -18, 40, 90}, 20), true);
  if (piece.rfind("Arrow", 0) == 0) {
    // The letters after Arrow add up to a direction: RU gives (1, -1), since up is a smaller y.
    // Diagonals are 1.41 long and are brought to length 1 below, so the chevron keeps its size in
    // all eight directions.
    const std::string d = piece.substr(5);
    Vec2 dir{0, 0};
    for (char ch : d) {
      if (ch == 'R') dir.x += 1;
      if (ch == 'L') dir.x -= 1;
      if (ch == 'U') dir.y -= 1;
      if (ch == 'D') dir.y += 1;
    }
    const float len = dir.Length();
    // Letters that cancel out, or none at all, give length 0; the test avoids dividing by it.
    if (len > 0) dir = dir / len;
    const Vec2 n{-dir.y, dir.x}, c{50, 50};
    const Shape chevron = Shape::Segment(c + dir * 12, c - dir * 6 + n * 16, 8)
                              .Union(Shape::Segment(c + dir * 12, c - dir * 6 - n * 16, 8));
    r.Fill(chevron.Grown(1.5f), Paint::Solid(Black(0.4f)));
    r.Fill(chevron, Paint::Solid(Rgb(255, 215, 90, 0.95f)));
  }
}

// ------------------------------------------------------------------ effects

void DrawChunk(Raster& r) {
  const Shape chunk = Shape::RoundedRect({4, 4, 24, 24}, 6);
  r.Fill(chunk, Paint::Linear({0, 4}, White(1), {0, 28}, Rgb(190, 190, 190)));
  r.Fill(Shape::Ellipse({12, 11}, {5, 3}), Paint::Solid(White(1)), 1);
}

void DrawItem(Raster& r) {
  const Shape token = Shape::Circle({50, 50}, 36);
  DrawSlab(r, token, Rgb(255, 240, 160), Rgb(235, 150, 20), Rgb(130, 70, 0), 3);
  const Shape star = Shape::Star({50, 52}, 24, 11, 5, 0, 2);
  r.Fill(star.Moved({0, 2}), Paint::Solid(Black(0.25f)), 1.5f);
  r.Fill(star, Paint::Solid(White(0.95f)));
}

void DrawCompliment(Raster& r, const std::string& word, Color top) {
  const Vec2 c{210, 78};
  const float size = 96;
  // The outline is made of 16 copies of the word on a circle of radius 6. Neighbouring copies are
  // only about 2.4 apart, so they merge into an even border. The darker copy 4 lower and then the
  // bright face must follow, as each covers the one before.
  for (int i = 0; i < 16; ++i) {
    const float a = kPi * 2 * static_cast<float>(i) / 16.f;
    r.Text(word, {c.x + 6 * std::cos(a), c.y + 6 * std::sin(a)}, size, Rgb(80, 20, 110));
  }
  r.Text(word, {c.x, c.y + 4}, size, Darker(top, 0.35f));
  r.Text(word, c, size, top);
  DrawSparkle(r, {40, 30}, 16, Rgb(255, 255, 220));
  DrawSparkle(r, {388, 118}, 13, Rgb(255, 255, 220));
}

// ------------------------------------------------------------------ boosters: tools, not pieces

// The corners of a box of `size` centred on `centre`, turned by `degrees` (y down).
Shape TurnedBox(Vec2 centre, Vec2 size, float degrees) {
  const float a = degrees * kPi / 180.f, c = std::cos(a), s = std::sin(a);
  std::vector<Vec2> pts;
  for (Vec2 d : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}) {
    const Vec2 p{d.x * size.x, d.y * size.y};
    // An ordinary rotation; as y points down, positive degrees turn clockwise on the screen: at 90
    // a point to the right of the centre, (10, 0), moves to (0, 10) below it.
    pts.push_back({centre.x + p.x * c - p.y * s, centre.y + p.x * s + p.y * c});
  }
  return Shape::Polygon(std::move(pts));
}

void DrawMallet(Raster& r) {
  // The handle from the lower left, the head across its top end.
  const Shape handle = Shape::Segment({30, 104}, {76, 46}, 13);
  DrawSlab(r, handle, Rgb(235, 180, 110), Rgb(160, 100, 50), Rgb(90, 50, 20));
  // The handle climbs at about 52 degrees, so a head turned by 38 lies square across it. The metal
  // bands and the gloss use the same angle, and the bands' centres are shifted along the head's
  // length; a new angle means moving all of them.
  const Shape head = TurnedBox({78, 42}, {76, 40}, 38.f).Grown(4);
  DrawSlab(r, head, Rgb(255, 130, 150), Rgb(200, 40, 80), Rgb(110, 15, 45));
  // Metal bands near both faces and a gloss.
  r.Fill(TurnedBox({61, 29}, {8, 44}, 38.f), Paint::Solid(Rgb(235, 235, 245)));
  r.Fill(TurnedBox({95, 55}, {8, 44}, 38.f), Paint::Solid(Rgb(235, 235, 245)));
  r.Fill(TurnedBox({74, 34}, {40, 8}, 38.f).Grown(2), Paint::Solid(White(0.45f)), 1.5f);
}

// Overload for the booster icon, drawn on a 128 x 128 picture; the number of arguments tells it
// apart from the bomb on the 2x2 box.
void DrawBomb(Raster& r) {
  const Shape body = Shape::Circle({58, 76}, 40);
  DrawSlab(r, body, Rgb(95, 100, 130), Rgb(25, 25, 40), Rgb(10, 10, 20));
  r.Fill(Shape::Ellipse({45, 60}, {14, 9}), Paint::Solid(White(0.45f)), 3);
  // The cap and the fuse, curving up to the spark.
  const Shape cap = TurnedBox({82, 42}, {24, 16}, 40.f).Grown(2);
  DrawSlab(r, cap, Rgb(200, 200, 215), Rgb(110, 110, 130), Rgb(50, 50, 60));
  const Shape fuse = Shape::Segment({86, 38}, {96, 24}, 5).Union(Shape::Segment({96, 24}, {108, 20}, 5));
  r.Fill(fuse, Paint::Solid(Rgb(170, 120, 60)));
  DrawSparkle(r, {110, 18}, 15, Rgb(255, 245, 190));
}

void DrawCross(Raster& r) {
  const Vec2 c{64, 64};
  r.Fill(Shape::Circle(c, 30), Paint::Radial(c, 30, Rgb(255, 255, 220, 0.9f), Rgb(255, 220, 90, 0)), 6);
  for (int arm = 0; arm < 4; ++arm) {
    // d points along the arm and n across it. For arm 0 that puts the tip at (124, 64) and the
    // corners of the arrow head at (100, 86) and (100, 42); the other arms are the same, turned by
    // 90 degrees each.
    const float a = static_cast<float>(arm) * kPi / 2;
    const Vec2 d{std::cos(a), std::sin(a)};
    const Vec2 n{-d.y, d.x};
    const Vec2 tip{c.x + d.x * 60, c.y + d.y * 60};
    const Vec2 base{c.x + d.x * 36, c.y + d.y * 36};
    const Shape beam = Shape::Segment(c, base, 20);
    const Shape head = Shape::Polygon({tip, {base.x + n.x * 22, base.y + n.y * 22}, {base.x - n.x * 22, base.y - n.y * 22}});
    // Beam and head are joined before the slab is drawn, so the rim runs around the whole arrow.
    // The arms overlap in the middle, where the bright disc is laid over them after the loop.
    DrawSlab(r, beam.Union(head.Grown(2)), Rgb(150, 240, 255), Rgb(30, 140, 230), Rgb(10, 60, 140));
  }
  r.Fill(Shape::Circle(c, 13), Paint::Radial(c, 13, White(1), Rgb(255, 240, 160)), 1);
}

// An arc of a ring from `from` to `to` degrees (y down), with an arrow head at its end.
Shape TurningArrow(Vec2 c, float radius, float width, float from, float to) {
  const float a0 = from * kPi / 180.f, a1 = to * kPi / 180.f;
  // A segment of length 0 at the starting angle gives the union something to grow from.
  Shape arc = Shape::Segment({c.x + radius * std::cos(a0), c.y + radius * std::sin(a0)},
                             {c.x + radius * std::cos(a0), c.y + radius * std::sin(a0)}, width);
  constexpr int kSteps = 10;
  // Ten straight pieces stand in for the curve: an arc from 200 to 330 degrees is made of pieces
  // of 13 degrees.
  for (int i = 0; i < kSteps; ++i) {
    const float t0 = a0 + (a1 - a0) * static_cast<float>(i) / kSteps;
    const float t1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / kSteps;
    arc = arc.Union(Shape::Segment({c.x + radius * std::cos(t0), c.y + radius * std::sin(t0)},
                                   {c.x + radius * std::cos(t1), c.y + radius * std::sin(t1)}, width));
  }
  const Vec2 end{c.x + radius * std::cos(a1), c.y + radius * std::sin(a1)};
  // The tangent at the end points towards growing angles; dir turns it round when the arc runs
  // backwards, so that the head points on in the direction of travel.
  const float dir = a1 > a0 ? 1.f : -1.f;
  const Vec2 along{-std::sin(a1) * dir, std::cos(a1) * dir};
  const Vec2 out{std::cos(a1), std::sin(a1)};
  const Shape head = Shape::Polygon({{end.x + along.x * 22, end.y + along.y * 22},
                                     {end.x + out.x * 20, end.y + out.y * 20},
                                     {end.x - out.x * 20, end.y - out.y * 20}});
  return arc.Union(head);
}

void DrawSwitch(Raster& r) {
  const Vec2 c{64, 64};
  // The two arcs are half a turn apart, 20 + 180 = 200, and both run clockwise. Gaps of 50 degrees
  // between them leave room for the heads, which reach about 30 degrees beyond an arc's end.
  DrawSlab(r, TurningArrow(c, 38, 16, 200, 330), Rgb(255, 230, 120), Rgb(240, 150, 20), Rgb(130, 70, 0));
  DrawSlab(r, TurningArrow(c, 38, 16, 20, 150), Rgb(170, 240, 140), Rgb(40, 170, 60), Rgb(15, 90, 30));
}

void DrawColorBombBooster(Raster& r) {
  const Vec2 c{64, 64};
  const Shape ring = Shape::Circle(c, 54);
  DrawSlab(r, ring, Rgb(255, 235, 150), Rgb(215, 150, 30), Rgb(120, 70, 0));
  const Color bands[] = {Rgb(240, 60, 70), Rgb(255, 160, 40), Rgb(255, 225, 60), Rgb(80, 200, 90), Rgb(60, 140, 240),
                         Rgb(160, 90, 220)};
  const Shape orb = Shape::Circle(c, 42);
  for (int i = 0; i < 6; ++i) {
    // The wedge's outer points lie 80 from the centre, well outside the orb of 42, so the orb
    // alone shapes the round edge.
    const float a0 = static_cast<float>(i) * kPi / 3, a1 = a0 + kPi / 3;
    const Shape wedge = Shape::Polygon({c, {c.x + 80 * std::cos(a0), c.y + 80 * std::sin(a0)},
                                        {c.x + 80 * std::cos((a0 + a1) / 2), c.y + 80 * std::sin((a0 + a1) / 2)},
                                        {c.x + 80 * std::cos(a1), c.y + 80 * std::sin(a1)}});
    r.Fill(orb.Intersect(wedge), Paint::Solid(bands[i]));
  }
  r.Fill(orb, Paint::Radial({50, 46}, 50, White(0.5f), White(0)));
  r.Fill(Shape::Ellipse({50, 40}, {14, 8}), Paint::Solid(White(0.6f)), 3);
  DrawSparkle(r, {100, 26}, 14, Rgb(255, 245, 190));
}

void DrawBooster(Raster& r, BoosterType t) {
  // There is no default: a value without a case draws nothing.
  switch (t) {
    case BoosterType::Lollipop: DrawMallet(r); return;
    case BoosterType::Bomb: DrawBomb(r); return;
    case BoosterType::Switch: DrawSwitch(r); return;
    case BoosterType::ColorBomb: DrawColorBombBooster(r); return;
    case BoosterType::Cross: DrawCross(r); return;
  }
}

// ------------------------------------------------------------------ registration

using DrawFn = std::function<void(Raster&)>;

// Registers a square picture, 100 x 100 unless told otherwise, which the drawings with coordinates
// up to 100 count on. The lambdas passed in below capture by value, so none of them refers to a
// local variable that ends with its caller.
void Add(const std::string& name, DrawFn draw, int size = 100) {
  Art::Register(name, size, size, 100, std::move(draw));
}

// Orange has no case of its own: its three types fall to the default, and so would any type
// without a colour. This is only to be asked for the coloured boxes.
CandyColor BoxColour(SpecialBlockType t) {
  switch (t) {
    case SpecialBlockType::ColorBoxRed:
    case SpecialBlockType::ColorBoxRed2:
    case SpecialBlockType::UnbreakableCollectionRed: return CandyColor::Red;
    case SpecialBlockType::ColorBoxBlue:
    case SpecialBlockType::ColorBoxBlue2:
    case SpecialBlockType::UnbreakableCollectionBlue: return CandyColor::Blue;
    case SpecialBlockType::ColorBoxGreen:
    case SpecialBlockType::ColorBoxGreen2:
    case SpecialBlockType::UnbreakableCollectionGreen: return CandyColor::Green;
    case SpecialBlockType::ColorBoxYellow:
    case SpecialBlockType::ColorBoxYellow2:
    case SpecialBlockType::UnbreakableCollectionYellow: return CandyColor::Yellow;
    case SpecialBlockType::ColorBoxPurple:
    case SpecialBlockType::ColorBoxPurple2:
    case SpecialBlockType::UnbreakableCollectionPurple: return CandyColor::Purple;
    default: return CandyColor::Orange;
  }
}

// The drawing of each block type; the 2x2 kinds draw at 200 x 200.
void RegisterBlock(SpecialBlockType t) {
  using T = SpecialBlockType;
  // Several cases below derive a charge or a layer count from the number of the enum member. They
  // hold only while the members of a group follow each other and keep their numbers; inserting one
  // earlier in the enum would shift the pictures.
  const int v = static_cast<int>(t);
  const std::string name = BlockSprite(t);
  // There is no default case, so a new member needs its own line here before a picture exists
  // under its BlockSprite name.
  switch (t) {
    case T::Marshmallow: Add(name, [](Raster& r) { DrawMarshmallow(r, 1); }); return;
    case T::Marshmallow2: Add(name, [](Raster& r) { DrawMarshmallow(r, 2); }); return;
    case T::Marshmallow3: Add(name, [](Raster& r) { DrawMarshmallow(r, 3); }); return;
    case T::Marshmallow4: Add(name, [](Raster& r) { DrawMarshmallow(r, 4); }); return;
    case T::Chocolate: Add(name, DrawChocolate); return;
    case T::Unbreakable: Add(name, DrawUnbreakable); return;
    case T::WaterLily: Add(name, [](Raster& r) { DrawWaterLily(r, false); }); return;
    case T::WaterLilyActive: Add(name, [](Raster& r) { DrawWaterLily(r, true); }); return;
    case T::Lamp:
    case T::LampActive:
    // Numbers 8, 9 and 10 give charges 0, 1 and 2, the range DrawLamp can index.
    case T::LampActive2: Add(name, [c = v - 8](Raster& r) { DrawLamp(r, c); }); return;
    case T::ItemsGenerator:
      Add(name, [](Raster& r) { DrawCrate(r, Rgb(225, 170, 100), Rgb(150, 95, 45), false); });
      return;
    case T::ItemsGeneratorDestroyable:
      Add(name, [](Raster& r) { DrawCrate(r, Rgb(225, 140, 115), Rgb(150, 65, 50), true); });
      return;
    case T::GemGenerator: Add(name, DrawGemGenerator); return;
    // The number in the name is one more than the wax layers drawn: Honeycomb4 shows three,
    // Honeycomb2 one. That last layer comes in two looks, with honey and without.
    case T::Honeycomb4: Add(name, [](Raster& r) { DrawHoneycombBlock(r, 3, Cells::Capped); }); return;
    case T::Honeycomb3: Add(name, [](Raster& r) { DrawHoneycombBlock(r, 2, Cells::Capped); }); return;
    case T::Honeycomb2: Add(name, [](Raster& r) { DrawHoneycombBlock(r, 1, Cells::Honey); }); return;
    case T::Honeycomb2Alt: Add(name, [](Raster& r) { DrawHoneycombBlock(r, 1, Cells::Empty); }); return;
    case T::Honeycomb: Add(name, DrawHoneycombPiece); return;
    case T::UnbreakableCollectionRed:
    case T::UnbreakableCollectionGreen:
    case T::UnbreakableCollectionYellow:
    case T::UnbreakableCollectionBlue:
    case T::UnbreakableCollectionOrange:
    case T::UnbreakableCollectionPurple:
      Add(
          name, [c = BoxColour(t)](Raster& r) { DrawColourCollection(r, c); }, 200);
      return;
    case T::BigBombBox: Add(name, DrawBigBombBox, 200); return;
    case T::SyrupGenerator: Add(name, DrawSyrupGenerator, 200); return;
    case T::NMCollectableGenerator: Add(name, DrawNMGenerator, 200); return;
    case T::LampGenerator: Add(name, DrawLampGenerator, 200); return;
    case T::MultiColorBox: Add(name, DrawMultiColorBox, 200); return;
    case T::BonusGenerator:
    case T::BonusGeneratorActivated:
    case T::BonusGeneratorActivated2:
    case T::BonusBombGenerator:
    case T::BonusBombGeneratorActivated:
    case T::BonusBombGeneratorActivated2:
    case T::BonusDoubleGenerator:
    case T::BonusDoubleGeneratorActivated:
    case T::BonusDoubleGeneratorActivated2: {
      // The plain generator makes striped gems, the bomb one wrapped gems, the double one both.
      const int which = v < 28 ? 0 : (v < 31 ? 1 : 2), charge = (v - 25) % 3;
      // Three groups of three from number 25: 25 to 27 plain, 28 to 30 bomb, 31 to 33 double, with
      // the charge repeating 0, 1, 2 inside each. Number 29 gives which = 1 and charge = (29 - 25)
      // % 3 = 1.
      Add(name, [which, charge](Raster& r) { DrawBonusGenerator(r, which, charge); });
      return;
    }
    case T::ColorBoxRed:
    case T::ColorBoxBlue:
    case T::ColorBoxGreen:
    case T::ColorBoxYellow:
    case T::ColorBoxPurple:
    case T::ColorBoxOrange: Add(name, [c = BoxColour(t)](Raster& r) { DrawColorBox(r, c, 1); }); return;
    case T::ColorBoxRed2:
    case T::ColorBoxBlue2:
    case T::ColorBoxGreen2:
    case T::ColorBoxYellow2:
    case T::ColorBoxPurple2:
    case T::ColorBoxOrange2: Add(name, [c = BoxColour(t)](Raster& r) { DrawColorBox(r, c, 2); }); return;
    case T::ColorBoxAllColors: Add(name, DrawColorBoxAllColours); return;
    case T::KeyPath:
    case T::KeyPathKey:
    case T::KeyPath2:
    case T::KeyPath2Key: {
      const bool key = t == T::KeyPathKey || t == T::KeyPath2Key;
      const bool two = t == T::KeyPath2 || t == T::KeyPath2Key;
      Add(name, [key, two](Raster& r) { DrawKeyPath(r, key, two, false); });
      // The key-path kinds register two pictures each: the dim one under the block's own name and
      // the bright one under this one.
      Add(KeyPathActiveSprite(t), [key, two](Raster& r) { DrawKeyPath(r, key, two, true); });
      return;
    }
    case T::ConnectedObs: Add(name, [](Raster& r) { DrawCrystals(r, false); }); return;
    case T::ConnectedObsActive: Add(name, [](Raster& r) { DrawCrystals(r, true); }); return;
    case T::MultilayerBlock:
    case T::MultilayerBlock2:
    case T::MultilayerBlock3:
    case T::MultilayerBlock4:
    case T::MultilayerBlock5:
    case T::MultilayerBlock6:
    // Numbers 52 to 58 give 1 to 7 layers. The eighth is written out, as the run does not reach
    // it: 59 is where the rainbow generators begin to count.
    case T::MultilayerBlock7: Add(name, [n = v - 51](Raster& r) { DrawMultilayerBlock(r, n); }); return;
    case T::MultilayerBlock8: Add(name, [](Raster& r) { DrawMultilayerBlock(r, 8); }); return;
    case T::RainbowTileGenerator:
    case T::RainbowTileGeneratorActive:
    case T::RainbowTileGeneratorActive2:
      Add(name, [c = v - 59](Raster& r) { DrawRainbowGenerator(r, c, false); });
      return;
    case T::RainbowTileGeneratorDisable: Add(name, [](Raster& r) { DrawRainbowGenerator(r, 0, true); }); return;
    case T::ColorGenerator:
    case T::ColorGeneratorActive:
    case T::ColorGeneratorActive2: Add(name, [c = v - 66](Raster& r) { DrawColourGenerator(r, c, false); }); return;
    case T::ColorGeneratorDisable: Add(name, [](Raster& r) { DrawColourGenerator(r, 0, true); }); return;
    case T::LinkedObs:
    case T::LinkedObsLayer2:
    case T::LinkedObsLayer3:
    case T::LinkedObsLayer4:
    // 70 to 74 give 1 to 5 layers here, and 75 to 80 give 1 to 6 for the next group, the ranges by
    // which the two drawings scale their colours.
    case T::LinkedObsLayer5: Add(name, [n = v - 69](Raster& r) { DrawLinkedObs(r, n); }); return;
    case T::LayeredObstacle:
    case T::LayeredObstacle2:
    case T::LayeredObstacle3:
    case T::LayeredObstacle4:
    case T::LayeredObstacle5:
    case T::LayeredObstacle6: Add(name, [n = v - 74](Raster& r) { DrawLayeredObstacle(r, n); }); return;
    case T::ChainGenerator: Add(name, [](Raster& r) { DrawChain(r, false, false); }); return;
    case T::ChainGeneratorEnd: Add(name, [](Raster& r) { DrawChain(r, true, false); }); return;
    case T::ChainGeneratorHorizontal: Add(name, [](Raster& r) { DrawChain(r, false, true); }); return;
    case T::ChainGeneratorEndHorizontal: Add(name, [](Raster& r) { DrawChain(r, true, true); }); return;
  }
}

// The armed look of a fully charged block (the filled sprite of its two-state visual): its picture
// in a bright ring with sparks.
void RegisterArmed(SpecialBlockType t, const DrawFn& base) {
  // The glow goes under the block's own drawing, the ring and sparks over it. base is copied into
  // the lambda, because the reference passed in is to a temporary that is gone after the call.
  Add(ArmedSprite(t), [base](Raster& r) {
    r.Fill(Shape::Circle({50, 50}, 50), Paint::Radial({50, 50}, 50, White(0.95f), Rgb(255, 240, 150, 0)), 3);
    base(r);
    r.Stroke(Shape::Circle({50, 50}, 46), 3, Paint::Solid(Rgb(255, 250, 210, 0.95f)));
    DrawSparkle(r, {14, 16}, 10, White(1));
    DrawSparkle(r, {86, 22}, 8, White(1));
    DrawSparkle(r, {84, 86}, 9, White(1));
  });
}

void RegisterCollectable(CollectableType t) {
  using C = CollectableType;
  const int v = static_cast<int>(t);
  const std::string name = CollectableSprite(t);
  switch (t) {
    case C::Cherry: Add(name, [](Raster& r) { DrawCherry(r); }); return;
    case C::Watermelon: Add(name, DrawWatermelon); return;
    case C::Ball: Add(name, DrawBall); return;
    case C::MultilayerCollectableLayer1:
    case C::MultilayerCollectableLayer2:
    // Layer counts come from the enum numbers again: 3 to 5 less 2 here, then 6 to 8 less 5, 11 to
    // 13 less 10 and 14 to 16 less 13, each time 1 to 3.
    case C::MultilayerCollectableLayer3: Add(name, [n = v - 2](Raster& r) { DrawMultilayerCollectable(r, n); }); return;
    case C::MultilayerCollectableWithDropLayer1:
    case C::MultilayerCollectableWithDropLayer2:
    case C::MultilayerCollectableWithDropLayer3:
      Add(name, [n = v - 5](Raster& r) { DrawMultilayerWithDrop(r, n); });
      return;
    case C::MovableWaterlilly: Add(name, [](Raster& r) { DrawMovableLily(r, false); }); return;
    case C::MovableWaterlillyActive: Add(name, [](Raster& r) { DrawMovableLily(r, true); }); return;
    case C::NewMultilayerCollectableLayer1:
    case C::NewMultilayerCollectableLayer2:
    case C::NewMultilayerCollectableLayer3:
      Add(name, [n = v - 10](Raster& r) { DrawNewMultilayerPiece(r, n); });
      return;
    case C::MovableRainbowTileGeneratorLayer1:
    case C::MovableRainbowTileGeneratorLayer2:
    case C::MovableRainbowTileGeneratorLayer3:
      Add(name, [n = v - 13](Raster& r) { DrawMovableRainbowGenerator(r, n); });
      return;
    case C::ColorfulDropNeutral:
      Add(name, [](Raster& r) { DrawColourfulDrop(r, Rgb(255, 255, 255), Rgb(160, 170, 190), true); });
      return;
    case C::ColorfulDropRed:
    case C::ColorfulDropBlue:
    case C::ColorfulDropGreen:
    case C::ColorfulDropOrange:
    case C::ColorfulDropPurple:
    case C::ColorfulDropYellow: {
      // Must list the colours in the order of the enum members, counted from number 18: a type
      // numbered 20 takes index 2, green.
      static constexpr CandyColor kDropColours[] = {CandyColor::Red,    CandyColor::Blue,   CandyColor::Green,
                                                    CandyColor::Orange, CandyColor::Purple, CandyColor::Yellow};
      const GemPalette p = PaletteOf(kDropColours[v - 18]);
      Add(name, [p](Raster& r) { DrawColourfulDrop(r, p.light, p.dark, false); });
      return;
    }
    case C::SwitchableDrop: Add(name, [](Raster& r) { DrawSwitchableDrop(r, false); }); return;
    case C::SwitchableDropActive: Add(name, [](Raster& r) { DrawSwitchableDrop(r, true); }); return;
  }
}

void RegisterElement(ElementType t) {
  using E = ElementType;
  const std::string name = ElementSprite(t);
  switch (t) {
    // None has nothing to draw; its name is made an alias of the light board cell instead.
    case E::None: Art::Alias(name, "Board/CellLight"); return;
    case E::Honey: Add(name, DrawHoney); return;
    case E::Ice: Add(name, [](Raster& r) { DrawIce(r, 1, false); }); return;
    case E::Ice2: Add(name, [](Raster& r) { DrawIce(r, 2, false); }); return;
    case E::PoisonedIce: Add(name, [](Raster& r) { DrawIce(r, 1, true); }); return;
    case E::Syrup1: Add(name, [](Raster& r) { DrawSyrup(r, 1); }); return;
    case E::Syrup2: Add(name, [](Raster& r) { DrawSyrup(r, 2); }); return;
    case E::TransporterClockwise: Add(name, [](Raster& r) { DrawConveyorTurn(r, true); }); return;
    case E::TransporterAnticlockwise: Add(name, [](Raster& r) { DrawConveyorTurn(r, false); }); return;
    case E::RainbowTile1: Add(name, [](Raster& r) { DrawRainbowTile(r, 1); }); return;
    case E::RainbowTile2: Add(name, [](Raster& r) { DrawRainbowTile(r, 2); }); return;
    case E::Overlayer1: Add(name, [](Raster& r) { DrawOverlayer(r, 1); }); return;
    case E::Overlayer2: Add(name, [](Raster& r) { DrawOverlayer(r, 2); }); return;
  }
}

template <class E>
void ForEachMember(const std::function<void(E)>& f) {
  // Walks the enum's own table, so a member is handled once it is listed there. The template
  // argument has to be written out at each call, since C++ cannot deduce E through std::function
  // from a lambda or a function name.
  for (const auto& m : eng::EnumTableOf<E>().members) f(m.value);
}

}  // namespace

GemPalette PaletteOf(CandyColor c) {
  // A value outside 0 to 5 gets neutral greys; it must not reach KindOf, whose cast would give a
  // gem kind without a matching colour.
  if (static_cast<int>(c) < 0 || static_cast<int>(c) > 5) return {Rgb(220, 220, 220), Rgb(160, 160, 160), Rgb(80, 80, 80)};
  return eng::GemPaletteOf(KindOf(c));
}

// Registration below goes through these name functions, so a name changed here stays in step for
// whoever asks through them. The colour or type part comes from NameOf, so it changes with the
// enum's names.
std::string BombGemSprite(CandyColor c) { return "Gem/" + NameOf(c) + "BombGem"; }
std::string ScarabSprite(CandyColor c) { return "Gem/" + NameOf(c) + "Scarab"; }
std::string CandyFromLampSprite(CandyColor c) { return "Gem/" + NameOf(c) + "CandyFromLamp"; }
std::string BlockSprite(SpecialBlockType t) { return "Block/" + NameOf(t); }
std::string CollectableSprite(CollectableType t) { return "Collectable/" + NameOf(t); }
std::string ElementSprite(ElementType t) { return "Element/" + NameOf(t); }
std::string MultiColorBoxPartSprite(CandyColor c) { return "Block/MultiColorBoxPart" + NameOf(c); }
std::string KeyPathActiveSprite(SpecialBlockType t) { return BlockSprite(t) + "Active"; }
// Only the five types passed to RegisterArmed have this picture.
std::string ArmedSprite(SpecialBlockType t) { return BlockSprite(t) + "Filled"; }
std::string ConveyorSprite(const std::string& piece) { return "Element/Conveyor" + piece; }
std::string BoosterIconSprite(BoosterType t) {
  // Registers first, so a booster icon can be asked for before the rest of the board art is
  // needed; the other name functions rely on an earlier RegisterBoardArt.
  RegisterBoardArt();
  return "Booster/" + NameOf(t);
}

void RegisterBoardArt() {
  // Makes repeated calls cheap and harmless. The flag is set before the work, so a call that came
  // back here during registration, as through BoosterIconSprite, would return at once instead of
  // starting over.
  static bool done = false;
  if (done) return;
  done = true;

  for (CandyColor c : kColours) {
    Add(BombGemSprite(c), [c](Raster& r) { DrawBombGem(r, c); });
    Add(ScarabSprite(c), [c](Raster& r) { DrawScarab(r, c); });
    Add(CandyFromLampSprite(c), [c](Raster& r) { DrawCandyFromLamp(r, c); });
    Art::Register(MultiColorBoxPartSprite(c), 80, 80, 100, [c](Raster& r) { DrawMultiColorPart(r, c); });
  }
  ForEachMember<SpecialBlockType>(RegisterBlock);
  // The armed pictures repeat the drawing at full charge, 2, which the type also has under its own
  // name, and add the bright ring to it.
  RegisterArmed(SpecialBlockType::LampActive2, [](Raster& r) { DrawLamp(r, 2); });
  RegisterArmed(SpecialBlockType::RainbowTileGeneratorActive2, [](Raster& r) { DrawRainbowGenerator(r, 2, false); });
  RegisterArmed(SpecialBlockType::BonusGeneratorActivated2, [](Raster& r) { DrawBonusGenerator(r, 0, 2); });
  RegisterArmed(SpecialBlockType::BonusBombGeneratorActivated2, [](Raster& r) { DrawBonusGenerator(r, 1, 2); });
  RegisterArmed(SpecialBlockType::BonusDoubleGeneratorActivated2, [](Raster& r) { DrawBonusGenerator(r, 2, 2); });
  ForEachMember<CollectableType>(RegisterCollectable);
  ForEachMember<BoosterType>([](BoosterType t) {
    Art::Register("Booster/" + NameOf(t), 128, 128, 100, [t](Raster& r) { DrawBooster(r, t); });
  });
  ForEachMember<ElementType>(RegisterElement);
  // The strings have to match those DrawConveyorPiece compares with; an unknown piece would come
  // out as a bare plate.
  for (const char* piece :
       {"LineH", "LineV", "AngleRD", "AngleRU", "AngleLD", "AngleLU", "EndL", "EndR", "EndU", "EndD", "ArrowR",
        "ArrowL", "ArrowU", "ArrowD", "ArrowRD", "ArrowRU", "ArrowLD", "ArrowLU"}) {
    const std::string p = piece;
    Add(ConveyorSprite(p), [p](Raster& r) { DrawConveyorPiece(r, p); });
  }

  Add(kCell2x2Sprite, [](Raster&) {});
  Art::Register(kPathArmSprite, 36, 26, 100, [](Raster& r) { DrawArm(r, false); });
  Art::Register(kLinkArmSprite, 36, 22, 100, [](Raster& r) { DrawArm(r, true); });
  Art::Register(kStepMarkerSprite, 30, 30, 100, [](Raster& r) {
    r.Fill(Shape::Circle({15, 15}, 14), Paint::Radial({15, 15}, 14, Rgb(255, 255, 220), Rgb(255, 170, 30, 0)), 2);
    r.Fill(Shape::Circle({15, 15}, 7), Paint::Radial({13, 13}, 9, Rgb(255, 255, 240), Rgb(255, 190, 40)));
  });
  Art::Register(kStepSocketSprite, 30, 30, 100, [](Raster& r) {
    r.Fill(Shape::Circle({15, 15}, 10), Paint::Radial({15, 17}, 11, Rgb(20, 16, 28), Rgb(70, 60, 80)));
    r.Stroke(Shape::Circle({15, 15}, 10), 2, Paint::Solid(Rgb(200, 190, 170)));
  });
  Art::Register("Fx/Chunk", 32, 32, 100, DrawChunk);
  Add("Fx/Item", DrawItem);
  // The compliments share the size of 420 x 156 for which DrawCompliment's fixed centre and
  // sparkles are laid out; a longer word would have to fit the same width at the same text size.
  Art::Register("Fx/ComplimentGood", 420, 156, 100, [](Raster& r) { DrawCompliment(r, "Good!", Rgb(255, 230, 90)); });
  Art::Register("Fx/ComplimentSuper", 420, 156, 100,
                [](Raster& r) { DrawCompliment(r, "Super!", Rgb(120, 230, 255)); });
  Art::Register("Fx/ComplimentYummy", 420, 156, 100,
                [](Raster& r) { DrawCompliment(r, "Yummy!", Rgb(255, 150, 210)); });

  // Goal icons of the heads-up display, by the member names of what the goals count. The colour
  // icons ("Game/Red", ...) come with the engine's gems.
  ForEachMember<SpecialBlockType>([](SpecialBlockType t) { Art::Alias("Game/" + NameOf(t), BlockSprite(t)); });
  ForEachMember<CollectableType>([](CollectableType t) { Art::Alias("Game/" + NameOf(t), CollectableSprite(t)); });
  ForEachMember<ElementType>([](ElementType t) { Art::Alias("Game/" + NameOf(t), ElementSprite(t)); });
  // These two goal names carry no colour, so one colour's picture stands for the whole kind:
  // yellow for lamp candies, green for scarabs.
  Art::Alias("Game/CandyFromLamp", CandyFromLampSprite(CandyColor::Yellow));
  Art::Alias("Game/Scarab", ScarabSprite(CandyColor::Green));
}
