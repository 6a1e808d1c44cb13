/*
 * Provides the float arithmetic for placement and colour, inline so that any source can include
 * it. Vectors and colours are plain values compared exactly, without tolerance. Affine builds a
 * matrix from position, angle and scale, chains matrices from parent to child, and can be inverted
 * and taken apart again to recover local values.
 */
#pragma once
// Small value types shared by the whole engine: vectors, colours, rectangles and the 2D affine
// transform used for parent chains.

#include <algorithm>
#include <cmath>

namespace eng {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit on purpose of use: a Vec2 can be passed wherever a Vec3 is expected, with z = 0.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vec3 One() { return {1, 1, 1}; }
  static constexpr Vec3 Zero() { return {0, 0, 0}; }
};

inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
// t is not clamped, so values outside 0 to 1 extrapolate: Lerp(2, 6, 1.5) is 8. Wrap t in Clamp01
// where that is unwanted.
inline constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline constexpr float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  // Replaces the alpha rather than multiplying it.
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Maps 0..255 to 0..1, so 51 becomes 0.2. Values outside that range are not clamped.
  static constexpr Color Rgb(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
};

inline constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Axis-aligned rectangle: position of the lower-left corner and size (y grows upwards).
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  // All four edges count as inside, so a point on the border shared by two adjoining rectangles is
  // in both.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
  constexpr bool operator==(const Rect&) const = default;
};

// 2D affine transform in column form: p' = (a*x + c*y + tx, b*x + d*y + ty); z is carried as an offset.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;

  // Scales first, then rotates counter-clockwise (y up), then translates. With t = (5, 0), 90
  // degrees and s = (2, 1), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2). s.z is not
  // used, as the matrix has no z scale.
  static Affine Trs(Vec3 t, float degrees, Vec3 s) {
    // Most objects are not rotated: skip the trigonometry (cos 0 and sin 0 are exact anyway).
    float cs = 1, sn = 0;
    if (degrees != 0) {
      const float rad = degrees * 3.14159265358979f / 180.f;
      cs = std::cos(rad);
      sn = std::sin(rad);
    }
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y, t.z};
  }
  // The right operand applies first, so a world matrix is parent * local. The order cannot be
  // swapped; only tz simply adds up.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, tz + o.tz};
  }
  Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
  // For directions and sizes: rotates and scales but leaves out the translation.
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine Inverse() const {
    const float det = a * d - b * c;
    // A matrix that flattens the plane, such as one with a zero scale, has no inverse; the
    // identity is returned instead of dividing by almost zero.
    if (std::fabs(det) < 1e-12f) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone after the linear part: for scale 2 and tx = 10, ia is 0.5 and the
    // new tx is -5, so 16 maps back to 8 - 5 = 3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz};
  }
  // Length of the x column, so never negative. Mirroring shows only in the sign of a * d - b * c,
  // which callers must check themselves.
  float ScaleX() const { return std::sqrt(a * a + b * b); }
  float ScaleY() const { return std::sqrt(c * c + d * d); }
  // Angle of the x column, from -180 to 180: a matrix built with 270 degrees reads back as about
  // -90.
  float RotationDegrees() const { return std::atan2(b, a) * 180.f / 3.14159265358979f; }
};

}  // namespace eng
