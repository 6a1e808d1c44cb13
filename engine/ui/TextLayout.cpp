/*
 * Turns marked-up text into positioned runs and paints them. The markup parser cuts a string into
 * spans of one style, the layout step splits those into words, spaces and line breaks, fills lines
 * up to a width and measures each run, and the drawing step places the lines in a rectangle and
 * hands each visible run to the painter. Layout works in font pixels; only drawing knows about
 * local units, alignment and the final colour. Layout and drawing must get the same pixel size, or
 * the measured widths will not match the glyphs.
 */
#include "engine/ui/TextLayout.h"

#include <cctype>

#include "engine/render/Fonts.h"
#include "engine/render/Painter.h"

namespace eng {

namespace {
// Gives 0 to 15, or -1 for a character that is not a hex digit, which the caller tests for.
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

std::optional<Color> ParseColor(std::string_view s) {
  // One pair of matching quotes is dropped, so color="red" and color=red mean the same.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
    s = s.substr(1, s.size() - 2);
  if (!s.empty() && s[0] == '#') {
    s.remove_prefix(1);
    if (s.size() != 6 && s.size() != 8) return std::nullopt;
    // Alpha starts at 255 and six digits leave it there: "#FF8000" fills in 255, 128, 0 and keeps
    // 255.
    int v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < s.size() / 2; ++i) {
      const int hi = Hex(s[2 * i]), lo = Hex(s[2 * i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      v[i] = hi * 16 + lo;
    }
    return Color::Rgb(v[0], v[1], v[2], v[3]);
  }
  struct Named {
    const char* name;
    Color c;
  };
  static const Named names[] = {{"white", Color::White()},
                                {"black", Color::Black()},
                                {"red", Color(1, 0, 0)},
                                {"green", Color(0, 0.5f, 0)},
                                {"blue", Color(0, 0, 1)},
                                {"yellow", Color(1, 0.92f, 0.016f)},
                                {"orange", Color(1, 0.65f, 0)},
                                {"purple", Color(0.5f, 0, 0.5f)},
                                {"grey", Color(0.5f, 0.5f, 0.5f)}};
  for (const Named& n : names)
    if (s == n.name) return n.c;
  return std::nullopt;
}

std::vector<TextSpan> ParseRichText(std::string_view s, bool rich, bool bold) {
  std::vector<TextSpan> out;
  if (!rich) {
    if (!s.empty()) out.push_back({std::string(s), std::nullopt, bold});
    return out;
  }
  // Open colour tags form a stack, so a closing tag brings back the colour outside it. Bold needs
  // just a depth, and `bold` from the caller holds whatever the tags say.
  std::vector<std::optional<Color>> colors;
  int boldDepth = 0;
  std::string cur;
  auto style = [&]() -> std::pair<std::optional<Color>, bool> {
    return {colors.empty() ? std::nullopt : colors.back(), bold || boldDepth > 0};
  };
  // Stores the collected text under the style in force now, so it has to run before a tag changes
  // `colors` or `boldDepth`. Neighbours of equal style are merged: "a<b></b>b" ends as the single
  // span "ab".
  auto flush = [&] {
    if (cur.empty()) return;
    auto [c, b] = style();
    if (!out.empty() && out.back().color == c && out.back().bold == b)
      out.back().text += cur;
    else
      out.push_back({cur, c, b});
    cur.clear();
  };
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '<') {
      const size_t close = s.find('>', i);
      if (close != std::string_view::npos) {
        const std::string_view tag = s.substr(i + 1, close - i - 1);
        bool known = true;
        if (tag.substr(0, 6) == "color=") {
          if (auto c = ParseColor(tag.substr(6))) {
            flush();
            colors.push_back(c);
          } else {
            known = false;
          }
        } else if (tag == "/color" && !colors.empty()) {
          flush();
          colors.pop_back();
        } else if (tag == "b") {
          flush();
          ++boldDepth;
        } else if (tag == "/b" && boldDepth > 0) {
          flush();
          --boldDepth;
        } else {
          known = false;
        }
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    // Ordinary characters land here, and so does the '<' of an unknown or unmatched tag. Just that
    // one character is taken, so a real tag further on is still found: in "a < <b>x" the first '<'
    // is kept as text and <b> still works.
    cur += s[i++];
  }
  flush();
  return out;
}

namespace {
// `span` points into the vector of spans given to LayoutText, which must stay alive and unchanged
// while pieces are in use.
struct Piece {
  std::string text;
  const TextSpan* span;
};
struct Token {
  enum class Kind { Word, Space, Newline } kind;
  std::vector<Piece> pieces;
};

// Tokens may cross spans: "ab<b>cd</b>" becomes one word of two pieces, so a line is not broken at
// the change of style. Each line break is a token of its own, and two in a row therefore give an
// empty line.
std::vector<Token> Tokenise(const std::vector<TextSpan>& spans) {
  std::vector<Token> tokens;
  for (const TextSpan& span : spans) {
    const std::string& t = span.text;
    size_t i = 0;
    while (i < t.size()) {
      // A line break is "\n", "\r\n" or a lone "\r".
      if (t[i] == '\n' || t[i] == '\r') {
        tokens.push_back({Token::Kind::Newline, {}});
        i += t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n' ? 2 : 1;
        continue;
      }
      const bool space = t[i] == ' ';
      size_t j = i;
      while (j < t.size() && t[j] != '\n' && t[j] != '\r' && (t[j] == ' ') == space) ++j;
      const Token::Kind kind = space ? Token::Kind::Space : Token::Kind::Word;
      Piece piece{t.substr(i, j - i), &span};
      // A word that runs on across a change of style stays one word.
      if (!tokens.empty() && tokens.back().kind == kind)
        tokens.back().pieces.push_back(std::move(piece));
      else
        tokens.push_back({kind, {std::move(piece)}});
      i = j;
    }
  }
  return tokens;
}

// A font that cannot be had measures as zero, so layout still finishes.
float Measure(const Piece& p, int px) {
  const Font* f = Fonts::Get(px, p.span->bold);
  return f ? static_cast<float>(f->Measure(p.text)) : 0.f;
}
}  // namespace

TextBlockLayout LayoutText(const std::vector<TextSpan>& spans, int px, float maxWidth, float lineSpacing) {
  TextBlockLayout block;
  if (spans.empty()) return block;
  std::vector<std::vector<Piece>> lines(1);
  float x = 0;
  // Spaces wait here until the next word shows whether it fits. They are dropped at a wrap, before
  // a line break and at the end of the text, so they do not shift centred or right-aligned lines.
  std::vector<Piece> spaces;
  for (const Token& tok : Tokenise(spans)) {
    if (tok.kind == Token::Kind::Newline) {
      lines.emplace_back();
      x = 0;
      spaces.clear();
      continue;
    }
    if (tok.kind == Token::Kind::Space) {
      spaces.insert(spaces.end(), tok.pieces.begin(), tok.pieces.end());
      continue;
    }
    float w = 0, sw = 0;
    for (const Piece& p : tok.pieces) w += Measure(p, px);
    for (const Piece& p : spaces) sw += Measure(p, px);
    // With maxWidth 100, x 60, spaces 5 and a word of 40, the sum of 105 starts a new line and x
    // becomes 40. The test for an empty line lets an overlong word stand alone instead of leaving
    // a blank line before it.
    if (!lines.back().empty() && maxWidth > 0 && x + sw + w > maxWidth) {
      lines.emplace_back();
      x = 0;
    } else {
      lines.back().insert(lines.back().end(), spaces.begin(), spaces.end());
      x += sw;
    }
    spaces.clear();
    lines.back().insert(lines.back().end(), tok.pieces.begin(), tok.pieces.end());
    x += w;
  }
  // One run per stretch of one style, measured whole so that kerning stays right.
  for (const auto& pieces : lines) {
    TextLineLayout line;
    for (const Piece& p : pieces) {
      if (!line.runs.empty() && line.runs.back().color == p.span->color && line.runs.back().bold == p.span->bold)
        line.runs.back().text += p.text;
      else
        line.runs.push_back({p.text, p.span->color, p.span->bold, 0, 0});
    }
    float lx = 0;
    for (TextRunLayout& r : line.runs) {
      const Font* f = Fonts::Get(px, r.bold);
      r.x = lx;
      r.width = f ? static_cast<float>(f->Measure(r.text)) : 0.f;
      lx += r.width;
    }
    line.width = lx;
    block.lines.push_back(std::move(line));
  }
  // The regular face sets the line height for bold runs too, so lines keep an even distance. The
  // last line adds its plain font height: three lines of 50 at spacing 1.2 are 2 * 60 + 50 = 170
  // high.
  const Font* f = Fonts::Get(px, false);
  const float fontLine = f ? static_cast<float>(f->lineHeight()) : static_cast<float>(px);
  block.lineHeight = fontLine * lineSpacing;
  block.height = block.lines.empty() ? 0 : block.lineHeight * static_cast<float>(block.lines.size() - 1) + fontLine;
  return block;
}

void DrawTextLayout(Painter& painter, const TextBlockLayout& layout, int px, float u, Rect r, TextAnchor alignment,
                    const Affine& m, Color base, const std::optional<Color>& shadow) {
  // Relies on the order of the enumerators in TextAnchor: MiddleCenter is 4, giving row 1 and
  // column 1.
  const int a = static_cast<int>(alignment);
  const int row = a / 3, col = a % 3;  // row 0 upper .. 2 lower; col 0 left .. 2 right
  const float blockH = layout.height * u;
  // y grows upwards, so `top` is the upper edge of the block and later lines subtract from it. In
  // a rectangle from 0 to 100, a middle-aligned block 60 high has its top at 80 and ends at 20.
  float top = r.y + r.h;
  if (row == 1) top = r.y + r.h / 2 + blockH / 2;
  if (row == 2) top = r.y + blockH;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLineLayout& line = layout.lines[i];
    const float lw = line.width * u;
    float x = r.x;
    if (col == 1) x = r.x + (r.w - lw) / 2;
    if (col == 2) x = r.x + r.w - lw;
    const float lineTop = top - static_cast<float>(i) * layout.lineHeight * u;
    for (const TextRunLayout& run : line.runs) {
      const Font* f = Fonts::Get(px, run.bold);
      // A run of spaces has nothing to paint; later runs keep their place because their x already
      // includes its width.
      if (!f || run.text.find_first_not_of(' ') == std::string::npos) continue;
      const float x0 = x + run.x * u, x1 = x0 + run.width * u;
      const float y1 = lineTop, y0 = y1 - static_cast<float>(f->height()) * u;
      // Corners go lower left, lower right, upper right, upper left in local space, each mapped by
      // `m`.
      const Vec2 c[4] = {m.Apply(Vec3(Vec2{x0, y0})).xy(), m.Apply(Vec3(Vec2{x1, y0})).xy(),
                         m.Apply(Vec3(Vec2{x1, y1})).xy(), m.Apply(Vec3(Vec2{x0, y1})).xy()};
      Color col = base;
      // A shadow colour replaces tag colours as well. Its alpha is scaled by that of `base`, so
      // 0.45 under a half-faded text becomes 0.225.
      if (shadow)
        col = shadow->WithAlpha(shadow->a * base.a);
      else if (run.color)
        col = run.color->WithAlpha(run.color->a * base.a);
      painter.TextRun(*f, run.text, c, col);
    }
  }
}

}  // namespace eng
