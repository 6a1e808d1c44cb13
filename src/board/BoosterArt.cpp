/*
 * Draws the booster icons from vector shapes and registers them under names built from the booster
 * type. BoosterIconSprite picks one draw function per type and hands it to the art registry,
 * unless the name is already there. The draw functions share a 128 by 128 space with y pointing
 * down, and most of their parts go through Solid, which gives them a common rim, gradient and
 * shadow. Painting order matters throughout, since later fills cover earlier ones.
 */
#include "board/BoosterArt.h"

#include <cmath>
#include <vector>

#include "engine/json/EnumNames.h"
#include "engine/render/Art.h"
#include "engine/render/Raster.h"
#include "engine/render/Sprite.h"

using eng::Color;
using eng::Paint;
using eng::Raster;
using eng::Shape;
using eng::Vec2;

namespace {

constexpr float kPi = 3.14159265f;

// Channels are given as 0 to 255 and scaled to 0 to 1; alpha is already in 0 to 1.
Color Rgb(int r, int g, int b, float a = 1) { return Color(static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f, a); }
Color White(float a) { return Color(1, 1, 1, a); }
Color Black(float a) { return Color(0, 0, 0, a); }

// The corners of a box of `size` centred on `centre`, turned by `degrees` (y down).
Shape TurnedBox(Vec2 centre, Vec2 size, float degrees) {
  const float a = degrees * kPi / 180.f, c = std::cos(a), s = std::sin(a);
  std::vector<Vec2> pts;
  for (Vec2 d : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}) {
    const Vec2 p{d.x * size.x, d.y * size.y};
    // With y down, positive angles turn clockwise on screen. A 76 by 40 box turned by 90 degrees
    // takes its corner offset {-38, -20} to {20, -38}, from upper left to upper right.
    pts.push_back({centre.x + p.x * c - p.y * s, centre.y + p.x * s + p.y * c});
  }
  return Shape::Polygon(std::move(pts));
}

// A filled shape with a dark rim, a lit body and a soft shadow under it.
void Solid(Raster& r, const Shape& s, Color top, Color bottom, Color rim) {
  const eng::Box b = s.bounds();
  r.Shadow(s, {0, 4}, 5, Black(0.35f));
  r.Fill(s, Paint::Solid(rim));
  // The body is the same shape shrunk by 3, so the rim colour painted before it stays visible as a
  // border. The gradient runs from the top to the bottom of the unshrunk bounds.
  r.Fill(s.Grown(-3), Paint::Linear({0, b.y}, top, {0, b.y + b.h}, bottom));
}

void Spark(Raster& r, Vec2 at, float size) {
  // The glow fades to zero alpha exactly at `size`, so it has no hard edge; the star on top
  // reaches only 0.8 of that.
  r.Fill(Shape::Circle(at, size), Paint::Radial(at, size, Rgb(255, 240, 150, 0.9f), Rgb(255, 150, 40, 0)), 2);
  r.Fill(Shape::Star(at, size * 0.8f, size * 0.3f, 8, 0), Paint::Solid(Rgb(255, 250, 200)), 0.5f);
}

void DrawMallet(Raster& r) {
  // The handle from the lower left, the head across its top end.
  const Shape handle = Shape::Segment({30, 104}, {76, 46}, 13);
  Solid(r, handle, Rgb(235, 180, 110), Rgb(160, 100, 50), Rgb(90, 50, 20));
  // The handle rises at about 52 degrees, so a 38-degree turn sets the head square across it.
  // Drawn second, the head hides the handle's top end.
  const Shape head = TurnedBox({78, 42}, {76, 40}, 38.f).Grown(4);
  Solid(r, head, Rgb(255, 130, 150), Rgb(200, 40, 80), Rgb(110, 15, 45));
  // Metal bands near both faces and a gloss.
  r.Fill(TurnedBox({61, 29}, {8, 44}, 38.f), Paint::Solid(Rgb(235, 235, 245)));
  // The bands lie at {-17, -13} and {17, 13} from the head's centre, about 21 units either way
  // along its axis. They hold fixed coordinates, so moving or turning the head means changing them
  // too.
  r.Fill(TurnedBox({95, 55}, {8, 44}, 38.f), Paint::Solid(Rgb(235, 235, 245)));
  r.Fill(TurnedBox({74, 34}, {40, 8}, 38.f).Grown(2), Paint::Solid(White(0.45f)), 1.5f);
}

