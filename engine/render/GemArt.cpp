/*
 * Builds the outline and colours of each gem and paints it in layers from back to front. DrawGem
 * takes the colours from GemPaletteOf and the outline from GemShape, then derives the rim, the
 * face and the lower band from that outline, so that they follow the gem's form. Coordinates are
 * those of a 100 x 100 picture with y running down and its middle at {50, 50}.
 */
#include "engine/render/GemArt.h"

#include <cmath>

namespace eng {

namespace {

Color Rgb(int r, int g, int b) { return Color::Rgb(r, g, b); }
Color White(float a) { return Color(1, 1, 1, a); }
Color Black(float a) { return Color(0, 0, 0, a); }

// Where the gleam sits on each shape (before scaling), and its radii.
void GleamOf(GemKind g, Vec2& at, Vec2& radii) {
  switch (g) {
    case GemKind::Blue: at = {38, 50}; radii = {9, 14}; break;
    case GemKind::Green: at = {34, 32}; radii = {12, 8}; break;
    case GemKind::Orange: at = {36, 30}; radii = {12, 8}; break;
    case GemKind::Purple: at = {40, 34}; radii = {10, 7}; break;
    case GemKind::Red: at = {36, 33}; radii = {14, 10}; break;
    case GemKind::Yellow: at = {42, 40}; radii = {9, 6}; break;
  }
}

}  // namespace

GemPalette GemPaletteOf(GemKind g) {
  switch (g) {
    case GemKind::Blue: return {Rgb(140, 215, 255), Rgb(40, 135, 240), Rgb(15, 55, 165)};
    case GemKind::Green: return {Rgb(170, 250, 150), Rgb(50, 195, 75), Rgb(15, 105, 40)};
    case GemKind::Orange: return {Rgb(255, 215, 120), Rgb(250, 140, 30), Rgb(175, 70, 5)};
    case GemKind::Purple: return {Rgb(230, 170, 255), Rgb(160, 70, 225), Rgb(85, 25, 145)};
    case GemKind::Red: return {Rgb(255, 150, 150), Rgb(232, 42, 58), Rgb(140, 10, 30)};
    case GemKind::Yellow: return {Rgb(255, 250, 170), Rgb(252, 208, 35), Rgb(190, 120, 5)};
  }
  // Only a value outside the enum gets here; it is drawn in greys.
  return {Rgb(220, 220, 220), Rgb(160, 160, 160), Rgb(80, 80, 80)};
}

Shape GemShape(GemKind g, float s, Vec2 at) {
  const Vec2 c{50, 50};
  Shape shape = Shape::Circle(c, 41);
  switch (g) {
    case GemKind::Blue: {
      // A drop: a circle and the two tangents from the tip.
      const Vec2 centre{50, 60}, tip{50, 10};
      const float r = 31, d = centre.y - tip.y;
      // The radius meets a tangent at a right angle, so the angle at the centre between the tip
      // and a touching point has cosine r / d. Here that is 31 / 50 = 0.62, which puts p1 near
      // {25.7, 40.8} and p2 near {74.3, 40.8}.
      const float beta = std::acos(r / d);
      const Vec2 p1{centre.x - r * std::sin(beta), centre.y - r * std::cos(beta)};
      const Vec2 p2{centre.x + r * std::sin(beta), centre.y - r * std::cos(beta)};
      shape = Shape::Circle(centre, r).Union(Shape::Polygon({tip, p2, centre, p1})).Grown(2);
      break;
    }
    case GemKind::Green: shape = Shape::RoundedRect({13, 13, 74, 74}, 14); break;
    case GemKind::Orange: shape = Shape::RegularPolygon(c, 45, 6, 0, 8); break;
    case GemKind::Purple: shape = Shape::Polygon({{50, 12}, {83, 50}, {50, 88}, {17, 50}}).Grown(5); break;
    case GemKind::Red: shape = Shape::Circle(c, 40); break;
    case GemKind::Yellow: shape = Shape::Star({50, 53}, 47, 23, 5, 0, 6); break;
  }
  // Scaling comes before moving, because it is done about the picture's middle. Moved to {60, 50}
  // first and then halved, the gem would end up centred at {55, 50}.
  if (s != 1) shape = shape.ScaledAbout(c, s);
  return at == c ? shape : shape.Moved(at - c);
}

void DrawGem(Raster& r, GemKind g, float s, Vec2 centre) {
  const GemPalette p = GemPaletteOf(g);
  const Vec2 c{50, 50};
  // Maps a point of the unscaled picture onto the drawn gem: with s = 0.5 and centre {50, 50},
  // {38, 30} becomes {44, 40}.
  auto at = [&](Vec2 v) { return centre + (v - c) * s; };
  const Shape body = GemShape(g, s, centre);
  r.Shadow(body, {0, 3.5f * s}, 5 * s, Black(0.4f));
  r.Fill(body, Paint::Solid(p.dark));
  // The inset leaves a strip of the dark fill uncovered, which is the rim.
  const Shape inner = body.Grown(-3 * s);
  r.Fill(inner, Paint::Radial(at({38, 30}), 70 * s, p.light, p.dark));
  r.Fill(inner, Paint::Radial(at({42, 36}), 44 * s, p.base.WithAlpha(0.9f), p.base.WithAlpha(0)));
  // The flat top face, lit from above. Insetting a drop would pinch its tip: it is scaled instead.
  const float faceInset = g == GemKind::Yellow ? 9.f : 12.f;
  const Shape face = g == GemKind::Blue ? GemShape(g, s * 0.7f, at({50, 56})) : body.Grown(-faceInset * s);
  r.Fill(face, Paint::Linear(at({50, 15}), p.light.WithAlpha(0.95f), at({50, 85}), p.base.WithAlpha(0.55f)));
  r.Stroke(face, 1.6f * s, Paint::Solid(White(0.35f)));
  // A darker band along the lower edge makes the body round.
  r.Fill(inner.Subtract(body.Moved({0, -6 * s})), Paint::Solid(p.dark.WithAlpha(0.35f)), 2 * s);
  Vec2 gleam, radii;
  GleamOf(g, gleam, radii);
  r.Fill(Shape::Ellipse(at(gleam), radii * s), Paint::Radial(at(gleam), radii.x * s, White(0.95f), White(0.1f)), 2 * s);
}

}  // namespace eng
