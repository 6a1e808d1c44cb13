/*
 * Cuts convex polygons to a rectangle, one side at a time, and keeps each clip area in a registry
 * while it lives. ClipPolygon sends the corners through four ClipEdge steps, and Lerp makes the
 * new corner wherever an edge crosses a side.
 */
#include "engine/render/ClipArea.h"

#include <array>

namespace eng {

ClipArea::ClipArea() { Registry<ClipArea>::Add(this, slot_); }
ClipArea::~ClipArea() { Registry<ClipArea>::Remove(this, slot_); }

namespace {

Painter::Vertex Lerp(const Painter::Vertex& a, const Painter::Vertex& b, float t) {
  const auto mix = [t](float u, float v) { return u + (v - u) * t; };
  return {{mix(a.pos.x, b.pos.x), mix(a.pos.y, b.pos.y)},
          {mix(a.uv.x, b.uv.x), mix(a.uv.y, b.uv.y)},
          {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)}};
}

// One Sutherland-Hodgman step: keeps the side of the line where inside(v) >= 0.
template <class Inside>
int ClipEdge(const Painter::Vertex* in, int n, Painter::Vertex* out, Inside inside) {
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const Painter::Vertex& a = in[i];
    const Painter::Vertex& b = in[(i + 1) % n];
    const float da = inside(a), db = inside(b);
    if (da >= 0) out[m++] = a;
    // The signs differ here, so da - db is not zero. With da = 3 and db = -1 the new corner lies
    // at t = 0.75, three quarters of the way to b.
    if ((da >= 0) != (db >= 0)) out[m++] = Lerp(a, b, da / (da - db));
  }
  return m;
}

}  // namespace

int ClipArea::ClipPolygon(const Painter::Vertex* in, int count, Rect r, Painter::Vertex* out) {
  // Each of the four cuts adds at most one corner to a convex polygon.
  std::array<Painter::Vertex, 8> a{}, b{};
  // Corners past the fourth are ignored, which keeps the result within 8.
  int n = std::min(count, 4);
  for (int i = 0; i < n; ++i) a[static_cast<size_t>(i)] = in[i];
  // The buffers swap roles because ClipEdge reads one while writing the other; after four steps
  // the result is back in `a`.
  n = ClipEdge(a.data(), n, b.data(), [&](const Painter::Vertex& v) { return v.pos.x - r.x; });
  n = ClipEdge(b.data(), n, a.data(), [&](const Painter::Vertex& v) { return r.x + r.w - v.pos.x; });
  n = ClipEdge(a.data(), n, b.data(), [&](const Painter::Vertex& v) { return v.pos.y - r.y; });
  n = ClipEdge(b.data(), n, a.data(), [&](const Painter::Vertex& v) { return r.y + r.h - v.pos.y; });
  for (int i = 0; i < n; ++i) out[i] = a[static_cast<size_t>(i)];
  return n;
}

}  // namespace eng
