/*
 * Turns distance functions into pixels. Shape factories and operators wrap functions in new
 * functions and carry along a bounding box, which limits the pixels Fill visits, so a box must
 * cover the whole inside of its shape. Stroke and Shadow are reduced to Fill, and both Fill and
 * Text end in Blend, which composes onto a premultiplied float canvas, later drawing over earlier.
 * Finish divides the alpha out again and rounds to bytes.
 */
#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Fonts.h"

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979f;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Box BoundsOf(const std::vector<Vec2>& pts) {
  if (pts.empty()) return {};
  float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
  for (Vec2 p : pts) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Signed distance to a polygon; the sign comes from crossing parity, so winding does not matter.
float PolygonDistance(const std::vector<Vec2>& v, Vec2 p) {
  // Needs at least one point; Shape::Polygon lets through no fewer than three.
  const size_t n = v.size();
  float d = Dot(p - v[0], p - v[0]);
  float s = 1;
  // j trails i by one and starts at the last point, so the closing edge is covered too.
  for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    const Vec2 e = v[j] - v[i];
    const Vec2 w = p - v[i];
    const float ee = Dot(e, e);
    // Duplicate neighbouring points make an edge of length zero; t = 0 then measures to the point
    // itself instead of dividing by zero.
    const float t = ee > 0 ? std::clamp(Dot(w, e) / ee, 0.f, 1.f) : 0.f;
    const Vec2 b = w - e * t;
    d = std::min(d, Dot(b, b));
    // The sign flips for each edge that a horizontal ray from p crosses. One end is compared with
    // >= and the other with <, so a corner exactly at p's height is not counted for both of its
    // edges.
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

std::vector<Vec2> RegularPoints(Vec2 c, float r, int sides, float rotationDegrees) {
  std::vector<Vec2> pts;
  for (int i = 0; i < sides; ++i) {
    // Angle 0 points up (towards smaller y); rotation turns clockwise on screen.
    const float a = (rotationDegrees + 360.f * static_cast<float>(i) / static_cast<float>(sides)) * kPi / 180.f;
    pts.push_back({c.x + r * std::sin(a), c.y - r * std::cos(a)});
  }
  return pts;
}
}  // namespace

Color Bitmap::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return Color::Rgb(p[0], p[1], p[2], p[3]);
}

Box Box::Union(const Box& o) const {
  const float x0 = std::min(x, o.x), y0 = std::min(y, o.y);
  const float x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// ---------------------------------------------------------------- shapes

Shape Shape::Circle(Vec2 c, float r) {
  return Shape([c, r](Vec2 p) { return (p - c).Length() - r; }, {c.x - r, c.y - r, 2 * r, 2 * r});
}

Shape Shape::Ellipse(Vec2 c, Vec2 radii) {
  const float m = std::min(radii.x, radii.y);
  return Shape(
      [c, radii, m](Vec2 p) {
        // Space is squeezed until the ellipse is a unit circle, then scaled back by the smaller
        // radius. The outline is exact, but distances away from it are estimates: with radii 20
        // and 10, a point 22 along the x axis gives 1, not 2.
        const Vec2 q{(p.x - c.x) / radii.x, (p.y - c.y) / radii.y};
        return (q.Length() - 1) * m;
      },
      {c.x - radii.x, c.y - radii.y, 2 * radii.x, 2 * radii.y});
}

Shape Shape::RoundedRect(Box b, float radius) {
  // A 40 by 10 box with radius 20 gets radius 5 and becomes a capsule. The limit also keeps the
  // half sizes below from turning negative.
  radius = std::clamp(radius, 0.f, std::min(b.w, b.h) / 2);
  const Vec2 c{b.x + b.w / 2, b.y + b.h / 2};
  const Vec2 half{b.w / 2 - radius, b.h / 2 - radius};
  return Shape(
      [c, half, radius](Vec2 p) {
        const float qx = std::fabs(p.x - c.x) - half.x, qy = std::fabs(p.y - c.y) - half.y;
        const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
        // The root measures points outside the inner box, the min term those inside it; one of the
        // two is always zero.
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
      },
      b);
}

Shape Shape::Polygon(std::vector<Vec2> pts) {
  // Too few points give a distance so large that no pixel is covered.
  if (pts.size() < 3) return Shape([](Vec2) { return 1e9f; }, {});
  // The box must be taken before the next line moves the points away.
  const Box b = BoundsOf(pts);
  return Shape([pts = std::move(pts)](Vec2 p) { return PolygonDistance(pts, p); }, b);
}

Shape Shape::RegularPolygon(Vec2 c, float r, int sides, float rot, float rounding) {
  sides = std::max(sides, 3);
  // Shrink the corners inwards, then grow the rounded outline back to the full size.
  const float inner = std::max(r - rounding / std::cos(kPi / static_cast<float>(sides)), 0.f);
  // Dividing by the cosine keeps the flat sides in place. A square of radius 10 with rounding 1
  // has an inner radius of 8.59 and sides 6.07 from the centre; growing by 1 gives 7.07, the same
  // as without rounding.
  Shape s = Polygon(RegularPoints(c, inner, sides, rot));
  return rounding > 0 ? s.Grown(rounding) : s;
}

Shape Shape::Star(Vec2 c, float outer, float inner, int points, float rot, float rounding) {
  points = std::max(points, 3);
  const float shrink = rounding * 1.6f;
  std::vector<Vec2> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Even indices are tips and odd ones valleys: five points give ten corners, 36 degrees apart.
    // Both are pulled in to make room for the growth by `rounding` below.
    const float r = (i % 2 == 0 ? outer - shrink : inner - rounding * 0.5f);
    const float a = (rot + 180.f * static_cast<float>(i) / static_cast<float>(points)) * kPi / 180.f;
    pts.push_back({c.x + r * std::sin(a), c.y - r * std::cos(a)});
  }
  Shape s = Polygon(std::move(pts));
  return rounding > 0 ? s.Grown(rounding) : s;
}

