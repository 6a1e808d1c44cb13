#pragma once
// Draws coloured, textured triangles on an SDL renderer: sprites, nine-slices, fills, particles
// and text runs all come down to this. Positions are screen pixels with the origin at the bottom
// left (flipped here for SDL). Owns the textures it made; a text run's texture is dropped after it
// has not been drawn for a few seconds.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Font;

class Painter {
 public:
  struct Vertex {
    Vec2 pos;   // screen pixels, origin bottom left
    Vec2 uv;    // picture coordinates 0..1, v up
    Color color;
  };

  explicit Painter(SDL_Renderer* renderer);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void BeginFrame(int width, int height);
  void EndFrame();
  int width() const { return width_; }
  int height() const { return height_; }
  int drawCalls() const { return drawCalls_; }

  void Clear(Color c);
  // `picture` null draws plain colour. `density` is screen pixels per picture pixel, which picks
  // the resolution a procedural picture is rasterised at.
  void Triangles(const Picture* picture, float density, const Vertex* v, int count, const int* indices,
                 int indexCount);
  // corners: lower left, lower right, upper right, upper left; uv rectangle with v up.
  void Quad(const Picture* picture, float density, const Vec2 corners[4], Vec2 uvMin, Vec2 uvMax, Color c);
  // A run of text in the font, stretched over the corners of its bitmap.
  void TextRun(const Font& font, std::string_view utf8, const Vec2 corners[4], Color c);

 private:
  SDL_Texture* TextureFor(const Picture& picture, float level);
  SDL_Renderer* renderer_;
  int width_ = 0, height_ = 0;
  int drawCalls_ = 0;
  long frame_ = 0;
  struct TextEntry {
    SDL_Texture* texture = nullptr;
    long lastUsed = 0;
  };
  std::unordered_map<uint64_t, SDL_Texture*> pictures_;  // picture id and level
  std::unordered_map<std::string, TextEntry> texts_;
};

}  // namespace eng
