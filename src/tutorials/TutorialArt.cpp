#include "tutorials/TutorialArt.h"

#include "engine/render/Art.h"
#include "engine/render/Raster.h"

namespace {

using eng::Color;
using eng::Paint;
using eng::Raster;
using eng::Shape;

// A hand seen from the back, the index finger pointing up and left at the picture's corner.
void DrawHand(Raster& r) {
  const Shape finger = Shape::Segment({16, 16}, {60, 60}, 20);
  const Shape palm = Shape::RoundedRect({52, 52, 60, 62}, 24);
  const Shape knuckles = Shape::Segment({70, 50}, {108, 62}, 22);
  const Shape thumb = Shape::Segment({50, 96}, {40, 70}, 18);
  const Shape hand = finger.Union(palm).Union(knuckles).Union(thumb);
  r.Shadow(hand, {3, 5}, 5, Color(0, 0, 0, 0.4f));
  r.Fill(hand.Grown(4), Paint::Solid(Color::Rgb(60, 30, 20)));
  r.Fill(hand, Paint::Linear({16, 16}, Color::Rgb(255, 236, 214), {110, 118}, Color::Rgb(238, 184, 140)));
  r.Fill(Shape::Circle({18, 18}, 6), Paint::Solid(Color::Rgb(255, 200, 200)));
}

void DrawArrow(Raster& r) {
  const Shape arrow = Shape::Polygon({{64, 120}, {120, 60}, {86, 60}, {86, 8}, {42, 8}, {42, 60}, {8, 60}});
  r.Shadow(arrow, {0, 4}, 5, Color(0, 0, 0, 0.4f));
  r.Fill(arrow.Grown(4), Paint::Solid(Color::Rgb(120, 60, 0)));
  r.Fill(arrow, Paint::Linear({64, 8}, Color::Rgb(255, 230, 90), {64, 120}, Color::Rgb(250, 150, 30)));
}

}  // namespace

void RegisterTutorialArt() {
  static bool done = false;
  if (done) return;
  done = true;
  // 128 px at 100 px a unit; the fingertip (16, 16) lies 1 unit left of the pivot.
  eng::Art::Register(tutorial_art::kHand, 128, 128, 100, DrawHand, {116.f / 128.f, 112.f / 128.f});
  eng::Art::Register(tutorial_art::kArrow, 128, 128, 100, DrawArrow);
}
