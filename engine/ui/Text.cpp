/*
 * Paints one text from a cached layout: the font size is rounded to whole screen pixels, the
 * layout is rebuilt when an input to it changes, and shadow, outline and the text itself are then
 * drawn in that order, so the text ends up on top. The layout is in font pixels while the
 * rectangle is in canvas units, and `u` converts between the two.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Text::Draw(Painter& painter, const UiDrawContext& ctx) const {
  if (text_.empty()) return;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const Rect r = rt->rect();
  const Color base = DrawColor(ctx);
  if (base.a <= 0) return;
  // Size 40 at scale 1.5 gives 60 px and `u` = 40 / 60. A tiny scale would round to 0 px, so the
  // minimum of 1 keeps the division below finite.
  const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * ctx.scaleFactor)));
  const float u = static_cast<float>(fontSize_) / static_cast<float>(px);  // canvas units per pixel
  const float maxWidth = wrap ? r.w / u : 0.f;
  // Colours, offsets and alignment are not compared, because they are applied while drawing and
  // leave the layout unchanged.
  if (cache_.px != px || cache_.width != maxWidth || cache_.text != text_ || cache_.rich != richText ||
      cache_.bold != bold || cache_.spacing != lineSpacing) {
    cache_ = {text_, px, maxWidth, richText, bold, lineSpacing,
              LayoutText(ParseRichText(text_, richText, bold), px, maxWidth, lineSpacing)};
  }
  const Affine m = transform()->WorldMatrix();
  if (shadowOffset != Vec2{}) {
    const Rect shifted{r.x + shadowOffset.x, r.y + shadowOffset.y, r.w, r.h};
    DrawTextLayout(painter, cache_.layout, px, u, shifted, alignment, m, base, shadowColor);
  }
  if (outlineWidth > 0) {
    // Eight copies around the text, so that it reads on light and dark backgrounds alike.
    constexpr float kDiagonal = 0.7071f;
    const Vec2 around[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {kDiagonal, kDiagonal}, {-kDiagonal, kDiagonal},
                            {kDiagonal, -kDiagonal}, {-kDiagonal, -kDiagonal}};
    for (const Vec2& d : around) {
      const Rect shifted{r.x + d.x * outlineWidth, r.y + d.y * outlineWidth, r.w, r.h};
      DrawTextLayout(painter, cache_.layout, px, u, shifted, alignment, m, base, outlineColor);
    }
  }
  DrawTextLayout(painter, cache_.layout, px, u, r, alignment, m, base);
}

}  // namespace eng
