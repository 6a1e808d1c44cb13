#pragma once
// Draws coloured, textured triangles on an SDL renderer: sprites, nine-slices, fills, particles
// and text runs all come down to this. Positions are screen pixels with the origin at the bottom
// left (flipped here for SDL). Owns the textures it made; a text run's texture is dropped after it
// has not been drawn for a few seconds.
//
// A frame is recorded into one vertex buffer between BeginFrame and EndFrame, which issues it.
// A packing painter (for a window's GPU renderer) keeps small pictures and text runs in a few
// large shared textures, so that runs of quads in a row draw with one call; it can also leave a
// frame undrawn that would show exactly what the last drawn one showed. A plain painter issues
// every call as it was made, each picture with a texture of its own.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

  explicit Painter(SDL_Renderer* renderer, bool pack = false);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void BeginFrame(int width, int height);
  // Issues the frame. With `skipIfUnchanged`, a frame identical to the last one issued (same size,
  // textures, clears and vertices) is not issued; returns whether it was.
  bool EndFrame(bool skipIfUnchanged = false);
  int width() const { return width_; }
  int height() const { return height_; }
  // Draw calls of the last frame ended (issued or not).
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
  // Where a picture or text run lies: a texture and the part of it (texture coordinates, v down).
  struct Place {
    SDL_Texture* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  };
  struct Command {
    SDL_Texture* texture = nullptr;
    bool clear = false;
    uint32_t clearColor = 0;
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    bool operator==(const Command&) const = default;
  };
  struct Frame;
  class Atlas;

  Place PlaceFor(const Picture& picture, float level);
  Place WhitePatch();
  void Add(const Place& place, const Vertex* v, int count, const int* indices, int indexCount);
  void Issue(const Frame& f);

  SDL_Renderer* renderer_;
  bool pack_;
  int width_ = 0, height_ = 0;
  int drawCalls_ = 0;
  long frame_ = 0;
  uint64_t textureEpoch_ = 0;  // counts textures dropped: a reused address is not the same picture
  struct TextEntry {
    Place place;
    long lastUsed = 0;
    int page = -1;  // text page when packed
  };
  std::unordered_map<uint64_t, SDL_Texture*> pictures_;  // own textures, by picture id and level
  std::unordered_map<uint64_t, Place> packed_;            // pictures in the atlas, by picture id and level
  std::unordered_map<std::string, TextEntry> texts_;
  std::unique_ptr<Atlas> pictureAtlas_, textAtlas_;
  std::unique_ptr<Frame> frame_rec_, last_;
  std::optional<Place> white_;
  bool lastValid_ = false;
  uint64_t lastEpoch_ = 0;
};

}  // namespace eng
