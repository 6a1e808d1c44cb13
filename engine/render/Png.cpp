/*
 * Converts between bitmaps and PNG files by way of SDL surfaces in 32-bit RGBA.
 */
#include "engine/render/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"

namespace eng {

bool SavePng(const Bitmap& b, const std::string& path) {
  if (b.empty()) {
    log::Error("cannot save an empty picture to {}", path);
    return false;
  }
  // The surface borrows the bitmap's pixels instead of copying them, so the bitmap must outlive
  // it. Saving only reads them, which is why the const_cast is acceptable.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(b.rgba.data()), b.width, b.height, 32,
                                                      b.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    log::Error("cannot save {}: {}", path, SDL_GetError());
    return false;
  }
  const int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    log::Error("cannot save {}: {}", path, IMG_GetError());
    return false;
  }
  return true;
}

Bitmap LoadPng(const std::string& path) {
  Bitmap b;
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return b;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  // Freed before the conversion is checked, so a failed conversion leaks nothing.
  SDL_FreeSurface(s);
  if (!rgba) return b;
  b.width = rgba->w;
  b.height = rgba->h;
  b.rgba.resize(static_cast<size_t>(b.width) * b.height * 4);
  // Rows are copied one by one because the surface's pitch may exceed width * 4, while the bitmap
  // has no padding.
  for (int y = 0; y < b.height; ++y)
    std::memcpy(&b.rgba[static_cast<size_t>(y) * b.width * 4],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                static_cast<size_t>(b.width) * 4);
  SDL_FreeSurface(rgba);
  return b;
}

}  // namespace eng
