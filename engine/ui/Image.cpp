/*
 * Draws a sprite or, with none set, the bare rectangle in the graphic's colour. Draw returns early
 * when nothing would show, then builds a grid of nine cells for a sliced sprite with a border, a
 * triangle fan for a partial radial fill, or one quad for everything else. Straight fills cut the
 * quad and its texture range by the same share. Positions are worked out in the rectangle's local
 * units and pass through the world matrix last.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
constexpr float kReferencePpu = 100;
constexpr float kPi = 3.14159265358979f;

// The largest rectangle of the sprite's aspect inside r, placed by the pivot.
Rect FitAspect(Rect r, Vec2 spriteSize, Vec2 pivot) {
  if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.w <= 0 || r.h <= 0) return r;
  const float sa = spriteSize.x / spriteSize.y, ra = r.w / r.h;
  Rect out = r;
  // A 200x100 sprite in a 100x100 rectangle has aspect 2 against 1, so the height becomes 50. With
  // pivot 0.5 the spare 50 is split, moving y up by 25.
  if (sa > ra) {
    out.h = r.w / sa;
    out.y = r.y + (r.h - out.h) * pivot.y;
  } else {
    out.w = r.h * sa;
    out.x = r.x + (r.w - out.w) * pivot.x;
  }
  return out;
}

// Point on the border of the [-1,1] square in the direction of `angle` (radians, from +x, ccw).
Vec2 SquarePoint(float angle) {
  const Vec2 d{std::cos(angle), std::sin(angle)};
  // Dividing by the larger component pushes a circle point out to the square: at 45 degrees
  // (0.707, 0.707) becomes (1, 1). The larger one is at least about 0.707, so this cannot divide
  // by zero.
  const float m = std::max(std::fabs(d.x), std::fabs(d.y));
  return d / m;
}
}  // namespace

void Image::SetSprite(std::string_view name) { sprite_ = Sprites::Get(name); }

void Image::SetNativeSize() {
  if (!sprite_) return;
  // A sprite 64 pixels wide at 50 pixels per unit becomes 64 * (100 / 50) = 128 canvas units wide.
  rectTransform()->SetSize(sprite_->pixelSize() * (kReferencePpu / sprite_->pixelsPerUnit()));
}

void Image::Draw(Painter& painter, const UiDrawContext& ctx) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  if (r.w <= 0 || r.h <= 0) return;
  const Color c = DrawColor(ctx);
  if (c.a <= 0) return;
  const Affine m = transform()->WorldMatrix();
  const Picture* pic = sprite_ ? &sprite_->picture() : nullptr;
  const float unitsPerPixel = sprite_ ? kReferencePpu / sprite_->pixelsPerUnit() : 1.f;
  const float density = unitsPerPixel * std::max(m.ScaleX(), m.ScaleY());
  auto toScreen = [&m](Vec2 local) { return m.Apply(Vec3(local)).xy(); };

  if (type == Type::Sliced && sprite_ && !sprite_->border().empty()) {
    const SpriteBorder& b = sprite_->border();
    const Vec2 px = sprite_->pixelSize();
    float l = b.left * unitsPerPixel, rr = b.right * unitsPerPixel;
    float bo = b.bottom * unitsPerPixel, t = b.top * unitsPerPixel;
    // Borders too wide for the rectangle shrink in proportion, or the outer columns would overlap.
    // Borders of 30 and 10 in a width of 20 give k = 0.5, so 15 and 5 with an empty middle.
    if (l + rr > r.w) {
      const float k = r.w / (l + rr);
      l *= k;
      rr *= k;
    }
    if (bo + t > r.h) {
      const float k = r.h / (bo + t);
      bo *= k;
      t *= k;
    }
    const float xs[4] = {r.x, r.x + l, r.x + r.w - rr, r.x + r.w};
    const float ys[4] = {r.y, r.y + bo, r.y + r.h - t, r.y + r.h};
    // Texture positions use the borders in sprite pixels, before any shrinking, so a tight
    // rectangle squeezes the corners instead of cropping them.
    const float us[4] = {0, b.left / px.x, 1 - b.right / px.x, 1};
    const float vs[4] = {0, b.bottom / px.y, 1 - b.top / px.y, 1};
    Painter::Vertex v[16];
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) v[j * 4 + i] = {toScreen({xs[i], ys[j]}), {us[i], vs[j]}, c};
    // Nine cells of two triangles with three corners each: 9 * 2 * 3 = 54.
    int idx[54];
    int n = 0;
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        // Lower-left vertex of the cell in rows of four: a + 1 is to its right, a + 4 above it and
        // a + 5 diagonally opposite.
        const int a = j * 4 + i;
        for (int k : {a, a + 1, a + 5, a, a + 5, a + 4}) idx[n++] = k;
      }
    painter.Triangles(pic, density, v, 16, idx, n);
    return;
  }

  if (preserveAspect && sprite_) r = FitAspect(r, sprite_->pixelSize(), rt->pivot());
  Vec2 uv0{0, 0}, uv1{1, 1};
  if (type == Type::Filled) {
    const float f = fillAmount_;
    if (f <= 0) return;
    if (fillMethod == FillMethod::Horizontal && f < 1) {
      if (fillOrigin == 1) {
        // The shift needs the full width, so it comes before the width is cut. Filling 0.25 of 200
        // from the right moves x by 150, starts the texture at 0.75 and leaves a width of 50.
        r.x += r.w * (1 - f);
        uv0.x = 1 - f;
      } else {
        uv1.x = f;
      }
      r.w *= f;
    } else if (fillMethod == FillMethod::Vertical && f < 1) {
      if (fillOrigin == 1) {
        r.y += r.h * (1 - f);
        uv0.y = 1 - f;
      } else {
        uv1.y = f;
      }
      r.h *= f;
    } else if (fillMethod == FillMethod::Radial360 && f < 1) {
      // The double remainder also wraps negative origins, so -1 counts as 3. Origins 0 to 3 start
      // at the bottom, right, top and left.
      const float start = (-90.f + 90.f * static_cast<float>(((fillOrigin % 4) + 4) % 4)) * kPi / 180.f;
      const float sweep = f * 2 * kPi * (fillClockwise ? -1.f : 1.f);
      const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
      auto vertex = [&](Vec2 q) {
        return Painter::Vertex{toScreen({centre.x + q.x * r.w / 2, centre.y + q.y * r.h / 2}),
                               {0.5f + q.x / 2, 0.5f + q.y / 2}, c};
      };
      std::vector<Painter::Vertex> v{vertex({0, 0}), vertex(SquarePoint(start))};
      // Corners of the square lie at 45 + 90k degrees; the fan bends at each one it passes.
      const float quarter = kPi / 2;
      const float dir = fillClockwise ? -1.f : 1.f;
      // Number of the nearest corner from the start in the fill direction. Clockwise from the
      // bottom, floor((-90 - 45) / 90) = -2, which is the corner at -135 degrees, the lower left.
      float k = fillClockwise ? std::floor((start - kPi / 4) / quarter) : std::ceil((start - kPi / 4) / quarter);
      for (int guard = 0; guard < 6; ++guard) {
        float corner = kPi / 4 + k * quarter;
        if ((corner - start) * dir <= 1e-4f) {
          k += dir;
          continue;
        }
        // Half a clockwise fill from the bottom sweeps 180 degrees: the corners 45 and 135 degrees
        // along are added, and the one at 225 ends the loop. A corner on the end point is left to
        // the vertex added after the loop.
        if ((corner - start) * dir >= std::fabs(sweep) - 1e-4f) break;
        v.push_back(vertex(SquarePoint(corner)));
        k += dir;
      }
      v.push_back(vertex(SquarePoint(start + sweep)));
      std::vector<int> idx;
      // Each triangle joins the centre, vertex 0, to two neighbours on the rim, so five vertices
      // give three triangles.
      for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) {
        idx.push_back(0);
        idx.push_back(i);
        idx.push_back(i + 1);
      }
      painter.Triangles(pic, density, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
      return;
    }
  }
  // Full fills arrive here too, with the rectangle and texture range uncut. Each corner is
  // transformed by itself, so a rotated image stays rotated.
  const Vec2 corners[4] = {toScreen({r.x, r.y}), toScreen({r.x + r.w, r.y}), toScreen({r.x + r.w, r.y + r.h}),
                           toScreen({r.x, r.y + r.h})};
  painter.Quad(pic, density, corners, uv0, uv1, c);
}

}  // namespace eng
