#pragma once
// A text in DejaVu Sans (or its bold face), laid out in its rectangle: wrapped at spaces to the
// rectangle's width (or on one line), aligned by `alignment`, with rich colour and bold tags. The
// font is rasterised at the canvas's pixel size, so text stays sharp at any window size.

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace eng {

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }

  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  bool wrap = true;       // false: each line as long as it is
  bool richText = true;
  float lineSpacing = 1;
  Vec2 shadowOffset{};    // canvas units; a shadow is drawn when not zero
  Color shadowColor{0, 0, 0, 0.45f};
  float outlineWidth = 0;  // canvas units; an outline of this width is drawn around the glyphs
  Color outlineColor{0, 0, 0, 0.85f};

  void Draw(Painter& painter, const UiDrawContext& ctx) const override;

 private:
  std::string text_;
  int fontSize_ = 40;
  struct Cache {
    std::string text;
    int px = 0;
    float width = -1;
    bool rich = true, bold = false;
    float spacing = 1;
    TextBlockLayout layout;
  };
  mutable Cache cache_;
};

}  // namespace eng
