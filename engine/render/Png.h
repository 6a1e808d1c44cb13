#pragma once
// PNG files of bitmaps, through SDL_image.

#include <string>

#include "engine/render/Raster.h"

namespace eng {

// False (and a logged error) when the file cannot be written.
bool SavePng(const Bitmap& bitmap, const std::string& path);
// An empty bitmap when the file cannot be read.
Bitmap LoadPng(const std::string& path);

}  // namespace eng
