#pragma once
// Drawing by code into RGBA pictures. A shape is a signed distance (negative inside, in pixels),
// so edges are anti-aliased, outlines, glows and soft shadows come from the same function, and
// one drawing serves every resolution: a raster made at scale 2 evaluates the same shapes on a
// finer grid. Coordinates are the picture's own pixels with y pointing down (image convention).

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// Straight-alpha RGBA bytes, rows from the top.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;

  bool empty() const { return width <= 0 || height <= 0; }
  Color At(int x, int y) const;
};

// Axis-aligned box in raster coordinates (top-left corner, size).
struct Box {
  float x = 0, y = 0, w = 0, h = 0;
  Box Grown(float d) const { return {x - d, y - d, w + 2 * d, h + 2 * d}; }
  Box Union(const Box& o) const;
};

class Shape {
 public:
  using Fn = std::function<float(Vec2)>;
  Shape(Fn sdf, Box bounds) : sdf_(std::move(sdf)), bounds_(bounds) {}

  static Shape Circle(Vec2 centre, float radius);
  static Shape Ellipse(Vec2 centre, Vec2 radii);
  static Shape RoundedRect(Box box, float radius);
  // Any simple polygon, either winding.
  static Shape Polygon(std::vector<Vec2> points);
  // Corners rounded by `rounding` while keeping the outer size.
  static Shape RegularPolygon(Vec2 centre, float radius, int sides, float rotationDegrees = 0,
                              float rounding = 0);
  static Shape Star(Vec2 centre, float outer, float inner, int points = 5, float rotationDegrees = 0,
                    float rounding = 0);
  // A line of the given width with round caps.
  static Shape Segment(Vec2 a, Vec2 b, float width);

  float operator()(Vec2 p) const { return sdf_(p); }
  const Box& bounds() const { return bounds_; }

  Shape Grown(float d) const;  // d > 0 grows (rounding every corner), d < 0 shrinks
  Shape Moved(Vec2 d) const;
  Shape ScaledAbout(Vec2 centre, float s) const;
  Shape Union(const Shape& o) const;
  Shape Intersect(const Shape& o) const;
  Shape Subtract(const Shape& o) const;
  // The ring between the outline and `width` inside it.
  Shape Border(float width) const;

 private:
  Fn sdf_;
  Box bounds_;
};

class Paint {
 public:
  using Fn = std::function<Color(Vec2)>;
  static Paint Solid(Color c);
  static Paint Linear(Vec2 a, Color ca, Vec2 b, Color cb);
  static Paint Radial(Vec2 centre, float radius, Color inner, Color outer);
  Color At(Vec2 p) const { return fn_(p); }

 private:
  explicit Paint(Fn f) : fn_(std::move(f)) {}
  Fn fn_;
};

class Raster {
 public:
  // A picture of width x height logical pixels, stored at `scale` times that resolution.
  Raster(int width, int height, float scale = 1);

  int width() const { return width_; }
  int height() const { return height_; }
  float scale() const { return scale_; }

  // Fills the shape. `softness` widens the edge to that many pixels (glows, shadows).
  void Fill(const Shape& shape, const Paint& paint, float softness = 0);
  void Stroke(const Shape& shape, float width, const Paint& paint);
  void Shadow(const Shape& shape, Vec2 offset, float blur, Color color);
  void Text(std::string_view utf8, Vec2 centre, float size, Color color, bool bold = true);

  Bitmap Finish() const;

 private:
  void Blend(int px, int py, Color c, float coverage);
  int width_, height_;
  float scale_;
  int pw_, ph_;
  std::vector<float> px_;  // premultiplied RGBA
};

}  // namespace eng
