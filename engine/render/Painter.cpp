#include "engine/render/Painter.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/render/Fonts.h"

namespace eng {

namespace {
SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

SDL_Texture* MakeTexture(SDL_Renderer* r, const Bitmap& b) {
  if (b.empty()) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, b.width, b.height);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, b.rgba.data(), b.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}
}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

Painter::~Painter() {
  for (auto& [k, t] : pictures_)
    if (t) SDL_DestroyTexture(t);
  for (auto& [k, e] : texts_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

void Painter::BeginFrame(int width, int height) {
  width_ = width;
  height_ = height;
  drawCalls_ = 0;
  ++frame_;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::EndFrame() {
  if (frame_ % 120 != 0) return;
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > 240) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void Painter::Clear(Color c) {
  const SDL_Color s = ToSdl(c);
  SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
  SDL_RenderClear(renderer_);
}

SDL_Texture* Painter::TextureFor(const Picture& picture, float level) {
  level = picture.procedural() ? Picture::LevelFor(level) : 1.f;
  const uint64_t key = picture.id() * 16 + static_cast<uint64_t>(std::lround(std::log2(level) + 3));
  if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
  SDL_Texture* t = MakeTexture(renderer_, picture.Pixels(level));
  pictures_.emplace(key, t);
  return t;
}

void Painter::Triangles(const Picture* picture, float density, const Vertex* v, int count, const int* indices,
                        int indexCount) {
  if (count <= 0) return;
  SDL_Texture* tex = picture ? TextureFor(*picture, density) : nullptr;
  if (picture && !tex) return;
  std::vector<SDL_Vertex> sv(static_cast<size_t>(count));
  const float h = static_cast<float>(height_);
  for (int i = 0; i < count; ++i) {
    sv[i].position = {v[i].pos.x, h - v[i].pos.y};
    sv[i].color = ToSdl(v[i].color);
    sv[i].tex_coord = {v[i].uv.x, 1 - v[i].uv.y};
  }
  SDL_RenderGeometry(renderer_, tex, sv.data(), count, indices, indexCount);
  ++drawCalls_;
}

void Painter::Quad(const Picture* picture, float density, const Vec2 corners[4], Vec2 uvMin, Vec2 uvMax,
                   Color c) {
  const Vertex v[4] = {{corners[0], {uvMin.x, uvMin.y}, c},
                       {corners[1], {uvMax.x, uvMin.y}, c},
                       {corners[2], {uvMax.x, uvMax.y}, c},
                       {corners[3], {uvMin.x, uvMax.y}, c}};
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  Triangles(picture, density, v, 4, idx, 6);
}

void Painter::TextRun(const Font& font, std::string_view utf8, const Vec2 corners[4], Color c) {
  if (utf8.empty()) return;
  std::string key = std::to_string(font.pixelSize()) + (font.bold() ? "b|" : "r|");
  key.append(utf8);
  TextEntry& e = texts_[key];
  if (!e.texture) e.texture = MakeTexture(renderer_, font.Render(utf8));
  e.lastUsed = frame_;
  if (!e.texture) return;
  const SDL_Color col = ToSdl(c);
  const float h = static_cast<float>(height_);
  SDL_Vertex sv[4];
  const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (int i = 0; i < 4; ++i) sv[i] = {{corners[i].x, h - corners[i].y}, col, uv[i]};
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, e.texture, sv, 4, idx, 6);
  ++drawCalls_;
}

}  // namespace eng