void DrawBomb(Raster& r) {
  const Shape body = Shape::Circle({58, 76}, 40);
  Solid(r, body, Rgb(95, 100, 130), Rgb(25, 25, 40), Rgb(10, 10, 20));
  r.Fill(Shape::Ellipse({45, 60}, {14, 9}), Paint::Solid(White(0.45f)), 3);
  // The cap and the fuse, curving up to the spark.
  const Shape cap = TurnedBox({82, 42}, {24, 16}, 40.f).Grown(2);
  Solid(r, cap, Rgb(200, 200, 215), Rgb(110, 110, 130), Rgb(50, 50, 60));
  // The two segments share the point {96, 24}, which makes one bent fuse; its far end lies under
  // the spark.
  const Shape fuse = Shape::Segment({86, 38}, {96, 24}, 5).Union(Shape::Segment({96, 24}, {108, 20}, 5));
  r.Fill(fuse, Paint::Solid(Rgb(170, 120, 60)));
  Spark(r, {110, 18}, 15);
}

void DrawCross(Raster& r) {
  const Vec2 c{64, 64};
  r.Fill(Shape::Circle(c, 30), Paint::Radial(c, 30, Rgb(255, 255, 220, 0.9f), Rgb(255, 220, 90, 0)), 6);
  for (int arm = 0; arm < 4; ++arm) {
    const float a = static_cast<float>(arm) * kPi / 2;
    const Vec2 d{std::cos(a), std::sin(a)};
    // The normal n spreads the arrow head sideways from the base. For arm 1, d is {0, 1}, so the
    // tip is {64, 124} and the head's corners are {42, 100} and {86, 100}.
    const Vec2 n{-d.y, d.x};
    const Vec2 tip{c.x + d.x * 60, c.y + d.y * 60};
    const Vec2 base{c.x + d.x * 36, c.y + d.y * 36};
    const Shape beam = Shape::Segment(c, base, 20);
    const Shape head = Shape::Polygon({tip, {base.x + n.x * 22, base.y + n.y * 22}, {base.x - n.x * 22, base.y - n.y * 22}});
    // Beam and head are joined before painting, so the rim runs round the whole arm with no line
    // between them.
    Solid(r, beam.Union(head.Grown(2)), Rgb(150, 240, 255), Rgb(30, 140, 230), Rgb(10, 60, 140));
  }
  // Painted last, this disc covers the middle, where each arm has overlapped the ones before it.
  r.Fill(Shape::Circle(c, 13), Paint::Radial(c, 13, White(1), Rgb(255, 240, 160)), 1);
}

// An arc of a ring from `from` to `to` degrees (y down), with an arrow head at its end.
Shape TurningArrow(Vec2 c, float radius, float width, float from, float to) {
  const float a0 = from * kPi / 180.f, a1 = to * kPi / 180.f;
  // A zero-length segment at the start angle gives the loop a shape to join the pieces to.
  Shape arc = Shape::Segment({c.x + radius * std::cos(a0), c.y + radius * std::sin(a0)},
                             {c.x + radius * std::cos(a0), c.y + radius * std::sin(a0)}, width);
  constexpr int kSteps = 10;
  for (int i = 0; i < kSteps; ++i) {
    // The curve is approximated by ten straight chords; from 200 to 330 degrees each spans 13
    // degrees.
    const float t0 = a0 + (a1 - a0) * static_cast<float>(i) / kSteps;
    const float t1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / kSteps;
    arc = arc.Union(Shape::Segment({c.x + radius * std::cos(t0), c.y + radius * std::sin(t0)},
                                   {c.x + radius * std::cos(t1), c.y + radius * std::sin(t1)}, width));
  }
  const Vec2 end{c.x + radius * std::cos(a1), c.y + radius * std::sin(a1)};
  // The sign makes the head point the way the arc travels, also when `to` is smaller than `from`.
  const float dir = a1 > a0 ? 1.f : -1.f;
  // This is the tangent at the end angle; the tip lies 22 units along it, and the head's base
  // spreads 20 units to each side along the radius.
  const Vec2 along{-std::sin(a1) * dir, std::cos(a1) * dir};
  const Vec2 out{std::cos(a1), std::sin(a1)};
  const Shape head = Shape::Polygon({{end.x + along.x * 22, end.y + along.y * 22},
                                     {end.x + out.x * 20, end.y + out.y * 20},
                                     {end.x - out.x * 20, end.y - out.y * 20}});
  return arc.Union(head);
}

