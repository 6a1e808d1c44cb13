#pragma once
// The game's font, DejaVu Sans (regular and bold), opened lazily per pixel size through SDL_ttf.
// Missing font files are logged once; text then measures as zero and draws nothing.

#include <string_view>

#include "engine/render/Raster.h"

namespace eng {

class Font {
 public:
  Font() = default;
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int pixelSize() const { return size_; }
  bool bold() const { return bold_; }
  int ascent() const;
  int height() const;      // of a rendered line
  int lineHeight() const;  // recommended distance between baselines
  // Advance width of a UTF-8 string in pixels.
  int Measure(std::string_view utf8) const;
  // The string in white on transparent, straight alpha.
  Bitmap Render(std::string_view utf8) const;

 private:
  friend class Fonts;
  void* handle_ = nullptr;  // TTF_Font
  int size_ = 0;
  bool bold_ = false;
};

class Fonts {
 public:
  // Null when the font cannot be opened. Sizes are clamped to 1..400 pixels.
  static const Font* Get(int pixelSize, bool bold = false);
};

}  // namespace eng