Shape Shape::Segment(Vec2 a, Vec2 b, float width) {
  const float r = width / 2;
  Box box = BoundsOf({a, b}).Grown(r);
  return Shape(
      [a, b, r](Vec2 p) {
        const Vec2 e = b - a, w = p - a;
        const float ee = Dot(e, e);
        // When both ends coincide the segment becomes a disc of radius r.
        const float t = ee > 0 ? std::clamp(Dot(w, e) / ee, 0.f, 1.f) : 0.f;
        return (w - e * t).Length() - r;
      },
      box);
}

Shape Shape::Grown(float d) const {
  Fn f = sdf_;
  // Shrinking keeps the old box, which is larger than needed but still covers the shape.
  return Shape([f, d](Vec2 p) { return f(p) - d; }, bounds_.Grown(std::max(d, 0.f)));
}

Shape Shape::Moved(Vec2 d) const {
  Fn f = sdf_;
  // Sampling the old shape at p - d is what moves it by +d.
  return Shape([f, d](Vec2 p) { return f(p - d); }, {bounds_.x + d.x, bounds_.y + d.y, bounds_.w, bounds_.h});
}

Shape Shape::ScaledAbout(Vec2 c, float s) const {
  Fn f = sdf_;
  const Box b{c.x + (bounds_.x - c.x) * s, c.y + (bounds_.y - c.y) * s, bounds_.w * s, bounds_.h * s};
  // The result is multiplied by s to stay a distance in pixels; otherwise anti-aliased edges and
  // strokes would change width with the scale. The scale must be positive, as it divides the
  // point.
  return Shape([f, c, s](Vec2 p) { return f(c + (p - c) / s) * s; }, b);
}

Shape Shape::Union(const Shape& o) const {
  Fn a = sdf_, b = o.sdf_;
  return Shape([a, b](Vec2 p) { return std::min(a(p), b(p)); }, bounds_.Union(o.bounds_));
}

Shape Shape::Intersect(const Shape& o) const {
  Fn a = sdf_, b = o.sdf_;
  // What is common to both shapes lies inside this one, so its own box is enough.
  return Shape([a, b](Vec2 p) { return std::max(a(p), b(p)); }, bounds_);
}

Shape Shape::Subtract(const Shape& o) const {
  Fn a = sdf_, b = o.sdf_;
  return Shape([a, b](Vec2 p) { return std::max(a(p), -b(p)); }, bounds_);
}

Shape Shape::Border(float width) const {
  Fn a = sdf_;
  // Negative only between the outline and `width` inside it. With width 3, a depth of 1 gives -1
  // (in the ring) and a depth of 5 gives 2 (in the hole).
  return Shape([a, width](Vec2 p) { return std::max(a(p), -a(p) - width); }, bounds_);
}

// ---------------------------------------------------------------- paints

Paint Paint::Solid(Color c) {
  return Paint([c](Vec2) { return c; });
}

Paint Paint::Linear(Vec2 a, Color ca, Vec2 b, Color cb) {
  const Vec2 e = b - a;
  // When both ends coincide the limit avoids a division by zero, and the paint is ca everywhere.
  const float ee = std::max(Dot(e, e), 1e-6f);
  return Paint([a, e, ee, ca, cb](Vec2 p) { return Lerp(ca, cb, Clamp01(Dot(p - a, e) / ee)); });
}

Paint Paint::Radial(Vec2 c, float r, Color inner, Color outer) {
  return Paint([c, r, inner, outer](Vec2 p) { return Lerp(inner, outer, Clamp01((p - c).Length() / r)); });
}

// ---------------------------------------------------------------- raster

Raster::Raster(int width, int height, float scale)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), scale_(scale > 0 ? scale : 1) {
  // The small deduction keeps a product like 30.00001 from being rounded up to an extra column.
  pw_ = std::max(1, static_cast<int>(std::ceil(static_cast<float>(width_) * scale_ - 1e-3f)));
  ph_ = std::max(1, static_cast<int>(std::ceil(static_cast<float>(height_) * scale_ - 1e-3f)));
  px_.assign(static_cast<size_t>(pw_) * ph_ * 4, 0.f);
}

