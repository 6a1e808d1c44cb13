/*
 * Builds interface pictures from vector shapes and hands them to eng::Art by name, each with its
 * canvas size in pixels. The Draw functions paint on a Raster from back to front, so a later fill
 * covers an earlier one and the order of the calls is part of the picture. Register ties these
 * functions to their names, and AvatarSprite and FrameSprite call it before they turn an index
 * into a name. Coordinates are pixels of the registered canvas with y pointing down, so a new
 * canvas size means reworking the numbers in its drawing.
 */
#include "game/MetaArt.h"

#include <cmath>
#include <numbers>

#include "engine/render/Art.h"
#include "engine/render/Raster.h"

namespace meta_art {

namespace {

using eng::Color;
using eng::Paint;
using eng::Raster;
using eng::Shape;
using eng::Vec2;

const Color kShadow(0, 0, 0, 0.35f);

// The outline is not a stroke: the whole shape is filled dark, then a copy shrunk by border is
// filled over it, which leaves a dark rim inside the original edge. The gradient runs over the
// unshrunk bounds, so its end colours fall under the rim: on the chest's body, 58 high with a
// border of 5, the visible part covers 5/58 to 53/58 of it.
void Outlined(Raster& r, const Shape& s, Color dark, Color top, Color bottom, float border = 5) {
  const eng::Box b = s.bounds();
  r.Fill(s, Paint::Solid(dark));
  r.Fill(s.Grown(-border), Paint::Linear({b.x, b.y}, top, {b.x, b.y + b.h}, bottom));
}

void DrawChest(Raster& r) {
  const Shape body = Shape::RoundedRect({14, 56, 100, 58}, 10);
  const Shape lid = Shape::RoundedRect({10, 26, 108, 38}, 16);
  // One shadow for the union, laid down before both parts, keeps the lid from casting its own onto
  // the body.
  r.Shadow(body.Union(lid), {0, 4}, 5, kShadow);
  Outlined(r, body, Color::Rgb(110, 55, 20), Color::Rgb(215, 130, 60), Color::Rgb(160, 80, 30));
  Outlined(r, lid, Color::Rgb(110, 55, 20), Color::Rgb(235, 160, 80), Color::Rgb(185, 100, 40));
  // Each strap is 12 wide around x and runs from y 28 to 112, across lid and body, so it has to
  // come after both are filled.
  for (float x : {34.f, 86.f}) r.Fill(Shape::RoundedRect({x - 6, 28, 12, 84}, 3), Paint::Solid(Color::Rgb(250, 205, 70)));
  const Shape lock = Shape::RoundedRect({52, 54, 24, 28}, 6);
  Outlined(r, lock, Color::Rgb(150, 100, 10), Color::Rgb(255, 235, 120), Color::Rgb(235, 175, 40), 3);
  r.Fill(Shape::Circle({64, 66}, 4), Paint::Solid(Color::Rgb(110, 60, 10)));
}

void DrawHome(Raster& r) {
  const Shape house = Shape::Polygon({{64, 14}, {116, 60}, {102, 60}, {102, 112}, {26, 112}, {26, 60}, {12, 60}});
  r.Shadow(house, {0, 4}, 5, kShadow);
  r.Fill(house, Paint::Solid(Color::Rgb(40, 90, 170)));
  r.Fill(house.Grown(-6), Paint::Linear({64, 14}, Color::Rgb(130, 200, 255), {64, 112}, Color::Rgb(50, 130, 230)));
  // The door ends at y 112, the house's own base, and repeats the outline colour, so the two merge
  // at the bottom.
  r.Fill(Shape::RoundedRect({52, 74, 24, 38}, 5), Paint::Solid(Color::Rgb(40, 90, 170)));
}

void DrawReplay(Raster& r) {
  // A ring open at the top right, with an arrow head.
  const Shape ring = Shape::Circle({64, 66}, 42).Border(14).Subtract(Shape::Polygon({{64, 66}, {128, 0}, {128, 50}}));
  const Shape head = Shape::Polygon({{84, 10}, {118, 40}, {76, 52}});
  // Joining ring and head first makes shadow, outline and gradient treat them as one silhouette,
  // with no outline across the joint.
  const Shape arrow = ring.Union(head);
  r.Shadow(arrow, {0, 4}, 5, kShadow);
  // Here the outline grows outwards by 4 and the arrow keeps its full size, whereas Outlined takes
  // its rim from inside the shape.
  r.Fill(arrow.Grown(4), Paint::Solid(Color::Rgb(150, 70, 10)));
  r.Fill(arrow, Paint::Linear({64, 10}, Color::Rgb(255, 215, 110), {64, 118}, Color::Rgb(245, 135, 30)));
}

void DrawSeasonStar(Raster& r) {
  const Shape badge = Shape::Circle({64, 64}, 58);
  r.Shadow(badge, {0, 4}, 5, kShadow);
  Outlined(r, badge, Color::Rgb(80, 30, 130), Color::Rgb(190, 120, 255), Color::Rgb(110, 50, 190));
  const Shape star = Shape::Star({64, 67}, 40, 18, 5, 0, 3);
  r.Fill(star.Grown(3), Paint::Solid(Color::Rgb(170, 90, 10)));
  r.Fill(star, Paint::Linear({64, 27}, Color::Rgb(255, 245, 150), {64, 105}, Color::Rgb(250, 175, 30)));
}

// Indexed by segment, in the same order as kSegmentNames in the header; reordering one without the
// other makes the names disagree with the picture.
const Color kSegmentColors[8] = {Color::Rgb(50, 70, 190),  Color::Rgb(70, 195, 90),  Color::Rgb(250, 215, 60),
                                 Color::Rgb(250, 145, 45), Color::Rgb(250, 135, 195), Color::Rgb(225, 55, 60),
                                 Color::Rgb(150, 85, 210), Color::Rgb(95, 195, 245)};

// Layered from the bottom: a brown disc, eight coloured wedges that stop 16 short of its edge so
// that the disc shows as a rim, then dividers, studs and the hub.
void DrawWheel(Raster& r) {
  const Vec2 c{256, 256};
  const float radius = 240;
  const Shape disc = Shape::Circle(c, radius);
  r.Shadow(disc, {0, 8}, 10, kShadow);
  r.Fill(disc, Paint::Solid(Color::Rgb(120, 60, 20)));
  const float pi = std::numbers::pi_v<float>;
  for (int i = 0; i < 8; ++i) {
    // Segment i spans 45 degrees centred on i * 45, clockwise from the top (y points down).
    std::vector<Vec2> pts{c};
    // Nine points make eight chords per arc, 5.625 degrees each. At radius 224 a chord strays from
    // the true circle by about 0.27 pixels, so the edge looks round.
    for (int k = 0; k <= 8; ++k) {
      // For i = 2 the angle runs from 67.5 to 112.5 degrees, centred on 90, the right-hand side of
      // the wheel.
      const float a = (static_cast<float>(i) * 45 - 22.5f + static_cast<float>(k) * 45 / 8) * pi / 180;
      // Sine goes to x and minus cosine to y because the angle starts at the top: 0 degrees gives
      // (256, 32), 90 degrees gives (480, 256).
      pts.push_back({c.x + std::sin(a) * (radius - 16), c.y - std::cos(a) * (radius - 16)});
    }
    const Shape seg = Shape::Polygon(pts);
    const Color col = kSegmentColors[i];
    // The centre is the segment's colour with 0.25 added per channel. The cap at 1 matters for
    // bright channels: red 225/255 is about 0.88 and would become 1.13.
    r.Fill(seg, Paint::Radial(c, radius, Color(std::min(1.f, col.r + 0.25f), std::min(1.f, col.g + 0.25f),
                                               std::min(1.f, col.b + 0.25f), 1), col));
  }
  // A separate loop, because a divider drawn together with its own segment would be half covered
  // by the next wedge. Line i lies on the edge between segment i and the following one: 22.5
  // degrees for i = 0, and 337.5 for i = 7, which borders segment 0.
  for (int i = 0; i < 8; ++i) {
    const float a = (static_cast<float>(i) * 45 + 22.5f) * pi / 180;
    r.Fill(Shape::Segment(c, {c.x + std::sin(a) * (radius - 16), c.y - std::cos(a) * (radius - 16)}, 5),
           Paint::Solid(Color(1, 1, 1, 0.8f)));
    // Radius 232 is the middle of the rim, which spans 224 to 240, so a stud of radius 6 stays
    // inside it.
    r.Fill(Shape::Circle({c.x + std::sin(a) * (radius - 8), c.y - std::cos(a) * (radius - 8)}, 6),
           Paint::Solid(Color::Rgb(255, 235, 140)));
  }
  // The hub comes last to cover the centre, where the dividers meet.
  const Shape hub = Shape::Circle(c, 34);
  Outlined(r, hub, Color::Rgb(150, 100, 10), Color::Rgb(255, 240, 140), Color::Rgb(230, 165, 40), 6);
}

void DrawWheelPointer(Raster& r) {
  // The triangle is grown before anything is drawn, so shadow and outline both follow the enlarged
  // shape.
  const Shape pointer = Shape::Polygon({{14, 14}, {114, 14}, {64, 118}}).Grown(4);
  r.Shadow(pointer, {0, 4}, 5, kShadow);
  Outlined(r, pointer, Color::Rgb(140, 20, 30), Color::Rgb(255, 120, 110), Color::Rgb(215, 40, 50));
}

void DrawLock(Raster& r) {
  // The subtracted rectangle starts at the circle's centre line, y 50, and leaves only the upper
  // arch. The body's top edge is also at y 50, so the arch ends where the body begins.
  const Shape shackle = Shape::Circle({64, 50}, 28).Border(10).Subtract(Shape::RoundedRect({20, 50, 88, 70}, 0));
  const Shape body = Shape::RoundedRect({26, 50, 76, 62}, 12);
  r.Shadow(body.Union(shackle), {0, 4}, 5, kShadow);
  r.Fill(shackle, Paint::Solid(Color::Rgb(120, 120, 140)));
  Outlined(r, body, Color::Rgb(120, 80, 10), Color::Rgb(255, 220, 100), Color::Rgb(220, 150, 30));
  r.Fill(Shape::Circle({64, 76}, 8).Union(Shape::RoundedRect({60, 78, 8, 18}, 3)), Paint::Solid(Color::Rgb(110, 60, 10)));
}

void DrawPlus(Raster& r) {
  const Shape badge = Shape::Circle({64, 64}, 54);
  r.Shadow(badge, {0, 4}, 5, kShadow);
  Outlined(r, badge, Color::Rgb(20, 110, 40), Color::Rgb(150, 240, 120), Color::Rgb(40, 170, 60), 4);
  r.Fill(Shape::Segment({64, 36}, {64, 92}, 16).Union(Shape::Segment({36, 64}, {92, 64}, 16)),
         Paint::Solid(Color::White()));
}

void DrawEdit(Raster& r) {
  const Shape badge = Shape::Circle({64, 64}, 54);
  r.Shadow(badge, {0, 4}, 5, kShadow);
  Outlined(r, badge, Color::Rgb(150, 80, 10), Color::Rgb(255, 210, 110), Color::Rgb(240, 140, 30), 4);
  // A thick diagonal stroke forms the pencil's shaft, and the triangle below continues it to the
  // point at (30, 98).
  r.Fill(Shape::Segment({42, 86}, {84, 44}, 16), Paint::Solid(Color::White()));
  r.Fill(Shape::Polygon({{30, 98}, {36, 78}, {50, 92}}), Paint::Solid(Color::White()));
}

void DrawCup(Raster& r) {
  const Shape cup = Shape::RoundedRect({30, 18, 68, 56}, 20).Union(Shape::RoundedRect({56, 70, 16, 22}, 3))
                        .Union(Shape::RoundedRect({38, 92, 52, 18}, 6));
  const Shape handles = Shape::Circle({30, 44}, 18).Border(7).Union(Shape::Circle({98, 44}, 18).Border(7));
  r.Shadow(cup.Union(handles), {0, 4}, 5, kShadow);
  // The handles are rings centred on the bowl's side edges, x 30 and 98. Filling them before the
  // cup hides their inner halves.
  r.Fill(handles, Paint::Solid(Color::Rgb(220, 150, 30)));
  Outlined(r, cup, Color::Rgb(150, 90, 10), Color::Rgb(255, 235, 120), Color::Rgb(235, 165, 35), 4);
}

// The game's button in grey: an item that cannot be taken yet.
void DrawGreyButton(Raster& r) {
  const Shape face = Shape::RoundedRect({8, 6, 224, 88}, 40);
  // The same shape 8 lower, filled before the face, stays visible as a strip along the bottom and
  // gives the button its thickness.
  const Shape depth = face.Moved({0, 8});
  r.Shadow(depth, {0, 3}, 5, kShadow);
  r.Fill(depth, Paint::Solid(Color::Rgb(95, 95, 110)));
  r.Fill(face, Paint::Solid(Color::Rgb(100, 100, 115)));
  r.Fill(face.Grown(-3), Paint::Linear({0, 8}, Color::Rgb(210, 210, 222), {0, 92}, Color::Rgb(150, 150, 165)));
}

// A medal on its ribbon.
void DrawMedal(Raster& r) {
  // The two bands mirror each other about x = 64 and cross; the second lies on top. Both end at y
  // 60, and the disc, whose top is at 44, is drawn later and covers those ends.
  r.Fill(Shape::Polygon({{34, 4}, {58, 4}, {76, 60}, {52, 60}}), Paint::Solid(Color::Rgb(60, 120, 230)));
  r.Fill(Shape::Polygon({{94, 4}, {70, 4}, {52, 60}, {76, 60}}), Paint::Solid(Color::Rgb(220, 60, 70)));
  const Shape disc = Shape::Circle({64, 82}, 38);
  r.Shadow(disc, {0, 4}, 5, kShadow);
  Outlined(r, disc, Color::Rgb(150, 90, 10), Color::Rgb(255, 235, 120), Color::Rgb(235, 160, 30), 5);
  r.Fill(Shape::Star({64, 84}, 22, 10, 5, 0, 2), Paint::Solid(Color::Rgb(200, 120, 20)));
}

void DrawSelection(Raster& r) {
  // Only a ring is filled, so whatever is shown beneath stays visible through the middle. Its
  // radius of 60 equals that of the avatars' background.
  r.Fill(Shape::Circle({64, 64}, 60).Border(8), Paint::Solid(Color::Rgb(255, 215, 60)));
}

// An animal or a king's face on a round background, by index.
void DrawAvatar(Raster& r, int index) {
  // The index is used here unchecked and must be 0 to 5. A further avatar needs a colour here, a
  // case below and a higher kAvatarCount.
  const Color backs[6] = {Color::Rgb(140, 210, 255), Color::Rgb(255, 200, 150), Color::Rgb(170, 235, 160),
                          Color::Rgb(120, 170, 240), Color::Rgb(250, 215, 140), Color::Rgb(190, 240, 210)};
  const Shape back = Shape::Circle({64, 64}, 60);
  r.Fill(back, Paint::Linear({64, 4}, backs[index], {64, 124}, Color::Rgb(90, 80, 150)));
  const Color eye = Color::Rgb(40, 30, 50);
  // Draws a pair of eyes at 64 - dx and 64 + dx, so y 62 with dx 14 puts them at x 50 and 78. Both
  // pupils shift right and down by 1, which makes them look the same way.
  auto eyes = [&](float y, float dx) {
    for (float x : {64 - dx, 64 + dx}) {
      r.Fill(Shape::Circle({x, y}, 8), Paint::Solid(Color::White()));
      r.Fill(Shape::Circle({x + 1, y + 1}, 4), Paint::Solid(eye));
    }
  };
  switch (index) {
    case 0: {  // bird
      Outlined(r, Shape::Circle({64, 70}, 40), Color::Rgb(200, 140, 20), Color::Rgb(255, 235, 110), Color::Rgb(245, 190, 40));
      r.Fill(Shape::Polygon({{52, 76}, {76, 76}, {64, 94}}), Paint::Solid(Color::Rgb(245, 120, 30)));
      r.Fill(Shape::Polygon({{58, 32}, {64, 14}, {70, 32}}), Paint::Solid(Color::Rgb(245, 120, 30)));
      eyes(62, 14);
      break;
    }
    case 1: {  // cat
      // The sign s mirrors one set of offsets about x = 64. The ears come before the head so that
      // its outline covers their base.
      for (float s : {-1.f, 1.f})
        r.Fill(Shape::Polygon({{64 + s * 38, 52}, {64 + s * 34, 14}, {64 + s * 10, 36}}), Paint::Solid(Color::Rgb(200, 110, 40)));
      Outlined(r, Shape::Ellipse({64, 72}, {42, 36}), Color::Rgb(180, 90, 30), Color::Rgb(255, 180, 100), Color::Rgb(235, 130, 50));
      eyes(66, 16);
      r.Fill(Shape::Polygon({{58, 80}, {70, 80}, {64, 87}}), Paint::Solid(Color::Rgb(230, 90, 120)));
      // Two whiskers per side start at y 86; the doubled offsets end them at y 80 and 94.
      for (float s : {-1.f, 1.f})
        for (float dy : {-3.f, 4.f}) r.Fill(Shape::Segment({64 + s * 16, 86}, {64 + s * 40, 86 + dy * 2}, 2), Paint::Solid(eye));
      break;
    }
    case 2: {  // dragon
      for (float s : {-1.f, 1.f})
        r.Fill(Shape::Polygon({{64 + s * 22, 40}, {64 + s * 36, 10}, {64 + s * 34, 44}}), Paint::Solid(Color::Rgb(250, 230, 160)));
      Outlined(r, Shape::Ellipse({64, 72}, {40, 38}), Color::Rgb(30, 120, 50), Color::Rgb(140, 230, 110), Color::Rgb(50, 170, 70));
      r.Fill(Shape::Ellipse({64, 88}, {22, 14}), Paint::Solid(Color::Rgb(170, 240, 150)));
      for (float x : {57.f, 71.f}) r.Fill(Shape::Circle({x, 86}, 3), Paint::Solid(eye));
      eyes(62, 15);
      break;
    }
    case 3: {  // fish
      // The tail starts at x 88, inside the body's right edge at 96, and the body drawn after it
      // hides the overlap.
      r.Fill(Shape::Polygon({{88, 64}, {118, 40}, {118, 88}}), Paint::Solid(Color::Rgb(240, 120, 40)));
      Outlined(r, Shape::Ellipse({56, 64}, {40, 30}), Color::Rgb(200, 80, 20), Color::Rgb(255, 190, 90), Color::Rgb(245, 130, 40));
      // Seen from the side, the fish has a single eye, so it does not use the shared helper. The
      // pupil sits 2 to the left, away from the tail.
      r.Fill(Shape::Circle({40, 58}, 9), Paint::Solid(Color::White()));
      r.Fill(Shape::Circle({38, 58}, 4), Paint::Solid(eye));
      r.Fill(Shape::Segment({66, 44}, {66, 84}, 4), Paint::Solid(Color(1, 1, 1, 0.5f)));
      break;
    }
    case 4: {  // king
      Outlined(r, Shape::Circle({64, 76}, 36), Color::Rgb(190, 120, 80), Color::Rgb(255, 220, 180), Color::Rgb(240, 180, 140));
      // The crown's base at y 48 lies below the top of the head at y 40, so it must follow the
      // head to sit on it.
      const Shape crown = Shape::Polygon({{30, 48}, {30, 16}, {46, 32}, {64, 10}, {82, 32}, {98, 16}, {98, 48}});
      Outlined(r, crown, Color::Rgb(160, 100, 10), Color::Rgb(255, 240, 120), Color::Rgb(240, 180, 40), 4);
      r.Fill(Shape::Circle({64, 36}, 5), Paint::Solid(Color::Rgb(220, 40, 60)));
      eyes(74, 13);
      r.Fill(Shape::Ellipse({64, 96}, {12, 5}), Paint::Solid(Color::Rgb(190, 90, 80)));
      break;
    }
    // Index 5 lands here, the one value in range without a case of its own.
    default: {  // lizard
      Outlined(r, Shape::Ellipse({64, 76}, {44, 32}), Color::Rgb(20, 110, 110), Color::Rgb(120, 225, 200), Color::Rgb(40, 165, 150));
      for (float x : {44.f, 84.f}) {
        r.Fill(Shape::Circle({x, 48}, 14), Paint::Solid(Color::Rgb(40, 165, 150)));
        r.Fill(Shape::Circle({x, 48}, 9), Paint::Solid(Color::White()));
        r.Fill(Shape::Circle({x, 49}, 4), Paint::Solid(eye));
      }
      r.Fill(Shape::Segment({46, 90}, {82, 90}, 4), Paint::Solid(Color::Rgb(20, 90, 90)));
      break;
    }
  }
}

void DrawFrame(Raster& r, int index) {
  // Each row holds the top and bottom colour of one frame, in the order the header lists them. The
  // index is not checked here and must be 0 to 5.
  const Color colours[6][2] = {{Color::Rgb(255, 255, 255), Color::Rgb(190, 190, 210)},
                               {Color::Rgb(200, 140, 255), Color::Rgb(120, 60, 200)},
                               {Color::Rgb(255, 130, 120), Color::Rgb(200, 40, 50)},
                               {Color::Rgb(130, 200, 255), Color::Rgb(40, 110, 220)},
                               {Color::Rgb(255, 235, 120), Color::Rgb(235, 165, 30)},
                               {Color::Rgb(150, 240, 130), Color::Rgb(40, 165, 60)}};
  const Shape ring = Shape::Circle({64, 64}, 63).Border(11);
  r.Fill(ring, Paint::Linear({64, 0}, colours[index][0], {64, 128}, colours[index][1]));
  // A thin translucent line on the ring's outer edge, drawn over the gradient so that the frame's
  // colour is darkened and not replaced.
  r.Fill(Shape::Circle({64, 64}, 63).Border(2), Paint::Solid(Color(0, 0, 0, 0.35f)));
}

}  // namespace

void Register() {
  // The chest stands for the whole set: once its name is known, all the registrations below are
  // skipped, so repeated calls are cheap.
  if (eng::Art::Has(kChest)) return;
  eng::Art::Register(kChest, 128, 128, 100, DrawChest);
  eng::Art::Register(kHome, 128, 128, 100, DrawHome);
  eng::Art::Register(kReplay, 128, 128, 100, DrawReplay);
  eng::Art::Register(kSeasonStar, 128, 128, 100, DrawSeasonStar);
  eng::Art::Register(kWheel, 512, 512, 100, DrawWheel);
  eng::Art::Register(kWheelPointer, 128, 128, 100, DrawWheelPointer);
  eng::Art::Register(kLock, 128, 128, 100, DrawLock);
  eng::Art::Register(kPlus, 128, 128, 100, DrawPlus);
  eng::Art::Register(kEdit, 128, 128, 100, DrawEdit);
  eng::Art::Register(kCup, 128, 128, 100, DrawCup);
  eng::Art::Register(kSelection, 128, 128, 100, DrawSelection);
  eng::Art::Register(kMedal, 128, 128, 100, DrawMedal);
  eng::Art::Register(kGreyButton, 240, 110, 100, DrawGreyButton, {0.5f, 0.5f}, {48, 48, 48, 48});
  eng::Art::Register("Meta/NoAvatar", 128, 128, 100, [](Raster& r) {
    r.Fill(Shape::Circle({64, 64}, 60), Paint::Linear({64, 4}, Color::Rgb(210, 200, 235), {64, 124}, Color::Rgb(140, 125, 190)));
    // The shoulders' ellipse reaches y 138, past the circle's bottom at 124, so the figure is cut
    // to the circle.
    r.Fill(Shape::Circle({64, 50}, 22).Union(Shape::Ellipse({64, 108}, {38, 30})).Intersect(Shape::Circle({64, 64}, 60)),
           Paint::Solid(Color(1, 1, 1, 0.85f)));
  });
  // The index is captured by value because the drawing can run after the loop variable is gone.
  // The name must be built exactly as in AvatarSprite.
  for (int i = 0; i < kAvatarCount; ++i)
    eng::Art::Register("Meta/Avatar" + std::to_string(i), 128, 128, 100, [i](Raster& r) { DrawAvatar(r, i); });
  for (int i = 0; i < kFrameCount; ++i)
    eng::Art::Register("Meta/Frame" + std::to_string(i), 128, 128, 100, [i](Raster& r) { DrawFrame(r, i); });
}

// Registers first, so a returned name already has its drawing. Index 2 gives "Meta/Avatar2"; -1 or
// 6 gives "Meta/NoAvatar".
std::string AvatarSprite(int index) {
  Register();
  return index >= 0 && index < kAvatarCount ? "Meta/Avatar" + std::to_string(index) : "Meta/NoAvatar";
}

std::string FrameSprite(int index) {
  Register();
  return index >= 0 && index < kFrameCount ? "Meta/Frame" + std::to_string(index) : "";
}

}  // namespace meta_art
