/*
 * Opens font files on demand, keeps them for the rest of the process, and measures and draws text
 * with them. Fonts::Get looks in the cache first, then starts SDL_ttf and opens the file. The
 * cache owns the Font it hands out, so callers must not delete it.
 */
#include "engine/render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace eng {

namespace {

std::string FontPath(bool bold) {
  std::string dir = "/usr/share/fonts/truetype/dejavu";
  // An unset or empty variable leaves the default directory in place.
  if (const char* env = std::getenv("GAME_FONT_DIR"); env && *env) dir = env;
  return dir + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
}

struct FontCache {
  std::map<std::pair<int, bool>, std::unique_ptr<Font>> fonts;
  bool initFailed = false;
  bool missingLogged[2] = {false, false};
  ~FontCache() {
    // The fonts go before SDL_ttf shuts down, because closing one needs the library still running.
    fonts.clear();
    if (TTF_WasInit() > 0) TTF_Quit();
  }
};

FontCache& Cache() {
  static FontCache cache;
  return cache;
}

// Stays alive for the process: fonts are shared by every engine instance of a test run.
bool EnsureTtf() {
  FontCache& c = Cache();
  // A failed start is remembered, so it is tried and logged only once.
  if (c.initFailed) return false;
  if (TTF_WasInit() > 0) return true;
  if (TTF_Init() != 0) {
    c.initFailed = true;
    log::Error("text is disabled: SDL_ttf failed to start: {}", TTF_GetError());
    return false;
  }
  return true;
}

}  // namespace

Font::~Font() {
  if (handle_) TTF_CloseFont(static_cast<TTF_Font*>(handle_));
}

int Font::ascent() const { return handle_ ? TTF_FontAscent(static_cast<TTF_Font*>(handle_)) : 0; }

int Font::height() const { return handle_ ? TTF_FontHeight(static_cast<TTF_Font*>(handle_)) : 0; }

int Font::lineHeight() const {
  return handle_ ? TTF_FontLineSkip(static_cast<TTF_Font*>(handle_)) : 0;
}

int Font::Measure(std::string_view utf8) const {
  if (!handle_ || utf8.empty()) return 0;
  int w = 0, h = 0;
  // SDL_ttf wants a null-terminated string, which a string_view does not promise, hence the copy.
  if (TTF_SizeUTF8(static_cast<TTF_Font*>(handle_), std::string(utf8).c_str(), &w, &h) != 0) return 0;
  return w;
}

Bitmap Font::Render(std::string_view utf8) const {
  Bitmap out;
  if (!handle_ || utf8.empty()) return out;
  SDL_Surface* s = TTF_RenderUTF8_Blended(static_cast<TTF_Font*>(handle_), std::string(utf8).c_str(),
                                          SDL_Color{255, 255, 255, 255});
  if (!s) return out;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return out;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  // Rows are copied one by one because a surface row can be longer than width * 4 bytes; pitch is
  // the real distance between rows.
  for (int y = 0; y < out.height; ++y)
    std::memcpy(&out.rgba[static_cast<size_t>(y) * out.width * 4],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                static_cast<size_t>(out.width) * 4);
  SDL_FreeSurface(rgba);
  return out;
}

const Font* Fonts::Get(int pixelSize, bool bold) {
  if (pixelSize < 1) pixelSize = 1;
  if (pixelSize > 400) pixelSize = 400;
  FontCache& c = Cache();
  // The key holds the clamped size, so requests for 500 and 400 pixels share one font.
  auto key = std::make_pair(pixelSize, bold);
  if (auto it = c.fonts.find(key); it != c.fonts.end()) return it->second.get();
  if (!EnsureTtf()) return nullptr;
  const std::string path = FontPath(bold);
  TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
  if (!f) {
    // The failure is not cached, so a later call tries the file again; the flag keeps the log to
    // one line per weight.
    if (!c.missingLogged[bold]) {
      c.missingLogged[bold] = true;
      log::Error("cannot open the font {}: {}", path, TTF_GetError());
    }
    return nullptr;
  }
  auto font = std::make_unique<Font>();
  font->handle_ = f;
  font->size_ = pixelSize;
  font->bold_ = bold;
  const Font* raw = font.get();
  c.fonts.emplace(key, std::move(font));
  return raw;
}

}  // namespace eng