// Does no bounds check: callers must pass a position inside the canvas, as Fill does by clamping
// its ranges and Text by testing each pixel. Half-transparent red over an empty pixel stores red
// 0.5 and alpha 0.5, which Finish turns back into full red at half alpha.
void Raster::Blend(int x, int y, Color c, float coverage) {
  const float a = c.a * coverage;
  if (a <= 0) return;
  float* d = &px_[(static_cast<size_t>(y) * pw_ + x) * 4];
  const float k = 1 - a;
  d[0] = c.r * a + d[0] * k;
  d[1] = c.g * a + d[1] * k;
  d[2] = c.b * a + d[2] * k;
  d[3] = a + d[3] * k;
}

void Raster::Fill(const Shape& shape, const Paint& paint, float softness) {
  // Edge width in device pixels: one pixel of anti-aliasing, or the requested softness.
  const float edge = std::max(1.f, softness * scale_);
  // The soft edge reaches beyond the outline, so without this margin a shadow would be cut off
  // along its box.
  const Box b = shape.bounds().Grown(softness + 1);
  const int x0 = std::max(0, static_cast<int>(std::floor(b.x * scale_)));
  const int y0 = std::max(0, static_cast<int>(std::floor(b.y * scale_)));
  const int x1 = std::min(pw_, static_cast<int>(std::ceil((b.x + b.w) * scale_)));
  const int y1 = std::min(ph_, static_cast<int>(std::ceil((b.y + b.h) * scale_)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Sampled at the pixel's centre and converted back to logical coordinates, in which shapes
      // and paints are defined.
      const Vec2 p{(static_cast<float>(x) + 0.5f) / scale_, (static_cast<float>(y) + 0.5f) / scale_};
      const float d = shape(p) * scale_;
      // Coverage is one half on the outline. With an edge of 4 pixels it is 1 at 2 pixels inside,
      // 0.25 at 1 pixel outside and 0 at 2 pixels outside.
      float cov = Clamp01(0.5f - d / edge);
      if (cov <= 0) continue;
      // Eases both ends of a soft edge: 0.25 becomes about 0.16, while 0, 0.5 and 1 stay as they
      // are.
      if (softness > 0) cov = cov * cov * (3 - 2 * cov);
      Blend(x, y, paint.At(p), cov);
    }
}

void Raster::Stroke(const Shape& shape, float width, const Paint& paint) {
  const float half = width / 2;
  // The stroke is centred on the outline: a width of 4 covers 2 pixels on either side, so the box
  // grows by half the width.
  const Shape ring([shape, half](Vec2 p) { return std::fabs(shape(p)) - half; }, shape.bounds().Grown(half));
  Fill(ring, paint);
}

void Raster::Shadow(const Shape& shape, Vec2 offset, float blur, Color color) {
  // Draws the moved shape itself, so it has to come before the shape that casts it.
  Fill(shape.Moved(offset), Paint::Solid(color), blur);
}

void Raster::Text(std::string_view utf8, Vec2 centre, float size, Color color, bool bold) {
  // The font is fetched at the device size, so glyphs are copied pixel for pixel rather than
  // scaled.
  const Font* font = Fonts::Get(static_cast<int>(std::lround(size * scale_)), bold);
  if (!font) return;
  const Bitmap glyphs = font->Render(utf8);
  if (glyphs.empty()) return;
  const int ox = static_cast<int>(std::lround(centre.x * scale_ - glyphs.width / 2.f));
  const int oy = static_cast<int>(std::lround(centre.y * scale_ - glyphs.height / 2.f));
  for (int y = 0; y < glyphs.height; ++y)
    for (int x = 0; x < glyphs.width; ++x) {
      const int tx = ox + x, ty = oy + y;
      if (tx < 0 || ty < 0 || tx >= pw_ || ty >= ph_) continue;
      // Only the glyphs' alpha is used; the colour comes from the caller.
      const float cov = glyphs.rgba[(static_cast<size_t>(y) * glyphs.width + x) * 4 + 3] / 255.f;
      Blend(tx, ty, color, cov);
    }
}

Bitmap Raster::Finish() const {
  Bitmap out;
  out.width = pw_;
  out.height = ph_;
  out.rgba.resize(static_cast<size_t>(pw_) * ph_ * 4);
  for (size_t i = 0; i < static_cast<size_t>(pw_) * ph_; ++i) {
    const float* s = &px_[i * 4];
    const float a = s[3];
    uint8_t* d = &out.rgba[i * 4];
    // Nearly transparent pixels become all zero, which also avoids dividing by a zero alpha.
    if (a <= 1e-5f) {
      d[0] = d[1] = d[2] = d[3] = 0;
      continue;
    }
    for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>(std::lround(Clamp01(s[k] / a) * 255.f));
    d[3] = static_cast<uint8_t>(std::lround(Clamp01(a) * 255.f));
  }
  return out;
}

}  // namespace eng
