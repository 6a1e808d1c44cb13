#pragma once
// Rich text and line layout for Text. Markup: <color=#RRGGBB> or <color=#RRGGBBAA> (or a few
// colour names) ... </color>, and <b> ... </b>; tags nest; anything else stays as written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

struct TextSpan {
  std::string text;
  std::optional<Color> color;  // none: the Text's own colour
  bool bold = false;
};

// Splits markup into spans of one style. Without `rich` the whole string is one span.
std::vector<TextSpan> ParseRichText(std::string_view s, bool rich, bool bold);
// "#RRGGBB", "#RRGGBBAA" or a name (white, black, red, green, blue, yellow, orange, purple, grey).
std::optional<Color> ParseColor(std::string_view s);

struct TextRunLayout {
  std::string text;
  std::optional<Color> color;
  bool bold = false;
  float x = 0;      // pixels from the start of the line
  float width = 0;  // pixels
};

struct TextLineLayout {
  std::vector<TextRunLayout> runs;
  float width = 0;
};

struct TextBlockLayout {
  std::vector<TextLineLayout> lines;
  float lineHeight = 0;  // pixels between baselines
  float height = 0;      // pixels of the whole block
};

class Painter;

// Breaks the spans into lines at spaces and newlines so that each line fits `maxWidth` pixels
// (no limit when maxWidth <= 0; a word longer than the line stays whole), at `pixelSize`.
TextBlockLayout LayoutText(const std::vector<TextSpan>& spans, int pixelSize, float maxWidth,
                           float lineSpacing = 1);

// Draws a laid-out block in the rectangle `r` of a local space mapped to the screen by `m`, at
// `unitsPerPixel` local units per font pixel. Runs without a colour take `base`; tagged runs keep
// their colour with base's alpha applied; `shadow`, when given, paints every run.
void DrawTextLayout(Painter& painter, const TextBlockLayout& layout, int pixelSize, float unitsPerPixel, Rect r,
                    TextAnchor alignment, const Affine& m, Color base, const std::optional<Color>& shadow = {});

}  // namespace eng