void DrawSwitch(Raster& r) {
  const Vec2 c{64, 64};
  Solid(r, TurningArrow(c, 38, 16, 200, 330), Rgb(255, 230, 120), Rgb(240, 150, 20), Rgb(130, 70, 0));
  // These angles are the first arrow's less 180 degrees, so the two arrows chase each other round
  // the centre.
  Solid(r, TurningArrow(c, 38, 16, 20, 150), Rgb(170, 240, 140), Rgb(40, 170, 60), Rgb(15, 90, 30));
}

void DrawColorBombBooster(Raster& r) {
  const Vec2 c{64, 64};
  const Shape ring = Shape::Circle(c, 54);
  Solid(r, ring, Rgb(255, 235, 150), Rgb(215, 150, 30), Rgb(120, 70, 0));
  const Color bands[] = {Rgb(240, 60, 70), Rgb(255, 160, 40), Rgb(255, 225, 60), Rgb(80, 200, 90), Rgb(60, 140, 240),
                         Rgb(160, 90, 220)};
  const Shape orb = Shape::Circle(c, 42);
  // Each wedge covers 60 degrees and must match one entry of `bands`; wedge 1 runs from 60 to 120
  // degrees.
  for (int i = 0; i < 6; ++i) {
    const float a0 = static_cast<float>(i) * kPi / 3, a1 = a0 + kPi / 3;
    const Shape wedge = Shape::Polygon({c, {c.x + 80 * std::cos(a0), c.y + 80 * std::sin(a0)},
                                        {c.x + 80 * std::cos((a0 + a1) / 2), c.y + 80 * std::sin((a0 + a1) / 2)},
                                        {c.x + 80 * std::cos(a1), c.y + 80 * std::sin(a1)}});
    // The wedges reach well past the orb's radius of 42, so the intersection gives them its round
    // edge. The orb leaves a 12-unit band of the gold ring showing.
    r.Fill(orb.Intersect(wedge), Paint::Solid(bands[i]));
  }
  // The highlights follow the wedges, which would otherwise paint over them.
  r.Fill(orb, Paint::Radial({50, 46}, 50, White(0.5f), White(0)));
  r.Fill(Shape::Ellipse({50, 40}, {14, 8}), Paint::Solid(White(0.6f)), 3);
  Spark(r, {100, 26}, 14);
}

}  // namespace

std::string BoosterIconSprite(BoosterType type) {
  std::string name = "Booster/" + eng::NameOf(type);
  if (!eng::Art::Has(name)) {
    eng::Picture::DrawFn draw;
    switch (type) {
      case BoosterType::Lollipop: draw = DrawMallet; break;
      case BoosterType::Bomb: draw = DrawBomb; break;
      case BoosterType::Switch: draw = DrawSwitch; break;
      case BoosterType::ColorBomb: draw = DrawColorBombBooster; break;
      case BoosterType::Cross: draw = DrawCross; break;
    }
    // The size must match the space the draw functions use, whose centre is {64, 64}.
    if (draw) eng::Art::Register(name, 128, 128, 100, draw);
  }
  // The name is returned whether or not this call registered a picture.
  return name;
}
