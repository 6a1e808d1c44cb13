/*
 * Registers the seven pictures of the level map with the engine's art registry, each as a size and
 * a painter. The painters use fixed pixel coordinates, so a size changed in Register needs the
 * centres, radii and gradient ends of its painter changed too. The three level buttons share
 * DrawLevel and differ in colours alone.
 */
#include "flow/MapArt.h"

#include "engine/render/Art.h"
#include "engine/render/Raster.h"

namespace map_art {

namespace {

using eng::Color;
using eng::Paint;
using eng::Raster;
using eng::Shape;

const Color kShadow(0, 0, 0, 0.35f);

// A round level button: a dark rim, a lit face and a gloss at its top.
void DrawLevel(Raster& r, Color rim, Color top, Color bottom) {
  const Shape disc = Shape::Circle({64, 64}, 56);
  r.Shadow(disc, {0, 5}, 6, kShadow);
  r.Fill(disc, Paint::Solid(rim));
  // Shrinks the disc from radius 56 to 49, which leaves a ring of the rim colour 7 wide around the
  // face.
  r.Fill(disc.Grown(-7), Paint::Linear({64, 8}, top, {64, 120}, bottom));
  r.Fill(Shape::Ellipse({64, 36}, {34, 16}), Paint::Solid(Color(1, 1, 1, 0.3f)));
}

void DrawShine(Raster& r) {
  // The alpha falls from 0.9 at the centre to 0 at radius 62, the circle's own edge, so the glow
  // ends without a visible border.
  r.Fill(Shape::Circle({64, 64}, 62), Paint::Radial({64, 64}, 62, Color(1, 0.95f, 0.6f, 0.9f), Color(1, 0.85f, 0.3f, 0)));
}

void DrawBackdrop(Raster& r) {
  r.Fill(Shape::RoundedRect({0, 0, 64, 256}, 0),
         Paint::Linear({32, 0}, Color::Rgb(70, 40, 120), {32, 256}, Color::Rgb(40, 110, 140)));
}

void DrawPathDot(Raster& r) {
  r.Fill(Shape::Circle({16, 16}, 12), Paint::Solid(Color(1, 1, 1, 0.55f)));
}

void DrawTopBar(Raster& r) {
  r.Fill(Shape::RoundedRect({0, 0, 128, 128}, 0),
         Paint::Linear({64, 0}, Color(0.12f, 0.06f, 0.25f, 1), {64, 128}, Color(0.2f, 0.1f, 0.4f, 1)));
}

}  // namespace

void Register() {
  // kCurrent stands for the whole set, so a repeated call returns before registering anything
  // twice.
  if (eng::Art::Has(kCurrent)) return;
  eng::Art::Register(kCurrent, 128, 128, 100, [](Raster& r) {
    DrawLevel(r, Color::Rgb(150, 80, 10), Color::Rgb(255, 225, 110), Color::Rgb(245, 150, 30));
  });
  eng::Art::Register(kPlayed, 128, 128, 100, [](Raster& r) {
    DrawLevel(r, Color::Rgb(120, 30, 90), Color::Rgb(255, 140, 200), Color::Rgb(210, 60, 150));
  });
  eng::Art::Register(kLocked, 128, 128, 100, [](Raster& r) {
    DrawLevel(r, Color::Rgb(60, 70, 110), Color::Rgb(170, 190, 230), Color::Rgb(110, 125, 175));
  });
  eng::Art::Register(kShine, 128, 128, 100, DrawShine);
  eng::Art::Register(kBackdrop, 64, 256, 100, DrawBackdrop);
  eng::Art::Register(kPathDot, 32, 32, 100, DrawPathDot);
  eng::Art::Register(kTopBar, 128, 128, 100, DrawTopBar);
}

}  // namespace map_art
